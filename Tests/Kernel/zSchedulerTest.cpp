#include "Kernel/zApplication.h"
#include "Kernel/zCCallScheduleStep.h"
#include "Kernel/zCScheduler.h"
#include "Kernel/zCSignalScheduleStep.h"
#include "Kernel/zCTArrayScheduleStep.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zWindows.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A step that records its name when it runs, then does what the test asks.
class zCProbeStep : public zIScheduleStep
{
public:
    zCProbeStep(std::vector<std::string>& a_rvLog, std::string a_sName, zInt a_iPriority)
        : zIScheduleStep(a_iPriority), m_rvLog(a_rvLog), m_sName(std::move(a_sName))
    {
    }
    ~zCProbeStep() override
    {
        if (m_pbDeleted != nullptr)
            *m_pbDeleted = true;
    }
    void StepRun(const zSTime& a_rTime) override
    {
        m_rvLog.push_back(m_sName);
        m_fLastTime = a_rTime.m_fCurrentTime;
        if (m_fAction)
            m_fAction();
    }
    bool MustBeRemoved() override { return m_bMustBeRemoved; }

    std::vector<std::string>& m_rvLog;
    std::string m_sName;
    std::function<void()> m_fAction;
    bool m_bMustBeRemoved = false;
    bool* m_pbDeleted = nullptr;
    float m_fLastTime = 0.0f;
};

class Scheduler : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Leave the scheduler empty for its destructor, while the steps still live.
        while (m_oScheduler.GetSteps().IsNotEmpty())
            m_oScheduler.RemoveStep(*m_oScheduler.GetSteps().Begin());
    }

    // A step the fixture owns, so that it outlives the scheduler's last use.
    zCProbeStep& Make(const char* a_szName, zInt a_iPriority)
    {
        m_vpSteps.push_back(std::make_unique<zCProbeStep>(m_vLog, a_szName, a_iPriority));
        return *m_vpSteps.back();
    }

    std::vector<std::string> RunOnce()
    {
        m_vLog.clear();
        m_oScheduler.Run(zSTime(0.5f, 1.5f));
        return m_vLog;
    }

    std::vector<std::string> m_vLog;
    std::vector<std::unique_ptr<zCProbeStep>> m_vpSteps;
    zCScheduler m_oScheduler;
};

using zTList = std::vector<std::string>;
} // namespace

TEST_F(Scheduler, RunsByDescendingPriorityAndEqualPrioritiesInInsertionOrder)
{
    zCProbeStep& oFirst200 = Make("first200", 200);
    zCProbeStep& o300 = Make("300", 300);
    zCProbeStep& oSecond200 = Make("second200", 200);
    zCProbeStep& oLowest = Make("lowest", zCt::iMin);
    zCProbeStep& oHighest = Make("highest", zCt::iMax);
    zCProbeStep& oThird200 = Make("third200", 200);
    zCProbeStep& oMinus = Make("-5", -5);
    for (zIScheduleStep* pStep : {static_cast<zIScheduleStep*>(&oFirst200), static_cast<zIScheduleStep*>(&o300),
                                  static_cast<zIScheduleStep*>(&oSecond200), static_cast<zIScheduleStep*>(&oLowest),
                                  static_cast<zIScheduleStep*>(&oHighest), static_cast<zIScheduleStep*>(&oThird200),
                                  static_cast<zIScheduleStep*>(&oMinus)})
        m_oScheduler.AddStep(*pStep);
    const zTList vExpected{"highest", "300", "first200", "second200", "third200", "-5", "lowest"};
    EXPECT_EQ(RunOnce(), vExpected);
    EXPECT_EQ(RunOnce(), vExpected); // every pass the same
    EXPECT_EQ(o300.m_fLastTime, 1.5f);
    EXPECT_EQ(m_oScheduler.GetCurrentRunningStep(), nullptr);
    EXPECT_FALSE(o300.IsRunning());

    m_oScheduler.RemoveStep(oSecond200);
    EXPECT_EQ(RunOnce(), (zTList{"highest", "300", "first200", "third200", "-5", "lowest"}));
    EXPECT_FALSE(oSecond200.IsInList());
}

TEST_F(Scheduler, StepsAddedWhileRunningLandByPriority)
{
    zCProbeStep& o300 = Make("300", 300);
    zCProbeStep& o200 = Make("200", 200);
    zCProbeStep& oLower = Make("added100", 100);
    zCProbeStep& oEqual = Make("added300", 300);
    zCProbeStep& oHigher = Make("added400", 400);
    o300.m_fAction = [&]
    {
        if (!oLower.IsInList())
        {
            m_oScheduler.AddStep(oLower);
            m_oScheduler.AddStep(oEqual);
            m_oScheduler.AddStep(oHigher);
        }
    };
    m_oScheduler.AddStep(o300);
    m_oScheduler.AddStep(o200);
    // Lower and equal priorities run in the same pass, a higher one from the next.
    EXPECT_EQ(RunOnce(), (zTList{"300", "added300", "200", "added100"}));
    EXPECT_EQ(RunOnce(), (zTList{"added400", "300", "added300", "200", "added100"}));
}

