#include "Game/zCSpawnData.h"

#include "Kernel/zCTStrLiteral.h"

void zCSpawnData::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Spawn Data"));
}
