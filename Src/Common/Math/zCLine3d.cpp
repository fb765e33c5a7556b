#include "Math/zCLine3d.h"

#include "Math/zCMatrix4.h"

namespace
{
const zCVec3 c_v3DefaultTangent(1.0f, 0.0f, 0.0f);

zCVec3 _Lerp(const zCVec3& a_rv3A, const zCVec3& a_rv3B, float a_fT)
{
    return a_rv3A * (1.0f - a_fT) + a_rv3B * a_fT;
}

// The normalised vector, or the fallback when it cannot be normalised.
zCVec3 _NormalizedOr(zCVec3 a_v3Val, const zCVec3& a_rv3Fallback)
{
    return a_v3Val.NormalizeIfPossible() ? a_v3Val : a_rv3Fallback;
}
} // namespace

void zCLine3d::CopyFrom(const zCLine3d& a_rOther)
{
    m_vPoints = a_rOther.m_vPoints;
    m_fLength = a_rOther.m_fLength;
}

void zCLine3d::Clear()
{
    m_vPoints.Clear();
    m_fLength = 0.0f;
}

zCVec3& zCLine3d::AddPoint(const zCVec3& a_rv3Point)
{
    return m_vPoints.AddCopy(a_rv3Point);
}

zCVec3& zCLine3d::InsertPoint(zUInt a_uIndex, const zCVec3& a_rv3Point)
{
    return m_vPoints.InsertCopy(a_uIndex, a_rv3Point);
}

void zCLine3d::RemovePoint(zUInt a_uIndex)
{
    m_vPoints.RemoveAt(a_uIndex);
    UpdateLength();
}

void zCLine3d::ComputeBoundingBox(zCBox3& a_rOut) const
{
    a_rOut = zCBox3();
    if (m_vPoints.IsEmpty())
        return;
    a_rOut = zCBox3(m_vPoints[0], m_vPoints[0]);
    a_rOut.Extend(m_vPoints.GetBuffer(), m_vPoints.GetLength());
}

void zCLine3d::UpdateLength()
{
    m_fLength = 0.0f;
    for (zUInt uSegment = 0; uSegment + 1 < m_vPoints.GetLength(); ++uSegment)
        m_fLength += ComputeSegmentLength(uSegment);
}

void zCLine3d::Reverse()
{
    const zUInt uCount = m_vPoints.GetLength();
    for (zUInt uIndex = 0; uIndex < uCount / 2; ++uIndex)
    {
        const zCVec3 v3Swap = m_vPoints[uIndex];
        m_vPoints[uIndex] = m_vPoints[uCount - 1 - uIndex];
        m_vPoints[uCount - 1 - uIndex] = v3Swap;
    }
}

void zCLine3d::SetAsSegment(const zCVec3& a_rv3Start, const zCVec3& a_rv3End, zUInt a_uCount)
{
    m_vPoints.Clear();
    zCVec3 v3Point = m_vPoints.AddCopy(a_rv3Start);
    if (a_uCount > 0)
    {
        const zCVec3 v3Step = (a_rv3End - a_rv3Start) * (1.0f / float(a_uCount));
        for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
            v3Point = m_vPoints.AddCopy(v3Point + v3Step);
    }
    UpdateLength();
}

void zCLine3d::AddCircle(float a_fRadius)
{
    for (zUInt uIndex = 0; uIndex < 10; ++uIndex)
    {
        const float fAngle = float(uIndex) * zCt::f2Pi / 10.0f;
        m_vPoints.AddCopy(zCVec3(std::sin(fAngle), 0.0f, std::cos(fAngle)) * a_fRadius);
    }
}

void zCLine3d::AddCircle(float a_fRadius, zUInt a_uCount, const zCVec3& a_rv3Center, const zCVec3& a_rv3AxisA,
                         const zCVec3& a_rv3AxisB, bool a_bClose)
{
    const float fStep = zCt::f2Pi / float(a_uCount);
    float fAngle = 0.0f;
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex, fAngle += fStep)
        m_vPoints.AddCopy(a_rv3Center + (a_rv3AxisA * std::sin(fAngle) + a_rv3AxisB * std::cos(fAngle)) * a_fRadius);
    if (a_bClose)
        m_vPoints.AddCopy(a_rv3Center + a_rv3AxisB * a_fRadius);
}

void zCLine3d::AddCircle(float a_fRadius, zUInt a_uCount, const zCVec3& a_rv3Center, const zCVec3& a_rv3Normal,
                         bool a_bClose)
{
    zCVec3 v3A = a_rv3Normal.Cross(zCVec3::UnitAll);
    v3A.Normalize();
    zCVec3 v3B = v3A.Cross(a_rv3Normal);
    v3B.Normalize();
    AddCircle(a_fRadius, a_uCount, a_rv3Center, v3B, v3A, a_bClose);
}

