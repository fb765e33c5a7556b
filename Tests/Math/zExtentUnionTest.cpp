#include "Kernel/zCRandom.h"
#include "Math/zCBox3.h"
#include "Math/zCExtentUnion.h"
#include "Math/zCQuaternion.h"
#include "Support/zTestAssert.h"
#include "zRecordingImRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zMathTest;

namespace
{
zCExtentUnion MakeCone(float a_fHalfAngle, float a_fHalfHeight)
{
    zCExtentUnion oExtent;
    oExtent.SetCone(a_fHalfAngle, a_fHalfHeight);
    return oExtent;
}

void ExpectVec3Near(const zCVec3& a_rv3Actual, const zCVec3& a_rv3Expected, float a_fTolerance = 1e-5f)
{
    EXPECT_NEAR(a_rv3Actual.m_fX, a_rv3Expected.m_fX, a_fTolerance);
    EXPECT_NEAR(a_rv3Actual.m_fY, a_rv3Expected.m_fY, a_fTolerance);
    EXPECT_NEAR(a_rv3Actual.m_fZ, a_rv3Expected.m_fZ, a_fTolerance);
}
} // namespace

TEST(ExtentUnion, ConstructionKindsAndNames)
{
    const zCExtentUnion oDefault;
    EXPECT_EQ(oDefault.GetType(), zSExtent::Box);
    EXPECT_EQ(oDefault.GetBoxHalfExtent(), zCVec3(1, 1, 1));

    const zCExtentUnion oCapsule(zSExtent::Capsule, 0.5f, 3.0f);
    EXPECT_EQ(oCapsule.GetType(), zSExtent::Capsule);
    EXPECT_EQ(oCapsule.GetCapsuleRadius(), 0.5f);
    EXPECT_EQ(oCapsule.GetHalfHeight(), 1.5f);
    const zCExtentUnion oCylinder(zSExtent::Cylinder, 2.0f, 4.0f);
    EXPECT_EQ(oCylinder.GetCylinderHalfHeight(), 4.0f);

    // Switching the kind keeps the other kind's values.
    zCExtentUnion oExtent(2.0f);
    oExtent.SetBox(zCVec3(1, 2, 3));
    oExtent.SetSphere(oExtent.GetHalfHeight());
    EXPECT_EQ(oExtent.GetSphereRadius(), 2.0f);
    oExtent.SetBox(zCVec3(4, 5, 6));
    EXPECT_EQ(oExtent.GetBoxHalfExtent(), zCVec3(4, 5, 6));

    EXPECT_STREQ(zSExtent::GetName(zSExtent::Capsule).GetBuffer(), "Capsule");
    zCExpectAssertions oExpect;
    EXPECT_STREQ(zSExtent::GetName(5).GetBuffer(), "Box");
    EXPECT_TRUE(oExpect.Has("a_uVal < zUInt(t_EnumStruct::_Count)"));
}

TEST(ExtentUnion, AccessorsAssertKindAndSign)
{
    zCExtentUnion oExtent(1.0f);
    zCExpectAssertions oExpect;
    oExtent.GetCylinderRadius();
    oExtent.SetSphereRadius(-1.0f);
    oExtent.SetBoxHalfExtent(zCVec3(1, -1, 1));
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_eType == zSExtent::Cylinder");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_fVal >= 0.0f");
    EXPECT_EQ(oExpect[2].m_sWritten, "m_eType == zSExtent::Box");
    EXPECT_EQ(oExpect[3].m_sWritten, "a_v3Val >= zCVec3::Null");
}

