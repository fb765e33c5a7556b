#include "Math/zCBezierSpline.h"

#include "Math/zCDebugDrawInfo.h"
#include "Math/zCImRenderer.h"

namespace
{
template <class t_Vec>
t_Vec _ComputePoint(const t_Vec& a_rP0, const t_Vec& a_rP1, const t_Vec& a_rP2, const t_Vec& a_rP3, float a_fT)
{
    const float fS = 1.0f - a_fT;
    return a_rP0 * (fS * fS * fS) + a_rP1 * (3.0f * fS * fS * a_fT) + a_rP2 * (3.0f * fS * a_fT * a_fT) +
           a_rP3 * (a_fT * a_fT * a_fT);
}

template <class t_Vec>
t_Vec _ComputeDerivative(const t_Vec& a_rP0, const t_Vec& a_rP1, const t_Vec& a_rP2, const t_Vec& a_rP3, float a_fT)
{
    const float fS = 1.0f - a_fT;
    return (a_rP1 - a_rP0) * (3.0f * fS * fS) + (a_rP2 - a_rP1) * (6.0f * fS * a_fT) +
           (a_rP3 - a_rP2) * (3.0f * a_fT * a_fT);
}

// Passes when the control polygon turns by less than the tolerance; a first or last
// leg too short to have a direction passes at once.
bool _IsTurnSmall(const zCVec3* a_av3Piece, float a_fTolerance)
{
    zCVec3 v3U1 = a_av3Piece[1] - a_av3Piece[0];
    zCVec3 v3U2 = a_av3Piece[2] - a_av3Piece[1];
    zCVec3 v3U3 = a_av3Piece[3] - a_av3Piece[2];
    const bool bU1 = v3U1.NormalizeIfPossible();
    const bool bU2 = v3U2.NormalizeIfPossible();
    const bool bU3 = v3U3.NormalizeIfPossible();
    if (!bU1 || !bU3)
        return true;
    if (!bU2)
        return a_fTolerance > 1.0f - v3U3.Dot(v3U1);
    return a_fTolerance > 2.0f - (v3U3.Dot(v3U2) + v3U2.Dot(v3U1));
}
} // namespace

zCVec2 zComputeBezierPoint(const zCVec2& a_rv2P0, const zCVec2& a_rv2P1, const zCVec2& a_rv2P2, const zCVec2& a_rv2P3,
                           float a_fT)
{
    return _ComputePoint(a_rv2P0, a_rv2P1, a_rv2P2, a_rv2P3, a_fT);
}

zCVec3 zComputeBezierPoint(const zCVec3& a_rv3P0, const zCVec3& a_rv3P1, const zCVec3& a_rv3P2, const zCVec3& a_rv3P3,
                           float a_fT)
{
    return _ComputePoint(a_rv3P0, a_rv3P1, a_rv3P2, a_rv3P3, a_fT);
}

zCVec2 zComputeBezierDerivative(const zCVec2& a_rv2P0, const zCVec2& a_rv2P1, const zCVec2& a_rv2P2,
                                const zCVec2& a_rv2P3, float a_fT)
{
    return _ComputeDerivative(a_rv2P0, a_rv2P1, a_rv2P2, a_rv2P3, a_fT);
}

zCVec3 zComputeBezierDerivative(const zCVec3& a_rv3P0, const zCVec3& a_rv3P1, const zCVec3& a_rv3P2,
                                const zCVec3& a_rv3P3, float a_fT)
{
    return _ComputeDerivative(a_rv3P0, a_rv3P1, a_rv3P2, a_rv3P3, a_fT);
}

zCTVector<zCVec2> zComputeBezierSamples(zUInt a_uCount, const zCVec2* a_av2Points)
{
    zCTVector<zCVec2> vv2Samples;
    vv2Samples.Resize(a_uCount);
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
        vv2Samples[uIndex] = _ComputePoint(a_av2Points[0], a_av2Points[1], a_av2Points[2], a_av2Points[3],
                                           float(uIndex) / float(a_uCount));
    return vv2Samples;
}

