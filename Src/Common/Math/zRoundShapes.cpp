// Spheres, cylinders and cones.

#include "Math/zCBox3.h"
#include "Math/zCCone.h"
#include "Math/zCCylinder.h"
#include "Math/zCMatrix4.h"
#include "Math/zCSphere.h"

#include <cstdlib>

bool zCSphere::IntersectsSphere(const zCVec3& a_v3Center, float a_fRadius) const
{
    zASSERT(m_fRadius >= 0.0f);
    zASSERT(a_fRadius >= 0.0f);
    const float fReach = m_fRadius + a_fRadius;
    return (a_v3Center - m_v3Center).GetSquaredNorm() <= fReach * fReach;
}

void zCSphere::GetRandomPoint(zCVec3& a_rv3Out) const
{
    const float fU0 = float(std::rand() % 1000) * 0.001f;
    const float fU1 = float(std::rand() % 1000) * 0.001f;
    const float fU2 = float(std::rand() % 1000) * 0.001f;
    const float fDistance = m_fRadius * std::pow(fU0, 1.0f / 3.0f);
    float fElevation = fU1 * zCt::fPi - zCt::fPi_2;
    fElevation = zMin(zMax(fElevation, -zCt::fPi_2), zCt::fPi_2);
    const float fAzimuth = zMath::WrapAngle(fU2 * zCt::f2Pi);
    const float fHorizontal = std::cos(fElevation) * fDistance;
    a_rv3Out =
        zCVec3(m_v3Center.m_fX + std::sin(fAzimuth) * fHorizontal, m_v3Center.m_fY + std::sin(fElevation) * fDistance,
               m_v3Center.m_fZ + std::cos(fAzimuth) * fHorizontal);
}

namespace
{
float _HorizontalDistance(const zCVec3& a_rv3Center, const zCVec3& a_rv3Point)
{
    const float fDX = a_rv3Point.m_fX - a_rv3Center.m_fX;
    const float fDZ = a_rv3Point.m_fZ - a_rv3Center.m_fZ;
    return std::sqrt(fDX * fDX + fDZ * fDZ);
}

// |dx| <= d, |dz| <= d and dx^2 + dz^2 <= d^2 around the centre.
bool _IsWithinHorizontally(const zCVec3& a_rv3Center, const zCVec3& a_rv3Point, float a_fDistance)
{
    const float fDX = a_rv3Point.m_fX - a_rv3Center.m_fX;
    const float fDZ = a_rv3Point.m_fZ - a_rv3Center.m_fZ;
    return zAbs(fDX) <= a_fDistance && zAbs(fDZ) <= a_fDistance && fDX * fDX + fDZ * fDZ <= a_fDistance * a_fDistance;
}
} // namespace

void zCCylinder::Extend(const zCVec3& a_rv3Point)
{
    ExtendFromSphere(a_rv3Point, 0.0f);
}

void zCCylinder::Extend(const zCVec3* a_av3Points, zUInt a_uPointsCount)
{
    zASSERT((a_uPointsCount == 0) || (a_av3Points != NULL));
    if (a_av3Points == nullptr)
        return;
    for (zUInt uIndex = 0; uIndex < a_uPointsCount; ++uIndex)
        Extend(a_av3Points[uIndex]);
}

void zCCylinder::ExtendFromSphere(const zCVec3& a_v3SphereCenter, float a_fSphereRadius)
{
    zASSERT(a_fSphereRadius >= 0.0f);
    const float fDY = a_v3SphereCenter.m_fY - m_v3Center.m_fY;
    m_fTop = zMax(m_fTop, fDY + a_fSphereRadius);
    m_fBottom = zMin(m_fBottom, fDY - a_fSphereRadius);
    m_fRadius = zMax(m_fRadius, _HorizontalDistance(m_v3Center, a_v3SphereCenter) + a_fSphereRadius);
}

