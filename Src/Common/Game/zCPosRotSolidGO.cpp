#include "Game/zCPosRotSolidGO.h"

#include "Kernel/zCTStrLiteral.h"

void zCPosRotSolidGO::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Engine pos+rot+mesh"));
}
