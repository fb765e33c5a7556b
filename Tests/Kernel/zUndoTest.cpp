#include "Kernel/zCUndoActionProcessor.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>
#include <new>
#include <string>
#include <vector>

namespace
{
// Writes what happens to a shared journal: "do A", "undo A", "delete A".
class zCTestAction : public zIUndoAction
{
public:
    zCTestAction(std::vector<std::string>& a_rvsJournal, std::string a_sName, bool a_bSucceeds = true,
                 zUInt64 a_u64Size = 16)
        : m_rvsJournal(a_rvsJournal), m_sName(std::move(a_sName)), m_bSucceeds(a_bSucceeds), m_u64Size(a_u64Size)
    {
    }
    ~zCTestAction() override { m_rvsJournal.push_back("delete " + m_sName); }

    const zCTStr<char>& GetTypeName() const override { return c_sTypeName; }
    zUInt64 GetMemorySize() const override { return m_u64Size; }
    bool Execute() override
    {
        m_rvsJournal.push_back("do " + m_sName);
        if (m_pfDuringExecute != nullptr)
            m_pfDuringExecute(*this);
        return m_bSucceeds;
    }
    void Undo() override { m_rvsJournal.push_back("undo " + m_sName); }
    bool Integrate(zIUndoAction& a_rPrevious) override { return m_bIntegrates && !a_rPrevious.IsStopPoint(); }

    static constexpr zCTStrLiteral<char> c_sTypeName{"zCTestAction"};
    std::vector<std::string>& m_rvsJournal;
    std::string m_sName;
    bool m_bSucceeds;
    zUInt64 m_u64Size;
    bool m_bIntegrates = false;
    void (*m_pfDuringExecute)(zCTestAction&) = nullptr;
};

// Actions come from the basic allocator: the processor frees them there.
zCTestAction& _New(std::vector<std::string>& a_rvsJournal, const char* a_szName, bool a_bSucceeds = true,
                   zUInt64 a_u64Size = 16)
{
    void* pBlock = zCBasicAllocator::Allocate(sizeof(zCTestAction), alignof(zCTestAction));
    return *new (pBlock) zCTestAction(a_rvsJournal, a_szName, a_bSucceeds, a_u64Size);
}

class zCTestListener : public zIUndoActionProcessorListener
{
public:
    explicit zCTestListener(std::vector<std::string>& a_rvsJournal) : m_rvsJournal(a_rvsJournal) {}
    void OnInserted(zCUndoActionProcessor&, zIUndoAction& a_rAction) override { _Log("inserted", a_rAction); }
    void OnRemoved(zCUndoActionProcessor&, zIUndoAction& a_rAction) override { _Log("removed", a_rAction); }
    void OnExecuted(zCUndoActionProcessor&, zIUndoAction& a_rAction) override { _Log("executed", a_rAction); }
    void OnUndone(zCUndoActionProcessor&, zIUndoAction& a_rAction) override { _Log("undone", a_rAction); }
    void OnIntegrated(zCUndoActionProcessor&, zIUndoAction& a_rAction) override { _Log("integrated", a_rAction); }

private:
    void _Log(const char* a_szWhat, zIUndoAction& a_rAction)
    {
        const zCTString<char> sName = a_rAction.GetName();
        m_rvsJournal.push_back(std::string(a_szWhat) + " " + std::string(sName.GetBuffer(), sName.GetLength()));
    }
    std::vector<std::string>& m_rvsJournal;
};

// The history as names, "|" for a stop point.
std::string _History(const zCUndoActionProcessor& a_rProcessor)
{
    std::string sHistory;
    for (zUInt uIndex = 0; uIndex < a_rProcessor.GetActions().GetLength(); ++uIndex)
    {
        const zIUndoAction& rAction = *a_rProcessor.GetActions()[uIndex];
        sHistory += rAction.IsStopPoint() ? "|" : static_cast<const zCTestAction&>(rAction).m_sName;
    }
    return sHistory;
}
} // namespace

