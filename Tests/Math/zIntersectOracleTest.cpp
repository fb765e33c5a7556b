// The intersection and overlap tests against oracles written here independently:
// exact closed forms in double precision, or dense sampling where no closed form
// is at hand. Every test draws thousands of configurations from a fixed seed:
// general ones, ones up to 10 km from the origin, degenerate ones (zero-size boxes,
// zero radii, parallel segments, collinear triangles) and touching ones. A case
// within the stated tolerance of the boundary is borderline: the answer may go
// either way and is not counted; every other case must agree (100 %), and the
// borderline share is bounded so that the tolerance cannot hide a fault.

#include "Math/zCBox3.h"
#include "Math/zCOArc3.h"
#include "Math/zIntersect.h"
#include "zShapeTestUtils.h"

#include <gtest/gtest.h>

#include <cmath>

using zShapeTest::zCRandom;
using zShapeTest::zSDVec3;

namespace
{
constexpr zUInt c_uCases = 20000;

// Counts agreements and borderline cases; the report goes with a failed expectation.
struct zSTally
{
    zUInt m_uAgree = 0;
    zUInt m_uBorderline = 0;
    zUInt m_uDisagree = 0;

    void Check(bool a_bBorderline, bool a_bAgree)
    {
        if (a_bBorderline)
            ++m_uBorderline;
        else if (a_bAgree)
            ++m_uAgree;
        else
            ++m_uDisagree;
    }
    void Expect(const char* a_szName, double a_dMaxBorderlineShare = 0.01) const
    {
        const zUInt uTotal = m_uAgree + m_uBorderline + m_uDisagree;
        EXPECT_EQ(m_uDisagree, 0u) << a_szName << ": " << m_uDisagree << " of " << uTotal << " disagree";
        EXPECT_LE(double(m_uBorderline), a_dMaxBorderlineShare * uTotal)
            << a_szName << ": borderline " << m_uBorderline;
        EXPECT_GT(m_uAgree, uTotal / 2) << a_szName;
    }
};

// The tolerance of a configuration: 1e-4 near the origin, growing with the distance.
double _Tolerance(const zCVec3& a_rv3Origin)
{
    return 1e-4 * (1.0 + zCVec3(a_rv3Origin).GetNorm() / 100.0);
}
} // namespace

// Oracle: the parameter interval of the segment inside each slab, in doubles.
TEST(IntersectOracle, ClipSegmentToBoxAgreesWithExactSlabIntervals)
{
    zCRandom oRandom(101);
    zSTally oTally;
    zUInt uTouching = 0;
    for (zUInt uCase = 0; uCase < c_uCases; ++uCase)
    {
        const zCVec3 v3Origin = oRandom.Origin();
        const zUInt uKind = oRandom.Index(6);
        const zCVec3 v3Min = v3Origin + oRandom.Vec3(-5.0f, 5.0f);
        zCVec3 v3Extent = oRandom.Vec3(0.0f, 4.0f);
        if (uKind == 1)
            v3Extent = zCVec3::Null; // a point box
        const zCVec3 v3Max = v3Min + v3Extent;
        zCVec3 v3A = v3Origin + oRandom.Vec3(-10.0f, 10.0f);
        zCVec3 v3B = v3Origin + oRandom.Vec3(-10.0f, 10.0f);
        if (uKind == 2)
            v3B.m_fY = v3A.m_fY, v3B.m_fZ = v3A.m_fZ; // parallel to X
        if (uKind == 3)
            v3B = v3A; // no movement
        if (uKind == 4)
        {
            // b exactly on a face, inside on the other axes: always a hit.
            v3B = zClampIntoBox(v3B, v3Min, v3Max);
            (&v3B.m_fX)[oRandom.Index(3)] = oRandom.Index(2) ? (&v3Max.m_fX)[oRandom.Index(3)] : v3B.m_fX;
            v3B = zClampIntoBox(v3B, v3Min, v3Max);
        }
        if (uKind == 5)
            v3A = zClampIntoBox(v3A, v3Min, v3Max); // a inside or on the box

        double dEnter = 0.0, dExit = 1.0;
        for (int iAxis = 0; iAxis < 3; ++iAxis)
        {
            const double dStart = (&v3A.m_fX)[iAxis], dDelta = double((&v3B.m_fX)[iAxis]) - dStart;
            const double dLow = (&v3Min.m_fX)[iAxis], dHigh = (&v3Max.m_fX)[iAxis];
            if (dDelta == 0.0)
            {
                if (dStart < dLow || dStart > dHigh)
                    dEnter = 2.0;
                continue;
            }
            double dT1 = (dLow - dStart) / dDelta, dT2 = (dHigh - dStart) / dDelta;
            if (dT1 > dT2)
                std::swap(dT1, dT2);
            dEnter = std::max(dEnter, dT1);
            dExit = std::min(dExit, dT2);
        }
        const bool bExpected = dEnter <= dExit;
        const double dLength = zSDVec3(v3B - v3A).Norm();
        const double dTolerance = _Tolerance(v3Origin);
        float fT = -1.0f;
        const bool bHit = zIntersect::ClipSegmentToBox(v3A, v3B, v3Min, v3Max, &fT);
        const bool bExact = uKind == 4 || uKind == 5;
        if (bExact)
        {
            ++uTouching;
            EXPECT_TRUE(bHit) << "case " << uCase;
        }
        const bool bBorderline = !bExact && dLength > 0.0 && std::abs(dExit - dEnter) * dLength < dTolerance;
        const bool bSameT = !bHit || std::abs(double(fT) - std::max(0.0, dEnter)) * dLength < dTolerance;
        oTally.Check(bBorderline, bHit == bExpected && bSameT);
    }
    oTally.Expect("ClipSegmentToBox");
    EXPECT_GT(uTouching, c_uCases / 4);
}

