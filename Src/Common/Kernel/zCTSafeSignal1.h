#pragma once

// A safe signal of one argument (see zCTCallSafeSignalBase.h), and the proxy: a
// one-call connection that its owner binds, attaches and detaches, and that
// detaches itself when destroyed. The signal does not know its proxies: they must
// be detached before the signal goes.

#include "Kernel/zCTCall1.h"
#include "Kernel/zCTCallSafeSignalBase.h"

template <class A1, class R>
class zCTCallSafeSignal1 : public _zCTCallSafeSignalBase<zCTCall1<A1, R>, A1>
{
};

template <class A1, class R>
class zCTCallSafeSignal1Proxy
{
public:
    using zCSignal = zCTCallSafeSignal1<A1, R>;
    using zCCall = zCTCall1<A1, R>;

    zCTCallSafeSignal1Proxy() = default;
    ~zCTCallSafeSignal1Proxy()
    {
        if (m_pSignal != nullptr)
        {
            m_pSignal->Remove(m_oCallCopy);
            m_pSignal = nullptr;
        }
    }
    // The signal's list holds a copy of the call: two proxies would remove it twice.
    zCTCallSafeSignal1Proxy(const zCTCallSafeSignal1Proxy&) = delete;
    zCTCallSafeSignal1Proxy& operator=(const zCTCallSafeSignal1Proxy&) = delete;

    bool IsAttached() const { return m_pSignal != nullptr; }

    // The call to bind, while detached.
    zCCall& GrabCall()
    {
        if (!_TestDetached(zCODE_REF)) [[unlikely]]
        {
            // Rebinding now would lose the copy in the signal's list: hand out scratch.
            static zCCall s_oScratch;
            s_oScratch = zCCall();
            return s_oScratch;
        }
        return m_oCallCopy;
    }

    void Attach(zCSignal& a_rSignal)
    {
        if (!_TestDetached(zCODE_REF)) [[unlikely]]
            return;
        zASSERT(m_oCallCopy.IsNotNull());
        if (m_oCallCopy.IsNull()) [[unlikely]]
            return;
        a_rSignal.Add(m_oCallCopy);
        m_pSignal = &a_rSignal;
    }

    // Removing through the signal keeps a firing in progress on the right call.
    void Detach()
    {
        zASSERT(IsAttached());
        if (m_pSignal == nullptr) [[unlikely]]
            return;
        m_pSignal->Remove(m_oCallCopy);
        m_pSignal = nullptr;
    }

    zCSignal* m_pSignal = nullptr;
    zCCall m_oCallCopy;

private:
    bool _TestDetached(const zCCodeRef& a_rCodeRef) const
    {
        if (m_pSignal == nullptr) [[likely]]
            return true;
        const zSizeT stSignal = zSizeT(m_pSignal);
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("zSizeT(m_pSignal)", stSignal)};
        zAssertion::_FailWithOperands("m_pSignal == nullptr", "m_pSignal == nullptr", a_rCodeRef, aOperands, 1);
        return false;
    }
};