TEST(ExtentUnion, PointInside)
{
    const zCExtentUnion oBox(zCVec3(1, 2, 3));
    const zCExtentUnion oSphere(2.0f);
    const zCExtentUnion oCylinder(zSExtent::Cylinder, 1.0f, 2.0f);
    const zCExtentUnion oCapsule(zSExtent::Capsule, 1.0f, 2.0f);
    const zCExtentUnion oCone = MakeCone(zCt::fPi / 4.0f, 1.0f);
    struct
    {
        const zCExtentUnion* m_pExtent;
        zCVec3 m_v3Point;
        bool m_bInside;
        float m_fMargin;
        bool m_bInsideWithMargin;
    } const aCases[] = {
        {&oBox, zCVec3(0.9f, 1.9f, 2.9f), true, -0.2f, false},
        {&oBox, zCVec3(1.0f, 0.0f, 0.0f), false, 0.01f, true},     // on a face: outside
        {&oSphere, zCVec3(0.0f, 2.0f, 0.0f), true, -0.1f, false},  // on the surface: inside
        {&oSphere, zCVec3(0.0f, 2.1f, 0.0f), false, -5.0f, false}, // the radius never goes below 0
        {&oCylinder, zCVec3(0.0f, 2.0f, 1.0f), true, -0.1f, false},
        {&oCylinder, zCVec3(0.8f, 0.0f, 0.8f), false, 0.2f, true},
        {&oCone, zCVec3(0.0f, -0.9f, 0.0f), true, 0.0f, true},
        {&oCone, zCVec3(0.5f, -0.9f, 0.0f), false, 0.0f, false}, // outside the side near the apex
        {&oCone, zCVec3(1.5f, 0.9f, 0.0f), true, 0.0f, true},
        {&oCone, zCVec3(0.0f, 1.1f, 0.0f), false, 0.0f, false}, // above the base
        {&oCapsule, zCVec3::Null, false, 1.0f, false},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << zSExtent::GetName(rCase.m_pExtent->GetType()).GetBuffer() << " "
                                        << rCase.m_v3Point.m_fX << " " << rCase.m_v3Point.m_fY);
        EXPECT_EQ(rCase.m_pExtent->IsPointInside(rCase.m_v3Point), rCase.m_bInside);
        EXPECT_EQ(rCase.m_pExtent->IsPointInside(rCase.m_v3Point, rCase.m_fMargin), rCase.m_bInsideWithMargin);
    }

    // A world point through a rotated, translated frame.
    zCMatrix4 m4Transform;
    m4Transform.SetAxesAndTranslation(zCVec3(0, 0, -1), zCVec3(0, 1, 0), zCVec3(1, 0, 0), zCVec3(10, 0, 0));
    EXPECT_TRUE(oBox.IsPointInside(zCVec3(12.5f, 0.0f, 0.0f), m4Transform));  // local z 2.5
    EXPECT_FALSE(oBox.IsPointInside(zCVec3(10.0f, 0.0f, 1.5f), m4Transform)); // local x -1.5
}

TEST(ExtentUnion, PenetrationAndNormal)
{
    struct
    {
        zCExtentUnion m_oExtent;
        zCVec3 m_v3Point;
        float m_fDepth;
        zCVec3 m_v3Normal;
    } const aCases[] = {
        {zCExtentUnion(zCVec3(1, 2, 1)), zCVec3(0.5f, 0.0f, -0.5f), 0.5f, zCVec3(1, 0, 0)}, // X before Z on ties
        {zCExtentUnion(zCVec3(1, 2, 1)), zCVec3(0.0f, -1.8f, 0.0f), 0.2f, zCVec3(0, -1, 0)},
        {zCExtentUnion(zCVec3(1, 2, 1)), zCVec3(0.0f, 0.0f, -1.5f), -0.5f, zCVec3(0, 0, -1)},
        {zCExtentUnion(2.0f), zCVec3::Null, 2.0f, zCVec3(0, 1, 0)},
        {zCExtentUnion(2.0f), zCVec3(0.0f, 0.0f, -3.0f), -1.0f, zCVec3(0, 0, -1)},
        {zCExtentUnion(zSExtent::Cylinder, 1.0f, 3.0f), zCVec3::Null, 1.0f, zCVec3(1, 0, 0)},
        {zCExtentUnion(zSExtent::Cylinder, 3.0f, 1.0f), zCVec3::Null, 1.0f, zCVec3(0, 1, 0)},
        {zCExtentUnion(zSExtent::Cylinder, 3.0f, 1.0f), zCVec3(0.0f, -0.5f, 0.0f), 0.5f, zCVec3(0, -1, 0)},
        {zCExtentUnion(zSExtent::Cylinder, 1.0f, 3.0f), zCVec3(0.0f, 1.0f, 0.6f), 0.4f, zCVec3(0, 0, 1)},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(zSExtent::GetName(rCase.m_oExtent.GetType()).GetBuffer());
        zCVec3 v3Normal;
        EXPECT_NEAR(rCase.m_oExtent.ComputePenetrationAndNormal(rCase.m_v3Point, v3Normal), rCase.m_fDepth, 1e-6f);
        ExpectVec3Near(v3Normal, rCase.m_v3Normal);
        EXPECT_NEAR(rCase.m_oExtent.ComputePenetration(rCase.m_v3Point), rCase.m_fDepth, 1e-6f);
    }

    // Capsules answer 0 and leave the normal alone.
    zCVec3 v3Normal(7, 8, 9);
    EXPECT_EQ(zCExtentUnion(zSExtent::Capsule, 1.0f, 1.0f).ComputePenetrationAndNormal(zCVec3::Null, v3Normal), 0.0f);
    EXPECT_EQ(v3Normal, zCVec3(7, 8, 9));

    // The cone measures from its apex at -h.
    const zCExtentUnion oCone = MakeCone(zCt::fPi / 4.0f, 1.0f);
    EXPECT_GT(oCone.ComputePenetrationAndNormal(zCVec3(0.0f, 0.5f, 0.0f), v3Normal), 0.0f);
    EXPECT_LT(oCone.ComputePenetration(zCVec3(0.0f, -1.5f, 0.0f)), 0.0f);
}

