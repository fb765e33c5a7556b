#pragma once

// A range: minimum then maximum, kept ordered by the checked setters.

#include "Kernel/zAssert.h"

template <class T>
class zCTInterval
{
public:
    void SetMin(const T& a_tMin)
    {
        zASSERT_LE(a_tMin, m_tMax);
        m_tMin = a_tMin;
    }
    void SetMax(const T& a_tMax)
    {
        zASSERT_LE(m_tMin, a_tMax);
        m_tMax = a_tMax;
    }
    // Equal ends are a valid range.
    void SetMinAndMax(const T& a_tMin, const T& a_tMax)
    {
        zASSERT_LE(a_tMin, a_tMax);
        m_tMin = a_tMin;
        m_tMax = a_tMax;
    }
    const T& GetMin() const { return m_tMin; }
    const T& GetMax() const { return m_tMax; }

    T m_tMin{};
    T m_tMax{};
};
