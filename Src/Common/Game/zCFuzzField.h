#pragma once

// A field of fuzz cells drawn over a mesh.

#include "Reflection/zMetaClassDeclaration.h"

class zCFuzzField
{
    zMETA_VALUE_CLASS(zCFuzzField, zCNullClass, 314622167) public : zCFuzzField() = default;
};
