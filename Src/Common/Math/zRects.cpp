#include "Kernel/zStringFormat.h"
#include "Math/zCFloatRect.h"
#include "Math/zCIntRect.h"
#include "Math/zCUIntRect.h"
#include "Math/zEGfxAlign.h"

#include <emmintrin.h>

namespace
{
// The four components of a rectangle of any element type, for the shared algorithms.
template <class T>
struct zSTRect
{
    T x, y, w, h;

    bool IsEmpty() const { return w == T(0) && h == T(0); }
};

template <class T>
zSTRect<T> _Union(const zSTRect<T>& a_rA, const zSTRect<T>& a_rB)
{
    const T tX = zMin(a_rA.x, a_rB.x);
    const T tY = zMin(a_rA.y, a_rB.y);
    return {tX, tY, T(zMax(T(a_rA.x + a_rA.w), T(a_rB.x + a_rB.w)) - tX),
            T(zMax(T(a_rA.y + a_rA.h), T(a_rB.y + a_rB.h)) - tY)};
}

template <class T>
zSTRect<T> _UnionOfNonEmpty(const zSTRect<T>& a_rA, const zSTRect<T>& a_rB)
{
    if (a_rA.IsEmpty())
        return a_rB;
    if (a_rB.IsEmpty())
        return a_rA;
    return _Union(a_rA, a_rB);
}

template <class T>
bool _Intersect(zSTRect<T>& a_rOut, const zSTRect<T>& a_rA, const zSTRect<T>& a_rB)
{
    a_rOut = {T(0), T(0), T(0), T(0)};
    if (a_rA.IsEmpty() || a_rB.IsEmpty())
        return false;
    const T tX0 = zMax(a_rA.x, a_rB.x), tX1 = zMin(T(a_rA.x + a_rA.w), T(a_rB.x + a_rB.w));
    const T tY0 = zMax(a_rA.y, a_rB.y), tY1 = zMin(T(a_rA.y + a_rA.h), T(a_rB.y + a_rB.h));
    if (!(tX0 <= tX1 && tY0 <= tY1))
        return false;
    a_rOut = {tX0, tY0, T(tX1 - tX0), T(tY1 - tY0)};
    return true;
}

zSTRect<float> _Get(const zCFloatRect& a_rRect)
{
    return {a_rRect.m_v2TopLeft.m_fX, a_rRect.m_v2TopLeft.m_fY, a_rRect.m_v2Size.m_fX, a_rRect.m_v2Size.m_fY};
}
void _Set(zCFloatRect& a_rRect, const zSTRect<float>& a_rVal)
{
    a_rRect = zCFloatRect(zCVec2(a_rVal.x, a_rVal.y), zCVec2(a_rVal.w, a_rVal.h));
}
zSTRect<zInt32> _Get(const zCIntRect& a_rRect)
{
    return {a_rRect.m_i2TopLeft.m_iX, a_rRect.m_i2TopLeft.m_iY, a_rRect.m_i2Size.m_iX, a_rRect.m_i2Size.m_iY};
}
void _Set(zCIntRect& a_rRect, const zSTRect<zInt32>& a_rVal)
{
    a_rRect = zCIntRect(zCInt2(a_rVal.x, a_rVal.y), zCInt2(a_rVal.w, a_rVal.h));
}
zSTRect<zUInt32> _Get(const zCUIntRect& a_rRect)
{
    return {a_rRect.m_u2TopLeft.m_uX, a_rRect.m_u2TopLeft.m_uY, a_rRect.m_u2Size.m_uX, a_rRect.m_u2Size.m_uY};
}
void _Set(zCUIntRect& a_rRect, const zSTRect<zUInt32>& a_rVal)
{
    a_rRect = zCUIntRect(zCUInt2(a_rVal.x, a_rVal.y), zCUInt2(a_rVal.w, a_rVal.h));
}

template <class t_Rect>
void _UnionRects(t_Rect& a_rOut, const t_Rect& a_rA, const t_Rect& a_rB)
{
    _Set(a_rOut, _UnionOfNonEmpty(_Get(a_rA), _Get(a_rB)));
}

template <class t_Rect>
bool _IntersectRects(t_Rect& a_rOut, const t_Rect& a_rA, const t_Rect& a_rB)
{
    decltype(_Get(a_rA)) oResult;
    const bool bResult = _Intersect(oResult, _Get(a_rA), _Get(a_rB));
    _Set(a_rOut, oResult);
    return bResult;
}

// (1 - t) a + t b per component in floats; the integer forms truncate toward zero.
template <class t_Rect, class t_pfConvert>
void _LerpRects(t_Rect& a_rOut, const t_Rect& a_rA, const t_Rect& a_rB, float a_fT, t_pfConvert a_pfConvert)
{
    const auto oA = _Get(a_rA), oB = _Get(a_rB);
    const float fU = 1.0f - a_fT;
    _Set(a_rOut,
         {a_pfConvert(fU * float(oA.x) + a_fT * float(oB.x)), a_pfConvert(fU * float(oA.y) + a_fT * float(oB.y)),
          a_pfConvert(fU * float(oA.w) + a_fT * float(oB.w)), a_pfConvert(fU * float(oA.h) + a_fT * float(oB.h))});
}

float _KeepFloat(float a_fVal)
{
    return a_fVal;
}

zInt32 _TruncateToInt32(float a_fVal)
{
    return _mm_cvttss_si32(_mm_set_ss(a_fVal));
}
} // namespace

