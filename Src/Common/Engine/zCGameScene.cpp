#include "Engine/zCGameScene.h"

#include "Basis/zCGameReport.h"
#include "Engine/zCGameSave.h"
#include "Engine/zIGame.h"
#include "Files/zFile.h"
#include "Input/zCInputModule.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zFilePath.h"
#include "Kernel/zLog.h"
#include "Kernel/zStringPrint.h"
#include "Kernel/zTime.h"
#include "Reflection/zMathMetaClasses.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Render/zI3dObject.h"

#include <cstring>

namespace
{
const zCTBuffer<zCGameObject*> c_vpNoGameObjects;

// The vector's removal of every element of a buffer: each is searched from the
// end and its last occurrence removed; elements not present are passed over.
zUInt _RemoveBuffer(zCTVector<zCGameObject*>& a_rvpVector, const zCTBuffer<zCGameObject*>& a_rvpRemoved)
{
    zUInt uRemoved = 0;
    for (zUInt uIndex = 0; uIndex < a_rvpRemoved.GetLength(); ++uIndex)
        for (zUInt uAt = a_rvpVector.GetLength(); uAt-- > 0;)
            if (a_rvpVector[uAt] == a_rvpRemoved[uIndex])
            {
                a_rvpVector.RemoveAt(uAt);
                ++uRemoved;
                break;
            }
    return uRemoved;
}

bool _NameContains(const zCTStr<char>& a_sName, const char* a_szSubName)
{
    const zCTStr<char> sSubName(a_szSubName != nullptr ? a_szSubName : "");
    return sSubName.IsEmpty() || a_sName.FindFirstIndex(sSubName) != zCt::uMax;
}

void _DumpNode(zCTString<char>& a_rsOut, const zI3dGraphNode& a_rNode, zUInt a_uIndent)
{
    for (zUInt uIndex = 0; uIndex < a_uIndent; ++uIndex)
        a_rsOut += '-';
    a_rsOut += a_rNode.IsVisible() ? 'o' : '*';
    a_rsOut += zCTString<char>(" {0} {1} children {2} objects - \n", a_rNode.GetMetaClass().GetName(),
                               a_rNode.GetChildren().GetLength(), a_rNode.GetObjects().GetLength());
    const zUInt uIndent = a_uIndent + 4;
    for (const zI3dObject* pObject = a_rNode.GetObjects().Begin(); pObject != a_rNode.GetObjects().End();
         pObject = a_rNode.GetObjects().Next(pObject))
    {
        for (zUInt uIndex = 0; uIndex < uIndent; ++uIndex)
            a_rsOut += ' ';
        a_rsOut += zCTString<char>("> {0}\n", pObject->GetMetaClass().GetName());
    }
    for (const zI3dGraphNode* pChild = a_rNode.GetChildren().Begin(); pChild != a_rNode.GetChildren().End();
         pChild = a_rNode.GetChildren().Next(pChild))
        _DumpNode(a_rsOut, *pChild, uIndent);
}
} // namespace

void zCGameScene::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game scene"));
    zMETA_ATTRIBUTE(22429661, m_sSceneName);
    zMETA_METHOD(22429659, Sc_FindObject, "Name");
    zMETA_METHOD(39545448, Sc_FindGo, "Name");
    zMETA_METHOD(39545449, Sc_FindNearestGoContaining, "SubName", "Position", "MaxRadius");
    zMETA_METHOD(39545450, Sc_FindAllGoContaining, "SubName", "Position", "MaxRadius");
}