TEST(ExtentUnion, ClampPoint)
{
    zCVec3 v3Out;
    zCExtentUnion(zCVec3(1, 2, 3)).ClampPoint(v3Out, zCVec3(5, -5, 1));
    EXPECT_EQ(v3Out, zCVec3(1, -2, 1));
    zCExtentUnion(zCVec3(1, 2, 3)).ClampPoint(v3Out, zCVec3(5, -5, 1), -1.5f);
    EXPECT_EQ(v3Out, zCVec3(0, -0.5f, 1));

    zCExtentUnion(2.0f).ClampPoint(v3Out, zCVec3(0, 0, 4));
    ExpectVec3Near(v3Out, zCVec3(0, 0, 2));
    zCExtentUnion(2.0f).ClampPoint(v3Out, zCVec3(0, 1, 0), 1.0f);
    EXPECT_EQ(v3Out, zCVec3(0, 1, 0));
    zCExtentUnion(2.0f).ClampPoint(v3Out, zCVec3(0, 1, 0), -3.0f); // degenerate: the origin
    EXPECT_EQ(v3Out, zCVec3::Null);

    zCExtentUnion(zSExtent::Cylinder, 1.0f, 2.0f).ClampPoint(v3Out, zCVec3(3, 5, 4));
    ExpectVec3Near(v3Out, zCVec3(0.6f, 2.0f, 0.8f));

    // Cones and capsules leave the output as it was.
    v3Out = zCVec3(7, 7, 7);
    MakeCone(0.5f, 1.0f).ClampPoint(v3Out, zCVec3(5, 5, 5));
    zCExtentUnion(zSExtent::Capsule, 1.0f, 1.0f).ClampPoint(v3Out, zCVec3(5, 5, 5), 1.0f);
    EXPECT_EQ(v3Out, zCVec3(7, 7, 7));
}

TEST(ExtentUnion, RandomPointInside)
{
    const zCExtentUnion aExtents[] = {zCExtentUnion(zCVec3(1, 2, 3)), zCExtentUnion(2.0f),
                                      zCExtentUnion(zSExtent::Cylinder, 1.0f, 2.0f)};
    for (const zCExtentUnion& rExtent : aExtents)
    {
        zCRandom oRandom(17);
        for (int i = 0; i < 200; ++i)
        {
            zCVec3 v3Point;
            rExtent.ComputeRandomPointInside(v3Point, oRandom);
            EXPECT_TRUE(rExtent.IsPointInside(v3Point, 1e-4f));
            rExtent.ComputeRandomPointInside(v3Point, oRandom, 0.5f);
            EXPECT_TRUE(rExtent.IsPointInside(v3Point, 0.5f + 1e-4f));
        }
    }

    // The box draws z first.
    zCRandom oRandom(3), oReplay(3);
    zCVec3 v3Point;
    zCExtentUnion(zCVec3(1, 2, 3)).ComputeRandomPointInside(v3Point, oRandom);
    EXPECT_FLOAT_EQ(v3Point.m_fZ, oReplay.GetFloat() * 6.0f - 3.0f);
    EXPECT_FLOAT_EQ(v3Point.m_fY, oReplay.GetFloat() * 4.0f - 2.0f);

    // Cones and capsules neither draw nor write.
    zCRandom oUntouched(5);
    v3Point = zCVec3(7, 7, 7);
    MakeCone(0.5f, 1.0f).ComputeRandomPointInside(v3Point, oUntouched);
    zCExtentUnion(zSExtent::Capsule, 1.0f, 1.0f).ComputeRandomPointInside(v3Point, oUntouched, 1.0f);
    EXPECT_EQ(oUntouched.GetState(), 5u);
    EXPECT_EQ(v3Point, zCVec3(7, 7, 7));
}

