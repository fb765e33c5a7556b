#include "Math/zCUInt2.h"

#include "Kernel/zStringFormat.h"

#include <emmintrin.h>

namespace
{
// cvttss2si: truncation toward zero, -2147483648 for anything out of range or NaN.
zInt32 _TruncateToInt32(float a_fVal)
{
    return _mm_cvttss_si32(_mm_set_ss(a_fVal));
}
} // namespace

zUInt32 zTruncateToUInt32(float a_fVal)
{
    return zUInt32(zUInt64(_mm_cvttss_si64(_mm_set_ss(a_fVal))));
}

zCInt2::zCInt2(const zCVec2& a_rv2Val) : m_iX(_TruncateToInt32(a_rv2Val.m_fX)), m_iY(_TruncateToInt32(a_rv2Val.m_fY))
{
}

zCInt2::zCInt2(const zCUInt2& a_ru2Val) : m_iX(zInt32(a_ru2Val.m_uX)), m_iY(zInt32(a_ru2Val.m_uY))
{
    zASSERT_LT(a_ru2Val.m_uX, zUInt(zCt::iMax));
    zASSERT_LT(a_ru2Val.m_uY, zUInt(zCt::iMax));
}

const zCUInt2 zCUInt2::Null(0, 0);
const zCUInt2 zCUInt2::UnitAll(1, 1);

zCUInt2::zCUInt2(const zCVec2& a_rv2Val)
    : m_uX(zTruncateToUInt32(a_rv2Val.m_fX)), m_uY(zTruncateToUInt32(a_rv2Val.m_fY))
{
    zASSERT(a_rv2Val.m_fX >= 0.0f);
    zASSERT(a_rv2Val.m_fY >= 0.0f);
}

zCUInt2::zCUInt2(const zCInt2& a_ri2Val) : m_uX(zUInt32(a_ri2Val.m_iX)), m_uY(zUInt32(a_ri2Val.m_iY))
{
    zASSERT(a_ri2Val.m_iX >= 0);
    zASSERT(a_ri2Val.m_iY >= 0);
}

void zCUInt2::Lerp(const zCUInt2& a_ru2A, const zCUInt2& a_ru2B, float a_fT, zCUInt2& a_ru2Out)
{
    const float fU = 1.0f - a_fT;
    a_ru2Out.m_uX = zTruncateToUInt32(float(a_ru2A.m_uX) * fU + float(a_ru2B.m_uX) * a_fT);
    a_ru2Out.m_uY = zTruncateToUInt32(float(a_ru2A.m_uY) * fU + float(a_ru2B.m_uY) * a_fT);
}

template <class t_Char>
void zCInt2::ToString(zCTString<t_Char>& a_rsOut) const
{
    a_rsOut.Clear();
    zStringFormat(a_rsOut, zMATH_TEXT(t_Char, "{0}"), *this);
}
template void zCInt2::ToString<char>(zCTString<char>&) const;
template void zCInt2::ToString<wchar_t>(zCTString<wchar_t>&) const;

template <class t_Char>
void zCUInt2::ToString(zCTString<t_Char>& a_rsOut) const
{
    a_rsOut.Clear();
    zStringFormat(a_rsOut, zMATH_TEXT(t_Char, "{0}"), *this);
}
template void zCUInt2::ToString<char>(zCTString<char>&) const;
template void zCUInt2::ToString<wchar_t>(zCTString<wchar_t>&) const;

template <class t_Char>
void _zStringFormatInt2(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const zCInt2& ri2Val = *static_cast<const zCInt2*>(a_pValue);
    zStringFormat(a_rsOut, zMATH_TEXT(t_Char, "[{0},{1}]"), ri2Val.m_iX, ri2Val.m_iY);
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatInt2);

template <class t_Char>
void _zStringFormatUInt2(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const zCUInt2& ru2Val = *static_cast<const zCUInt2*>(a_pValue);
    zStringFormat(a_rsOut, zMATH_TEXT(t_Char, "[{0},{1}]"), ru2Val.m_uX, ru2Val.m_uY);
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatUInt2);
