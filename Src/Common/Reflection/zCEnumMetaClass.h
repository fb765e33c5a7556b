#pragma once

// The meta-class of an enumeration: the storage size of its values and its named
// values, in registration order (it owns them). Values are read and written as
// plain integers of the enumeration's width: size 1 is a signed 8-bit integer,
// size 2 a signed 16-bit one, any other size a 32-bit one. Every enumeration
// answers the enumeration super type as its super class and takes that class's
// default aspect, but is a kind of itself only.

#include "Reflection/zCMetaEnumValue.h"
#include "Reflection/zIMetaClass.h"

class zCEnumMetaClass : public zIMetaClass
{
public:
    explicit zCEnumMetaClass(zUInt32 a_uId);
    ~zCEnumMetaClass() override;

    void Clear() override;
    bool IsKindOf(const zIMetaType& a_rType) const override { return this == &a_rType; }
    bool IsSameType(const zIMetaType& a_rType) const override { return this == &a_rType; }
    const zSSizeAlign& GetSizeAlign() const override { return m_oSizeAlign; }
    // Size and alignment must be equal.
    void SetObjectSizeAndAlign(zUInt64 a_stSize, zUInt64 a_stAlign) override;
    zIMetaAspect& GetDefaultAspect() const override;
    zIMetaClass* GetSuperClass() const override;
    bool DefaultConstructObject(void* a_pVal) const override;
    bool CopyConstructObject(void* a_pDst, const void* a_pSrc) const override;
    void DestructObject(void* a_pVal) const override;

    // The integer must be one of the values; it is written all the same.
    void SetInt(void* a_pDst, zInt32 a_iVal) const;
    // Sign-extended from the enumeration's width.
    zInt32 GetInt(const void* a_pSrc) const;
    // The first value with that integer, in registration order; null when none.
    const zCMetaEnumValue* FindEnumValue(zInt32 a_iVal) const;
    zUInt GetEnumValuesCount() const { return m_vpValues.GetLength(); }
    const zCMetaEnumValue& GetEnumValue(zUInt a_uIndex) const { return *m_vpValues[a_uIndex]; }
    // The new value, for the caller to label.
    zCMetaEnumValue& AddEnumValue(zUInt32 a_uValueId, zInt32 a_iVal, const zCTStr<char>& a_sName);

    // What shows the integer: its value's label (the name when the label is
    // empty); for an integer without value, an error text naming the integer and
    // the enumeration's label, and false.
    bool AppendValueLabel(zInt32 a_iVal, zCTString<char>& a_rsOut) const;

private:
    void _ReleaseValues();

    zSSizeAlign m_oSizeAlign = {0, 0};
    zCTVector<zCMetaEnumValue*> m_vpValues;
};
