#pragma once

// An arc of a circle in space: the point at angle a is
// centre + r sin(a) U + r cos(a) V, so angles run from V towards U.

#include "Math/zCVec3.h"

class zCOArc3
{
public:
    constexpr zCOArc3() = default;
    // In the ground plane around the origin: angle 0 along +Z, pi/2 along +X.
    constexpr zCOArc3(float a_fRadius, float a_fStartAngle, float a_fEndAngle)
        : m_fRadius(a_fRadius), m_fStartAngle(a_fStartAngle), m_fEndAngle(a_fEndAngle), m_v3AxisU(1.0f, 0.0f, 0.0f),
          m_v3AxisV(0.0f, 0.0f, 1.0f)
    {
    }

    zCVec3 GetPointAt(float a_fAngle) const { return GetPointAt(a_fAngle, 1.0f); }
    zCVec3 GetPointAt(float a_fAngle, float a_fRadiusScale) const
    {
        const float fRadius = m_fRadius * a_fRadiusScale;
        return m_v3Center + m_v3AxisU * (fRadius * std::sin(a_fAngle)) + m_v3AxisV * (fRadius * std::cos(a_fAngle));
    }
    zCVec3 GetStartPoint() const { return GetPointAt(m_fStartAngle); }
    zCVec3 GetEndPoint() const { return GetPointAt(m_fEndAngle); }
    zCVec3 GetPointAtLerp(float a_fT) const { return GetPointAt(_LerpAngle(a_fT)); }
    zCVec3 GetPointAtLerp(float a_fT, float a_fRadiusScale) const
    {
        return GetPointAt(_LerpAngle(a_fT), a_fRadiusScale);
    }

    float m_fRadius = 0.0f;
    float m_fStartAngle = 0.0f;
    float m_fEndAngle = 0.0f;
    zCVec3 m_v3Center;
    zCVec3 m_v3AxisU;
    zCVec3 m_v3AxisV;

private:
    float _LerpAngle(float a_fT) const { return m_fStartAngle + a_fT * (m_fEndAngle - m_fStartAngle); }
};
