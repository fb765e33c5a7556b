#pragma once

// The "Objects" property of a buffer class: every element of a buffer (a length,
// then a pointer to contiguous elements), addressed by index. A read refers to
// the element; a write destroys it and copy-constructs the new value in place.

#include "Reflection/zIMetaProperty.h"

class zIBufferObjectMetaProperty : public zIMetaProperty
{
public:
    // The value type is the owning buffer class's element type.
    void SetClass(zIMetaClass* a_pVal) override;
    bool IsIndexed() const override { return true; }
    zUInt32 _GetIndexMax(const void* a_pObject) const override;
    void _GetValue(void* a_pObject, zCVariant& a_rValue, zUInt32 a_uFieldIndex, zUInt32 a_uAspectIndex) const override;
    void _SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                   zUInt32 a_uAspectIndex) const override;
    bool _CanSetValue() const override { return true; }
    bool HasGetter() const override { return true; }
    bool HasSetter() const override { return true; }

private:
    // The element's address, after the class and index checks; null when one fails.
    void* _GetElement(void* a_pObject, zUInt32 a_uFieldIndex) const;
};
