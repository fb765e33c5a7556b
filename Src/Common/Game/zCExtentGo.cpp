#include "Game/zCExtentGo.h"

#include "Kernel/zCTStrLiteral.h"

void zCExtentGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Engine extent"));
}
