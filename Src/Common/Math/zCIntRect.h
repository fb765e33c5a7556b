#pragma once

// Signed integer rectangle: top-left corner and size, y downwards.

#include "Math/zCInt2.h"

class zCIntRect
{
public:
    constexpr zCIntRect() = default;
    constexpr zCIntRect(const zCInt2& a_ri2TopLeft, const zCInt2& a_ri2Size)
        : m_i2TopLeft(a_ri2TopLeft), m_i2Size(a_ri2Size)
    {
    }

    // Unions in place without the empty-rectangle rule, with another rectangle or a point.
    void GrowToCover(const zCIntRect& a_rRect);
    void GrowToCover(const zCInt2& a_ri2Point);
    // Top-left += (10, 10), size -= (20, 20).
    void InsetByTen();

    static void Union(zCIntRect& a_rOut, const zCIntRect& a_rA, const zCIntRect& a_rB);
    static bool Intersect(zCIntRect& a_rOut, const zCIntRect& a_rA, const zCIntRect& a_rB);
    // Per component in floats, truncated toward zero.
    static void Lerp(zCIntRect& a_rOut, const zCIntRect& a_rA, const zCIntRect& a_rB, float a_fT);

    zCInt2 m_i2TopLeft;
    zCInt2 m_i2Size;
};

static_assert(sizeof(zCIntRect) == 16 && alignof(zCIntRect) == 4);

// "[[x,y]|[w,h]]"
zMATH_DECLARE_FORMAT(zCIntRect, _zStringFormatIntRect);
