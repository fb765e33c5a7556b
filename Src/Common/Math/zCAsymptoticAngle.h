#pragma once

// An angle that approaches its target smoothly along the shorter arc, never
// overshooting. Both angles stay in [-pi, pi].

#include "Math/zMathBase.h"

class zCAsymptoticAngle
{
public:
    // Advances the current angle by the fraction p / (p + 1) of the remaining arc,
    // with p = time step x speed, and returns it.
    float UpdateCurrentAngle(float a_fDeltaTime);

    float m_fTargetAngle = 0.0f;
    float m_fCurrentAngle = 0.0f;
    float m_fSpeed = 1.0f; // per second, > 0
};
