// Polyline queries: nearest points, XZ outlines, picking and smoothing.

#include "Math/zCLine3d.h"
#include "Math/zCMatrix4.h"
#include "Math/zIntersect.h"

#include <limits>

namespace
{
constexpr float c_fFloatMax = std::numeric_limits<float>::max();
constexpr float c_fPickHalfSize = 0.5f;

zCVec3 _Flat(const zCVec3& a_rv3Val)
{
    return zCVec3(a_rv3Val.m_fX, 0.0f, a_rv3Val.m_fZ);
}

// The perpendicular of a direction in the ground plane.
zCVec3 _PerpendicularXZ(const zCVec3& a_rv3Dir)
{
    return zCVec3(a_rv3Dir.m_fZ, 0.0f, -a_rv3Dir.m_fX);
}

zCBox3 _CubeAround(const zCVec3& a_rv3Center, float a_fHalfSize)
{
    const zCVec3 v3Half(a_fHalfSize, a_fHalfSize, a_fHalfSize);
    return zCBox3(a_rv3Center - v3Half, a_rv3Center + v3Half);
}

// The uniform Catmull-Rom cubic through P1 and P2, sampled k times from t = 0 by
// repeated steps of 1 / k; below two samples only P1.
void _AppendCatmullRom(const zCVec3& a_rv3P0, const zCVec3& a_rv3P1, const zCVec3& a_rv3P2, const zCVec3& a_rv3P3,
                       zUInt a_uSamples, zCTVector<zCVec3>& a_rvOut)
{
    if (a_uSamples < 2)
    {
        a_rvOut.AddCopy(a_rv3P1);
        return;
    }
    const zCVec3 v3C0 = a_rv3P1;
    const zCVec3 v3C1 = (a_rv3P2 - a_rv3P0) * 0.5f;
    const zCVec3 v3C2 = a_rv3P0 - a_rv3P1 * 2.5f + a_rv3P2 * 2.0f - a_rv3P3 * 0.5f;
    const zCVec3 v3C3 = a_rv3P0 * -0.5f + a_rv3P1 * 1.5f - a_rv3P2 * 1.5f + a_rv3P3 * 0.5f;
    const float fStep = 1.0f / float(a_uSamples);
    float fT = 0.0f;
    for (zUInt uSample = 0; uSample < a_uSamples; ++uSample, fT += fStep)
        a_rvOut.AddCopy(((v3C3 * fT + v3C2) * fT + v3C1) * fT + v3C0);
}
} // namespace

float zCLine3d::GetNearestPoint(const zCVec3& a_rv3Point, zCVec3& a_rv3Nearest) const
{
    zUInt uSegment;
    float fLerp;
    return GetNearestPoint(a_rv3Point, a_rv3Nearest, uSegment, fLerp);
}

float zCLine3d::GetNearestPoint(const zCVec3& a_rv3Point, zCVec3& a_rv3Nearest, zUInt& a_ruSegment,
                                float& a_rfLerp) const
{
    zASSERT(m_vPoints.GetLength() > 0);
    float fBest = c_fFloatMax;
    for (zUInt uSegment = 0; uSegment + 1 < m_vPoints.GetLength(); ++uSegment)
    {
        const zCVec3& rv3A = m_vPoints[uSegment];
        const zCVec3& rv3B = m_vPoints[uSegment + 1];
        zCVec3 v3Candidate;
        zCVec3::GetNearestPointOnSegment(rv3A, rv3B, a_rv3Point, v3Candidate);
        const float fDistance = (v3Candidate - a_rv3Point).GetSquaredNorm();
        if (fDistance < fBest)
        {
            fBest = fDistance;
            a_rv3Nearest = v3Candidate;
            a_ruSegment = uSegment;
            a_rfLerp = zCVec3::ComputeSegmentLerp(rv3A, rv3B, a_rv3Point);
        }
    }
    return fBest;
}

