// The small interfaces of the basis: game-object states, the program-wide list of
// resource actions, unique-name access, and the game-state texts and their hook.

#include "Basis/zIGoState.h"
#include "Basis/zIResourceAction.h"
#include "Basis/zIUniqueNameAccess.h"
#include "Basis/zSGameStateTexts.h"
#include "Reflection/zIBufferMetaClass.h"
#include "Support/zTestAssert.h"
#include "zBasisTestClasses.h"

#include <gtest/gtest.h>

namespace
{
class zCTestResourceAction : public zIResourceAction
{
};
} // namespace

class zCTestGoState : public zIGoState
{
    zMETA_CLASS(zCTestGoState, zIGoState, 4928030) public : zUInt32 m_uValue = 0;
};

TEST(ResourceAction, TheListGoesWithItsLastActionAndIsBuiltAgainByTheNext)
{
    EXPECT_EQ(zIResourceAction::GetGlobalList(), nullptr);
    {
        zCTestResourceAction oFirst;
        {
            zCTestResourceAction oSecond;
            ASSERT_NE(zIResourceAction::GetGlobalList(), nullptr);
            EXPECT_EQ(zIResourceAction::GetGlobalList()->GetLength(), 2u);
            EXPECT_EQ(zIResourceAction::GetGlobalList()->GetFirstNode(), &oSecond);
        }
        EXPECT_EQ(zIResourceAction::GetGlobalList()->GetLength(), 1u);
    }
    EXPECT_EQ(zIResourceAction::GetGlobalList(), nullptr);
    zCTestResourceAction oThird;
    ASSERT_NE(zIResourceAction::GetGlobalList(), nullptr);
    EXPECT_EQ(zIResourceAction::GetGlobalList()->GetFirstNode(), &oThird);
}

TEST(GoState, StatesAreCreatedFromStateClassesOnly)
{
    zIGoState* pState = zGetMetaClass<zCTestGoState>().CreateObjectPtrT<zIGoState>();
    ASSERT_NE(pState, nullptr);
    EXPECT_EQ(pState->GetMetaClassId(), 4928030u);
    zGetMetaClass<zCTestGoState>().DeleteObject(pState);
    {
        zCExpectAssertions oExpect;
        EXPECT_EQ(zGetMetaClass<zCTestAtom>().CreateObjectPtrT<zIGoState>(), nullptr);
        EXPECT_TRUE(oExpect.Has("(*this).IsKindOf(zGetMetaClass<t_Type>())"));
    }
    EXPECT_EQ(zToStd(zGetMetaClass<zIGoState>().GetLabel()), "GameObject State");
    EXPECT_TRUE(zGetMetaClass<zIGoState>().IsAbstract());
    // State buffers keep their states in a reflected vector, a kind of buffer.
    const zIMetaClass& rVector = zGetMetaClass<zCTVector<zIGoState*>>();
    EXPECT_EQ(rVector.GetSuperClass(), &zGetMetaClass<zCTBuffer<zIGoState*>>());
    EXPECT_FALSE(rVector.GetAdapters().IsEmpty());
}

TEST(UniqueNameAccess, IsAnAbstractAccessInterface)
{
    const zIMetaClass& rAccess = zGetMetaClass<zIUniqueNameAccess>();
    EXPECT_EQ(rAccess.GetId(), 2635714u);
    EXPECT_TRUE(rAccess.IsAbstract());
    EXPECT_EQ(rAccess.GetSuperClass(), &zGetMetaClass<zIAccess>());
    EXPECT_TRUE(zGetMetaClass<zIResourceAction>().IsAbstract());
    EXPECT_EQ(zGetMetaClass<zIResourceAction>().GetId(), 116414615u);
}

namespace
{
std::vector<std::string> g_vHookCalls;

void _Hook(const zSGameStateTexts& a_rTexts)
{
    // What was published before, then what is being published.
    g_vHookCalls.push_back(zToStd(g_CurrentGameStateTexts.m_sFirst) + ">" + zToStd(a_rTexts.m_sFirst));
}

void _HookWithoutObject(void* a_pObject, const zSGameStateTexts& a_rTexts)
{
    g_vHookCalls.push_back((a_pObject == nullptr ? "null:" : "object:") + zToStd(a_rTexts.m_sThird));
}
} // namespace

TEST(GameStateTexts, TheHookSeesThePreviousTextsThenTheNewOnesBecomeCurrent)
{
    g_vHookCalls.clear();
    zPublishGameStateTexts(zSGameStateTexts(zCTStrLiteral<char>("menu"), zCTStrLiteral<char>("m3")));
    EXPECT_EQ(zToStd(g_CurrentGameStateTexts.m_sFirst), "menu");
    EXPECT_TRUE(g_CurrentGameStateTexts.m_sSecond.IsEmpty());
    EXPECT_EQ(zToStd(g_CurrentGameStateTexts.m_sThird), "m3");
    EXPECT_TRUE(g_vHookCalls.empty());

    g_GameStateTextsHook = zCTCall1<const zSGameStateTexts&, void>::FromFunction(&_Hook);
    zPublishGameStateTexts(zSGameStateTexts(zCTStrLiteral<char>("play"), zCTStrLiteral<char>("p3")));
    EXPECT_EQ(g_vHookCalls, (std::vector<std::string>{"menu>play"}));
    EXPECT_EQ(zToStd(g_CurrentGameStateTexts.m_sFirst), "play");

    // A hook with a function and no object is still called.
    g_GameStateTextsHook = zCTCall1<const zSGameStateTexts&, void>();
    g_GameStateTextsHook.m_oImpl.m_pfStub = &_HookWithoutObject;
    zPublishGameStateTexts(zSGameStateTexts());
    EXPECT_EQ(g_vHookCalls.back(), "null:");
    EXPECT_TRUE(g_CurrentGameStateTexts.m_sFirst.IsEmpty());

    g_GameStateTextsHook = zCTCall1<const zSGameStateTexts&, void>();
    EXPECT_TRUE(g_GameStateTextsHook.IsNull());
}
