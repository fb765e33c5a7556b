// Game-call signals, the scene's delayed-call step and the built-in game calls.

#include "Engine/zCBasicTeleportCall.h"
#include "Engine/zCCombinerGameTest.h"
#include "Engine/zCConditionalGameCall.h"
#include "Engine/zCLogGameCall.h"
#include "Engine/zCMultiStateCall.h"
#include "Engine/zCRandomGameCall.h"
#include "Engine/zCSetMasterLevelGameCall.h"
#include "Kernel/zErrorStatus.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaField.h"
#include "Support/zTestAssert.h"
#include "zGameCallTestClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace
{
using zTEvents = std::vector<std::string>;

// A started scene at scene time 5 whose level holds Sender and Other.
class zCCallFixture : public zCTestSceneFixture
{
public:
    zCCallFixture()
    {
        m_pSender = new zCTestSignalGo("Sender");
        m_pOther = new zCTestSignalGo("Other");
        m_oLevel.AddGameObject(*m_pSender);
        m_oLevel.AddGameObject(*m_pOther);
    }
    void Start()
    {
        m_oScene.AddLevel(m_oLevel, true);
        m_oScene.GameStart();
        for (int iFrame = 0; iFrame < 5; ++iFrame)
            Step(1.0f);
        zEngineTestEvents().clear();
    }
    zCTestRecordCall& Add(zCGameCallSignal& a_rSignal, const char* a_szName, float a_fDelay = 0.0f)
    {
        zCTestRecordCall* pCall = new zCTestRecordCall(a_szName, a_fDelay);
        a_rSignal.AddCall(*pCall);
        return *pCall;
    }
    zCGameCallScheduleStep& GetStep() { return m_oScene.GetGameCallStep(); }

    zCTestSignalGo* m_pSender;
    zCTestSignalGo* m_pOther;
};
} // namespace

TEST(GameCallSignal, CallsOfOneFiringRunInListOrderAtTheirDueTimes)
{
    zCCallFixture oFixture;
    oFixture.Add(oFixture.m_pSender->m_oSignal, "A", 0.0f);
    oFixture.Add(oFixture.m_pSender->m_oSignal, "B", 1.0f);
    oFixture.Add(oFixture.m_pSender->m_oSignal, "C", 0.0f);
    oFixture.Start();
    oFixture.m_pSender->Fire();
    EXPECT_TRUE(zEngineTestEvents().empty()); // queued, never run at once
    oFixture.Step(0.5f);
    EXPECT_EQ(zEngineTestEvents(), (zTEvents{"A@5.5[Sender]", "C@5.5[Sender]"}));
    oFixture.Step(0.25f);
    EXPECT_EQ(zEngineTestEvents().size(), 2u);
    oFixture.Step(0.25f);
    EXPECT_EQ(zEngineTestEvents().back(), "B@6.0[Sender]");
    EXPECT_TRUE(oFixture.GetStep().IsEmpty());
}

TEST(GameCallSignal, DisabledCallIsNeverQueued)
{
    zCCallFixture oFixture;
    oFixture.Add(oFixture.m_pSender->m_oSignal, "A", 2.0f).m_bEnable = false;
    oFixture.Start();
    oFixture.m_pSender->Fire();
    EXPECT_EQ(oFixture.GetStep().GetPendingCount(), 0u);
    EXPECT_FLOAT_EQ(oFixture.m_pSender->m_oSignal.GetMaxDelay(), 0.0f);
}

TEST(GameCallSignal, LaterFiringWithTheSameDueTimeRunsFirst)
{
    zCCallFixture oFixture;
    oFixture.Add(oFixture.m_pSender->m_oSignal, "A");
    oFixture.Start();
    oFixture.m_pSender->m_oSignal.Call(zCGameCallSignalInfo(*oFixture.m_pSender));
    oFixture.m_pSender->m_oSignal.Call(zCGameCallSignalInfo(*oFixture.m_pOther));
    oFixture.Step(0.0f);
    EXPECT_EQ(zEngineTestEvents(), (zTEvents{"A@5.0[Other]", "A@5.0[Sender]"}));
}

TEST(GameCallSignal, NoDelayCallFiredByARunningOneRunsRightAfterIt)
{
    zCCallFixture oFixture;
    zCTestRecordCall& rX = oFixture.Add(oFixture.m_pSender->m_oSignal, "X");
    oFixture.Add(oFixture.m_pSender->m_oSignal, "Z");
    oFixture.Add(oFixture.m_pSender->m_oSignal2, "Y");
    rX.m_pFire = &oFixture.m_pSender->m_oSignal2;
    oFixture.Start();
    oFixture.m_pSender->Fire();
    oFixture.Step(0.0f);
    EXPECT_EQ(zEngineTestEvents(), (zTEvents{"X@5.0[Sender]", "Y@5.0[Sender]", "Z@5.0[Sender]"}));
}