// Oracle: the segment's ray against the triangle's plane, with barycentric
// coordinates from cross products (not the engine's dot-product solve), and the
// engine's documented 0.01 margin.
TEST(IntersectOracle, SegmentTriangleAgreesWithBarycentricOracle)
{
    zCRandom oRandom(102);
    zSTally oTally;
    zUInt uHits = 0;
    for (zUInt uCase = 0; uCase < c_uCases; ++uCase)
    {
        const zCVec3 v3Origin = oRandom.Origin();
        const zUInt uKind = oRandom.Index(5);
        zCVec3 av3Corners[3] = {v3Origin + oRandom.Vec3(-5, 5), v3Origin + oRandom.Vec3(-5, 5),
                                v3Origin + oRandom.Vec3(-5, 5)};
        zCVec3 v3P0 = v3Origin + oRandom.Vec3(-10, 10);
        zCVec3 v3P1 = v3P0 + oRandom.Vec3(-10, 10);
        if (uKind == 1)
            av3Corners[2] = av3Corners[1]; // collinear
        if (uKind == 2)
        {
            // An axis-aligned triangle and a segment parallel to it, in or off its plane.
            for (zCVec3& rv3Corner : av3Corners)
                rv3Corner.m_fZ = av3Corners[0].m_fZ;
            v3P0.m_fZ = oRandom.Index(2) ? av3Corners[0].m_fZ : av3Corners[0].m_fZ + 1.0f;
            v3P1.m_fZ = v3P0.m_fZ;
        }
        if (uKind == 3)
        {
            // Aimed at a point of the triangle, hitting within the segment.
            const float fU = oRandom.Uniform(0, 1), fV = oRandom.Uniform(0, 1 - fU);
            const zCVec3 v3Target =
                av3Corners[0] + (av3Corners[1] - av3Corners[0]) * fU + (av3Corners[2] - av3Corners[0]) * fV;
            v3P1 = v3P0 + (v3Target - v3P0) * 1.5f;
        }
        float fT = -1.0f;
        const zInt iResult = zIntersect::SegmentTriangle(v3P0, v3P1, av3Corners[0], av3Corners[1], av3Corners[2], fT);

        const zSDVec3 oC0(av3Corners[0]), oE1 = zSDVec3(av3Corners[1]) - oC0, oE2 = zSDVec3(av3Corners[2]) - oC0;
        const zSDVec3 oP0(v3P0), oDir = zSDVec3(v3P1) - oP0;
        const zSDVec3 oNormal = oE1.Cross(oE2);
        const double dTolerance = 1e-3 * (1.0 + zSDVec3(v3Origin).Norm() / 1000.0);
        if (oNormal.Dot(oNormal) == 0.0)
        {
            oTally.Check(false, iResult == -1);
            continue;
        }
        const double dDenom = oNormal.Dot(oDir);
        const double dNum = oNormal.Dot(oC0 - oP0);
        if (uKind == 2)
        {
            oTally.Check(false, iResult == (v3P0.m_fZ == av3Corners[0].m_fZ ? 2 : 0));
            continue;
        }
        const double dCos = std::abs(dDenom) / (oNormal.Norm() * oDir.Norm());
        const double dT = dNum / dDenom;
        const zSDVec3 oQ = oP0 + oDir * dT - oC0;
        const double dNormSq = oNormal.Dot(oNormal);
        const double dS1 = oQ.Cross(oE2).Dot(oNormal) / dNormSq;
        const double dS2 = oE1.Cross(oQ).Dot(oNormal) / dNormSq;
        const bool bExpected = dT >= 0.0 && dS1 >= -0.01 && dS1 <= 1.01 && dS2 >= -0.01 && dS1 + dS2 <= 1.01;
        const double dMargin =
            std::min({std::abs(dS1 + 0.01), std::abs(dS1 - 1.01), std::abs(dS2 + 0.01), std::abs(dS1 + dS2 - 1.01)});
        const bool bBorderline = dCos < 1e-4 || dMargin < dTolerance || std::abs(dT) * oDir.Norm() < dTolerance;
        const bool bSameT = iResult != 1 || std::abs(fT - dT) * oDir.Norm() < dTolerance * 10.0;
        uHits += iResult == 1;
        oTally.Check(bBorderline, (iResult == 1) == bExpected && bSameT);
    }
    oTally.Expect("SegmentTriangle");
    EXPECT_GT(uHits, c_uCases / 10);
}

