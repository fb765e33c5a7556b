#include "Math/zCSmoothFloat.h"

float zCSmoothFloat::Update(float a_fDeltaTime)
{
    if (m_fCurrentValue == m_fTargetValue)
        return m_fCurrentValue;
    const float fStep = a_fDeltaTime * m_fSpeed;
    const float fDiff = m_fTargetValue - m_fCurrentValue;
    if (fStep >= zAbs(fDiff))
        m_fCurrentValue = m_fTargetValue;
    else if (fDiff >= 0.0f)
        m_fCurrentValue += fStep;
    else
        m_fCurrentValue -= fStep;
    return m_fCurrentValue;
}

void zCSmoothFloatAccelDecelAlgo::SetAcceleration(float a_fVal)
{
    zASSERT_OP_AS(a_fVal, >, 0.0f, "a_fVal", "0.0f");
    m_fAcceleration = a_fVal;
}

void zCSmoothFloatAccelDecelAlgo::SetDeceleration(float a_fVal)
{
    zASSERT_OP_AS(a_fVal, <, 0.0f, "a_fVal", "0.0f");
    m_fDeceleration = a_fVal;
}

void zCSmoothFloatAccelDecelAlgo::SetMaxSpeed(float a_fVal)
{
    zASSERT_OP_AS(a_fVal, >, 0.0f, "a_fVal", "0.0f");
    m_fMaxSpeed = a_fVal;
    // A plain minimum: a speed below the new negative bound waits for the next update.
    m_fCurrentSpeed = zMin(m_fCurrentSpeed, a_fVal);
}

float zCSmoothFloatAccelDecelAlgo::Update(float a_fTarget, float a_fCurrent, float a_fDeltaTime)
{
    zASSERT_GT(a_fDeltaTime, 0.0f);
    zASSERT_GT(m_fMaxSpeed, 0.0f);
    if (a_fCurrent == a_fTarget)
        return a_fCurrent;
    const float fDiff = a_fTarget - a_fCurrent;
    const float fRate = fDiff > 0.0f ? m_fAcceleration : m_fDeceleration;
    // zClampAround0 asserts a non-negative bound; a broken maximum was reported above.
    const float fSpeed = zClampAround0(m_fCurrentSpeed + fRate * a_fDeltaTime, zMax(m_fMaxSpeed, 0.0f));
    const float fStep = fSpeed * a_fDeltaTime;
    m_fCurrentSpeed = fSpeed;
    return zAbs(fStep) > zAbs(fDiff) ? a_fTarget : a_fCurrent + fStep;
}

float zMoveFloatTowards(float a_fCurrent, float a_fTarget, float a_fDeltaTime, float a_fRiseSpeed, float a_fFallSpeed)
{
    if (a_fTarget > a_fCurrent)
        return zMin(a_fTarget, a_fCurrent + a_fDeltaTime * a_fRiseSpeed);
    if (a_fCurrent > a_fTarget)
        return zMax(a_fTarget, a_fCurrent - a_fDeltaTime * a_fFallSpeed);
    return a_fTarget;
}
