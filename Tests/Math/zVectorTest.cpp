#include "Math/zCBox3.h"
#include "Math/zCOBox3.h"
#include "Math/zCVec3f.h"
#include "Math/zSTSkinningWeights.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

#include <bit>
#include <cmath>
#include <limits>

using namespace zMathTest;

TEST(MathConstants, BitPatternsAndRelativeTolerance)
{
    EXPECT_EQ(std::bit_cast<zUInt32>(zCt::fInvEpsilon), 0x33D6BF95u);
    EXPECT_EQ(std::bit_cast<zUInt32>(zCt::fNormalizableFloatEpsilon), 0x358637BDu);
    EXPECT_EQ(std::bit_cast<zUInt32>(zCt::fNormalizable3FloatEpsilon), 0x3649539Cu);
    EXPECT_EQ(std::bit_cast<zUInt32>(zCt::fPi), 0x40490FDBu);
    EXPECT_EQ(std::bit_cast<zUInt32>(zCt::f2Pi), 0x40C90FDBu);
    EXPECT_EQ(std::bit_cast<zUInt32>(zCt::fPi_2), 0x3FC90FDBu);
    EXPECT_EQ(std::bit_cast<zUInt32>(zCt::fMin), 0xFF7FFFFFu);

    EXPECT_EQ(zComputeRelativeEpsilon(1.0f), 6.1035164e-5f);
    EXPECT_EQ(zComputeRelativeEpsilon(1.99f), 6.1035164e-5f);
    EXPECT_EQ(zComputeRelativeEpsilon(2.0f), 1.2207033e-4f);
    EXPECT_EQ(zComputeRelativeEpsilon(0.0f), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(zComputeRelativeEpsilon(1e-38f), std::numeric_limits<float>::denorm_min()); // exponent below 14
}

TEST(Vec3, NormalisationAroundTheEpsilonMatchesTheReference)
{
    // Squared lengths as multiples of the bound 3e-6: above it the vector is
    // normalised like the reference does; at or below it nothing changes.
    const float afAbove[] = {1.01f, 1.5f, 10.0f, 1e4f, 1e10f};
    for (int iRound = 0; iRound < 200; ++iRound)
    {
        const zCVec3 v3Direction = RandomUnitVec3();
        for (float fFactor : afAbove)
        {
            const float fLength = std::sqrt(zCt::fNormalizable3FloatEpsilon * fFactor);
            zCVec3 v3Val = v3Direction * fLength;
            const glm::vec3 v3Reference = glm::normalize(ToGlm(v3Val));
            const float fReferenceLength = glm::length(ToGlm(v3Val));
            EXPECT_TRUE(NearRelative(v3Val.Normalize() / fReferenceLength, 1.0f));
            EXPECT_TRUE(NearRelative(&v3Val.m_fX, &v3Reference.x, 3));
        }
        const zCVec3 v3Small = v3Direction * std::sqrt(zCt::fNormalizable3FloatEpsilon * 0.99f);
        zCVec3 v3Val = v3Small;
        EXPECT_EQ(v3Val.Normalize(), 0.0f);
        EXPECT_EQ(v3Val, v3Small);
        EXPECT_FALSE(v3Val.NormalizeIfPossible());
        EXPECT_FALSE(v3Val.SetLength(2.0f));
        EXPECT_EQ(v3Val, v3Small);
    }

    zCVec3 v3Tiny(0.0f, 0.0f, 0.001f); // squared length 1e-6
    EXPECT_EQ(v3Tiny.Normalize(), 0.0f);
    EXPECT_EQ(v3Tiny, zCVec3(0.0f, 0.0f, 0.001f));
    zCVec3 v3Short(0.0f, 0.002f, 0.0f);
    EXPECT_FLOAT_EQ(v3Short.Normalize(), 0.002f);
    EXPECT_EQ(v3Short, zCVec3::UnitY);
    zCVec3 v3Scaled(3.0f, 4.0f, 0.0f);
    EXPECT_TRUE(v3Scaled.SetLength(10.0f));
    EXPECT_EQ(v3Scaled, zCVec3(6.0f, 8.0f, 0.0f));
    zCVec3 v3Null;
    EXPECT_FALSE(v3Null.SetLength(10.0f));
}

TEST(Vec3, DirectionDistanceAndSegments)
{
    zCVec3 v3Out;
    zCVec3(1.0f, 1.0f, 1.0f).GetDirectionTo(zCVec3(1.0f, 1.0001f, 1.0f), zCVec3::UnitX, v3Out);
    EXPECT_EQ(v3Out, zCVec3::UnitX); // squared distance 1e-8 is below 1e-7
    zCVec3::Null.GetDirectionTo(zCVec3(0.0f, 0.0f, -3.0f), zCVec3::UnitX, v3Out);
    EXPECT_EQ(v3Out, zCVec3(0.0f, 0.0f, -1.0f));

    EXPECT_FALSE(
        zCVec3::Null.IsWithinDistance(zCVec3(1.0f, 1.0f, 0.0f), 1.0f)); // each component within, not the distance
    EXPECT_TRUE(zCVec3::Null.IsWithinDistance(zCVec3(0.5f, 0.5f, 0.5f), 1.0f));
    EXPECT_FALSE(zCVec3::Null.IsWithinDistance(zCVec3(1.5f, 0.0f, 0.0f), 2.0f) == false);

    const zCVec3 v3A(1.0f, 0.0f, 0.0f), v3B(3.0f, 0.0f, 0.0f);
    struct zSCase
    {
        zCVec3 m_v3P;
        zUInt m_uResult;
        zCVec3 m_v3Nearest;
    };
    const zSCase aCases[] = {{zCVec3(0.0f, 5.0f, 0.0f), 0, v3A},
                             {zCVec3(9.0f, -1.0f, 2.0f), 1, v3B},
                             {zCVec3(2.5f, 7.0f, 0.0f), 2, zCVec3(2.5f, 0.0f, 0.0f)}};
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EQ(zCVec3::GetNearestPointOnSegment(v3A, v3B, rCase.m_v3P, v3Out), rCase.m_uResult);
        EXPECT_EQ(v3Out, rCase.m_v3Nearest);
    }
    EXPECT_EQ(zCVec3::GetNearestPointOnSegment(v3A, v3A, zCVec3(5.0f, 5.0f, 5.0f), v3Out), 0u);
    EXPECT_EQ(v3Out, v3A);
    EXPECT_EQ(zCVec3::ComputeSegmentLerp(v3A, v3A, v3B), 0.0f);
}