// Oracle: the nearest points of two segments as the smallest of the interior
// critical point and the four edge projections of the parameter square, in doubles.
TEST(IntersectOracle, ClosestPointsSegmentSegmentAgreesWithExhaustiveMinimum)
{
    zCRandom oRandom(103);
    zSTally oTally;
    for (zUInt uCase = 0; uCase < c_uCases; ++uCase)
    {
        const zCVec3 v3Origin = oRandom.Origin();
        const zUInt uKind = oRandom.Index(4);
        const zCVec3 v3A0 = v3Origin + oRandom.Vec3(-5, 5), v3A1 = v3Origin + oRandom.Vec3(-5, 5);
        zCVec3 v3B0 = v3Origin + oRandom.Vec3(-5, 5), v3B1 = v3Origin + oRandom.Vec3(-5, 5);
        if (uKind == 1)
            v3B1 = v3B0 + (v3A1 - v3A0) * oRandom.Uniform(-2.0f, 2.0f); // parallel
        float fDistance = -1.0f;
        zCVec3 v3OnA, v3OnB;
        const bool bResult = zIntersect::ClosestPointsSegmentSegment(v3A0, v3A1, v3B0, v3B1, fDistance, v3OnA, v3OnB);

        const zSDVec3 oA0(v3A0), oA1(v3A1), oB0(v3B0), oB1(v3B1);
        double dBest =
            std::min({zShapeTest::DistanceToSegment(oA0, oB0, oB1), zShapeTest::DistanceToSegment(oA1, oB0, oB1),
                      zShapeTest::DistanceToSegment(oB0, oA0, oA1), zShapeTest::DistanceToSegment(oB1, oA0, oA1)});
        const zSDVec3 oU = oA1 - oA0, oV = oB1 - oB0, oW = oA0 - oB0;
        const double dA = oU.Dot(oU), dB = oU.Dot(oV), dC = oV.Dot(oV), dD = oU.Dot(oW), dE = oV.Dot(oW);
        const double dDenom = dA * dC - dB * dB;
        if (dDenom > 1e-12 * dA * dC)
        {
            const double dS = (dB * dE - dC * dD) / dDenom, dT = (dA * dE - dB * dD) / dDenom;
            if (dS >= 0 && dS <= 1 && dT >= 0 && dT <= 1)
                dBest = std::min(dBest, (oW + oU * dS - oV * dT).Norm());
        }
        const double dTolerance = _Tolerance(v3Origin) * 10.0;
        if (dA <= 3e-6 || dC <= 3e-6)
        {
            oTally.Check(false, !bResult);
            continue;
        }
        if (!bResult)
        {
            // Parallel segments overlapping along their line: the distance between the lines.
            const bool bParallel = oU.Cross(oV).Dot(oU.Cross(oV)) < 3e-6 * dA * dC;
            oTally.Check(false, bParallel && std::abs(fDistance - dBest) < dTolerance && v3OnA == zCVec3::Null);
            continue;
        }
        const bool bOnSegments = zShapeTest::DistanceToSegment(zSDVec3(v3OnA), oA0, oA1) < dTolerance &&
                                 zShapeTest::DistanceToSegment(zSDVec3(v3OnB), oB0, oB1) < dTolerance;
        const bool bConsistent = std::abs((zSDVec3(v3OnA) - zSDVec3(v3OnB)).Norm() - fDistance) < dTolerance;
        // Nearly parallel segments are answered from their ends: a looser bound.
        const double dBound = uKind == 1 ? 1e-2 : dTolerance;
        oTally.Check(false, bOnSegments && bConsistent && std::abs(fDistance - dBest) < dBound);
    }
    oTally.Expect("ClosestPointsSegmentSegment");
}

