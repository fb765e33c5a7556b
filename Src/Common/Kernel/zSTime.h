#pragma once

// The frame time every update step receives: the seconds since the previous step
// and the seconds since the clock started.

#include "Kernel/zAssert.h"

struct zSTime
{
    constexpr zSTime() = default;
    constexpr zSTime(float a_fDeltaTime, float a_fCurrentTime)
        : m_fDeltaTime(a_fDeltaTime), m_fCurrentTime(a_fCurrentTime)
    {
    }

    // A continued assertion still stores the result.
    void Increment(float a_fDelta)
    {
        zASSERT(a_fDelta >= 0.0f);
        m_fDeltaTime = a_fDelta;
        m_fCurrentTime += a_fDelta;
    }

    void SetCurrent(float a_fNewCurrent)
    {
        zASSERT(a_fNewCurrent > m_fCurrentTime);
        m_fDeltaTime = a_fNewCurrent - m_fCurrentTime;
        m_fCurrentTime = a_fNewCurrent;
    }

    float m_fDeltaTime = 0.0f;
    float m_fCurrentTime = 0.0f;
};
static_assert(sizeof(zSTime) == 8);