TEST(GameCallSignal, PauseHoldsAndStoppingOrUnregisteringDropsPendingCalls)
{
    zCCallFixture oFixture;
    oFixture.Add(oFixture.m_pSender->m_oSignal, "A", 0.5f);
    oFixture.Start();
    oFixture.m_pSender->Fire();
    zSGameSceneStepRequest oPause;
    oPause.m_bPause = true;
    for (int iFrame = 0; iFrame < 10; ++iFrame)
        oFixture.Step(1.0f, oPause);
    EXPECT_TRUE(zEngineTestEvents().empty());
    oFixture.Step(1.0f);
    EXPECT_EQ(zEngineTestEvents().size(), 1u);

    oFixture.m_pSender->Fire();
    oFixture.m_oScene.GameStop();
    EXPECT_TRUE(oFixture.GetStep().IsEmpty());

    oFixture.m_oScene.GameStart();
    oFixture.m_pSender->Fire();
    oFixture.m_oScene.RemoveLevel(oFixture.m_oLevel);
    EXPECT_TRUE(oFixture.GetStep().IsEmpty());
}

TEST(GameCallSignal, RemovingACallFromARegisteredSignalDropsItsOccurrences)
{
    zCCallFixture oFixture;
    oFixture.Add(oFixture.m_pSender->m_oSignal, "A", 1.0f);
    oFixture.Add(oFixture.m_pSender->m_oSignal, "B", 1.0f);
    oFixture.Start();
    oFixture.m_pSender->Fire();
    oFixture.m_pSender->m_oSignal.RemoveCall(0);
    EXPECT_EQ(oFixture.GetStep().GetPendingCount(), 1u);
    zCGameCallSignal oCopy(oFixture.m_pOther);
    oFixture.m_pSender->m_oSignal = oCopy; // copying over the signal removes its calls
    EXPECT_TRUE(oFixture.GetStep().IsEmpty());
    oFixture.Step(2.0f);
    EXPECT_TRUE(zEngineTestEvents().empty());
}

TEST(GameCallSignal, CallUnregisteringItsOwnSignalLeavesTheStepSound)
{
    zCCallFixture oFixture;
    oFixture.Start();
    zCGameCallSignal oSignal(oFixture.m_pSender);
    zCTestRecordCall* pX = new zCTestRecordCall("X");
    pX->m_bUnregisterSignal = true;
    oSignal.AddCall(*pX);
    oSignal.AddCall(*new zCTestRecordCall("Y"));
    oSignal.OnGameRegister(oFixture.m_oScene);
    oSignal.Call(zCGameCallSignalInfo(*oFixture.m_pSender));
    oFixture.Step(0.0f);
    EXPECT_EQ(zEngineTestEvents(), (zTEvents{"X@5.0[Sender]"}));
    EXPECT_FALSE(oSignal.IsGameRegistered());
    EXPECT_TRUE(oFixture.GetStep().IsEmpty());
}

TEST(GameCallSignal, NoDelayCallsFiringEachOtherCannotHangAFrame)
{
    zCCallFixture oFixture;
    zCTestRecordCall& rX = oFixture.Add(oFixture.m_pSender->m_oSignal, "X");
    zCTestRecordCall& rY = oFixture.Add(oFixture.m_pSender->m_oSignal2, "Y");
    rX.m_pFire = &oFixture.m_pSender->m_oSignal2;
    rY.m_pFire = &oFixture.m_pSender->m_oSignal;
    oFixture.Start();
    zCEngineLogCapture oLog;
    oFixture.m_pSender->Fire();
    oFixture.Step(0.0f);
    EXPECT_EQ(oFixture.GetStep().GetPendingCount(), 1u);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "without delay"));
    EXPECT_GT(zEngineTestEvents().size(), zCGameCallScheduleStep::c_uMaxQueuedInRun);
    oFixture.m_oScene.GameStop();
}

TEST(GameCallSignal, DescribesItsCallCount)
{
    zCGameCallSignal oSignal(nullptr);
    const char* const aszExpected[] = {"empty", "1 call", "2 calls", "3 calls"};
    for (const char* szExpected : aszExpected)
    {
        zCTString<char> sText;
        oSignal.GetDescription(sText);
        EXPECT_EQ(zToStd(sText), szExpected);
        oSignal.AddCall(*new zCTestRecordCall("A"));
    }
}

