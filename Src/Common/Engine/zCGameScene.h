#pragma once

// The running world. The scene owns the levels that are loaded, the flat registry
// of all their game objects, the level streamer's record of them, the scene graph
// that the renderer draws, the scene contexts and two schedulers: the scaled one
// runs with scene time, the unscaled one with real time.
//
// Once per frame the game's root state calls Step with the frame time: the
// unscaled scheduler runs, then GameUpdate advances scene time (stopped while
// paused, 1/60 s for a single step, times the time scale) and runs the scaled
// scheduler, whose own steps run as object updates (5000), message delivery
// (4000), the scene graph (-20000) and the delayed game calls (-2000).
//
// A level arrives through AddLevel: its objects enter the registry, are
// registered as a batch (prefab objects first), post-registered and, when the
// scene runs, started; RemoveLevel takes them back in the reverse order.
//
//     oScene._SetGame(rGame);
//     oScene.AddLevel(rLevel, true);
//     oScene.GameStart();
//     oScene.Step(oFrameTime, zSGameSceneStepRequest());   // each frame
//     oScene.GameStop();
//     oScene.RemoveLevel(rLevel);
//     oScene._ClearGame();

#include "Basis/zIGameScene.h"
#include "Engine/zCGameCallScheduleStep.h"
#include "Engine/zCGameLevel.h"
#include "Engine/zCGameStreamer.h"
#include "Input/zCInputKeyAction.h"
#include "Kernel/zCCallScheduleStep.h"
#include "Kernel/zCTSafeSignal1.h"
#include "Render/zCSceneGraph.h"

class zCMonoStateStoreGo;
class zCMultiStateStoreGo;
class zIGame;

// What the game asks of a scene step besides the frame time.
struct zSGameSceneStepRequest
{
    bool m_bPause = false;
    bool m_bSingleStep = false;
};

class zCGameScene : public zIGameScene
{
    zMETA_CLASS(zCGameScene, zIGameScene, 22429585) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr zInt c_iGoUpdateStepPriority = 5000;
    static constexpr zInt c_iMessageStepPriority = 4000;
    // The scene time of a single step.
    static constexpr float c_fSingleStepDelta = 1.0f / 60.0f;
    // The pad axis value that stands for no axis.
    static constexpr zUInt32 c_uNoSpeedAxis = 16;

    explicit zCGameScene(zUInt32 a_uSceneKind = 0);
    ~zCGameScene() override;

    // The game, then every level, then every scene context.
    virtual void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const;
    // Fires the pause signal, also when the value does not change.
    virtual void SetPause(bool a_bVal);
    bool IsPaused() const { return m_bPaused; }
    virtual const zCTVector<zCGameObject*>& GetGameObjects() const { return m_vpGameObjects; }
    // The first registered object of that name, case included.
    virtual zCGameObject* FindGameObjectByName(const zCTStr<char>& a_sName) const;
    virtual const zIMetaClass& GetPartitioningMetaClass(zSSceneGraphPartitioning::EType a_ePartitioning) const;
    virtual float GetPartitioningParameter() const { return 5.0f; }
    // Writes a save game of the scene's current state to the absolute file path.
    virtual void SaveCurrentState(const zCTStr<char>& a_sFileName);
    // After a save game was applied to the scene.
    virtual void OnSaveApplied() {}
    virtual void OnGameSet() {}
    virtual void OnGameCleared() {}
    virtual void GameStart();
    virtual void GameStop();
    virtual void GameUpdate(const zSTime& a_rTime);
    // PrepareGameStart of every object of the buffer.
    virtual void _NotifyGoBuffer(const zCTBuffer<zCGameObject*>& a_rvpGos);
    // Starts them all, then lists the updatable ones.
    virtual void _GameStartGoBuffer(const zCTBuffer<zCGameObject*>& a_rvpGos);
    // Unlists them, then stops them.
    virtual void _GameStopGoBuffer(const zCTBuffer<zCGameObject*>& a_rvpGos);

    void _SetGame(zIGame& a_rGame);
    void _ClearGame();
    zIGame* GetGame() const { return m_pGame; }
    bool IsStarted() const { return m_bStarted; }

    // The frame: the unscaled scheduler with the frame time, then GameUpdate.
    void Step(const zSTime& a_rFrameTime, const zSGameSceneStepRequest& a_rRequest);

