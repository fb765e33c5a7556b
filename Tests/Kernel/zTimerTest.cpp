#include "Kernel/zCTicker.h"
#include "Kernel/zCTimer2.h"
#include "Kernel/zCTimerRecorder.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"
#include "zTestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string Str(const zCTString<char>& a_rsText)
{
    return std::string(a_rsText.GetBuffer(), a_rsText.GetLength());
}

class zCListenerLog : public zITimerListener
{
public:
    void OnTimerAdded(zCTimer2& a_rTimer) override { m_vLog.push_back("+" + Str(a_rTimer.GetName())); }
    void OnTimerRemoved(zCTimer2& a_rTimer) override { m_vLog.push_back("-" + Str(a_rTimer.GetName())); }
    void OnTimerNameChanged(zCTimer2& a_rTimer) override { m_vLog.push_back("=" + Str(a_rTimer.GetName())); }
    std::vector<std::string> m_vLog;
};

std::string FullName(const zCTimer2& a_rTimer)
{
    zCTString<char> sName;
    a_rTimer.AppendFullName(sName);
    return Str(sName);
}
} // namespace

TEST(Ticker, ConvertsTicksWithItsFrequency)
{
    const zCTicker oTicker(2000000.0);
    EXPECT_EQ(oTicker.GetFrequency(), 2000000.0);
    EXPECT_EQ(oTicker.SecondsToTicks(1.5), 3000000u);
    EXPECT_EQ(oTicker.TicksToSeconds(500000), 0.25);
    EXPECT_EQ(oTicker.TicksToMicroTime(2469), 1234); // truncated
    EXPECT_EQ(zCTicker::GetGlobal().GetFrequency(), 1000000000.0);

    const zCTicker oEmpty(0.0);
    zCExpectAssertions oExpect;
    EXPECT_EQ(oEmpty.TicksToMicroTime(10), 0);
    EXPECT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_dFrequency > 0.0");
}

TEST(Ticker, SamplesItsFrequencyAgainstThePerformanceCounter)
{
    zCTestClock oClock;
    oClock.SetMonotonicNs(1000);
    oClock.SetMonotonicStepNs(1000000); // each reading of the counter moves it by 1 ms
    oClock.SetTicksPerNs(3);
    EXPECT_EQ(zCTicker::_MeasureTicks(100000000), 300000000u);
    EXPECT_EQ(zCTicker::_SampleFrequency(10, 100), 3000000000.0);
    const zCTicker oSampled; // ten samples of 100 ms, in no time here
    EXPECT_EQ(oSampled.GetFrequency(), 3000000000.0);
}

TEST_F(zCDiagnosticsTest, TickerMeasuresLogAboveTheirThresholdIndentedByNesting)
{
    zCLogRecorder oRecorder;
    zCTestClock oClock;
    oClock.SetMonotonicNs(1000000000);
    {
        zCTickerMeasure oQuick(zCTStrLiteral<char>("Quick"), 1000, true, true);
        oClock.AdvanceMonotonicUs(500); // under the threshold
    }
    {
        zCTickerMeasure oOuter(zCTStrLiteral<char>("Outer"));
        EXPECT_EQ(zCTickerMeasure::GetDepth(), 1);
        {
            zCTickerMeasure oInner(zCTStrLiteral<char>("Inner"), 0, true, true);
            EXPECT_EQ(zCTickerMeasure::GetDepth(), 2);
            oClock.AdvanceMonotonicUs(12999);
            EXPECT_EQ(oInner.Stop(), 12999000u);
        }
        oClock.AdvanceMonotonicUs(2000);
    }
    EXPECT_EQ(zCTickerMeasure::GetDepth(), 0);
    const std::vector<zSLoggedRecord> vRecords = oRecorder.Records();
    ASSERT_EQ(vRecords.size(), 4u);
    EXPECT_EQ(vRecords[0].m_sText, "Quick : Starting");
    EXPECT_EQ(vRecords[1].m_sText, "    Inner : Starting");
    EXPECT_EQ(vRecords[2].m_sText, "    Inner : 12ms");
    EXPECT_EQ(vRecords[3].m_sText, "Outer : 14ms");
    EXPECT_NE(vRecords[1].m_sFunction.find("zCTickerMeasure::Start"), std::string::npos);
    EXPECT_NE(vRecords[2].m_sFunction.find("zCTickerMeasure::Stop"), std::string::npos);
    EXPECT_EQ(vRecords[3].m_eLevel, zSLogLevel::Info);

    zCTickerMeasure oIdle(zCTStrLiteral<char>("Idle"), 0, false);
    zCExpectAssertions oExpect;
    EXPECT_EQ(oIdle.Stop(), 0u);
    EXPECT_TRUE(oExpect.Has("IsStarted()"));
    EXPECT_EQ(zCTickerMeasure::GetDepth(), 0);
}

