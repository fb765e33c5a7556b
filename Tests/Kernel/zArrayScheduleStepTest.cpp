#include "Kernel/zCTArrayScheduleStep.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
struct zSItem
{
    void Update(const zSTime&)
    {
        m_pvLog->push_back(m_sName);
        if (m_fAction)
            m_fAction();
    }

    std::vector<std::string>* m_pvLog;
    std::string m_sName;
    std::function<void()> m_fAction;
};

using zTStep = zCTArrayScheduleStep<zSItem, &zSItem::Update>;
using zTList = std::vector<std::string>;
constexpr zInt c_iPriority = 40;
constexpr zUInt c_uStepId = 8220;

// Runs every range of a set on the calling thread, the last range first, one item
// per range: a stand-in for the main task scheduler.
struct zSReverseRunner
{
    void operator()(zITaskSet& a_rTaskSet)
    {
        ++m_uCalls;
        for (zUInt32 uItem = a_rTaskSet.GetItemCount(); uItem > 0; --uItem)
            a_rTaskSet.ExecuteRange(zCTaskSetPartition{uItem - 1, uItem}, 0);
    }
    zUInt m_uCalls = 0;
};

class ArrayScheduleStep : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* szName : {"A", "B", "C", "D", "E"})
            m_vItems.push_back(zSItem{&m_vLog, szName, {}});
    }
    void TearDown() override
    {
        zSetMainTaskSetRunner(zTTaskSetRunner());
        // Unregister whatever a test left, so that the scheduler ends empty.
        while (m_oScheduler.GetSteps().IsNotEmpty())
        {
            zTStep& rStep = static_cast<zTStep&>(*m_oScheduler.GetSteps().Begin());
            const zInt iPriority = rStep.GetPriority();
            const zUInt uStepId = rStep.GetStepId();
            zTStep::UnregisterFromScheduler(m_oScheduler, *rStep.GetObjects()[0], iPriority, uStepId, false);
        }
    }

    zSItem& Item(char a_cName) { return m_vItems[zUInt(a_cName - 'A')]; }
    void Register(const char* a_szNames, bool a_bMultiThreaded = false)
    {
        for (const char* szName = a_szNames; *szName != 0; ++szName)
            zTStep::RegisterToSchedulerT(m_oScheduler, Item(*szName), c_iPriority, c_uStepId, a_bMultiThreaded);
    }
    void Unregister(char a_cName)
    {
        zTStep::UnregisterFromScheduler(m_oScheduler, Item(a_cName), c_iPriority, c_uStepId, false);
    }
    zTList RunOnce()
    {
        m_vLog.clear();
        m_oScheduler.Run(zSTime(0.1f, 1.0f));
        return m_vLog;
    }
    zTStep* Step() { return static_cast<zTStep*>(m_oScheduler.FindStep(c_iPriority, c_uStepId)); }

    zTList m_vLog;
    std::vector<zSItem> m_vItems;
    zCScheduler m_oScheduler;
};
} // namespace

TEST_F(ArrayScheduleStep, OneStepPerKeysUpdatesItsObjectsInRegistrationOrder)
{
    Register("CAB");
    zTStep* pStep = zTStep::RegisterToSchedulerT(m_oScheduler, Item('A'), c_iPriority, c_uStepId, false);
    EXPECT_EQ(pStep, Step());
    EXPECT_EQ(m_oScheduler.GetSteps().GetLength(), 1u);
    EXPECT_TRUE(pStep->GetDeleteOnRemove());
    EXPECT_EQ(pStep->GetStepId(), c_uStepId);
    EXPECT_EQ(RunOnce(), (zTList{"C", "A", "B", "A"})); // registered twice: updated twice
    EXPECT_EQ(pStep->GetRunIndex(), zTStep::c_uRunIndexIdle);

    // Another priority makes another step, which runs by its priority.
    zTStep::RegisterToSchedulerT(m_oScheduler, Item('D'), c_iPriority + 1, c_uStepId, false);
    EXPECT_EQ(m_oScheduler.GetSteps().GetLength(), 2u);
    EXPECT_EQ(RunOnce(), (zTList{"D", "C", "A", "B", "A"}));
    zTStep::UnregisterFromScheduler(m_oScheduler, Item('D'), c_iPriority + 1, c_uStepId, false);
    EXPECT_EQ(m_oScheduler.GetSteps().GetLength(), 1u); // emptied while idle: removed at once

    Unregister('A'); // the first match
    EXPECT_EQ(RunOnce(), (zTList{"C", "B", "A"}));
}