zCGameScene::zCGameScene(zUInt32 a_uSceneKind)
    : m_oGoUpdateStep(zCCallScheduleStep::zTCall::FromMethod<&zCGameScene::_ExecuteGoUpdate>(*this),
                      c_iGoUpdateStepPriority),
      m_oMessageStep(zCCallScheduleStep::zTCall::FromMethod<&zCGameScene::_DeliverMessages>(*this),
                     c_iMessageStepPriority),
      m_uSceneKind(a_uSceneKind), m_oPauseKey(zSInputKey::P, zSInputKeyModifier::Alt),
      m_oStepKey(zSInputKey::P, zSInputKeyModifier::ShiftCtrl),
      m_oFastForwardKey(zSInputKey::F, zSInputKeyModifier::Alt)
{
    m_oStreamer.SetScene(*this);
    zCSceneGraphRenderCache& rCache = m_oSceneGraph.GetRenderCache();
    for (zUInt uIndex = 0; uIndex < zSSceneGraphPartitioning::_Count; ++uIndex)
    {
        const zSSceneGraphPartitioning::EType ePartitioning = zSSceneGraphPartitioning::EType(uIndex);
        rCache.InitPartitioning(ePartitioning, zCGameScene::GetPartitioningMetaClass(ePartitioning),
                                zCGameScene::GetPartitioningParameter());
    }
    zCScheduler& rScheduler = GetScaledScheduler();
    rScheduler.AddStep(m_oSceneGraph);
    rScheduler.AddStep(m_oGoUpdateStep);
    rScheduler.AddStep(m_oMessageStep);
    rScheduler.AddStep(m_oGameCallStep);
}

zCGameScene::~zCGameScene()
{
    const zCTNodeList<zCStreamedGameLevel, 0>& rLevels = m_oStreamer.GetLevels();
    for (const zCStreamedGameLevel* pLevel = rLevels.Begin(); pLevel != rLevels.End(); pLevel = rLevels.Next(pLevel))
    {
        zCTString<char> sRequired;
        pLevel->m_rrRequired.AppendDebugText(sRequired);
        zLOG_ERROR("Level {0} is still loaded when destructing scene.", sRequired);
    }
    // Said, then released: a level left in the streamer would keep its objects
    // registered in a scene that goes.
    m_oStreamer.RemoveAllMasterLevels();
    while (rLevels.IsNotEmpty())
    {
        zCStreamedGameLevel& rLevel = rLevels.GetFirstObject();
        if (rLevel.m_uMasterRefCount > 0)
        {
            m_oStreamer._RemoveInternalLevel(rLevel);
            continue;
        }
        // Held only by links of levels already gone: no hold is left to release.
        m_oStreamer.GetLevels().Remove(rLevel);
        if (rLevel.m_oLevel.GetRegisteredScene() == this)
            RemoveLevel(rLevel.m_oLevel);
        delete &rLevel;
    }
    zCScheduler& rScheduler = GetScaledScheduler();
    rScheduler.RemoveStep(m_oSceneGraph);
    rScheduler.RemoveStep(m_oGoUpdateStep);
    rScheduler.RemoveStep(m_oMessageStep);
    rScheduler.RemoveStep(m_oGameCallStep);
    m_oGameCallStep.Clear();
    zASSERT(m_bStarted == false);
    // Keys registered by a scene that was never stopped would leave dead links.
    zCInputModule::RemoveKeyAction(m_oDumpSceneGraphKey);
    zCInputModule::RemoveKeyAction(m_oFastForwardKey);
    zCInputModule::RemoveKeyAction(m_oPauseKey);
    zCInputModule::RemoveKeyAction(m_oStepKey);
    zASSERT(m_lLevels.IsEmpty());
    while (m_lLevels.IsNotEmpty())
        RemoveLevel(m_lLevels.GetFirstObject());
}

void zCGameScene::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const
{
    if (m_pGame != nullptr)
        m_pGame->GameCheck(a_eCheck, a_rReport);
    for (const zCGameLevel* pLevel = m_lLevels.Begin(); pLevel != m_lLevels.End(); pLevel = m_lLevels.Next(pLevel))
        pLevel->GameCheck(a_eCheck, a_rReport);
    const zCTNodeList<zIGameSceneContext, 0>& rContexts = GetSceneContexts();
    for (const zIGameSceneContext* pContext = rContexts.Begin(); pContext != rContexts.End();
         pContext = rContexts.Next(pContext))
        pContext->GameCheck(a_eCheck, a_rReport);
}

void zCGameScene::SetPause(bool a_bVal)
{
    m_bPaused = a_bVal;
    m_oPauseSignal.Call(a_bVal);
}

const zIMetaClass& zCGameScene::GetPartitioningMetaClass(zSSceneGraphPartitioning::EType a_ePartitioning) const
{
    if (a_ePartitioning != zSSceneGraphPartitioning::Default)
        return zGetMetaClass<zCBasicOctree>();
    return zGetMetaClass<zCNullPartitioner>();
}