float zCLine3d::GetNearestPosition(const zCVec3& a_rv3Point, zCLine3dPosition& a_rPos) const
{
    zCVec3 v3Nearest;
    return GetNearestPoint(a_rv3Point, v3Nearest, a_rPos.m_uSegmentIndex, a_rPos.m_fSegmentLerp);
}

float zCLine3d::GetNearestPointX0Z(const zCVec3& a_rv3Point, zCVec3& a_rv3Nearest, zUInt& a_ruSegment,
                                   float& a_rfLerp) const
{
    zASSERT(m_vPoints.GetLength() > 0);
    const zCVec3 v3Query = _Flat(a_rv3Point);
    float fBest = c_fFloatMax;
    for (zUInt uSegment = 0; uSegment + 1 < m_vPoints.GetLength(); ++uSegment)
    {
        const zCVec3 v3A = _Flat(m_vPoints[uSegment]);
        const zCVec3 v3B = _Flat(m_vPoints[uSegment + 1]);
        zCVec3 v3Candidate;
        zCVec3::GetNearestPointOnSegment(v3A, v3B, v3Query, v3Candidate);
        const float fDistance = (v3Candidate - v3Query).GetSquaredNorm();
        if (fDistance < fBest)
        {
            fBest = fDistance;
            a_rv3Nearest = v3Candidate;
            a_ruSegment = uSegment;
            a_rfLerp = zCVec3::ComputeSegmentLerp(v3A, v3B, v3Query);
        }
    }
    return fBest == c_fFloatMax ? fBest : fBest + a_rv3Point.m_fY * a_rv3Point.m_fY;
}

float zCLine3d::GetNearestPointIndex(const zCVec3& a_rv3Point, zUInt& a_ruIndex) const
{
    float fBest = c_fFloatMax;
    for (zUInt uIndex = 0; uIndex < m_vPoints.GetLength(); ++uIndex)
    {
        const float fDistance = (m_vPoints[uIndex] - a_rv3Point).GetSquaredNorm();
        if (fDistance < fBest)
        {
            fBest = fDistance;
            a_ruIndex = uIndex;
        }
    }
    return fBest;
}

bool zCLine3d::_ComputeNearestPointToSegment(const zCVec3& a_rv3Start, const zCVec3& a_rv3End, zCVec3& a_rv3Nearest,
                                             bool a_bXZOnly, zCLine3dPosition* a_pPos, zCVec3* a_pv3OnSegment,
                                             float* a_pfDistance) const
{
    zASSERT(m_vPoints.GetLength() > 0);
    const auto Prepare = [a_bXZOnly](const zCVec3& a_rv3Val) { return a_bXZOnly ? _Flat(a_rv3Val) : a_rv3Val; };
    const zCVec3 v3Start = Prepare(a_rv3Start), v3End = Prepare(a_rv3End);
    bool bFound = false;
    float fBestDistance = 0.0f;
    for (zUInt uSegment = 0; uSegment + 1 < m_vPoints.GetLength(); ++uSegment)
    {
        const zCVec3 v3A = Prepare(m_vPoints[uSegment]), v3B = Prepare(m_vPoints[uSegment + 1]);
        float fDistance;
        zCVec3 v3OnQuery, v3OnLine;
        if (!zIntersect::ClosestPointsSegmentSegment(v3Start, v3End, v3A, v3B, fDistance, v3OnQuery, v3OnLine))
            continue;
        // Equal distances prefer the line point nearer the query's start.
        const bool bTake = !bFound || fDistance < fBestDistance ||
                           (fDistance == fBestDistance &&
                            (a_rv3Nearest - v3Start).GetSquaredNorm() > (v3OnLine - v3Start).GetSquaredNorm());
        if (!bTake)
            continue;
        bFound = true;
        fBestDistance = fDistance;
        a_rv3Nearest = v3OnLine;
        if (a_pv3OnSegment != nullptr)
            *a_pv3OnSegment = v3OnQuery;
        if (a_pfDistance != nullptr)
            *a_pfDistance = fDistance;
        if (a_pPos != nullptr)
        {
            const float fSegmentSq = (v3B - v3A).GetSquaredNorm();
            const float fLerp = fSegmentSq > 0.0f ? std::sqrt((v3OnLine - v3A).GetSquaredNorm() / fSegmentSq) : 0.0f;
            *a_pPos = zCLine3dPosition(uSegment, zMin(zMax(fLerp, 0.0f), 1.0f));
        }
    }
    return bFound;
}