void zCCylinder::ExtendFromBox(const zCBox3& a_rBox)
{
    zCVec3 av3Corners[8];
    a_rBox.GetCorners(av3Corners);
    Extend(av3Corners, 8);
}

void zCCylinder::ExtendFromTransformedBox(const zCMatrix4& a_rTransform, const zCBox3& a_rBox)
{
    zCVec3 av3Corners[8];
    a_rBox.GetCorners(av3Corners);
    for (zCVec3& rv3Corner : av3Corners)
        rv3Corner = a_rTransform.TransformPoint(rv3Corner);
    Extend(av3Corners, 8);
}

void zCCylinder::ExtendFromBoundingBoxOf(const zCMatrix4& a_rTransform, const zCVec3& a_v3Min, const zCVec3& a_v3Max)
{
    zCBox3 oWorld;
    zBoxFromTransformedExtent(oWorld, a_rTransform, a_v3Min, a_v3Max);
    ExtendFromBox(oWorld);
}

bool zCCylinder::IsPointInside(const zCVec3& a_rv3Point) const
{
    return IsPointInside(a_rv3Point, 0.0f);
}

bool zCCylinder::IsPointInside(const zCVec3& a_rv3Point, float a_fMargin) const
{
    return m_v3Center.m_fY + m_fBottom + a_fMargin <= a_rv3Point.m_fY &&
           a_rv3Point.m_fY <= m_v3Center.m_fY + m_fTop - a_fMargin &&
           _IsWithinHorizontally(m_v3Center, a_rv3Point, m_fRadius - a_fMargin);
}

bool zCCylinder::IsPointInsideExtended(const zCVec3& a_rv3Point, float a_fMargin) const
{
    return IsPointInside(a_rv3Point, -a_fMargin);
}

void zCCylinder::GetBox(zCBox3& a_rOut) const
{
    const float fRadius = zAbs(m_fRadius);
    float fHigh;
    const float fLow = zMinMax(m_fTop, m_fBottom, fHigh);
    a_rOut.m_v3Min = zCVec3(m_v3Center.m_fX - fRadius, m_v3Center.m_fY + fLow, m_v3Center.m_fZ - fRadius);
    a_rOut.m_v3Max = zCVec3(m_v3Center.m_fX + fRadius, m_v3Center.m_fY + fHigh, m_v3Center.m_fZ + fRadius);
}

void zCCylinder::GetBoundingSphere(zCSphere& a_rOut) const
{
    a_rOut.m_v3Center = zCVec3(m_v3Center.m_fX, m_v3Center.m_fY + (m_fTop + m_fBottom) * 0.5f, m_v3Center.m_fZ);
    const float fHalfHeight = (m_fTop - m_fBottom) * 0.5f;
    a_rOut.SetSquaredRadius(fHalfHeight * fHalfHeight + m_fRadius * m_fRadius);
}

zCCone::zCCone(const zCVec3& a_v3Apex, const zCVec3& a_v3At, float a_fHeight, float a_fHalfAngle)
    : m_v3Apex(a_v3Apex), m_v3At(a_v3At), m_fHeight(a_fHeight), m_fHalfAngle(a_fHalfAngle)
{
    zASSERT(a_fHalfAngle >= 0.0f);
    zASSERT(a_fHalfAngle < zCt::fPi_2);
}

void zCCone::Ui_SetAt(const zCVec3& a_rv3At)
{
    zCVec3 v3At = a_rv3At;
    if (v3At.NormalizeIfPossible())
        m_v3At = v3At;
}

zCTruncatedCone::zCTruncatedCone(const zCVec3& a_v3Apex, const zCVec3& a_v3At, float a_fRadius, float a_fHeight,
                                 float a_fHalfAngle)
    : zCCone(a_v3Apex, a_v3At, a_fHeight, a_fHalfAngle), m_fRadius(a_fRadius)
{
    zASSERT(a_fRadius >= 0.0f);
}
