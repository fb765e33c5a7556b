#include "Math/zCCone.h"
#include "Math/zCDebugDrawInfo.h"
#include "Math/zCNullImRenderer.h"
#include "Math/zCOBox3.h"
#include "Math/zCQuaternion.h"
#include "Support/zTestAssert.h"
#include "zRecordingImRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zMathTest;

TEST(ImDrawOpt, DefaultsAndBatchKey)
{
    const zCImDrawOpt oOpt;
    EXPECT_TRUE(oOpt.m_m4Transform.IsIdentity());
    EXPECT_EQ(oOpt.m_fLineWidth, 1.0f);
    EXPECT_EQ(oOpt.m_oColor, zCColor(1, 1, 1, 1));
    EXPECT_EQ((std::vector<bool>{oOpt.m_bDepthWrite, oOpt.m_bDepthTest, oOpt.m_bBlend, oOpt.m_bAlphaTest,
                                 oOpt.m_bWireframe, oOpt.m_bAdditiveBlend}),
              (std::vector<bool>{true, true, false, false, true, false}));
    EXPECT_TRUE(oOpt.m_bShareBatch);

    zCImDrawOpt oOther(zCColor(1, 0, 0, 1));
    oOther.m_m4Transform(3, 0) = 5.0f;
    EXPECT_TRUE(oOpt.HasSameBatchKey(oOther));

    int iCase = 0;
    for (void (*pChange)(zCImDrawOpt&) :
         {+[](zCImDrawOpt& o) { o.m_bDepthWrite = false; }, +[](zCImDrawOpt& o) { o.m_bDepthTest = false; },
          +[](zCImDrawOpt& o) { o.m_bBlend = true; }, +[](zCImDrawOpt& o) { o.m_bAlphaTest = true; },
          +[](zCImDrawOpt& o) { o.m_bWireframe = false; }, +[](zCImDrawOpt& o) { o.m_bAdditiveBlend = true; },
          +[](zCImDrawOpt& o) { o.m_uCullMode = 2; }, +[](zCImDrawOpt& o) { o.m_fLineWidth = 2.0f; },
          +[](zCImDrawOpt& o) { o.m_fLineWidth = NAN; },
          +[](zCImDrawOpt& o) { o.m_pTexture = reinterpret_cast<zCTexture*>(8); },
          +[](zCImDrawOpt& o) { o.m_pDestination = &o; }})
    {
        zCImDrawOpt oChanged;
        pChange(oChanged);
        EXPECT_FALSE(oOpt.HasSameBatchKey(oChanged)) << iCase;
        EXPECT_FALSE(oChanged.HasSameBatchKey(oOpt)) << iCase++;
    }
}

TEST(ImDrawOpt, FontFallsBackToTheDefault)
{
    zCImDrawOpt oOpt;
    EXPECT_EQ(oOpt.GetFont(), nullptr);
    zCFont* const pDefault = reinterpret_cast<zCFont*>(16);
    zCImDrawOpt::SetDefaultFont(pDefault);
    EXPECT_EQ(oOpt.GetFont(), pDefault);
    oOpt.m_pFont = reinterpret_cast<zCFont*>(32);
    EXPECT_EQ(oOpt.GetFont(), oOpt.m_pFont);
    zCImDrawOpt::SetDefaultFont(nullptr);
}

TEST(ImDrawOpt, TransformCompositionAppliesOwnTransformFirst)
{
    zCImDrawOpt oOpt;
    oOpt.m_m4Transform(3, 0) = 1.0f; // translate by +X
    const zCMatrix4 m4Rotation(zCVec3::Null, zCQuaternion(zCt::fPi_2, zCVec3::UnitY), zCVec3::UnitAll);
    const zCImDrawOpt oComposed(oOpt, m4Rotation);
    EXPECT_EQ(oOpt.m_m4Transform.GetRow3(3), zCVec3(1, 0, 0));
    const zCVec3 v3Point = oComposed.m_m4Transform.TransformPoint(zCVec3::Null);
    const zCVec3 v3Expected = m4Rotation.TransformPoint(zCVec3(1, 0, 0));
    EXPECT_NEAR((v3Point - v3Expected).GetNorm(), 0.0f, 1e-6f);

    const zCDebugDrawInfo oInfo;
    EXPECT_FALSE(oInfo.m_bSelected || oInfo.m_bHighlighted);
    EXPECT_EQ(oInfo.m_fLineWidth, 1.0f);
    EXPECT_EQ(oInfo.m_oColor, zCColor(1, 1, 1, 1));
}

