#pragma once

// Unsigned 2D integer vector: counts and sizes. The conversions from signed and
// float vectors assert that the components are not negative.

#include "Math/zCInt2.h"

class zCUInt2
{
public:
    static const zCUInt2 Null;
    static const zCUInt2 UnitAll;

    constexpr zCUInt2() = default;
    constexpr zCUInt2(zUInt32 a_uX, zUInt32 a_uY) : m_uX(a_uX), m_uY(a_uY) {}
    // Truncated toward zero through a 64-bit integer, of which the low 32 bits are kept.
    explicit zCUInt2(const zCVec2& a_rv2Val);
    // Bits kept.
    explicit zCUInt2(const zCInt2& a_ri2Val);
    explicit operator zCVec2() const { return zCVec2(float(m_uX), float(m_uY)); }

    bool operator==(const zCUInt2& a_ru2Val) const { return m_uX == a_ru2Val.m_uX && m_uY == a_ru2Val.m_uY; }
    bool operator!=(const zCUInt2& a_ru2Val) const { return !(*this == a_ru2Val); }
    // True only when the relation holds for both components.
    bool operator<(const zCUInt2& a_ru2Val) const { return m_uX < a_ru2Val.m_uX && m_uY < a_ru2Val.m_uY; }
    bool operator<=(const zCUInt2& a_ru2Val) const { return m_uX <= a_ru2Val.m_uX && m_uY <= a_ru2Val.m_uY; }
    bool operator>=(const zCUInt2& a_ru2Val) const { return m_uX >= a_ru2Val.m_uX && m_uY >= a_ru2Val.m_uY; }

    // a (1 - t) + b t per component in floats, truncated toward zero; t is not clamped.
    static void Lerp(const zCUInt2& a_ru2A, const zCUInt2& a_ru2B, float a_fT, zCUInt2& a_ru2Out);

    // "[x,y]"
    template <class t_Char>
    void ToString(zCTString<t_Char>& a_rsOut) const;

    zUInt32 m_uX = 0;
    zUInt32 m_uY = 0;
};

static_assert(sizeof(zCUInt2) == 8 && alignof(zCUInt2) == 4);

// The low 32 bits of a float truncated toward zero through a 64-bit integer; out of
// range gives 0 (the processor's indefinite value) instead of undefined behaviour.
zUInt32 zTruncateToUInt32(float a_fVal);

zMATH_DECLARE_FORMAT(zCUInt2, _zStringFormatUInt2);
