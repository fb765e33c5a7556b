#pragma once

// The third-person camera: follows a target from behind.

#include "Game/zCCameraGameObject.h"

class zCCameraThirdPersonGo : public zCBasicCameraGo
{
    zMETA_CLASS(zCCameraThirdPersonGo, zCBasicCameraGo, 321985215) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
