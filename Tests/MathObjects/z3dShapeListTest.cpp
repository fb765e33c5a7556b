#include "Math/zCQuaternion.h"
#include "Math/zRecordingImRenderer.h"
#include "MathObjects/zC3dShapeList.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zMathTest;

namespace
{
zCBox3 InvertedBox()
{
    return zCBox3(zCVec3(3.4028235e38f, 3.4028235e38f, 3.4028235e38f), zCVec3(zCt::fMin, zCt::fMin, zCt::fMin));
}

void ExpectVec3Near(const zCVec3& a_rv3Actual, const zCVec3& a_rv3Expected)
{
    EXPECT_NEAR((a_rv3Actual - a_rv3Expected).GetNorm(), 0.0f, 1e-4f)
        << a_rv3Actual.m_fX << " " << a_rv3Actual.m_fY << " " << a_rv3Actual.m_fZ;
}
} // namespace

TEST(ShapeList, AddOrderClassIdsAndOwnership)
{
    zC3dShapeList oList;
    zCBox3dShape& rFirst = oList.AddBox(zCBox3(zCVec3(0, 0, 0), zCVec3(1, 1, 1)));
    zCBox3dShape& rSecond = oList.AddBox(zCBox3(zCVec3(5, 5, 5), zCVec3(6, 6, 6)));
    oList.AddSphere();
    EXPECT_EQ(oList.m_lShapes.GetLength(), 3u);
    EXPECT_EQ(oList.m_lShapes.GetIndexedObject(1).GetPrimitiveClassId(), 42244338u);
    EXPECT_EQ(&oList.m_lShapes.GetIndexedObject(1), &rSecond);
    EXPECT_EQ(&oList.m_lShapes.GetIndexedObject(2), &rFirst);
    EXPECT_EQ(oList.m_lShapes.GetFirstObject().GetPrimitiveClassId(), 1882830u);

    // A copy-constructed list is empty.
    zC3dShapeList oCopy(oList);
    EXPECT_EQ(oCopy.m_lShapes.GetLength(), 0u);
    oList.Clear();
    EXPECT_EQ(oList.m_lShapes.GetLength(), 0u);

    // Destroying a list that still holds shapes is reported.
    zI3dShape* pLeft = nullptr;
    {
        zCExpectAssertions oExpect;
        {
            zC3dShapeList oLeft;
            pLeft = &oLeft.AddCylinder();
        }
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_NE(oExpect[0].m_sWritten.find("m_uLength"), std::string::npos);
    }
    delete pLeft;
}

TEST(ShapeList, ShapeCopiesKeepOnlyTheTransformOfTheBase)
{
    zCSphere3dShape oSphere(zCMatrix4(zCVec3(1, 2, 3), zCQuaternion(), zCVec3(1, 1, 1)), zCSphere(zCVec3(), 2.0f));
    oSphere.m_sName = zCTStr<char>("ball");
    oSphere.m_uRunTimeState = 3;
    const zCSphere3dShape oCopy(oSphere);
    EXPECT_EQ(oCopy.m_m4Transform.GetRow3(3), zCVec3(1, 2, 3));
    EXPECT_TRUE(oCopy.m_sName.IsEmpty());
    EXPECT_EQ(oCopy.m_uRunTimeState, 0u);
    EXPECT_EQ(oCopy.m_oSphere.m_fRadius, 2.0f);

    zSTriangleMesh oMesh;
    oMesh.AddVertices(3);
    zCMesh3dShape oMeshShape(oMesh);
    oMeshShape.m_bMeshOption = true;
    const zCMesh3dShape oMeshCopy(oMeshShape);
    EXPECT_EQ(oMeshCopy.m_oMesh.GetVerticesCount(), 3u);
    EXPECT_TRUE(oMeshCopy.m_bMeshOption);
}