zCBezierSpline::zCBezierSpline()
{
    SetDefaultPoints();
    ComputeUniformSamples();
}

void zCBezierSpline::SetPoint(zUInt a_uIndex, const zCVec3& a_rv3Point)
{
    zASSERT(a_uIndex < m_vv3Points.GetLength());
    if (a_uIndex >= m_vv3Points.GetLength()) [[unlikely]]
        return;
    if (m_vv3Points[a_uIndex] == a_rv3Point)
        return;
    m_vv3Points[a_uIndex] = a_rv3Point;
    m_bSamplesValid = false;
}

void zCBezierSpline::SetDefaultPoints()
{
    m_vv3Points.Clear();
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        m_vv3Points.AddCopy(zCVec3(float(uIndex), 0.0f, 0.0f));
}

bool zCBezierSpline::_HasFourPoints() const
{
    zASSERT_OP_AS(m_vv3Points.GetLength(), >=, 4u, "m_vv3Points.GetLength()", "4");
    return m_vv3Points.GetLength() >= 4;
}

bool zCBezierSpline::_IsPieceFlat(const zCVec3* a_av3Piece) const
{
    const float fChordSq = (a_av3Piece[0] - a_av3Piece[3]).GetSquaredNorm();
    const bool bShortEnough = m_fMaxSquaredPieceLength == 0.0f || fChordSq <= m_fMaxSquaredPieceLength;
    return bShortEnough && (fChordSq < 0.01f || _IsTurnSmall(a_av3Piece, 0.01f));
}

void zCBezierSpline::UpdateSamples()
{
    if (m_bSamplesValid)
        return;
    m_vv3Samples.Clear();
    m_vv3SampleDirections.Clear();
    m_vfSampleDistances.Clear();
    if (!_HasFourPoints()) [[unlikely]]
        return;

    const zCVec3* av3Points = m_vv3Points.GetBuffer();
    _zFlattenBezierT(
        av3Points, [this](const zCVec3* a_av3Piece) { return _IsPieceFlat(a_av3Piece); },
        [this](const zCVec3* a_av3Piece)
        {
            m_vv3Samples.AddCopy(a_av3Piece[0]);
            zCVec3 v3Direction = a_av3Piece[1] - a_av3Piece[0];
            v3Direction.NormalizeIfPossible();
            m_vv3SampleDirections.AddCopy(v3Direction);
        });
    zCVec3 v3LastDirection;
    av3Points[2].GetDirectionTo(av3Points[3], zCVec3::UnitX, v3LastDirection);
    m_vv3SampleDirections.AddCopy(v3LastDirection);
    m_vv3Samples.AddCopy(av3Points[3]);

    const zUInt uCount = m_vv3Samples.GetLength();
    m_vfSampleDistances.Resize(uCount);
    m_vfSampleDistances[0] = 0.0f;
    for (zUInt uIndex = 1; uIndex < uCount; ++uIndex)
        m_vfSampleDistances[uIndex] =
            m_vfSampleDistances[uIndex - 1] + (m_vv3Samples[uIndex] - m_vv3Samples[uIndex - 1]).GetNorm();
    m_bSamplesValid = true;
}

void zCBezierSpline::ComputeUniformSamples()
{
    m_vv3Samples.Clear();
    if (_HasFourPoints()) [[likely]]
    {
        const zCVec3* av3Points = m_vv3Points.GetBuffer();
        for (zUInt uIndex = 1; uIndex <= m_uSampleCount; ++uIndex)
        {
            const float fT = float(uIndex) / float(m_uSampleCount);
            const float fClamped = zMath::ClampLowFirst(fT, 0.0f, 1.0f);
            m_vv3Samples.AddCopy(_ComputePoint(av3Points[0], av3Points[1], av3Points[2], av3Points[3], fClamped));
        }
    }
    m_bSamplesValid = true;
}