// Oracle: the sign of |a| - r and |b| - r for the crossing form, the quadratic in
// doubles for the points.
TEST(IntersectOracle, SegmentSphereAgreesWithQuadratic)
{
    zCRandom oRandom(104);
    zSTally oTally, oPoints;
    for (zUInt uCase = 0; uCase < c_uCases; ++uCase)
    {
        const float fRadius = oRandom.Index(8) == 0 ? 0.0f : oRandom.Uniform(0.1f, 5.0f);
        const zCVec3 v3A = oRandom.Vec3(-6, 6);
        zCVec3 v3B = oRandom.Vec3(-6, 6);
        if (oRandom.Index(8) == 0)
            v3B = v3A; // degenerate
        const double dA = zSDVec3(v3A).Norm(), dB = zSDVec3(v3B).Norm();
        const bool bDegenerate = (v3B - v3A).GetSquaredNorm() < 3e-6f;
        const bool bExpected = !bDegenerate && dA <= fRadius && dB >= fRadius;
        const bool bBorderline = std::abs(dA - fRadius) < 1e-4 || std::abs(dB - fRadius) < 1e-4;
        oTally.Check(bBorderline, zIntersect::SegmentSphere(v3A, v3B, fRadius, nullptr, nullptr) == bExpected);

        // Both points: the exit must lie on [a, b), and both points on the sphere.
        zCVec3 v3Exit, v3Entry;
        const bool bPoints = zIntersect::SegmentSphere(v3A, v3B, fRadius, &v3Exit, &v3Entry);
        const zSDVec3 oA(v3A), oD = zSDVec3(v3B) - oA;
        const double dQa = oD.Dot(oD), dQb = 2 * oA.Dot(oD), dQc = oA.Dot(oA) - double(fRadius) * fRadius;
        const double dDisc = dQb * dQb - 4 * dQa * dQc;
        const double dOut = dDisc >= 0 ? (std::sqrt(dDisc) - dQb) / (2 * dQa) : -1.0;
        const bool bExpectedPoints = !bDegenerate && dDisc >= 0 && dOut >= 0 && dOut < 1;
        const bool bPointsBorderline =
            !bDegenerate && (std::abs(dDisc) < 1e-3 * dQa || std::abs(dOut) < 1e-4 || std::abs(dOut - 1) < 1e-4);
        const bool bOnSphere = !bPoints || (std::abs(zSDVec3(v3Exit).Norm() - fRadius) < 1e-3 &&
                                            std::abs(zSDVec3(v3Entry).Norm() - fRadius) < 1e-3);
        oPoints.Check(bPointsBorderline, bPoints == bExpectedPoints && bOnSphere);
    }
    oTally.Expect("SegmentSphere crossing");
    oPoints.Expect("SegmentSphere points");
}

