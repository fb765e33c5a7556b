#pragma once

// A member read and written through accessor functions. Its second name is the
// text after the first '/' of its registered name (the setter's name).

#include "Reflection/zIMetaField.h"

class zIMetaProperty : public zIMetaField
{
public:
    zIMetaProperty() : zIMetaField(true) {}

    zUInt GetItemType() const override { return Property; }
    void Clear() override
    {
        zIMetaField::Clear();
        m_sSecondName.Clear();
    }

    virtual bool HasGetter() const = 0;
    virtual bool HasSetter() const = 0;

    zCTString<char> m_sSecondName;
};
