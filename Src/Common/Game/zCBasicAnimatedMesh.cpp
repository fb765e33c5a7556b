#include "Game/zCBasicAnimatedMesh.h"

#include "Kernel/zCTStrLiteral.h"

void zCBasicAnimatedMeshSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Basic Animated Mesh Settings"));
}
