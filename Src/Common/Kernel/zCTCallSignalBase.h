#pragma once

// What the plain signals share (zCTCallSignal0 .. zCTCallSignal2 derive from it):
// an ordered list of callables, all called in order when the signal fires. No
// bookkeeping: calls added while firing wait for the next firing, and handlers
// must not remove calls while it fires.

#include "Kernel/zCTVector.h"

template <class t_Call, class... t_Args>
class _zCTCallSignalBase
{
public:
    // No duplicate test: a call added twice is made twice.
    void Add(const t_Call& a_rCall) { m_vCalls.AddCopy(a_rCall); }

    // Removes the first equal call, keeping the order of the others.
    void Remove(const t_Call& a_rCall)
    {
        if (!m_vCalls.Remove(a_rCall)) [[unlikely]]
            zASSERT_FALSE_MSG("No signal found to remove");
    }

    void Call(t_Args... a_tArgs) const
    {
        // The count is read once; the current length only keeps a handler that
        // removed calls anyway from reading past the list.
        const zUInt uCount = m_vCalls.GetLength();
        for (zUInt uIndex = 0; uIndex < uCount && uIndex < m_vCalls.GetLength(); ++uIndex)
        {
            // A copy: a handler that adds calls may move the list.
            const t_Call oCall = m_vCalls[uIndex];
            oCall.Call(a_tArgs...);
        }
    }

    zCTVector<t_Call> m_vCalls;
};