bool zCFloatRect::Contains(const zCVec2& a_rv2Point) const
{
    return m_v2TopLeft.m_fX < a_rv2Point.m_fX && a_rv2Point.m_fX < m_v2TopLeft.m_fX + m_v2Size.m_fX &&
           m_v2TopLeft.m_fY < a_rv2Point.m_fY && a_rv2Point.m_fY < m_v2TopLeft.m_fY + m_v2Size.m_fY;
}

void zCFloatRect::Inflate(float a_fDX, float a_fDY)
{
    m_v2TopLeft = m_v2TopLeft - zCVec2(a_fDX, a_fDY);
    m_v2Size = m_v2Size + zCVec2(2.0f * a_fDX, 2.0f * a_fDY);
}

void zCFloatRect::Union(zCFloatRect& a_rOut, const zCFloatRect& a_rA, const zCFloatRect& a_rB)
{
    _UnionRects(a_rOut, a_rA, a_rB);
}

bool zCFloatRect::Intersect(zCFloatRect& a_rOut, const zCFloatRect& a_rA, const zCFloatRect& a_rB)
{
    return _IntersectRects(a_rOut, a_rA, a_rB);
}

void zCFloatRect::Lerp(zCFloatRect& a_rOut, const zCFloatRect& a_rA, const zCFloatRect& a_rB, float a_fT)
{
    _LerpRects(a_rOut, a_rA, a_rB, a_fT, &_KeepFloat);
}

void zCIntRect::GrowToCover(const zCIntRect& a_rRect)
{
    _Set(*this, _Union(_Get(*this), _Get(a_rRect)));
}

void zCIntRect::GrowToCover(const zCInt2& a_ri2Point)
{
    const zSTRect<zInt32> oOld = _Get(*this);
    const zInt32 iX = zMin(oOld.x, a_ri2Point.m_iX), iY = zMin(oOld.y, a_ri2Point.m_iY);
    _Set(*this, {iX, iY, zMax(oOld.x + oOld.w, a_ri2Point.m_iX) - iX, zMax(oOld.y + oOld.h, a_ri2Point.m_iY) - iY});
}

void zCIntRect::InsetByTen()
{
    m_i2TopLeft = zCInt2(m_i2TopLeft.m_iX + 10, m_i2TopLeft.m_iY + 10);
    m_i2Size = zCInt2(m_i2Size.m_iX - 20, m_i2Size.m_iY - 20);
}

void zCIntRect::Union(zCIntRect& a_rOut, const zCIntRect& a_rA, const zCIntRect& a_rB)
{
    _UnionRects(a_rOut, a_rA, a_rB);
}

bool zCIntRect::Intersect(zCIntRect& a_rOut, const zCIntRect& a_rA, const zCIntRect& a_rB)
{
    return _IntersectRects(a_rOut, a_rA, a_rB);
}

void zCIntRect::Lerp(zCIntRect& a_rOut, const zCIntRect& a_rA, const zCIntRect& a_rB, float a_fT)
{
    _LerpRects(a_rOut, a_rA, a_rB, a_fT, &_TruncateToInt32);
}

