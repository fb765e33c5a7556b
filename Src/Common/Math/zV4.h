#pragma once

// Operations on 16-byte values of four 32-bit lanes, read as floats, integers or
// bit masks. SSE2 only. Every operand lies on a 16-byte boundary; each operation
// writes an output value, and the lane replacements also change their first
// operand in place.

#include "Kernel/zTypes.h"

#include <emmintrin.h>

using zV4 = __m128;

inline void zBuildV4(zV4& a_rOut, zInt32 a_i0, zInt32 a_i1, zInt32 a_i2, zInt32 a_i3)
{
    a_rOut = _mm_castsi128_ps(_mm_setr_epi32(a_i0, a_i1, a_i2, a_i3));
}
inline void zBuildV4(zV4& a_rOut, zInt16 a_i0, zInt16 a_i1, zInt16 a_i2, zInt16 a_i3, zInt16 a_i4, zInt16 a_i5,
                     zInt16 a_i6, zInt16 a_i7)
{
    a_rOut = _mm_castsi128_ps(_mm_setr_epi16(a_i0, a_i1, a_i2, a_i3, a_i4, a_i5, a_i6, a_i7));
}
inline void zBuildV4(zV4& a_rOut, zInt8 a_i0, zInt8 a_i1, zInt8 a_i2, zInt8 a_i3, zInt8 a_i4, zInt8 a_i5, zInt8 a_i6,
                     zInt8 a_i7, zInt8 a_i8, zInt8 a_i9, zInt8 a_i10, zInt8 a_i11, zInt8 a_i12, zInt8 a_i13,
                     zInt8 a_i14, zInt8 a_i15)
{
    a_rOut = _mm_castsi128_ps(_mm_setr_epi8(a_i0, a_i1, a_i2, a_i3, a_i4, a_i5, a_i6, a_i7, a_i8, a_i9, a_i10, a_i11,
                                            a_i12, a_i13, a_i14, a_i15));
}

inline void zCopyV4(zV4& a_rOut, const zV4& a_rVal)
{
    a_rOut = a_rVal;
}

inline void zSplatV4(zV4& a_rOut, float a_fVal)
{
    a_rOut = _mm_set1_ps(a_fVal);
}
template <zUInt t_uLane>
inline void zSplatLaneV4(zV4& a_rOut, const zV4& a_rVal)
{
    static_assert(t_uLane < 3, "lane 0, 1 or 2");
    a_rOut = _mm_shuffle_ps(a_rVal, a_rVal, _MM_SHUFFLE(t_uLane, t_uLane, t_uLane, t_uLane));
}

inline float zGetFirstLaneV4(const zV4& a_rVal)
{
    return _mm_cvtss_f32(a_rVal);
}

// Lane t_uLane of a_rVal replaced by the same lane of a_rLane.
template <zUInt t_uLane>
inline void zReplaceLaneV4(zV4& a_rOut, const zV4& a_rVal, const zV4& a_rLane)
{
    static_assert(t_uLane < 3, "lane 0, 1 or 2");
    const zV4 vMask =
        _mm_castsi128_ps(_mm_setr_epi32(t_uLane == 0 ? -1 : 0, t_uLane == 1 ? -1 : 0, t_uLane == 2 ? -1 : 0, 0));
    a_rOut = _mm_or_ps(_mm_andnot_ps(vMask, a_rVal), _mm_and_ps(vMask, a_rLane));
}
template <zUInt t_uLane>
inline void zReplaceLaneV4(zV4& a_rVal, const zV4& a_rLane)
{
    zReplaceLaneV4<t_uLane>(a_rVal, a_rVal, a_rLane);
}

inline void zAddV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB)
{
    a_rOut = _mm_add_ps(a_rA, a_rB);
}
inline void zSubV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB)
{
    a_rOut = _mm_sub_ps(a_rA, a_rB);
}
inline void zMulV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB)
{
    a_rOut = _mm_mul_ps(a_rA, a_rB);
}
// a * b + c, rounded twice (not fused).
inline void zMulAddV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB, const zV4& a_rC)
{
    a_rOut = _mm_add_ps(_mm_mul_ps(a_rA, a_rB), a_rC);
}
// c - a * b, rounded twice (not fused).
inline void zNegMulAddV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB, const zV4& a_rC)
{
    a_rOut = _mm_sub_ps(a_rC, _mm_mul_ps(a_rA, a_rB));
}
// ((c + d) + b) + a.
inline void zSum4V4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB, const zV4& a_rC, const zV4& a_rD)
{
    a_rOut = _mm_add_ps(_mm_add_ps(_mm_add_ps(a_rC, a_rD), a_rB), a_rA);
}
// (b * c) * a.
inline void zMul3V4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB, const zV4& a_rC)
{
    a_rOut = _mm_mul_ps(_mm_mul_ps(a_rB, a_rC), a_rA);
}

