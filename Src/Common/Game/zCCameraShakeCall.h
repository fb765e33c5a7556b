#pragma once

// The data-driven action that shakes the scene's camera.

#include "Engine/zIGameCall.h"

class zCCameraShakeCall : public zIGameCall
{
    zMETA_CLASS(zCCameraShakeCall, zIGameCall, 131451729) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCCameraShakeCall() = default;
    zCCameraShakeCall(const zCCameraShakeCall&) = default;

    // The shake itself comes with the camera modifiers of the scene.
    void Call() override {}
};