void zCGameScene::_SetGame(zIGame& a_rGame)
{
    zASSERT(m_pGame == 0);
    zASSERT(m_bStarted == false);
    if (m_pGame != nullptr || m_bStarted) [[unlikely]]
        return;
    m_pGame = &a_rGame;
    OnGameSet();
}

void zCGameScene::_ClearGame()
{
    zASSERT(m_pGame != 0);
    zASSERT(m_bStarted == false);
    if (m_pGame == nullptr || m_bStarted) [[unlikely]]
        return;
    OnGameCleared();
    m_pGame = nullptr;
}

void zCGameScene::Step(const zSTime& a_rFrameTime, const zSGameSceneStepRequest& a_rRequest)
{
    float fDelta = a_rFrameTime.m_fDeltaTime;
    if (m_oPauseKey.IsInModule() && m_oPauseKey.IsJustReleased())
        m_bDebugPause = !m_bDebugPause;
    if (m_bDebugPause || a_rRequest.m_bPause)
    {
        const bool bStep = (m_oStepKey.IsInModule() && m_oStepKey.IsJustReleased()) || a_rRequest.m_bSingleStep;
        fDelta = bStep ? c_fSingleStepDelta : 0.0f;
    }
    fDelta *= m_fTimeScale;
    if (m_bDebugTimeControl)
    {
        if (!m_bDebugPause)
        {
            if (m_oFastForwardKey.IsInModule() && m_oFastForwardKey.IsPressed())
                fDelta *= 6.0f;
            else if (m_uSpeedAxis != c_uNoSpeedAxis)
            {
                const zCInputModule* pInput = zCInputModule::GetSinglePtr();
                const zCInputPadState* pPad = pInput != nullptr ? pInput->GetFirstPadState() : nullptr;
                const zCInputPadState& rPad = pPad != nullptr ? *pPad : zCInputModule::GetNeutralPadState();
                fDelta *= 5.0f * rPad.GetAxisState(m_uSpeedAxis).GetValue() + 1.0f;
            }
        }
        m_fEffectiveTimeScale = a_rFrameTime.m_fDeltaTime > 0.0f ? fDelta / a_rFrameTime.m_fDeltaTime : 1.0f;
    }
    m_oRealTime = a_rFrameTime;
    GetUnscaledScheduler().Run(m_oRealTime);
    GameUpdate(zSTime(fDelta, a_rFrameTime.m_fCurrentTime));
}

void zCGameScene::GameUpdate(const zSTime& a_rTime)
{
    if (!m_oRequestedMasterLevel.IsRefEmpty())
    {
        const zCResourceRef oRequest(m_oRequestedMasterLevel);
        const zCTVector<zCResourceRef>& rvMasters = m_oStreamer.GetRequiredMasters();
        if (rvMasters.IsEmpty() || !(rvMasters.GetLast() == oRequest))
        {
            zCTVector<zCResourceRef> vMasters(rvMasters);
            if (vMasters.IsEmpty())
                vMasters.AddCopy(oRequest);
            else
                vMasters.GetLast() = oRequest;
            if (m_oStreamer.ReplaceMasterLevels(vMasters, m_bPurgeResourcesOnMasterChange).IsFailure())
            {
                _zAddErrorLine(zCODE_REF, "Cannot change master level");
                _zStopError();
            }
        }
        m_oMasterLevelChangedSignal.Call(oRequest);
        m_oRequestedMasterLevel = zCResourceRef();
    }
    if (m_bPaused || m_bUpdateSuspended)
        return;
    m_oTime.Increment(a_rTime.m_fDeltaTime);
    GetScaledScheduler().Run(m_oTime);
}

void zCGameScene::RequestMasterLevel(const zCResourceRef& a_rRef)
{
    if (a_rRef == m_oRequestedMasterLevel)
        return;
    m_oRequestedMasterLevel = a_rRef;
    m_oMasterLevelRequestedSignal.Call(m_oRequestedMasterLevel);
}

void zCGameScene::AsyncChangeMasterLevel(const zCGameLevel& a_rLevel)
{
    const zCStreamedGameLevel* pLevel = m_oStreamer.FindStreamedLevelByLevel(&a_rLevel);
    if (pLevel == nullptr)
    {
        zLOG_WARN("Could not find given level");
        return;
    }
    RequestMasterLevel(pLevel->m_oIdentifier.m_oIdentifier.m_oRef);
}

