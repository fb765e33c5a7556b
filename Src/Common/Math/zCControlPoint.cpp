#include "Math/zCControlPoint.h"

#include "Math/zCBezierSpline.h"
#include "Math/zCControlPointCurve.h"

#include <cmath>
#include <initializer_list>

namespace
{
constexpr float c_fRootEpsilon = 1e-7f;

// The root nearest to [0, 1], clamped into it.
float _PickRoot(const float* a_afRoots, zUInt a_uCount)
{
    if (a_uCount == 0)
        return 0.0f;
    float fBest = a_afRoots[0];
    float fBestDistance = 0.0f;
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
    {
        const float fRoot = a_afRoots[uIndex];
        const float fDistance = fRoot < 0.0f ? -fRoot : (fRoot > 1.0f ? fRoot - 1.0f : 0.0f);
        if (uIndex == 0 || fDistance < fBestDistance)
        {
            fBest = fRoot;
            fBestDistance = fDistance;
        }
    }
    return zMath::ClampLowFirst(fBest, 0.0f, 1.0f);
}

zUInt _SolveQuadratic(float a_fA, float a_fB, float a_fC, float* a_afRoots)
{
    if (zAbs(a_fA) < c_fRootEpsilon)
    {
        if (zAbs(a_fB) < c_fRootEpsilon)
            return 0;
        a_afRoots[0] = -a_fC / a_fB;
        return 1;
    }
    const float fDiscriminant = a_fB * a_fB - 4.0f * a_fA * a_fC;
    if (fDiscriminant < 0.0f)
        return 0;
    const float fSqrt = std::sqrt(fDiscriminant);
    a_afRoots[0] = (-a_fB - fSqrt) / (2.0f * a_fA);
    a_afRoots[1] = (-a_fB + fSqrt) / (2.0f * a_fA);
    return 2;
}

// Roots of a t^3 + b t^2 + c t + d.
zUInt _SolveCubic(float a_fA, float a_fB, float a_fC, float a_fD, float* a_afRoots)
{
    if (zAbs(a_fA) < c_fRootEpsilon)
        return _SolveQuadratic(a_fB, a_fC, a_fD, a_afRoots);
    const float fB = a_fB / a_fA;
    const float fC = a_fC / a_fA;
    const float fD = a_fD / a_fA;
    // t = s - b / 3 leaves s^3 + p s + q.
    const float fShift = fB / 3.0f;
    const float fP = fC - fB * fShift;
    const float fQ = 2.0f * fShift * fShift * fShift - fShift * fC + fD;
    const float fHalfQ = fQ * 0.5f;
    const float fThirdP = fP / 3.0f;
    const float fDiscriminant = fHalfQ * fHalfQ + fThirdP * fThirdP * fThirdP;
    if (fDiscriminant >= 0.0f)
    {
        const float fSqrt = std::sqrt(fDiscriminant);
        a_afRoots[0] = std::cbrt(-fHalfQ + fSqrt) + std::cbrt(-fHalfQ - fSqrt) - fShift;
        return 1;
    }
    // Three real roots.
    const float fRadius = std::sqrt(-fThirdP);
    const float fCos = -fHalfQ / (fRadius * fRadius * fRadius);
    const float fAngle = std::acos(zMath::ClampLowFirst(fCos, -1.0f, 1.0f)) / 3.0f;
    for (zUInt uIndex = 0; uIndex < 3; ++uIndex)
        a_afRoots[uIndex] = 2.0f * fRadius * std::cos(fAngle - zCt::f2Pi * float(uIndex) / 3.0f) - fShift;
    return 3;
}

// A handle that reaches past a limit in x slides back along the line from its
// centre until it sits on the limit.
zCVec2 _ClipHandle(const zCVec2& a_rv2Center, const zCVec2& a_rv2Handle, float a_fLimitX, bool a_bLimitIsMax)
{
    const bool bPast = a_bLimitIsMax ? a_rv2Handle.m_fX > a_fLimitX : a_rv2Handle.m_fX < a_fLimitX;
    const float fDx = a_rv2Handle.m_fX - a_rv2Center.m_fX;
    if (!bPast || fDx == 0.0f)
        return a_rv2Handle;
    const float fSlope = (a_rv2Handle.m_fY - a_rv2Center.m_fY) / fDx;
    return zCVec2(a_fLimitX, a_rv2Handle.m_fY + fSlope * (a_fLimitX - a_rv2Handle.m_fX));
}
} // namespace

