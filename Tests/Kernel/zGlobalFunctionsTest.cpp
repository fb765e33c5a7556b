#include "Kernel/zGlobalFunctions.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_vCalls;

template <int t_iTag>
void Record(bool a_bInit)
{
    g_vCalls.push_back(std::to_string(t_iTag) + (a_bInit ? "+" : "-"));
}

struct zSGlobalListAccess : zCGlobalFunction
{
    using zCGlobalFunction::_BuildGlobalListIfNeeded;
};

// Runs each test on a global list of its own: the program's entries are set
// aside and put back afterwards.
class GlobalFunctions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_vCalls.clear();
        if (zCGlobalFunction::zCGlobalList* pList = zCGlobalFunction::GetBuiltGlobalList())
            m_lSaved.AppendList(*pList);
    }
    void TearDown() override
    {
        zSGlobalListAccess::_BuildGlobalListIfNeeded();
        zCGlobalFunction::GetGlobalList().AppendList(m_lSaved);
    }

    zCGlobalFunction::zCGlobalList m_lSaved;
};

std::vector<zUInt> Priorities()
{
    std::vector<zUInt> vPriorities;
    zCGlobalFunction::zCGlobalList& rList = zCGlobalFunction::GetGlobalList();
    for (zCGlobalFunction* p = rList.Begin(); p != rList.End(); p = zCGlobalFunction::zCGlobalList::Next(p))
        vPriorities.push_back(p->GetPriority());
    return vPriorities;
}
} // namespace

TEST_F(GlobalFunctions, InitRunsFromHighestPriorityAndTerminateFromLowest)
{
    zCGlobalFunction oTen(&Record<10>, 10);
    zCGlobalFunction oTwenty(&Record<20>, 20);
    zCGlobalFunction oFifteen(&Record<15>, 15);
    zCGlobalFunction::SortAll();
    EXPECT_EQ(zCGlobalFunction::InvokeAll(true), 3u);
    EXPECT_EQ(zCGlobalFunction::InvokeAll(false), 3u);
    EXPECT_EQ(g_vCalls, (std::vector<std::string>{"20+", "15+", "10+", "10-", "15-", "20-"}));
}

TEST_F(GlobalFunctions, EqualPrioritiesInitInRegistrationOrder)
{
    zCGlobalFunction oFirst(&Record<1>, 5);
    zCGlobalFunction oSecond(&Record<2>, 5);
    zCGlobalFunction oThird(&Record<3>, 5);
    zCGlobalFunction oHigher(&Record<9>, 6);
    zCGlobalFunction::SortAll();
    zCGlobalFunction::InvokeAll(true);
    zCGlobalFunction::InvokeAll(false);
    EXPECT_EQ(g_vCalls, (std::vector<std::string>{"9+", "1+", "2+", "3+", "3-", "2-", "1-", "9-"}));
}

TEST_F(GlobalFunctions, RegistrationInsertsAtTheHeadUntilSorted)
{
    zCGlobalFunction oOne(&Record<1>, 1);
    zCGlobalFunction oTwo(&Record<2>, 2);
    zCGlobalFunction oThree(&Record<3>, 1);
    EXPECT_EQ(Priorities(), (std::vector<zUInt>{1, 2, 1}));
    zCGlobalFunction::SortAll();
    EXPECT_EQ(Priorities(), (std::vector<zUInt>{2, 1, 1}));

    // Unsigned comparison: the largest values come first.
    zCGlobalFunction oHuge(&Record<4>, 0xFFFFFFFFu);
    zCGlobalFunction::SortAll();
    EXPECT_EQ(Priorities(), (std::vector<zUInt>{0xFFFFFFFFu, 2, 1, 1}));
}

TEST_F(GlobalFunctions, EachPhaseCallsAFunctionAtMostOnce)
{
    zCGlobalFunction oA(&Record<1>, 1);
    zCGlobalFunction oB(&Record<2>, 2);
    zCGlobalFunction::SortAll();
    EXPECT_EQ(zCGlobalFunction::InvokeAll(false), 2u); // never initialised: nothing to terminate
    EXPECT_TRUE(g_vCalls.empty());
    EXPECT_EQ(zCGlobalFunction::InvokeAll(true), 2u);
    EXPECT_EQ(zCGlobalFunction::InvokeAll(true), 2u);
    EXPECT_EQ(g_vCalls, (std::vector<std::string>{"2+", "1+"}));
    EXPECT_TRUE(oA.IsInitialized());
    zCGlobalFunction::InvokeAll(false);
    EXPECT_FALSE(oA.IsInitialized());
}