TEST(UndoActions, StepsAreUndoneWhole)
{
    std::vector<std::string> vsJournal;
    zCUndoActionProcessor oProcessor;
    zCTestAction& rA = _New(vsJournal, "A");
    EXPECT_TRUE(oProcessor.Execute(rA));
    EXPECT_EQ(rA.GetProcessor(), &oProcessor);
    oProcessor.Execute(_New(vsJournal, "B"));
    oProcessor.ExecuteNoStopPoint(_New(vsJournal, "C"));
    oProcessor.Execute(_New(vsJournal, "D")); // C and D make one step
    EXPECT_EQ(_History(oProcessor), "A|B|CD|");

    vsJournal.clear();
    oProcessor.Undo();
    EXPECT_EQ(_History(oProcessor), "A|B|");
    EXPECT_EQ(vsJournal, (std::vector<std::string>{"undo D", "delete D", "undo C", "delete C"}));

    // An open step is undone back to the last stop point, which stays.
    oProcessor.ExecuteNoStopPoint(_New(vsJournal, "E"));
    oProcessor.Undo();
    EXPECT_EQ(_History(oProcessor), "A|B|");
    oProcessor.Undo();
    oProcessor.Undo();
    EXPECT_EQ(_History(oProcessor), "");
    oProcessor.Undo(); // nothing to do
    EXPECT_EQ(_History(oProcessor), "");
}

TEST(UndoActions, ListenersSeeEveryChange)
{
    std::vector<std::string> vsJournal;
    zCUndoActionProcessor oProcessor;
    zCTestListener oListener(vsJournal);
    oProcessor.AddListener(oListener);
    oProcessor.Execute(_New(vsJournal, "A"));
    EXPECT_EQ(vsJournal, (std::vector<std::string>{"inserted zCTestAction", "do A", "executed zCTestAction",
                                                   "inserted StopPoint", "executed StopPoint"}));

    // B absorbs its predecessor X: X is removed (then deleted) before B is integrated.
    oProcessor.ExecuteNoStopPoint(_New(vsJournal, "X"));
    zCTestAction& rB = _New(vsJournal, "B");
    rB.m_bIntegrates = true;
    vsJournal.clear();
    oProcessor.ExecuteNoStopPoint(rB);
    EXPECT_EQ(vsJournal, (std::vector<std::string>{"inserted zCTestAction", "do B", "executed zCTestAction",
                                                   "removed zCTestAction", "delete X", "integrated zCTestAction"}));
    EXPECT_EQ(_History(oProcessor), "A|B");

    vsJournal.clear();
    oProcessor.Undo();
    EXPECT_EQ(vsJournal,
              (std::vector<std::string>{"undo B", "undone zCTestAction", "removed zCTestAction", "delete B"}));
    oProcessor.RemoveListener(oListener);
}

TEST(UndoActions, FailedActionsLeaveTheHistoryAsItWas)
{
    std::vector<std::string> vsJournal;
    zCUndoActionProcessor oProcessor;
    oProcessor.Execute(_New(vsJournal, "A"));
    zCTestAction& rFailing = _New(vsJournal, "F", false);
    // Its execution adds an action after it; both go.
    rFailing.m_pfDuringExecute = [](zCTestAction& a_rAction)
    { a_rAction.GetProcessor()->ExecuteNoStopPoint(_New(a_rAction.m_rvsJournal, "G")); };
    vsJournal.clear();
    EXPECT_FALSE(oProcessor.Execute(rFailing));
    EXPECT_EQ(_History(oProcessor), "A|");
    EXPECT_EQ(vsJournal, (std::vector<std::string>{"do F", "do G", "delete G", "delete F"}));

    oProcessor.RemoveAndDeleteAction(*oProcessor.GetActions()[0]);
    EXPECT_EQ(_History(oProcessor), "|");
    // An action the history does not hold is left alone.
    zCTestAction oOutside(vsJournal, "O");
    oProcessor.RemoveAndDeleteAction(oOutside);
    EXPECT_EQ(_History(oProcessor), "|");
}

