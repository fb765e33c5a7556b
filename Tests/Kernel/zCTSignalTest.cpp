#include "Kernel/zCTSafeSignal0.h"
#include "Kernel/zCTSafeSignal1.h"
#include "Kernel/zCTSafeSignal2.h"
#include "Kernel/zCTSignal0.h"
#include "Kernel/zCTSignal1.h"
#include "Kernel/zCTSignal2.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
using zCCall = zCTCall1<int, void>;

// A named handler that writes its name to a shared log and then runs its action.
struct zCHandler
{
    void On(int a_iValue)
    {
        m_psLog->push_back(m_cName);
        m_iLastValue = a_iValue;
        if (m_fAction)
            m_fAction();
    }
    zCCall GetCall() { return zCCall::FromMethod<&zCHandler::On>(*this); }

    char m_cName = '?';
    std::string* m_psLog = nullptr;
    int m_iLastValue = 0;
    std::function<void()> m_fAction;
};

class Signals : public ::testing::Test
{
public:
    Signals()
    {
        for (int i = 0; i < 4; ++i)
        {
            m_aHandlers[i].m_cName = char('A' + i);
            m_aHandlers[i].m_psLog = &m_sLog;
        }
    }

    zCHandler& H(char a_cName) { return m_aHandlers[a_cName - 'A']; }
    zCCall CallOf(char a_cName) { return H(a_cName).GetCall(); }

    // The handler names of a signal's list, in order.
    template <class t_Signal>
    std::string Names(const t_Signal& a_rSignal)
    {
        std::string sNames;
        for (zUInt uIndex = 0; uIndex < a_rSignal.m_vCalls.GetLength(); ++uIndex)
            for (zCHandler& rHandler : m_aHandlers)
                if (a_rSignal.m_vCalls[uIndex] == rHandler.GetCall())
                    sNames += rHandler.m_cName;
        return sNames;
    }

    template <class t_Signal>
    std::string Fire(t_Signal& a_rSignal)
    {
        m_sLog.clear();
        a_rSignal.Call(7);
        return m_sLog;
    }

    zCHandler m_aHandlers[4];
    std::string m_sLog;
};
} // namespace

TEST_F(Signals, PlainSignalCallsInOrderAndRemovesFirstOccurrence)
{
    zCTCallSignal1<int, void> oSignal;
    EXPECT_EQ(Fire(oSignal), "");
    oSignal.Add(CallOf('A'));
    oSignal.Add(CallOf('B'));
    oSignal.Add(CallOf('A'));
    EXPECT_EQ(Fire(oSignal), "ABA");
    EXPECT_EQ(H('B').m_iLastValue, 7);
    oSignal.Remove(CallOf('A'));
    EXPECT_EQ(Names(oSignal), "BA");

    zCExpectAssertions oExpect;
    oSignal.Remove(CallOf('C'));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "false");
    EXPECT_EQ(oExpect[0].m_sWritten, "No signal found to remove");
    EXPECT_EQ(Names(oSignal), "BA");
}

TEST_F(Signals, PlainSignalMakesCallsAddedWhileFiringNextTime)
{
    zCTCallSignal1<int, void> oSignal;
    oSignal.Add(CallOf('A'));
    oSignal.Add(CallOf('B'));
    bool bAdded = false;
    H('A').m_fAction = [&]
    {
        // Eight more calls, once: the list's block moves under the firing.
        for (int i = 0; i < 8 && !bAdded; ++i)
            oSignal.Add(CallOf('D'));
        bAdded = true;
    };
    EXPECT_EQ(Fire(oSignal), "AB");
    EXPECT_EQ(Fire(oSignal), "ABDDDDDDDD");

    // Removing while firing is the caller's fault; the walk still stays in the list.
    zCTCallSignal1<int, void> oShrinking;
    oShrinking.Add(CallOf('A'));
    oShrinking.Add(CallOf('B'));
    oShrinking.Add(CallOf('C'));
    H('A').m_fAction = [&]
    {
        oShrinking.Remove(CallOf('B'));
        oShrinking.Remove(CallOf('C'));
    };
    EXPECT_EQ(Fire(oShrinking), "A");
}