TEST(Timer, RingOfMeasuresGivesLastMeanAndDecayedPeak)
{
    zCTimer2 oTimer(zCTStrLiteral<char>("Frame"));
    EXPECT_EQ(oTimer.GetMeasure(zSTimerMeasureMode::Mean), 0u);
    EXPECT_EQ(oTimer.GetMeasure(zSTimerMeasureMode::Max), 0u);
    oTimer.AddMeasure(10);
    oTimer.AddMeasure(21);
    EXPECT_EQ(oTimer.GetMeasure(zSTimerMeasureMode::Mean), 15u);
    for (zUInt uMeasure = 2; uMeasure < 300; ++uMeasure)
        oTimer.AddMeasure(10);
    oTimer.AddMeasure(266);
    EXPECT_EQ(oTimer.GetMeasure(zSTimerMeasureMode::Instant), 266u);
    EXPECT_EQ(oTimer.GetMeasure(zSTimerMeasureMode::Mean), 11u); // (255 x 10 + 266) / 256
    EXPECT_EQ(oTimer.GetMeasure(zSTimerMeasureMode::Max), 265u); // weight 1 - 2^-24, truncated
    EXPECT_EQ(oTimer.GetMeasuresCount(), 301u);
    EXPECT_EQ(oTimer.GetValidMeasuresCount(), 256u);
    EXPECT_EQ(oTimer.GetLastMeasure(), 266u);

    // The peak fades as newer measures come.
    for (zUInt uMeasure = 0; uMeasure < 128; ++uMeasure)
        oTimer.AddMeasure(10);
    EXPECT_LT(oTimer.GetMeasure(zSTimerMeasureMode::Max), 266u * 7 / 8);
    EXPECT_GT(oTimer.GetMeasure(zSTimerMeasureMode::Max), 10u);

    oTimer.Reset();
    EXPECT_EQ(oTimer.GetMeasuresCount(), 0u);
    EXPECT_EQ(oTimer.GetMeasure(zSTimerMeasureMode::Mean), 0u);
    oTimer.AddMeasure(7);
    EXPECT_EQ(oTimer.GetMeasure(zSTimerMeasureMode::Mean), 7u);
    EXPECT_STREQ(zSTimerMeasureMode::GetName(zSTimerMeasureMode::Max), "Max");
}

TEST(Timer, StartAndStopReadTheTicker)
{
    zCTestClock oClock;
    oClock.SetMonotonicNs(5000);
    zCRootTimer oRoot;
    zCTimer2 oFirst(zCTStrLiteral<char>("First"), oRoot);
    zCTimer2 oSecond(zCTStrLiteral<char>("Second"), oRoot);
    oRoot.Start();
    oSecond.Start();
    oFirst.Start();
    oClock.AdvanceMonotonicNs(250);
    oFirst.Stop();
    oClock.AdvanceMonotonicNs(1000);
    oSecond.Stop();
    oRoot.Stop();
    EXPECT_EQ(oRoot.GetStartOrder(), 0u);
    EXPECT_EQ(oSecond.GetStartOrder(), 1u);
    EXPECT_EQ(oFirst.GetStartOrder(), 2u);
    EXPECT_EQ(oFirst.GetLastMeasure(), 250u);
    EXPECT_EQ(oSecond.GetLastMeasure(), 1250u);
    EXPECT_DOUBLE_EQ(oSecond.GetAverageMicroTime(), 1.25);
    EXPECT_DOUBLE_EQ(oSecond.TicksToMicroTime(3000), 3.0);
}