bool zCLine3d::ComputeNearestPointToSegment(const zCVec3& a_rv3Start, const zCVec3& a_rv3End, zCVec3& a_rv3Nearest,
                                            float* a_pfLength, zCVec3* a_pv3OnSegment, float* a_pfDistance) const
{
    zCLine3dPosition oPos;
    if (!_ComputeNearestPointToSegment(a_rv3Start, a_rv3End, a_rv3Nearest, false, &oPos, a_pv3OnSegment, a_pfDistance))
        return false;
    if (a_pfLength != nullptr)
        *a_pfLength = ComputeLengthFromPosition(oPos);
    return true;
}

bool zCLine3d::ComputeNearestPointToSegmentXZ(const zCVec3& a_rv3Start, const zCVec3& a_rv3End, zCVec3& a_rv3Nearest,
                                              float* a_pfLength) const
{
    zCLine3dPosition oPos;
    if (!_ComputeNearestPointToSegment(a_rv3Start, a_rv3End, a_rv3Nearest, true, &oPos, nullptr, nullptr))
        return false;
    // The point of the real line, with its height.
    a_rv3Nearest = ComputePosition(oPos);
    if (a_pfLength != nullptr)
        *a_pfLength = ComputeLengthFromPosition(oPos);
    return true;
}

float zCLine3d::ComputeSquaredDistanceXZ(const zCVec3& a_rv3Point) const
{
    const zUInt uCount = m_vPoints.GetLength();
    if (uCount == 0)
        return c_fFloatMax;
    const zCVec3 v3Query = _Flat(a_rv3Point);
    float fBest = (v3Query - _Flat(m_vPoints[0])).GetSquaredNorm();
    for (zUInt uSegment = 0; uSegment < uCount; ++uSegment)
    {
        const zCVec3 v3A = _Flat(m_vPoints[uSegment]);
        const zCVec3 v3B = _Flat(m_vPoints[(uSegment + 1) % uCount]);
        const zCVec3 v3Dir = v3B - v3A;
        const float fLengthSq = v3Dir.GetSquaredNorm();
        if (fLengthSq == 0.0f)
            continue;
        const float fT = (v3Query - v3A).Dot(v3Dir) / fLengthSq;
        if (fT > 1.0f)
            fBest = zMin(fBest, (v3Query - v3B).GetSquaredNorm());
        else if (fT > 0.0f)
            fBest = zMin(fBest, (v3Query - (v3A + v3Dir * fT)).GetSquaredNorm());
    }
    return fBest;
}

float zCLine3d::ComputeDistanceXZ(const zCVec3& a_rv3Point) const
{
    if (m_vPoints.IsEmpty())
        return c_fFloatMax;
    return std::sqrt(ComputeSquaredDistanceXZ(a_rv3Point));
}

bool zCLine3d::IsPointInsideXZ(const zCVec3& a_rv3Point) const
{
    const zUInt uCount = m_vPoints.GetLength();
    if (uCount == 0)
        return false;
    const auto AngleOf = [&a_rv3Point](const zCVec3& a_rv3Val)
    { return std::atan2(a_rv3Val.m_fZ - a_rv3Point.m_fZ, a_rv3Val.m_fX - a_rv3Point.m_fX); };
    float fSum = 0.0f;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        float fStep = AngleOf(m_vPoints[(uIndex + 1) % uCount]) - AngleOf(m_vPoints[uIndex]);
        if (fStep > zCt::fPi)
            fStep -= zCt::f2Pi;
        else if (fStep < -zCt::fPi)
            fStep += zCt::f2Pi;
        fSum += fStep;
    }
    return zAbs(fSum) >= zCt::fPi;
}

