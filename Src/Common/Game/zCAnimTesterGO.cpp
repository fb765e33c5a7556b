#include "Game/zCAnimTesterGO.h"

#include "Kernel/zCTStrLiteral.h"

void zCAnimTesterGO::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Animation tester"));
}
