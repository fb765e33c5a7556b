#pragma once

// A cone from its apex along a unit axis, with a height and a half-angle in
// [0, pi/2); the truncated cone adds a radius whose meaning is its user's. Both
// have a class id for the reflection registration, which declares their
// meta-classes, and store through it.

#include "Math/zCVec3.h"

class zCCone
{
public:
    static constexpr zUInt32 c_uClassId = 931;

    zCCone() = default;
    // The axis is stored as given: callers pass a unit vector.
    zCCone(const zCVec3& a_v3Apex, const zCVec3& a_v3At, float a_fHeight, float a_fHalfAngle);
    zCCone(const zCCone&) = default;
    zCCone& operator=(const zCCone&) = default;
    virtual ~zCCone() = default;

    virtual zUInt32 GetClassId() const { return c_uClassId; }

    const zCVec3& Ui_GetAt() const { return m_v3At; }
    // A vector that cannot be normalised is ignored.
    void Ui_SetAt(const zCVec3& a_rv3At);

    zCVec3 m_v3Apex;
    zCVec3 m_v3At;
    float m_fHeight = 0.0f;
    float m_fHalfAngle = 0.0f;
};

class zCTruncatedCone : public zCCone
{
public:
    static constexpr zUInt32 c_uClassId = 283097885;

    zCTruncatedCone() = default;
    zCTruncatedCone(const zCVec3& a_v3Apex, const zCVec3& a_v3At, float a_fRadius, float a_fHeight, float a_fHalfAngle);

    zUInt32 GetClassId() const override { return c_uClassId; }

    float m_fRadius = 0.0f;
};