TEST(GameCallSignal, CopyAndLoadKeepTheCallsInOrder)
{
    zCTestSignalGo oGo("Go");
    zCTestRecordCall& rA = *new zCTestRecordCall("A", 0.25f);
    oGo.m_oSignal.AddCall(rA);
    oGo.m_oSignal.AddCall(*new zCTestRecordCall("B"));
    oGo.m_oSignal2 = oGo.m_oSignal;
    ASSERT_EQ(oGo.m_oSignal2.GetGameCalls().GetLength(), 2u);
    const zCTestRecordCall& rCopy = static_cast<const zCTestRecordCall&>(*oGo.m_oSignal2.GetGameCalls().Begin());
    EXPECT_EQ(zToStd(rCopy.m_sName), "A");
    EXPECT_FLOAT_EQ(rCopy.m_fDelay, 0.25f);
    EXPECT_EQ(rCopy.GetSignal(), &oGo.m_oSignal2);

    {
        zISerializable* pClone = nullptr;
        ASSERT_TRUE(zISerializable::CloneObject(oGo, pClone).IsSuccess());
        zCTestSignalGo& rClone = static_cast<zCTestSignalGo&>(*pClone);
        const zCTNodeList<zIGameCall, 0>& rCalls = rClone.m_oSignal.GetGameCalls();
        ASSERT_EQ(rCalls.GetLength(), 2u);
        EXPECT_EQ(zToStd(static_cast<zCTestRecordCall&>(rCalls.GetFirstObject()).m_sName), "A");
        EXPECT_EQ(zToStd(static_cast<zCTestRecordCall&>(rCalls.GetLastObject()).m_sName), "B");
        EXPECT_EQ(rCalls.GetFirstObject().GetSignal(), &rClone.m_oSignal);
        EXPECT_FLOAT_EQ(rCalls.GetFirstObject().m_fDelay, 0.25f);
        delete pClone;
    }
}

TEST(GameCall, WithoutSignalThePointerOwnerQueriesAnswerNothing)
{
    zCTestRecordCall oCall("A");
    EXPECT_EQ(oCall.GetContextGos(zCTStrLiteral<char>("level")).GetLength(), 0u);
    EXPECT_EQ(oCall.FindGoInContext(zCTStrLiteral<char>("Door"), zCTStrLiteral<char>("level")), nullptr);
}

TEST(RandomGameCall, WeightsOneOneTwoSplitTheThousandDraws)
{
    zCRandomGameCall oCall;
    for (float fWeight : {1.0f, 1.0f, 2.0f})
        oCall.NewEntry().m_fProbability = fWeight;
    zUInt auPicks[3] = {};
    for (zInt iDraw = 0; iDraw < 1000; ++iDraw)
        ++auPicks[oCall._GetEntryIndexForDraw(iDraw, oCall.GetTotalProbability())];
    EXPECT_EQ(auPicks[0], 251u);
    EXPECT_EQ(auPicks[1], 250u);
    EXPECT_EQ(auPicks[2], 499u);

    zCTString<char> sName;
    oCall.GetEntry(2).GetDebugName(sName);
    EXPECT_EQ(zToStd(sName), "Signal 2 ( 50%)");
}

TEST(RandomGameCall, AllZeroWeightsPickUniformlyAndOneEntryNeedsNoDraw)
{
    zCRandomGameCall oCall;
    oCall.NewEntry().m_fProbability = 0.0f;
    std::srand(7);
    const int iFirst = std::rand();
    std::srand(7);
    EXPECT_EQ(oCall._GetRandomEntryIndex(), 0u); // one entry: no draw taken
    EXPECT_EQ(std::rand(), iFirst);
    oCall.NewEntry().m_fProbability = 0.0f;
    oCall.NewEntry().m_fProbability = 0.0f;
    for (unsigned uSeed : {1u, 2u, 3u, 4u})
    {
        std::srand(uSeed);
        const zUInt uExpected = zUInt(std::rand()) % 3;
        std::srand(uSeed);
        EXPECT_EQ(oCall._GetRandomEntryIndex(), uExpected);
    }
    EXPECT_EQ(oCall._GetEntryIndexForDraw(0, 1.0f), 0u); // a draw of 0 takes the first entry
}

TEST(ConditionalGameCall, NegatedTrueRootFiresTheFailureSignal)
{
    zCCallFixture oFixture;
    zCConditionalGameCall* pCall = new zCConditionalGameCall;
    zCCombinerGameTest* pRoot = new zCCombinerGameTest;
    pRoot->m_bAnd = true;
    pRoot->SetNegate(true);
    pCall->m_oProbe.SetRootTest(pRoot);
    pCall->m_oSignalSuccess.AddCall(*new zCTestRecordCall("Yes"));
    pCall->m_oSignalFailure.AddCall(*new zCTestRecordCall("No"));
    oFixture.m_pSender->m_oSignal.AddCall(*pCall);
    oFixture.Start();
    oFixture.m_pSender->Fire();
    oFixture.Step(0.0f);
    EXPECT_EQ(zEngineTestEvents(), (zTEvents{"No@5.0[Sender]"}));
    zCTString<char> sName;
    pCall->GetDebugName(sName);
    EXPECT_EQ(zToStd(sName), " ?"); // an empty combiner describes itself as nothing
}