void zCLine3d::SetTransformedPoints(const zCTVector<zCVec3>& a_rvPoints, const zCMatrix4& a_rTransform)
{
    m_vPoints.Resize(a_rvPoints.GetLength());
    a_rTransform.TransformPoint(a_rvPoints.GetBuffer(), m_vPoints.GetBuffer(), a_rvPoints.GetLength());
}

void zCLine3d::Rotate(const zCVec3& a_rv3Pivot, const zCQuaternion& a_rqRotation)
{
    zCMatrix4 m4Rotation;
    m4Rotation.SetRotation(a_rqRotation);
    for (zUInt uIndex = 0; uIndex < m_vPoints.GetLength(); ++uIndex)
        m_vPoints[uIndex] = a_rv3Pivot + m4Rotation.TransformVector(m_vPoints[uIndex] - a_rv3Pivot);
}

void zCLine3d::Translate(const zCVec3& a_rv3Offset)
{
    for (zUInt uIndex = 0; uIndex < m_vPoints.GetLength(); ++uIndex)
        m_vPoints[uIndex] += a_rv3Offset;
}

float zCLine3d::ComputeSegmentLength(zUInt a_uSegment) const
{
    return std::sqrt(ComputeSegmentSquaredLength(a_uSegment));
}

float zCLine3d::ComputeSegmentSquaredLength(zUInt a_uSegment) const
{
    return (m_vPoints[a_uSegment] - m_vPoints[a_uSegment + 1]).GetSquaredNorm();
}

void zCLine3d::ComputeSegmentVector(zUInt a_uSegment, zCVec3& a_rv3Out) const
{
    const zUInt uCount = m_vPoints.GetLength();
    a_rv3Out = m_vPoints[(a_uSegment + 1) % uCount] - m_vPoints[a_uSegment];
}

float zCLine3d::ComputeSegmentLengths(zCTVector<float>& a_rvLengths) const
{
    if (m_vPoints.GetLength() < 2)
        return 0.0f;
    float fSum = 0.0f;
    for (zUInt uSegment = 0; uSegment + 1 < m_vPoints.GetLength(); ++uSegment)
        fSum += a_rvLengths.AddCopy(ComputeSegmentLength(uSegment));
    return fSum;
}

float zCLine3d::ComputeLengthFromPosition(const zCLine3dPosition& a_rPos) const
{
    zASSERT(m_vPoints.IsNotEmpty());
    const zUInt uCount = m_vPoints.GetLength();
    if (uCount < 2)
        return 0.0f;
    float fLength = 0.0f;
    for (zUInt uSegment = 0; uSegment + 1 < uCount; ++uSegment)
    {
        const float fSegment = ComputeSegmentLength(uSegment);
        if (uSegment == a_rPos.m_uSegmentIndex)
            return fLength + a_rPos.m_fSegmentLerp * fSegment;
        fLength += fSegment;
    }
    return fLength;
}

float zCLine3d::ComputeLerpAtPoint(zUInt a_uPointIndex) const
{
    if (a_uPointIndex + 1 >= m_vPoints.GetLength())
        return 1.0f;
    return ComputeLengthFromPosition(zCLine3dPosition(a_uPointIndex, 0.0f)) / m_fLength;
}

zCVec3 zCLine3d::ComputePosition(const zCLine3dPosition& a_rPos) const
{
    zASSERT(m_vPoints.GetLength() > 1);
    zASSERT(a_rPos.m_uSegmentIndex < m_vPoints.GetLength() - 1);
    if (m_vPoints.GetLength() < 2 || a_rPos.m_uSegmentIndex >= m_vPoints.GetLength() - 1)
        return m_vPoints.IsEmpty() ? zCVec3::Null : m_vPoints.GetLast();
    return _Lerp(m_vPoints[a_rPos.m_uSegmentIndex], m_vPoints[a_rPos.m_uSegmentIndex + 1], a_rPos.m_fSegmentLerp);
}

