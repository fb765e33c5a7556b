#pragma once

// Two floats: screen and UI positions, blend factors, and the XZ plane of the
// world (x stays x, y carries z).

#include "Math/zMathBase.h"

class zCVec3;

class zCVec2
{
public:
    static const zCVec2 Null;
    static const zCVec2 UnitAll;

    constexpr zCVec2() = default;
    constexpr zCVec2(float a_fX, float a_fY) : m_fX(a_fX), m_fY(a_fY) {}
    // (x, z) of a 3D vector.
    explicit zCVec2(const zCVec3& a_rv3Val);

    bool operator==(const zCVec2& a_rv2Val) const { return m_fX == a_rv2Val.m_fX && m_fY == a_rv2Val.m_fY; }
    bool operator!=(const zCVec2& a_rv2Val) const { return !(*this == a_rv2Val); }
    // Against (x, z) of a 3D vector.
    bool operator==(const zCVec3& a_rv3Val) const;
    // True only when the relation holds for both components.
    bool operator>(const zCVec2& a_rv2Val) const { return m_fX > a_rv2Val.m_fX && m_fY > a_rv2Val.m_fY; }
    bool operator>=(const zCVec2& a_rv2Val) const { return m_fX >= a_rv2Val.m_fX && m_fY >= a_rv2Val.m_fY; }
    bool operator<=(const zCVec2& a_rv2Val) const { return m_fX <= a_rv2Val.m_fX && m_fY <= a_rv2Val.m_fY; }

    zCVec2 operator+(const zCVec2& a_rv2Val) const { return zCVec2(m_fX + a_rv2Val.m_fX, m_fY + a_rv2Val.m_fY); }
    zCVec2 operator-(const zCVec2& a_rv2Val) const { return zCVec2(m_fX - a_rv2Val.m_fX, m_fY - a_rv2Val.m_fY); }
    zCVec2 operator*(float a_fScale) const { return zCVec2(m_fX * a_fScale, m_fY * a_fScale); }
    float Dot(const zCVec2& a_rv2Val) const { return m_fX * a_rv2Val.m_fX + m_fY * a_rv2Val.m_fY; }
    friend zCVec2 operator*(float a_fScale, const zCVec2& a_rv2Val) { return a_rv2Val * a_fScale; }
    void operator+=(const zCVec2& a_rv2Val)
    {
        m_fX += a_rv2Val.m_fX;
        m_fY += a_rv2Val.m_fY;
    }
    void operator*=(float a_fScale)
    {
        m_fX *= a_fScale;
        m_fY *= a_fScale;
    }
    void Set(float a_fX, float a_fY)
    {
        m_fX = a_fX;
        m_fY = a_fY;
    }
    // Component by component.
    static void Mul(const zCVec2& a_rv2A, zCVec2& a_rv2Out, const zCVec2& a_rv2B)
    {
        a_rv2Out = zCVec2(a_rv2A.m_fX * a_rv2B.m_fX, a_rv2A.m_fY * a_rv2B.m_fY);
    }
    // 1 when the squared length reaches 4e-12, else 0 (a float, for blending).
    float IsNonZero() const { return GetSquaredLength() >= 4e-12f ? 1.0f : 0.0f; }
    // Scales to unit length unless shorter than 1e-4 (then left alone); returns the
    // length before.
    float Normalize();

