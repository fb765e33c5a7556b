#pragma once

// What the safe signals share (zCTCallSafeSignal0 .. zCTCallSafeSignal2 derive
// from it). Handlers may add calls and remove any call, their own included, while
// the signal fires: the walk re-reads the live list at every step and Remove
// keeps m_uNextCall pointing at the next call to make, so nothing is skipped or
// made twice and calls added meanwhile are made in the same firing. Firing again
// from inside a handler is refused.

#include "Kernel/zCTVector.h"

template <class t_Call, class... t_Args>
class _zCTCallSafeSignalBase
{
public:
    _zCTCallSafeSignalBase() = default;
    ~_zCTCallSafeSignalBase() { zASSERT(m_uNextCall == zCt::uMax); }
    // Proxies point at their signal: a copy would leave them on the original.
    _zCTCallSafeSignalBase(const _zCTCallSafeSignalBase&) = delete;
    _zCTCallSafeSignalBase& operator=(const _zCTCallSafeSignalBase&) = delete;

    void Add(const t_Call& a_rCall) { m_vCalls.AddCopy(a_rCall); }

    // Removes the first equal call; a call that is not there is ignored.
    void Remove(const t_Call& a_rCall)
    {
        zUInt uIndex;
        if (!m_vCalls.Find(a_rCall, &uIndex))
            return;
        if (m_uNextCall != zCt::uMax && uIndex < m_uNextCall)
            --m_uNextCall;
        m_vCalls.RemoveAt(uIndex);
    }

    void Call(t_Args... a_tArgs)
    {
        if (m_uNextCall != zCt::uMax) [[unlikely]]
        {
            zAssertion::TestUIntEq((*this).m_uNextCall, zCt::uMax, true, "(*this).m_uNextCall", "zCt::uMax", zCODE_REF);
            return; // the outer firing goes on undisturbed
        }
        // uNextCall mirrors the member, and pCalls and uLength the list, so that the
        // next step does not wait on reloads: the member and the list are read again
        // after every call only to be compared, and a difference (a handler added
        // or removed calls) takes the values read.
        zUInt uNextCall = 1;
        m_uNextCall = 1;
        const t_Call* pCalls = m_vCalls.GetBuffer();
        zUInt uLength = m_vCalls.GetLength();
        while (uNextCall <= uLength)
        {
            // A copy: a handler that adds calls may move the list.
            const t_Call oCall = pCalls[uNextCall - 1];
            oCall.Call(a_tArgs...);
            if (m_uNextCall != uNextCall || m_vCalls.GetBuffer() != pCalls || m_vCalls.GetLength() != uLength)
                [[unlikely]]
            {
                uNextCall = _GetNextCall();
                pCalls = m_vCalls.GetBuffer();
                uLength = m_vCalls.GetLength();
            }
            m_uNextCall = ++uNextCall;
        }
        m_uNextCall = zCt::uMax;
    }

    zCTVector<t_Call> m_vCalls;
    // zCt::uMax while idle; while firing, the one-based position of the call being
    // made, which is also the index of the next one.
    zUInt m_uNextCall = zCt::uMax;

private:
    // Kept opaque: read inline, the compiler would merge it with the mirror and
    // bring the reload back onto every step.
    [[gnu::noipa]] zUInt _GetNextCall() const { return m_uNextCall; }
};