TEST_F(ArrayScheduleStep, ObjectsLeavingOrJoiningDuringARunSkipNothing)
{
    struct zSCase
    {
        char m_cActor;
        char m_cTarget;
        bool m_bRegister;
        zTList m_vFirstPass;
        zTList m_vSecondPass;
    };
    const zSCase aCases[] = {
        {'B', 'A', false, {"A", "B", "C"}, {"B", "C"}}, // the run index moves back by one
        {'B', 'B', false, {"A", "B", "C"}, {"A", "C"}}, // the object being updated
        {'B', 'C', false, {"A", "B"}, {"A", "B"}},      // one not reached yet
        {'A', 'B', false, {"A", "C"}, {"A", "C"}},
        {'C', 'A', false, {"A", "B", "C"}, {"B", "C"}},
        {'B', 'D', true, {"A", "B", "C", "D"}, {"A", "B", "C", "D", "D"}}, // appended: updated this pass
    };
    for (const zSCase& rCase : aCases)
    {
        Register("ABC");
        bool bDone = false;
        Item(rCase.m_cActor).m_fAction = [&]
        {
            if (bDone)
                return;
            bDone = true;
            if (rCase.m_bRegister)
                Register(std::string(1, rCase.m_cTarget).c_str());
            else
                Unregister(rCase.m_cTarget);
        };
        EXPECT_EQ(RunOnce(), rCase.m_vFirstPass) << rCase.m_cActor << " on " << rCase.m_cTarget;
        if (rCase.m_bRegister)
            Register("D");
        EXPECT_EQ(RunOnce(), rCase.m_vSecondPass) << rCase.m_cActor << " on " << rCase.m_cTarget;
        Item(rCase.m_cActor).m_fAction = nullptr;
        TearDown();
    }
}

TEST_F(ArrayScheduleStep, StepEmptiedDuringItsRunLeavesAtTheRunEnd)
{
    Register("A");
    bool bInScheduler = false;
    Item('A').m_fAction = [&]
    {
        Unregister('A');
        bInScheduler = Step() != nullptr;
    };
    EXPECT_EQ(RunOnce(), (zTList{"A"}));
    EXPECT_TRUE(bInScheduler);
    EXPECT_EQ(Step(), nullptr);
    EXPECT_TRUE(m_oScheduler.GetSteps().IsEmpty());
}

TEST_F(ArrayScheduleStep, MisuseIsReported)
{
    zCExpectAssertions oExpect;
    Unregister('A');
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "pStep != nullptr");

    oExpect.Clear();
    Register("A");
    Register("B", true);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "rtStep.GetMultiThreaded() == a_bMultiThreaded");
    EXPECT_EQ(oExpect[0].Operand("a_bMultiThreaded"), "true");

    oExpect.Clear();
    Step()->RemoveObject(Item('C'));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_vpObjects.Find(&a_rtVal)");
    EXPECT_EQ(RunOnce(), (zTList{"A", "B"}));

    // A step destroyed while it holds objects.
    oExpect.Clear();
    zTStep* pStep = Step();
    m_oScheduler.RemoveStep(*pStep);
    delete pStep;
    EXPECT_TRUE(oExpect.Has("m_vpObjects.IsEmpty()"));
}

