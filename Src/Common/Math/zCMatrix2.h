#pragma once

// The 2D affine transform of the UI: a 2x2 linear part and a translation, with
// row vectors as zCMatrix4: x' = x m00 + y m10 + tx, y' = x m01 + y m11 + ty.

#include "Math/zMathBase.h"

class zCMatrix2
{
public:
    constexpr zCMatrix2() = default;
    constexpr zCMatrix2(float a_f00, float a_f01, float a_f10, float a_f11, float a_fTX, float a_fTY)
        : m_f00(a_f00), m_f01(a_f01), m_f10(a_f10), m_f11(a_f11), m_fTX(a_fTX), m_fTY(a_fTY)
    {
    }

    float GetDeterminent() const { return m_f00 * m_f11 - m_f01 * m_f10; }
    // The adjugate, not divided by the determinant: the inverse of rotations (determinant 1).
    void Inverse(const zCMatrix2& a_rm2Src);
    // out = b, then a.
    static void Mul(zCMatrix2& a_rm2Out, const zCMatrix2& a_rm2A, const zCMatrix2& a_rm2B);
    // this = b, then this.
    void PreMul(const zCMatrix2& a_rm2B) { Mul(*this, *this, a_rm2B); }

    bool operator==(const zCMatrix2& a_rm2Val) const
    {
        return m_f00 == a_rm2Val.m_f00 && m_f01 == a_rm2Val.m_f01 && m_f10 == a_rm2Val.m_f10 &&
               m_f11 == a_rm2Val.m_f11 && m_fTX == a_rm2Val.m_fTX && m_fTY == a_rm2Val.m_fTY;
    }
    bool operator!=(const zCMatrix2& a_rm2Val) const { return !(*this == a_rm2Val); }

    float m_f00 = 1.0f;
    float m_f01 = 0.0f;
    float m_f10 = 0.0f;
    float m_f11 = 1.0f;
    float m_fTX = 0.0f;
    float m_fTY = 0.0f;
};

static_assert(sizeof(zCMatrix2) == 24);

// The 2D identity transform, constant from before start-up.
inline constexpr zCMatrix2 g_m2Identity(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
