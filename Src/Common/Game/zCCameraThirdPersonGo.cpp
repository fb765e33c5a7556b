#include "Game/zCCameraThirdPersonGo.h"

#include "Kernel/zCTStrLiteral.h"

void zCCameraThirdPersonGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Camera TPS"));
    a_rMetaClass.SetVersion(1, 12);
}
