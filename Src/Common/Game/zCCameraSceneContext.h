#pragma once

// The per-scene service that elects the camera driving the scene: active
// stagings report to it; the staging of the highest priority is current (the
// most recently activated wins a tie with a later one), and its camera is the
// current camera. While attached to a scene it keeps a debug object through
// which the tools read the current camera and staging.

#include "Basis/zIGameSceneContext.h"
#include "Game/zCCameraStagingGO.h"
#include "Kernel/zCTNodeList.h"

class zISerializable;

class zCCameraSceneContext : public zIGameSceneContext
{
    zMETA_CLASS(zCCameraSceneContext, zIGameSceneContext, 56892339) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCCameraSceneContext() = default;
    // The stagings have left it by now.
    ~zCCameraSceneContext() override;

    void AddToScene(zIGameScene& a_rScene) override;
    void RemoveFromScene(zIGameScene& a_rScene) override;

    // A staging became active, or stopped being active.
    void NofyStagingAdded(zCCameraStagingGO& a_rStaging);
    void NofyStagingRemoved(zCCameraStagingGO& a_rStaging);
    // A camera leaves the game: the context forgets it.
    void NotifyCameraRemoved(zICameraInterfaceGo& a_rCamera);

    zICameraInterfaceGo* GetCurrentCamera() const { return m_pCurrentCamera; }
    void SetCurrentCamera(zICameraInterfaceGo* a_pCamera) { m_pCurrentCamera = a_pCamera; }
    zCCameraStagingGO* GetCurrentStaging() const { return m_pCurrentStaging; }
    const zCTNodeList<zCCameraStagingGO, 0>& GetActiveStagings() const { return m_lActiveStagings; }
    // The tools' view of the context; null while not attached.
    zISerializable* GetDebugObject() const { return m_pDebugObject; }

private:
    zICameraInterfaceGo* m_pCurrentCamera = nullptr;
    zCCameraStagingGO* m_pCurrentStaging = nullptr;
    zCTNodeList<zCCameraStagingGO, 0> m_lActiveStagings;
    zISerializable* m_pDebugObject = nullptr;
};
