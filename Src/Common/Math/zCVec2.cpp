#include "Math/zCVec2.h"

#include "Math/zCVec3.h"

#include <cmath>

const zCVec2 zCVec2::Null(0.0f, 0.0f);
const zCVec2 zCVec2::UnitAll(1.0f, 1.0f);

void zCVec2::SmoothTowards(zCVec2& a_rv2Out, const zCVec2& a_rv2Current, const zCVec2& a_rv2Target,
                           const zCVec2& a_rv2Rates, float a_fDeltaTime, float a_fSnapDistance)
{
    a_rv2Out.m_fX = zSmoothTowards(a_rv2Current.m_fX, a_rv2Target.m_fX, a_rv2Rates.m_fX, a_fDeltaTime, a_fSnapDistance);
    a_rv2Out.m_fY = zSmoothTowards(a_rv2Current.m_fY, a_rv2Target.m_fY, a_rv2Rates.m_fY, a_fDeltaTime, a_fSnapDistance);
}

void zCVec2::SmoothTowards(zCVec2& a_rv2Out, const zCVec2& a_rv2Current, const zCVec2& a_rv2Target, float a_fRate,
                           float a_fDeltaTime, float a_fSnapDistance)
{
    SmoothTowards(a_rv2Out, a_rv2Current, a_rv2Target, zCVec2(a_fRate, a_fRate), a_fDeltaTime, a_fSnapDistance);
}

void zCVec2::DeadZone0(zCVec2& a_rv2Out, const zCVec2& a_rv2Val, const zCVec2& a_rv2Radii)
{
    a_rv2Out.m_fX = zDeadZone0(a_rv2Val.m_fX, a_rv2Radii.m_fX);
    a_rv2Out.m_fY = zDeadZone0(a_rv2Val.m_fY, a_rv2Radii.m_fY);
}

void zCVec2::DeadZone0(zCVec2& a_rv2Out, const zCVec2& a_rv2Val, float a_fRadius)
{
    DeadZone0(a_rv2Out, a_rv2Val, zCVec2(a_fRadius, a_fRadius));
}

namespace
{
// t of the nearest point, or a negative value for a degenerate segment.
float _ComputeSegmentT(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2P)
{
    const zCVec2 v2D = a_rv2B - a_rv2A;
    const float fLengthSq = v2D.Dot(v2D);
    if (fLengthSq < zCt::fInvEpsilon)
        return -1.0f;
    const float fT = (a_rv2P - a_rv2A).Dot(v2D) / fLengthSq;
    return fT <= 0.0f ? 0.0f : (fT > 1.0f ? 1.0f : fT);
}

// Twice the signed area of p, q, r.
float _Side(const zCVec2& a_rv2P, const zCVec2& a_rv2Q, const zCVec2& a_rv2R)
{
    return (a_rv2P.m_fX - a_rv2R.m_fX) * (a_rv2Q.m_fY - a_rv2R.m_fY) -
           (a_rv2Q.m_fX - a_rv2R.m_fX) * (a_rv2P.m_fY - a_rv2R.m_fY);
}
} // namespace

void zCVec2::GetNearestPointOnSegment(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2P,
                                      zCVec2& a_rv2Out)
{
    float fT = 0.0f;
    GetNearestPointOnSegment(a_rv2A, a_rv2B, a_rv2P, a_rv2Out, fT);
}

void zCVec2::GetNearestPointOnSegment(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2P,
                                      zCVec2& a_rv2Out, float& a_rfT)
{
    const float fT = _ComputeSegmentT(a_rv2A, a_rv2B, a_rv2P);
    if (fT < 0.0f)
    {
        a_rv2Out = a_rv2A;
        return;
    }
    a_rv2Out = a_rv2A + (a_rv2B - a_rv2A) * fT;
    a_rfT = fT;
}