TEST(ConditionalGameCall, EmptyProbeWarnsAndFiresNothing)
{
    zCCallFixture oFixture;
    zCConditionalGameCall* pCall = new zCConditionalGameCall;
    pCall->m_oSignalSuccess.AddCall(*new zCTestRecordCall("Yes"));
    oFixture.m_pSender->m_oSignal.AddCall(*pCall);
    oFixture.Start();
    zCEngineLogCapture oLog;
    oFixture.m_pSender->Fire();
    oFixture.Step(0.0f);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "Probe is empty"));
    oFixture.Step(1.0f);
    EXPECT_TRUE(zEngineTestEvents().empty());
}

TEST(TeleportGameCall, MovesTheObjectAndTurnsItOnlyWhenAsked)
{
    for (bool bRotate : {false, true})
    {
        zCCallFixture oFixture;
        zCBasicTeleportCall* pCall = new zCBasicTeleportCall;
        pCall->m_bApplyRotation = bRotate;
        pCall->m_pObject.SetTargetName(zCTStrLiteral<char>("level:Sender"));
        pCall->m_pDestination.SetTargetName(zCTStrLiteral<char>("level:Other"));
        oFixture.m_pSender->m_oSignal.AddCall(*pCall);
        oFixture.m_pOther->m_v3Position = zCVec3(1.0f, 2.0f, 3.0f);
        oFixture.m_pOther->m_qRotation = zCQuaternion(0.0f, 1.0f, 0.0f, 0.0f);
        oFixture.m_pSender->m_oTransformCpt.SetFollowGoTransform(true);
        oFixture.Start();
        oFixture.m_pSender->m_oTransformCpt.m_vChanges.clear();
        oFixture.m_pSender->Fire();
        oFixture.Step(0.0f);
        EXPECT_EQ(oFixture.m_pSender->m_v3Position.m_fY, 2.0f);
        EXPECT_EQ(oFixture.m_pSender->m_qRotation.m_fY, bRotate ? 1.0f : 0.0f);
        std::vector<std::pair<zUInt32, bool>> vExpected{{7u, false}};
        if (bRotate)
            vExpected.emplace_back(56u, false);
        EXPECT_EQ(oFixture.m_pSender->m_oTransformCpt.m_vChanges, vExpected);
        zCTString<char> sName;
        pCall->GetDebugName(sName);
        EXPECT_EQ(zToStd(sName), "Teleport level:Sender to level:Other");
    }
}

TEST(TeleportGameCall, UnknownDestinationLeavesTheObjectWhereItIs)
{
    zCCallFixture oFixture;
    zCBasicTeleportCall* pCall = new zCBasicTeleportCall;
    pCall->m_pObject.SetTargetName(zCTStrLiteral<char>("level:Sender"));
    pCall->m_pDestination.SetTargetName(zCTStrLiteral<char>("level:Nowhere"));
    oFixture.m_pSender->m_oSignal.AddCall(*pCall);
    oFixture.m_pSender->m_v3Position = zCVec3(4.0f, 0.0f, 0.0f);
    oFixture.Start();
    oFixture.m_pSender->Fire();
    oFixture.Step(0.0f);
    EXPECT_EQ(oFixture.m_pSender->m_v3Position.m_fX, 4.0f);
}

TEST(LogGameCall, LogsItsMessageAtItsLevelAndDescribesItself)
{
    zCCallFixture oFixture;
    zCLogGameCall* pCall = new zCLogGameCall;
    pCall->m_sMsg = zCTStrLiteral<char>("x");
    pCall->m_eLevel = zSLogLevel::Warn;
    oFixture.m_pSender->m_oSignal.AddCall(*pCall);
    zCTString<char> sName;
    pCall->GetDebugName(sName);
    EXPECT_EQ(zToStd(sName), "Warn x");
    oFixture.Start();
    zCEngineLogCapture oLog;
    oFixture.m_pSender->Fire();
    oFixture.Step(0.0f);
    ASSERT_TRUE(oLog.Has(zSLogLevel::Warn, "x"));
}

