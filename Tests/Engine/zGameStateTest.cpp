// The game-state stack: pushes and pops with their focus and child links, the
// per-frame update of the chain, requests made during an update, key actions and
// the cursor.

#include "Engine/zCGameStateInputKeyAction.h"
#include "Engine/zCGameStateStack.h"
#include "Engine/zIGameState.h"
#include "Input/zCInputModule.h"
#include "Kernel/zPlatform.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_vEvents;

class zCTestState : public zIGameState
{
    zMETA_CLASS(zCTestState, zIGameState, 4935101) public : zCTestState() = default;
    explicit zCTestState(std::string a_sName) : m_sName(std::move(a_sName)) {}
    ~zCTestState() override { g_vEvents.push_back(m_sName + ".destroyed"); }

    void OnEnter(const zSTime& a_rTime) override
    {
        zIGameState::OnEnter(a_rTime);
        g_vEvents.push_back(m_sName + ".enter");
        if (m_bPopOnEnter)
            AskPop();
    }
    void OnExit(const zSTime& a_rTime) override
    {
        zIGameState::OnExit(a_rTime);
        g_vEvents.push_back(m_sName + ".exit");
    }
    void OnFocusGained(const zSTime& a_rTime) override
    {
        zIGameState::OnFocusGained(a_rTime);
        g_vEvents.push_back(m_sName + ".focus");
    }
    void OnFocusLost(const zSTime& a_rTime) override
    {
        zIGameState::OnFocusLost(a_rTime);
        g_vEvents.push_back(m_sName + ".unfocus");
    }
    void OnChildPushed(const zSTime&) override { g_vEvents.push_back(m_sName + ".childpushed"); }
    void OnChildPopped(const zSTime&) override { g_vEvents.push_back(m_sName + ".childpopped"); }
    void PreUpdate(const zSTime& a_rTime) override
    {
        m_fLastTime = a_rTime.m_fCurrentTime;
        g_vEvents.push_back(m_sName + ".pre");
    }
    void PostUpdate(const zSTime&) override { g_vEvents.push_back(m_sName + ".post"); }
    void OnGameStopping() override { g_vEvents.push_back(m_sName + ".stopping"); }

    std::string m_sName = "S";
    bool m_bPopOnEnter = false;
    float m_fLastTime = -1.0f;
};

class zCOtherTestState : public zCTestState
{
    zMETA_CLASS(zCOtherTestState, zCTestState, 4935102) public : using zCTestState::zCTestState;
};

const zSTime c_oTime(0.5f, 2.0f);

class zGameStateStackTest : public ::testing::Test
{
protected:
    void SetUp() override { g_vEvents.clear(); }
    void TearDown() override { m_oStack.PopAll(c_oTime); }

    zCTestState& PushNew(const std::string& a_sName)
    {
        zCTestState* pState = new zCTestState(a_sName);
        m_oStack.Push(c_oTime, *pState);
        return *pState;
    }

    zCGameStateStack m_oStack;
};

TEST_F(zGameStateStackTest, PushedStatesChainAndOnlyTheTopHasFocus)
{
    zCTestState& rRoot = PushNew("A");
    zCTestState& rChild = PushNew("B");
    EXPECT_EQ(g_vEvents,
              (std::vector<std::string>{"A.enter", "A.focus", "A.unfocus", "A.childpushed", "B.enter", "B.focus"}));
    EXPECT_EQ(rRoot.GetChildState(), &rChild);
    EXPECT_EQ(rChild.GetParentState(), &rRoot);
    EXPECT_EQ(rChild.GetStack(), &m_oStack);
    EXPECT_FALSE(rRoot.HasFocus());
    EXPECT_TRUE(rChild.HasFocus());
    EXPECT_EQ(m_oStack.GetCount(), 2u);

    g_vEvents.clear();
    m_oStack.Pop(c_oTime);
    EXPECT_EQ(g_vEvents, (std::vector<std::string>{"B.unfocus", "B.exit", "B.destroyed", "A.focus", "A.childpopped"}));
    EXPECT_TRUE(rRoot.HasFocus());
    EXPECT_EQ(rRoot.GetChildState(), nullptr);
}

TEST_F(zGameStateStackTest, TheUpdateRunsTheChainBottomUpWithTheFrameTime)
{
    zCTestState& rRoot = PushNew("A");
    PushNew("B");
    g_vEvents.clear();
    m_oStack.Update(c_oTime);
    EXPECT_EQ(g_vEvents, (std::vector<std::string>{"A.pre", "B.pre", "B.post", "A.post"}));
    EXPECT_FLOAT_EQ(rRoot.m_fLastTime, 2.0f);
}