float zCVec2::GetSquaredDistanceToSegment(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2P)
{
    zCVec2 v2Nearest;
    GetNearestPointOnSegment(a_rv2A, a_rv2B, a_rv2P, v2Nearest);
    const zCVec2 v2D = a_rv2P - v2Nearest;
    return v2D.Dot(v2D);
}

float zCVec2::GetDistanceToSegment(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2P)
{
    return std::sqrt(GetSquaredDistanceToSegment(a_rv2A, a_rv2B, a_rv2P));
}

bool zCVec2::DoSegmentsCross(const zCVec2& a_rv2A1, const zCVec2& a_rv2A2, const zCVec2& a_rv2B1, const zCVec2& a_rv2B2,
                             float a_fTolerance)
{
    const auto IsLow = [a_fTolerance](float a_fVal) { return a_fTolerance > a_fVal; };
    if (IsLow(_Side(a_rv2A1, a_rv2A2, a_rv2B1)) == IsLow(_Side(a_rv2A1, a_rv2A2, a_rv2B2)))
        return false;
    if (IsLow(_Side(a_rv2B1, a_rv2B2, a_rv2A1)) == IsLow(_Side(a_rv2B1, a_rv2B2, a_rv2A2)))
        return false;
    return true;
}

bool zCVec2::GetLinesIntersection(const zCVec2& a_rv2P1, const zCVec2& a_rv2P2, const zCVec2& a_rv2Q1,
                                  const zCVec2& a_rv2Q2, zCVec2& a_rv2Out)
{
    zASSERT(a_rv2P1 != a_rv2P2);
    zASSERT(a_rv2Q1 != a_rv2Q2);
    const bool bVertical1 = a_rv2P1.m_fX == a_rv2P2.m_fX;
    const bool bVertical2 = a_rv2Q1.m_fX == a_rv2Q2.m_fX;
    if (bVertical1 && bVertical2)
        return false;
    if (bVertical1)
    {
        const float fSlope2 = (a_rv2Q2.m_fY - a_rv2Q1.m_fY) / (a_rv2Q2.m_fX - a_rv2Q1.m_fX);
        a_rv2Out = zCVec2(a_rv2P1.m_fX, a_rv2Q1.m_fY - a_rv2Q1.m_fX * fSlope2 + fSlope2 * a_rv2P1.m_fX);
        return true;
    }
    const float fSlope1 = (a_rv2P2.m_fY - a_rv2P1.m_fY) / (a_rv2P2.m_fX - a_rv2P1.m_fX);
    if (bVertical2)
    {
        a_rv2Out = zCVec2(a_rv2Q1.m_fX, a_rv2P1.m_fY - a_rv2P1.m_fX * fSlope1 + fSlope1 * a_rv2Q1.m_fX);
        return true;
    }
    const float fSlope2 = (a_rv2Q2.m_fY - a_rv2Q1.m_fY) / (a_rv2Q2.m_fX - a_rv2Q1.m_fX);
    const float fOffset1 = a_rv2P1.m_fY - a_rv2P1.m_fX * fSlope1;
    const float fOffset2 = a_rv2Q1.m_fY - a_rv2Q1.m_fX * fSlope2;
    zASSERT(fSlope1 != fSlope2);
    const float fX = (fOffset2 - fOffset1) / (fSlope1 - fSlope2);
    a_rv2Out = zCVec2(fX, fX * fSlope1 + fOffset1);
    return true;
}

bool zCVec2::GetSegmentsIntersection(const zCVec2& a_rv2A1, const zCVec2& a_rv2A2, const zCVec2& a_rv2B1,
                                     const zCVec2& a_rv2B2, zCVec2& a_rv2Out, float a_fTolerance)
{
    if (!DoSegmentsCross(a_rv2A1, a_rv2A2, a_rv2B1, a_rv2B2, a_fTolerance))
        return false;
    return GetLinesIntersection(a_rv2A1, a_rv2A2, a_rv2B1, a_rv2B2, a_rv2Out);
}

