#include "Game/zCDynPosRotGo.h"

#include "Kernel/zCTStrLiteral.h"

void zCDynPosRotGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Dynamic position-rotation"));
}