float zSolveBezierX(float a_fX0, float a_fX1, float a_fX2, float a_fX3, float a_fX)
{
    const float fA = -a_fX0 + 3.0f * a_fX1 - 3.0f * a_fX2 + a_fX3;
    const float fB = 3.0f * a_fX0 - 6.0f * a_fX1 + 3.0f * a_fX2;
    const float fC = 3.0f * (a_fX1 - a_fX0);
    const float fD = a_fX0 - a_fX;
    float afRoots[3];
    return _PickRoot(afRoots, _SolveCubic(fA, fB, fC, fD, afRoots));
}

const char* zSControlPointControl::GetName(EType a_eVal)
{
    static const char* const c_aszNames[] = {"Manual", "Linear", "Constant"};
    return zEnumStructArray<zSControlPointControl>(zUInt(a_eVal), c_aszNames);
}

zCControlPoint::zCControlPoint(const zCVec2& a_rv2Center, const zCVec2& a_rv2LeftHandle, const zCVec2& a_rv2RightHandle,
                               zSControlPointControl::EType a_eControl)
    : m_v2Center(a_rv2Center), m_v2LeftHandle(a_rv2LeftHandle), m_v2RightHandle(a_rv2RightHandle),
      m_eControl(a_eControl)
{
}

zCControlPoint::zCControlPoint(const zCControlPoint& a_rVal)
    : m_v2Center(a_rVal.m_v2Center), m_v2LeftHandle(a_rVal.m_v2LeftHandle), m_v2RightHandle(a_rVal.m_v2RightHandle),
      m_fBakingStep(a_rVal.m_fBakingStep), m_vv2BakedPoints(a_rVal.m_vv2BakedPoints), m_bLinked(a_rVal.m_bLinked),
      m_eControl(a_rVal.m_eControl)
{
}

zCControlPoint& zCControlPoint::operator=(const zCControlPoint& a_rVal)
{
    m_v2Center = a_rVal.m_v2Center;
    m_v2LeftHandle = a_rVal.m_v2LeftHandle;
    m_v2RightHandle = a_rVal.m_v2RightHandle;
    m_fBakingStep = a_rVal.m_fBakingStep;
    m_vv2BakedPoints = a_rVal.m_vv2BakedPoints;
    m_bLinked = a_rVal.m_bLinked;
    m_eControl = a_rVal.m_eControl;
    m_pOwner = nullptr;
    m_bSelected = false;
    return *this;
}

void zCControlPoint::SetCenter(const zCVec2& a_rv2Center)
{
    zCVec2 v2Center = a_rv2Center;
    if (m_pOwner != nullptr)
    {
        // NaN goes to the range start too.
        const zCFloatInterval& rRange = m_pOwner->GetRange();
        if (!(v2Center.m_fX >= rRange.m_tMin))
            v2Center.m_fX = rRange.m_tMin;
        else if (v2Center.m_fX > rRange.m_tMax)
            v2Center.m_fX = rRange.m_tMax;
    }
    const zCVec2 v2Offset = v2Center - m_v2Center;
    m_v2Center = v2Center;
    m_v2LeftHandle = m_v2LeftHandle + v2Offset;
    m_v2RightHandle = m_v2RightHandle + v2Offset;
    if (m_bLinked)
        m_v2RightHandle = _Mirror(m_v2Center, m_v2LeftHandle);
}

void zCControlPoint::SetHandle(const zCVec2& a_rv2Handle, bool a_bLeft)
{
    zCVec2& rv2Set = a_bLeft ? m_v2LeftHandle : m_v2RightHandle;
    zCVec2& rv2Other = a_bLeft ? m_v2RightHandle : m_v2LeftHandle;
    rv2Set = a_rv2Handle;
    if (m_bLinked)
        rv2Other = _Mirror(m_v2Center, a_rv2Handle);
}

