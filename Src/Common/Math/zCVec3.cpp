#include "Math/zCVec3.h"

#include "Kernel/zStringFormat.h"

const zCVec3 zCVec3::Null(0.0f, 0.0f, 0.0f);
const zCVec3 zCVec3::MinFloat(zCt::fMin, zCt::fMin, zCt::fMin);
const zCVec3 zCVec3::UnitX(1.0f, 0.0f, 0.0f);
const zCVec3 zCVec3::UnitY(0.0f, 1.0f, 0.0f);
const zCVec3 zCVec3::UnitZ(0.0f, 0.0f, 1.0f);
const zCVec3 zCVec3::UnitAll(1.0f, 1.0f, 1.0f);

void zCVec3::GetDirectionTo(const zCVec3& a_rv3Other, const zCVec3& a_rv3Fallback, zCVec3& a_rv3Out) const
{
    const zCVec3 v3Delta = a_rv3Other - *this;
    const float fLengthSq = v3Delta.GetSquaredNorm();
    if (fLengthSq < zCt::fInvEpsilon)
        a_rv3Out = a_rv3Fallback;
    else
        a_rv3Out = v3Delta * (1.0f / std::sqrt(fLengthSq));
}

void zCVec3::GetUnitDirection(const zCVec3& a_rv3From, zCVec3& a_rv3Out, const zCVec3& a_rv3To)
{
    const zCVec3 v3Delta = a_rv3To - a_rv3From;
    a_rv3Out = v3Delta * (1.0f / std::sqrt(v3Delta.Dot(v3Delta)));
}

bool zCVec3::StepTowards(zCVec3& a_rv3Current, const zCVec3& a_rv3Target, float a_fStep)
{
    const zCVec3 v3Delta = a_rv3Target - a_rv3Current;
    const float fDistanceSq = v3Delta.GetSquaredNorm();
    if (a_fStep * a_fStep >= fDistanceSq || fDistanceSq <= 1e-24f)
    {
        a_rv3Current = a_rv3Target;
        return true;
    }
    a_rv3Current += v3Delta * (a_fStep / std::sqrt(fDistanceSq));
    return false;
}

bool zCVec3::IsWithinDistance(const zCVec3& a_rv3Other, float a_fTolerance) const
{
    const zCVec3 v3Delta = a_rv3Other - *this;
    if (zAbs(v3Delta.m_fX) > a_fTolerance || zAbs(v3Delta.m_fY) > a_fTolerance || zAbs(v3Delta.m_fZ) > a_fTolerance)
        return false;
    return v3Delta.GetSquaredNorm() <= a_fTolerance * a_fTolerance;
}

float zCVec3::ComputeSegmentLerp(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3P)
{
    const zCVec3 v3Segment = a_rv3B - a_rv3A;
    const float fT = (a_rv3P - a_rv3A).Dot(v3Segment);
    if (fT <= 0.0f)
        return 0.0f;
    const float fLengthSq = v3Segment.GetSquaredNorm();
    if (fT > fLengthSq)
        return 1.0f;
    return fT / fLengthSq;
}

zUInt zCVec3::GetNearestPointOnSegment(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3P,
                                       zCVec3& a_rv3Out)
{
    const float fT = ComputeSegmentLerp(a_rv3A, a_rv3B, a_rv3P);
    if (fT == 0.0f)
    {
        a_rv3Out = a_rv3A;
        return 0;
    }
    if (fT == 1.0f)
    {
        a_rv3Out = a_rv3B;
        return 1;
    }
    a_rv3Out = a_rv3A * (1.0f - fT) + a_rv3B * fT;
    return 2;
}

bool zCVec3::ClampInsideSphere(const zCVec3& a_rv3Centre, float a_fRadius)
{
    const zCVec3 v3Delta = *this - a_rv3Centre;
    const float fLengthSq = v3Delta.GetSquaredNorm();
    if (!(fLengthSq >= a_fRadius * a_fRadius))
        return false;
    if (fLengthSq <= 1e-12f)
        *this = a_rv3Centre;
    else
        *this = a_rv3Centre + v3Delta * (a_fRadius / std::sqrt(fLengthSq));
    return true;
}

bool zCVec3::PushOutsideSphere(const zCVec3& a_rv3Centre, float a_fRadius)
{
    const zCVec3 v3Delta = *this - a_rv3Centre;
    if (zAbs(v3Delta.m_fX) > a_fRadius || zAbs(v3Delta.m_fY) > a_fRadius || zAbs(v3Delta.m_fZ) > a_fRadius)
        return false;
    const float fLengthSq = v3Delta.GetSquaredNorm();
    if (!(fLengthSq < a_fRadius * a_fRadius))
        return false;
    if (fLengthSq <= 1e-12f)
        *this = a_rv3Centre + UnitY * a_fRadius; // no direction to keep
    else
        *this = a_rv3Centre + v3Delta * (a_fRadius / std::sqrt(fLengthSq));
    return true;
}