void zCGameScene::_DeliverMessages(const zSTime&)
{
    zCMessage::DispatchMessages(GetMessageQueue());
}

void zCGameScene::SaveCurrentState(const zCTStr<char>& a_sFileName)
{
    zASSERT_MSG(a_sFileName.IsNotEmpty(), "a_sFileName.IsNotEmpty()");
    zASSERT_MSG(zFilePath::IsDirectorySyntax(a_sFileName) == false,
                "zFilePath::IsDirectorySyntax(a_sFileName) == false");
    zASSERT_MSG(zFilePath::IsRelative(a_sFileName) == false, "zFilePath::IsRelative(a_sFileName) == false");
    if (a_sFileName.IsEmpty() || zFilePath::IsDirectorySyntax(a_sFileName) || zFilePath::IsRelative(a_sFileName))
        [[unlikely]]
        return;
    zCGameSave oSave;
    oSave.SetScene(*this);
    oSave.WriteSaveGameToFile(a_sFileName);
    oSave.ClearScene();
}

void zCGameScene::GameStart()
{
    zASSERT(m_bStarted == false);
    if (m_bStarted) [[unlikely]]
        return;
    m_bStarted = true;
    m_fTimeScale = 1.0f;
    m_oTime = zSTime();
    m_oRealTime = zSTime();
    zCInputModule::AddKeyActionOnTop(m_oFastForwardKey);
    zCInputModule::AddKeyActionOnTop(m_oPauseKey);
    zCInputModule::AddKeyActionOnTop(m_oStepKey);
    m_oDumpSceneGraphKey.SetCategory(zCTStrLiteral<char>("Game debug"));
    m_oDumpSceneGraphKey.SetLabel(zCTStrLiteral<char>("Dump scene graph"));
    m_oDumpSceneGraphKey.SetOnJustStroke(
        zCInputKeyAction::zTCallback::FromMethod<&zCGameScene::_DumpSceneGraph>(*this));
    m_oDumpSceneGraphKey.GrabValue(0).Set(zSInputKey::N, true, true, false);
    zCInputModule::AddKeyActionOnTop(m_oDumpSceneGraphKey);
    const zCTNodeList<zIGameSceneContext, 0>& rContexts = GetSceneContexts();
    for (zIGameSceneContext* pContext = rContexts.Begin(); pContext != rContexts.End();
         pContext = rContexts.Next(pContext))
        pContext->OnSceneGameStarting();
    for (zCGameLevel* pLevel = m_lLevels.Begin(); pLevel != m_lLevels.End(); pLevel = m_lLevels.Next(pLevel))
        _NotifyGoBuffer(pLevel->GetGameObjects());
    {
        zCLogData oData(&g_oLogChannelGeneral);
        oData.SetLevel(zSLogLevel::Info).SetCodeRef(zCODE_REF).SetText("Game scene starting GOs");
        const zCLogScope oScope(oData);
        for (zCGameLevel* pLevel = m_lLevels.Begin(); pLevel != m_lLevels.End(); pLevel = m_lLevels.Next(pLevel))
            _GameStartGoBuffer(pLevel->GetGameObjects());
    }
    zCLogData oData(&g_oLogChannelGeneral);
    oData.SetLevel(zSLogLevel::Info).SetCodeRef(zCODE_REF).SetText("Game scene starting contexts");
    const zCLogScope oScope(oData);
    for (zIGameSceneContext* pContext = rContexts.Begin(); pContext != rContexts.End();
         pContext = rContexts.Next(pContext))
        pContext->OnSceneGameStarted();
}