TEST_F(Scheduler, StepsRemovedWhileRunningAreSkipped)
{
    zCProbeStep& oA = Make("A", 300);
    zCProbeStep& oB = Make("B", 200);
    zCProbeStep& oC = Make("C", 200);
    zCProbeStep& oD = Make("D", 100);
    oA.m_fAction = [&]
    {
        if (oB.IsInList())
            m_oScheduler.RemoveStep(oB); // the successor of the running step
    };
    oC.m_fAction = [&]
    {
        if (oA.IsInList())
            m_oScheduler.RemoveStep(oA); // one that already ran
    };
    for (zCProbeStep* pStep : {&oA, &oB, &oC, &oD})
        m_oScheduler.AddStep(*pStep);
    EXPECT_EQ(RunOnce(), (zTList{"A", "C", "D"}));
    EXPECT_EQ(RunOnce(), (zTList{"C", "D"}));
}

TEST_F(Scheduler, RunningStepRemovesItselfAtRunEnd)
{
    bool bDeleted = false;
    zCProbeStep* pSelfDeleting = new zCProbeStep(m_vLog, "self-deleting", 200);
    pSelfDeleting->m_pbDeleted = &bDeleted;
    pSelfDeleting->m_fAction = [&] { m_oScheduler.RemoveStepAtRunEnd(*pSelfDeleting, true); };
    zCProbeStep& oKept = Make("kept", 150);
    oKept.m_fAction = [&] { m_oScheduler.RemoveStepAtRunEnd(oKept, false); };
    zCProbeStep& oAfter = Make("after", 100);
    bool bAskedDeleted = false;
    zCProbeStep* pAsking = new zCProbeStep(m_vLog, "asking", 120);
    pAsking->m_pbDeleted = &bAskedDeleted;
    pAsking->m_bMustBeRemoved = true;
    pAsking->SetDeleteOnRemove(true);
    m_oScheduler.AddStep(*pSelfDeleting);
    m_oScheduler.AddStep(oKept);
    m_oScheduler.AddStep(*pAsking);
    m_oScheduler.AddStep(oAfter);

    EXPECT_EQ(RunOnce(), (zTList{"self-deleting", "kept", "asking", "after"}));
    EXPECT_TRUE(bDeleted);
    EXPECT_TRUE(bAskedDeleted);
    EXPECT_FALSE(oKept.IsInList()); // removed, not deleted
    EXPECT_EQ(RunOnce(), (zTList{"after"}));
}

TEST_F(Scheduler, MisuseIsReportedAndLeavesTheListIntact)
{
    zCProbeStep& oA = Make("A", 300);
    zCProbeStep& oB = Make("B", 200);
    zCExpectAssertions oExpect;
    oA.m_fAction = [&]
    {
        m_oScheduler.RemoveStep(oA);                // running
        m_oScheduler.Run(zSTime());                 // re-entrant
        m_oScheduler.RemoveStepAtRunEnd(oB, false); // not the running step
        oA.SetPriority(5);
        oA.SetDeleteOnRemove(true);
    };
    m_oScheduler.AddStep(oA);
    m_oScheduler.AddStep(oB);
    EXPECT_EQ(RunOnce(), (zTList{"A", "B"}));
    EXPECT_TRUE(oExpect.Has("a_rStep.IsRunning() == false"));
    ASSERT_TRUE(oExpect.Has("m_pCurrentRunningStep != &a_rStep"));
    for (const zSAssertRecord& rRecord : oExpect.Records())
    {
        if (rRecord.m_sWritten == "m_pCurrentRunningStep != &a_rStep")
        {
            EXPECT_EQ(rRecord.Operand("m_pCurrentRunningStep"), rRecord.Operand("&a_rStep"));
        }
    }
    EXPECT_TRUE(oExpect.Has("m_pCurrentRunningStep == nullptr"));
    EXPECT_TRUE(oExpect.Has("m_pCurrentRunningStep == &a_rStep"));
    EXPECT_TRUE(oExpect.Has("IsRunning() == false"));
    EXPECT_EQ(oA.GetPriority(), 5); // a continued assertion still stores
    EXPECT_FALSE(oA.GetDeleteOnRemove() == false);
    oA.SetDeleteOnRemove(false);
    EXPECT_EQ(m_oScheduler.GetSteps().GetLength(), 2u);

    // A step that is already in a list.
    oExpect.Clear();
    m_oScheduler.AddStep(oB);
    EXPECT_TRUE(oExpect.Has("(a_rtObject.zCTNodeListNode<t_Object, t_uId>::GetList() == 0)"));
    EXPECT_EQ(m_oScheduler.GetSteps().GetLength(), 2u);
}