TEST(ExtentUnion, IntersectSegment)
{
    zCVec3 v3Hit;
    EXPECT_TRUE(zCExtentUnion(zCVec3(1, 1, 1)).IntersectSegment(zCVec3(-3, 0, 0), zCVec3(3, 0, 0), &v3Hit));
    ExpectVec3Near(v3Hit, zCVec3(-1, 0, 0));
    EXPECT_FALSE(zCExtentUnion(zCVec3(1, 1, 1)).IntersectSegment(zCVec3(-3, 2, 0), zCVec3(3, 2, 0), &v3Hit));

    EXPECT_TRUE(zCExtentUnion(2.0f).IntersectSegment(zCVec3(0, 0, 5), zCVec3(0, 0, -5), &v3Hit));
    ExpectVec3Near(v3Hit, zCVec3(0, 0, 2));
    EXPECT_TRUE(zCExtentUnion(2.0f).IntersectSegment(zCVec3(0, 0, 5), zCVec3(0, 0, -5), nullptr));
    EXPECT_FALSE(zCExtentUnion(2.0f).IntersectSegment(zCVec3(0, 3, 5), zCVec3(0, 3, -5), &v3Hit));

    EXPECT_FALSE(
        zCExtentUnion(zSExtent::Cylinder, 1.0f, 1.0f).IntersectSegment(zCVec3(0, 0, 5), zCVec3(0, 0, -5), &v3Hit));
}

TEST(ExtentUnion, Boxes)
{
    struct
    {
        zCExtentUnion m_oExtent;
        zCVec3 m_v3Max;
    } const aCases[] = {
        {zCExtentUnion(zCVec3(1, 2, 3)), zCVec3(1, 2, 3)},
        {zCExtentUnion(2.0f), zCVec3(2, 2, 2)},
        {zCExtentUnion(zSExtent::Cylinder, 1.0f, 3.0f), zCVec3(1, 3, 1)},
        {zCExtentUnion(zSExtent::Capsule, 1.0f, 4.0f), zCVec3(1, 3, 1)},
        {MakeCone(zCt::fPi / 4.0f, 1.0f), zCVec3(2, 1, 2)},
    };
    for (const auto& rCase : aCases)
    {
        zCBox3 b3Box;
        rCase.m_oExtent.ComputeLocalBox(b3Box);
        ExpectVec3Near(b3Box.m_v3Max, rCase.m_v3Max);
        ExpectVec3Near(b3Box.m_v3Min, zCVec3::Null - rCase.m_v3Max);
    }

    zCBox3 b3Merged(zCVec3(0, 0, 0), zCVec3(5, 0.5f, 0.5f));
    zCExtentUnion(zCVec3(1, 1, 1)).AddToBox(b3Merged);
    EXPECT_EQ(b3Merged.m_v3Min, zCVec3(-1, -1, -1));
    EXPECT_EQ(b3Merged.m_v3Max, zCVec3(5, 1, 1));

    // A rotated sphere keeps its box around the translation; a rotated box grows.
    zCMatrix4 m4Transform(zCVec3(10, 0, 0), zCQuaternion(zCt::fPi / 4.0f, zCVec3(0, 1, 0)), zCVec3(1, 1, 1));
    zCBox3 b3Sphere(zCVec3(10, 0, 0), zCVec3(10, 0, 0));
    zCExtentUnion(2.0f).AddToBox(b3Sphere, m4Transform);
    ExpectVec3Near(b3Sphere.m_v3Min, zCVec3(8, -2, -2));
    ExpectVec3Near(b3Sphere.m_v3Max, zCVec3(12, 2, 2));
    zCBox3 b3Box(zCVec3(10, 0, 0), zCVec3(10, 0, 0));
    zCExtentUnion(zCVec3(1, 1, 1)).AddToBox(b3Box, m4Transform);
    ExpectVec3Near(b3Box.m_v3Max, zCVec3(10 + std::sqrt(2.0f), 1, std::sqrt(2.0f)), 1e-4f);
}

