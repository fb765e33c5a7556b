#include "zEngineFuzzClasses.h"

#include "Engine/zCBoolGoDelegateGameTest.h"
#include "Engine/zCCombinerGameTest.h"
#include "Engine/zCFloatGoDelegateGameTest.h"
#include "Engine/zCGoGraph.h"
#include "Engine/zCInputTesterGameTest.h"
#include "Engine/zCIntGoDelegateGameTest.h"
#include "Serialization/zISerializer.h"

#include <algorithm>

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

void _Forget(zISerializable& a_rObject, const std::vector<zISerializable*>& a_rvpSortedTable)
{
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
