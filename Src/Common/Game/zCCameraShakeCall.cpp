#include "Game/zCCameraShakeCall.h"

void zCCameraShakeCall::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 2);
}
