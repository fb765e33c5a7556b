#include "Math/zCAsymptoticAngle.h"

float zCAsymptoticAngle::UpdateCurrentAngle(float a_fDeltaTime)
{
    zASSERT(a_fDeltaTime > 0.0f);
    zASSERT(m_fSpeed > 0.0f);
    zASSERT(zIsClamped(-zCt::fPi, m_fTargetAngle, zCt::fPi));
    zASSERT(zIsClamped(-zCt::fPi, m_fCurrentAngle, zCt::fPi));
    if (m_fCurrentAngle == m_fTargetAngle)
        return m_fCurrentAngle;

    float fAngleDiff = m_fTargetAngle - m_fCurrentAngle;
    zASSERT(zIsClamped(-zCt::f2Pi, fAngleDiff, zCt::f2Pi));
    if (fAngleDiff > zCt::fPi)
        fAngleDiff -= zCt::f2Pi;
    else if (fAngleDiff < -zCt::fPi)
        fAngleDiff += zCt::f2Pi;
    zASSERT(zIsClamped(-zCt::fPi, fAngleDiff, zCt::fPi));

    const float fPower = a_fDeltaTime * m_fSpeed;
    float fAngle = m_fCurrentAngle + fAngleDiff * fPower / (fPower + 1.0f);
    if (fAngle > zCt::fPi)
        fAngle -= zCt::f2Pi;
    else if (fAngle < -zCt::fPi)
        fAngle += zCt::f2Pi;
    m_fCurrentAngle = fAngle;
    zASSERT(zIsClamped(-zCt::fPi, m_fCurrentAngle, zCt::fPi));
    return m_fCurrentAngle;
}