TEST(Vec3, SphereClampAndPush)
{
    const zCVec3 v3Centre(1.0f, 1.0f, 1.0f);
    zCVec3 v3Val(4.0f, 5.0f, 1.0f); // 5 from the centre
    EXPECT_TRUE(v3Val.ClampInsideSphere(v3Centre, 2.5f));
    EXPECT_TRUE(v3Val.IsWithinDistance(zCVec3(2.5f, 3.0f, 1.0f), 1e-6f));
    v3Val = zCVec3(1.5f, 1.0f, 1.0f);
    EXPECT_FALSE(v3Val.ClampInsideSphere(v3Centre, 2.5f));
    v3Val = v3Centre;
    EXPECT_TRUE(v3Val.ClampInsideSphere(v3Centre, 0.0f)); // at the centre with radius 0: stays

    v3Val = zCVec3(1.5f, 1.0f, 1.0f);
    EXPECT_TRUE(v3Val.PushOutsideSphere(v3Centre, 2.0f));
    EXPECT_EQ(v3Val, zCVec3(3.0f, 1.0f, 1.0f));
    EXPECT_FALSE(v3Val.PushOutsideSphere(v3Centre, 2.0f)); // on the sphere already
    v3Val = v3Centre;
    EXPECT_TRUE(v3Val.PushOutsideSphere(v3Centre, 2.0f)); // no direction: straight up
    EXPECT_EQ(v3Val, zCVec3(1.0f, 3.0f, 1.0f));
}

TEST(Vec3, ToleranceTestsAndComponentQueries)
{
    EXPECT_TRUE(zCVec3(0.0f, -5.0f, 0.0f).IsVertical());
    EXPECT_TRUE(zCVec3(0.001f, 1.0f, 0.0f).IsVertical());
    EXPECT_FALSE(zCVec3(0.1f, 1.0f, 0.0f).IsVertical());
    EXPECT_TRUE(zCVec3(0.0f, 0.25f, 0.0f).IsVertical()); // short vectors keep their own length
    EXPECT_TRUE(zCVec3(-2.0f, 0.0f, 0.0f).IsAlongX());
    EXPECT_TRUE(zCVec3(0.0f, 0.0f, 3.0f).IsAlongZ());
    EXPECT_TRUE(zCVec3(0.0f, 0.0f, 3.0f).IsAxisAligned());
    EXPECT_FALSE(zCVec3(1.0f, 1.0f, 0.0f).IsAxisAligned());
    EXPECT_TRUE(zCVec3(1.0f, 1.0f, 0.0f).IsAxisAligned(0.5f));

    EXPECT_TRUE(zCVec3::UnitX.IsOrthogonalTo(zCVec3::UnitY));
    EXPECT_TRUE(zCVec3::Null.IsOrthogonalTo(zCVec3(1.0f, 2.0f, 3.0f)));
    EXPECT_FALSE(zCVec3::UnitX.IsOrthogonalTo(zCVec3(0.01f, 1.0f, 0.0f)));
    EXPECT_TRUE(zCVec3::UnitX.IsOrthogonalTo(zCVec3(0.01f, 1.0f, 0.0f), 0.02f));
    EXPECT_TRUE(zCVec3(1.0f, 2.0f, 3.0f).IsParallelTo(zCVec3(-2.0f, -4.0f, -6.0f)));
    EXPECT_FALSE(zCVec3(1.0f, 2.0f, 3.0f).IsParallelTo(zCVec3(1.0f, 2.0f, 3.1f)));

    struct zSCase
    {
        zCVec3 m_v3Val;
        zUInt m_uMin, m_uMax;
    };
    const zSCase aCases[] = {{zCVec3(2.0f, 2.0f, 1.0f), 2, 0},
                             {zCVec3(1.0f, 2.0f, 2.0f), 0, 1},
                             {zCVec3(1.0f, 1.0f, 1.0f), 0, 0},
                             {zCVec3(-3.0f, 2.0f, -3.0f), 0, 1}};
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EQ(rCase.m_v3Val.GetMinComponentIndex(), rCase.m_uMin);
        EXPECT_EQ(rCase.m_v3Val.GetMaxComponentIndex(), rCase.m_uMax);
    }
    const zCVec3 v3Val(-3.0f, 0.5f, 2.0f);
    EXPECT_EQ(v3Val.GetMinAbsComponent(), 0.5f);
    EXPECT_EQ(v3Val.GetMaxAbsComponent(), 3.0f);
    EXPECT_EQ(v3Val.GetMaxSquaredComponent(), 9.0f);

    zCVec3 v3Signed(1.0f, -2.0f, 3.0f);
    v3Signed.CopySignFrom(zCVec3(-0.0f, 5.0f, -1.0f));
    EXPECT_EQ(v3Signed, zCVec3(-1.0f, 2.0f, -3.0f));
}