TEST_F(Scheduler, FindsStepsByPriorityAndId)
{
    zCProbeStep& oA = Make("A", 300);
    zCProbeStep& oB = Make("B", 200);
    zCProbeStep& oC = Make("C", 200);
    oA.SetStepId(7);
    oB.SetStepId(9);
    oC.SetStepId(7);
    for (zCProbeStep* pStep : {&oA, &oB, &oC})
        m_oScheduler.AddStep(*pStep);
    EXPECT_EQ(m_oScheduler.FindStep(200, 7), &oC);
    EXPECT_EQ(m_oScheduler.FindStep(7), &oA);
    EXPECT_EQ(m_oScheduler.FindStep(300, 9), nullptr);
    EXPECT_EQ(m_oScheduler.FindStep(8), nullptr);

    const zCProbeStep oCopy(oB);
    EXPECT_EQ(oCopy.GetPriority(), 200);
    EXPECT_EQ(oCopy.GetStepId(), 9u);
    EXPECT_FALSE(oCopy.IsInList());
}

TEST(SchedulerLifetime, DestroyingASchedulerThatHoldsAStepIsReported)
{
    std::vector<std::string> vLog;
    zCProbeStep oStep(vLog, "A", 0);
    zCExpectAssertions oExpect;
    {
        zCScheduler oScheduler;
        oScheduler.AddStep(oStep);
    }
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "0 == m_uLength");
    EXPECT_EQ(oExpect[0].Operand("a_uValB"), "1");
}

TEST(SchedulerLifetime, CallAndSignalSteps)
{
    zCScheduler oScheduler;
    std::vector<float> vTimes;
    struct zSRecorder
    {
        std::vector<float>* m_pvTimes;
        void operator()(const zSTime& a_rTime) { m_pvTimes->push_back(a_rTime.m_fDeltaTime); }
    } oRecorder{&vTimes};
    zCCallScheduleStep oCall(zCCallScheduleStep::zTCall::FromFunctor(oRecorder), 10);
    zCSignalScheduleStep oSignal;
    EXPECT_EQ(oSignal.GetPriority(), 300);
    oSignal.m_oSignal.Add(zCSignalScheduleStep::zTCall::FromFunctor(oRecorder));
    oSignal.m_oSignal.Add(zCSignalScheduleStep::zTCall::FromFunctor(oRecorder));
    oScheduler.AddStep(oCall);
    oScheduler.AddStep(oSignal);
    oScheduler.Run(zSTime(0.25f, 1.0f));
    EXPECT_EQ(vTimes, (std::vector<float>{0.25f, 0.25f, 0.25f}));

    zCCallScheduleStep oEmpty;
    oScheduler.AddStep(oEmpty);
    {
        zCExpectAssertions oExpect;
        oScheduler.Run(zSTime());
        EXPECT_TRUE(oExpect.Has("m_oImpl.empty() == false"));
    }
    for (zIScheduleStep* pStep : {static_cast<zIScheduleStep*>(&oCall), static_cast<zIScheduleStep*>(&oSignal),
                                  static_cast<zIScheduleStep*>(&oEmpty)})
        oScheduler.RemoveStep(*pStep);
}

namespace
{
bool g_bAnimationStepSeenDuringRun = false;

void _ProbeAnimationStep(bool a_bInit)
{
    zCSignalScheduleStep* pStep = zCSignalScheduleStep::GetAnimationStep();
    if (a_bInit)
        g_bAnimationStepSeenDuringRun =
            pStep != nullptr && pStep->GetPriority() == 300 && zCMainScheduler::GetSingle().GetSteps().Contains(*pStep);
}

// Runs the process entry with a probe that runs after the kernel's entries of
// priority 3000; exits 0 when the step was there during the run only.
[[noreturn]] void _RunWithAnimationProbe()
{
    zCGlobalFunction oProbe(&_ProbeAnimationStep, 2000);
    zIApplication oApplication;
    const bool bBefore = zCSignalScheduleStep::GetAnimationStep() == nullptr;
    const char* aszArgs[] = {"SchedulerTest", "-logtxt=n", "-logdbg=n"};
    const int iExitCode = zWindows::Main(3, aszArgs);
    const bool bAfter =
        zCSignalScheduleStep::GetAnimationStep() == nullptr && zCMainScheduler::GetSingle().GetSteps().IsEmpty();
    std::fflush(nullptr);
    _exit(iExitCode == 0 && bBefore && g_bAnimationStepSeenDuringRun && bAfter ? 0 : 1);
}
} // namespace

TEST(SchedulerDeathTest, MainSchedulerCarriesTheAnimationStepBetweenInitAndTerminate)
{
    EXPECT_EXIT(_RunWithAnimationProbe(), ::testing::ExitedWithCode(0), "");
}
