#pragma once

// Unsigned integer rectangle: top-left corner and size, y downwards.

#include "Math/zCFloatRect.h"
#include "Math/zCUInt2.h"

class zCUIntRect
{
public:
    constexpr zCUIntRect() = default;
    constexpr zCUIntRect(const zCUInt2& a_ru2TopLeft, const zCUInt2& a_ru2Size)
        : m_u2TopLeft(a_ru2TopLeft), m_u2Size(a_ru2Size)
    {
    }
    // Each float truncated toward zero.
    explicit zCUIntRect(const zCFloatRect& a_rRect);

    void Inflate(zUInt32 a_uDX, zUInt32 a_uDY);
    void Inflate(zUInt32 a_uDelta) { Inflate(a_uDelta, a_uDelta); }
    // Top-left += (10, 10), size -= (20, 20).
    void InsetByTen();

    static void Union(zCUIntRect& a_rOut, const zCUIntRect& a_rA, const zCUIntRect& a_rB);
    static bool Intersect(zCUIntRect& a_rOut, const zCUIntRect& a_rA, const zCUIntRect& a_rB);
    // Per component in floats, truncated toward zero.
    static void Lerp(zCUIntRect& a_rOut, const zCUIntRect& a_rA, const zCUIntRect& a_rB, float a_fT);

    zCUInt2 m_u2TopLeft;
    zCUInt2 m_u2Size;
};

static_assert(sizeof(zCUIntRect) == 16 && alignof(zCUIntRect) == 4);

// "[[x,y]|[w,h]]", the components printed signed like those of zCIntRect.
zMATH_DECLARE_FORMAT(zCUIntRect, _zStringFormatUIntRect);