float zCBezierSpline::ComputeLength()
{
    ComputeUniformSamples();
    float fLength = 0.0f;
    for (zUInt uIndex = 1; uIndex < m_vv3Samples.GetLength(); ++uIndex)
        fLength += (m_vv3Samples[uIndex] - m_vv3Samples[uIndex - 1]).GetNorm();
    return fLength;
}

void zCBezierSpline::DivideBezier(const zCVec3* a_av3Src, zCVec3* a_rLeft, zCVec3* a_rRight)
{
    zASSERT_MSG(&a_rLeft[3] == &a_rRight[0], "The last left point must be the same as the first right point");
    if (&a_rLeft[3] != &a_rRight[0]) [[unlikely]]
        return;
    _zDivideBezierT(a_av3Src, a_rLeft, a_rRight);
}

zCVec3 zCBezierSpline::_GetWorldTargetPos(zUInt a_uIndex) const
{
    if (m_vv3Points.GetLength() != 4)
        return zCVec3::Null;
    return m_v3Origin + m_vv3Points[a_uIndex];
}

void zCBezierSpline::_SetWorldTargetPos(zUInt a_uIndex, const zCVec3& a_rv3World)
{
    if (a_uIndex >= m_vv3Points.GetLength()) [[unlikely]]
    {
        zASSERT(a_uIndex < m_vv3Points.GetLength());
        return;
    }
    // The editor's moves resample uniformly and leave the flag as the sampling sets it.
    m_vv3Points[a_uIndex] = a_rv3World - m_v3Origin;
    ComputeLength();
}

namespace
{
float _ClampParameter(float a_fT)
{
    return a_fT <= 0.0f ? 0.0f : zMin(1.0f, a_fT);
}
} // namespace

void zCBezierSpline::ClearPoints()
{
    // The vector always owns its storage: emptying it releases the storage.
    m_vv3Points.Clear();
}

void zCBezierSpline::InvalidateSamples()
{
    m_vv3Samples.Resize(0);
    m_vv3SampleDirections.Resize(0);
    m_vfSampleDistances.Resize(0);
    m_bSamplesValid = false;
}

zCVec3 zCBezierSpline::GetPoint(float a_fT) const
{
    if (!_HasFourPoints()) [[unlikely]]
        return zCVec3::Null;
    return zComputeBezierPoint(m_vv3Points[0], m_vv3Points[1], m_vv3Points[2], m_vv3Points[3], _ClampParameter(a_fT));
}

zCVec3 zCBezierSpline::GetDerivative(float a_fT) const
{
    if (!_HasFourPoints()) [[unlikely]]
        return zCVec3::Null;
    return zComputeBezierDerivative(m_vv3Points[0], m_vv3Points[1], m_vv3Points[2], m_vv3Points[3],
                                    _ClampParameter(a_fT));
}

zCVec3 zCBezierSpline::GetTangent(float a_fT) const
{
    zCVec3 v3Tangent = GetDerivative(a_fT);
    return v3Tangent.NormalizeIfPossible() ? v3Tangent : zCVec3::Null;
}

zCVec3 zCBezierSpline::ComputeQuadraticDerivative(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3C,
                                                  float a_fT)
{
    return (a_rv3B - a_rv3A) * (2.0f * (1.0f - a_fT)) + (a_rv3C - a_rv3B) * (2.0f * a_fT);
}

float zCBezierSpline::GetChordParameter(const zCVec3& a_v3Point, const zCVec3& a_v3Origin) const
{
    if (!_HasFourPoints()) [[unlikely]]
        return 0.0f;
    const zCVec3 v3Chord = m_vv3Points[3] - m_vv3Points[0];
    const float fProjection = (a_v3Point - (a_v3Origin + m_vv3Points[0])).Dot(v3Chord);
    const float fChordSq = v3Chord.GetSquaredNorm();
    if (fProjection <= 0.0f)
        return 0.0f;
    return fProjection > fChordSq ? 1.0f : fProjection / fChordSq;
}