    // bPostRegister: post-register every object of the scene afterwards; nested
    // additions pass false.
    void AddLevel(zCGameLevel& a_rLevel, bool a_bPostRegister);
    void RemoveLevel(zCGameLevel& a_rLevel);
    // RemoveLevel, then the level's Clear.
    void RemoveAndClearLevel(zCGameLevel& a_rLevel);
    const zCTNodeList<zCGameLevel, 0>& GetLevels() const { return m_lLevels; }

    // One object of a level that is in the scene, while the level is loaded.
    void AddGameObject(zCGameObject& a_rGameObject);
    void RemoveGameObject(zCGameObject& a_rGameObject);
    void _AddGameObject(zCGameObject& a_rGo);
    void _RemoveGameObject(zCGameObject& a_rGo);
    const zCTVector<zCGameObject*>& GetUpdatableGameObjects() const { return m_vpUpdatableGameObjects; }
    // The object-update step.
    void _ExecuteGoUpdate(const zSTime& a_rTime);

    // Lookups over the registry, in registry order.
    zCGameObject* FindGameObjectByType(zUInt32 a_uClassTypeId) const;
    zCGameObject* FindGameObjectByNameAndType(const zCTStr<char>& a_sName, zUInt32 a_uClassTypeId) const;
    template <class t_Tester>
    zCGameObject* FindGameObjectByTester(const t_Tester& a_rTester) const
    {
        for (zUInt uIndex = 0; uIndex < m_vpGameObjects.GetLength(); ++uIndex)
            if (a_rTester.Test(*m_vpGameObjects[uIndex]))
                return m_vpGameObjects[uIndex];
        return nullptr;
    }
    // The objects of the streamed level held under that short name; never null.
    const zCTBuffer<zCGameObject*>& GetOtherCtxGameObjects(const zCTStr<char>& a_sCtxName) const;
    zCGameObject* _ResolveOtherCtxGo(const zCTStr<char>& a_sCtxName, const zCTStr<char>& a_sGoName) const;

    // Named reflected objects that scripts find by name.
    void AddNamedObject(const zCTStr<char>& a_sName, const zCTypedPtr& a_rObject);
    void RemoveNamedObject(const void* a_pObject);

    // Data-callable lookups.
    zCTypedPtr Sc_FindObject(const char* a_szName) const;
    zCGameObject* Sc_FindGo(const char* a_szName) const;
    zCGameObject* Sc_FindNearestGoContaining(const char* a_szSubName, zCTypedPtr a_oPosition, float a_fMaxRadius) const;
    zCTVector<zCGameObject*> Sc_FindAllGoContaining(const char* a_szSubName, zCTypedPtr a_oPosition,
                                                    float a_fMaxRadius) const;

    // The text of the scene-graph dump.
    void _BuildSceneGraphDump(zCTString<char>& a_rsOut) const;
    // The dump key's callback: writes the dump into an output file.
    void _DumpSceneGraph(const zCInputKeyAction& a_rAction);

    void SetIsInCinematic(bool a_bVal);
    zInt32 GetIsInCinematicCounter() const { return m_iIsInCinematicCounter; }
    void SetUpdateSuspended(bool a_bVal) { m_bUpdateSuspended = a_bVal; }
    bool IsUpdateSuspended() const { return m_bUpdateSuspended; }
    void SetTimeScale(float a_fVal) { m_fTimeScale = a_fVal; }
    float GetTimeScale() const { return m_fTimeScale; }
    float GetEffectiveTimeScale() const { return m_fEffectiveTimeScale; }
    // Fast-forward key and speed axis; off unless switched on.
    void SetDebugTimeControl(bool a_bVal) { m_bDebugTimeControl = a_bVal; }
    void SetSpeedAxis(zUInt32 a_uAxis) { m_uSpeedAxis = a_uAxis; }
    bool IsDebugPaused() const { return m_bDebugPause; }
    const zSTime& GetTime() const { return m_oTime; }
    const zSTime& GetRealTime() const { return m_oRealTime; }