TEST(ImRendererComposites, ArrowStreamAndDegenerateCases)
{
    zCRecordingImRenderer oRenderer;
    oRenderer.m_v3CameraPos = zCVec3(0, 0, -10);
    const zCImDrawOpt oOpt;

    oRenderer.DrawArrow(zCVec3::Null, zCVec3(0, 0, 2), 0.0f, oOpt);
    ASSERT_EQ(oRenderer.m_vRecords.size(), 1u);
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vv3Points.size(), 2u);

    oRenderer.Clear();
    oRenderer.DrawArrow(zCVec3::Null, zCVec3(0, 0, -9.95f), 1.0f, oOpt); // tip 0.05 from the camera
    oRenderer.DrawArrow(zCVec3(1, 1, 1), zCVec3(1, 1, 1), 1.0f, oOpt);
    EXPECT_TRUE(oRenderer.m_vRecords.empty());

    // Along (1, 1, 1): the fallback side still gives a four-sided head.
    oRenderer.DrawArrow(zCVec3::Null, zCVec3(2, 2, 2), 1.0f, oOpt);
    ASSERT_EQ(oRenderer.m_vRecords.size(), 1u);
    const std::vector<zCVec3>& rvPoints = oRenderer.m_vRecords[0].m_vv3Points;
    ASSERT_EQ(rvPoints.size(), 22u);
    const float fHead = (zCVec3(2, 2, 2) - oRenderer.m_v3CameraPos).GetNorm() * 0.02f;
    const zCVec3 v3Dir = zCVec3(1, 1, 1) * (1.0f / std::sqrt(3.0f));
    const zCVec3 v3Base = zCVec3(2, 2, 2) - v3Dir * fHead;
    for (zUInt uHead : {2u, 4u, 6u, 8u})
    {
        const zCVec3 v3Side = rvPoints[uHead] - v3Base;
        EXPECT_NEAR(v3Side.GetNorm(), fHead, 1e-4f);
        EXPECT_NEAR(v3Side.Dot(v3Dir), 0.0f, 1e-4f);
    }
    EXPECT_EQ(rvPoints[0], zCVec3::Null);
    EXPECT_EQ(rvPoints[1], zCVec3(2, 2, 2));
}

TEST(ImRendererComposites, BoxesAxesAndGauges)
{
    zCRecordingImRenderer oRenderer;
    const zCImDrawOpt oOpt;
    oRenderer.DrawOBox(zCOBox3(zCMatrix4(), zCBox3(zCVec3(1, 0, 0), zCVec3(0, 1, 1))), oOpt);
    EXPECT_TRUE(oRenderer.m_vRecords.empty());
    oRenderer.DrawBox(zCBox3(zCVec3(1, 1, 1), zCVec3(1, 1, 1)), zCMatrix4(), oOpt);
    EXPECT_EQ(oRenderer.GetNames(), (std::vector<std::string>{"box"}));

    oRenderer.Clear();
    zCMatrix4 m4Axes;
    m4Axes(1, 1) = 0.0f;
    oRenderer.DrawAxes(m4Axes, 1.0f, 0.0f, oOpt);
    EXPECT_TRUE(oRenderer.m_vRecords.empty());
    oRenderer.DrawAxes(zCMatrix4(), 2.0f, 0.0f, oOpt);
    ASSERT_EQ(oRenderer.m_vRecords.size(), 3u);
    EXPECT_EQ(oRenderer.m_vRecords[1].m_vv3Points[1], zCVec3(0, 2, 0));
    EXPECT_EQ(oRenderer.m_vRecords[2].m_oOpt.m_oColor, zCColor(0, 0, 1, 1));

    oRenderer.Clear();
    oRenderer.DrawLineGauge(3.0f, 2.0f, 2.0f, zCVec3::Null, zCVec3::UnitX, zCColor(1, 0, 0, 1), zCColor(0, 1, 0, 1));
    ASSERT_EQ(oRenderer.m_vRecords.size(), 2u);
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vv3Points[1], zCVec3(2, 0, 0));
    EXPECT_EQ(oRenderer.m_vRecords[0].m_oOpt.m_oColor, zCColor(0, 1, 0, 1));
    EXPECT_EQ(oRenderer.m_vRecords[1].m_vv3Points[0], zCVec3(2, 0, 0));
    EXPECT_EQ(oRenderer.m_vRecords[1].m_vv3Points[1], zCVec3(1, 0, 0));

    zCExpectAssertions oExpect;
    oRenderer.DrawLineGauge(1.0f, 0.0f, 1.0f, zCVec3::Null, zCVec3::UnitX, zCColor(), zCColor());
    oRenderer.DrawFlatStroke(zCVec3::Null, zCVec3::UnitX, zCVec3(0, 2, 0), oOpt, 1.0f, 1.0f);
    EXPECT_TRUE(oExpect.Has("a_fMax > 0.0f"));
    EXPECT_TRUE(oExpect.Has("a_v3Normal.IsNormalized()"));
}