TEST(LogGameCall, LevelOutOfRangeFailsTheLoad)
{
    zCLogGameCall oCall;
    oCall.m_sMsg = zCTStrLiteral<char>("hello");
    oCall.m_eLevel = zSLogLevel::Error;
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oCall, sText).IsSuccess());
    std::string sBad = zToStd(sText);
    const std::string::size_type uAt = sBad.rfind('4');
    ASSERT_NE(uAt, std::string::npos);
    sBad.replace(uAt, 1, "9");
    zCLogGameCall oLoaded;
    const zCStatus oStatus = zISerializable::PasteInstanceFromString(zCTStr<char>(sBad.c_str(), sBad.size()), oLoaded);
    EXPECT_TRUE(oStatus.IsFailure());
    zCTString<char> sErrors;
    zErrorStatus::AppendErrorText(sErrors);
    _zSilentError();
    EXPECT_NE(zToStd(sErrors).find("Error loading enum value for zSLogLevel::EType"), std::string::npos)
        << zToStd(sErrors);
}

TEST(SetMasterLevelGameCall, EmptyReferenceAsksForTheSendersLevel)
{
    zCCallFixture oFixture;
    zCSetMasterLevelGameCall* pCall = new zCSetMasterLevelGameCall;
    oFixture.m_pSender->m_oSignal.AddCall(*pCall);
    zCTString<char> sName;
    pCall->GetDebugName(sName);
    EXPECT_EQ(zToStd(sName), "This level");
    oFixture.Start();
    zCEngineLogCapture oLog;
    oFixture.m_pSender->Fire();
    oFixture.Step(0.0f);
    // The level of the test is not streamed: the scene says it does not hold it.
    EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "Could not find given level"));
    zCGameCallSignalInfo oInfo;
    oInfo.m_pScene = &oFixture.m_oScene;
    oFixture.m_pSender->m_oSignal.Call(oInfo);
    oFixture.Step(0.0f);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "No game object"));
    oFixture.m_pSender->m_oSignal.Call(zCGameCallSignalInfo());
    oFixture.Step(0.0f);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "No scene"));
}

TEST(GameCallSignal, UnknownOrTruncatedCallsFailTheLoadWithoutACrash)
{
    zCTestSignalGo oGo("Go");
    oGo.m_oSignal.AddCall(*new zCTestRecordCall("A", 0.5f));
    zCRandomGameCall* pRandom = new zCRandomGameCall;
    pRandom->NewEntry().m_oSignal.AddCall(*new zCTestRecordCall("B"));
    oGo.m_oSignal.AddCall(*pRandom);
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oGo, sText).IsSuccess());
    const std::string sGood = zToStd(sText);

    // The good text loads back whole, the random call's entry knowing its call.
    {
        zCTestSignalGo oLoaded;
        ASSERT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(sGood.c_str()), oLoaded).IsSuccess());
        ASSERT_EQ(oLoaded.m_oSignal.GetGameCalls().GetLength(), 2u);
        const zCRandomGameCall& rRandom =
            static_cast<const zCRandomGameCall&>(oLoaded.m_oSignal.GetGameCalls().GetLastObject());
        ASSERT_EQ(rRandom.GetEntryCount(), 1u);
        EXPECT_EQ(rRandom.GetEntry(0).m_pRandomCall, &rRandom);
        EXPECT_EQ(rRandom.GetEntry(0).GetRelayedOwner(), &oLoaded);
        EXPECT_EQ(rRandom.GetEntry(0).m_oSignal.GetGameCalls().GetLength(), 1u);
    }

    std::string sUnknown = sGood;
    const std::string::size_type uAt = sUnknown.find("zCTestRecordCall[");
    ASSERT_NE(uAt, std::string::npos);
    sUnknown.replace(uAt, 16, "zCNoSuchGameCall");
    for (const std::string& rsBad : {sUnknown, sGood.substr(0, sGood.size() / 2), sGood.substr(0, sGood.size() - 20)})
    {
        zCTestSignalGo oLoaded;
        EXPECT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(rsBad.c_str()), oLoaded).IsFailure()) << rsBad;
        zCTString<char> sError;
        zErrorStatus::AppendErrorText(sError);
        _zSilentError();
        EXPECT_FALSE(sError.IsEmpty());
    }
}