TEST_F(zGameStateStackTest, AChildPushedByItsParentWaitsForTheParentsFocus)
{
    zCTestState& rRoot = PushNew("A");
    zCTestState* pChild = new zCTestState("C");
    rRoot.PushChildState(*pChild);
    EXPECT_EQ(rRoot.GetChildState(), pChild);

    // The root has no focus now: its request stays pending until the child leaves.
    zCTestState* pPending = new zCTestState("P");
    rRoot.AskPushChildState(*pPending);
    m_oStack.Update(c_oTime);
    EXPECT_EQ(m_oStack.GetCount(), 2u);
    EXPECT_EQ(rRoot.GetAskedPushState(), pPending);

    pChild->AskPop();
    m_oStack.Update(c_oTime);
    EXPECT_EQ(m_oStack.GetCount(), 1u);
    g_vEvents.clear();
    m_oStack.Update(c_oTime);
    EXPECT_EQ(m_oStack.GetCount(), 2u);
    EXPECT_EQ(rRoot.GetChildState(), pPending);
    EXPECT_EQ(rRoot.GetAskedPushState(), nullptr);
    EXPECT_EQ(g_vEvents.front(), "A.unfocus");
    EXPECT_EQ(g_vEvents.back(), "A.post");
}

TEST_F(zGameStateStackTest, AStateAskingToPopWhileEnteringLeavesWithinItsPush)
{
    zCTestState& rRoot = PushNew("A");
    zCTestState* pState = new zCTestState("B");
    pState->m_bPopOnEnter = true;
    g_vEvents.clear();
    m_oStack.Push(c_oTime, *pState);
    EXPECT_EQ(g_vEvents, (std::vector<std::string>{"A.unfocus", "A.childpushed", "B.enter", "B.exit", "B.destroyed",
                                                   "A.focus", "A.childpopped"}));
    EXPECT_EQ(m_oStack.GetCount(), 1u);
    EXPECT_EQ(rRoot.GetChildState(), nullptr);
    EXPECT_TRUE(rRoot.HasFocus());
}

TEST_F(zGameStateStackTest, AskingTheRootToPopUnwindsTheWholeChainTopFirst)
{
    zCTestState& rRoot = PushNew("A");
    zCTestState& rMiddle = PushNew("B");
    PushNew("C");
    rRoot.AskPop();
    EXPECT_TRUE(rMiddle.IsAskedToPop());
    g_vEvents.clear();
    m_oStack.Update(c_oTime);
    EXPECT_TRUE(m_oStack.IsEmpty());
    EXPECT_EQ(g_vEvents,
              (std::vector<std::string>{"A.pre", "B.pre", "C.unfocus", "C.exit", "C.destroyed", "B.focus",
                                        "B.childpopped", "B.post", "B.unfocus", "B.exit", "B.destroyed", "A.focus",
                                        "A.childpopped", "A.post", "A.unfocus", "A.exit", "A.destroyed"}));
}

TEST_F(zGameStateStackTest, AskingToPopTheChildLeavesTheParent)
{
    zCTestState& rRoot = PushNew("A");
    PushNew("B");
    rRoot.AskPopChild();
    EXPECT_FALSE(rRoot.IsAskedToPop());
    m_oStack.Update(c_oTime);
    EXPECT_EQ(m_oStack.GetCount(), 1u);
    EXPECT_TRUE(rRoot.HasFocus());
}

TEST_F(zGameStateStackTest, APendingChildDiesWithItsPoppedParent)
{
    zCTestState& rRoot = PushNew("A");
    PushNew("B");
    rRoot.AskPushChildState(*new zCTestState("P"));
    g_vEvents.clear();
    m_oStack.PopAll(c_oTime);
    EXPECT_TRUE(m_oStack.IsEmpty());
    EXPECT_NE(std::find(g_vEvents.begin(), g_vEvents.end(), "P.destroyed"), g_vEvents.end());
    EXPECT_EQ(std::find(g_vEvents.begin(), g_vEvents.end(), "P.enter"), g_vEvents.end());
}

TEST_F(zGameStateStackTest, BrokenPushesAreRefused)
{
    zCTestState& rRoot = PushNew("A");
    {
        zCExpectAssertions oExpect;
        m_oStack.Push(c_oTime, rRoot);
        EXPECT_TRUE(oExpect.Has("m_oStack.Find(&a_rPushedState) == false"));
        EXPECT_EQ(m_oStack.GetCount(), 1u);
    }
    {
        zCExpectAssertions oExpect;
        rRoot.AskPushChildState(*new zCTestState("P"));
        zCTestState oSecond("X");
        rRoot.AskPushChildState(oSecond);
        EXPECT_NE(rRoot.GetAskedPushState(), &oSecond);
        EXPECT_TRUE(oExpect.Has("m_pAskedPushState == 0"));
    }
}