TEST(ImRendererComposites, CapsuleSpansItsHeightAndConeForms)
{
    zCRecordingImRenderer oRenderer;
    zCImDrawOpt oOpt;
    oRenderer.DrawCapsuleY(1.0f, 4.0f, oOpt);
    // Ring and two half rings, the cylinder, then the mirrored dome.
    EXPECT_EQ(oRenderer.GetNames(),
              (std::vector<std::string>{"ellipse", "strip", "strip", "cylinder", "ellipse", "strip", "strip"}));
    float fMinY = 1e9f, fMaxY = -1e9f;
    for (const zSImRecord& rRecord : oRenderer.m_vRecords)
        if (rRecord.m_sName == "strip")
            for (const zCVec3& rv3Point : rRecord.m_vv3Points)
            {
                const float fY = rRecord.m_oOpt.m_m4Transform.TransformPoint(rv3Point).m_fY;
                fMinY = zMin(fMinY, fY);
                fMaxY = zMax(fMaxY, fY);
            }
    EXPECT_NEAR(fMinY, -3.0f, 1e-5f);
    EXPECT_NEAR(fMaxY, 3.0f, 1e-5f);

    oRenderer.Clear();
    const zCCone oCone(zCVec3::Null, zCVec3::UnitY, 2.0f, zCt::fPi_2 * 0.5f);
    oRenderer.DrawCone(oCone, oOpt, false);
    EXPECT_EQ(oRenderer.GetNames(), (std::vector<std::string>{"strip", "ellipse"}));
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vv3Points.size(), 9u);
    oRenderer.Clear();
    oOpt.m_bWireframe = false;
    oRenderer.DrawCone(oCone, oOpt, false);
    EXPECT_EQ(oRenderer.m_vRecords.size(), 16u);
}

TEST(ImRendererComposites, ArcXZCrossIcosahedronAndBoxCorners)
{
    zCRecordingImRenderer oRenderer;
    oRenderer.DrawArcXZ(zCVec3::Null, zCVec3::UnitZ, zCColor(1, 0, 0, 1), 1.0f, zCt::fPi_2);
    ASSERT_EQ(oRenderer.m_vRecords.size(), 18u);
    const zCVec3 v3First = oRenderer.m_vRecords[0].m_vv3Points[1];
    EXPECT_NEAR(v3First.m_fX, -std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(v3First.m_fZ, std::sqrt(0.5f), 1e-6f);

    oRenderer.Clear();
    zCImDrawOpt oOpt;
    oRenderer.DrawIcosahedron(oOpt);
    ASSERT_EQ(oRenderer.m_vRecords.size(), 1u);
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vv3Points.size(), 60u);
    oRenderer.DrawCross(zCVec3::Null, 2.0f, 3.0f, zCColor(1, 0, 0, 1), oOpt);
    EXPECT_EQ(oRenderer.m_vRecords[1].m_vv3Points.size(), 6u);
    EXPECT_EQ(oRenderer.m_vRecords[1].m_vfValues[0], 3.0f);

    oRenderer.Clear();
    zCVec3 av3Corners[8];
    zSImDrawFrustum(zCVec3::Null, zCVec3::UnitZ, zCt::fPi_2, 0.0f).ComputeCorners(av3Corners);
    EXPECT_NEAR(av3Corners[0].m_fY, 1.0f, 1e-6f);
    EXPECT_NEAR(av3Corners[4].m_fZ, 10.0f, 1e-6f);
    oRenderer.DrawBoxCorners(av3Corners, oOpt);
    oOpt.m_bWireframe = false;
    oOpt.m_bWireframe = false;
    oRenderer.DrawBoxCorners(av3Corners, oOpt);
    EXPECT_EQ(oRenderer.GetNames(), (std::vector<std::string>{"strip", "mesh"}));
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vv3Points.size(), 16u);
    EXPECT_EQ(oRenderer.m_vRecords[1].m_vfValues[0], 12.0f);
}

TEST(ImRendererComposites, NullRendererDrawsNothingButKeepsAssertions)
{
    zCNullImRenderer& rNull = zCNullImRenderer::GetInstance();
    EXPECT_EQ(&rNull, &zCNullImRenderer::GetInstance());
    const zCImDrawOpt oOpt;
    rNull.DrawArrow(zCVec3::Null, zCVec3::UnitX, 1.0f, oOpt);
    rNull.DrawCircle(zCVec3::Null, 1.0f, zCVec3::UnitY, oOpt);
    zCExpectAssertions oExpect;
    rNull.DrawFlatArrow(zCVec3::Null, zCVec3::UnitX, zCVec3::Null, oOpt, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(oExpect.Count(), 1u);
}
