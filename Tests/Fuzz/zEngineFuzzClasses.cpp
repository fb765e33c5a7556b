#include "zEngineFuzzClasses.h"

#include "Engine/zCBasicTeleportCall.h"
#include "Engine/zCBoolGoDelegateGameTest.h"
#include "Engine/zCCombinerGameTest.h"
#include "Engine/zCConditionalGameCall.h"
#include "Engine/zCFloatGoDelegateGameTest.h"
#include "Engine/zCGoGraph.h"
#include "Engine/zCInputTesterGameTest.h"
#include "Engine/zCIntGoDelegateGameTest.h"
#include "Engine/zCLogGameCall.h"
#include "Engine/zCMonoStateSaveEntry.h"
#include "Engine/zCMonoStateStoreGo.h"
#include "Engine/zCMultiStateApplyGo.h"
#include "Engine/zCMultiStateCall.h"
#include "Engine/zCMultiStateStoreGo.h"
#include "Engine/zCRandomGameCall.h"
#include "Engine/zCSetMasterLevelGameCall.h"
#include "Files/zCMemoryTextStream.h"
#include "Serialization/zISerializer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace
{
bool _InTable(const void* a_pObject, const std::vector<zISerializable*>& a_rvpSortedTable)
{
    return std::binary_search(a_rvpSortedTable.begin(), a_rvpSortedTable.end(), a_pObject,
                              [](const void* a_pA, const void* a_pB) { return a_pA < a_pB; });
}

// A level drops what it loaded; a graph it made itself it keeps.
void _ForgetLevel(zCGameLevel& a_rLevel, const std::vector<zISerializable*>& a_rvpSortedTable)
{
    zCGoGraph* pGraph = a_rLevel.GetGoGraph();
    const bool bOwnGraph = pGraph != nullptr && !_InTable(static_cast<zISerializable*>(pGraph), a_rvpSortedTable);
    a_rLevel._ForgetContent();
    if (bOwnGraph)
        delete pGraph;
}

// Every call is a table object: the signal lets go of them.
void _ForgetCalls(zCGameCallSignal& a_rSignal)
{
    a_rSignal._ForgetCalls();
}

// Calls, entries, targets, states and their states are table objects too.
void _ForgetLevelLogic(zISerializable& a_rObject)
{
    const zIMetaClass& rClass = a_rObject.GetMetaClass();
    if (rClass.IsKindOf(zGetMetaClass<zCFuzzSignalGo>()))
        _ForgetCalls(static_cast<zCFuzzSignalGo&>(a_rObject).m_oSignal);
    if (rClass.IsKindOf(zGetMetaClass<zCConditionalGameCall>()))
    {
        zCConditionalGameCall& rCall = static_cast<zCConditionalGameCall&>(a_rObject);
        _ForgetCalls(rCall.m_oSignalSuccess);
        _ForgetCalls(rCall.m_oSignalFailure);
        rCall.m_oProbe.ReleaseRootTest();
    }
    if (rClass.IsKindOf(zGetMetaClass<zCRandomGameCall>()))
        static_cast<zCRandomGameCall&>(a_rObject)._ForgetEntries();
    if (rClass.IsKindOf(zGetMetaClass<zCRandomGameCallEntry>()))
        _ForgetCalls(static_cast<zCRandomGameCallEntry&>(a_rObject).m_oSignal);
    if (rClass.IsKindOf(zGetMetaClass<zCMonoStateStoreGo>()))
        static_cast<zCMonoStateStoreGo&>(a_rObject).m_vpStoreEntries.Clear();
    if (rClass.IsKindOf(zGetMetaClass<zCMultiStateApplyGo>()))
    {
        static_cast<zCMultiStateApplyGo&>(a_rObject).m_vpTargets.Clear();
        static_cast<zCMultiStateApplyGo&>(a_rObject).m_vpStates.Clear();
    }
    if (rClass.IsKindOf(zGetMetaClass<zCStateApplyState>()))
        static_cast<zCStateApplyState&>(a_rObject).m_oState.m_vpGoStates.Clear();
    if (rClass.IsKindOf(zGetMetaClass<zCGoStateBuffer>()))
        static_cast<zCGoStateBuffer&>(a_rObject).m_vpGoStates.Clear();
    if (rClass.IsKindOf(zGetMetaClass<zCMonoStateSaveEntry>()))
        static_cast<zCMonoStateSaveEntry&>(a_rObject).m_vpItems.Clear();
}

void _Forget(zISerializable& a_rObject, const std::vector<zISerializable*>& a_rvpSortedTable)
{
    _ForgetLevelLogic(a_rObject);
    const zIMetaClass& rClass = a_rObject.GetMetaClass();
    if (rClass.IsKindOf(zGetMetaClass<zCGameLevel>()))
        _ForgetLevel(static_cast<zCGameLevel&>(a_rObject), a_rvpSortedTable);
    else if (rClass.IsKindOf(zGetMetaClass<zCFuzzEngineRecord>()))
        _ForgetLevel(static_cast<zCFuzzEngineRecord&>(a_rObject).m_oLevel, a_rvpSortedTable);
    // Test trees: every test is a table object, which the table frees.
    if (rClass.IsKindOf(zGetMetaClass<zCGameProbe>()))
        static_cast<zCGameProbe&>(a_rObject).ReleaseRootTest();
    if (rClass.IsKindOf(zGetMetaClass<zCFuzzProbeGo>()))
        static_cast<zCFuzzProbeGo&>(a_rObject).m_oProbe.ReleaseRootTest();
    if (rClass.IsKindOf(zGetMetaClass<zCCombinerGameTest>()))
        static_cast<zCCombinerGameTest&>(a_rObject).ReleaseTests();
    if (rClass.IsKindOf(zGetMetaClass<zC2dGraph>()))
        static_cast<zC2dGraph&>(a_rObject).ForgetAll();
    if (rClass.IsKindOf(zGetMetaClass<zI2dGraphNode>()))
    {
        zI2dGraphNode& rNode = static_cast<zI2dGraphNode&>(a_rObject);
        rNode.m_vpPlugsIn.Clear();
        rNode.m_vpPlugsOut.Clear();
    }
}

[[maybe_unused]] const bool g_bForgetAdded = (zFuzzAddForget(&_Forget), true);
} // namespace