zCVec3 zCLine3d::ComputePositionAtLength(float a_fLength) const
{
    zASSERT(m_vPoints.IsNotEmpty());
    if (m_vPoints.IsEmpty())
        return zCVec3::Null;
    if (a_fLength <= 0.0f)
        return m_vPoints[0];
    float fSum = 0.0f;
    for (zUInt uSegment = 0; uSegment + 1 < m_vPoints.GetLength(); ++uSegment)
    {
        const float fSegment = ComputeSegmentLength(uSegment);
        fSum += fSegment;
        if (a_fLength <= fSum)
        {
            const float fC = (fSum - a_fLength) / fSegment;
            return m_vPoints[uSegment] * fC + m_vPoints[uSegment + 1] * (1.0f - fC);
        }
    }
    return m_vPoints.GetLast();
}

zCVec3 zCLine3d::LerpPositionOnLine(float a_fLerp) const
{
    zASSERT(zIsClamped01(a_fLerp));
    return ComputePositionAtLength(a_fLerp * m_fLength);
}

void zCLine3d::ComputePositionAndTangentAtLength(float a_fLength, zCVec3& a_rv3Position, zCVec3& a_rv3Tangent,
                                                 const zCTVector<float>* a_pafSegmentLengthsPrecompute) const
{
    const zUInt uPointsCount = m_vPoints.GetLength();
    zASSERT((a_pafSegmentLengthsPrecompute == NULL) || (uPointsCount < 2) ||
            a_pafSegmentLengthsPrecompute->GetLength() == (uPointsCount - 1));
    if (a_pafSegmentLengthsPrecompute != nullptr && uPointsCount >= 2 &&
        a_pafSegmentLengthsPrecompute->GetLength() != uPointsCount - 1)
        a_pafSegmentLengthsPrecompute = nullptr;
    a_rv3Tangent = c_v3DefaultTangent;
    if (uPointsCount == 0)
    {
        a_rv3Position = zCVec3::Null;
        return;
    }
    const zCVec3& rv3First = m_vPoints[0];
    if (uPointsCount == 1)
    {
        a_rv3Position = rv3First;
        return;
    }
    if (uPointsCount == 2)
    {
        const zCVec3& rv3Second = m_vPoints[1];
        const zCVec3 v3Delta = rv3Second - rv3First;
        const float fLength = a_pafSegmentLengthsPrecompute ? (*a_pafSegmentLengthsPrecompute)[0] : 0.0f;
        const float fSquared = v3Delta.GetSquaredNorm();
        if (a_pafSegmentLengthsPrecompute ? fLength <= zCt::fInvEpsilon : fSquared <= 1e-24f)
        {
            a_rv3Position = rv3First;
            return;
        }
        const float fSegment = a_pafSegmentLengthsPrecompute ? fLength : std::sqrt(fSquared);
        const bool bBeyond = a_pafSegmentLengthsPrecompute ? a_fLength >= fSegment : fSquared <= a_fLength * a_fLength;
        if (a_fLength <= 0.0f)
            a_rv3Position = rv3First;
        else if (bBeyond)
            a_rv3Position = rv3Second;
        else
            a_rv3Position = _Lerp(rv3First, rv3Second, a_fLength / fSegment);
        a_rv3Tangent = v3Delta * (1.0f / fSegment);
        return;
    }
    if (a_fLength <= 0.0f)
    {
        a_rv3Position = rv3First;
        for (zUInt uIndex = 1; uIndex < uPointsCount; ++uIndex)
        {
            const zCVec3 v3Delta = m_vPoints[uIndex] - rv3First;
            if (v3Delta.IsNormalizable())
            {
                a_rv3Tangent = _NormalizedOr(v3Delta, c_v3DefaultTangent);
                return;
            }
        }
        return;
    }
    float fSum = 0.0f;
    for (zUInt uSegment = 0; uSegment + 1 < uPointsCount; ++uSegment)
    {
        const float fSegment =
            a_pafSegmentLengthsPrecompute ? (*a_pafSegmentLengthsPrecompute)[uSegment] : ComputeSegmentLength(uSegment);
        const float fBefore = fSum;
        fSum += fSegment;
        if (a_fLength <= fSum)
        {
            const zCVec3 v3Delta = m_vPoints[uSegment + 1] - m_vPoints[uSegment];
            a_rv3Position = _Lerp(m_vPoints[uSegment], m_vPoints[uSegment + 1], (a_fLength - fBefore) / fSegment);
            if (fSegment > zCt::fInvEpsilon)
                a_rv3Tangent = v3Delta * (1.0f / fSegment);
            return;
        }
    }
    a_rv3Position = m_vPoints.GetLast();
    for (zUInt uIndex = uPointsCount - 1; uIndex-- > 0;)
    {
        const zCVec3 v3Delta = m_vPoints.GetLast() - m_vPoints[uIndex];
        if (v3Delta.IsNormalizable())
        {
            a_rv3Tangent = _NormalizedOr(v3Delta, c_v3DefaultTangent);
            return;
        }
    }
}

