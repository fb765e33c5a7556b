#include "Kernel/zCColor.h"

#include "Kernel/zCTString.h"
#include "Kernel/zMathHelpers.h"
#include "Kernel/zMemory.h"
#include "Kernel/zStrScan.h"
#include "Kernel/zStringPrint.h"

#include <cmath>

namespace
{
constexpr float c_f2Pi = 6.2831855f;    // 2 pi as a float
constexpr float c_fInvPi = 0.31830987f; // 1 / pi
constexpr float c_fThird = 0.33333334f;
constexpr float c_fTwoThirds = 0.6666667f;
constexpr float c_fSixth = 0.16666667f;
constexpr float c_fByteToFloat = 1.0f / 255.0f; // 0x3B808081
constexpr float c_fGamma = 0.45454544f;         // 1 / 2.2
constexpr float c_fLinear = 2.2f;

float _Clamp01(float a_fVal)
{
    return a_fVal <= 0.0f ? 0.0f : (a_fVal >= 1.0f ? 1.0f : a_fVal);
}

float _Channel(const zCColor& a_rVal, zUInt a_uIndex)
{
    return a_uIndex == 0 ? a_rVal.m_fR : (a_uIndex == 1 ? a_rVal.m_fG : a_rVal.m_fB);
}

// One channel of the HSL model from the hue offset to its position.
float _HueToChannel(float a_fLow, float a_fHigh, float a_fX)
{
    if (a_fX < 0.0f)
        a_fX += 1.0f;
    else if (a_fX > 1.0f)
        a_fX -= 1.0f;
    if (a_fX < c_fSixth)
        return a_fLow + (a_fHigh - a_fLow) * 6.0f * a_fX;
    if (a_fX < 0.5f)
        return a_fHigh;
    if (a_fX < c_fTwoThirds)
        return a_fLow + (a_fHigh - a_fLow) * (c_fTwoThirds - a_fX) * 6.0f;
    return a_fLow;
}

zCColor g_aoIndexedColors[zCColor::c_uIndexedColorsCount];
} // namespace

zCColor zCColor::Lerp(const zCColor& a_rVal1, const zCColor& a_rVal2, float a_fT)
{
    const float fS = 1.0f - a_fT;
    return zCColor(a_rVal1.m_fR * fS + a_rVal2.m_fR * a_fT, a_rVal1.m_fG * fS + a_rVal2.m_fG * a_fT,
                   a_rVal1.m_fB * fS + a_rVal2.m_fB * a_fT, a_rVal1.m_fA * fS + a_rVal2.m_fA * a_fT);
}

void zCColor::LerpAligned16(const zCColor& a_rcVal1, const zCColor& a_rcVal2, float a_fT)
{
    zASSERT(zIsAligned(this, 16));
    zASSERT(zIsAligned(&a_rcVal1, 16));
    zASSERT(zIsAligned(&a_rcVal2, 16));
    *this = Lerp(a_rcVal1, a_rcVal2, a_fT);
}

void zCColor::BilinearLerp(const zCColor& a_rVal00, const zCColor& a_rVal10, const zCColor& a_rVal01,
                           const zCColor& a_rVal11, float a_fX, float a_fY)
{
    const float fX1 = 1.0f - a_fX;
    const float fY1 = 1.0f - a_fY;
    auto Mix = [&](float a_f00, float a_f10, float a_f01, float a_f11)
    { return (a_f00 * fX1 + a_f10 * a_fX) * fY1 + (a_f01 * fX1 + a_f11 * a_fX) * a_fY; };
    m_fR = Mix(a_rVal00.m_fR, a_rVal10.m_fR, a_rVal01.m_fR, a_rVal11.m_fR);
    m_fG = Mix(a_rVal00.m_fG, a_rVal10.m_fG, a_rVal01.m_fG, a_rVal11.m_fG);
    m_fB = Mix(a_rVal00.m_fB, a_rVal10.m_fB, a_rVal01.m_fB, a_rVal11.m_fB);
    m_fA = Mix(a_rVal00.m_fA, a_rVal10.m_fA, a_rVal01.m_fA, a_rVal11.m_fA);
}

void zCColor::SetFromHSV(float a_fH, float a_fS, float a_fV)
{
    zASSERT(zIsClamped01(a_fH));
    zASSERT(zIsClamped01(a_fS));
    zASSERT(zIsClamped01(a_fV));
    float fAngle = a_fH * c_f2Pi;
    if (fAngle < 0.0f)
        fAngle = c_f2Pi - std::fmod(-fAngle, c_f2Pi);
    if (fAngle >= c_f2Pi)
        fAngle = std::fmod(fAngle, c_f2Pi);
    // Six sectors per turn.
    const float fSector = fAngle * 3.0f * c_fInvPi;
    const float fFloor = std::floor(fSector);
    const zInt iSector = zInt(fFloor);
    const float fFrac = fSector - fFloor;
    const float fP = a_fV * (1.0f - a_fS);
    const float fQ = a_fV * (1.0f - fFrac * a_fS);
    const float fT = a_fV * (1.0f - (1.0f - fFrac) * a_fS);
    switch (iSector)
    {
    case 0:
        m_fR = a_fV, m_fG = fT, m_fB = fP;
        break;
    case 1:
        m_fR = fQ, m_fG = a_fV, m_fB = fP;
        break;
    case 2:
        m_fR = fP, m_fG = a_fV, m_fB = fT;
        break;
    case 3:
        m_fR = fP, m_fG = fQ, m_fB = a_fV;
        break;
    case 4:
        m_fR = fT, m_fG = fP, m_fB = a_fV;
        break;
    default:
        m_fR = a_fV, m_fG = fP, m_fB = fQ;
        break;
    }
}