// Oracle: the distance from the centre to the solid cone, measured in the cone's
// axial half-plane as the distance to its triangle.
TEST(IntersectOracle, SphereConeAgreesWithExactDistanceToTheCone)
{
    zCRandom oRandom(105);
    zSTally oTally;
    for (zUInt uCase = 0; uCase < c_uCases; ++uCase)
    {
        const zCVec3 v3Origin = oRandom.Origin();
        const zCVec3 v3Apex = v3Origin + oRandom.Vec3(-2, 2);
        const zCVec3 v3Axis = oRandom.UnitVec3();
        const float fLength = oRandom.Uniform(0.5f, 6.0f);
        const float fHalfAngle = oRandom.Uniform(0.05f, 1.3f);
        float fRadius = oRandom.Index(8) == 0 ? 0.0f : oRandom.Uniform(0.0f, 3.0f);
        zCVec3 v3Center = v3Origin + oRandom.Vec3(-8, 8);
        if (oRandom.Index(8) == 0)
        {
            // Touching the apex from behind, in exactly representable numbers: a hit.
            const zCVec3 v3Apex2(std::round(v3Apex.m_fX), std::round(v3Apex.m_fY), std::round(v3Apex.m_fZ));
            fRadius = 0.75f;
            EXPECT_TRUE(zIntersect::SphereCone(v3Apex2 - zCVec3::UnitY * fRadius, fRadius, v3Apex2, zCVec3::UnitY,
                                               fLength, fHalfAngle));
        }

        const zSDVec3 oD = zSDVec3(v3Center) - zSDVec3(v3Apex), oU(v3Axis);
        const double dAxial = oD.Dot(oU);
        const double dRadial = (oD - oU * dAxial).Norm();
        const double dBaseRadius = fLength * std::tan(double(fHalfAngle));
        const zSDVec3 oP(dAxial, dRadial, 0), oApex(0, 0, 0), oRim(fLength, dBaseRadius, 0), oBase(fLength, 0, 0);
        const bool bInside = dAxial >= 0 && dAxial <= fLength && dRadial <= dAxial * std::tan(double(fHalfAngle));
        // Signed: the depth below the surface counts negative inside.
        const double dSurface =
            std::min(zShapeTest::DistanceToSegment(oP, oApex, oRim), zShapeTest::DistanceToSegment(oP, oBase, oRim));
        const double dDistance = bInside ? -std::min(dSurface, dRadial) : dSurface;
        const bool bExpected = dDistance <= fRadius;
        const bool bBorderline = std::abs(dDistance - fRadius) < _Tolerance(v3Origin) * 10.0;
        oTally.Check(bBorderline,
                     zIntersect::SphereCone(v3Center, fRadius, v3Apex, v3Axis, fLength, fHalfAngle) == bExpected);
    }
    oTally.Expect("SphereCone");
}