void zCGameScene::GameStop()
{
    zASSERT(m_bStarted);
    if (!m_bStarted) [[unlikely]]
        return;
    zCInputModule::RemoveKeyAction(m_oDumpSceneGraphKey);
    if (m_bPaused)
        SetPause(false);
    m_bDebugPause = false;
    zCMessage::ClearMessages(GetMessageQueue());
    const zCTNodeList<zIGameSceneContext, 0>& rContexts = GetSceneContexts();
    for (zIGameSceneContext* pContext = rContexts.Begin(); pContext != rContexts.End();
         pContext = rContexts.Next(pContext))
        pContext->OnSceneGameStopping();
    m_bStarted = false;
    for (zCGameLevel* pLevel = m_lLevels.Begin(); pLevel != m_lLevels.End(); pLevel = m_lLevels.Next(pLevel))
        _GameStopGoBuffer(pLevel->GetGameObjects());
    for (zCGameLevel* pLevel = m_lLevels.Begin(); pLevel != m_lLevels.End(); pLevel = m_lLevels.Next(pLevel))
        _NotifyGoBuffer(pLevel->GetGameObjects());
    for (zIGameSceneContext* pContext = rContexts.Begin(); pContext != rContexts.End();
         pContext = rContexts.Next(pContext))
        pContext->OnSceneGameStopped();
    zCInputModule::RemoveKeyAction(m_oFastForwardKey);
    zCInputModule::RemoveKeyAction(m_oPauseKey);
    zCInputModule::RemoveKeyAction(m_oStepKey);
    // Last: objects that stop may still fire.
    m_oGameCallStep.Clear();
}

void zCGameScene::_NotifyGoBuffer(const zCTBuffer<zCGameObject*>& a_rvpGos)
{
    for (zUInt uIndex = 0; uIndex < a_rvpGos.GetLength(); ++uIndex)
        a_rvpGos[uIndex]->OnGameBoundary();
}

void zCGameScene::_GameStartGoBuffer(const zCTBuffer<zCGameObject*>& a_rvpGos)
{
    for (zUInt uIndex = 0; uIndex < a_rvpGos.GetLength(); ++uIndex)
        a_rvpGos[uIndex]->_GameStart();
    for (zUInt uIndex = 0; uIndex < a_rvpGos.GetLength(); ++uIndex)
    {
        zCGameObject& rGo = *a_rvpGos[uIndex];
        if (!rGo.IsGameUpdatable())
            continue;
        zASSERT(m_vpUpdatableGameObjects.Contains(&rGo) == false);
        if (!m_vpUpdatableGameObjects.Contains(&rGo)) [[likely]]
            m_vpUpdatableGameObjects.AddCopy(&rGo);
    }
}

void zCGameScene::_GameStopGoBuffer(const zCTBuffer<zCGameObject*>& a_rvpGos)
{
    _RemoveBuffer(m_vpUpdatableGameObjects, a_rvpGos);
    for (zUInt uIndex = 0; uIndex < a_rvpGos.GetLength(); ++uIndex)
        a_rvpGos[uIndex]->_GameStop();
}

void zCGameScene::AddLevel(zCGameLevel& a_rLevel, bool a_bPostRegister)
{
    ++m_uIsAddingRemovingLevel;
    zASSERT(a_rLevel.GetRegisteredScene() == NULL);
    if (a_rLevel.GetRegisteredScene() != nullptr) [[unlikely]]
    {
        --m_uIsAddingRemovingLevel;
        return;
    }
    _zCLevelLogPrefixAppendScope oScope(a_rLevel);
    a_rLevel._SetRegisteredScene(this);
    m_lLevels.InsertFirst(a_rLevel);
    const zCTVector<zCGameObject*>& rvpGos = a_rLevel.GetGameObjects();
    for (zUInt uIndex = 0; uIndex < rvpGos.GetLength(); ++uIndex)
        _AddGameObject(*rvpGos[uIndex]);
    a_rLevel._SetGame(m_pGame);
    zCGameObject::RegisterGameObjects(rvpGos);
    --m_uIsAddingRemovingLevel;
    if (a_bPostRegister)
    {
        _AssertNotProcessingLevels("Nested level additions post-register with the outermost one", zCODE_REF);
        zCGameObject::PostRegisterSceneObjects(*this);
    }
    if (m_bStarted)
        _GameStartGoBuffer(rvpGos);
    m_oSceneGraph._UpdateNodes();
}

void zCGameScene::RemoveLevel(zCGameLevel& a_rLevel)
{
    ++m_uIsAddingRemovingLevel;
    zASSERT(a_rLevel.GetRegisteredScene() == this);
    if (a_rLevel.GetRegisteredScene() != this) [[unlikely]]
    {
        --m_uIsAddingRemovingLevel;
        return;
    }
    m_lLevels.Remove(a_rLevel);
    _zCLevelLogPrefixAppendScope oScope(a_rLevel);
    const zCTVector<zCGameObject*>& rvpGos = a_rLevel.GetGameObjects();
    if (m_bStarted)
        _GameStopGoBuffer(rvpGos);
    zCGameObject::UnregisterGameObjects(rvpGos);
    for (zUInt uIndex = 0; uIndex < rvpGos.GetLength(); ++uIndex)
        _RemoveGameObject(*rvpGos[uIndex]);
    a_rLevel._SetRegisteredScene(nullptr);
    m_oSceneGraph._UpdateNodes();
    --m_uIsAddingRemovingLevel;
}

