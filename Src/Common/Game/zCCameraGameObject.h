#pragma once

// The camera objects a level places: the camera game object, and the basic
// camera that the game's cameras (third person, ...) derive from. The camera
// scene context elects one of them per frame through the stagings; until its own
// behaviour is built, the camera game object holds only whether it is the current
// camera, and the basic camera ignores it.

#include "Game/zICameraInterfaceGo.h"

class zCBasicCameraGo : public zICameraInterfaceGo
{
    zMETA_CLASS_ABSTRACT(zCBasicCameraGo, zICameraInterfaceGo, 279023367) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    void ApplyToCamera(zCCamera& /*a_rCamera*/) override {}
    void SetCurrentCamera(bool /*a_bVal*/) override {}
};

class zCCameraGameObject : public zICameraInterfaceGo
{
    zMETA_CLASS(zCCameraGameObject, zICameraInterfaceGo, 5710) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    void ApplyToCamera(zCCamera& /*a_rCamera*/) override {}
    void SetCurrentCamera(bool a_bVal) override { m_bCurrentCamera = a_bVal; }
    bool IsCurrentCamera() const { return m_bCurrentCamera; }

private:
    bool m_bCurrentCamera = false;
};