zCFuzzGo::zCFuzzGo()
{
    m_pTarget.Initialize(*this, zSGoPtrContext::_Count);
    m_oTargets.Initialize(this, zGetMetaClass<zCGameObject>());
    AddExistingComponent(m_oCpt, zCTStrLiteral<char>("Cpt"));
}

zCStatus zCFuzzGo::Serialize(zISerializer& a_rSerializer)
{
    if (zCGameObject::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zCGameObject", zCODE_REF);
    if (m_pTarget.Serialize(a_rSerializer, "m_pTarget").IsFailure() ||
        a_rSerializer.Serialize(m_oTargets, "m_oTargets").IsFailure() ||
        a_rSerializer.Serialize(m_oCpt, "m_oCpt").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

zCFuzzProbeGo::zCFuzzProbeGo() : m_oProbe(this)
{
    m_oReader.InitializeT<zCGameObject>(*this, zGetMetaType<float>());
}

zCFuzzProbeGo::~zCFuzzProbeGo()
{
    m_oReader.Uninitialize();
}

zCStatus zCFuzzProbeGo::Serialize(zISerializer& a_rSerializer)
{
    if (zCGameObject::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zCGameObject", zCODE_REF);
    if (a_rSerializer.Serialize(m_oProbe, "m_oProbe").IsFailure() ||
        m_oReader.Serialize(a_rSerializer, "m_oReader").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

zCStatus zCFuzzEngineRecord::Serialize(zISerializer& a_rSerializer)
{
    if (zCFuzzRecord::Serialize(a_rSerializer).IsFailure())
        return zFailure;
    return a_rSerializer.Serialize(m_oLevel, "m_oLevel");
}

void zFuzzBuildEngineSample(zCFuzzRecord& a_rMain)
{
    zCFuzzEngineRecord* pRecord = new zCFuzzEngineRecord;
    zCGameLevel& rLevel = pRecord->m_oLevel;
    zCFuzzGo* pCrate = new zCFuzzGo;
    pCrate->SetName(zCTStrLiteral<char>("Crate"));
    pCrate->m_pTarget.SetTargetName(zCTStrLiteral<char>("level:Door"));
    pCrate->m_oTargets.Add(zCTStrLiteral<char>("scene:Door"));
    pCrate->m_oCpt.SetFollowGoTransform(true);
    pCrate->SetSyncEnabled(true);
    pCrate->GrabSyncParentGo().SetTargetName(zCTStrLiteral<char>("level:Door"));
    zCFuzzGo* pDoor = new zCFuzzGo;
    pDoor->SetName(zCTStrLiteral<char>("Door"));
    pDoor->SetEditorFolder(zCTStrLiteral<char>("Props/Doors"));
    zCFuzzImmaterialGo* pLogic = new zCFuzzImmaterialGo;
    pLogic->SetName(zCTStrLiteral<char>("Logic"));
    rLevel.AddGameObject(*pCrate);
    rLevel.AddGameObject(*pDoor);
    rLevel.AddGameObject(*pLogic);
    zCGoGraphNodeObject* pNode = new zCGoGraphNodeObject;
    pNode->SetGo(*pDoor);
    rLevel.GetGoGraph()->AddNode(*pNode, zCTStr<char>());
    zCGoPtrList* pExtra = new zCGoPtrList;
    pExtra->Add(zCTStrLiteral<char>("level:Crate"));
    rLevel.AddExtraObject(*pExtra);
    zCFuzzProbeGo* pProbed = new zCFuzzProbeGo;
    pProbed->SetName(zCTStrLiteral<char>("Probed"));
    zCCombinerGameTest* pAnd = new zCCombinerGameTest;
    pAnd->m_bAnd = true;
    pAnd->AddTest(new zCInputTesterGameTest);
    zCBoolGoDelegateGameTest* pBool = new zCBoolGoDelegateGameTest;
    pBool->m_oDelegate.GrabGoPtr().SetTargetName(zCTStrLiteral<char>("level:Door"));
    pBool->m_oDelegate.SetMethodId(1273886);
    pBool->SetNegate(true);
    pAnd->AddTest(pBool);
    zCIntGoDelegateGameTest* pInt = new zCIntGoDelegateGameTest;
    pInt->m_oDelegate.GrabGoPtr().SetTargetName(zCTStrLiteral<char>("scene:Crate"));
    pInt->m_oDelegate.SetSubObjectId(2);
    pAnd->AddTest(pInt);
    zCCombinerGameTest* pOr = new zCCombinerGameTest;
    pOr->AddTest(new zCFloatGoDelegateGameTest);
    pAnd->AddTest(pOr);
    pProbed->m_oProbe.SetRootTest(pAnd);
    pProbed->m_oReader.GrabGoPtr().SetTargetName(zCTStrLiteral<char>("level:Crate"));
    pProbed->m_oReader.SetMemberId(42559152);
    rLevel.AddGameObject(*pProbed);
    zCGameProbe* pLoose = new zCGameProbe;
    pLoose->SetRootTest(new zCInputTesterGameTest);
    rLevel.AddExtraObject(*pLoose);
    a_rMain.m_vpLinks.AddCopy(pRecord);
}

zCStatus zCFuzzGoState::Serialize(zISerializer& a_rSerializer)
{
    if (zIGoState::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGoState", zCODE_REF);
    return a_rSerializer.Serialize(m_iValue, "m_iValue");
}

zCStatus zCFuzzSignalGo::Serialize(zISerializer& a_rSerializer)
{
    if (zCGameObject::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zCGameObject", zCODE_REF);
    if (m_oSignal.Serialize(a_rSerializer, "m_oSignal").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

namespace
{
zCLogGameCall* _NewLog(const char* a_szMessage, float a_fDelay)
{
    zCLogGameCall* pCall = new zCLogGameCall;
    pCall->m_sMsg = zCTStr<char>(a_szMessage);
    pCall->m_fDelay = a_fDelay;
    return pCall;
}
} // namespace

void zFuzzBuildCallsSample(zCFuzzRecord& a_rMain)
{
    zCFuzzEngineRecord* pRecord = new zCFuzzEngineRecord;
    zCGameLevel& rLevel = pRecord->m_oLevel;
    zCFuzzSignalGo* pStarter = new zCFuzzSignalGo;
    pStarter->SetName(zCTStrLiteral<char>("Starter"));
    zCFuzzGo* pDoor = new zCFuzzGo;
    pDoor->SetName(zCTStrLiteral<char>("Door"));
    zCGameCallSignal& rSignal = pStarter->m_oSignal;
    rSignal.AddCall(*_NewLog("hello", 0.5f));
    zCConditionalGameCall* pConditional = new zCConditionalGameCall;
    pConditional->m_oProbe.SetRootTest(new zCInputTesterGameTest);
    zCBasicTeleportCall* pTeleport = new zCBasicTeleportCall;
    pTeleport->m_pObject.SetTargetName(zCTStrLiteral<char>("level:Starter"));
    pTeleport->m_pDestination.SetTargetName(zCTStrLiteral<char>("level:Door"));
    pConditional->m_oSignalSuccess.AddCall(*pTeleport);
    pConditional->m_oSignalFailure.AddCall(*_NewLog("no", 0.0f));
    rSignal.AddCall(*pConditional);
    zCRandomGameCall* pRandom = new zCRandomGameCall;
    pRandom->NewEntry().m_oSignal.AddCall(*_NewLog("heads", 0.0f));
    zCRandomGameCallEntry& rTails = pRandom->NewEntry();
    rTails.m_fProbability = 3.0f;
    rTails.m_oSignal.AddCall(*new zCSetMasterLevelGameCall);
    rSignal.AddCall(*pRandom);
    zCMultiStateCall* pProgress = new zCMultiStateCall;
    pProgress->m_pStore.SetTargetName(zCTStrLiteral<char>("level:Progress"));
    pProgress->m_uStateIndex = 1;
    pProgress->m_bApply = true;
    pProgress->m_fDelay = 2.0f;
    rSignal.AddCall(*pProgress);

    zCMonoStateStoreGo* pMono = new zCMonoStateStoreGo;
    pMono->SetName(zCTStrLiteral<char>("Saved"));
    pMono->m_sLevelFilter = zCTStrLiteral<char>("Calls");
    zCMonoStateStoreGoEntry* pEntry = new zCMonoStateStoreGoEntry;
    pEntry->SetOwner(pMono);
    pEntry->m_pTarget.SetTargetName(zCTStrLiteral<char>("Calls:Door"));
    pMono->m_vpStoreEntries.AddCopy(pEntry);
    zCMultiStateStoreGo* pStore = new zCMultiStateStoreGo;
    pStore->SetName(zCTStrLiteral<char>("Progress"));
    zCMultiStateApplyGo* pApply = new zCMultiStateApplyGo;
    pApply->SetName(zCTStrLiteral<char>("Apply"));
    pApply->m_pStore.SetTargetName(zCTStrLiteral<char>("level:Progress"));
    pApply->AddTarget(zCTStrLiteral<char>("level:Door"));
    pApply->AddTarget(zCTStrLiteral<char>("level:Gone"));
    for (zInt32 iValue : {0, 7})
    {
        zCStateApplyState* pState = new zCStateApplyState;
        pState->m_pApplyGo = pApply;
        zCFuzzGoState* pGoState = new zCFuzzGoState;
        pGoState->m_iValue = iValue;
        pState->m_oState.m_vpGoStates.AddLast(pGoState);
        pState->m_oState.m_vpGoStates.AddLast(nullptr);
        pApply->m_vpStates.AddLast(pState);
    }
    for (zCGameObject* pGo :
         {static_cast<zCGameObject*>(pStarter), static_cast<zCGameObject*>(pDoor), static_cast<zCGameObject*>(pMono),
          static_cast<zCGameObject*>(pStore), static_cast<zCGameObject*>(pApply)})
        rLevel.AddGameObject(*pGo);
    a_rMain.m_vpLinks.AddCopy(pRecord);
}

void zFuzzWriteCallsSeeds()
{
    const char* szFolder = std::getenv("Z_FUZZ_WRITE_SEEDS");
    if (szFolder == nullptr)
        return;
    zCFuzzRecord oMain;
    zFuzzBuildCallsSample(oMain);
    zFuzzWriteBinarySeed(szFolder, "calls.ob", oMain);
    zCMemoryTextStream oText;
    if (zISerializable::SaveContentToTextStream(oMain, oText).IsSuccess())
        std::ofstream(std::string(szFolder) + "/calls.ot", std::ios::binary)
            .write(oText.m_sBuffer.GetBuffer(), std::streamsize(oText.m_sBuffer.GetLength()));
    delete oMain.m_vpLinks[0];
    oMain.m_vpLinks.Clear();
}