TEST(Vec3, CrossWithTheXAxisAndValidity)
{
    zCVec3 v3Out(9, 9, 9);
    EXPECT_EQ(&zCVec3(1, 2, 3).CrossUnitX(v3Out), &v3Out);
    EXPECT_EQ(v3Out, zCVec3(0, 3, -2));
    EXPECT_EQ(v3Out, zCVec3(1, 2, 3).Cross(zCVec3::UnitX));
    // The y of 0 gives a z of -0.
    zCVec3(5, 0, 0).CrossUnitX(v3Out);
    EXPECT_EQ(v3Out, zCVec3::Null);
    EXPECT_TRUE(std::signbit(v3Out.m_fZ));
    // The output may be the input.
    zCVec3 v3InPlace(1, 2, 3);
    v3InPlace.CrossUnitX(v3InPlace);
    EXPECT_EQ(v3InPlace, zCVec3(0, 3, -2));

    EXPECT_TRUE(zVec3IsValid(zCVec3(1e38f, -1e38f, 0)));
    EXPECT_FALSE(zVec3IsValid(zCVec3(0, INFINITY, 0)));
    EXPECT_FALSE(zVec3IsValid(zCVec3(0, 0, std::nanf(""))));
    EXPECT_FALSE(zFloatIsValid(-INFINITY));
}