// The changes a handler makes while a safe signal fires the calls A, B, C.
TEST_F(Signals, SafeSignalFollowsChangesMadeWhileFiring)
{
    struct zSCase
    {
        const char* m_szName;
        std::function<void(Signals&, zCTCallSafeSignal1<int, void>&)> m_fArrange;
        const char* m_szCalled;
        const char* m_szRemaining;
    };
    const zSCase aCases[] = {
        {"A removes itself",
         [](Signals& a_rT, auto& a_rS) { a_rT.H('A').m_fAction = [&] { a_rS.Remove(a_rT.CallOf('A')); }; }, "ABC",
         "BC"},
        {"A removes C",
         [](Signals& a_rT, auto& a_rS) { a_rT.H('A').m_fAction = [&] { a_rS.Remove(a_rT.CallOf('C')); }; }, "AB", "AB"},
        {"B removes A",
         [](Signals& a_rT, auto& a_rS) { a_rT.H('B').m_fAction = [&] { a_rS.Remove(a_rT.CallOf('A')); }; }, "ABC",
         "BC"},
        {"C removes A and itself",
         [](Signals& a_rT, auto& a_rS)
         {
             a_rT.H('C').m_fAction = [&]
             {
                 a_rS.Remove(a_rT.CallOf('A'));
                 a_rS.Remove(a_rT.CallOf('C'));
             };
         },
         "ABC", "B"},
        {"A removes itself then B",
         [](Signals& a_rT, auto& a_rS)
         {
             a_rT.H('A').m_fAction = [&]
             {
                 a_rS.Remove(a_rT.CallOf('A'));
                 a_rS.Remove(a_rT.CallOf('B'));
             };
         },
         "AC", "C"},
        {"A adds D", [](Signals& a_rT, auto& a_rS) { a_rT.H('A').m_fAction = [&] { a_rS.Add(a_rT.CallOf('D')); }; },
         "ABCD", "ABCD"},
        // The list keeps its length: only the calls it holds tell the change.
        {"A removes C and adds D",
         [](Signals& a_rT, auto& a_rS)
         {
             a_rT.H('A').m_fAction = [&]
             {
                 a_rS.Remove(a_rT.CallOf('C'));
                 a_rS.Add(a_rT.CallOf('D'));
             };
         },
         "ABD", "ABD"},
        {"B removes A and adds D",
         [](Signals& a_rT, auto& a_rS)
         {
             a_rT.H('B').m_fAction = [&]
             {
                 a_rS.Remove(a_rT.CallOf('A'));
                 a_rS.Add(a_rT.CallOf('D'));
             };
         },
         "ABCD", "BCD"},
        {"B removes an absent call",
         [](Signals& a_rT, auto& a_rS) { a_rT.H('B').m_fAction = [&] { a_rS.Remove(a_rT.CallOf('D')); }; }, "ABC",
         "ABC"},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szName);
        zCTCallSafeSignal1<int, void> oSignal;
        for (char cName : {'A', 'B', 'C'})
            oSignal.Add(CallOf(cName));
        rCase.m_fArrange(*this, oSignal);
        EXPECT_EQ(Fire(oSignal), rCase.m_szCalled);
        EXPECT_EQ(Names(oSignal), rCase.m_szRemaining);
        EXPECT_EQ(oSignal.m_uNextCall, zCt::uMax);
        for (zCHandler& rHandler : m_aHandlers)
            rHandler.m_fAction = nullptr;
        EXPECT_EQ(Fire(oSignal), rCase.m_szRemaining); // each remaining call once
    }
}

TEST_F(Signals, SafeSignalRefusesToFireFromItsOwnHandler)
{
    zCTCallSafeSignal1<int, void> oSignal;
    EXPECT_EQ(Fire(oSignal), ""); // empty: passes its check and ends idle
    EXPECT_EQ(oSignal.m_uNextCall, zCt::uMax);
    oSignal.Add(CallOf('A'));
    oSignal.Add(CallOf('B'));
    oSignal.Add(CallOf('B'));
    H('A').m_fAction = [&] { oSignal.Call(1); };
    zCExpectAssertions oExpect;
    EXPECT_EQ(Fire(oSignal), "ABB"); // the nested firing made no call
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(*this).m_uNextCall == zCt::uMax");
    EXPECT_EQ(oExpect[0].Operand("a_uValA"), "1");
    EXPECT_EQ(oExpect[0].Operand("a_uValB"), "4294967295");
    EXPECT_EQ(oSignal.m_uNextCall, zCt::uMax);

    oSignal.Remove(CallOf('B')); // only the first of the two
    EXPECT_EQ(Names(oSignal), "AB");
}

TEST_F(Signals, SafeSignalDestroyedWhileFiringIsReported)
{
    zCExpectAssertions oExpect;
    {
        zCTCallSafeSignal1<int, void> oSignal;
        oSignal.m_uNextCall = 1; // as inside one of its handlers
    }
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_uNextCall == zCt::uMax");
}

