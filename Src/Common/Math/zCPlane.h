#pragma once

// The plane n . p = d with a unit normal once set. A point is in front of the
// plane, or outside it, when n . p > d; regions bounded by planes keep their
// normals pointing out.

#include "Math/zCVec3.h"

class zCPlane
{
public:
    // No defined value until set; plane sets zero their planes.
    zCPlane() = default;
    constexpr zCPlane(const zCVec3& a_rv3Normal, float a_fDistance) : m_v3Normal(a_rv3Normal), m_fDistance(a_fDistance)
    {
    }

    // Normalises (a, b, c) and divides d by the same length; a length below
    // zCt::fNormalizable3FloatEpsilon fails the check and leaves the plane unchanged.
    // Inline: frustums set six planes a frame per camera.
    void Set(float a_fA, float a_fB, float a_fC, float a_fD)
    {
        const float fOldNorm = std::sqrt(a_fA * a_fA + a_fB * a_fB + a_fC * a_fC);
        zASSERT(fOldNorm >= zCt::fNormalizable3FloatEpsilon);
        if (!(fOldNorm >= zCt::fNormalizable3FloatEpsilon))
            return;
        const float fInvNorm = 1.0f / fOldNorm;
        m_v3Normal = zCVec3(a_fA, a_fB, a_fC) * fInvNorm;
        m_fDistance = a_fD * fInvNorm;
    }
    void Set(const zCVec3& a_rv3Normal, float a_fDistance);
    // The plane through three points, normal (p1 - p0) x (p2 - p0); false, with the
    // plane unchanged, for degenerate points.
    bool SetFromPoints(const zCVec3& a_rv3P0, const zCVec3& a_rv3P1, const zCVec3& a_rv3P2);
    // The normal is copied, not normalised.
    void SetFromPointAndNormal(const zCVec3& a_rv3Point, const zCVec3& a_rv3Normal)
    {
        m_v3Normal = a_rv3Normal;
        m_fDistance = a_rv3Normal.Dot(a_rv3Point);
    }
    void Negate()
    {
        m_v3Normal = m_v3Normal * -1.0f;
        m_fDistance = -m_fDistance;
    }

    // Signed, positive in front.
    float ComputeDistance(const zCVec3& a_rv3Point) const { return m_v3Normal.Dot(a_rv3Point) - m_fDistance; }
    // In front by more than 0.001.
    bool IsInFront(float a_fX, float a_fY, float a_fZ) const
    {
        return m_v3Normal.Dot(zCVec3(a_fX, a_fY, a_fZ)) > m_fDistance + 0.001f;
    }
    bool IsInFront(const zCVec3& a_rv3Point, float a_fMargin) const
    {
        return m_v3Normal.Dot(a_rv3Point) > m_fDistance + a_fMargin;
    }
    // Strictly behind, without margin.
    bool IsBehind(const zCVec3& a_rv3Point) const { return m_fDistance > m_v3Normal.Dot(a_rv3Point); }
    bool IsBehind(float a_fX, float a_fY, float a_fZ) const { return IsBehind(zCVec3(a_fX, a_fY, a_fZ)); }
    // Behind by more than the margin.
    bool IsBehind(const zCVec3& a_rv3Point, float a_fMargin) const
    {
        return -m_v3Normal.Dot(a_rv3Point) > a_fMargin - m_fDistance;
    }
    // The parameter (0 at a, 1 at b, unclamped) where the line meets the plane;
    // false, with t untouched, for a segment parallel to it.
    bool IntersectLine(const zCVec3& a_rv3A, const zCVec3& a_rv3B, float& a_rfT) const;

    zCVec3 m_v3Normal;
    float m_fDistance;
};

static_assert(sizeof(zCPlane) == 16);
