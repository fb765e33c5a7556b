#pragma once

// A member function of the class, invoked on an object with its arguments as
// variants (each must hold a value of the argument's type: nothing is converted)
// and an optional variant that receives an owned copy of the result.

#include "Kernel/zCTBuffer.h"
#include "Reflection/zIMetaCall.h"

class zCVariant;

class zIMetaMethod : public zIMetaCall
{
public:
    zUInt GetItemType() const override { return Method; }

    // Declared on a const object.
    virtual bool IsConst() const = 0;
    // Extra variants are ignored; a null result discards the returned value.
    virtual void Invoke(void* a_pObject, const zCTBuffer<zCVariant>& a_rvArguments, zCVariant* a_pResult) const = 0;
};
