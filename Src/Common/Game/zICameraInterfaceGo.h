#pragma once

// The interface of the camera objects of a level: the camera scene context
// tells one of them per frame that it is current and lets it write its view into
// the game camera. Levels saved before the interface existed name the game
// object at its level of the class chain; they load unchanged.

#include "Engine/zCGameObject.h"

class zCCamera;

class zICameraInterfaceGo : public zCGameObject
{
    zMETA_CLASS_ABSTRACT(zICameraInterfaceGo, zCGameObject, 278954308) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;

    // Writes the object's view into the camera.
    virtual void ApplyToCamera(zCCamera& a_rCamera) = 0;
    // True when the object becomes the current camera, false when it stops being it.
    virtual void SetCurrentCamera(bool a_bVal) = 0;
    // Each frame on the current camera.
    virtual void UpdateAsCurrent(const zSTime& /*a_rTime*/) {}
    // For the editor drawing of the cameras: the class's icon at the position
    // and, along the At direction, the frustum of that field of view (radians)
    // out to the far distance.
    virtual void DrawCameraFrustum(zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo,
                                   const zCVec3& a_v3Position, const zCVec3& a_v3At, float a_fFov, float a_fNear,
                                   float a_fFar) const;
};
