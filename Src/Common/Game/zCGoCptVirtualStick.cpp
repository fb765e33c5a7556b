#include "Game/zCGoCptVirtualStick.h"

#include "Kernel/zCTStrLiteral.h"

void zCGoCptVirtualStick::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Virtual stick component"));
}