TEST(GameCallSignal, DelaysOrderTheCallsOfOneFiring)
{
    struct zSCase
    {
        std::vector<float> m_vfDelays;
        zTEvents m_vsAfterHalfASecond;
    };
    const zSCase aCases[] = {
        {{0.0f, 0.0f, 0.0f}, {"C0@5.5[Sender]", "C1@5.5[Sender]", "C2@5.5[Sender]"}},
        {{0.5f, 0.0f}, {"C1@5.5[Sender]", "C0@5.5[Sender]"}},
    };
    for (const zSCase& rCase : aCases)
    {
        zCCallFixture oFixture;
        std::vector<std::string> vsNames;
        for (zUInt uIndex = 0; uIndex < rCase.m_vfDelays.size(); ++uIndex)
            vsNames.push_back("C" + std::to_string(uIndex));
        for (zUInt uIndex = 0; uIndex < vsNames.size(); ++uIndex)
            oFixture.Add(oFixture.m_pSender->m_oSignal, vsNames[uIndex].c_str(), rCase.m_vfDelays[uIndex]);
        oFixture.Start();
        oFixture.m_pSender->Fire();
        oFixture.Step(0.5f);
        EXPECT_EQ(zEngineTestEvents(), rCase.m_vsAfterHalfASecond);
    }
}

TEST(GameCallSignal, ACallWhoseOwnerLeftTheSceneNeverRuns)
{
    zCCallFixture oFixture;
    oFixture.Add(oFixture.m_pSender->m_oSignal, "A", 2.0f);
    oFixture.Start();
    oFixture.m_pSender->Fire();
    oFixture.Step(1.0f);
    oFixture.m_oLevel.RemoveGameObject(*oFixture.m_pSender);
    EXPECT_TRUE(oFixture.GetStep().IsEmpty());
    oFixture.Step(2.0f);
    EXPECT_EQ(zEngineTestEvents(), (zTEvents{"Sender.stop", "Sender.unregister"})); // its call never ran
    delete oFixture.m_pSender;
}

TEST(GameCallScheduleStep, ANewRecordGoesBeforeThoseDueAtTheSameTime)
{
    zCCallFixture oFixture;
    for (const char* szName : {"1", "3", "2", "2 (new)"})
        oFixture.Add(oFixture.m_pSender->m_oSignal, szName);
    oFixture.Start();
    const float afTimes[] = {1.0f, 3.0f, 2.0f, 2.0f};
    const zCGameCallSignalInfo oInfo(*oFixture.m_pSender);
    zUInt uIndex = 0;
    for (zIGameCall* pCall = &oFixture.m_pSender->m_oSignal.GetGameCalls().GetFirstObject(); uIndex < 4;
         pCall = oFixture.m_pSender->m_oSignal.GetGameCalls().Next(pCall))
        oFixture.GetStep().AddCallOccurrence(*pCall, oInfo, afTimes[uIndex++]);
    oFixture.GetStep().StepRun(zSTime{0.0f, 10.0f});
    EXPECT_EQ(zEngineTestEvents(),
              (zTEvents{"1@5.0[Sender]", "2 (new)@5.0[Sender]", "2@5.0[Sender]", "3@5.0[Sender]"}));
}

TEST(GameCallScheduleStep, KeepsTheOrderOfASortedListThroughInsertionsRemovalsAndRuns)
{
    zCCallFixture oFixture;
    std::vector<zCTestRecordCall*> vpCalls;
    for (const char* szName : {"A", "B", "C"})
        vpCalls.push_back(&oFixture.Add(oFixture.m_pSender->m_oSignal, szName));
    oFixture.Start();
    zCGameCallScheduleStep& rStep = oFixture.GetStep();
    // The model: (time, occurrence number, call), new entries before those of equal time.
    struct zSEntry
    {
        float m_fTime;
        float m_fId;
        zUInt m_uCall;
    };
    std::vector<zSEntry> vModel;
    auto Check = [&](int a_iRound)
    {
        zUInt uIndex = 0;
        for (const zCGameCallRecord* pRecord = rStep.GetFirstRecord(); pRecord != nullptr;
             pRecord = pRecord->GetNext(), ++uIndex)
        {
            ASSERT_LT(uIndex, vModel.size()) << a_iRound;
            EXPECT_EQ(pRecord->m_fTime, vModel[uIndex].m_fTime) << a_iRound << " " << uIndex;
            EXPECT_EQ(pRecord->m_oInfo.m_vPosition.m_fX, vModel[uIndex].m_fId) << a_iRound << " " << uIndex;
        }
        EXPECT_EQ(uIndex, vModel.size()) << a_iRound;
        EXPECT_EQ(rStep.GetPendingCount(), vModel.size());
    };
    zUInt32 uSeed = 12345;
    auto Next = [&uSeed](zUInt32 a_uBound)
    {
        uSeed = uSeed * 1664525u + 1013904223u;
        return (uSeed >> 8) % a_uBound;
    };
    float fNow = 0.0f;
    float fId = 0.0f;
    for (int iRound = 0; iRound < 40; ++iRound)
    {
        for (int iAdd = 0; iAdd < 20; ++iAdd)
        {
            zCGameCallSignalInfo oInfo;
            oInfo.m_vPosition.m_fX = ++fId;
            const float fTime = fNow + float(Next(8)) * 0.5f;
            const zUInt uCall = Next(3);
            rStep.AddCallOccurrence(*vpCalls[uCall], oInfo, fTime);
            auto itWhere = std::find_if(vModel.begin(), vModel.end(),
                                        [fTime](const zSEntry& a_rEntry) { return a_rEntry.m_fTime >= fTime; });
            vModel.insert(itWhere, zSEntry{fTime, fId, uCall});
        }
        Check(iRound);
        if (iRound % 7 == 3)
        {
            const zUInt uCall = Next(3);
            rStep.RemoveCall(*vpCalls[uCall]);
            std::erase_if(vModel, [uCall](const zSEntry& a_rEntry) { return a_rEntry.m_uCall == uCall; });
            Check(iRound);
        }
        fNow += 1.0f;
        rStep.StepRun(zSTime{1.0f, fNow});
        std::erase_if(vModel, [fNow](const zSEntry& a_rEntry) { return a_rEntry.m_fTime <= fNow; });
        Check(iRound);
    }
    rStep.Clear();
    EXPECT_EQ(rStep.GetFirstRecord(), nullptr);
}