inline void zAddIntV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB)
{
    a_rOut = _mm_castsi128_ps(_mm_add_epi32(_mm_castps_si128(a_rA), _mm_castps_si128(a_rB)));
}
inline void zSubIntV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB)
{
    a_rOut = _mm_castsi128_ps(_mm_sub_epi32(_mm_castps_si128(a_rA), _mm_castps_si128(a_rB)));
}

// Comparisons: all ones where the relation holds, zero elsewhere (and for NaN).
inline void zCmpLtV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB)
{
    a_rOut = _mm_cmplt_ps(a_rA, a_rB);
}
inline void zCmpLeV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB)
{
    a_rOut = _mm_cmple_ps(a_rA, a_rB);
}
inline void zCmpGtV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB)
{
    a_rOut = _mm_cmpgt_ps(a_rA, a_rB);
}
inline void zCmpEqIntV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB)
{
    a_rOut = _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_castps_si128(a_rA), _mm_castps_si128(a_rB)));
}

inline void zMaxV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB)
{
    a_rOut = _mm_max_ps(a_rA, a_rB);
}
// max(low, min(value, high)): low wins where it exceeds high.
inline void zClampV4(zV4& a_rOut, const zV4& a_rVal, const zV4& a_rLow, const zV4& a_rHigh)
{
    a_rOut = _mm_max_ps(a_rLow, _mm_min_ps(a_rVal, a_rHigh));
}

inline void zAbsV4(zV4& a_rOut, const zV4& a_rVal)
{
    a_rOut = _mm_and_ps(a_rVal, _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)));
}

inline void zNotV4(zV4& a_rOut, const zV4& a_rVal)
{
    a_rOut = _mm_xor_ps(a_rVal, _mm_castsi128_ps(_mm_set1_epi32(-1)));
}
inline void zAndV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB)
{
    a_rOut = _mm_and_ps(a_rA, a_rB);
}
// Each bit from a where the mask bit is clear, from b where it is set.
inline void zSelectV4(zV4& a_rOut, const zV4& a_rA, const zV4& a_rB, const zV4& a_rMask)
{
    a_rOut = _mm_or_ps(_mm_andnot_ps(a_rMask, a_rA), _mm_and_ps(a_rMask, a_rB));
}
inline void zMaskFromBoolsV4(zV4& a_rOut, bool a_b0, bool a_b1, bool a_b2, bool a_b3)
{
    a_rOut = _mm_castsi128_ps(_mm_setr_epi32(-zInt32(a_b0), -zInt32(a_b1), -zInt32(a_b2), -zInt32(a_b3)));
}

// Lanes 0-2 times the inverse length of (x, y, z), lane 3 kept. The inverse
// length is the processor's estimate refined by one Newton-Raphson step; a zero
// (x, y, z) gives NaN lanes, as nothing tests for it.
inline void zNormalizeXyzV4(zV4& a_rOut, const zV4& a_rVal)
{
    const zV4 vSquares = _mm_mul_ps(a_rVal, a_rVal);
    const zV4 vY = _mm_shuffle_ps(vSquares, vSquares, _MM_SHUFFLE(1, 1, 1, 1));
    const zV4 vZ = _mm_shuffle_ps(vSquares, vSquares, _MM_SHUFFLE(2, 2, 2, 2));
    const zV4 vX = _mm_shuffle_ps(vSquares, vSquares, _MM_SHUFFLE(0, 0, 0, 0));
    const zV4 vLengthSq = _mm_add_ps(_mm_add_ps(vX, vY), vZ);
    const zV4 vEstimate = _mm_rsqrt_ps(vLengthSq);
    const zV4 vRefined =
        _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(0.5f), vEstimate),
                   _mm_sub_ps(_mm_set1_ps(3.0f), _mm_mul_ps(vLengthSq, _mm_mul_ps(vEstimate, vEstimate))));
    const zV4 vScaled = _mm_mul_ps(a_rVal, vRefined);
    const zV4 vLane3Mask = _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, -1));
    a_rOut = _mm_or_ps(_mm_andnot_ps(vLane3Mask, vScaled), _mm_and_ps(vLane3Mask, a_rVal));
}
