#pragma once

// Floats that follow a target over time without passing it: at a constant speed,
// with an acceleration and a deceleration, or by separate rise and fall speeds.

#include "Math/zMathBase.h"

// Constant speed; the owner sets target, current value and speed.
class zCSmoothFloat
{
public:
    void SetTargetValue(float a_fVal) { m_fTargetValue = a_fVal; }
    void SetCurrentValue(float a_fVal) { m_fCurrentValue = a_fVal; }
    void SetSpeed(float a_fVal) { m_fSpeed = a_fVal; }
    float GetTargetValue() const { return m_fTargetValue; }
    float GetCurrentValue() const { return m_fCurrentValue; }
    float GetSpeed() const { return m_fSpeed; }

    // Moves the current value towards the target, stores and returns it.
    float Update(float a_fDeltaTime);

private:
    float m_fTargetValue = 0.0f;
    float m_fCurrentValue = 0.0f;
    float m_fSpeed = 0.0f; // units per second
};

// A speed that rises by the acceleration while the target is above the value and
// changes by the (negative) deceleration while it is below. The speed's sign, not
// the target's side, gives the direction of each step, and reaching the target
// keeps the speed: a later target on the other side is first moved away from.
class zCSmoothFloatAccelDecelAlgo
{
public:
    zCSmoothFloatAccelDecelAlgo() = default;
    zCSmoothFloatAccelDecelAlgo(float a_fAcceleration, float a_fDeceleration, float a_fMaxSpeed)
        : m_fAcceleration(a_fAcceleration), m_fDeceleration(a_fDeceleration), m_fMaxSpeed(a_fMaxSpeed)
    {
    }

    void SetAcceleration(float a_fVal);
    void SetDeceleration(float a_fVal);
    // Also lowers a larger current speed to the new maximum at once.
    void SetMaxSpeed(float a_fVal);
    float GetCurrentSpeed() const { return m_fCurrentSpeed; }

    float Update(float a_fTarget, float a_fCurrent, float a_fDeltaTime);

private:
    float m_fAcceleration = 0.0f; // > 0
    float m_fDeceleration = 0.0f; // < 0
    float m_fMaxSpeed = 0.0f;     // > 0
    float m_fCurrentSpeed = 0.0f;
};

// Rises towards a higher target at the rise speed, falls towards a lower one at the
// fall speed, and never passes it.
float zMoveFloatTowards(float a_fCurrent, float a_fTarget, float a_fDeltaTime, float a_fRiseSpeed, float a_fFallSpeed);