void zCColor::GetToHSV(float& a_rfH, float& a_rfS, float& a_rfV) const
{
    zASSERT(zIsClamped01(m_fR));
    zASSERT(zIsClamped01(m_fG));
    zASSERT(zIsClamped01(m_fB));
    // Ties keep the earlier channel.
    zUInt uMax = 0, uMin = 0;
    if (m_fR > m_fG)
        uMin = 1;
    else if (m_fG > m_fR)
        uMax = 1;
    if (_Channel(*this, uMin) > m_fB)
        uMin = 2;
    else if (m_fB > _Channel(*this, uMax))
        uMax = 2;

    const float fMax = _Channel(*this, uMax);
    a_rfV = fMax;
    if (uMax == uMin)
    {
        a_rfH = 0.0f;
        a_rfS = 0.0f;
    }
    else
    {
        const float fDelta = fMax - _Channel(*this, uMin);
        float fX;
        if (uMax == 0)
            fX = (m_fG - m_fB) / fDelta;
        else if (uMax == 1)
            fX = (m_fB - m_fR) / fDelta + 2.0f;
        else
            fX = (m_fR - m_fG) / fDelta + 4.0f;
        if (fX < 0.0f)
            fX = 6.0f - std::fmod(-fX, 6.0f);
        if (fX >= 6.0f)
            fX = std::fmod(fX, 6.0f);
        a_rfH = _Clamp01(fX / 6.0f);
        a_rfS = fDelta / fMax;
    }
    zASSERT(zIsClamped01(a_rfH));
    zASSERT(zIsClamped01(a_rfS));
    zASSERT(zIsClamped01(a_rfV));
}

void zCColor::SetFromHSL(float a_fH, float a_fS, float a_fL)
{
    zASSERT(zIsClamped01(a_fH));
    zASSERT(zIsClamped01(a_fS));
    zASSERT(zIsClamped01(a_fL));
    if (a_fS == 0.0f)
    {
        m_fR = m_fG = m_fB = a_fL;
        return;
    }
    const float fHigh = a_fL < 0.5f ? a_fL * (1.0f + a_fS) : (a_fL + a_fS) - a_fL * a_fS;
    const float fLow = 2.0f * a_fL - fHigh;
    m_fR = _Clamp01(_HueToChannel(fLow, fHigh, a_fH + c_fThird));
    m_fG = _Clamp01(_HueToChannel(fLow, fHigh, a_fH));
    m_fB = _Clamp01(_HueToChannel(fLow, fHigh, a_fH - c_fThird));
}

void zCColor::GetToHSL(float& a_rfH, float& a_rfS, float& a_rfL) const
{
    zASSERT(zIsClamped01(m_fR));
    zASSERT(zIsClamped01(m_fG));
    zASSERT(zIsClamped01(m_fB));
    const float fMax = std::fmax(m_fR, std::fmax(m_fG, m_fB));
    const float fMin = std::fmin(m_fR, std::fmin(m_fG, m_fB));
    a_rfL = (fMax + fMin) * 0.5f;
    if (fMax == fMin)
    {
        a_rfH = 0.0f;
        a_rfS = 0.0f;
        a_rfL = fMax;
    }
    else
    {
        const float fDelta = fMax - fMin;
        a_rfS = a_rfL < 0.5f ? fDelta / (fMax + fMin) : fDelta / (2.0f - fMax - fMin);
        auto Distance = [&](float a_fChannel) { return (fMax - a_fChannel) / (6.0f * fDelta) + 0.5f; };
        if (m_fR == fMax)
            a_rfH = Distance(m_fB) - Distance(m_fG);
        else if (m_fG == fMax)
            a_rfH = c_fThird + Distance(m_fR) - Distance(m_fB);
        else
            a_rfH = c_fTwoThirds + Distance(m_fG) - Distance(m_fR);
        if (a_rfH < 0.0f)
            a_rfH += 1.0f;
        else if (a_rfH > 1.0f)
            a_rfH -= 1.0f;
    }
    zASSERT(zIsClamped01(a_rfH));
    zASSERT(zIsClamped01(a_rfS));
    zASSERT(zIsClamped01(a_rfL));
}

void zCColor::SetLight(float a_fVal)
{
    zASSERT(zIsClamped(0.0f, a_fVal, 1.0f));
    float fH, fS, fL;
    GetToHSL(fH, fS, fL);
    SetFromHSL(fH, fS, a_fVal);
}

