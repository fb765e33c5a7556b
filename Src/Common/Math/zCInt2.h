#pragma once

// Signed 2D integer vector: tile coordinates and the corners of integer
// rectangles. Conversions from floats truncate toward zero.

#include "Math/zCVec2.h"

class zCUInt2;

class zCInt2
{
public:
    constexpr zCInt2() = default;
    constexpr zCInt2(zInt32 a_iX, zInt32 a_iY) : m_iX(a_iX), m_iY(a_iY) {}
    // A float outside the signed range gives -2147483648.
    explicit zCInt2(const zCVec2& a_rv2Val);
    // Bits kept; asserts that each component is below zCt::iMax.
    explicit zCInt2(const zCUInt2& a_ru2Val);
    explicit operator zCVec2() const { return zCVec2(float(m_iX), float(m_iY)); }

    bool operator==(const zCInt2& a_ri2Val) const { return m_iX == a_ri2Val.m_iX && m_iY == a_ri2Val.m_iY; }
    bool operator!=(const zCInt2& a_ri2Val) const { return !(*this == a_ri2Val); }
    // Both components strictly less: a partial order, under which two vectors
    // may be unordered.
    bool operator<(const zCInt2& a_ri2Val) const { return m_iX < a_ri2Val.m_iX && m_iY < a_ri2Val.m_iY; }

    // "[x,y]"
    template <class t_Char>
    void ToString(zCTString<t_Char>& a_rsOut) const;

    zInt32 m_iX = 0;
    zInt32 m_iY = 0;
};

static_assert(sizeof(zCInt2) == 8 && alignof(zCInt2) == 4);

zMATH_DECLARE_FORMAT(zCInt2, _zStringFormatInt2);