float zCBezierSpline::_FindNearestParameter(const zCVec3& a_v3Point, float a_fFrom, float a_fTo) const
{
    if (!_HasFourPoints()) [[unlikely]]
        return 0.0f;
    const zCVec3 &rv3P0 = m_vv3Points[0], &rv3P1 = m_vv3Points[1], &rv3P2 = m_vv3Points[2], &rv3P3 = m_vv3Points[3];
    // Power form, evaluated by Horner's scheme.
    const zCVec3 v3C1 = (rv3P1 - rv3P0) * 3.0f;
    const zCVec3 v3C2 = (rv3P0 + rv3P2) * 3.0f - rv3P1 * 6.0f;
    const zCVec3 v3C3 = (rv3P1 - rv3P2) * 3.0f - rv3P0 + rv3P3;
    const float fLow = _ClampParameter(a_fFrom), fHigh = _ClampParameter(a_fTo);
    const float fStep = (fHigh - fLow) / float(m_uSampleCount);
    float fBest = 0.0f, fBestDistance = 3.4028235e38f;
    for (zUInt uIndex = 1; uIndex < m_uSampleCount; ++uIndex)
    {
        const float fU = fLow + float(uIndex) * fStep;
        const float fT = _ClampParameter(fU);
        const zCVec3 v3Point = ((v3C3 * fT + v3C2) * fT + v3C1) * fT + rv3P0;
        const float fDistance = (v3Point - a_v3Point).GetNorm();
        if (fDistance < fBestDistance)
        {
            fBestDistance = fDistance;
            fBest = fU;
        }
    }
    return fBest;
}

float zCBezierSpline::FindNearestParameter(const zCVec3& a_v3Point) const
{
    float fT = _FindNearestParameter(a_v3Point, 0.0f, 1.0f);
    float fWindow = 0.1f;
    for (zUInt uPass = 0; uPass < 4; ++uPass)
    {
        fT = _FindNearestParameter(a_v3Point, fT - fWindow, fT + fWindow);
        fWindow /= 9.0f;
    }
    return fT;
}

void zCBezierSpline::DebugDrawSamples(const zCVec3& a_v3Origin, const zCImRenderer& a_rRenderer,
                                      const zCDebugDrawInfo& a_rInfo) const
{
    if (!m_bSamplesValid)
        return;
    for (zUInt uIndex = 1; uIndex < m_vv3Samples.GetLength(); ++uIndex)
    {
        const zCVec3 v3Sample = a_v3Origin + m_vv3Samples[uIndex];
        a_rRenderer.DrawLine(a_v3Origin + m_vv3Samples[uIndex - 1], v3Sample, a_rInfo.m_oDrawOpt);
        a_rRenderer.DrawLine(v3Sample, v3Sample + GetTangent(float(uIndex) / float(m_uSampleCount)),
                             a_rInfo.m_oDrawOpt);
    }
}

void zCBezierSpline::DebugDrawPoint(unsigned int a_uIndex, const zCVec3& a_v3Origin, const zCImRenderer& a_rRenderer,
                                    const zCDebugDrawInfo& a_rInfo) const
{
    zCImDrawOpt oOpt(a_rInfo.m_oDrawOpt);
    oOpt.m_oColor = zCColor(0.0f, 0.0f, 1.0f, 1.0f);
    a_rRenderer.DrawSphere(zSImDrawSphere(zCSphere(a_v3Origin + m_vv3Points[a_uIndex], 0.75f)), oOpt);
}

void zCBezierSpline::DebugDrawPoints(const zCVec3& a_v3Origin, const zCImRenderer& a_rRenderer,
                                     const zCDebugDrawInfo& a_rInfo) const
{
    for (zUInt uIndex = 0; uIndex < m_vv3Points.GetLength(); ++uIndex)
        DebugDrawPoint(zUInt32(uIndex), a_v3Origin, a_rRenderer, a_rInfo);
}
