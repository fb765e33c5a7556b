#pragma once

// The abstract class every enumeration meta-class answers as its super class, so
// that aspects and adapters registered on it serve every enumeration.

#include "Reflection/zMetaClassDeclaration.h"

class zIEnumSuperType
{
    zMETA_CLASS(zIEnumSuperType, zCNullClass, 1754) public : virtual ~zIEnumSuperType() = default;
    virtual void _AbstractEnum() = 0;
};
