#include "Game/zC3dTextGo.h"

#include "Kernel/zCTStrLiteral.h"

void zC3dTextGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("3d text"));
}
