#include "Math/zCFloatQuantizer.h"

#include <cmath>

const zCFloatQuantizer g_oUnitFloatQuantizer(zCFloatQuantizerCalibration(0.0f, 1.0f), 65535);
const zCFloatQuantizer g_oSigned16FloatQuantizer(zCFloatQuantizerCalibration(-1.0f, 1.0f), 65535);
const zCFloatQuantizer g_oSigned15FloatQuantizer(zCFloatQuantizerCalibration(-1.0f, 1.0f), 32767);

float zCFloatQuantizerCalibration::ComputeErrorForQuantumsCount(zUInt32 a_uQuantumsCount) const
{
    zASSERT_LE(m_fRangeMin, m_fRangeMax);
    zASSERT_OP_AS(a_uQuantumsCount, >, 2u, "a_uQuantumsCount", "2");
    if (a_uQuantumsCount < 2u) [[unlikely]]
        return m_fRangeMax - m_fRangeMin;
    return (m_fRangeMax - m_fRangeMin) * 0.5f / float(a_uQuantumsCount - 1u);
}

zUInt32 zCFloatQuantizerCalibration::ComputeQuantumsCountForError(float a_fError) const
{
    zASSERT_LE(m_fRangeMin, m_fRangeMax);
    zASSERT_GT(a_fError, zCt::fInvEpsilon);
    const float fCount = std::ceil((m_fRangeMax - m_fRangeMin) * 0.5f / a_fError + 1.0f);
    // Out of the unsigned range (or NaN) after a failed check: the largest count.
    if (!(fCount >= 0.0f && fCount < 4294967296.0f)) [[unlikely]]
        return fCount >= 0.0f ? zCt::uMax : 0u;
    return zUInt32(fCount);
}

void zCFloatQuantizer::Set(const zCFloatQuantizerCalibration& a_rCalib, zUInt32 a_uQuantumsCount)
{
    zASSERT_LE(a_rCalib.m_fRangeMin, a_rCalib.m_fRangeMax);
    zASSERT_OP_AS(a_uQuantumsCount, >, 2u, "a_uQuantumsCount", "2");
    _SetRangeAndValMax(a_rCalib.m_fRangeMin, a_rCalib.m_fRangeMax, a_uQuantumsCount - 1u);
}

void zCFloatQuantizer::_SetRangeAndValMax(float a_fRangeMin, float a_fRangeMax, zUInt32 a_uValMax)
{
    m_fRangeMin = a_fRangeMin;
    m_fRangeMax = a_fRangeMax;
    m_uValMax = a_uValMax;
    const float fRange = a_fRangeMax - a_fRangeMin;
    // A single code (after a failed count check) has no step either.
    if (fRange > zCt::fInvEpsilon && a_uValMax != 0u)
    {
        m_fQuantum = fRange / float(a_uValMax);
        m_fInvQuantum = float(a_uValMax) / fRange;
    }
    else
    {
        m_fQuantum = 0.0f;
        m_fInvQuantum = 0.0f;
    }
}

zUInt32 zCFloatQuantizer::Quantize(float a_fVal) const
{
    if (a_fVal >= m_fRangeMax)
        return m_uValMax;
    const float fCode = (a_fVal - m_fRangeMin) * m_fInvQuantum + 0.5f;
    zUInt32 uQuant;
    if (!(fCode >= 1.0f)) // below the minimum or NaN
        uQuant = 0;
    else if (fCode >= 4294967296.0f) // 32-bit codes just below the maximum
        uQuant = m_uValMax;
    else
        uQuant = zUInt32(fCode);
    zASSERT_LE(uQuant, m_uValMax);
    return uQuant <= m_uValMax ? uQuant : m_uValMax;
}

float zCFloatQuantizer::Dequantize(zUInt32 a_uVal) const
{
    zASSERT_LE(a_uVal, m_uValMax);
    const zUInt32 uVal = a_uVal <= m_uValMax ? a_uVal : m_uValMax;
    return float(uVal) * m_fQuantum + m_fRangeMin;
}