bool zCVec2::IsInTriangle(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2C) const
{
    const float fE1 =
        (m_fX - a_rv2B.m_fX) * (a_rv2A.m_fY - a_rv2B.m_fY) - (a_rv2A.m_fX - a_rv2B.m_fX) * (m_fY - a_rv2B.m_fY);
    const float fE2 =
        (m_fX - a_rv2C.m_fX) * (a_rv2B.m_fY - a_rv2C.m_fY) - (a_rv2B.m_fX - a_rv2C.m_fX) * (m_fY - a_rv2C.m_fY);
    const float fE3 =
        (m_fX - a_rv2A.m_fX) * (a_rv2C.m_fY - a_rv2A.m_fY) - (a_rv2C.m_fX - a_rv2A.m_fX) * (m_fY - a_rv2A.m_fY);
    const bool b1 = fE1 < 0.01f;
    const bool b2 = fE2 < 0.01f;
    const bool b3 = fE3 < 0.01f;
    return b1 == b2 && b2 == b3;
}

namespace
{
// Triangle-triangle overlap by orientation predicates (Guigue and Devillers, 2003),
// both triangles counter-clockwise.
float _Orient(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2C)
{
    return (a_rv2A.m_fX - a_rv2C.m_fX) * (a_rv2B.m_fY - a_rv2C.m_fY) -
           (a_rv2A.m_fY - a_rv2C.m_fY) * (a_rv2B.m_fX - a_rv2C.m_fX);
}

bool _VertexTest(const zCVec2& p1, const zCVec2& q1, const zCVec2& r1, const zCVec2& p2, const zCVec2& q2,
                 const zCVec2& r2)
{
    if (_Orient(r2, p2, q1) >= 0.0f)
    {
        if (_Orient(r2, q2, q1) <= 0.0f)
        {
            if (_Orient(p1, p2, q1) > 0.0f)
                return _Orient(p1, q2, q1) <= 0.0f;
            return _Orient(p1, p2, r1) >= 0.0f && _Orient(q1, r1, p2) >= 0.0f;
        }
        return _Orient(p1, q2, q1) <= 0.0f && _Orient(r2, q2, r1) <= 0.0f && _Orient(q1, r1, q2) >= 0.0f;
    }
    if (_Orient(r2, p2, r1) >= 0.0f)
    {
        if (_Orient(q1, r1, r2) >= 0.0f)
            return _Orient(p1, p2, r1) >= 0.0f;
        return _Orient(q1, r1, q2) >= 0.0f && _Orient(r2, r1, q2) >= 0.0f;
    }
    return false;
}

bool _EdgeTest(const zCVec2& p1, const zCVec2& q1, const zCVec2& r1, const zCVec2& p2, const zCVec2&, const zCVec2& r2)
{
    if (_Orient(r2, p2, q1) >= 0.0f)
    {
        if (_Orient(p1, p2, q1) >= 0.0f)
            return _Orient(p1, q1, r2) >= 0.0f;
        return _Orient(q1, r1, p2) >= 0.0f && _Orient(r1, p1, p2) >= 0.0f;
    }
    if (_Orient(r2, p2, r1) >= 0.0f && _Orient(p1, p2, r1) >= 0.0f)
        return _Orient(p1, r1, r2) >= 0.0f || _Orient(q1, r1, r2) >= 0.0f;
    return false;
}

bool _CounterClockwiseOverlap(const zCVec2& p1, const zCVec2& q1, const zCVec2& r1, const zCVec2& p2, const zCVec2& q2,
                              const zCVec2& r2)
{
    if (_Orient(p2, q2, p1) >= 0.0f)
    {
        if (_Orient(q2, r2, p1) >= 0.0f)
        {
            if (_Orient(r2, p2, p1) >= 0.0f)
                return true;
            return _EdgeTest(p1, q1, r1, p2, q2, r2);
        }
        if (_Orient(r2, p2, p1) >= 0.0f)
            return _EdgeTest(p1, q1, r1, r2, p2, q2);
        return _VertexTest(p1, q1, r1, p2, q2, r2);
    }
    if (_Orient(q2, r2, p1) >= 0.0f)
    {
        if (_Orient(r2, p2, p1) >= 0.0f)
            return _EdgeTest(p1, q1, r1, q2, r2, p2);
        return _VertexTest(p1, q1, r1, q2, r2, p2);
    }
    return _VertexTest(p1, q1, r1, r2, p2, q2);
}
} // namespace

