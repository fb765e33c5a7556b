#include "Math/zCSmoothAngle.h"

namespace
{
// target - current brought into [-pi, pi) by one turn.
float _WrapAngleDifference(float a_fTarget, float a_fCurrent)
{
    float fDiff = a_fTarget - a_fCurrent;
    if (fDiff >= zCt::fPi)
        fDiff -= zCt::f2Pi;
    else if (fDiff < -zCt::fPi)
        fDiff += zCt::f2Pi;
    return fDiff;
}
} // namespace

void zISmoothAngle::SetTargetAngle(float a_fVal)
{
    zASSERT(zIsClamped(-zCt::fPi, a_fVal, zCt::fPi));
    m_fTargetAngle = a_fVal;
}

void zISmoothAngle::SetCurrentAngle(float a_fVal)
{
    zASSERT(zIsClamped(-zCt::fPi, a_fVal, zCt::fPi));
    m_fCurrentAngle = a_fVal;
}

void zCSmoothAngleSpeedAlgo::SetSpeed(float a_fVal)
{
    zASSERT_OP_AS(a_fVal, >, 0.0f, "a_fVal", "0.0f");
    m_fSpeed = a_fVal;
}

float zCSmoothAngleSpeedAlgo::Update(float a_fTarget, float a_fCurrent, float a_fDeltaTime) const
{
    zASSERT(zIsClamped(-zCt::fPi, a_fTarget, zCt::fPi));
    zASSERT(zIsClamped(-zCt::fPi, a_fCurrent, zCt::fPi));
    if (a_fCurrent == a_fTarget)
        return a_fCurrent;

    const float fAngleDiff = _WrapAngleDifference(a_fTarget, a_fCurrent);
    float fStep = a_fDeltaTime * m_fSpeed;
    fStep = zMath::ClampLowFirst(fStep, -zCt::fPi, zCt::fPi);
    zASSERT(zIsClamped(-zCt::f2Pi, fAngleDiff, zCt::f2Pi));
    if (fStep >= zAbs(fAngleDiff))
        return a_fTarget;

    float fCurrentAngle;
    if (fAngleDiff >= 0.0f)
    {
        fCurrentAngle = a_fCurrent + fStep;
        if (fCurrentAngle > zCt::fPi)
            fCurrentAngle -= zCt::f2Pi;
    }
    else
    {
        fCurrentAngle = a_fCurrent - fStep;
        if (fCurrentAngle < -zCt::fPi)
            fCurrentAngle += zCt::f2Pi;
    }
    zASSERT(zIsClamped(-zCt::fPi, fCurrentAngle, zCt::fPi));
    return fCurrentAngle;
}

float zCSmoothAngleAccelAlgo::Update(float a_fTarget, float a_fCurrent, float a_fDeltaTime)
{
    zASSERT(a_fDeltaTime > 0.0f);
    zASSERT(zIsClamped(-zCt::fPi, a_fTarget, zCt::fPi));
    zASSERT(zIsClamped(-zCt::fPi, a_fCurrent, zCt::fPi));
    if (a_fCurrent == a_fTarget)
        return a_fCurrent;

    const float fAngleDiff = _WrapAngleDifference(a_fTarget, a_fCurrent);
    // The speed always changes towards the target.
    float fSpeedDelta = a_fDeltaTime * m_fAcceleration;
    if ((fSpeedDelta >= 0.0f) != (fAngleDiff >= 0.0f))
        fSpeedDelta = -fSpeedDelta;
    float fSpeed = m_fCurrentSpeed + fSpeedDelta;
    fSpeed = zMath::ClampLowFirst(fSpeed, -m_fMaxSpeed, m_fMaxSpeed);
    const float fStep = fSpeed * a_fDeltaTime;
    if (zAbs(fStep) >= zAbs(fAngleDiff))
    {
        m_fCurrentSpeed = 0.0f;
        const float fCurrentAngle = a_fTarget;
        zASSERT(zIsClamped(-zCt::fPi, fCurrentAngle, zCt::fPi));
        return fCurrentAngle;
    }
    m_fCurrentSpeed = fSpeed;
    float fCurrentAngle = a_fCurrent + fStep;
    if (fCurrentAngle >= zCt::fPi)
        fCurrentAngle -= zCt::f2Pi;
    else if (fCurrentAngle < -zCt::fPi)
        fCurrentAngle += zCt::f2Pi;
    return fCurrentAngle;
}