    // Master-level changes: a request is carried out at the start of the next
    // GameUpdate, replacing the last master level.
    void RequestMasterLevel(const zCResourceRef& a_rRef);
    // Requests the level held by the streamed level of this level.
    void AsyncChangeMasterLevel(const zCGameLevel& a_rLevel);
    const zCResourceRef& GetRequestedMasterLevel() const { return m_oRequestedMasterLevel; }
    zCTCallSafeSignal1<const zCResourceRef&, void>& GetMasterLevelRequestedSignal()
    {
        return m_oMasterLevelRequestedSignal;
    }
    zCTCallSafeSignal1<const zCResourceRef&, void>& GetMasterLevelChangedSignal()
    {
        return m_oMasterLevelChangedSignal;
    }
    void SetPurgeResourcesOnMasterChange(bool a_bVal) { m_bPurgeResourcesOnMasterChange = a_bVal; }

    // The state stores of the loaded levels, newest first.
    zCTNodeList<zCMultiStateStoreGo, 0>& GetMultiStateStoreGos() { return m_lMultiStateStoreGos; }
    zCTNodeList<zCMonoStateStoreGo, 0>& GetMonoStateStoreGos() { return m_lMonoStateStoreGos; }

    // The pending game-call occurrences, run in scene time.
    zCGameCallScheduleStep& GetGameCallStep() { return m_oGameCallStep; }
    zCSceneGraph& GetSceneGraph() { return m_oSceneGraph; }
    zCGameStreamer& GetStreamer() { return m_oStreamer; }
    const zCGameStreamer& GetStreamer() const { return m_oStreamer; }
    zCTCallSafeSignal1<bool, void>& GetPauseSignal() { return m_oPauseSignal; }
    const zCTString<char>& GetSceneName() const { return m_sSceneName; }
    void SetSceneName(const zCTStr<char>& a_sVal) { m_sSceneName = a_sVal; }
    const zCInputKeyAction& GetPauseKey() const { return m_oPauseKey; }
    const zCInputKeyAction& GetStepKey() const { return m_oStepKey; }
    const zCInputKeyAction& GetFastForwardKey() const { return m_oFastForwardKey; }
    const zCInputKeyAction& GetDumpSceneGraphKey() const { return m_oDumpSceneGraphKey; }

private:
    void _DeliverMessages(const zSTime& a_rTime);
    bool _AssertNotProcessingLevels(const char* a_szMessage, const zCCodeRef& a_rCodeRef) const;

    zCSceneGraph m_oSceneGraph;
    zIGame* m_pGame = nullptr;
    zCTString<char> m_sSceneName;
    zCTNodeList<zCMultiStateStoreGo, 0> m_lMultiStateStoreGos;
    zCTNodeList<zCMonoStateStoreGo, 0> m_lMonoStateStoreGos;
    zCGameStreamer m_oStreamer;
    zCResourceRef m_oRequestedMasterLevel;
    zCTCallSafeSignal1<const zCResourceRef&, void> m_oMasterLevelRequestedSignal;
    zCTCallSafeSignal1<const zCResourceRef&, void> m_oMasterLevelChangedSignal;
    bool m_bPurgeResourcesOnMasterChange = false;
    zCCallScheduleStep m_oGoUpdateStep;
    zCCallScheduleStep m_oMessageStep;
    zCGameCallScheduleStep m_oGameCallStep;
    zCTVector<zCGameObject*> m_vpGameObjects;
    zCTVector<zCGameObject*> m_vpUpdatableGameObjects;
    zCTNodeList<zCGameLevel, 0> m_lLevels;
    zUInt32 m_uIsAddingRemovingLevel = 0;
    zUInt32 m_uSceneKind;
    bool m_bStarted = false;
    bool m_bPaused = false;
    bool m_bUpdateSuspended = false;
    zSTime m_oTime;
    zSTime m_oRealTime;
    float m_fTimeScale = 1.0f;
    float m_fEffectiveTimeScale = 1.0f;
    zCTCallSafeSignal1<bool, void> m_oPauseSignal;
    zCTVector<zCTString<char>> m_vsNamedObjectNames;
    zCTVector<zCTypedPtr> m_vNamedObjects;
    zCInputKeyAction m_oPauseKey;
    zCInputKeyAction m_oStepKey;
    zCInputKeyAction m_oFastForwardKey;
    zUInt32 m_uSpeedAxis = 9;
    bool m_bDebugPause = false;
    bool m_bDebugTimeControl = false;
    zCInputKeyAction m_oDumpSceneGraphKey;
    zInt32 m_iIsInCinematicCounter = 0;
};