zCUIntRect::zCUIntRect(const zCFloatRect& a_rRect)
    : m_u2TopLeft(zTruncateToUInt32(a_rRect.m_v2TopLeft.m_fX), zTruncateToUInt32(a_rRect.m_v2TopLeft.m_fY)),
      m_u2Size(zTruncateToUInt32(a_rRect.m_v2Size.m_fX), zTruncateToUInt32(a_rRect.m_v2Size.m_fY))
{
}

void zCUIntRect::Inflate(zUInt32 a_uDX, zUInt32 a_uDY)
{
    m_u2TopLeft = zCUInt2(m_u2TopLeft.m_uX - a_uDX, m_u2TopLeft.m_uY - a_uDY);
    m_u2Size = zCUInt2(m_u2Size.m_uX + 2u * a_uDX, m_u2Size.m_uY + 2u * a_uDY);
}

void zCUIntRect::InsetByTen()
{
    m_u2TopLeft = zCUInt2(m_u2TopLeft.m_uX + 10u, m_u2TopLeft.m_uY + 10u);
    m_u2Size = zCUInt2(m_u2Size.m_uX - 20u, m_u2Size.m_uY - 20u);
}

void zCUIntRect::Union(zCUIntRect& a_rOut, const zCUIntRect& a_rA, const zCUIntRect& a_rB)
{
    _UnionRects(a_rOut, a_rA, a_rB);
}

bool zCUIntRect::Intersect(zCUIntRect& a_rOut, const zCUIntRect& a_rA, const zCUIntRect& a_rB)
{
    return _IntersectRects(a_rOut, a_rA, a_rB);
}

void zCUIntRect::Lerp(zCUIntRect& a_rOut, const zCUIntRect& a_rA, const zCUIntRect& a_rB, float a_fT)
{
    _LerpRects(a_rOut, a_rA, a_rB, a_fT, &zTruncateToUInt32);
}

namespace
{
template <class t_Char>
void _AppendIntRectText(zCTString<t_Char>& a_rsOut, const zCInt2& a_ri2TopLeft, const zCInt2& a_ri2Size)
{
    zStringFormat(a_rsOut, zMATH_TEXT(t_Char, "[{0}|{1}]"), a_ri2TopLeft, a_ri2Size);
}
} // namespace

template <class t_Char>
void _zStringFormatIntRect(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const zCIntRect& rRect = *static_cast<const zCIntRect*>(a_pValue);
    _AppendIntRectText(a_rsOut, rRect.m_i2TopLeft, rRect.m_i2Size);
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatIntRect);

template <class t_Char>
void _zStringFormatUIntRect(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    // Printed through the signed form, bits kept.
    const zCUIntRect& rRect = *static_cast<const zCUIntRect*>(a_pValue);
    _AppendIntRectText(a_rsOut, zCInt2(zInt32(rRect.m_u2TopLeft.m_uX), zInt32(rRect.m_u2TopLeft.m_uY)),
                       zCInt2(zInt32(rRect.m_u2Size.m_uX), zInt32(rRect.m_u2Size.m_uY)));
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatUIntRect);

namespace
{
constexpr zCTStrLiteral<char> c_asGfxAlignHorizontalNames[] = {"Left", "Center", "Right"};
constexpr zCTStrLiteral<char> c_asGfxAlignVerticalNames[] = {"Top", "Center", "Bottom"};
constexpr float c_afGfxAlignFactors[] = {0.0f, 0.5f, 1.0f};
constexpr zCTStrLiteral<char> c_asGfxExpandNames[] = {"None", "Min", "Max", "Max Multilines", "Both"};
} // namespace

const zCTStrLiteral<char>& zEGfxAlign::GetHorizontalName(zUInt a_uVal)
{
    return zEnumStructArray<zEGfxAlign>(a_uVal, c_asGfxAlignHorizontalNames);
}

const zCTStrLiteral<char>& zEGfxAlign::GetVerticalName(zUInt a_uVal)
{
    return zEnumStructArray<zEGfxAlign>(a_uVal, c_asGfxAlignVerticalNames);
}

float zEGfxAlign::GetFactor(zUInt a_uVal)
{
    return zEnumStructArray<zEGfxAlign>(a_uVal, c_afGfxAlignFactors);
}

const zCTStrLiteral<char>& zEGfxExpand::GetName(zUInt a_uVal)
{
    return zEnumStructArray<zEGfxExpand>(a_uVal, c_asGfxExpandNames);
}
