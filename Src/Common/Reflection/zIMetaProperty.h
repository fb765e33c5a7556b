#pragma once

// A member read and written through code of the class: a getter that returns the
// value and a setter that takes it. A read always hands out an owned copy. The
// setter function name (the text after the first '/' of the registered name,
// or set by the declaration) lets the debugger stop in the setter.

#include "Reflection/zIMetaField.h"

class zIMetaProperty : public zIMetaField
{
public:
    zIMetaProperty() : zIMetaField(true, false) {}

    zUInt GetItemType() const override { return Property; }
    void Clear() override
    {
        zIMetaField::Clear();
        m_sDisplayLabel.Clear();
        m_sSecondName.Clear();
    }
    // A breakpoint in the setter function, which must be named.
    zCStatus AddMutationBreakPoint(void* a_pObject, zUInt a_uIndex) override;
    bool _CanSetValue() const override { return HasSetter(); }

    virtual bool HasGetter() const = 0;
    virtual bool HasSetter() const = 0;

    void SetSetterFunctionName(const zCTStr<char>& a_sName) { m_sSecondName = a_sName; }
    const zCTString<char>& GetSetterFunctionName() const { return m_sSecondName; }

    // Name and display name from the accessor names: the setter name (the getter
    // name without one) is the name; when both name the same value once their
    // prefixes are dropped ("UI_GetMaxSpeed", "UI_SetMaxSpeed"), that value spelt
    // out ("Max speed") is the display name, else the name is.
    void SetNamesFromAccessors(const zCTStr<char>& a_sGetterName, const zCTStr<char>& a_sSetterName);

    zCTString<char> m_sDisplayLabel;
    zCTString<char> m_sSecondName;

protected:
    // Accessor properties address the whole value with aspect index 0; a
    // failed check is reported and answers false.
    bool _CheckWholeValue(zUInt32 a_uFieldIndex, zUInt32 a_uAspectIndex) const;

public:
    bool _CheckAspectIndex(zUInt32 a_uAspectIndex) const;
};