TEST(Timer, TreeNamesSearchAndRootListeners)
{
    zCListenerLog oListener;
    zCRootTimer oRoot;
    oRoot.AddListener(oListener);
    zCTimer2 oFrame(zCTStrLiteral<char>("Frame"));
    zCTimer2 oPhysics(zCTStrLiteral<char>("Physics"), oFrame);
    zCTimer2 oRender(zCTStrLiteral<char>("Render"), oFrame);
    EXPECT_EQ(oFrame.GetRootTimer(), nullptr);
    EXPECT_TRUE(oListener.m_vLog.empty()); // not under a root yet
    oRoot.AddChild(oFrame);
    EXPECT_EQ(oListener.m_vLog, (std::vector<std::string>{"+Frame", "+Physics", "+Render"}));
    EXPECT_EQ(oPhysics.GetRootTimer(), &oRoot);
    EXPECT_EQ(FullName(oPhysics), "Root>Frame>Physics");
    EXPECT_EQ(oRoot.FindTimer(zCTStrLiteral<char>("Render")), &oRender);
    EXPECT_EQ(oRoot.FindTimer(zCTStrLiteral<char>("Root")), &oRoot);
    EXPECT_EQ(oRoot.FindTimer(zCTStrLiteral<char>("Audio")), nullptr);

    oListener.m_vLog.clear();
    oRender.SetName(zCTStrLiteral<char>("Draw"));
    oFrame.RemoveChild(oPhysics);
    EXPECT_EQ(oListener.m_vLog, (std::vector<std::string>{"=Draw", "-Physics"}));
    EXPECT_FALSE(oPhysics.HasParent());

    zCExpectAssertions oExpect;
    oFrame.AddChild(oFrame);
    oFrame.AddChild(oRender);
    EXPECT_TRUE(oExpect.Has("&a_rChild != this"));
    EXPECT_TRUE(oExpect.Has("a_rChild.HasParent() == false"));
    EXPECT_EQ(oFrame.GetChildren().GetLength(), 1u);
    oRoot.RemoveListener(oListener);
}

TEST(Timer, DestroyedTimersLeaveTheirTreeAndTheRootArray)
{
    const zUInt uRootsBefore = zCRootTimer::GetRootTimers().GetLength();
    zCListenerLog oListener;
    {
        zCRootTimer oRoot;
        oRoot.Register(); // once only
        EXPECT_EQ(zCRootTimer::GetRootTimers().GetLength(), uRootsBefore + 1);
        EXPECT_EQ(zCRootTimer::GetRootTimers()[uRootsBefore], &oRoot);
        oRoot.AddListener(oListener);
        zCTimer2 oKept(zCTStrLiteral<char>("Kept"));
        {
            zCTimer2 oFrame(zCTStrLiteral<char>("Frame"), oRoot);
            oFrame.AddChild(oKept);
            zCTimer2 oGone(zCTStrLiteral<char>("Gone"), oFrame);
        }
        EXPECT_FALSE(oKept.HasParent());
        EXPECT_TRUE(oRoot.GetChildren().IsEmpty());
        EXPECT_EQ(oListener.m_vLog, (std::vector<std::string>{"+Frame", "+Kept", "+Gone", "-Gone", "-Frame", "-Kept"}));
        zCTimer2 oLast(zCTStrLiteral<char>("Last"), oRoot);
    }
    EXPECT_EQ(oListener.m_vLog.back(), "-Last");
    EXPECT_EQ(zCRootTimer::GetRootTimers().GetLength(), uRootsBefore);
    const zCTimer2 oUnnamed;
    EXPECT_EQ(Str(oUnnamed.GetName()), "Unnamed");
}

