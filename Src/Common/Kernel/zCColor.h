#pragma once

// The engine's colour: four float channels, red, green, blue and alpha, normally
// in 0 to 1 and not clamped. Opaque white by default. The colour models, the
// text forms and the packed form come with the colour services.

#include "Kernel/zTypes.h"

class zCColor
{
public:
    constexpr zCColor() = default;
    constexpr zCColor(float a_fR, float a_fG, float a_fB, float a_fA) : m_fR(a_fR), m_fG(a_fG), m_fB(a_fB), m_fA(a_fA)
    {
    }

    constexpr bool operator==(const zCColor& a_rVal) const
    {
        return m_fR == a_rVal.m_fR && m_fG == a_rVal.m_fG && m_fB == a_rVal.m_fB && m_fA == a_rVal.m_fA;
    }
    constexpr bool operator!=(const zCColor& a_rVal) const { return !(*this == a_rVal); }

    float m_fR = 1.0f;
    float m_fG = 1.0f;
    float m_fB = 1.0f;
    float m_fA = 1.0f;
};
static_assert(sizeof(zCColor) == 16);
