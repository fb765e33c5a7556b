#pragma once

// The colour the math code needs before the kernel offers it. It keeps the
// kernel's name and contract, so that it can be deleted here once its kernel twin
// lands and the includes point there instead.

#include "Kernel/zTypes.h"

// Classes the kernel will own sit in this namespace and are brought in by name:
// once the kernel's twin is included too, the two names collide at compile time
// instead of meeting silently at link time.
namespace zMathStandIn
{
// A colour of four float channels; opaque white by default.
class zCColor
{
public:
    constexpr zCColor() = default;
    constexpr zCColor(float a_fR, float a_fG, float a_fB, float a_fA) : m_fR(a_fR), m_fG(a_fG), m_fB(a_fB), m_fA(a_fA)
    {
    }

    bool operator==(const zCColor& a_rVal) const
    {
        return m_fR == a_rVal.m_fR && m_fG == a_rVal.m_fG && m_fB == a_rVal.m_fB && m_fA == a_rVal.m_fA;
    }
    bool operator!=(const zCColor& a_rVal) const { return !(*this == a_rVal); }

    // Channel-wise (1 - t) a + t b, unclamped.
    static zCColor Lerp(const zCColor& a_rA, const zCColor& a_rB, float a_fT)
    {
        const float fS = 1.0f - a_fT;
        return zCColor(fS * a_rA.m_fR + a_fT * a_rB.m_fR, fS * a_rA.m_fG + a_fT * a_rB.m_fG,
                       fS * a_rA.m_fB + a_fT * a_rB.m_fB, fS * a_rA.m_fA + a_fT * a_rB.m_fA);
    }

    float m_fR = 1.0f;
    float m_fG = 1.0f;
    float m_fB = 1.0f;
    float m_fA = 1.0f;
};
} // namespace zMathStandIn

using zMathStandIn::zCColor;