// Oracle: the squared distance from the centre to the box in doubles; BoxCone is
// conservative, so it may not answer false where a dense sample of the box lies
// inside the cone.
TEST(IntersectOracle, BoxSphereExactAndBoxConeNeverMissesASampledOverlap)
{
    zCRandom oRandom(106);
    zSTally oSphere, oCone;
    for (zUInt uCase = 0; uCase < c_uCases; ++uCase)
    {
        const zCVec3 v3Origin = oRandom.Origin();
        const zCVec3 v3Min = v3Origin + oRandom.Vec3(-4, 4);
        const zCVec3 v3Max = v3Min + (oRandom.Index(6) == 0 ? zCVec3::Null : oRandom.Vec3(0, 3));
        const zCVec3 v3Center = v3Origin + oRandom.Vec3(-6, 6);
        const float fRadius = oRandom.Index(8) == 0 ? 0.0f : oRandom.Uniform(0.0f, 3.0f);
        double dSquared = 0.0;
        for (int iAxis = 0; iAxis < 3; ++iAxis)
        {
            const double dC = (&v3Center.m_fX)[iAxis], dLow = (&v3Min.m_fX)[iAxis], dHigh = (&v3Max.m_fX)[iAxis];
            const double dGap = dC < dLow ? dLow - dC : (dC > dHigh ? dC - dHigh : 0.0);
            dSquared += dGap * dGap;
        }
        const bool bBorderline = std::abs(std::sqrt(dSquared) - fRadius) < _Tolerance(v3Origin);
        oSphere.Check(bBorderline, zIntersect::BoxSphere(v3Min, v3Max, v3Center, fRadius) ==
                                       (dSquared <= double(fRadius) * fRadius));

        const zCVec3 v3Apex = v3Origin + oRandom.Vec3(-4, 4), v3Axis = oRandom.UnitVec3();
        const float fLength = oRandom.Uniform(0.5f, 6.0f), fHalfAngle = oRandom.Uniform(0.05f, 1.2f);
        bool bSampledInside = false;
        for (int iX = 0; iX <= 6 && !bSampledInside; ++iX)
            for (int iY = 0; iY <= 6 && !bSampledInside; ++iY)
                for (int iZ = 0; iZ <= 6 && !bSampledInside; ++iZ)
                {
                    const zCVec3 v3Sample(v3Min.m_fX + (v3Max.m_fX - v3Min.m_fX) * iX / 6.0f,
                                          v3Min.m_fY + (v3Max.m_fY - v3Min.m_fY) * iY / 6.0f,
                                          v3Min.m_fZ + (v3Max.m_fZ - v3Min.m_fZ) * iZ / 6.0f);
                    const zSDVec3 oD = zSDVec3(v3Sample) - zSDVec3(v3Apex);
                    const double dAxial = oD.Dot(zSDVec3(v3Axis));
                    const double dRadial = (oD - zSDVec3(v3Axis) * dAxial).Norm();
                    // Strictly inside by a margin, so that rounding cannot decide.
                    bSampledInside = dAxial > 1e-3 && dAxial < fLength - 1e-3 &&
                                     dRadial < dAxial * std::tan(double(fHalfAngle)) - 1e-3;
                }
        if (bSampledInside)
            oCone.Check(false, zIntersect::BoxCone(v3Min, v3Max, v3Apex, v3Axis, fLength, fHalfAngle));
    }
    oSphere.Expect("BoxSphere");
    oCone.Expect("BoxCone", 0.0);
}

// Oracle: the local cone's closed form 0 <= y <= H and rho <= y tan(a).
TEST(IntersectOracle, LocalConeTestsAgreeWithClosedForm)
{
    zCRandom oRandom(107);
    zSTally oInside, oDepth;
    for (zUInt uCase = 0; uCase < c_uCases; ++uCase)
    {
        const float fHalfAngle = oRandom.Uniform(0.05f, 1.4f), fHeight = oRandom.Uniform(0.5f, 5.0f);
        const zCVec3 v3Q = oRandom.Vec3(-6, 6);
        const double dRho = std::hypot(double(v3Q.m_fX), double(v3Q.m_fZ));
        const double dSlack = std::min(
            {double(v3Q.m_fY), fHeight - double(v3Q.m_fY), double(v3Q.m_fY) * std::tan(double(fHalfAngle)) - dRho});
        const bool bExpected = dSlack >= 0.0;
        oInside.Check(std::abs(dSlack) < 1e-4, zIntersect::IsPointInsideCone(v3Q, fHalfAngle, fHeight) == bExpected);
        // The depth is positive exactly inside.
        const float fDepth = zIntersect::ConePenetration(v3Q, fHalfAngle, fHeight);
        oDepth.Check(std::abs(dSlack) < 1e-4, (fDepth > 0.0f) == (dSlack > 0.0));
    }
    oInside.Expect("IsPointInsideCone", 0.02);
    oDepth.Expect("ConePenetration", 0.02);
}