TEST(GameCallSignal, NegativeOrNaNDelaysAreReportedAndRunWithoutDelay)
{
    for (const float fDelay : {-1.0f, std::numeric_limits<float>::quiet_NaN()})
    {
        zCCallFixture oFixture;
        oFixture.Add(oFixture.m_pSender->m_oSignal, "A", 0.0f);
        oFixture.Add(oFixture.m_pSender->m_oSignal, "B", fDelay);
        oFixture.Start();
        zCEngineLogCapture oLog;
        oFixture.m_pSender->Fire();
        EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "runs without delay"));
        oFixture.Step(0.0f);
        EXPECT_EQ(zEngineTestEvents(), (zTEvents{"A@5.0[Sender]", "B@5.0[Sender]"}));
    }
    // A stored negative delay loads as none.
    zCTestRecordCall oCall("A", 1.0f);
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oCall, sText).IsSuccess());
    std::string sBad = zToStd(sText);
    const std::string::size_type uAt = sBad.find("f|=1");
    ASSERT_NE(uAt, std::string::npos) << sBad;
    sBad.insert(uAt + 3, "-");
    zCTestRecordCall oLoaded;
    zCEngineLogCapture oLog;
    ASSERT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(sBad.c_str()), oLoaded).IsSuccess()) << sBad;
    EXPECT_EQ(oLoaded.m_fDelay, 0.0f);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "runs without delay"));
}

TEST(RandomGameCall, EntriesShowTheirShareAndBadWeightsCountAsNothing)
{
    zCRandomGameCall oCall;
    oCall.NewEntry().m_fProbability = 3.0f;
    oCall.NewEntry().m_fProbability = 1.0f;
    for (const auto& [uIndex, sExpected] : {std::pair{0u, "Signal 0 ( 75%)"}, std::pair{1u, "Signal 1 ( 25%)"}})
    {
        zCTString<char> sName;
        oCall.GetEntry(uIndex).GetDebugName(sName);
        EXPECT_EQ(zToStd(sName), sExpected);
    }
    zCRandomGameCallEntry oLoose;
    zCTString<char> sLoose;
    oLoose.GetDebugName(sLoose);
    EXPECT_EQ(zToStd(sLoose), "Entry");

    // Only the one valid weight is drawn (a draw of 0 takes the first entry, as
    // with weights all 0).
    zCRandomGameCall oBad;
    for (const float fWeight :
         {std::numeric_limits<float>::quiet_NaN(), -5.0f, 2.0f, std::numeric_limits<float>::infinity()})
        oBad.NewEntry().m_fProbability = fWeight;
    EXPECT_FLOAT_EQ(oBad.GetTotalProbability(), 2.0f);
    for (const zInt iDraw : {1, 500, 999})
        EXPECT_EQ(oBad._GetEntryIndexForDraw(iDraw, oBad.GetTotalProbability()), 2u) << iDraw;
    EXPECT_FLOAT_EQ(oBad.GetEntry(0).GetNormalizedProbability(), 0.0f);
    EXPECT_FLOAT_EQ(oBad.GetEntry(2).GetNormalizedProbability(), 1.0f);

    // A stored negative weight loads as 0, with an error line.
    oBad.RemoveEntry(3);
    oBad.RemoveEntry(0);
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oBad, sText).IsSuccess());
    zCRandomGameCall oLoaded;
    zCEngineLogCapture oLog;
    ASSERT_TRUE(zISerializable::PasteInstanceFromString(sText, oLoaded).IsSuccess());
    ASSERT_EQ(oLoaded.GetEntryCount(), 2u);
    EXPECT_EQ(oLoaded.GetEntry(0).m_fProbability, 0.0f);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "counted as 0"));
}