TEST(ExtentUnion, InflateAndScale)
{
    zCExtentUnion oBox(zCVec3(1, 2, 3));
    oBox.Inflate(-1.5f);
    EXPECT_EQ(oBox.GetBoxHalfExtent(), zCVec3(0, 0.5f, 1.5f));
    zCExtentUnion oCapsule(zSExtent::Capsule, 1.0f, 4.0f);
    oCapsule.Inflate(0.5f);
    EXPECT_EQ(oCapsule.GetCapsuleHeight(), 5.0f);
    EXPECT_EQ(oCapsule.GetCapsuleRadius(), 1.5f);
    oCapsule.Inflate(-100.0f);
    EXPECT_EQ(oCapsule.GetCapsuleHeight(), 0.0f);
    EXPECT_EQ(oCapsule.GetCapsuleRadius(), 0.0f);
    zCExtentUnion oCylinder(zSExtent::Cylinder, 1.0f, 2.0f);
    oCylinder.Inflate(-1.5f);
    EXPECT_EQ(oCylinder.GetCylinderRadius(), 0.0f);
    EXPECT_EQ(oCylinder.GetCylinderHalfHeight(), 0.5f);
    zCExtentUnion oCone = MakeCone(0.5f, 1.0f);
    oCone.Inflate(3.0f);
    EXPECT_EQ(oCone.GetConeHalfAngle(), 0.5f);

    oBox.Scale(zCVec3(2, 2, -1));
    EXPECT_EQ(oBox.GetBoxHalfExtent(), zCVec3(0, 1, -1.5f));
    zCExtentUnion oSphere(1.0f);
    oSphere.Scale(zCVec3(1.5f, 0.5f, 0.25f));
    EXPECT_FLOAT_EQ(oSphere.GetSphereRadius(), 1.75f);
    oCylinder.SetCylinder(1.0f, 1.0f);
    oCylinder.Scale(zCVec3(2.0f, 3.0f, 0.5f)); // |2 - 1| > |0.5 - 1|: x wins
    EXPECT_EQ(oCylinder.GetCylinderRadius(), 2.0f);
    EXPECT_EQ(oCylinder.GetCylinderHalfHeight(), 3.0f);
    oCylinder.Scale(zCVec3(0.5f, 1.0f, 1.5f)); // ties go to z
    EXPECT_EQ(oCylinder.GetCylinderRadius(), 3.0f);

    // Doubling the cone's width keeps its height and doubles its base radius.
    oCone = MakeCone(zCt::fPi / 4.0f, 1.0f);
    oCone.Scale(zCVec3(2, 1, 1));
    EXPECT_FLOAT_EQ(oCone.GetConeRadius(), 4.0f);
    EXPECT_EQ(oCone.GetConeHalfHeight(), 1.0f);
}

TEST(ExtentUnion, DebugDraw)
{
    zCRecordingImRenderer oRenderer;
    zCMatrix4 m4Transform;
    m4Transform.SetAxesAndTranslation(zCVec3(1, 0, 0), zCVec3(0, 0, 1), zCVec3(0, -1, 0), zCVec3(5, 0, 0));
    const zCImDrawOpt oOpt;

    zCExtentUnion(2.0f).DebugDraw(oRenderer, m4Transform, oOpt, true);
    ASSERT_EQ(oRenderer.m_vRecords.size(), 1u);
    EXPECT_EQ(oRenderer.m_vRecords[0].m_sName, "sphere");
    EXPECT_EQ(oRenderer.m_vRecords[0].m_oOpt.m_m4Transform.GetRow3(3), zCVec3(5, 0, 0));
    oRenderer.Clear();

    zCExtentUnion(zSExtent::Cylinder, 1.0f, 2.0f).DebugDraw3d(oRenderer, m4Transform, oOpt);
    ASSERT_EQ(oRenderer.m_vRecords.size(), 1u);
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vfValues, (std::vector<float>{1.0f, 2.0f, -2.0f, 1.0f, 16.0f, 4.0f}));
    oRenderer.Clear();

    // The footprint of a box: five points of the local XZ rectangle, not closed.
    zCExtentUnion(zCVec3(1, 2, 3)).DebugDraw(oRenderer, m4Transform, oOpt, false);
    ASSERT_EQ(oRenderer.m_vRecords.size(), 1u);
    EXPECT_EQ(oRenderer.m_vRecords[0].m_sName, "strip");
    ASSERT_EQ(oRenderer.m_vRecords[0].m_vv3Points.size(), 5u);
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vv3Points[0], zCVec3(4, -3, 0));
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vfValues[0], 0.0f);
    oRenderer.Clear();

    // A capsule takes its transform only from the argument.
    zCExtentUnion oCapsule(zSExtent::Capsule, 1.0f, 2.0f);
    oCapsule.DebugDraw3d(oRenderer, m4Transform, oOpt);
    EXPECT_FALSE(oRenderer.m_vRecords.empty());
    zCImDrawOpt oMoved;
    oMoved.m_m4Transform = m4Transform;
    zCExpectAssertions oExpect;
    oCapsule.DebugDraw3d(oRenderer, m4Transform, oMoved);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "a_rOptions.GetTransform().IsIdentity()");
    EXPECT_EQ(oExpect[0].m_sWritten, "zCExtentUnion::DebugDraw3d : the current function does not handle a matrix "
                                     "into a_rOptions (the matrix should be given into a_rTransform)");
}