void zCColor::SetFromHexa(const char* a_szVal)
{
    unsigned int auVals[4] = {255, 255, 255, 255};
    const zInt32 iRead = zStrScan(a_szVal, "%02x%02x%02x%02x", &auVals[0], &auVals[1], &auVals[2], &auVals[3]);
    if (iRead >= 3)
    {
        m_fR = float(auVals[0]) / 255.0f;
        m_fG = float(auVals[1]) / 255.0f;
        m_fB = float(auVals[2]) / 255.0f;
        m_fA = iRead == 4 ? float(auVals[3]) / 255.0f : 255.0f;
    }
    Clamp();
}

void zCColor::GetToHexa(zCTString<char>& a_rsOut) const
{
    zCColor oClamped;
    GetClamped(oClamped);
    char acBuff[9];
    zStrPrint(acBuff, sizeof(acBuff), "%02x%02x%02x%02x", unsigned(oClamped.m_fR * 255.0f),
              unsigned(oClamped.m_fG * 255.0f), unsigned(oClamped.m_fB * 255.0f), unsigned(oClamped.m_fA * 255.0f));
    a_rsOut = zCTStr<char>(acBuff, 8);
}

bool zCColor::IsNear(const zCColor& a_rVal, float a_fTolerance) const
{
    return std::fabs(m_fR - a_rVal.m_fR) + std::fabs(m_fG - a_rVal.m_fG) + std::fabs(m_fB - a_rVal.m_fB) +
               std::fabs(m_fA - a_rVal.m_fA) <
           a_fTolerance;
}

void zCColor::operator*=(float a_fVal)
{
    m_fR *= a_fVal;
    m_fG *= a_fVal;
    m_fB *= a_fVal;
    m_fA *= a_fVal;
}

void zCColor::operator/=(float a_fVal)
{
    zASSERT(a_fVal != 0.0f);
    zASSERT(zFloatIsValid(a_fVal));
    const float fInv = 1.0f / a_fVal;
    m_fR = std::fmin(1.0f, m_fR * fInv);
    m_fG = std::fmin(1.0f, m_fG * fInv);
    m_fB = std::fmin(1.0f, m_fB * fInv);
    m_fA = std::fmin(1.0f, m_fA * fInv);
}

void zCColor::Clamp()
{
    GetClamped(*this);
}

void zCColor::GetClamped(zCColor& a_rOut) const
{
    a_rOut = zCColor(_Clamp01(m_fR), _Clamp01(m_fG), _Clamp01(m_fB), _Clamp01(m_fA));
}

void zCColor::GetNormalizedHdr(zCColor& a_rOut, float& a_rfScale) const
{
    const float fMax = std::fmax(m_fR, std::fmax(m_fG, m_fB));
    if (fMax > 1.0f)
    {
        a_rOut = zCColor(m_fR / fMax, m_fG / fMax, m_fB / fMax, m_fA);
        a_rfScale = fMax;
    }
    else
    {
        a_rOut = *this;
        a_rfScale = 1.0f;
    }
}

void zCColor::ToGamma(zCColor& a_rOut) const
{
    ApplyPower(a_rOut, c_fGamma);
}

void zCColor::ToLinear(zCColor& a_rOut) const
{
    ApplyPower(a_rOut, c_fLinear);
}

void zCColor::ApplyPower(zCColor& a_rOut, float a_fExponent) const
{
    a_rOut = zCColor(std::pow(m_fR, a_fExponent), std::pow(m_fG, a_fExponent), std::pow(m_fB, a_fExponent), m_fA);
}

void zCColor::SetFromColor4u(const zCColor4u& a_rVal)
{
    SetFromColor4u(a_rVal, float(a_rVal.m_uA) * c_fByteToFloat);
}

void zCColor::SetFromColor4u(const zCColor4u& a_rVal, float a_fAlpha)
{
    m_fR = float(a_rVal.m_uR) * c_fByteToFloat;
    m_fG = float(a_rVal.m_uG) * c_fByteToFloat;
    m_fB = float(a_rVal.m_uB) * c_fByteToFloat;
    m_fA = a_fAlpha;
}

void zCColor::SetFromPacked(zUInt32 a_uVal)
{
    SetFromColor4u(zCColor4u(a_uVal));
}

void zCColor::GetToColor4u(zCColor4u& a_rOut) const
{
    a_rOut = zCColor4u(zFloatToByteTruncated(m_fR * 255.0f), zFloatToByteTruncated(m_fG * 255.0f),
                       zFloatToByteTruncated(m_fB * 255.0f), zFloatToByteTruncated(m_fA * 255.0f));
}

zCColor& zCColor::GetIndexedColor(zUInt a_uIndex)
{
    zASSERT(a_uIndex < c_uIndexedColorsCount);
    return g_aoIndexedColors[a_uIndex < c_uIndexedColorsCount ? a_uIndex : 0];
}