TEST_F(Signals, EveryArityPassesItsArguments)
{
    int iCount = 0;
    auto oCount = [&iCount] { ++iCount; };
    auto oAdd = [](int& a_riTotal, int a_iValue) { a_riTotal += a_iValue; };

    zCTCallSignal0<void> oPlain0;
    zCTCallSafeSignal0<void> oSafe0;
    oPlain0.Add(zCTCall0<void>::FromFunctor(oCount));
    oSafe0.Add(zCTCall0<void>::FromFunctor(oCount));
    oPlain0.Call();
    oSafe0.Call();
    EXPECT_EQ(iCount, 2);

    zCTCallSignal2<int&, int, void> oPlain2;
    zCTCallSafeSignal2<int&, int, void> oSafe2;
    oPlain2.Add(zCTCall2<int&, int, void>::FromFunctor(oAdd));
    oSafe2.Add(zCTCall2<int&, int, void>::FromFunctor(oAdd));
    oSafe2.Add(zCTCall2<int&, int, void>::FromFunctor(oAdd));
    int iTotal = 0;
    oPlain2.Call(iTotal, 3);
    oSafe2.Call(iTotal, 5);
    EXPECT_EQ(iTotal, 13);
}

TEST_F(Signals, ProxyAttachesDetachesAndFollowsItsOwner)
{
    zCTCallSafeSignal1<int, void> oSignal, oOther;
    oSignal.Add(CallOf('A'));
    {
        zCTCallSafeSignal1Proxy<int, void> oProxy;
        EXPECT_FALSE(oProxy.IsAttached());
        oProxy.GrabCall() = CallOf('B');
        oProxy.Attach(oSignal);
        EXPECT_TRUE(oProxy.IsAttached());
        EXPECT_EQ(Fire(oSignal), "AB");

        // Re-targeting: detach, bind, attach elsewhere.
        oProxy.Detach();
        oProxy.GrabCall() = CallOf('C');
        oProxy.Attach(oOther);
        EXPECT_EQ(Names(oSignal), "A");
        EXPECT_EQ(Fire(oOther), "C");
    } // destroyed while attached
    EXPECT_EQ(Names(oOther), "");

    // Detached by a handler of the signal it is attached to: the firing stays right.
    zCTCallSafeSignal1Proxy<int, void> oProxy;
    oProxy.GrabCall() = CallOf('C');
    oSignal.Add(CallOf('B'));
    oProxy.Attach(oSignal);
    H('A').m_fAction = [&] { oProxy.Detach(); };
    EXPECT_EQ(Fire(oSignal), "AB");
    EXPECT_FALSE(oProxy.IsAttached());
    H('B').m_fAction = [&] { oProxy.Attach(oSignal); };
    H('A').m_fAction = nullptr;
    EXPECT_EQ(Fire(oSignal), "ABC"); // attached while firing: made in the same firing
    oProxy.Detach();
}

TEST_F(Signals, ProxyMisuseIsReported)
{
    zCTCallSafeSignal1<int, void> oSignal;
    zCTCallSafeSignal1Proxy<int, void> oProxy;
    zCExpectAssertions oExpect;

    oProxy.Attach(oSignal); // an empty call
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_oCallCopy.IsNotNull()");
    EXPECT_FALSE(oProxy.IsAttached());
    oProxy.Detach();
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[1].m_sWritten, "IsAttached()");

    oProxy.GrabCall() = CallOf('A');
    oProxy.Attach(oSignal);
    oExpect.Clear();
    oProxy.Attach(oSignal);
    zCCall& rGrabbed = oProxy.GrabCall();
    ASSERT_EQ(oExpect.Count(), 2u);
    for (zUInt uIndex = 0; uIndex < 2; ++uIndex)
    {
        EXPECT_EQ(oExpect[uIndex].m_sWritten, "m_pSignal == nullptr");
        EXPECT_EQ(oExpect[uIndex].Operand("zSizeT(m_pSignal)"), std::to_string(zSizeT(&oSignal)));
    }
    // Binding what was handed out leaves the attached call alone.
    rGrabbed = CallOf('B');
    EXPECT_TRUE(oProxy.m_oCallCopy == CallOf('A'));
    EXPECT_EQ(Names(oSignal), "A");
    oProxy.Detach();
    EXPECT_EQ(Names(oSignal), "");
}