TEST_F(GlobalFunctions, EntriesWithoutFunctionKeepTheirPlaceAndAreNotCounted)
{
    zCGlobalFunction oLow(&Record<1>, 1);
    zCGlobalFunction oEmpty(&zCGlobalFunction::EmptyFunction, 2);
    zCGlobalFunction oNull(nullptr, 3);
    zCGlobalFunction oHigh(&Record<4>, 4);
    zCGlobalFunction::SortAll();
    EXPECT_EQ(Priorities(), (std::vector<zUInt>{4, 3, 2, 1}));
    EXPECT_EQ(zCGlobalFunction::InvokeAll(true), 2u);
    EXPECT_EQ(g_vCalls, (std::vector<std::string>{"4+", "1+"}));
    EXPECT_FALSE(oEmpty.Invoke(true));
    zCGlobalFunction::InvokeAll(false);
}

TEST_F(GlobalFunctions, EmptyOrUnbuiltListInvokesNothing)
{
    EXPECT_NE(zCGlobalFunction::GetBuiltGlobalList(), nullptr); // built, but emptied by the fixture
    EXPECT_EQ(zCGlobalFunction::InvokeAll(true), 0u);
    {
        zCGlobalFunction oOnly(&Record<1>, 1);
    }
    // The last entry's departure destroyed the list.
    EXPECT_EQ(zCGlobalFunction::GetBuiltGlobalList(), nullptr);
    EXPECT_EQ(__g_uGlobalNodeListBuilt_zCGlobalFunction_0, 0);
    EXPECT_EQ(zCGlobalFunction::InvokeAll(true), 0u);
    zCGlobalFunction oAgain(&Record<2>, 2);
    ASSERT_NE(zCGlobalFunction::GetBuiltGlobalList(), nullptr);
    EXPECT_EQ(zCGlobalFunction::GetGlobalList().GetLength(), 1u);
}

namespace
{
std::unique_ptr<zCGlobalFunction> g_pLater;
std::unique_ptr<zCGlobalFunction> g_pEarlier;

void RegisterTwoMore(bool a_bInit)
{
    Record<50>(a_bInit);
    if (a_bInit && !g_pLater)
    {
        g_pLater = std::make_unique<zCGlobalFunction>(&Record<40>, 40);
        g_pEarlier = std::make_unique<zCGlobalFunction>(&Record<60>, 60);
    }
}

void InvokeFromInside(bool)
{
    zCGlobalFunction::InvokeAll(true);
}
} // namespace

TEST_F(GlobalFunctions, EntriesBuiltDuringAPassTakeTheirSortedPlace)
{
    zCGlobalFunction oLow(&Record<10>, 10);
    zCGlobalFunction oRegistering(&RegisterTwoMore, 50);
    zCGlobalFunction oHigh(&Record<70>, 70);
    zCGlobalFunction::SortAll();
    zCGlobalFunction::InvokeAll(true);
    // The lower new entry is reached in the same pass, the higher one is not.
    EXPECT_EQ(g_vCalls, (std::vector<std::string>{"70+", "50+", "40+", "10+"}));
    EXPECT_EQ(Priorities(), (std::vector<zUInt>{70, 60, 50, 40, 10}));
    g_vCalls.clear();
    zCGlobalFunction::InvokeAll(true);
    EXPECT_EQ(g_vCalls, (std::vector<std::string>{"60+"}));
    zCGlobalFunction::InvokeAll(false);
    g_pLater.reset();
    g_pEarlier.reset();
}

TEST_F(GlobalFunctions, NestedInvokeAllIsAsserted)
{
    zCGlobalFunction oNesting(&InvokeFromInside, 1);
    zCExpectAssertions oExpect;
    zCGlobalFunction::InvokeAll(true);
    EXPECT_TRUE(oExpect.Has("ms_pCurrent == NULL"));
    EXPECT_TRUE(oExpect.Has("ms_bInvokingAll == false"));
    EXPECT_EQ(oExpect[0].m_sExpanded, "ms_pCurrent == 0");
}
