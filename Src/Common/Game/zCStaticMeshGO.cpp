#include "Game/zCStaticMeshGO.h"

#include "Kernel/zCTStrLiteral.h"

void zCStaticMeshGO::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Static mesh"));
}

void zCGoStateStaticMesh::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Static mesh state"));
}