bool zCLine3d::IsAnyBoxCornerInsideXZ(const zCBox3& a_rBox) const
{
    const zCVec3& rv3Min = a_rBox.m_v3Min;
    const zCVec3& rv3Max = a_rBox.m_v3Max;
    return IsPointInsideXZ(zCVec3(rv3Max.m_fX, rv3Min.m_fY, rv3Max.m_fZ)) ||
           IsPointInsideXZ(zCVec3(rv3Min.m_fX, rv3Min.m_fY, rv3Max.m_fZ)) ||
           IsPointInsideXZ(zCVec3(rv3Max.m_fX, rv3Min.m_fY, rv3Min.m_fZ)) ||
           IsPointInsideXZ(zCVec3(rv3Min.m_fX, rv3Min.m_fY, rv3Min.m_fZ));
}

float zCLine3d::ComputeSignedAreaXZ() const
{
    const zUInt uCount = m_vPoints.GetLength();
    float fSum = 0.0f;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        const zCVec3& rv3Previous = m_vPoints[uIndex == 0 ? uCount - 1 : uIndex - 1];
        const zCVec3& rv3Current = m_vPoints[uIndex];
        fSum += (rv3Previous.m_fX + rv3Current.m_fX) * (rv3Previous.m_fZ - rv3Current.m_fZ);
    }
    return 0.5f * fSum;
}

bool zCLine3d::ComputeNormalXZ(zUInt a_uPointIndex, zCVec3& a_rv3Out) const
{
    const zUInt uCount = m_vPoints.GetLength();
    zASSERT(a_uPointIndex < uCount);
    if (uCount < 2 || a_uPointIndex >= uCount)
        return false;
    zCVec3 v3Dir;
    if (!m_bClosed && a_uPointIndex == 0)
        v3Dir = _Flat(m_vPoints[1] - m_vPoints[0]);
    else if (!m_bClosed && a_uPointIndex == uCount - 1)
        v3Dir = _Flat(m_vPoints[uCount - 1] - m_vPoints[uCount - 2]);
    else
    {
        zCVec3 v3In = _Flat(m_vPoints[a_uPointIndex] - m_vPoints[(a_uPointIndex + uCount - 1) % uCount]);
        zCVec3 v3Out = _Flat(m_vPoints[(a_uPointIndex + 1) % uCount] - m_vPoints[a_uPointIndex]);
        v3In.NormalizeIfPossible();
        v3Out.NormalizeIfPossible();
        v3Dir = v3In + v3Out;
    }
    a_rv3Out = _PerpendicularXZ(v3Dir);
    return a_rv3Out.NormalizeIfPossible();
}

bool zCLine3d::ComputeSegmentNormalXZ(zUInt a_uSegmentIndex, zCVec3& a_rv3Out) const
{
    zCVec3 v3Dir;
    ComputeSegmentVector(a_uSegmentIndex, v3Dir);
    a_rv3Out = _PerpendicularXZ(_Flat(v3Dir));
    return a_rv3Out.NormalizeIfPossible();
}