TEST_F(zGameStateStackTest, TheSixtyFifthPushIsRefused)
{
    for (zUInt uIndex = 0; uIndex < zCGameStateStack::c_uSizeMax; ++uIndex)
        PushNew("S" + std::to_string(uIndex));
    zCTestState oExtra("extra");
    zCExpectAssertions oExpect;
    m_oStack.Push(c_oTime, oExtra);
    EXPECT_TRUE(oExpect.Has("m_uSize < t_uSizeMax"));
    EXPECT_EQ(m_oStack.GetCount(), 64u);
    EXPECT_EQ(oExtra.GetStack(), nullptr);
    EXPECT_EQ(m_oStack[63].GetChildState(), nullptr);
    EXPECT_TRUE(m_oStack[63].HasFocus());
}

TEST_F(zGameStateStackTest, StatesAreFoundFromTheTopByKindOrExactClass)
{
    PushNew("A");
    zCOtherTestState* pOther = new zCOtherTestState("O");
    m_oStack.Push(c_oTime, *pOther);
    zCTestState& rTop = PushNew("B");
    EXPECT_EQ(m_oStack.FindState(zGetMetaClass<zCTestState>()), &rTop);
    EXPECT_EQ(m_oStack.FindState(zGetMetaClass<zCOtherTestState>()), pOther);
    EXPECT_EQ(m_oStack.FindExactState(zGetMetaClass<zCOtherTestState>()), pOther);
    EXPECT_EQ(m_oStack.FindExactState(zGetMetaClass<zIGameState>()), nullptr);
    g_vEvents.clear();
    m_oStack.StopAll();
    EXPECT_EQ(g_vEvents, (std::vector<std::string>{"A.stopping", "O.stopping", "B.stopping"}));
}

TEST_F(zGameStateStackTest, KeyActionsAreRegisteredWhileTheStateIsOnTheStack)
{
    zCTestState* pState = new zCTestState("K");
    zCGameStateInputKeyAction* pFirst =
        new zCGameStateInputKeyAction(*pState, zSInputKey::A, zSInputKeyModifier::NoModifier);
    zCGameStateInputKeyAction* pSecond =
        new zCGameStateInputKeyAction(*pState, zSInputKey::F, zSInputKeyModifier::NoModifier);
    // Each new action goes to the head of the list.
    EXPECT_EQ(pState->GetInputKeyActions().GetFirstNode(), pSecond);
    EXPECT_FALSE(pFirst->IsInModule());
    m_oStack.Push(c_oTime, *pState);
    EXPECT_TRUE(pFirst->IsInModule());
    EXPECT_TRUE(pSecond->IsInModule());
    pState->OnExit(c_oTime);
    EXPECT_FALSE(pFirst->IsInModule());
    pState->OnEnter(c_oTime);
    // An action destroyed with its state entered leaves the module and the list.
    delete pSecond;
    EXPECT_EQ(pState->GetInputKeyActions().GetLength(), 1u);
    delete pFirst;
    EXPECT_EQ(pState->GetInputKeyActions().GetLength(), 0u);
}

struct zSCursorCase
{
    zIGameState::ECursorMode m_eMode;
    zInt32 m_iHiddenBefore;
    bool m_bHiddenWhileFocused;
};

class zGameStateCursorTest : public zGameStateStackTest, public ::testing::WithParamInterface<zSCursorCase>
{
};

TEST_P(zGameStateCursorTest, FocusAppliesTheCursorModeAndLosingItRestoresTheCursor)
{
    const zSCursorCase& rCase = GetParam();
    zPlatform::SetCursorHidden(rCase.m_iHiddenBefore);
    zCTestState* pState = new zCTestState("M");
    pState->SetCursorMode(rCase.m_eMode);
    m_oStack.Push(c_oTime, *pState);
    EXPECT_EQ(zPlatform::IsCursorHidden(), rCase.m_bHiddenWhileFocused);
    EXPECT_EQ(zPlatform::IsCursorShown(), !rCase.m_bHiddenWhileFocused);
    m_oStack.Pop(c_oTime);
    EXPECT_EQ(zPlatform::IsCursorHidden(), rCase.m_iHiddenBefore != 0);
    EXPECT_EQ(zPlatform::IsCursorShown(), rCase.m_iHiddenBefore == 0);
    zPlatform::SetCursorHidden(0);
}

INSTANTIATE_TEST_SUITE_P(Modes, zGameStateCursorTest,
                         ::testing::Values(zSCursorCase{zIGameState::eCursorMode_Hide, 0, true},
                                           zSCursorCase{zIGameState::eCursorMode_Show, 1, false},
                                           zSCursorCase{zIGameState::eCursorMode_Keep, 0, false},
                                           zSCursorCase{zIGameState::eCursorMode_Keep, 1, true}));
} // namespace
