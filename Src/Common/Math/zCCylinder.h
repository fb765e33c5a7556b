#pragma once

// A vertical cylinder: the world Y axis through the centre, with top and bottom
// heights relative to the centre's y. The centre never moves when the cylinder
// grows; a default cylinder is all zeros, which the extend operations grow from.

#include "Math/zCVec3.h"

class zCBox3;
class zCMatrix4;
class zCSphere;

class zCCylinder
{
public:
    constexpr zCCylinder() = default;
    zCCylinder(const zCVec3& a_v3Center, float a_fRadius, float a_fHalfHeight)
        : m_v3Center(a_v3Center), m_fRadius(a_fRadius), m_fTop(a_fHalfHeight), m_fBottom(-a_fHalfHeight)
    {
    }

    void Extend(const zCVec3& a_rv3Point);
    void Extend(const zCVec3* a_av3Points, zUInt a_uPointsCount);
    void ExtendFromSphere(const zCVec3& a_v3SphereCenter, float a_fSphereRadius);
    // By the eight corners.
    void ExtendFromBox(const zCBox3& a_rBox);
    void ExtendFromTransformedBox(const zCMatrix4& a_rTransform, const zCBox3& a_rBox);
    // By the corners of the world box around the transformed box: a looser fit.
    void ExtendFromBoundingBoxOf(const zCMatrix4& a_rTransform, const zCVec3& a_v3Min, const zCVec3& a_v3Max);

    // All bounds inclusive; the margin shrinks the cylinder, or grows it for the extended form.
    bool IsPointInside(const zCVec3& a_rv3Point) const;
    bool IsPointInside(const zCVec3& a_rv3Point, float a_fMargin) const;
    bool IsPointInsideExtended(const zCVec3& a_rv3Point, float a_fMargin) const;

    // Proper even when the top lies below the bottom.
    void GetBox(zCBox3& a_rOut) const;
    void GetBoundingSphere(zCSphere& a_rOut) const;

    zCVec3 m_v3Center;
    float m_fRadius = 0.0f;
    float m_fTop = 0.0f;
    float m_fBottom = 0.0f;
};

static_assert(sizeof(zCCylinder) == 24);
