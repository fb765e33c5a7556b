#include "Game/zCCameraGameObject.h"

#include "Kernel/zCTStrLiteral.h"

void zCBasicCameraGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Basic Camera"));
    a_rMetaClass.SetVersion(1, 0);
}

void zCCameraGameObject::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Camera"));
    a_rMetaClass.SetVersion(1, 19);
}