void zCGameScene::RemoveAndClearLevel(zCGameLevel& a_rLevel)
{
    _zCLevelLogPrefixAppendScope oScope(a_rLevel);
    RemoveLevel(a_rLevel);
    a_rLevel.Clear();
}

bool zCGameScene::_AssertNotProcessingLevels(const char* a_szMessage, const zCCodeRef& a_rCodeRef) const
{
    if (m_uIsAddingRemovingLevel == 0) [[likely]]
        return true;
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("m_uIsAddingRemovingLevel", m_uIsAddingRemovingLevel),
                                               _zASSERT_OPERAND("m_sSceneName", m_sSceneName)};
    zAssertion::_FailWithOperands("m_uIsAddingRemovingLevel == 0", a_szMessage, a_rCodeRef, aOperands, 2);
    return false;
}

void zCGameScene::AddGameObject(zCGameObject& a_rGameObject)
{
    zASSERT(a_rGameObject._HasScene() == false);
    zASSERT(a_rGameObject._HasGame());
    zASSERT(a_rGameObject.HasLevel());
    zASSERT(a_rGameObject.IsGameRegistered() == false);
    zASSERT(a_rGameObject.IsGameStarted() == false);
    zASSERT(m_vpGameObjects.Contains(&a_rGameObject) == false);
    if (a_rGameObject._HasScene() || !a_rGameObject.HasLevel() || a_rGameObject.IsGameRegistered()) [[unlikely]]
        return;
    _zCLevelLogPrefixAppendScope oScope(*a_rGameObject.GetLevel());
    _AddGameObject(a_rGameObject);
    zCGameObject* pGo = &a_rGameObject;
    const zCTBuffer<zCGameObject*> vpGos(&pGo, 1);
    if (a_rGameObject.GetLevel()->GetRegisteredScene() != nullptr)
        zCGameObject::RegisterGameObjects(vpGos);
    if (m_bStarted)
        _GameStartGoBuffer(vpGos);
}

void zCGameScene::RemoveGameObject(zCGameObject& a_rGameObject)
{
    zASSERT(a_rGameObject.GetScene() == this);
    zASSERT(a_rGameObject._HasGame());
    zASSERT(a_rGameObject.HasLevel());
    if (a_rGameObject.GetScene() != this || !a_rGameObject.HasLevel()) [[unlikely]]
        return;
    _zCLevelLogPrefixAppendScope oScope(*a_rGameObject.GetLevel());
    if (!_AssertNotProcessingLevels("RemoveGameObject is forbidden while levels are being processed", zCODE_REF))
        return;
    zCGameObject* pGo = &a_rGameObject;
    const zCTBuffer<zCGameObject*> vpGos(&pGo, 1);
    if (m_bStarted)
    {
        _GameStopGoBuffer(vpGos);
        _NotifyGoBuffer(vpGos);
    }
    if (a_rGameObject.GetLevel()->GetRegisteredScene() != nullptr)
        zCGameObject::UnregisterGameObjects(vpGos);
    _RemoveGameObject(a_rGameObject);
}

void zCGameScene::_AddGameObject(zCGameObject& a_rGo)
{
    zASSERT(a_rGo._HasScene() == false);
    zASSERT(m_vpGameObjects.Find(&a_rGo) == false);
    a_rGo._SetScene(this);
    m_vpGameObjects.AddCopy(&a_rGo);
}

void zCGameScene::_RemoveGameObject(zCGameObject& a_rGo)
{
    zASSERT(a_rGo._HasScene());
    zCMessage::RemoveMessagesFor(GetMessageQueue(), a_rGo);
    if (a_rGo.IsGameStarted() && a_rGo.IsGameUpdatable())
        m_vpUpdatableGameObjects.Remove(&a_rGo);
    m_vpGameObjects.Remove(&a_rGo);
    a_rGo._SetScene(nullptr);
}