TEST(Color, EqualityComparesEveryChannel)
{
    const zCColor cColor(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_TRUE(cColor == zCColor(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FALSE(cColor == zCColor(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_TRUE(zCColor(-0.0f, 0, 0, 1) == zCColor(0, 0, 0, 1));
    const zCColor cNan(std::nanf(""), 0, 0, 1);
    EXPECT_FALSE(cNan == cNan);
}

TEST(Vec3, BasisBuilders)
{
    zCVec3 v3Normal, v3Binormal;
    zComputeNormalAndBinormal(v3Normal, v3Binormal, zCVec3::UnitZ, zCVec3::UnitY);
    EXPECT_EQ(v3Normal, zCVec3::UnitX);
    EXPECT_EQ(v3Binormal, zCVec3::UnitY);

    for (int iRound = 0; iRound < 100; ++iRound)
    {
        const zCVec3 v3A = RandomUnitVec3(), v3B = RandomUnitVec3();
        zCVec3 v3U, v3V;
        zCVec3::ComputeBasisAxes(v3A, v3B, v3U, v3V);
        EXPECT_TRUE(zCVec3::IsOrthonormalBasis(v3A, v3U, v3V));
        zCVec3::ComputeBasisAxesOpposite(v3A, v3B, v3U, v3V);
        EXPECT_TRUE(zCVec3::IsOrthonormalBasis(v3A, v3U, v3V));
    }

    zCVec3 v3U, v3V;
    zCVec3::ComputeBasisAxesSafe(zCVec3::UnitY, zCVec3::UnitY * 2.0f, v3U, v3V);
    EXPECT_EQ(v3U, zCVec3::UnitX);
    zCVec3::ComputeBasisAxes(zCVec3::UnitY, zCVec3::UnitY, v3U, v3V); // parallel: zero axes, no NaN
    EXPECT_EQ(v3U, zCVec3::Null);
    EXPECT_EQ(v3V, zCVec3::Null);
}

TEST(Vec2, LinesAndSegments)
{
    zCVec2 v2Out;
    EXPECT_TRUE(zCVec2::GetLinesIntersection(zCVec2(0, 0), zCVec2(1, 1), zCVec2(3, 0), zCVec2(3, 7), v2Out));
    EXPECT_EQ(v2Out, zCVec2(3.0f, 3.0f));
    EXPECT_TRUE(zCVec2::GetLinesIntersection(zCVec2(3, 0), zCVec2(3, 7), zCVec2(0, 1), zCVec2(2, 1), v2Out));
    EXPECT_EQ(v2Out, zCVec2(3.0f, 1.0f));
    EXPECT_TRUE(zCVec2::GetLinesIntersection(zCVec2(0, 0), zCVec2(2, 2), zCVec2(0, 2), zCVec2(2, 0), v2Out));
    EXPECT_EQ(v2Out, zCVec2(1.0f, 1.0f));
    EXPECT_FALSE(zCVec2::GetLinesIntersection(zCVec2(1, 0), zCVec2(1, 1), zCVec2(2, 0), zCVec2(2, 1), v2Out));

    EXPECT_TRUE(zCVec2::DoSegmentsCross(zCVec2(0, 0), zCVec2(2, 2), zCVec2(0, 2), zCVec2(2, 0), 0.0f));
    EXPECT_FALSE(zCVec2::DoSegmentsCross(zCVec2(0, 0), zCVec2(1, 1), zCVec2(2, 2), zCVec2(3, 3), 0.0f));
    EXPECT_FALSE(zCVec2::DoSegmentsCross(zCVec2(0, 0), zCVec2(2, 2), zCVec2(3, 0), zCVec2(3, 5), 0.0f));
    EXPECT_TRUE(zCVec2::GetSegmentsIntersection(zCVec2(0, 0), zCVec2(4, 0), zCVec2(1, -1), zCVec2(1, 1), v2Out, 0.0f));
    EXPECT_EQ(v2Out, zCVec2(1.0f, 0.0f));

    float fT = -1.0f;
    zCVec2::GetNearestPointOnSegment(zCVec2(0, 0), zCVec2(4, 0), zCVec2(1, 3), v2Out, fT);
    EXPECT_EQ(v2Out, zCVec2(1.0f, 0.0f));
    EXPECT_EQ(fT, 0.25f);
    fT = -1.0f;
    zCVec2::GetNearestPointOnSegment(zCVec2(1, 1), zCVec2(1, 1), zCVec2(5, 5), v2Out, fT);
    EXPECT_EQ(v2Out, zCVec2(1.0f, 1.0f));
    EXPECT_EQ(fT, -1.0f); // degenerate: t left alone
    EXPECT_EQ(zCVec2::GetDistanceToSegment(zCVec2(0, 0), zCVec2(4, 0), zCVec2(7, 4)), 5.0f);

    zCExpectAssertions oExpect;
    zCVec2::GetLinesIntersection(zCVec2(1, 1), zCVec2(1, 1), zCVec2(0, 0), zCVec2(2, 3), v2Out);
    EXPECT_TRUE(oExpect.Has("a_rv2P1 != a_rv2P2"));
    oExpect.Clear();
    zCVec2::GetLinesIntersection(zCVec2(0, 0), zCVec2(1, 1), zCVec2(0, 1), zCVec2(1, 2), v2Out);
    EXPECT_TRUE(oExpect.Has("fSlope1 != fSlope2"));
}

namespace
{
// Exact for small integer coordinates.
float _Orient(const zCVec2& a, const zCVec2& b, const zCVec2& c)
{
    return (b.m_fX - a.m_fX) * (c.m_fY - a.m_fY) - (b.m_fY - a.m_fY) * (c.m_fX - a.m_fX);
}

bool _OnSegment(const zCVec2& a, const zCVec2& b, const zCVec2& p)
{
    return zMin(a.m_fX, b.m_fX) <= p.m_fX && p.m_fX <= zMax(a.m_fX, b.m_fX) && zMin(a.m_fY, b.m_fY) <= p.m_fY &&
           p.m_fY <= zMax(a.m_fY, b.m_fY);
}

// Closed segments, touching included.
bool _SegmentsMeet(const zCVec2& a, const zCVec2& b, const zCVec2& c, const zCVec2& d)
{
    const float o1 = _Orient(a, b, c), o2 = _Orient(a, b, d), o3 = _Orient(c, d, a), o4 = _Orient(c, d, b);
    if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0)))
        return true;
    return (o1 == 0 && _OnSegment(a, b, c)) || (o2 == 0 && _OnSegment(a, b, d)) || (o3 == 0 && _OnSegment(c, d, a)) ||
           (o4 == 0 && _OnSegment(c, d, b));
}

bool _InClosedTriangle(const zCVec2& p, const zCVec2 (&t)[3])
{
    const float o1 = _Orient(t[0], t[1], p), o2 = _Orient(t[1], t[2], p), o3 = _Orient(t[2], t[0], p);
    return (o1 >= 0 && o2 >= 0 && o3 >= 0) || (o1 <= 0 && o2 <= 0 && o3 <= 0);
}

// The closed triangles share a point.
bool _ReferenceOverlap(const zCVec2 (&t1)[3], const zCVec2 (&t2)[3])
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (_SegmentsMeet(t1[i], t1[(i + 1) % 3], t2[j], t2[(j + 1) % 3]))
                return true;
    return _InClosedTriangle(t1[0], t2) || _InClosedTriangle(t2[0], t1);
}
} // namespace

TEST(Vec2, TrianglesOverlapLikeABruteForceReference)
{
    // Small integer coordinates: exact arithmetic and many shared edges and vertices.
    std::uniform_int_distribution<int> oCoordinate(0, 5);
    int iChecked = 0;
    while (iChecked < 5000)
    {
        zCVec2 at1[3], at2[3];
        for (int i = 0; i < 3; ++i)
        {
            at1[i] = zCVec2(float(oCoordinate(GrabRandom())), float(oCoordinate(GrabRandom())));
            at2[i] = zCVec2(float(oCoordinate(GrabRandom())), float(oCoordinate(GrabRandom())));
        }
        if (_Orient(at1[0], at1[1], at1[2]) == 0 || _Orient(at2[0], at2[1], at2[2]) == 0)
            continue;
        ++iChecked;
        ASSERT_EQ(zCVec2::DoTrianglesOverlap(at1[0], at1[1], at1[2], at2[0], at2[1], at2[2]),
                  _ReferenceOverlap(at1, at2))
            << "(" << at1[0].m_fX << "," << at1[0].m_fY << ") (" << at1[1].m_fX << "," << at1[1].m_fY << ") ("
            << at1[2].m_fX << "," << at1[2].m_fY << ") vs (" << at2[0].m_fX << "," << at2[0].m_fY << ") ("
            << at2[1].m_fX << "," << at2[1].m_fY << ") (" << at2[2].m_fX << "," << at2[2].m_fY << ")";
    }
    // Sharing one vertex only.
    EXPECT_TRUE(zCVec2::DoTrianglesOverlap(zCVec2(0, 0), zCVec2(1, 0), zCVec2(0, 1), zCVec2(0, 0), zCVec2(-1, 0),
                                           zCVec2(0, -1)));
}

TEST(Vec2, PointInTriangleRemapAndSmoothing)
{
    const zCVec2 v2A(0, 0), v2B(1, 0), v2C(0, 1);
    EXPECT_TRUE(zCVec2(0.25f, 0.25f).IsInTriangle(v2A, v2B, v2C));
    EXPECT_TRUE(zCVec2(0.25f, 0.25f).IsInTriangle(v2A, v2C, v2B));
    EXPECT_TRUE(zCVec2(0.0f, 0.0f).IsInTriangle(v2A, v2C, v2B));
    EXPECT_FALSE(zCVec2(0.0f, 0.0f).IsInTriangle(v2A, v2B, v2C)); // the margin depends on the winding
    EXPECT_FALSE(zCVec2(2.0f, 2.0f).IsInTriangle(v2A, v2B, v2C));

    zCVec2 v2Val(5.0f, 30.0f);
    v2Val.Remap(zCVec2(0, 10), zCVec2(10, 50), zCVec2(100, 0), zCVec2(200, 1));
    EXPECT_EQ(v2Val, zCVec2(150.0f, 0.5f));
    zCVec2 v2Out;
    zCVec2(20.0f, 10.0f).Remap(v2Out, zCVec2(0, 10), zCVec2(10, 50), zCVec2(100, 0), zCVec2(200, 1));
    EXPECT_EQ(v2Out, zCVec2(300.0f, 0.0f)); // not clamped

    EXPECT_EQ(zSmoothTowards(0.0f, 10.0f, 0.0f, 123.0f, 0.0f), 10.0f);
    EXPECT_EQ(zSmoothTowards(9.995f, 10.0f, 1.0f, 0.5f, 0.01f), 10.0f);
    EXPECT_EQ(zSmoothTowards(0.0f, 10.0f, 1.0f, 0.5f, 0.01f), 5.0f);
    zCVec2::SmoothTowards(v2Out, zCVec2(0, 0), zCVec2(10, 10), zCVec2(1.0f, 0.0f), 0.5f, 0.01f);
    EXPECT_EQ(v2Out, zCVec2(5.0f, 10.0f));
    zCVec2::DeadZone0(v2Out, zCVec2(0.1f, -0.2f), 0.1f);
    EXPECT_EQ(v2Out, zCVec2(0.0f, -0.2f));

    EXPECT_TRUE(zCVec2(1, 2) > zCVec2::Null);
    EXPECT_FALSE(zCVec2(1, 0) > zCVec2::Null);
    EXPECT_TRUE(zCVec2(0.5f, 1.0f) <= zCVec2::UnitAll);
    EXPECT_TRUE(zCVec2(zCVec3(1, 2, 3)) == zCVec3(1, 9, 3));
    zCVec3 v3Val(1, 2, 3);
    v3Val.SetXZ(zCVec2(7, 8));
    EXPECT_EQ(v3Val, zCVec3(7, 2, 8));

    zCExpectAssertions oExpect;
    EXPECT_EQ(zDeadZone0(1.0f, -1.0f), 1.0f);
    EXPECT_TRUE(oExpect.Has("a_fRadius >= 0.0f"));
}

namespace
{
void _GetLanes(const zV4& a_rv4Val, float (&a_afOut)[4])
{
    _mm_storeu_ps(a_afOut, a_rv4Val);
}
zUInt32 _LaneBits(const zV4& a_rv4Val, int a_iLane)
{
    float afLanes[4];
    _GetLanes(a_rv4Val, afLanes);
    return std::bit_cast<zUInt32>(afLanes[a_iLane]);
}
} // namespace

TEST(FourLanes, NormaliseMatchesTheReference)
{
    for (int iRound = 0; iRound < 1000; ++iRound)
    {
        const zCVec3 v3Val = RandomVec3(-100.0f, 100.0f);
        const zV4 v4Val = _mm_setr_ps(v3Val.m_fX, v3Val.m_fY, v3Val.m_fZ, 7.0f);
        zV4 v4Out;
        zNormalizeXyzV4(v4Out, v4Val);
        float afOut[4];
        _GetLanes(v4Out, afOut);
        const glm::vec3 v3Reference = glm::normalize(ToGlm(v3Val));
        EXPECT_TRUE(NearAbsolute(afOut, &v3Reference.x, 3, 1e-6f));
        EXPECT_EQ(afOut[3], 7.0f);
    }
    zV4 v4Out;
    zNormalizeXyzV4(v4Out, _mm_setr_ps(3.0f, 0.0f, 4.0f, 7.0f));
    float afOut[4];
    _GetLanes(v4Out, afOut);
    const float afExpected[4] = {0.6f, 0.0f, 0.8f, 7.0f};
    EXPECT_TRUE(NearAbsolute(afOut, afExpected, 3, 1e-6f));
    EXPECT_EQ(afOut[3], 7.0f);
}

TEST(FourLanes, ArithmeticComparisonsAndBits)
{
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    zV4 v4Out;
    zCmpLtV4(v4Out, _mm_setr_ps(1, 2, fNaN, 4), _mm_setr_ps(2, 2, 0, 5));
    EXPECT_EQ(_LaneBits(v4Out, 0), 0xFFFFFFFFu);
    EXPECT_EQ(_LaneBits(v4Out, 1), 0u);
    EXPECT_EQ(_LaneBits(v4Out, 2), 0u);
    EXPECT_EQ(_LaneBits(v4Out, 3), 0xFFFFFFFFu);
    zCmpLeV4(v4Out, _mm_setr_ps(1, 2, fNaN, 6), _mm_setr_ps(2, 2, 0, 5));
    EXPECT_EQ(_mm_movemask_ps(v4Out), 0x3);
    zCmpGtV4(v4Out, _mm_setr_ps(3, 2, fNaN, 6), _mm_setr_ps(2, 2, 0, 5));
    EXPECT_EQ(_mm_movemask_ps(v4Out), 0x9);

    zClampV4(v4Out, _mm_set1_ps(5.0f), _mm_set1_ps(2.0f), _mm_set1_ps(1.0f)); // low wins over high
    EXPECT_EQ(zGetFirstLaneV4(v4Out), 2.0f);
    zSum4V4(v4Out, _mm_set1_ps(-1e8f), _mm_set1_ps(1.0f), _mm_set1_ps(1e8f), _mm_set1_ps(1.0f));
    EXPECT_EQ(zGetFirstLaneV4(v4Out), 0.0f); // ((c + d) + b) + a loses both ones; a + b + c + d would keep one
    zNegMulAddV4(v4Out, _mm_set1_ps(2.0f), _mm_set1_ps(3.0f), _mm_set1_ps(10.0f));
    EXPECT_EQ(zGetFirstLaneV4(v4Out), 4.0f);
    zMul3V4(v4Out, _mm_set1_ps(2.0f), _mm_set1_ps(3.0f), _mm_set1_ps(4.0f));
    EXPECT_EQ(zGetFirstLaneV4(v4Out), 24.0f);

    zV4 v4Ints;
    zBuildV4(v4Ints, 0x7FFFFFFF, 1, -1, 5);
    zV4 v4Ones;
    zBuildV4(v4Ones, 1, 1, 1, 1);
    zAddIntV4(v4Out, v4Ints, v4Ones);
    EXPECT_EQ(_LaneBits(v4Out, 0), 0x80000000u); // wraps
    EXPECT_EQ(_LaneBits(v4Out, 2), 0u);
    zCmpEqIntV4(v4Out, v4Ints, v4Ones);
    EXPECT_EQ(_mm_movemask_ps(v4Out), 0x2);
    zV4 v4Bytes;
    zBuildV4(v4Bytes, zInt8(1), 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, zInt8(16));
    EXPECT_EQ(_LaneBits(v4Bytes, 0), 0x04030201u); // first argument at the lowest address
    zBuildV4(v4Bytes, zInt16(1), 2, 3, 4, 5, 6, 7, zInt16(8));
    EXPECT_EQ(_LaneBits(v4Bytes, 3), 0x00080007u);

    zV4 v4Mask;
    zMaskFromBoolsV4(v4Mask, true, false, true, false);
    zSelectV4(v4Out, _mm_setr_ps(1, 2, 3, 4), _mm_setr_ps(5, 6, 7, 8), v4Mask);
    float afLanes[4];
    _GetLanes(v4Out, afLanes);
    EXPECT_EQ(afLanes[0], 5.0f);
    EXPECT_EQ(afLanes[1], 2.0f);
    zNotV4(v4Out, v4Mask);
    zAndV4(v4Out, v4Out, v4Mask);
    EXPECT_EQ(_mm_movemask_ps(v4Out), 0);
    zAbsV4(v4Out, _mm_setr_ps(-0.0f, -2.0f, 3.0f, -fNaN));
    EXPECT_EQ(_LaneBits(v4Out, 0), 0u);
    EXPECT_EQ(_mm_movemask_ps(v4Out), 0);

    zV4 v4Val = _mm_setr_ps(1, 2, 3, 4);
    zReplaceLaneV4<1>(v4Val, _mm_set1_ps(9.0f));
    zSplatLaneV4<1>(v4Out, v4Val);
    _GetLanes(v4Val, afLanes);
    EXPECT_EQ(afLanes[0], 1.0f);
    EXPECT_EQ(afLanes[1], 9.0f);
    EXPECT_EQ(afLanes[3], 4.0f);
    EXPECT_EQ(zGetFirstLaneV4(v4Out), 9.0f);
}

TEST(Vec3f, SettersKeepTheFourthLane)
{
    zCVec3f v3Val(1.0f, 2.0f, 3.0f);
    float afLanes[4];
    std::memcpy(afLanes, &v3Val, sizeof(afLanes));
    afLanes[3] = 7.0f;
    std::memcpy(&v3Val, afLanes, sizeof(afLanes));
    v3Val._SetX(4.0f);
    v3Val._SetY(5.0f);
    v3Val.SetXZ(zCVec2(8.0f, 9.0f));
    std::memcpy(afLanes, &v3Val, sizeof(afLanes));
    EXPECT_EQ(afLanes[0], 8.0f);
    EXPECT_EQ(afLanes[1], 5.0f);
    EXPECT_EQ(afLanes[2], 9.0f);
    EXPECT_EQ(afLanes[3], 7.0f);
    EXPECT_EQ(v3Val.GetXY(), zCVec2(8.0f, 5.0f));
    EXPECT_EQ(v3Val.GetXZ(), zCVec2(8.0f, 9.0f));
    EXPECT_EQ(zCVec3f()._GetZ(), 0.0f);
}

TEST(Vec2Pieces, ExtremesAnglesAndLengths)
{
    zCVec2 v2Val;
    v2Val.SetToLowest();
    EXPECT_EQ(v2Val, zCVec2(-3.4028235e38f, -3.4028235e38f));
    v2Val.SetToHighest();
    EXPECT_EQ(v2Val.m_fY, std::numeric_limits<float>::max());
    v2Val.SetFromAngle(1.5707964f, 2.0f);
    EXPECT_NEAR(v2Val.m_fX, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(v2Val.m_fY, 2.0f);
    EXPECT_EQ(2.0f * zCVec2(1.5f, -3.0f), zCVec2(3.0f, -6.0f));

    zCVec2 v2Out(7.0f, 7.0f);
    EXPECT_EQ(v2Out.SetLength(zCVec2(3.0f, 4.0f), 10.0f), 5.0f);
    EXPECT_EQ(v2Out, zCVec2(6.0f, 8.0f));
    EXPECT_EQ(v2Out.SetLength(zCVec2(0.00005f, 0.0f), 10.0f), 0.00005f);
    EXPECT_EQ(v2Out, zCVec2(6.0f, 8.0f)); // too short: untouched
    EXPECT_EQ(zCVec2(3.0f, 4.0f).GetSquaredLength(), 25.0f);
    EXPECT_EQ(zCVec2(1.0f, 1.0f).GetDistance(zCVec2(4.0f, 5.0f)), 5.0f);
    EXPECT_EQ(zCVec2(1.0f, 1.0f).GetSquaredDistance(zCVec2(4.0f, 5.0f)), 25.0f);

    zCVec2 v2Min(1.0f, 5.0f);
    v2Min.SetMin(zCVec2(2.0f, 3.0f));
    EXPECT_EQ(v2Min, zCVec2(1.0f, 3.0f));
    v2Min.SetMax(zCVec2(2.0f, 0.0f));
    EXPECT_EQ(v2Min, zCVec2(2.0f, 3.0f));
}

TEST(Vec2Pieces, InPlaceOperationsNormaliseAndTheNonZeroTest)
{
    zCVec2 v2Val(3.0f, 4.0f);
    EXPECT_EQ(v2Val.Normalize(), 5.0f);
    EXPECT_FLOAT_EQ(v2Val.m_fX, 0.6f);
    EXPECT_FLOAT_EQ(v2Val.m_fY, 0.8f);
    // Too short to normalise: kept, and its length answered all the same.
    zCVec2 v2Short(0.00005f, 0.0f);
    EXPECT_EQ(v2Short.Normalize(), 0.00005f);
    EXPECT_EQ(v2Short, zCVec2(0.00005f, 0.0f));

    // The threshold is on the squared length: 2e-12 is below it, 9e-12 above.
    EXPECT_EQ(zCVec2(1e-6f, 1e-6f).IsNonZero(), 0.0f);
    EXPECT_EQ(zCVec2(3e-6f, 0.0f).IsNonZero(), 1.0f);

    zCVec2 v2Out;
    zCVec2::Mul(zCVec2(2.0f, -3.0f), v2Out, zCVec2(4.0f, 5.0f));
    EXPECT_EQ(v2Out, zCVec2(8.0f, -15.0f));
    v2Out += zCVec2(1.0f, 1.0f);
    v2Out *= 2.0f;
    EXPECT_EQ(v2Out, zCVec2(18.0f, -28.0f));
    v2Out.Set(0.5f, 0.25f);
    EXPECT_EQ(v2Out, zCVec2(0.5f, 0.25f));
}

TEST(Vec3Pieces, UnitDirectionHasNoFallback)
{
    zCVec3 v3Out;
    zCVec3::GetUnitDirection(zCVec3(1.0f, 1.0f, 1.0f), v3Out, zCVec3(1.0f, 4.0f, 5.0f));
    EXPECT_FLOAT_EQ(v3Out.m_fY, 0.6f);
    EXPECT_FLOAT_EQ(v3Out.m_fZ, 0.8f);
    // Equal points divide zero by zero, where the fallback form answers its fallback.
    zCVec3::GetUnitDirection(zCVec3(1.0f, 1.0f, 1.0f), v3Out, zCVec3(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(std::isnan(v3Out.m_fX));
}

TEST(Vec2Pieces, ClampAndCross)
{
    zCVec2 v2Out;
    v2Out.Clamp(zCVec2(0.0f, 0.0f), zCVec2(-1.0f, 5.0f), zCVec2(2.0f, 2.0f));
    EXPECT_EQ(v2Out, zCVec2(0.0f, 2.0f));
    // Crossed bounds: the lower one wins wherever it is not below the value.
    v2Out.Clamp(zCVec2(3.0f, 3.0f), zCVec2(2.5f, 4.0f), zCVec2(1.0f, 1.0f));
    EXPECT_EQ(v2Out, zCVec2(3.0f, 1.0f));
    EXPECT_GT(zCVec2::ComputeCross(zCVec2(1.0f, 0.0f), zCVec2(0.0f, 1.0f), zCVec2(0.0f, 0.0f)), 0.0f);
    EXPECT_LT(zCVec2::ComputeCross(zCVec2(0.0f, 1.0f), zCVec2(1.0f, 0.0f), zCVec2(0.0f, 0.0f)), 0.0f);
}

TEST(Vec3Pieces, PerpendicularXZAndBoxAxes)
{
    EXPECT_EQ(zCVec3(1.0f, 2.0f, 3.0f).GetPerpendicularXZ(), zCVec3(-3.0f, 0.0f, 1.0f));
    const zCBox3 b3Box(zCVec3(-1.0f, 0.0f, 2.0f), zCVec3(1.0f, 5.0f, 4.0f));
    EXPECT_TRUE(b3Box.ContainsX(-1.0f));
    EXPECT_TRUE(b3Box.ContainsX(1.0f));
    EXPECT_FALSE(b3Box.ContainsX(1.001f));
    EXPECT_FALSE(b3Box.ContainsX(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(b3Box.ContainsZ(2.0f));
    EXPECT_TRUE(b3Box.ContainsZ(4.0f));
    EXPECT_FALSE(b3Box.ContainsZ(0.0f));
    EXPECT_EQ(&b3Box.GetMax(), &b3Box.m_v3Max);

    const zCOBox3 oDefault;
    EXPECT_TRUE(oDefault.m_m4Transform.IsIdentity());
    EXPECT_EQ(oDefault.m_b3Box.m_v3Min, zCVec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(oDefault.m_b3Box.m_v3Max, zCVec3(0.0f, 0.0f, 0.0f));
}

TEST(SkinningWeights, BindKindsAndText)
{
    zSTSkinningWeights<zUInt8> oWeights;
    oWeights.Reset();
    zUInt uCounter = 0;
    EXPECT_EQ(oWeights.ComputeBindKind(uCounter), 0u);
    EXPECT_EQ(uCounter, 3u);
    oWeights.m_afWeights[2] = 0.5f;
    uCounter = 0;
    EXPECT_EQ(oWeights.ComputeBindKind(uCounter), 2u);
    EXPECT_EQ(uCounter, 1u);
    oWeights.m_afWeights[2] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(oWeights.ComputeBindKind(uCounter), 2u);

    zSTSkinningWeights<zUInt16> oRigid;
    EXPECT_EQ(oRigid.m_afWeights[0], 0.0f);
    zCTString<char> sEmpty;
    oRigid.ToString(sEmpty);
    EXPECT_EQ(std::string(sEmpty.GetBuffer()), "()");
    oRigid.m_atBones[0] = 3;
    oRigid.m_afWeights[0] = 1.0f;
    uCounter = 0;
    EXPECT_EQ(oRigid.ComputeBindKind(uCounter), 1u);
    oRigid.m_atBones[1] = 2; // a bone without weight still blends
    EXPECT_EQ(oRigid.ComputeBindKind(uCounter), 2u);
    oRigid.m_atBones[1] = 0;
    zCTString<char> sText;
    oRigid.ToString(sText);
    EXPECT_EQ(std::string(sText.GetBuffer()), "(#3=1,)");
    oRigid.m_atBones[2] = 7;
    oRigid.m_afWeights[2] = 0.25f;
    zCTString<wchar_t> sWide;
    oRigid.ToString(sWide);
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"(#3=1,#7=0.25,)");
}