bool zCLine3d::MoveForwardLinear(zCLine3dPosition& a_rPos, float a_fDist) const
{
    const zUInt uPointsCount = m_vPoints.GetLength();
    zASSERT(uPointsCount > 1);
    zASSERT(a_rPos.m_uSegmentIndex < uPointsCount - 1);
    zASSERT(zIsClamped(0.0f, a_rPos.m_fSegmentLerp, 1.0f));
    zASSERT(a_fDist >= 0.0f);
    if (uPointsCount < 2 || a_rPos.m_uSegmentIndex >= uPointsCount - 1)
        return false;
    const zUInt uLast = uPointsCount - 2;
    while (a_fDist > 0.0f)
    {
        const float fSegment = ComputeSegmentLength(a_rPos.m_uSegmentIndex);
        const float fRest = (1.0f - a_rPos.m_fSegmentLerp) * fSegment;
        if (a_fDist < fRest)
        {
            a_rPos.m_fSegmentLerp += a_fDist / fSegment;
            return false;
        }
        if (a_rPos.m_uSegmentIndex == uLast)
        {
            a_rPos.m_fSegmentLerp = 1.0f;
            return true;
        }
        ++a_rPos.m_uSegmentIndex;
        a_rPos.m_fSegmentLerp = 0.0f;
        a_fDist -= fRest;
    }
    return a_rPos.m_uSegmentIndex == uLast && a_rPos.m_fSegmentLerp == 1.0f;
}

bool zCLine3d::MoveBackwardLinear(zCLine3dPosition& a_rPos, float a_fDist) const
{
    const zUInt uPointsCount = m_vPoints.GetLength();
    zASSERT(uPointsCount > 1);
    zASSERT(a_rPos.m_uSegmentIndex < uPointsCount - 1);
    zASSERT(zIsClamped(0.0f, a_rPos.m_fSegmentLerp, 1.0f));
    zASSERT(a_fDist >= 0.0f);
    if (uPointsCount < 2 || a_rPos.m_uSegmentIndex >= uPointsCount - 1)
        return false;
    while (a_fDist > 0.0f)
    {
        const float fSegment = ComputeSegmentLength(a_rPos.m_uSegmentIndex);
        const float fRest = a_rPos.m_fSegmentLerp * fSegment;
        if (a_fDist < fRest)
        {
            a_rPos.m_fSegmentLerp -= a_fDist / fSegment;
            return false;
        }
        if (a_rPos.m_uSegmentIndex == 0)
        {
            a_rPos.m_fSegmentLerp = 0.0f;
            return true;
        }
        --a_rPos.m_uSegmentIndex;
        a_rPos.m_fSegmentLerp = 1.0f;
        a_fDist -= fRest;
    }
    return a_rPos.m_uSegmentIndex == 0 && a_rPos.m_fSegmentLerp == 0.0f;
}

bool zCLine3d::MoveLinear(zCLine3dPosition& a_rPos, float a_fDist) const
{
    return a_fDist > 0.0f ? MoveForwardLinear(a_rPos, a_fDist) : MoveBackwardLinear(a_rPos, -a_fDist);
}

zCVec3 zCLine3d::LerpAtOnLine(float a_fLerp) const
{
    zASSERT(zIsClamped01(a_fLerp));
    const float fTarget = a_fLerp * m_fLength;
    float fSum = 0.0f;
    zCVec3 v3Delta;
    bool bTaken = false;
    for (zUInt uSegment = 0; fSum <= fTarget && uSegment + 1 < m_vPoints.GetLength(); ++uSegment)
    {
        v3Delta = m_vPoints[uSegment + 1] - m_vPoints[uSegment];
        fSum += v3Delta.GetNorm();
        bTaken = true;
    }
    return bTaken ? _NormalizedOr(v3Delta, zCVec3::UnitZ) : zCVec3::UnitZ;
}

void zCLine3d::_ComputeVertexTangent(zUInt a_uPoint, zCVec3& a_rv3Out) const
{
    const zUInt uLast = m_vPoints.GetLength() - 1;
    const zUInt uFrom = a_uPoint == 0 ? 0 : (a_uPoint == uLast ? uLast - 1 : a_uPoint - 1);
    const zUInt uTo = a_uPoint == 0 ? 1 : (a_uPoint == uLast ? uLast : a_uPoint + 1);
    a_rv3Out = _NormalizedOr(m_vPoints[uTo] - m_vPoints[uFrom], zCVec3::Null);
}

