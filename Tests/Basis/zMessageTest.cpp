// Deferred messages: posting order, posts made while dispatching, removal of one
// target's messages (also by a handler, from within the dispatch) and relays.

#include "Basis/zCMessageRelay.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class zCTarget
{
public:
    zCTarget(const char* a_szName, std::vector<std::string>& a_rvLog) : m_sName(a_szName), m_rvLog(a_rvLog) {}
    virtual ~zCTarget() = default;

    void OnMessage(const zCNativeUnion& a_rArg)
    {
        m_rvLog.push_back(m_sName + std::to_string(a_rArg.m_i32Value));
        if (m_pPostTo != nullptr)
        {
            zCMessage& rMessage = zCMessage::PostMessage(*m_pPostTo);
            rMessage.SetMethod<&zCTarget::OnMessage>(*m_pPostedTarget);
            rMessage.m_oArg.m_i32Value = a_rArg.m_i32Value + 10;
            m_pPostTo = nullptr;
        }
        if (m_pRemoveFrom != nullptr)
            zCMessage::RemoveMessagesFor(*m_pRemoveFrom, *this);
    }

    std::string m_sName;
    std::vector<std::string>& m_rvLog;
    zCMessage::zTQueue* m_pPostTo = nullptr;
    zCTarget* m_pPostedTarget = nullptr;
    zCMessage::zTQueue* m_pRemoveFrom = nullptr;
};

// A target seen through a second base.
class zCOtherBase
{
public:
    virtual ~zCOtherBase() = default;
    zInt m_iPadding = 0;
};
class zCDerivedTarget : public zCOtherBase, public zCTarget
{
public:
    using zCTarget::zCTarget;
};

void _Post(zCMessage::zTQueue& a_rQueue, zCTarget& a_rTarget, zInt32 a_iArg)
{
    zCMessage& rMessage = zCMessage::PostMessage(a_rQueue);
    rMessage.SetMethod<&zCTarget::OnMessage>(a_rTarget);
    rMessage.m_oArg.m_i32Value = a_iArg;
    rMessage.m_oArg.m_eType = zUNativeUnion::Int32;
}
} // namespace

TEST(MessageQueue, DispatchRunsFirstInFirstOutIncludingPostsMadeMeanwhile)
{
    std::vector<std::string> vLog;
    zCTarget oA("A", vLog), oB("B", vLog), oC("C", vLog), oD("D", vLog);
    zCMessage::zTQueue lQueue;
    zCMessage::DispatchMessages(lQueue);
    EXPECT_TRUE(vLog.empty());
    oA.m_pPostTo = &lQueue;
    oA.m_pPostedTarget = &oD;
    _Post(lQueue, oA, 1);
    _Post(lQueue, oB, 2);
    _Post(lQueue, oC, 3);
    zCMessage::DispatchMessages(lQueue);
    EXPECT_EQ(vLog, (std::vector<std::string>{"A1", "B2", "C3", "D11"}));
    EXPECT_TRUE(lQueue.IsEmpty());
}

TEST(MessageQueue, RemovingOneTargetsMessagesKeepsTheOthersInOrder)
{
    std::vector<std::string> vLog;
    zCDerivedTarget oA("A", vLog);
    zCTarget oB("B", vLog);
    zCMessage::zTQueue lQueue;
    _Post(lQueue, oA, 1);
    _Post(lQueue, oB, 2);
    _Post(lQueue, oA, 3);
    _Post(lQueue, oB, 4);
    _Post(lQueue, oA, 5);
    // Posted through one base, found through the object.
    zCMessage::RemoveMessagesFor(lQueue, static_cast<zCOtherBase&>(oA));
    EXPECT_EQ(lQueue.GetLength(), 2u);
    zCMessage::DispatchMessages(lQueue);
    EXPECT_EQ(vLog, (std::vector<std::string>{"B2", "B4"}));
}

TEST(MessageQueue, AHandlerMayRemoveItsOwnTargetsMessages)
{
    std::vector<std::string> vLog;
    zCTarget oA("A", vLog), oB("B", vLog);
    zCMessage::zTQueue lQueue;
    // A despawns itself: its later messages go, its running one is already out.
    oA.m_pRemoveFrom = &lQueue;
    _Post(lQueue, oA, 1);
    _Post(lQueue, oB, 2);
    _Post(lQueue, oA, 3);
    _Post(lQueue, oB, 4);
    zCMessage::DispatchMessages(lQueue);
    EXPECT_EQ(vLog, (std::vector<std::string>{"A1", "B2", "B4"}));
    EXPECT_TRUE(lQueue.IsEmpty());
}

TEST(MessageQueue, MessagesWithoutTargetOrFunctionAreReportedNotCalled)
{
    zCMessage::zTQueue lQueue;
    zCMessage::PostMessage(lQueue);
    zCMessage& rNoFunction = zCMessage::PostMessage(lQueue);
    zCMessage::zTCall oCall;
    oCall.m_oImpl.m_pInstance = &lQueue;
    rNoFunction.SetCall(oCall);
    {
        zCExpectAssertions oExpect;
        zCMessage::DispatchMessages(lQueue);
        // The empty message lacks both.
        EXPECT_EQ(oExpect.Count(), 3u);
        EXPECT_TRUE(oExpect.Has("a_rMessage.m_pTarget != NULL"));
        EXPECT_TRUE(oExpect.Has("a_rMessage.m_oCall.m_oImpl.m_pfStub != NULL"));
    }
    EXPECT_TRUE(lQueue.IsEmpty());
}

TEST(MessageQueue, ClearingDropsEveryMessageUncalled)
{
    std::vector<std::string> vLog;
    zCTarget oA("A", vLog);
    zCMessage::zTQueue lQueue;
    _Post(lQueue, oA, 1);
    _Post(lQueue, oA, 2);
    zCMessage::ClearMessages(lQueue);
    EXPECT_TRUE(lQueue.IsEmpty());
    EXPECT_TRUE(vLog.empty());
}

TEST(MessageRelay, DeliversToItsBindingAndDropsMessagesWhileUnbound)
{
    std::vector<std::string> vLog;
    zCTarget oA("A", vLog);
    zCMessageRelay oRelay;
    zCMessage::zTQueue lQueue;
    oRelay.Post(lQueue).m_oArg.m_i32Value = 1;
    zCMessage::DispatchMessages(lQueue);
    EXPECT_TRUE(vLog.empty());

    oRelay.Bind(zCMessage::zTCall::FromMethod<&zCTarget::OnMessage>(oA));
    oRelay.Post(lQueue).m_oArg.m_i32Value = 2;
    oRelay.Post(lQueue).m_oArg.m_i32Value = 3;
    zCMessage::RemoveMessagesFor(lQueue, oRelay);
    oRelay.Post(lQueue).m_oArg.m_i32Value = 4;
    const zCMessageRelay oCopy(oRelay);
    EXPECT_TRUE(oCopy.IsBound());
    zCMessage::DispatchMessages(lQueue);
    EXPECT_EQ(vLog, (std::vector<std::string>{"A4"}));
}