void zCGameScene::_ExecuteGoUpdate(const zSTime&)
{
    // The length is read again each time: objects started by an update are
    // updated in the same pass.
    for (zUInt uIndex = 0; uIndex < m_vpUpdatableGameObjects.GetLength(); ++uIndex)
    {
        zCGameObject& rGo = *m_vpUpdatableGameObjects[uIndex];
        zASSERT(rGo.IsGameRegistered());
        zASSERT(rGo.IsGameStarted());
        // The flag itself: the object was listed for it, and it is fixed while it runs.
        zASSERT_MSG(rGo.zCGameObject::IsGameUpdatable(), "rGo.IsGameUpdatable()");
        rGo.GameUpdate(m_oTime);
    }
}

zCGameObject* zCGameScene::FindGameObjectByType(zUInt32 a_uClassTypeId) const
{
    if (!_AssertNotProcessingLevels("Search is forbidden while levels are being registered", zCODE_REF))
        return nullptr;
    for (zUInt uIndex = 0; uIndex < m_vpGameObjects.GetLength(); ++uIndex)
        if (m_vpGameObjects[uIndex]->GetClassTypeId() == a_uClassTypeId)
            return m_vpGameObjects[uIndex];
    return nullptr;
}

zCGameObject* zCGameScene::FindGameObjectByName(const zCTStr<char>& a_sName) const
{
    zASSERT(a_sName.IsNotEmpty());
    for (zUInt uIndex = 0; uIndex < m_vpGameObjects.GetLength(); ++uIndex)
        if (m_vpGameObjects[uIndex]->GetName() == a_sName)
            return m_vpGameObjects[uIndex];
    return nullptr;
}

zCGameObject* zCGameScene::FindGameObjectByNameAndType(const zCTStr<char>& a_sName, zUInt32 a_uClassTypeId) const
{
    zASSERT(a_sName.IsNotEmpty());
    for (zUInt uIndex = 0; uIndex < m_vpGameObjects.GetLength(); ++uIndex)
        if (m_vpGameObjects[uIndex]->GetName() == a_sName &&
            m_vpGameObjects[uIndex]->GetClassTypeId() == a_uClassTypeId)
            return m_vpGameObjects[uIndex];
    return nullptr;
}

const zCTBuffer<zCGameObject*>& zCGameScene::GetOtherCtxGameObjects(const zCTStr<char>& a_sCtxName) const
{
    zASSERT(a_sCtxName.IsNotEmpty());
    zASSERT(a_sCtxName != zIGoPtrOwner::ContextLevel);
    zASSERT(a_sCtxName != zIGoPtrOwner::ContextScene);
    zASSERT(a_sCtxName != zIGoPtrOwner::ContextSibling);
    if (const zCStreamedGameLevel* pLevel = m_oStreamer.FindStreamedLevelByShortName(a_sCtxName))
        return pLevel->m_oLevel.GetGameObjects();
    return c_vpNoGameObjects;
}

zCGameObject* zCGameScene::_ResolveOtherCtxGo(const zCTStr<char>& a_sCtxName, const zCTStr<char>& a_sGoName) const
{
    zASSERT(a_sCtxName.IsNotEmpty());
    zASSERT(a_sCtxName != zIGoPtrOwner::ContextLevel);
    zASSERT(a_sCtxName != zIGoPtrOwner::ContextScene);
    zASSERT(a_sCtxName != zIGoPtrOwner::ContextSibling);
    if (const zCStreamedGameLevel* pLevel = m_oStreamer.FindStreamedLevelByShortName(a_sCtxName))
        return pLevel->m_oLevel.FindGameObjectByName(a_sGoName);
    return nullptr;
}

void zCGameScene::AddNamedObject(const zCTStr<char>& a_sName, const zCTypedPtr& a_rObject)
{
    m_vsNamedObjectNames.AddCopy(zCTString<char>(a_sName));
    m_vNamedObjects.AddCopy(a_rObject);
}

void zCGameScene::RemoveNamedObject(const void* a_pObject)
{
    for (zUInt uIndex = 0; uIndex < m_vNamedObjects.GetLength(); ++uIndex)
        if (m_vNamedObjects[uIndex].m_pObj == a_pObject)
        {
            m_vNamedObjects.RemoveAt(uIndex);
            m_vsNamedObjectNames.RemoveAt(uIndex);
            return;
        }
}

