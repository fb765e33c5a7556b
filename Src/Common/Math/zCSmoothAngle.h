#pragma once

// Angles that follow a target over time by a bounded turn per update, never past
// the target. A holder keeps target and current angle; its algorithm keeps its own
// tuning and state. Angles lie in [-pi, pi]; differences wrap into [-pi, pi) by
// one turn, so that exactly opposite angles turn the negative way.

#include "Math/zMathBase.h"

class zISmoothAngle
{
public:
    void SetTargetAngle(float a_fVal);
    void SetCurrentAngle(float a_fVal);
    float GetTargetAngle() const { return m_fTargetAngle; }
    float GetCurrentAngle() const { return m_fCurrentAngle; }

protected:
    float m_fTargetAngle = 0.0f;
    float m_fCurrentAngle = 0.0f;
};

// Turns at a constant angular speed.
class zCSmoothAngleSpeedAlgo
{
public:
    void SetSpeed(float a_fVal);
    float GetSpeed() const { return m_fSpeed; }
    float Update(float a_fTarget, float a_fCurrent, float a_fDeltaTime) const;

private:
    float m_fSpeed = zCt::fPi; // radians per second, > 0
};

// Turns with an angular acceleration up to a largest speed; the speed carries over
// from one update to the next, so a target that jumps to the other side is reached
// with inertia.
class zCSmoothAngleAccelAlgo
{
public:
    zCSmoothAngleAccelAlgo() = default;
    zCSmoothAngleAccelAlgo(float a_fAcceleration, float a_fMaxSpeed)
        : m_fAcceleration(a_fAcceleration), m_fMaxSpeed(a_fMaxSpeed)
    {
    }

    float GetCurrentSpeed() const { return m_fCurrentSpeed; }
    float Update(float a_fTarget, float a_fCurrent, float a_fDeltaTime);

private:
    float m_fAcceleration = 0.0f;
    float m_fMaxSpeed = 0.0f;
    float m_fCurrentSpeed = 0.0f; // signed: positive turns towards larger angles
};

template <class t_Algo>
class zCTSmoothAngle : public zISmoothAngle
{
public:
    // Advances the current angle by the algorithm and returns it.
    float UpdateCurrentAngle(float a_fDeltaTime)
    {
        const float fNewAngle = m_oAlgo.Update(m_fTargetAngle, m_fCurrentAngle, a_fDeltaTime);
        zASSERT(zIsClamped(-zCt::fPi, fNewAngle, zCt::fPi));
        m_fCurrentAngle = fNewAngle;
        return fNewAngle;
    }

    t_Algo& GrabAlgo() { return m_oAlgo; }
    const t_Algo& GetAlgo() const { return m_oAlgo; }

private:
    t_Algo m_oAlgo;
};
