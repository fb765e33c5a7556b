#include "Math/zCA16B15NormalQuantizer.h"

#include <bit>
#include <cmath>

zUInt32 _zA16B15FindCComponent(zUInt32 a_uAComponent, zUInt32 a_uBComponent)
{
    static constexpr zUInt32 c_auTable[9] = {zCt::uMax, 2, 1, 2, zCt::uMax, 0, 1, 0, zCt::uMax};
    zASSERT(a_uAComponent < 3);
    zASSERT(a_uBComponent < 3);
    zASSERT(a_uAComponent != a_uBComponent);
    if (a_uAComponent >= 3 || a_uBComponent >= 3) [[unlikely]]
        return zCt::uMax;
    return c_auTable[a_uAComponent * 3 + a_uBComponent];
}

void zCA16B15NormalQuantizer::Set(zUInt32 a_uAComponent, zUInt32 a_uBComponent)
{
    const zUInt32 uCComponent = _zA16B15FindCComponent(a_uAComponent, a_uBComponent);
    // Invalid indices were reported; the quantizer keeps its former, valid choice.
    if (uCComponent >= 3) [[unlikely]]
        return;
    m_uAComponent = a_uAComponent;
    m_uBComponent = a_uBComponent;
    m_uCComponent = uCComponent;
}

void zCA16B15NormalQuantizer::ChooseComponents(const zCVec3& a_rv3Sums)
{
    const float* afSums = &a_rv3Sums.m_fX;
    zUInt32 uA = 0;
    if (afSums[0] > afSums[1])
        uA = 1;
    if (afSums[uA] > afSums[2])
        uA = 2;
    const zUInt32 uFirst = (uA + 1) % 3;
    const zUInt32 uSecond = (uA + 2) % 3;
    Set(uA, afSums[uFirst] > afSums[uSecond] ? uSecond : uFirst);
}

void zCA16B15NormalQuantizer::Quantize(const zCVec3& a_rv3Normal, zUInt16 a_au16Out[2]) const
{
    const float fLengthSq = a_rv3Normal.GetSquaredNorm();
    const zCVec3 v3Normal = fLengthSq > 0.0f ? a_rv3Normal * (1.0f / std::sqrt(fLengthSq)) : a_rv3Normal;
    const float* afNormal = &v3Normal.m_fX;
    a_au16Out[0] = g_oSigned16FloatQuantizer.QuantizeClamped<zUInt16>(afNormal[m_uAComponent]);
    a_au16Out[1] = g_oSigned15FloatQuantizer.QuantizeClamped<zUInt16>(afNormal[m_uBComponent]);
    zASSERT(a_au16Out[1] <= zUInt16(0x7FFF));
    // The sign bit of C, so that -0 counts as negative.
    a_au16Out[1] = zUInt16(a_au16Out[1] | ((std::bit_cast<zUInt32>(afNormal[m_uCComponent]) >> 31) << 15));
}

zUInt32 zCA16B15NormalQuantizer::QuantizePacked(const zCVec3& a_rv3Normal) const
{
    zUInt16 au16Words[2];
    Quantize(a_rv3Normal, au16Words);
    return zUInt32(au16Words[0]) | zUInt32(au16Words[1]) << 16;
}

zCVec3 zCA16B15NormalQuantizer::Dequantize(const zUInt16 a_au16Val[2]) const
{
    const float fA = g_oSigned16FloatQuantizer.Dequantize(zUInt32(a_au16Val[0]));
    const float fB = g_oSigned15FloatQuantizer.Dequantize(zUInt32(a_au16Val[1] & 0x7FFFu));
    float fC = std::sqrt(1.0f - zMin(1.0f, fA * fA + fB * fB));
    if ((a_au16Val[1] & 0x8000u) != 0)
        fC = -fC;
    zCVec3 v3Normal;
    float* afNormal = &v3Normal.m_fX;
    afNormal[m_uAComponent] = fA;
    afNormal[m_uBComponent] = fB;
    afNormal[m_uCComponent] = fC;
    return v3Normal * (1.0f / v3Normal.GetNorm());
}

zCVec3 zCA16B15NormalQuantizer::DequantizePacked(zUInt32 a_uVal) const
{
    const zUInt16 au16Words[2] = {zUInt16(a_uVal & 0xFFFFu), zUInt16(a_uVal >> 16)};
    return Dequantize(au16Words);
}
