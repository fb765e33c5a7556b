#pragma once

// Axis-aligned 2D rectangle of screen and UI areas: top-left corner and size, x to
// the right and y downwards. A size of (0, 0) is empty for union and intersection.

#include "Math/zCVec2.h"

class zCFloatRect
{
public:
    constexpr zCFloatRect() = default;
    constexpr zCFloatRect(const zCVec2& a_rv2TopLeft, const zCVec2& a_rv2Size)
        : m_v2TopLeft(a_rv2TopLeft), m_v2Size(a_rv2Size)
    {
    }

    zCVec2 GetBottomRight() const { return m_v2TopLeft + m_v2Size; }
    // Moves the bottom-right corner; the top-left stays.
    void Ui_SetBootomRight(const zCVec2& a_rv2Val) { m_v2Size = a_rv2Val - m_v2TopLeft; }
    // Strictly inside: the border is outside.
    bool Contains(const zCVec2& a_rv2Point) const;
    bool IsEmpty() const { return m_v2Size.m_fX == 0.0f && m_v2Size.m_fY == 0.0f; }
    // Grows on every side; negative amounts shrink.
    void Inflate(float a_fDX, float a_fDY);
    void Inflate(float a_fDelta) { Inflate(a_fDelta, a_fDelta); }

    static void Union(zCFloatRect& a_rOut, const zCFloatRect& a_rA, const zCFloatRect& a_rB);
    // False, with all zeros, when they do not meet; touching rectangles meet in a zero extent.
    static bool Intersect(zCFloatRect& a_rOut, const zCFloatRect& a_rA, const zCFloatRect& a_rB);
    static void Lerp(zCFloatRect& a_rOut, const zCFloatRect& a_rA, const zCFloatRect& a_rB, float a_fT);

    zCVec2 m_v2TopLeft;
    zCVec2 m_v2Size;
};

static_assert(sizeof(zCFloatRect) == 16 && alignof(zCFloatRect) == 4);