TEST_F(ArrayScheduleStep, ParallelRunAppliesRemovalsAfterTheSet)
{
    zSReverseRunner oRunner;
    zSetMainTaskSetRunner(zTTaskSetRunner::FromFunctor(oRunner));
    Register("ABCDE", true);
    ASSERT_TRUE(Step()->GetMultiThreaded());
    bool bMustBeRemovedDuringRun = true;
    Item('C').m_fAction = [&]
    {
        Unregister('A');
        Unregister('E');
        EXPECT_EQ(Step()->GetObjects().GetLength(), 5u); // the set is still reading it
        bMustBeRemovedDuringRun = Step()->MustBeRemoved();
    };
    EXPECT_EQ(RunOnce(), (zTList{"E", "D", "C", "B", "A"}));
    EXPECT_EQ(oRunner.m_uCalls, 1u);
    EXPECT_FALSE(bMustBeRemovedDuringRun);
    Item('C').m_fAction = nullptr;
    EXPECT_EQ(RunOnce(), (zTList{"D", "C", "B"})); // order kept

    // Every object leaving during the run: the step goes at the run end.
    for (char cName : {'B', 'C', 'D'})
        Item(cName).m_fAction = [this, cName] { Unregister(cName); };
    EXPECT_EQ(RunOnce(), (zTList{"D", "C", "B"}));
    EXPECT_TRUE(m_oScheduler.GetSteps().IsEmpty());
}

TEST_F(ArrayScheduleStep, ParallelRunWithoutTaskSchedulerRunsNothing)
{
    Register("AB", true);
    zCExpectAssertions oExpect;
    EXPECT_TRUE(RunOnce().empty());
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "IsInitialized()");
    EXPECT_EQ(Step()->GetObjects().GetLength(), 2u);
}

TEST_F(ArrayScheduleStep, GameAtomStepCarriesItsKeys)
{
    using zTAtomStep = zCTGameAtomArrayScheduleStep<zSItem, &zSItem::Update, 30, 8110>;
    zTAtomStep* pStep = zTAtomStep::Register(m_oScheduler, Item('A'));
    EXPECT_EQ(zTAtomStep::Register(m_oScheduler, Item('B')), pStep);
    EXPECT_EQ(pStep->GetPriority(), 30);
    EXPECT_EQ(pStep->GetStepId(), 8110u);
    EXPECT_FALSE(pStep->GetMultiThreaded());
    EXPECT_EQ(RunOnce(), (zTList{"A", "B"}));
    zTAtomStep::Unregister(m_oScheduler, Item('A'));
    zTAtomStep::Unregister(m_oScheduler, Item('B'));
    EXPECT_TRUE(m_oScheduler.GetSteps().IsEmpty());
}

TEST_F(ArrayScheduleStep, TheLowestPrioritiesRunLastInTheirOrder)
{
    // The local transforms (the lowest priority) run after the bone attachments
    // just above them, and both after everything else.
    using zTLast = zCTGameAtomArrayScheduleStep<zSItem, &zSItem::Update, -2147483647 - 1, 120071812>;
    using zTBeforeLast = zCTGameAtomArrayScheduleStep<zSItem, &zSItem::Update, -2147483647, 120071810>;
    zTLast::Register(m_oScheduler, Item('A'));
    zTBeforeLast::Register(m_oScheduler, Item('B'));
    Register("C");
    EXPECT_EQ(RunOnce(), (zTList{"C", "B", "A"}));
    EXPECT_EQ(m_oScheduler.FindStep(-2147483647 - 1, 120071812)->GetPriority(), -2147483647 - 1);
}

TEST_F(ArrayScheduleStep, RunningAStepTheSchedulerDidNotStartIsReported)
{
    Register("A");
    zCExpectAssertions oExpect;
    Step()->StepRun(zSTime(0.1f, 1.0f));
    EXPECT_TRUE(oExpect.Has("(*this).IsRunning()"));
}