TEST(Timer, TextAndCsvReports)
{
    const zCTicker oMicroTicker(1000000.0); // a tick is a microsecond
    zCRootTimer oRoot;
    zCTimer2 oFrame(zCTStrLiteral<char>("Frame"), oRoot);
    zCTimer2 oPhysics(zCTStrLiteral<char>("Physics"), oFrame);
    zCTimer2 oStep(zCTStrLiteral<char>("Step"), oPhysics);
    zCTimer2 oIdle(zCTStrLiteral<char>("Idle"), oRoot);
    for (zCTimer2* pTimer : {static_cast<zCTimer2*>(&oRoot), &oFrame, &oPhysics, &oStep, &oIdle})
        pTimer->SetTicker(oMicroTicker);
    oRoot.AddMeasure(1000);
    oFrame.AddMeasure(600);
    oFrame.AddMeasure(400);
    oStep.AddMeasure(30);
    oIdle.AddMeasure(250);

    zCTString<char> sText;
    oRoot.ReportString(sText, zCTimer2ReportFormat{false});
    EXPECT_EQ(Str(sText), "Root( 1000 us)(   1) : \r\n"
                          "    ( 50%)Frame(  500 us)(   2) : \r\n"
                          "        (  0%)Physics(    0 us)(   0) : \r\n"
                          "            (   %)Step(   30 us)(   1) : \r\n"
                          "    ( 25%)Idle(  250 us)(   1) : \r\n");

    zCTString<char> sCsv;
    oFrame.ReportString(sCsv, zCTimer2ReportFormat{true});
    EXPECT_EQ(Str(sCsv), "Name;Time (us);Percent;Count\n"
                         "Root>Frame;  500;1.000000;   2\n"
                         "Root>Frame>Physics;    0;0.000000;   0\n"
                         "Root>Frame>Physics>Step;   30;0.060000;   1\n");
    zCTString<char> sZeroReference;
    oPhysics.ReportString(sZeroReference, zCTimer2ReportFormat{true});
    EXPECT_EQ(Str(sZeroReference), "Name;Time (us);Percent;Count\n"
                                   "Root>Frame>Physics;    0;0.000000;   0\n"
                                   "Root>Frame>Physics>Step;   30;0.000000;   1\n");
}

TEST_F(zCDiagnosticsTest, TimerReportsAndSnapshotsGoToTheLog)
{
    zCLogRecorder oRecorder;
    const zCTicker oMicroTicker(1000000.0);
    zCRootTimer oRoot;
    zCTimer2 oFrame(zCTStrLiteral<char>("Frame"), oRoot);
    oRoot.SetTicker(oMicroTicker);
    oFrame.SetTicker(oMicroTicker);
    oRoot.AddMeasure(80);
    oFrame.AddMeasure(20);
    oRoot.LogString(zCTimer2ReportFormat{false});
    oRoot.LogString(zCTimer2ReportFormat{true});

    zCTimerRecorder oRecorder2;
    oRecorder2.AddGpuTimer(oRoot);
    oRecorder2.AddTimer(oFrame);
    zCTimerSnapshot oSnapshot;
    oRecorder2.MakeSnapshot(zCTStrLiteral<char>("Loaded"), oSnapshot);
    ASSERT_EQ(oSnapshot.m_vEntries.GetLength(), 2u);
    EXPECT_EQ(Str(oSnapshot.m_vEntries[0].m_sName), "Root>Frame");
    EXPECT_EQ(oSnapshot.m_vEntries[0].m_dMicroTime, 20.0);
    EXPECT_EQ(Str(oSnapshot.m_vEntries[1].m_sName), "Root");
    oSnapshot.debugLog();

    const std::vector<zSLoggedRecord> vRecords = oRecorder.Records();
    ASSERT_EQ(vRecords.size(), 8u);
    EXPECT_EQ(vRecords[0].m_sText, "Root(   80 us)(   1) : \r");
    EXPECT_EQ(vRecords[1].m_sText, "    ( 25%)Frame(   20 us)(   1) : \r");
    EXPECT_EQ(vRecords[0].m_eLevel, zSLogLevel::Warn);
    EXPECT_NE(vRecords[0].m_sFunction.find("zCTimer2::LogString"), std::string::npos);
    EXPECT_EQ(vRecords[2].m_sText, "Name;Time (us);Percent;Count");
    EXPECT_EQ(vRecords[4].m_sText, "Root>Frame;   20;0.250000;   1");
    EXPECT_EQ(vRecords[5].m_sText, "Snapshot : Loaded");
    EXPECT_EQ(vRecords[6].m_sText.rfind(" Root>Frame timer : 20", 0), 0u);
    EXPECT_EQ(vRecords[7].m_eLevel, zSLogLevel::Info);
}