zCTypedPtr zCGameScene::Sc_FindObject(const char* a_szName) const
{
    for (zUInt uIndex = 0; uIndex < m_vsNamedObjectNames.GetLength(); ++uIndex)
        if (a_szName != nullptr && std::strcmp(m_vsNamedObjectNames[uIndex].GetBuffer(), a_szName) == 0)
            return m_vNamedObjects[uIndex];
    return zCTypedPtr();
}

zCGameObject* zCGameScene::Sc_FindGo(const char* a_szName) const
{
    const char* szName = a_szName != nullptr ? a_szName : "";
    zCGameObject* pGo = FindGameObjectByName(zCTStr<char>(szName));
    if (pGo == nullptr)
        zLOG_WARN("GameObject '{0}' not found in scene. Returning NULL.", szName);
    return pGo;
}

zCGameObject* zCGameScene::Sc_FindNearestGoContaining(const char* a_szSubName, zCTypedPtr a_oPosition,
                                                      float a_fMaxRadius) const
{
    zCVec3 v3Position;
    if (!zCGameObject::GetTargetPosition(a_oPosition, true, v3Position))
        return nullptr;
    float fBest = a_fMaxRadius;
    zCGameObject* pResult = nullptr;
    for (zUInt uIndex = 0; uIndex < m_vpGameObjects.GetLength(); ++uIndex)
    {
        zCGameObject* pGo = m_vpGameObjects[uIndex];
        if (!_NameContains(pGo->GetName(), a_szSubName))
            continue;
        const float fDistance = (pGo->GetPosition() - v3Position).GetNorm();
        if (fBest >= fDistance)
        {
            pResult = pGo;
            fBest = fDistance;
        }
    }
    return pResult;
}

zCTVector<zCGameObject*> zCGameScene::Sc_FindAllGoContaining(const char* a_szSubName, zCTypedPtr a_oPosition,
                                                             float a_fMaxRadius) const
{
    zCTVector<zCGameObject*> vpResult;
    zCVec3 v3Position;
    if (!zCGameObject::GetTargetPosition(a_oPosition, true, v3Position))
        return vpResult;
    for (zUInt uIndex = 0; uIndex < m_vpGameObjects.GetLength(); ++uIndex)
    {
        zCGameObject* pGo = m_vpGameObjects[uIndex];
        if (_NameContains(pGo->GetName(), a_szSubName) && (pGo->GetPosition() - v3Position).GetNorm() <= a_fMaxRadius)
            vpResult.AddCopy(pGo);
    }
    return vpResult;
}

void zCGameScene::_BuildSceneGraphDump(zCTString<char>& a_rsOut) const
{
    _DumpNode(a_rsOut, const_cast<zCSceneGraph&>(m_oSceneGraph).GetRootNode(), 0);
}

void zCGameScene::_DumpSceneGraph(const zCInputKeyAction&)
{
    zCTString<char> sText;
    _BuildSceneGraphDump(sText);
    const zCDate oDate = zTime::GetLocalDate();
    char acFileName[64];
    zStrPrint(acFileName, sizeof(acFileName), "SceneGraphDump_%04u-%02u-%02u_%02uh-%02um-%02us", zUInt(oDate.m_u16Year),
              zUInt(oDate.m_u16Month), zUInt(oDate.m_u16DayOfMonth), zUInt(oDate.m_u16Hour), zUInt(oDate.m_u16Minute),
              zUInt(oDate.m_u16Second));
    const zCTStr<char> sFileName(acFileName);
    zSOutputTextFileOptions oOptions;
    oOptions.m_bOpen = false;
    if (zFile::WriteOutputTextFile(zCTStrLiteral<char>("SceneGraphDump"), sFileName, sText, oOptions).IsFailure())
    {
        _zAddErrorLine(zCODE_REF,
                       zCTString<char>("Error dump scene graph from {} '{}'", GetMetaClass().GetName(), m_sSceneName));
        _zStopError();
    }
}

void zCGameScene::SetIsInCinematic(bool a_bVal)
{
    if (a_bVal)
        ++m_iIsInCinematicCounter;
    else
    {
        --m_iIsInCinematicCounter;
        zASSERT(m_iIsInCinematicCounter >= 0);
    }
}