bool zCVec2::DoTrianglesOverlap(const zCVec2& a_rv2P1, const zCVec2& a_rv2Q1, const zCVec2& a_rv2R1,
                                const zCVec2& a_rv2P2, const zCVec2& a_rv2Q2, const zCVec2& a_rv2R2)
{
    const bool bFlip1 = _Orient(a_rv2P1, a_rv2Q1, a_rv2R1) < 0.0f;
    const bool bFlip2 = _Orient(a_rv2P2, a_rv2Q2, a_rv2R2) < 0.0f;
    const zCVec2& rv2Q1 = bFlip1 ? a_rv2R1 : a_rv2Q1;
    const zCVec2& rv2R1 = bFlip1 ? a_rv2Q1 : a_rv2R1;
    const zCVec2& rv2Q2 = bFlip2 ? a_rv2R2 : a_rv2Q2;
    const zCVec2& rv2R2 = bFlip2 ? a_rv2Q2 : a_rv2R2;
    return _CounterClockwiseOverlap(a_rv2P1, rv2Q1, rv2R1, a_rv2P2, rv2Q2, rv2R2);
}

void zCVec2::Remap(const zCVec2& a_rv2InMin, const zCVec2& a_rv2InMax, const zCVec2& a_rv2OutMin,
                   const zCVec2& a_rv2OutMax)
{
    Remap(*this, a_rv2InMin, a_rv2InMax, a_rv2OutMin, a_rv2OutMax);
}

void zCVec2::Remap(zCVec2& a_rv2Out, const zCVec2& a_rv2InMin, const zCVec2& a_rv2InMax, const zCVec2& a_rv2OutMin,
                   const zCVec2& a_rv2OutMax) const
{
    const float fTX = (m_fX - a_rv2InMin.m_fX) / (a_rv2InMax.m_fX - a_rv2InMin.m_fX);
    const float fTY = (m_fY - a_rv2InMin.m_fY) / (a_rv2InMax.m_fY - a_rv2InMin.m_fY);
    a_rv2Out.m_fX = (1.0f - fTX) * a_rv2OutMin.m_fX + fTX * a_rv2OutMax.m_fX;
    a_rv2Out.m_fY = (1.0f - fTY) * a_rv2OutMin.m_fY + fTY * a_rv2OutMax.m_fY;
}

void zCVec2::SetFromAngle(float a_fAngle, float a_fLength)
{
    m_fX = std::cos(a_fAngle) * a_fLength;
    m_fY = std::sin(a_fAngle) * a_fLength;
}

float zCVec2::SetLength(const zCVec2& a_rv2Source, float a_fLength)
{
    const float fLength = std::sqrt(a_rv2Source.GetSquaredLength());
    if (fLength > 0.0001f)
        *this = a_rv2Source * (a_fLength / fLength);
    return fLength;
}

float zCVec2::GetDistance(const zCVec2& a_rv2Val) const
{
    return std::sqrt(GetSquaredDistance(a_rv2Val));
}

float zCVec2::Normalize()
{
    const float fLength = std::sqrt(m_fX * m_fX + m_fY * m_fY);
    if (fLength > 1e-4f)
    {
        const float fInvLength = 1.0f / fLength;
        m_fX *= fInvLength;
        m_fY *= fInvLength;
    }
    return fLength;
}
