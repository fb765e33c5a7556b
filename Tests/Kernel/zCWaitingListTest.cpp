#include "Kernel/zCWaitingList.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct zSWaiter
{
    char m_cName;
    zCWaitingTicket m_oTicket;
};

// The queue, front first, with a '*' behind each granted ticket.
std::string Queue(const zCWaitingList& a_rList, const zSWaiter* a_aWaiters, zUInt a_uCount)
{
    std::string sQueue;
    for (const zCWaitingTicket* pTicket = a_rList.GetFirstTicket(); pTicket != nullptr;
         pTicket = zCWaitingList::GetNextTicket(pTicket))
    {
        for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
            if (&a_aWaiters[uIndex].m_oTicket == pTicket)
                sQueue += a_aWaiters[uIndex].m_cName;
        if (pTicket->IsGranted())
            sQueue += '*';
    }
    return sQueue;
}
} // namespace

TEST(WaitingList, BudgetGrantsTheFrontAndUsedTicketsRotate)
{
    zSWaiter aWaiters[] = {{'A', {}}, {'B', {}}, {'C', {}}, {'D', {}}};
    zCWaitingList oList;
    oList.SetGrantBudget(2);
    for (zSWaiter& rWaiter : aWaiters)
        oList.AddTicket(rWaiter.m_oTicket);
    EXPECT_TRUE(aWaiters[0].m_oTicket.IsQueued());
    EXPECT_EQ(aWaiters[0].m_oTicket.GetWaitingList(), &oList);

    oList.Update();
    EXPECT_EQ(Queue(oList, aWaiters, 4), "A*B*CD");
    EXPECT_TRUE(aWaiters[0].m_oTicket.TryUse());
    EXPECT_TRUE(aWaiters[1].m_oTicket.TryUse());
    EXPECT_FALSE(aWaiters[2].m_oTicket.TryUse());
    EXPECT_EQ(oList.GetUsesCount(), 2u);

    // A and B used their grants: to the back; C and D are granted.
    oList.Update();
    EXPECT_EQ(Queue(oList, aWaiters, 4), "C*D*AB");
    EXPECT_EQ(oList.GetUsesCount(), 0u);
    EXPECT_EQ(aWaiters[2].m_oTicket.GetGrantCount(), 1u);

    // Unused grants stay: C and D are granted again, in a row.
    oList.Update();
    EXPECT_EQ(Queue(oList, aWaiters, 4), "C*D*AB");
    EXPECT_EQ(aWaiters[2].m_oTicket.GetGrantCount(), 2u);
    oList.RemoveAllTickets();
    EXPECT_FALSE(aWaiters[2].m_oTicket.IsQueued());
    EXPECT_EQ(aWaiters[2].m_oTicket.GetWaitingList(), nullptr);
}

TEST(WaitingList, NoBudgetGrantsAllAndTheLimitForcesTurns)
{
    zSWaiter aWaiters[] = {{'A', {}}, {'B', {}}, {'C', {}}};
    zCWaitingList oList;
    oList.SetConsecutiveLimit(1);
    for (zSWaiter& rWaiter : aWaiters)
        oList.AddTicket(rWaiter.m_oTicket);
    oList.Update();
    EXPECT_EQ(Queue(oList, aWaiters, 3), "A*B*C*");
    oList.Update(); // grant counts reach 2: one more than the limit
    EXPECT_EQ(aWaiters[0].m_oTicket.GetGrantCount(), 2u);

    // All over the limit: each goes to the back and, met again, is granted anew
    // within the same walk.
    oList.Update();
    EXPECT_EQ(Queue(oList, aWaiters, 3), "A*B*C*");
    EXPECT_EQ(aWaiters[0].m_oTicket.GetGrantCount(), 1u);
    EXPECT_EQ(aWaiters[2].m_oTicket.GetGrantCount(), 1u);

    // With a budget, tickets past it keep their turn at the back.
    oList.SetGrantBudget(1);
    aWaiters[0].m_oTicket.TryUse();
    oList.Update();
    EXPECT_EQ(Queue(oList, aWaiters, 3), "B*C*A");
    oList.RemoveAllTickets();
}

TEST(WaitingList, SingleTicketIsAlwaysGranted)
{
    zSWaiter oWaiter{'A', {}};
    zCWaitingList oList;
    oList.SetConsecutiveLimit(0);
    oList.AddTicket(oWaiter.m_oTicket);
    for (int i = 0; i < 3; ++i)
    {
        oList.Update();
        EXPECT_TRUE(oWaiter.m_oTicket.IsGranted());
        EXPECT_FALSE(oWaiter.m_oTicket.IsUsed());
        EXPECT_TRUE(oWaiter.m_oTicket.TryUse());
    }
    EXPECT_EQ(oWaiter.m_oTicket.GetGrantCount(), 3u);
    EXPECT_EQ(oList.GetUsesCount(), 3u); // no walk resets it
    oWaiter.m_oTicket.Leave();
    EXPECT_FALSE(oWaiter.m_oTicket.IsInList());
    oList.Update(); // empty: nothing happens
}

TEST(WaitingList, RequeueGoesToTheBackUngranted)
{
    zSWaiter aWaiters[] = {{'A', {}}, {'B', {}}};
    zCWaitingList oList;
    oList.AddTicket(aWaiters[0].m_oTicket);
    oList.AddTicket(aWaiters[1].m_oTicket);
    oList.Update();
    aWaiters[0].m_oTicket.Requeue();
    EXPECT_EQ(Queue(oList, aWaiters, 2), "B*A");
    EXPECT_EQ(aWaiters[0].m_oTicket.GetGrantCount(), 0u);
    aWaiters[1].m_oTicket.Leave();
    aWaiters[0].m_oTicket.Leave();
    EXPECT_EQ(oList.GetLength(), 0u);
}

TEST(WaitingList, MisuseIsReported)
{
    zCExpectAssertions oExpect;
    zSWaiter aWaiters[] = {{'A', {}}, {'B', {}}};
    {
        zCWaitingList oList;
        zCWaitingList oOther;
        oList.AddTicket(aWaiters[0].m_oTicket);
        oList.AddTicket(aWaiters[0].m_oTicket);
        EXPECT_TRUE(oExpect.Has("a_rTicket.IsInList() == false"));
        oList.RemoveTicket(aWaiters[1].m_oTicket);
        EXPECT_TRUE(oExpect.Has("a_rTicket.IsInList()"));
        oOther.RemoveTicket(aWaiters[0].m_oTicket);
        EXPECT_TRUE(oExpect.Has("m_aWaitingList.Contains(a_rTicket)"));
        EXPECT_EQ(oList.GetLength(), 1u);
        oExpect.Clear();
        // Destroyed while holding a ticket: reported, and the ticket let go.
    }
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_aWaitingList.IsEmpty()");
    EXPECT_FALSE(aWaiters[0].m_oTicket.IsInList());
    EXPECT_EQ(aWaiters[0].m_oTicket.GetWaitingList(), nullptr);
}