namespace
{
float _ComputeNormProduct(const zCVec3& a_rv3A, const zCVec3& a_rv3B)
{
    return std::sqrt(a_rv3A.GetSquaredNorm() * a_rv3B.GetSquaredNorm());
}

float _ComputeAxisAlignment(const zCVec3& a_rv3Val)
{
    const float fNorm = a_rv3Val.GetNorm();
    const float fX = zAbs(fNorm - zAbs(a_rv3Val.m_fX));
    const float fY = zAbs(fNorm - zAbs(a_rv3Val.m_fY));
    const float fZ = zAbs(fNorm - zAbs(a_rv3Val.m_fZ));
    return zMin(zMin(fX, fY), fZ);
}

// The relative tolerance of max(|v|, 1) against |v| - |component|.
bool _IsAlong(const zCVec3& a_rv3Val, float a_fComponent)
{
    const float fNorm = a_rv3Val.GetNorm();
    return zComputeRelativeEpsilon(zMax(fNorm, 1.0f)) > zAbs(fNorm - zAbs(a_fComponent));
}

// v / |v|, or zero for a zero vector: the unsafe frame builders do not test.
zCVec3 _DivideByLength(const zCVec3& a_rv3Val)
{
    const float fLength = a_rv3Val.GetNorm();
    return fLength > 0.0f ? a_rv3Val * (1.0f / fLength) : zCVec3::Null;
}
} // namespace

bool zCVec3::IsParallelTo(const zCVec3& a_rv3Other) const
{
    const float fNorms = _ComputeNormProduct(*this, a_rv3Other);
    return zComputeRelativeEpsilon(zMax(fNorms, 1.0f)) > zAbs(fNorms - zAbs(Dot(a_rv3Other)));
}

bool zCVec3::IsParallelTo(const zCVec3& a_rv3Other, float a_fTolerance) const
{
    const float fNorms = _ComputeNormProduct(*this, a_rv3Other);
    return a_fTolerance > zAbs(fNorms - zAbs(Dot(a_rv3Other)));
}

bool zCVec3::IsOrthogonalTo(const zCVec3& a_rv3Other) const
{
    return zComputeRelativeEpsilon(_ComputeNormProduct(*this, a_rv3Other)) > zAbs(Dot(a_rv3Other));
}

bool zCVec3::IsOrthogonalTo(const zCVec3& a_rv3Other, float a_fTolerance) const
{
    return a_fTolerance > zAbs(Dot(a_rv3Other));
}

bool zCVec3::IsAxisAligned() const
{
    return zComputeRelativeEpsilon(zMax(GetNorm(), 1.0f)) > _ComputeAxisAlignment(*this);
}

bool zCVec3::IsAxisAligned(float a_fTolerance) const
{
    return a_fTolerance > _ComputeAxisAlignment(*this);
}

bool zCVec3::IsVertical() const
{
    return _IsAlong(*this, m_fY);
}

bool zCVec3::IsAlongX() const
{
    return _IsAlong(*this, m_fX);
}

bool zCVec3::IsAlongZ() const
{
    return _IsAlong(*this, m_fZ);
}

bool zCVec3::IsNormalizedBasis(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3C)
{
    return zAbs(a_rv3A.GetSquaredNorm() - 1.0f) <= 0.001f && zAbs(a_rv3B.GetSquaredNorm() - 1.0f) <= 0.001f &&
           zAbs(a_rv3C.GetSquaredNorm() - 1.0f) <= 0.001f;
}

bool zCVec3::IsOrthogonalBasis(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3C)
{
    return zAbs(a_rv3A.Dot(a_rv3B)) < 0.001f && zAbs(a_rv3B.Dot(a_rv3C)) < 0.001f && zAbs(a_rv3C.Dot(a_rv3A)) < 0.001f;
}

bool zCVec3::IsOrthogonalBasis(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3C, float a_fTolerance)
{
    return a_fTolerance > zAbs(a_rv3A.Dot(a_rv3B)) && a_fTolerance > zAbs(a_rv3B.Dot(a_rv3C)) &&
           a_fTolerance > zAbs(a_rv3C.Dot(a_rv3A));
}

bool zCVec3::IsOrthonormalBasis(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3C)
{
    return IsNormalizedBasis(a_rv3A, a_rv3B, a_rv3C) && IsOrthogonalBasis(a_rv3A, a_rv3B, a_rv3C);
}

void zCVec3::ComputeBasisAxes(const zCVec3& a_rv3A, const zCVec3& a_rv3B, zCVec3& a_rv3U, zCVec3& a_rv3V)
{
    a_rv3V = _DivideByLength(a_rv3A.Cross(a_rv3B));
    a_rv3U = a_rv3V.Cross(a_rv3A);
}