bool zCLine3d::IntersectSegmentXZ(const zCVec3& a_rv3Start, const zCVec3& a_rv3End, zCVec3& a_rv3Hit,
                                  float* a_pfDistance, zUInt* a_puSegment) const
{
    const zCVec3 v3Start = _Flat(a_rv3Start), v3End = _Flat(a_rv3End);
    zCBox3 oBounds;
    ComputeBoundingBox(oBounds);
    oBounds.m_v3Min.m_fY = -0.01f;
    oBounds.m_v3Max.m_fY = 0.01f;
    if (!zIntersect::ClipSegmentToBox(v3Start, v3End, oBounds.m_v3Min, oBounds.m_v3Max, nullptr))
        return false;
    const zCVec2 v2Start(v3Start), v2End(v3End);
    float fBest = c_fFloatMax;
    zUInt uBestSegment = 0;
    bool bFound = false;
    for (zUInt uSegment = 0; uSegment + 1 < m_vPoints.GetLength(); ++uSegment)
    {
        zCVec2 v2Hit;
        if (!zIntersect::SegmentSegment2d(v2Start, v2End, zCVec2(m_vPoints[uSegment]), zCVec2(m_vPoints[uSegment + 1]),
                                          v2Hit))
            continue;
        const float fDistance = (v2Hit - v2Start).Dot(v2Hit - v2Start);
        if (fDistance < fBest)
        {
            fBest = fDistance;
            uBestSegment = uSegment;
            a_rv3Hit = zCVec3(v2Hit.m_fX, 0.0f, v2Hit.m_fY);
            bFound = true;
        }
    }
    if (!bFound)
        return false;
    if (a_pfDistance != nullptr)
        *a_pfDistance = std::sqrt(fBest);
    if (a_puSegment != nullptr)
        *a_puSegment = uBestSegment;
    return true;
}

void zCLine3d::_ComputePointPickBox(zUInt a_uSegmentIndex, zCBox3& a_rOut) const
{
    zASSERT(a_uSegmentIndex < GetPointsCount());
    if (a_uSegmentIndex >= GetPointsCount())
        return;
    a_rOut = _CubeAround(m_vPoints[a_uSegmentIndex], c_fPickHalfSize);
}

bool zCLine3d::_PickIntersectsPoint(zUInt a_uPointIndex, const zCVec3& a_rv3Start, const zCVec3& a_rv3End,
                                    float* a_pfT) const
{
    zASSERT(a_uPointIndex < GetPointsCount());
    if (a_uPointIndex >= GetPointsCount())
        return false;
    const zCBox3 oBox = _CubeAround(m_vPoints[a_uPointIndex], c_fPickHalfSize);
    return zIntersect::ClipSegmentToBox(a_rv3Start, a_rv3End, oBox.m_v3Min, oBox.m_v3Max, a_pfT);
}

void zCLine3d::_ComputeSegmentPickBox(zUInt a_uSegmentIndex, zCBox3& a_rOut) const
{
    zASSERT(a_uSegmentIndex < GetPointsCount());
    if (a_uSegmentIndex >= GetPointsCount())
        return;
    const zCVec3 v3Half(c_fPickHalfSize, c_fPickHalfSize, c_fPickHalfSize);
    zCBox3 oBox(m_vPoints[a_uSegmentIndex], m_vPoints[a_uSegmentIndex]);
    oBox.Extend(m_vPoints[(a_uSegmentIndex + 1) % GetPointsCount()]);
    a_rOut = zCBox3(oBox.m_v3Min - v3Half, oBox.m_v3Max + v3Half);
}