    // The lowest and the largest finite floats in both components.
    void SetToLowest() { m_fX = m_fY = -3.4028235e38f; }
    void SetToHighest() { m_fX = m_fY = 3.4028235e38f; }
    // (cos a, sin a) times the length.
    void SetFromAngle(float a_fAngle, float a_fLength);
    // Each component takes the other's when that one is smaller (larger).
    void SetMin(const zCVec2& a_rv2Val)
    {
        if (a_rv2Val.m_fX < m_fX)
            m_fX = a_rv2Val.m_fX;
        if (a_rv2Val.m_fY < m_fY)
            m_fY = a_rv2Val.m_fY;
    }
    void SetMax(const zCVec2& a_rv2Val)
    {
        if (a_rv2Val.m_fX > m_fX)
            m_fX = a_rv2Val.m_fX;
        if (a_rv2Val.m_fY > m_fY)
            m_fY = a_rv2Val.m_fY;
    }
    // This becomes the source scaled to the length, unless the source is shorter
    // than 1e-4 (then this is left alone). Returns the source's length.
    float SetLength(const zCVec2& a_rv2Source, float a_fLength);
    float GetSquaredLength() const { return m_fX * m_fX + m_fY * m_fY; }
    float GetDistance(const zCVec2& a_rv2Val) const;
    float GetSquaredDistance(const zCVec2& a_rv2Val) const { return (*this - a_rv2Val).GetSquaredLength(); }
    // Per component: the lower bound unless it is below the value, else the smaller
    // of the upper bound and the value (the lower bound wins a crossed pair).
    void Clamp(const zCVec2& a_rv2Low, const zCVec2& a_rv2Val, const zCVec2& a_rv2High)
    {
        m_fX = a_rv2Low.m_fX >= a_rv2Val.m_fX ? a_rv2Low.m_fX
                                              : (a_rv2High.m_fX < a_rv2Val.m_fX ? a_rv2High.m_fX : a_rv2Val.m_fX);
        m_fY = a_rv2Low.m_fY >= a_rv2Val.m_fY ? a_rv2Low.m_fY
                                              : (a_rv2High.m_fY < a_rv2Val.m_fY ? a_rv2High.m_fY : a_rv2Val.m_fY);
    }
    // Positive when c, a, b turn counter-clockwise.
    static float ComputeCross(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2C)
    {
        return (a_rv2A.m_fX - a_rv2C.m_fX) * (a_rv2B.m_fY - a_rv2C.m_fY) -
               (a_rv2A.m_fY - a_rv2C.m_fY) * (a_rv2B.m_fX - a_rv2C.m_fX);
    }

    // Each component by zSmoothTowards, with its own rate or a shared one.
    static void SmoothTowards(zCVec2& a_rv2Out, const zCVec2& a_rv2Current, const zCVec2& a_rv2Target,
                              const zCVec2& a_rv2Rates, float a_fDeltaTime, float a_fSnapDistance);
    static void SmoothTowards(zCVec2& a_rv2Out, const zCVec2& a_rv2Current, const zCVec2& a_rv2Target, float a_fRate,
                              float a_fDeltaTime, float a_fSnapDistance);
    // Each component by zDeadZone0.
    static void DeadZone0(zCVec2& a_rv2Out, const zCVec2& a_rv2Val, const zCVec2& a_rv2Radii);
    static void DeadZone0(zCVec2& a_rv2Out, const zCVec2& a_rv2Val, float a_fRadius);

    // Nearest point of segment a-b to p; a degenerate segment gives a and leaves t alone.
    static void GetNearestPointOnSegment(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2P,
                                         zCVec2& a_rv2Out);
    static void GetNearestPointOnSegment(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2P,
                                         zCVec2& a_rv2Out, float& a_rfT);
    static float GetDistanceToSegment(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2P);
    static float GetSquaredDistanceToSegment(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2P);

    // Each segment's ends on different sides of the other's line; parallel segments never cross.
    static bool DoSegmentsCross(const zCVec2& a_rv2A1, const zCVec2& a_rv2A2, const zCVec2& a_rv2B1,
                                const zCVec2& a_rv2B2, float a_fTolerance);
    // Infinite lines P1-P2 and Q1-Q2; false only for two vertical lines.
    static bool GetLinesIntersection(const zCVec2& a_rv2P1, const zCVec2& a_rv2P2, const zCVec2& a_rv2Q1,
                                     const zCVec2& a_rv2Q2, zCVec2& a_rv2Out);
    static bool GetSegmentsIntersection(const zCVec2& a_rv2A1, const zCVec2& a_rv2A2, const zCVec2& a_rv2B1,
                                        const zCVec2& a_rv2B2, zCVec2& a_rv2Out, float a_fTolerance);

    // The 0.01 margin applies to twice the signed area, so it scales with the triangle.
    bool IsInTriangle(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2C) const;
    // Overlapping or touching triangles, either winding; no tolerance.
    static bool DoTrianglesOverlap(const zCVec2& a_rv2P1, const zCVec2& a_rv2Q1, const zCVec2& a_rv2R1,
                                   const zCVec2& a_rv2P2, const zCVec2& a_rv2Q2, const zCVec2& a_rv2R2);

    // Per component from [in min, in max] to [out min, out max], unclamped; in max must differ from in min.
    void Remap(const zCVec2& a_rv2InMin, const zCVec2& a_rv2InMax, const zCVec2& a_rv2OutMin,
               const zCVec2& a_rv2OutMax);
    void Remap(zCVec2& a_rv2Out, const zCVec2& a_rv2InMin, const zCVec2& a_rv2InMax, const zCVec2& a_rv2OutMin,
               const zCVec2& a_rv2OutMax) const;

    float m_fX = 0.0f;
    float m_fY = 0.0f;
};

static_assert(sizeof(zCVec2) == 8 && alignof(zCVec2) == 4);