void zCVec3::ComputeBasisAxesSafe(const zCVec3& a_rv3A, const zCVec3& a_rv3B, zCVec3& a_rv3U, zCVec3& a_rv3V)
{
    a_rv3U = a_rv3A.Cross(a_rv3B);
    if (a_rv3U.Normalize() == 0.0f)
        a_rv3U = UnitX;
    a_rv3V = a_rv3U.Cross(a_rv3A);
    a_rv3V.Normalize();
}

void zCVec3::ComputeBasisAxesOpposite(const zCVec3& a_rv3A, const zCVec3& a_rv3B, zCVec3& a_rv3U, zCVec3& a_rv3V)
{
    a_rv3V = _DivideByLength(a_rv3B.Cross(a_rv3A));
    a_rv3U = a_rv3A.Cross(a_rv3V);
}

void zComputeNormalAndBinormal(zCVec3& a_rv3Normal, zCVec3& a_rv3Binormal, const zCVec3& a_rv3A, const zCVec3& a_rv3B)
{
    zCVec3::ComputeBasisAxesOpposite(a_rv3A, a_rv3B, a_rv3Binormal, a_rv3Normal);
}

void zCVec3::CopySign(zCVec3& a_rv3Out, const zCVec3& a_rv3SignSource, const zCVec3& a_rv3MagnitudeSource)
{
    a_rv3Out.m_fX = std::copysign(a_rv3MagnitudeSource.m_fX, a_rv3SignSource.m_fX);
    a_rv3Out.m_fY = std::copysign(a_rv3MagnitudeSource.m_fY, a_rv3SignSource.m_fY);
    a_rv3Out.m_fZ = std::copysign(a_rv3MagnitudeSource.m_fZ, a_rv3SignSource.m_fZ);
}

float zCVec3::GetMinAbsComponent() const
{
    return zMin(zMin(zAbs(m_fX), zAbs(m_fY)), zAbs(m_fZ));
}

float zCVec3::GetMaxAbsComponent() const
{
    return zMax(zMax(zAbs(m_fX), zAbs(m_fY)), zAbs(m_fZ));
}

float zCVec3::GetMaxSquaredComponent() const
{
    return zMax(zMax(m_fX * m_fX, m_fY * m_fY), m_fZ * m_fZ);
}

zUInt zCVec3::GetMinComponentIndex() const
{
    zUInt uIndex = m_fY < m_fX ? 1 : 0;
    if (m_fZ < (&m_fX)[uIndex])
        uIndex = 2;
    return uIndex;
}

zUInt zCVec3::GetMaxComponentIndex() const
{
    zUInt uIndex = m_fY > m_fX ? 1 : 0;
    if (m_fZ > (&m_fX)[uIndex])
        uIndex = 2;
    return uIndex;
}

void zCVec3::SmoothTowards(zCVec3& a_rv3Out, const zCVec3& a_rv3Current, const zCVec3& a_rv3Target,
                           const zCVec3& a_rv3Rates, float a_fDeltaTime, float a_fSnapDistance)
{
    a_rv3Out.m_fX = zSmoothTowards(a_rv3Current.m_fX, a_rv3Target.m_fX, a_rv3Rates.m_fX, a_fDeltaTime, a_fSnapDistance);
    a_rv3Out.m_fY = zSmoothTowards(a_rv3Current.m_fY, a_rv3Target.m_fY, a_rv3Rates.m_fY, a_fDeltaTime, a_fSnapDistance);
    a_rv3Out.m_fZ = zSmoothTowards(a_rv3Current.m_fZ, a_rv3Target.m_fZ, a_rv3Rates.m_fZ, a_fDeltaTime, a_fSnapDistance);
}

void zCVec3::SmoothTowards(zCVec3& a_rv3Out, const zCVec3& a_rv3Current, const zCVec3& a_rv3Target, float a_fRate,
                           float a_fDeltaTime, float a_fSnapDistance)
{
    SmoothTowards(a_rv3Out, a_rv3Current, a_rv3Target, zCVec3(a_fRate, a_fRate, a_fRate), a_fDeltaTime,
                  a_fSnapDistance);
}

template <class t_Char>
void zAppendVec3Text(zCTString<t_Char>& a_rsOut, float a_fX, float a_fY, float a_fZ)
{
    zStringFormat(a_rsOut, zMATH_TEXT(t_Char, "[{0}|{1}|{2}]"), a_fX, a_fY, a_fZ);
}
template void zAppendVec3Text<char>(zCTString<char>&, float, float, float);
template void zAppendVec3Text<wchar_t>(zCTString<wchar_t>&, float, float, float);

template <class t_Char>
void _zStringFormatVec3(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    static_cast<const zCVec3*>(a_pValue)->AppendToString(a_rsOut);
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatVec3);
