#pragma once

// A per-scene service (entities, physics, cameras, saves...). A scene holds at
// most one context of each class; AddToScene attaches the context, and the scene
// tells its contexts when its game is about to start, has started, is about to
// stop and has stopped. Overrides of AddToScene and RemoveFromScene call the base
// and then register or unregister their steps and services with the scene.

#include "Basis/zBasisCommon.h"
#include "Kernel/zCTNodeList.h"
#include "Reflection/zMetaClassDeclaration.h"

class zIGameScene;
class zCGameReport;
class zCImRenderer;
class zCDebugDrawInfo;

class zIGameSceneContext : public zCTNodeListNode<zIGameSceneContext, 0>
{
    zMETA_CLASS(zIGameSceneContext, zCNullClass, 56891785) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zIGameSceneContext() = default;
    zIGameSceneContext(const zIGameSceneContext&) = delete;
    zIGameSceneContext& operator=(const zIGameSceneContext&) = delete;
    virtual ~zIGameSceneContext() = 0;

    virtual zUInt32 GetMetaClassId() const { return GetMetaClass().GetId(); }
    // The scene checks its contexts after its levels.
    virtual void GameCheck(zSGameCheck::EType /*a_eCheck*/, zCGameReport& /*a_rReport*/) const {}
    // Once: an attached context must be removed first.
    virtual void AddToScene(zIGameScene& a_rScene);
    // From its own scene only.
    virtual void RemoveFromScene(zIGameScene& a_rScene);
    // Before any game object of the scene starts.
    virtual void OnSceneGameStarting() {}
    // After every game object of every level has started.
    virtual void OnSceneGameStarted() {}
    // Before any game object stops.
    virtual void OnSceneGameStopping() {}
    // After every game object has stopped.
    virtual void OnSceneGameStopped() {}
    virtual void DebugDraw(zCImRenderer& /*a_rRenderer*/, const zCDebugDrawInfo& /*a_rInfo*/) const {}

    // Null while detached.
    zIGameScene* GetScene() const { return m_pScene; }

private:
    zIGameScene* m_pScene = nullptr;
};
