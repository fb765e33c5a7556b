#include "Game/zCPosRotGO.h"

#include "Kernel/zCTStrLiteral.h"

void zCPosRotGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Engine pos+rot"));
}
