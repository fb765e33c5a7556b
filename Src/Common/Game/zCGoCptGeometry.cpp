#include "Game/zCGoCptGeometry.h"

#include "Kernel/zCTStrLiteral.h"

void zCGoCptGeometry::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Geometry component"));
}