TEST(ShapeList, Bounding)
{
    const zCMatrix4 m4Rotated(zCVec3(10, 0, 0), zCQuaternion(0.6f, zCVec3(0, 0, 1)), zCVec3(1, 1, 1));
    zCBox3 b3Box = InvertedBox();
    zCSphere3dShape(m4Rotated, zCSphere(zCVec3(0, 1, 0), 2.0f)).ExtendBoundingBox(b3Box);
    const zCVec3 v3Center = m4Rotated.TransformPoint(zCVec3(0, 1, 0));
    ExpectVec3Near(b3Box.m_v3Min, v3Center - zCVec3(2, 2, 2));
    ExpectVec3Near(b3Box.m_v3Max, v3Center + zCVec3(2, 2, 2));

    // A scaled transform is refused for spheres and cylinders.
    const zCMatrix4 m4Scaled(zCVec3(0, 0, 0), zCQuaternion(), zCVec3(2, 2, 2));
    {
        zCExpectAssertions oExpect;
        zCSphere3dShape(m4Scaled, zCSphere(zCVec3(), 1.0f)).ExtendBoundingBox(b3Box);
        zCCylinder3dShape(m4Scaled, zCCylinder(zCVec3(), 1.0f, 1.0f)).ExtendBoundingBox(b3Box);
        EXPECT_EQ(oExpect.Count(), 2u);
        EXPECT_TRUE(oExpect.Has("m_m4Transform.IsOrthonormal()"));
    }

    // The cylinder's own centre does not move its bounds.
    zCBox3 b3Centred = InvertedBox(), b3Offset = InvertedBox();
    zCCylinder3dShape(m4Rotated, zCCylinder(zCVec3(), 1.0f, 2.0f)).ExtendBoundingBox(b3Centred);
    zCCylinder3dShape(m4Rotated, zCCylinder(zCVec3(5, 5, 5), 1.0f, 2.0f)).ExtendBoundingBox(b3Offset);
    EXPECT_EQ(b3Centred.m_v3Min, b3Offset.m_v3Min);
    EXPECT_EQ(b3Centred.m_v3Max, b3Offset.m_v3Max);
    ExpectVec3Near(zCVec3(0, b3Centred.m_v3Max.m_fY, b3Centred.m_v3Max.m_fZ),
                   zCVec3(0, 2.0f * std::cos(0.6f) + std::sin(0.6f), 1.0f));

    // A list merges every shape; scaled boxes and meshes are accepted.
    zC3dShapeList oList;
    oList.AddBox(zCBox3(zCVec3(-1, -1, -1), zCVec3(1, 1, 1))).m_m4Transform = m4Scaled;
    zSTriangleMesh oMesh;
    oMesh.AddVertices(2);
    oMesh.m_vVertices[0].m_v3Position = zCVec3(0, 0, 0);
    oMesh.m_vVertices[1].m_v3Position = zCVec3(1, 3, 0);
    oList.AddMesh(zCMatrix4(zCVec3(0, 0, 10), zCQuaternion(), zCVec3(1, 1, 1)), oMesh);
    zCBox3 b3List = InvertedBox();
    oList.ExtendBoundingBox(b3List);
    EXPECT_EQ(b3List.m_v3Min, zCVec3(-2, -2, -2));
    EXPECT_EQ(b3List.m_v3Max, zCVec3(2, 3, 10));
    zCCylinder oCylinder(zCVec3(0, 0, 10), 0.0f, 0.0f);
    oList.m_lShapes.GetFirstObject().ExtendBoundingCylinder(oCylinder);
    EXPECT_TRUE(oCylinder.IsPointInsideExtended(zCVec3(1, 3, 10), 1e-4f));
    oList.Clear();
}

TEST(ShapeList, DebugDrawComposesTheTransforms)
{
    zC3dShapeList oList;
    oList.AddBox(zCBox3(zCVec3(-1, -1, -1), zCVec3(1, 1, 1))).m_m4Transform =
        zCMatrix4(zCVec3(1, 0, 0), zCQuaternion(), zCVec3(1, 1, 1));
    zCCylinder3dShape& rCylinder = oList.AddCylinder();
    rCylinder.m_oCylinder = zCCylinder(zCVec3(), 2.0f, 3.0f);
    const zCMatrix4 m4Parent(zCVec3(0, 5, 0), zCQuaternion(), zCVec3(1, 1, 1));
    zCRecordingImRenderer oRenderer;
    oList.DebugDraw(m4Parent, oRenderer, zCImDrawOpt());
    ASSERT_EQ(oRenderer.m_vRecords.size(), 2u);
    EXPECT_EQ(oRenderer.m_vRecords[0].m_sName, "cylinder");
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vfValues, (std::vector<float>{2.0f, 3.0f, -3.0f, 1.0f, 16.0f, 4.0f}));
    EXPECT_EQ(oRenderer.m_vRecords[0].m_oOpt.m_m4Transform.GetRow3(3), zCVec3(0, 5, 0));
    EXPECT_EQ(oRenderer.m_vRecords[1].m_sName, "box");
    EXPECT_EQ(oRenderer.m_vRecords[1].m_vv3Points[2], zCVec3(1, 5, 0));
    EXPECT_TRUE(oRenderer.m_vRecords[1].m_oOpt.m_m4Transform.IsIdentity());
    oList.Clear();
}
