#pragma once

// One named value of an enumeration: its own fixed id, the enumerator's name, a
// display label and the integer value. Its enumeration owns it.

#include "Reflection/zIMetaItem.h"

class zCMetaEnumValue : public zIMetaItem
{
public:
    zCMetaEnumValue(zUInt32 a_uId, zInt32 a_iValue) : zIMetaItem(true, true, a_uId), m_iValue(a_iValue) {}

    zUInt GetItemType() const override { return EnumValue; }
    zInt32 GetValue() const { return m_iValue; }

private:
    zInt32 m_iValue;
};
