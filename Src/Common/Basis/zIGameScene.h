#pragma once

// The abstract base of a running scene: its scene contexts, its queue of deferred
// messages and the two per-frame schedulers on which its game objects and
// services register their steps (the scaled one runs with the scene time, the
// unscaled one with real time, before it). The concrete scene drives the contexts
// through the game's start and stop and dispatches the messages once per update.
//
// Contexts are listed newest first and found by a tester or by exact class:
//
//     zCPhysicsSceneContext& rPhysics = rScene.CreateSceneContext<zCPhysicsSceneContext>();
//     rScene.FindSceneContextByTypeT<zCPhysicsSceneContext>(); // &rPhysics
//     rScene.RemoveSceneContext(rPhysics); // its creator removes and deletes it
//
// Every context must be removed, and the queue emptied, before the scene goes.

#include "Basis/zCMessage.h"
#include "Basis/zIGameSceneContext.h"
#include "Kernel/zCScheduler.h"
#include "Reflection/zTypeTesters.h"

class zIGameScene
{
    zMETA_CLASS(zIGameScene, zCNullClass, 21429585) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zIGameScene();
    zIGameScene(const zIGameScene&) = delete;
    zIGameScene& operator=(const zIGameScene&) = delete;
    virtual ~zIGameScene();

    virtual zUInt32 GetMetaClassId() const { return GetMetaClass().GetId(); }
    // Lists the context first, then attaches it.
    virtual void AddSceneContext(zIGameSceneContext& a_rContext);
    // Detaches the context, then unlists it.
    virtual void RemoveSceneContext(zIGameSceneContext& a_rContext);

    // The first context, newest first, that the tester accepts, or null.
    zIGameSceneContext* FindSceneContext(const zITTester<zIGameSceneContext>& a_rTester) const;
    // The context of class T exactly (not of a subclass), or null.
    template <class t_GameContext>
    t_GameContext* FindSceneContextByTypeT() const
    {
        _zCTSameTypeTester<t_GameContext, zIGameSceneContext> oTester;
        oTester.m_pMetaClass = &zGetMetaClass<t_GameContext>();
        return static_cast<t_GameContext*>(FindSceneContext(oTester));
    }
    // A new context of class T, added to the scene; at most one per class, so a
    // second request answers the existing context after the report.
    template <class t_GameContext>
    t_GameContext& CreateSceneContext()
    {
        t_GameContext* pExisting = FindSceneContextByTypeT<t_GameContext>();
        zASSERT(FindSceneContextByTypeT<t_GameContext>() == 0);
        if (pExisting != nullptr) [[unlikely]]
            return *pExisting;
        t_GameContext* pContext = new t_GameContext();
        AddSceneContext(*pContext);
        return *pContext;
    }
    const zCTNodeList<zIGameSceneContext, 0>& GetSceneContexts() const { return m_lContexts; }

    zCMessage::zTQueue& GetMessageQueue() { return m_lMessages; }
    zCScheduler& GetScaledScheduler() { return m_oScaledScheduler; }
    zCScheduler& GetUnscaledScheduler() { return m_oUnscaledScheduler; }

private:
    zCTNodeList<zIGameSceneContext, 0> m_lContexts;
    // The messages come from the scene's own pool: posting and dispatching happen
    // on the main thread only and take no lock.
    zCFreeAllocator m_oMessagePool;
    zCMessage::zTQueue m_lMessages{m_oMessagePool};
    zCScheduler m_oScaledScheduler;
    zCScheduler m_oUnscaledScheduler;
};
