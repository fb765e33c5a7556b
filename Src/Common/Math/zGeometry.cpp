#include "Math/zGeometry.h"

#include "Kernel/zAssert.h"

namespace zGeometry
{
namespace
{
float _SquaredDistance(const zCVec3& a_rv3A, const zCVec3& a_rv3B, bool a_bXZ)
{
    const zCVec3 v3Delta = a_rv3A - a_rv3B;
    return a_bXZ ? v3Delta.m_fX * v3Delta.m_fX + v3Delta.m_fZ * v3Delta.m_fZ : v3Delta.GetSquaredNorm();
}

// The first candidate strictly farther than every earlier one.
zUInt _FindFarthest(const zCVec3* a_av3Points, zUInt a_uFirst, zUInt a_uCount, const zCVec3& a_rv3From, bool a_bXZ,
                    float& a_rfSquaredDistance)
{
    zUInt uBest = a_uFirst;
    a_rfSquaredDistance = _SquaredDistance(a_av3Points[a_uFirst], a_rv3From, a_bXZ);
    for (zUInt uIndex = a_uFirst + 1; uIndex < a_uCount; ++uIndex)
    {
        const float fDistance = _SquaredDistance(a_av3Points[uIndex], a_rv3From, a_bXZ);
        if (fDistance > a_rfSquaredDistance)
        {
            a_rfSquaredDistance = fDistance;
            uBest = uIndex;
        }
    }
    return uBest;
}

// The growth fit shared by the sphere and the XZ circle (distances in XZ only).
void _FitSphere(const zCVec3* a_av3Points, zUInt a_uCount, bool a_bXZ, zCVec3& a_rv3Center, float& a_rfRadius)
{
    if (a_uCount == 1)
    {
        a_rv3Center = a_av3Points[0];
        a_rfRadius = 0.0f;
        return;
    }
    float fSquaredDistance = 0.0f;
    const zCVec3& rv3P = a_av3Points[_FindFarthest(a_av3Points, 1, a_uCount, a_av3Points[0], a_bXZ, fSquaredDistance)];
    const zCVec3& rv3Q = a_av3Points[_FindFarthest(a_av3Points, 0, a_uCount, rv3P, a_bXZ, fSquaredDistance)];
    a_rv3Center = (rv3P + rv3Q) * 0.5f;
    float fRadius = std::sqrt(fSquaredDistance) * 0.5f;
    for (;;)
    {
        const zCVec3& rv3Far =
            a_av3Points[_FindFarthest(a_av3Points, 0, a_uCount, a_rv3Center, a_bXZ, fSquaredDistance)];
        if (fSquaredDistance <= fRadius * fRadius + 1e-5f)
            break;
        const float fDistance = std::sqrt(fSquaredDistance);
        zCVec3::StepTowards(a_rv3Center, rv3Far, (fDistance - fRadius) * 0.5f);
        fRadius = (fDistance + fRadius) * 0.5f;
    }
    a_rfRadius = fRadius;
}
} // namespace

void ComputePointsBoundingSphere(const zCVec3* a_av3Points, unsigned int a_uPointsCount, zCVec3& a_rv3Center,
                                 float& a_rfRadius)
{
    zASSERT_NOT_NULL(a_av3Points);
    zASSERT_OP_AS(a_uPointsCount, >, 0u, "a_uPointsCount", "0");
    if (a_av3Points == nullptr || a_uPointsCount == 0) [[unlikely]]
        return;
    _FitSphere(a_av3Points, a_uPointsCount, false, a_rv3Center, a_rfRadius);
}

void ComputePointsBoundingCircleXZ(const zCVec3* a_av3Points, unsigned int a_uPointsCount, zCVec2& a_rv2Center,
                                   float& a_rfRadius)
{
    zASSERT_NOT_NULL(a_av3Points);
    zASSERT_OP_AS(a_uPointsCount, >, 0u, "a_uPointsCount", "0");
    if (a_av3Points == nullptr || a_uPointsCount == 0) [[unlikely]]
        return;
    zCVec3 v3Center;
    _FitSphere(a_av3Points, a_uPointsCount, true, v3Center, a_rfRadius);
    a_rv2Center = zCVec2(v3Center.m_fX, v3Center.m_fZ);
}

void ComputePointsBoundingCylinder(const zCVec3* a_av3Points, unsigned int a_uPointsCount, zCVec3& a_rv3Center,
                                   float& a_rfRadius, float& a_rfHeight)
{
    zASSERT_NOT_NULL(a_av3Points);
    zASSERT_OP_AS(a_uPointsCount, >, 0u, "a_uPointsCount", "0");
    if (a_av3Points == nullptr || a_uPointsCount == 0) [[unlikely]]
        return;
    zCVec3 v3Circle;
    _FitSphere(a_av3Points, a_uPointsCount, true, v3Circle, a_rfRadius);
    float fMinY = a_av3Points[0].m_fY, fMaxY = a_av3Points[0].m_fY;
    for (zUInt uIndex = 1; uIndex < a_uPointsCount; ++uIndex)
    {
        fMinY = zMin(fMinY, a_av3Points[uIndex].m_fY);
        fMaxY = zMax(fMaxY, a_av3Points[uIndex].m_fY);
    }
    a_rv3Center = zCVec3(v3Circle.m_fX, (fMinY + fMaxY) * 0.5f, v3Circle.m_fZ);
    a_rfHeight = fMaxY - fMinY;
}

void ComputeTwoPointsBoundingSphere(const zCVec3& a_rv3A, const zCVec3& a_rv3B, zCVec3& a_rv3Center, float& a_rfRadius)
{
    a_rv3Center = (a_rv3A + a_rv3B) * 0.5f;
    a_rfRadius = (a_rv3A - a_rv3B).GetNorm() * 0.5f;
}

namespace
{
// The box of two disc centres widened by the disc of the radius around the unit axis.
void _DiscsBox(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3Axis, float a_fRadius, zCVec3& a_rv3Min,
               zCVec3& a_rv3Max)
{
    const zCVec3 v3Disc(a_fRadius * std::sqrt(1.0f - a_rv3Axis.m_fX * a_rv3Axis.m_fX),
                        a_fRadius * std::sqrt(1.0f - a_rv3Axis.m_fY * a_rv3Axis.m_fY),
                        a_fRadius * std::sqrt(1.0f - a_rv3Axis.m_fZ * a_rv3Axis.m_fZ));
    a_rv3Min =
        zCVec3(zMin(a_rv3A.m_fX, a_rv3B.m_fX), zMin(a_rv3A.m_fY, a_rv3B.m_fY), zMin(a_rv3A.m_fZ, a_rv3B.m_fZ)) - v3Disc;
    a_rv3Max =
        zCVec3(zMax(a_rv3A.m_fX, a_rv3B.m_fX), zMax(a_rv3A.m_fY, a_rv3B.m_fY), zMax(a_rv3A.m_fZ, a_rv3B.m_fZ)) + v3Disc;
}
} // namespace

void ComputeCylinderBoundingBox(const zCMatrix4& a_m4Transform, float a_fBottom, float a_fTop, float a_fRadius,
                                zCVec3& a_rv3Min, zCVec3& a_rv3Max)
{
    const zCVec3 v3Y = a_m4Transform.GetRow3(1), v3T = a_m4Transform.GetRow3(3);
    _DiscsBox(v3T + v3Y * a_fBottom, v3T + v3Y * a_fTop, v3Y, a_fRadius, a_rv3Min, a_rv3Max);
}

void ComputeConeBoundingBox(const zCVec3& a_rv3Apex, const zCVec3& a_rv3Axis, float a_fLength, float a_fHalfAngle,
                            zCVec3& a_rv3Min, zCVec3& a_rv3Max)
{
    // Only the base carries the disc: the apex is a point.
    const zCVec3 v3Base = a_rv3Apex + a_rv3Axis * a_fLength;
    zCVec3 v3BaseMin, v3BaseMax;
    _DiscsBox(v3Base, v3Base, a_rv3Axis, std::tan(a_fHalfAngle) * a_fLength, v3BaseMin, v3BaseMax);
    a_rv3Min = zCVec3(zMin(a_rv3Apex.m_fX, v3BaseMin.m_fX), zMin(a_rv3Apex.m_fY, v3BaseMin.m_fY),
                      zMin(a_rv3Apex.m_fZ, v3BaseMin.m_fZ));
    a_rv3Max = zCVec3(zMax(a_rv3Apex.m_fX, v3BaseMax.m_fX), zMax(a_rv3Apex.m_fY, v3BaseMax.m_fY),
                      zMax(a_rv3Apex.m_fZ, v3BaseMax.m_fZ));
}

void ComputeConeBoundingSphere(const zCVec3& a_rv3Apex, const zCVec3& a_rv3Axis, float a_fLength, float a_fHalfAngle,
                               zCVec3& a_rv3Center, float& a_rfRadius)
{
    const float fDistance = (1.0f - std::tan(zCt::fPi_2 - 2.0f * a_fHalfAngle) * std::tan(a_fHalfAngle)) * a_fLength;
    a_rv3Center = a_rv3Apex + a_rv3Axis * fDistance;
    a_rfRadius = fDistance;
}

void TriangulatePolygon(const zCTVector<zCVec2>& a_rvOuter, const zCTVector<zCVec2>& a_rvHole,
                        zCTVector<zSTriangle>& a_rvTriangles)
{
    zCTVector<zUInt32> vIndices;
    zEarcut(a_rvOuter, a_rvHole, vIndices);
    for (zUInt uIndex = 0; uIndex + 2 < vIndices.GetLength(); uIndex += 3)
        a_rvTriangles.AddCopy(zSTriangle{vIndices[uIndex + 2], vIndices[uIndex + 1], vIndices[uIndex]});
}

void TriangulatePolygon(const zCTVector<zCVec2>& a_rvOuter, zCTVector<zSTriangle>& a_rvTriangles)
{
    TriangulatePolygon(a_rvOuter, zCTVector<zCVec2>(), a_rvTriangles);
}
} // namespace zGeometry
