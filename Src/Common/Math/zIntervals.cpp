#include "Kernel/zStringFormat.h"
#include "Math/zCFloatInterval.h"
#include "Math/zCIntInterval.h"
#include "Math/zCUIntInterval.h"
#include "Math/zCVec3Interval.h"

#include <cstdlib>

namespace
{
// The picks count on 15-bit draws (0 to 32767); this C library's rand gives 31 bits.
zInt32 _Draw()
{
    return zInt32(std::rand() & 0x7FFF);
}
} // namespace

zInt32 zCIntInterval::GetRandomValue() const
{
    const zInt32 iRandom = _Draw();
    const zInt32 iSpan = zInt32(zUInt32(m_iMax) - zUInt32(m_iMin)); // wraps like the 32-bit machine arithmetic
    return iSpan == 0 ? m_iMin : zInt32(zUInt32(m_iMin) + zUInt32(iRandom % iSpan));
}

zUInt32 zCUIntInterval::GetRandomValue() const
{
    const zUInt32 uRandom = zUInt32(_Draw());
    const zUInt32 uSpan = m_uMax - m_uMin + 1u;
    return uSpan == 0 ? m_uMin + uRandom : m_uMin + uRandom % uSpan;
}

float zCFloatInterval::GetRandomValue() const
{
    const zInt32 iRandom = _Draw();
    return m_tMin + float(iRandom % 1000) * 0.001f * (m_tMax - m_tMin);
}

float zCFloatInterval::GetRatio(float a_fVal) const
{
    if (m_tMax == m_tMin)
        return a_fVal < m_tMin ? 0.0f : 1.0f;
    const float fRatio = (a_fVal - m_tMin) / (m_tMax - m_tMin);
    return fRatio < 0.0f ? 0.0f : (fRatio > 1.0f ? 1.0f : fRatio);
}

zCVec3 zCVec3Interval::GetRandomValue() const
{
    const auto Draw = []() { return float(_Draw()) / 32767.0f; };
    const float fX = Draw();
    const float fY = Draw();
    const float fZ = Draw();
    return zCVec3(m_v3Min.m_fX + (m_v3Max.m_fX - m_v3Min.m_fX) * fX, m_v3Min.m_fY + (m_v3Max.m_fY - m_v3Min.m_fY) * fY,
                  m_v3Min.m_fZ + (m_v3Max.m_fZ - m_v3Min.m_fZ) * fZ);
}

namespace
{
// The narrow form separates the ends with ':', the wide one with '|'.
template <class t_Char, class T>
void _AppendIntervalText(zCTString<t_Char>& a_rsOut, const T& a_rtMin, const T& a_rtMax)
{
    if constexpr (sizeof(t_Char) == 1)
        zStringFormat(a_rsOut, "[{0}:{1}]", a_rtMin, a_rtMax);
    else
        zStringFormat(a_rsOut, L"[{0}|{1}]", a_rtMin, a_rtMax);
}
} // namespace

template <class t_Char>
void _zStringFormatIntInterval(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const zCIntInterval& rInterval = *static_cast<const zCIntInterval*>(a_pValue);
    _AppendIntervalText(a_rsOut, rInterval.m_iMin, rInterval.m_iMax);
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatIntInterval);

template <class t_Char>
void _zStringFormatUIntInterval(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const zCUIntInterval& rInterval = *static_cast<const zCUIntInterval*>(a_pValue);
    _AppendIntervalText(a_rsOut, rInterval.m_uMin, rInterval.m_uMax);
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatUIntInterval);

template <class t_Char>
void _zStringFormatFloatInterval(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const zCFloatInterval& rInterval = *static_cast<const zCFloatInterval*>(a_pValue);
    _AppendIntervalText(a_rsOut, rInterval.m_tMin, rInterval.m_tMax);
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatFloatInterval);