TEST(UndoActions, LimitsTrimWholeSteps)
{
    std::vector<std::string> vsJournal;
    zCUndoActionProcessor oProcessor;
    EXPECT_EQ(oProcessor.GetMaxStopPoints(), 20u);
    EXPECT_EQ(oProcessor.GetMaxMemory(), 209715200u);
    oProcessor.SetMaxStopPoints(2);
    oProcessor.Execute(_New(vsJournal, "A"));
    oProcessor.ExecuteNoStopPoint(_New(vsJournal, "B"));
    oProcessor.Execute(_New(vsJournal, "C"));
    oProcessor.Execute(_New(vsJournal, "D"));
    EXPECT_EQ(_History(oProcessor), "BC|D|");
    EXPECT_EQ(vsJournal.back(), "delete A"); // oldest first: A, then its stop point

    // Memory: a step counts from its own stop point on, newest first: B's step
    // is judged on 132 bytes (the newer step, 116, and its stop point, 16).
    oProcessor.SetMaxStopPoints(20);
    oProcessor.Clear();
    oProcessor.Execute(_New(vsJournal, "B", true, 16));
    oProcessor.ExecuteNoStopPoint(_New(vsJournal, "C", true, 84));
    oProcessor.Execute(_New(vsJournal, "D", true, 16));
    oProcessor.SetMaxMemory(132);
    EXPECT_EQ(_History(oProcessor), "B|CD|");
    oProcessor.SetMaxMemory(131); // a lowered limit trims at once
    EXPECT_EQ(_History(oProcessor), "CD|");
    oProcessor.Execute(_New(vsJournal, "E", true, 16));
    oProcessor.SetMaxMemory(1u << 30); // raising trims nothing
    EXPECT_EQ(_History(oProcessor), "CD|E|");
    // The newest step stays even when it alone is over the budget.
    oProcessor.SetMaxMemory(40);
    EXPECT_EQ(_History(oProcessor), "E|");
    oProcessor.Execute(_New(vsJournal, "F", true, 500));
    EXPECT_EQ(_History(oProcessor), "F|");
}

TEST(UndoActions, Misuse)
{
    std::vector<std::string> vsJournal;
    zCExpectAssertions oExpect;
    {
        zCUndoActionProcessor oProcessor;
        zCTestAction& rNested = _New(vsJournal, "N");
        // A nested Execute is refused as such and joins the running step.
        rNested.m_pfDuringExecute = [](zCTestAction& a_rAction)
        { a_rAction.GetProcessor()->Execute(_New(a_rAction.m_rvsJournal, "M")); };
        EXPECT_TRUE(oProcessor.Execute(rNested));
        EXPECT_EQ(_History(oProcessor), "NM|");
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "m_bExecuteInProgress == false");

        EXPECT_FALSE(oProcessor.ExecuteNoStopPoint(rNested)); // already held
        oProcessor._TryIntegrateAction(0);
        zCTestListener oListener(vsJournal);
        oProcessor.AddListener(oListener);
        ASSERT_EQ(oExpect.Count(), 3u);
        EXPECT_EQ(oExpect[1].m_sWritten, "m_vpActions.Contains(&a_rAction) == false");
        EXPECT_EQ(oExpect[2].m_sWritten, "a_uActionIndex > 0");
        oProcessor.Clear();
        oProcessor._RemoveAndDeleteLastAction();
        ASSERT_EQ(oExpect.Count(), 4u);
        EXPECT_EQ(oExpect[3].m_sWritten, "m_vpActions.IsNotEmpty()");
        // The listener is still registered when the processor dies.
    }
    ASSERT_EQ(oExpect.Count(), 5u);
    EXPECT_EQ(oExpect[4].m_sWritten, "m_lListeners.IsEmpty()");
}

TEST(UndoActions, StopPointAndDefaults)
{
    zCStopPointUndoAction oStop;
    EXPECT_TRUE(oStop.IsStopPoint());
    EXPECT_EQ(oStop.GetName(), zCTStr<char>("StopPoint"));
    EXPECT_EQ(oStop.GetTypeName(), zCTStr<char>("zCStopPointUndoAction"));
    EXPECT_EQ(oStop.GetIcon(), zCTStr<char>("Editor\\Icon\\16-square-red.png"));
    EXPECT_EQ(oStop.GetMemorySize(), 16u);
    EXPECT_TRUE(oStop.Execute());

    std::vector<std::string> vsJournal;
    zCTestAction oAction(vsJournal, "A");
    EXPECT_FALSE(oAction.IsStopPoint());
    EXPECT_EQ(oAction.GetName(), zCTStr<char>("zCTestAction"));
    EXPECT_EQ(oAction.GetIcon(), zCTStr<char>("Editor\\Icon\\info-16.png"));
    EXPECT_FALSE(oStop.Integrate(oAction));
}