zCVec3 zCLine3d::ComputeTangentLerp(const zCLine3dPosition& a_rPos) const
{
    const zUInt uSegmentsCount = m_vPoints.GetLength() - 1;
    zASSERT(m_vPoints.GetLength() > 1);
    zASSERT(a_rPos.m_uSegmentIndex < uSegmentsCount);
    if (m_vPoints.GetLength() < 2 || a_rPos.m_uSegmentIndex >= uSegmentsCount)
        return zCVec3::Null;
    zCVec3 v3Start, v3End;
    _ComputeVertexTangent(a_rPos.m_uSegmentIndex, v3Start);
    _ComputeVertexTangent(a_rPos.m_uSegmentIndex + 1, v3End);
    return _Lerp(v3Start, v3End, a_rPos.m_fSegmentLerp);
}

zCVec3 zCLine3d::LerpTangentOnLine(float a_fLerp) const
{
    const float fTarget = a_fLerp * m_fLength;
    float fSum = 0.0f;
    for (zUInt uSegment = 0; uSegment + 1 < m_vPoints.GetLength(); ++uSegment)
    {
        const float fSegment = ComputeSegmentLength(uSegment);
        fSum += fSegment;
        if (fTarget <= fSum)
        {
            // A zero-length first segment reached at 0 is passed at its end.
            const float fLerp = fSegment > 0.0f ? 1.0f - (fSum - fTarget) / fSegment : 1.0f;
            return ComputeTangentLerp(zCLine3dPosition(uSegment, fLerp));
        }
    }
    return zCVec3::Null;
}

zUInt zCLine3d::_GetSegmentsCount() const
{
    const zUInt uCount = m_vPoints.GetLength();
    if (uCount < 2)
        return 0;
    return m_bClosed ? uCount : uCount - 1;
}

void zCThickLine3d::CopyFrom(const zCLine3d& a_rOther)
{
    zCLine3d::CopyFrom(a_rOther);
    if (const zCThickLine3d* pThick = dynamic_cast<const zCThickLine3d*>(&a_rOther))
    {
        m_vfWidth = pThick->m_vfWidth;
        return;
    }
    // A plain line has no widths: each point gets the default one.
    m_vfWidth.Clear();
    for (zUInt uIndex = 0; uIndex < GetPointsCount(); ++uIndex)
        m_vfWidth.AddCopy(1.0f);
}

void zCThickLine3d::Clear()
{
    zCLine3d::Clear();
    m_vfWidth.Clear();
}

zCVec3& zCThickLine3d::AddPoint(const zCVec3& a_rv3Point)
{
    m_vfWidth.AddCopy(1.0f);
    return zCLine3d::AddPoint(a_rv3Point);
}

zCVec3& zCThickLine3d::InsertPoint(zUInt a_uIndex, const zCVec3& a_rv3Point)
{
    m_vfWidth.InsertCopy(a_uIndex, 1.0f);
    return zCLine3d::InsertPoint(a_uIndex, a_rv3Point);
}

void zCThickLine3d::RemovePoint(zUInt a_uIndex)
{
    zCLine3d::RemovePoint(a_uIndex);
    m_vfWidth.RemoveAt(a_uIndex);
}

void zCThickLine3d::ComputeBoundingBox(zCBox3& a_rOut) const
{
    a_rOut = zCBox3();
    const zUInt uCount = GetPointsCount();
    zASSERT_EQ(m_vfWidth.GetLength(), uCount);
    if (uCount == 0 || m_vfWidth.GetLength() < uCount)
        return;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        const float fWidth = m_vfWidth[uIndex];
        const zCVec3 v3Half(fWidth, fWidth, fWidth);
        const zCBox3 oCube(m_vPoints[uIndex] - v3Half, m_vPoints[uIndex] + v3Half);
        if (uIndex == 0)
            a_rOut = oCube;
        else
            a_rOut.Extend(oCube.m_v3Min, oCube.m_v3Max);
    }
}

float zCThickLine3d::ComputeWidth(const zCLine3dPosition& a_rPos) const
{
    zASSERT(m_vfWidth.GetLength() > 1);
    zASSERT(a_rPos.GetSegmentIndex() < m_vfWidth.GetLength() - 1);
    if (m_vfWidth.GetLength() < 2 || a_rPos.GetSegmentIndex() >= m_vfWidth.GetLength() - 1)
        return 0.0f;
    const float fT = a_rPos.m_fSegmentLerp;
    return (1.0f - fT) * m_vfWidth[a_rPos.m_uSegmentIndex] + fT * m_vfWidth[a_rPos.m_uSegmentIndex + 1];
}
