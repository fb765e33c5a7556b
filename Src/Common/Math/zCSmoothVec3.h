#pragma once

// A 3D position that follows its target in a straight line at a constant speed.

#include "Math/zCVec3.h"

class zCSmoothVec3SpeedAlgo
{
public:
    void SetSpeed(float a_fVal) { m_fSpeed = a_fVal; }
    float GetSpeed() const { return m_fSpeed; }

    // Snaps to the target once it is within one step; one square root otherwise.
    zCVec3 Update(const zCVec3& a_v3Target, const zCVec3& a_v3Current, float a_fDeltaTime) const;

private:
    float m_fSpeed = 1.0f; // metres per second, > 0
};
