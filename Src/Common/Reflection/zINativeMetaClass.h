#pragma once

// The meta-class of a built-in type: native, never abstract, without object
// routines (its template overrides the object operations instead).

#include "Reflection/zCMetaClass.h"

class zINativeMetaClass : public zCMetaClass
{
public:
    explicit zINativeMetaClass(zUInt32 a_uId);
    ~zINativeMetaClass() override;
};