void zCControlPoint::ComputeBounds(zCVec2& a_rv2Min, zCVec2& a_rv2Max) const
{
    a_rv2Min = m_v2Center;
    a_rv2Max = m_v2Center;
    if (m_eControl != zSControlPointControl::Manual)
        return;
    for (const zCVec2* pv2Handle : {&m_v2LeftHandle, &m_v2RightHandle})
    {
        a_rv2Min = zCVec2(zMin(a_rv2Min.m_fX, pv2Handle->m_fX), zMin(a_rv2Min.m_fY, pv2Handle->m_fY));
        a_rv2Max = zCVec2(zMax(a_rv2Max.m_fX, pv2Handle->m_fX), zMax(a_rv2Max.m_fY, pv2Handle->m_fY));
    }
}

void zCControlPoint::ComputeClippedHandles(const zCControlPoint& a_rNext, zCVec2& a_rv2Right,
                                           zCVec2& a_rv2NextLeft) const
{
    a_rv2Right = _ClipHandle(m_v2Center, m_v2RightHandle, a_rNext.m_v2Center.m_fX, true);
    a_rv2NextLeft = _ClipHandle(a_rNext.m_v2Center, a_rNext.m_v2LeftHandle, m_v2Center.m_fX, false);
}

zCVec2 zCControlPoint::EvalSegment(const zCControlPoint& a_rNext, float a_fFraction, bool a_bClipHandles) const
{
    const zCVec2& rv2A = m_v2Center;
    const zCVec2& rv2B = a_rNext.m_v2Center;
    const float fX = (1.0f - a_fFraction) * rv2A.m_fX + a_fFraction * rv2B.m_fX;
    switch (m_eControl)
    {
    case zSControlPointControl::Linear:
        return zCVec2(fX, (1.0f - a_fFraction) * rv2A.m_fY + a_fFraction * rv2B.m_fY);
    case zSControlPointControl::Constant:
        return zCVec2(fX, rv2A.m_fY);
    default:
        break;
    }
    zCVec2 v2Right = m_v2RightHandle;
    zCVec2 v2NextLeft = a_rNext.m_v2LeftHandle;
    if (a_bClipHandles)
        ComputeClippedHandles(a_rNext, v2Right, v2NextLeft);
    const float fT = zSolveBezierX(rv2A.m_fX, v2Right.m_fX, v2NextLeft.m_fX, rv2B.m_fX, fX);
    return zComputeBezierPoint(rv2A, v2Right, v2NextLeft, rv2B, fT);
}

void zCControlPoint::BakeSegment(const zCControlPoint& a_rNext, float a_fStep, bool a_bClipHandles)
{
    m_fBakingStep = a_fStep;
    if (m_eControl != zSControlPointControl::Manual)
    {
        m_vv2BakedPoints.Clear();
        return;
    }
    const float fStartX = m_v2Center.m_fX;
    const float fEndX = a_rNext.m_v2Center.m_fX;
    // A step that is not positive, or too many steps, bakes the two ends only.
    const float fSteps = std::ceil(zAbs(fEndX - fStartX) / a_fStep);
    const zUInt uSteps = fSteps >= 1.0f && fSteps <= float(c_uControlPointBakedPointsMax) ? zUInt(fSteps) : 1u;
    m_vv2BakedPoints.Resize(uSteps + 1);
    m_vv2BakedPoints[0] = m_v2Center;
    zUInt uIndex = 1;
    for (float fX = fStartX + a_fStep; uIndex < uSteps && fX < fEndX; fX += a_fStep)
        m_vv2BakedPoints[uIndex++] = EvalSegment(a_rNext, (fX - fStartX) / (fEndX - fStartX), a_bClipHandles);
    // Float steps may fall one short of the count: the end closes the polyline.
    m_vv2BakedPoints.Resize(uIndex + 1);
    m_vv2BakedPoints[uIndex] = a_rNext.m_v2Center;
}
