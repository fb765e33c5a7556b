#pragma once

// Centre, radius and squared radius; the setters keep the two radius fields
// consistent and both are stored.

#include "Math/zCVec3.h"

class zCSphere
{
public:
    constexpr zCSphere() = default;
    zCSphere(const zCVec3& a_v3Center, float a_fRadius)
        : m_v3Center(a_v3Center), m_fRadius(a_fRadius), m_fSquaredRadius(a_fRadius * a_fRadius)
    {
    }

    float GetRadius() const { return m_fRadius; }
    void SetRadius(float a_fRadius)
    {
        m_fRadius = a_fRadius;
        m_fSquaredRadius = a_fRadius * a_fRadius;
    }
    void SetSquaredRadius(float a_fSquaredRadius)
    {
        m_fSquaredRadius = a_fSquaredRadius;
        m_fRadius = std::sqrt(a_fSquaredRadius);
    }

    // Touching counts.
    bool IntersectsSphere(const zCVec3& a_v3Center, float a_fRadius) const;
    bool IsPointInside(const zCVec3& a_rv3Point) const
    {
        return (a_rv3Point - m_v3Center).GetSquaredNorm() <= m_fSquaredRadius;
    }
    // A point inside, drawn with the C library's rand.
    void GetRandomPoint(zCVec3& a_rv3Out) const;

    zCVec3 m_v3Center;
    float m_fRadius = 0.0f;
    float m_fSquaredRadius = 0.0f;
};

static_assert(sizeof(zCSphere) == 20);