bool zCLine3d::_PickIntersectsSegment(zUInt a_uSegmentIndex, const zCVec3& a_rv3Start, const zCVec3& a_rv3End,
                                      float* a_pfT) const
{
    zASSERT(a_uSegmentIndex < _GetSegmentsCount());
    if (a_uSegmentIndex >= _GetSegmentsCount())
        return false;
    zCBox3 oBox;
    _ComputeSegmentPickBox(a_uSegmentIndex, oBox);
    if (!zIntersect::ClipSegmentToBox(a_rv3Start, a_rv3End, oBox.m_v3Min, oBox.m_v3Max, nullptr))
        return false;
    const zUInt uNext = (a_uSegmentIndex + 1) % GetPointsCount();
    if (_PickIntersectsPoint(a_uSegmentIndex, a_rv3Start, a_rv3End) ||
        _PickIntersectsPoint(uNext, a_rv3Start, a_rv3End))
        return false;
    zCVec3 v3Z = m_vPoints[uNext] - m_vPoints[a_uSegmentIndex];
    const float fLength = v3Z.Normalize();
    if (fLength == 0.0f)
        return false;
    zCVec3 v3X, v3Y;
    if (v3Z.IsVertical())
    {
        v3Y = v3Z.Cross(zCVec3::UnitX);
        v3Y.Normalize();
        v3X = v3Y.Cross(v3Z);
    }
    else
    {
        v3X = zCVec3::UnitY.Cross(v3Z);
        v3X.Normalize();
        v3Y = v3Z.Cross(v3X);
    }
    zCMatrix4 m4Frame;
    m4Frame.SetAxesAndTranslation(v3X, v3Y, v3Z, m_vPoints[a_uSegmentIndex]);
    return zIntersect::ClipSegmentToBox(
        m4Frame.InverseTransformPoint(a_rv3Start), m4Frame.InverseTransformPoint(a_rv3End),
        zCVec3(-c_fPickHalfSize, -c_fPickHalfSize, 0.0f), zCVec3(c_fPickHalfSize, c_fPickHalfSize, fLength), a_pfT);
}

void zCLine3d::ComputeSmoothedPoints(zUInt a_uSamplesPerSegment, zCTVector<zCVec3>& a_rvOut) const
{
    const zUInt uCount = m_vPoints.GetLength();
    if (uCount < 2)
    {
        a_rvOut = m_vPoints;
        return;
    }
    // Guide points just beyond each end, along the end segments.
    const auto Guide = [](const zCVec3& a_rv3End, const zCVec3& a_rv3Inner, const zCVec3& a_rv3Fallback)
    {
        zCVec3 v3Dir = a_rv3End - a_rv3Inner;
        return v3Dir.NormalizeIfPossible() ? a_rv3End + v3Dir * 0.005f : a_rv3End + a_rv3Fallback;
    };
    _ComputeSmoothedPoints(Guide(m_vPoints[0], m_vPoints[1], zCVec3(-0.005f, 0.0f, 0.0f)),
                           Guide(m_vPoints[uCount - 1], m_vPoints[uCount - 2], zCVec3(0.005f, 0.0f, 0.0f)),
                           a_uSamplesPerSegment, a_rvOut);
}

void zCLine3d::_ComputeSmoothedPoints(const zCVec3& a_rv3GuideBefore, const zCVec3& a_rv3GuideAfter,
                                      zUInt a_uSamplesPerSegment, zCTVector<zCVec3>& a_rvOut) const
{
    zASSERT(a_uSamplesPerSegment >= 1);
    a_rvOut.Clear();
    const zUInt uCount = m_vPoints.GetLength();
    if (a_uSamplesPerSegment < 1 || uCount == 0)
        return;
    if (uCount == 1)
    {
        a_rvOut.AddCopy(m_vPoints[0]);
        return;
    }
    if (m_bClosed)
    {
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        {
            _AppendCatmullRom(m_vPoints[uIndex], m_vPoints[(uIndex + 1) % uCount], m_vPoints[(uIndex + 2) % uCount],
                              m_vPoints[(uIndex + 3) % uCount], a_uSamplesPerSegment, a_rvOut);
        }
        return;
    }
    // The points framed by the two guides.
    const auto Extended = [&](zUInt a_uIndex) -> const zCVec3&
    {
        if (a_uIndex == 0)
            return a_rv3GuideBefore;
        if (a_uIndex > uCount)
            return a_rv3GuideAfter;
        return m_vPoints[a_uIndex - 1];
    };
    for (zUInt uSegment = 0; uSegment + 1 < uCount; ++uSegment)
    {
        _AppendCatmullRom(Extended(uSegment), Extended(uSegment + 1), Extended(uSegment + 2), Extended(uSegment + 3),
                          a_uSamplesPerSegment, a_rvOut);
    }
    a_rvOut.AddCopy(m_vPoints[uCount - 1]);
}
