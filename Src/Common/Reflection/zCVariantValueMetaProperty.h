#pragma once

// The "Value" property of the variant class: the object is itself a variant,
// whose value it copies out and in (always owned copies).

#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaProperty.h"

class zCVariantValueMetaProperty : public zIMetaProperty
{
public:
    bool HasGetter() const override { return true; }
    bool HasSetter() const override { return true; }

    void _GetValue(void* a_pObject, zCVariant& a_rValue, zUInt32 a_uFieldIndex, zUInt32 a_uAspectIndex) const override
    {
        if (_Check(a_uFieldIndex, a_uAspectIndex))
            a_rValue.CopyFrom(*static_cast<const zCVariant*>(a_pObject));
    }
    void _SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                   zUInt32 a_uAspectIndex) const override
    {
        if (_Check(a_uFieldIndex, a_uAspectIndex))
            static_cast<zCVariant*>(a_pObject)->CopyFrom(a_rValue);
    }

private:
    static bool _Check(zUInt32 a_uFieldIndex, zUInt32 a_uAspectIndex)
    {
        zASSERT_OP_AS(a_uFieldIndex, ==, zIMetaField::mc_uInvalidIndex, "a_uFieldIndex",
                      "zIMetaField::mc_uInvalidIndex");
        zASSERT_OP_AS(a_uAspectIndex, ==, 0u, "a_uAspectIndex", "0");
        return a_uFieldIndex == zIMetaField::mc_uInvalidIndex && a_uAspectIndex == 0;
    }
};
