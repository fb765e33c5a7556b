#pragma once

// The packed colour: one byte each for red, green, blue and alpha, in that order
// in memory, so that as a little-endian 32-bit value red is bits 0-7 and alpha
// bits 24-31. Images, vertex colours and textures hold colours this way.

#include "Kernel/zTypes.h"

class zCColor4u
{
public:
    // Opaque white, as the float colour.
    constexpr zCColor4u() = default;
    constexpr zCColor4u(zUInt8 a_uR, zUInt8 a_uG, zUInt8 a_uB, zUInt8 a_uA)
        : m_uR(a_uR), m_uG(a_uG), m_uB(a_uB), m_uA(a_uA)
    {
    }
    constexpr explicit zCColor4u(zUInt32 a_uPacked)
        : m_uR(zUInt8(a_uPacked)), m_uG(zUInt8(a_uPacked >> 8)), m_uB(zUInt8(a_uPacked >> 16)),
          m_uA(zUInt8(a_uPacked >> 24))
    {
    }

    constexpr zUInt32 GetPacked() const
    {
        return zUInt32(m_uR) | (zUInt32(m_uG) << 8) | (zUInt32(m_uB) << 16) | (zUInt32(m_uA) << 24);
    }
    constexpr bool operator==(const zCColor4u& a_rVal) const { return GetPacked() == a_rVal.GetPacked(); }
    constexpr bool operator!=(const zCColor4u& a_rVal) const { return GetPacked() != a_rVal.GetPacked(); }

    // Red, green and blue through the byte gamma (1/2.2) or linear (2.2) table, or
    // raised to a power; alpha is kept.
    void ToGamma(const zCColor4u& a_rVal);
    void ToLinear(const zCColor4u& a_rVal);
    void ApplyPower(const zCColor4u& a_rVal, float a_fExponent);

    // Per channel, truncated to a byte; t is not clamped.
    void Lerp(const zCColor4u& a_rVal1, const zCColor4u& a_rVal2, float a_fT);
    void BilinearLerp(const zCColor4u& a_rVal00, const zCColor4u& a_rVal10, const zCColor4u& a_rVal01,
                      const zCColor4u& a_rVal11, float a_fX, float a_fY);

    // Of the four bytes, alpha included.
    zUInt8 GetMin() const;
    zUInt8 GetMax() const;
    // Red, green and blue become the weighted grey (61 green, 18 red, 6 blue).
    void SetGrey();

    zUInt8 m_uR = 255;
    zUInt8 m_uG = 255;
    zUInt8 m_uB = 255;
    zUInt8 m_uA = 255;
};
static_assert(sizeof(zCColor4u) == 4);

// Truncates toward zero and keeps the low 8 bits of the integer: 382.5 gives 126.
// A value beyond the 32-bit range (or NaN) gives 0.
zUInt8 zFloatToByteTruncated(float a_fVal);

// Planar 4:2:0 video frames (chroma at half width and height) into pixels whose
// bytes are red, green, blue and alpha. The frame is walked in 2 x 2 blocks: an
// odd last row or column is left out, and nothing is written for a height of 1
// or less. Strides are in bytes.
// BT.601 video range, 16.16 fixed point with rounding.
void zConvertYuv420ToRgba(zUInt8* a_pu8Out, const zUInt8* a_pu8Y, const zUInt8* a_pu8Cb, const zUInt8* a_pu8Cr,
                          zUInt32 a_uWidth, zUInt32 a_uHeight, zUInt32 a_uOutStride, zUInt32 a_uYStride,
                          zUInt32 a_uChromaStride);
// No conversion: red = Y, green = Cb, blue = Cr.
void zCopyYuv420ToRgba(zUInt8* a_pu8Out, const zUInt8* a_pu8Y, const zUInt8* a_pu8Cb, const zUInt8* a_pu8Cr,
                       zUInt32 a_uWidth, zUInt32 a_uHeight, zUInt32 a_uOutStride, zUInt32 a_uYStride,
                       zUInt32 a_uChromaStride);
// A Y plane and one plane of interleaved chroma pairs, one pair per 2 x 2 pixels
// (a chroma row holds the pairs of two pixel rows); rows are contiguous.
void zCopyYuv420TwoPlanesToRgba(zUInt8* a_pu8Out, const zUInt8* a_pu8Y, const zUInt8* a_pu8Chroma, zUInt32 a_uRowLength,
                                zUInt32 a_uRowCount);