// Oracle: the point of contact lies at the summed radii; a miss means the closest
// approach of the line is farther.
TEST(IntersectOracle, SweptSphereSphereContactsLieAtTheSummedRadii)
{
    zCRandom oRandom(108);
    zSTally oTally;
    for (zUInt uCase = 0; uCase < c_uCases; ++uCase)
    {
        const zCVec3 v3Origin = oRandom.Vec3(-5, 5), v3Dir = oRandom.Vec3(-3, 3), v3Center = oRandom.Vec3(-5, 5);
        const float fR1 = oRandom.Uniform(0, 2), fR2 = oRandom.Index(6) == 0 ? 0.0f : oRandom.Uniform(0, 2);
        float fT0 = 0, fT1 = 0;
        const bool bHit = zIntersect::SweptSphereSphere(v3Origin, fR1, v3Dir, v3Center, fR2, fT0, fT1);
        const zSDVec3 oO(v3Origin), oD(v3Dir), oC(v3Center);
        const double dE = oD.Dot(oD);
        if (dE < 1e-4)
        {
            oTally.Check(false, !bHit);
            continue;
        }
        const double dClosestT = (oC - oO).Dot(oD) / dE;
        const double dClosest = (oO + oD * dClosestT - oC).Norm();
        const double dReach = double(fR1) + fR2;
        const bool bBorderline = std::abs(dClosest - dReach) < 1e-3;
        bool bAgree = bHit == (dClosest <= dReach);
        if (bHit && !bBorderline)
            bAgree = bAgree && std::abs((oO + oD * fT0 - oC).Norm() - dReach) < 1e-3 &&
                     std::abs((oO + oD * fT1 - oC).Norm() - dReach) < 1e-3 && fT0 <= fT1;
        oTally.Check(bBorderline, bAgree);
    }
    oTally.Expect("SweptSphereSphere");
}

// Oracle: the crossing of two 2D segments from the line equations in doubles.
TEST(IntersectOracle, SegmentSegment2dAgreesWithLineEquations)
{
    zCRandom oRandom(109);
    zSTally oTally;
    for (zUInt uCase = 0; uCase < c_uCases; ++uCase)
    {
        zCVec2 v2A0(oRandom.Uniform(-5, 5), oRandom.Uniform(-5, 5)),
            v2A1(oRandom.Uniform(-5, 5), oRandom.Uniform(-5, 5));
        zCVec2 v2B0(oRandom.Uniform(-5, 5), oRandom.Uniform(-5, 5)),
            v2B1(oRandom.Uniform(-5, 5), oRandom.Uniform(-5, 5));
        if (oRandom.Index(8) == 0)
        {
            // Exactly parallel, in integers.
            v2A0 = zCVec2(std::round(v2A0.m_fX), std::round(v2A0.m_fY));
            v2A1 = zCVec2(std::round(v2A1.m_fX), std::round(v2A1.m_fY));
            v2B0 = zCVec2(std::round(v2B0.m_fX), std::round(v2B0.m_fY));
            v2B1 = v2B0 + (v2A1 - v2A0);
        }
        zCVec2 v2Out;
        const bool bHit = zIntersect::SegmentSegment2d(v2A0, v2A1, v2B0, v2B1, v2Out);
        const double dAx = double(v2A1.m_fX) - v2A0.m_fX, dAy = double(v2A1.m_fY) - v2A0.m_fY;
        const double dBx = double(v2B1.m_fX) - v2B0.m_fX, dBy = double(v2B1.m_fY) - v2B0.m_fY;
        const double dWx = double(v2B0.m_fX) - v2A0.m_fX, dWy = double(v2B0.m_fY) - v2A0.m_fY;
        const double dDen = dAx * dBy - dAy * dBx;
        if (std::abs(dDen) < 1e-3)
        {
            oTally.Check(std::abs(dDen) > 1e-7, !bHit);
            continue;
        }
        const double dU = (dAy * dWx - dAx * dWy) / dDen, dT = (dWx * dBy - dWy * dBx) / dDen;
        const bool bExpected = dU >= 0 && dU <= 1 && dT >= 0 && dT <= 1;
        const double dMargin = std::min({std::abs(dU), std::abs(dU - 1), std::abs(dT), std::abs(dT - 1)});
        const bool bSamePoint = !bHit || (std::abs(v2Out.m_fX - (v2B0.m_fX + dBx * dU)) < 1e-3 &&
                                          std::abs(v2Out.m_fY - (v2B0.m_fY + dBy * dU)) < 1e-3);
        oTally.Check(dMargin < 1e-4, bHit == bExpected && bSamePoint);
    }
    oTally.Expect("SegmentSegment2d");
}
