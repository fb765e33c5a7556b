#pragma once

// The engine's colour: four floats, red, green, blue and alpha, normally in 0 to
// 1 and not clamped unless an operation says so. Opaque white by default. It
// converts to and from the HSV and HSL models, an eight-digit hexadecimal text
// and the packed byte form. Only the "Aligned16" operation needs colours on
// 16-byte boundaries.

#include "Kernel/zCColor4u.h"

template <class t_Char>
class zCTString;

class zCColor
{
public:
    static constexpr zUInt c_uIndexedColorsCount = 28;

    constexpr zCColor() = default;
    constexpr zCColor(float a_fR, float a_fG, float a_fB, float a_fA) : m_fR(a_fR), m_fG(a_fG), m_fB(a_fB), m_fA(a_fA)
    {
    }

    constexpr bool operator==(const zCColor& a_rVal) const
    {
        return m_fR == a_rVal.m_fR && m_fG == a_rVal.m_fG && m_fB == a_rVal.m_fB && m_fA == a_rVal.m_fA;
    }
    constexpr bool operator!=(const zCColor& a_rVal) const { return !(*this == a_rVal); }

    // Channel-wise (1 - t) a + t b, t unclamped (ramps, particles).
    static zCColor Lerp(const zCColor& a_rVal1, const zCColor& a_rVal2, float a_fT);
    void LerpAligned16(const zCColor& a_rcVal1, const zCColor& a_rcVal2, float a_fT);
    void BilinearLerp(const zCColor& a_rVal00, const zCColor& a_rVal10, const zCColor& a_rVal01,
                      const zCColor& a_rVal11, float a_fX, float a_fY);

    // Hue, saturation and value or lightness, all in 0 to 1; alpha is left alone.
    void SetFromHSV(float a_fH, float a_fS, float a_fV);
    void GetToHSV(float& a_rfH, float& a_rfS, float& a_rfV) const;
    void SetFromHSL(float a_fH, float a_fS, float a_fL);
    void GetToHSL(float& a_rfH, float& a_rfS, float& a_rfL) const;
    // Keeps hue and saturation.
    void SetLight(float a_fVal);

    // "rrggbbaa"; six digits set an opaque colour, fewer change nothing. The
    // channels are clamped to 0 to 1 in every case.
    void SetFromHexa(const char* a_szVal);
    // The clamped channels as eight lower-case hexadecimal digits.
    void GetToHexa(zCTString<char>& a_rsOut) const;

    // True when the channels' absolute differences sum to less than the tolerance.
    bool IsNear(const zCColor& a_rVal, float a_fTolerance) const;
    void operator*=(float a_fVal);
    // All four channels, capped at 1 (there is no lower bound).
    void operator/=(float a_fVal);

    void Clamp();
    void GetClamped(zCColor& a_rOut) const;
    // A colour brighter than 1 divided by its largest channel, and that scale.
    void GetNormalizedHdr(zCColor& a_rOut, float& a_rfScale) const;
    // Red, green and blue raised to 1/2.2, 2.2 or a given power; alpha copied.
    void ToGamma(zCColor& a_rOut) const;
    void ToLinear(zCColor& a_rOut) const;
    void ApplyPower(zCColor& a_rOut, float a_fExponent) const;

    void SetFromColor4u(const zCColor4u& a_rVal);
    void SetFromColor4u(const zCColor4u& a_rVal, float a_fAlpha);
    void SetFromPacked(zUInt32 a_uVal);
    // Not clamped: each channel times 255, truncated, low 8 bits kept.
    void GetToColor4u(zCColor4u& a_rOut) const;

    // One of 28 shared colours, opaque white until someone sets them. An index
    // out of range is reported and gives the first.
    static zCColor& GetIndexedColor(zUInt a_uIndex);

    float m_fR = 1.0f;
    float m_fG = 1.0f;
    float m_fB = 1.0f;
    float m_fA = 1.0f;
};
static_assert(sizeof(zCColor) == 16);

// Writes mid grey (0.5, 0.5, 0.5, 1) into the colour and answers it.
inline zCColor& zSetMidGrey(zCColor& a_rColor)
{
    a_rColor = zCColor(0.5f, 0.5f, 0.5f, 1.0f);
    return a_rColor;
}
