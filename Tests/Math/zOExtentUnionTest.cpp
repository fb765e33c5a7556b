#include "Kernel/zCRandom.h"
#include "Kernel/zLog.h"
#include "Kernel/zLogOutputters.h"
#include "Math/zCOBox3.h"
#include "Math/zCOExtentUnion.h"
#include "Math/zCQuaternion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Keeps the error lines logged while it lives.
class zCErrorLogCapture : public zILogOutputter
{
public:
    zCErrorLogCapture() : zILogOutputter(zSLogLevel::Trace, false) { zLog::RegisterOutputter(*this); }
    ~zCErrorLogCapture() override { zLog::UnregisterOutputter(*this); }
    void Log(const zCLogData& a_rData, zUInt) override
    {
        if (a_rData.GetLevel() == zSLogLevel::Error)
            m_vsLines.emplace_back(a_rData.GetText().GetBuffer(), a_rData.GetText().GetLength());
    }
    std::vector<std::string> m_vsLines;
};
} // namespace

TEST(OExtentUnion, IdentityGivesTheExtentsOwnAnswers)
{
    const zCOExtentUnion oPlaced;
    EXPECT_EQ(oPlaced.m_oExtent.GetBoxHalfExtent(), zCVec3(1, 1, 1));
    EXPECT_TRUE(oPlaced.m_m4Transform.IsIdentity());

    const zCExtentUnion oSphere(2.0f);
    const zCOExtentUnion oSpherePlaced(oSphere, zCMatrix4());
    zCErrorLogCapture oLog;
    for (const zCVec3& rv3Point : {zCVec3(0.5f, 0, 0), zCVec3(0, -3, 0), zCVec3(0.3f, 0.4f, -1)})
    {
        zCVec3 v3Expected, v3Orthogonal, v3Orthonormal;
        const float fDepth = oSphere.ComputePenetrationAndNormal(rv3Point, v3Expected);
        EXPECT_FLOAT_EQ(oSpherePlaced.ComputePenetrationAndNormalOrthogonal(rv3Point, v3Orthogonal), fDepth);
        EXPECT_FLOAT_EQ(oSpherePlaced.ComputePenetrationAndNormalOrthonormal(rv3Point, v3Orthonormal), fDepth);
        EXPECT_EQ(v3Orthogonal, v3Expected);
        EXPECT_NEAR((v3Orthonormal - v3Expected).GetNorm(), 0.0f, 1e-6f);
    }
    EXPECT_TRUE(oLog.m_vsLines.empty());
}

TEST(OExtentUnion, ScaledAndRotatedTransforms)
{
    // Axes scaled by 2, rotated a quarter turn about Y, moved to (10, 0, 0).
    const zCMatrix4 m4Transform(zCVec3(10, 0, 0), zCQuaternion(zCt::fPi_2, zCVec3(0, 1, 0)), zCVec3(2, 2, 2));
    const zCOExtentUnion oPlaced(zCExtentUnion(zCVec3(1, 1, 1)), m4Transform);
    const zCVec3 v3World = m4Transform.TransformPoint(zCVec3(0.75f, 0, 0));

    zCErrorLogCapture oLog;
    zCVec3 v3Normal;
    EXPECT_NEAR(oPlaced.ComputePenetrationAndNormalOrthogonal(v3World, v3Normal), 0.25f, 1e-5f);
    EXPECT_NEAR(v3Normal.GetNorm(), 2.0f, 1e-5f);
    EXPECT_NEAR((v3Normal - m4Transform.GetRow3(0)).GetNorm(), 0.0f, 1e-5f);
    ASSERT_EQ(oLog.m_vsLines.size(), 1u);
    EXPECT_EQ(oLog.m_vsLines[0].rfind("ComputePenetrationAndNormalOrthogonal not normalized.\nVector In ", 0), 0u);

    // The orthonormal variant on an unscaled rotation gives a unit normal, silently.
    const zCMatrix4 m4Rotation(zCVec3(10, 0, 0), zCQuaternion(zCt::fPi_2, zCVec3(0, 1, 0)), zCVec3(1, 1, 1));
    const zCOExtentUnion oRotated(zCExtentUnion(zCVec3(1, 1, 1)), m4Rotation);
    EXPECT_NEAR(
        oRotated.ComputePenetrationAndNormalOrthonormal(m4Rotation.TransformPoint(zCVec3(0.75f, 0, 0)), v3Normal),
        0.25f, 1e-5f);
    EXPECT_NEAR((v3Normal - m4Rotation.GetRow3(0)).GetNorm(), 0.0f, 1e-5f);
    // With scaled axes it still returns a unit normal.
    oPlaced.ComputePenetrationAndNormalOrthonormal(v3World, v3Normal);
    EXPECT_TRUE(v3Normal.IsNormalized());
    EXPECT_EQ(oLog.m_vsLines.size(), 1u);
}

TEST(OExtentUnion, RandomPointAndOrientedBox)
{
    const zCMatrix4 m4Transform(zCVec3(10, 5, 0), zCQuaternion(0.7f, zCVec3(0, 0, 1)), zCVec3(1, 1, 1));
    const zCOExtentUnion oPlaced(zCExtentUnion(zSExtent::Cylinder, 1.0f, 2.0f), m4Transform);
    zCRandom oRandom(11);
    for (int i = 0; i < 50; ++i)
    {
        zCVec3 v3Point;
        oPlaced.ComputeRandomPointInside(v3Point, oRandom);
        EXPECT_TRUE(oPlaced.m_oExtent.IsPointInside(v3Point, m4Transform));
    }
    zCVec3 v3Untouched(7, 7, 7);
    zCOExtentUnion(zCExtentUnion(zSExtent::Capsule, 1.0f, 1.0f), m4Transform)
        .ComputeRandomPointInside(v3Untouched, oRandom);
    EXPECT_EQ(v3Untouched, zCVec3(7, 7, 7));

    zCOBox3 oBox(zCMatrix4(), zCBox3(zCVec3(0, 0, 0), zCVec3(3, 0, 0)));
    oPlaced.ComputeOrientedBox(oBox);
    EXPECT_EQ(oBox.m_b3Box.m_v3Min, zCVec3(-1, -2, -1));
    EXPECT_EQ(oBox.m_b3Box.m_v3Max, zCVec3(3, 2, 1));
    EXPECT_EQ(oBox.m_m4Transform.GetRow3(3), zCVec3(10, 5, 0));
}
