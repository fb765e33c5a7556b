#pragma once

// A stored data member: its byte offset within the object and its value type.

#include "Reflection/zIMetaField.h"

class zIMetaAttribute : public zIMetaField
{
public:
    zIMetaAttribute() : zIMetaField(false) {}

    zUInt GetItemType() const override { return Attribute; }

    zUInt32 GetOffset() const { return m_uOffset; }
    void SetOffset(zUInt32 a_uOffset) { m_uOffset = a_uOffset; }

protected:
    zUInt32 m_uOffset = 0;
};