TEST(RandomGameCall, ACopyOwnsClonesOfTheEntries)
{
    zCRandomGameCall oCall;
    oCall.NewEntry().m_oSignal.AddCall(*new zCTestRecordCall("A"));
    oCall.NewEntry().m_fProbability = 4.0f;
    const zCRandomGameCall oCopy(oCall);
    ASSERT_EQ(oCopy.GetEntryCount(), 2u);
    EXPECT_NE(&oCopy.GetEntry(0), &oCall.GetEntry(0));
    EXPECT_EQ(oCopy.GetEntry(0).m_pRandomCall, &oCopy);
    EXPECT_EQ(oCopy.GetEntry(0).m_oSignal.GetGameCalls().GetLength(), 1u);
    EXPECT_EQ(oCopy.GetEntry(1).m_fProbability, 4.0f);
}

TEST(GameCallSignal, ReflectedSignalsAreAssignedAsClonesOfTheirCalls)
{
    zCConditionalGameCall oCall;
    zCGameCallSignal oSource(nullptr);
    oSource.AddCall(*new zCTestRecordCall("A", 0.25f));
    zCVariant oValue;
    oValue.SetRef(oSource);
    for (const zUInt32 uId : {8934u, 8935u})
    {
        const zIMetaMember* pMember = zCConditionalGameCall::MetaClass().FindMember(uId, false);
        ASSERT_NE(pMember, nullptr) << uId;
        static_cast<const zIMetaField*>(pMember)->SetValue(&oCall, oValue);
    }
    for (const zCGameCallSignal* pSignal : {&oCall.m_oSignalSuccess, &oCall.m_oSignalFailure})
    {
        ASSERT_EQ(pSignal->GetGameCalls().GetLength(), 1u);
        EXPECT_NE(&pSignal->GetGameCalls().GetFirstObject(), &oSource.GetGameCalls().GetFirstObject());
        EXPECT_EQ(pSignal->GetGameCalls().GetFirstObject().GetSignal(), pSignal);
        EXPECT_EQ(pSignal->GetPtrOwner(), static_cast<zIGoPtrOwner*>(&oCall));
    }
    EXPECT_NE(zCRandomGameCallEntry::MetaClass().FindMember(18036, false), nullptr);
}

TEST(GameCallSignal, ACallThatBadDataGivesToTwoSignalsStaysWithTheFirst)
{
    zCTestSignalGo oGo("Go");
    oGo.m_oSignal.AddCall(*new zCTestRecordCall("A"));
    oGo.m_oSignal2.AddCall(*new zCTestRecordCall("B"));
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oGo, sText).IsSuccess());
    std::string sShared = zToStd(sText);
    const std::string::size_type uFirst = sShared.find("Vector[0]=&");
    const std::string::size_type uSecond = sShared.find("Vector[0]=&", uFirst + 1);
    ASSERT_NE(uSecond, std::string::npos) << sShared;
    const std::string::size_type uFirstEnd = sShared.find('\n', uFirst);
    const std::string::size_type uSecondEnd = sShared.find('\n', uSecond);
    sShared.replace(uSecond, uSecondEnd - uSecond, sShared.substr(uFirst, uFirstEnd - uFirst));

    zCTestSignalGo oLoaded;
    zCEngineLogCapture oLog;
    zCExpectAssertions oExpect;
    const zCStatus oStatus = zISerializable::PasteInstanceFromString(zCTStr<char>(sShared.c_str()), oLoaded);
    if (oStatus.IsFailure())
        _zSilentError();
    EXPECT_EQ(oExpect.Count(), 0u);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "held by another signal"));
    ASSERT_EQ(oLoaded.m_oSignal.GetGameCalls().GetLength(), 1u);
    EXPECT_EQ(oLoaded.m_oSignal.GetGameCalls().GetFirstObject().GetSignal(), &oLoaded.m_oSignal);
    EXPECT_TRUE(oLoaded.m_oSignal2.GetCalls().IsEmpty());
}

TEST(GameCall, LeavingASignalOfAnotherKindThatNeverHeldItChangesNothing)
{
    zCTestRecordCall oCall("A");
    zCSerializableCallSignal0 oPlain;
    zCExpectAssertions oExpect;
    oCall.RemovingFromSignal(oPlain);
    EXPECT_EQ(oExpect.Count(), 0u);
    EXPECT_EQ(oCall.GetSignal(), nullptr);
}
