#include "Kernel/zSTime.h"
#include "Math/zCImRenderModule.h"
#include "Support/zTestAssert.h"
#include "zRecordingImRenderer.h"

#include <gtest/gtest.h>

using namespace zMathTest;

namespace
{
zUInt g_uDraw2dCalls = 0;
void CountDraw2d(zI2dDrawer&)
{
    ++g_uDraw2dCalls;
}

void Age(zCImRenderModule& a_rModule, float a_fDelta)
{
    a_rModule.Update(zSTime(a_fDelta, 0.0f));
}
} // namespace

TEST(ImRenderModule, SpheresLiveUntilTheirTimeIsExceeded)
{
    zCImRenderModule oModule;
    oModule.AddAnimatedSphere(zCVec3(0, 0, 0), zCVec3(0, 0, 0), 1.0f, 1.0f, 0.5f, zCColor(1, 0, 0, 1));
    // Sums that reach the duration exactly in single precision.
    Age(oModule, 0.25f);
    Age(oModule, 0.125f);
    Age(oModule, 0.125f);
    EXPECT_EQ(oModule.m_vAnimatedSpheres.GetLength(), 1u);
    Age(oModule, 0.01f);
    EXPECT_EQ(oModule.m_vAnimatedSpheres.GetLength(), 0u);

    // Expiring the middle of three keeps the others in order.
    oModule.AddAnimatedSphere(zCVec3(1, 0, 0), zCVec3(1, 0, 0), 1.0f, 1.0f, 2.0f, zCColor());
    oModule.AddAnimatedSphere(zCVec3(2, 0, 0), zCVec3(2, 0, 0), 1.0f, 1.0f, 0.1f, zCColor());
    oModule.AddAnimatedSphere(zCVec3(3, 0, 0), zCVec3(3, 0, 0), 1.0f, 1.0f, 2.0f, zCColor());
    Age(oModule, 0.5f);
    ASSERT_EQ(oModule.m_vAnimatedSpheres.GetLength(), 2u);
    EXPECT_EQ(oModule.m_vAnimatedSpheres[0].m_v3Start, zCVec3(1, 0, 0));
    EXPECT_EQ(oModule.m_vAnimatedSpheres[1].m_v3Start, zCVec3(3, 0, 0));
}

TEST(ImRenderModule, DrawInterpolatesCentreAndRadius)
{
    zCImRenderModule oModule;
    zCRecordingImRenderer oRenderer;
    oModule.AddAnimatedSphere(zCVec3(0, 0, 0), zCVec3(4, 0, 8), 1.0f, 3.0f, 2.0f, zCColor(0, 1, 0, 1));
    oModule.Draw(oRenderer);
    Age(oModule, 0.5f);
    oModule.Draw(oRenderer);
    ASSERT_EQ(oRenderer.m_vRecords.size(), 2u);
    EXPECT_EQ(oRenderer.m_vRecords[0].m_sName, "sphere");
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vv3Points[0], zCVec3(0, 0, 0));
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vfValues[0], 1.0f);
    EXPECT_EQ(oRenderer.m_vRecords[0].m_oOpt.m_oColor, zCColor(0, 1, 0, 1));
    EXPECT_TRUE(oRenderer.m_vRecords[0].m_oOpt.m_bWireframe);
    EXPECT_EQ(oRenderer.m_vRecords[1].m_vv3Points[0], zCVec3(1, 0, 2));
    EXPECT_EQ(oRenderer.m_vRecords[1].m_vfValues[0], 1.5f);
}

TEST(ImRenderModule, TooShortADurationAsserts)
{
    zCImRenderModule oModule;
    zCExpectAssertions oExpect;
    oModule.AddAnimatedSphere(zCVec3(), zCVec3(), 1.0f, 1.0f, 0.0f, zCColor());
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(a_fTime) >= (zCt::fInvEpsilon)");
}

TEST(ImRenderModule, Draw2dCallsEveryHandlerAndTheSingletonExists)
{
    ASSERT_TRUE(zCImRenderModule::HasSingle());
    zCImRenderModule oModule;
    const auto oCall = zCTCall1<zI2dDrawer&, void>::FromFunction(&CountDraw2d);
    oModule.m_oOnDraw2d.Add(oCall);
    oModule.m_oOnDraw2d.Add(oCall);
    g_uDraw2dCalls = 0;
    oModule.Draw2d(*reinterpret_cast<zI2dDrawer*>(&oModule)); // the handler never reads the drawer
    EXPECT_EQ(g_uDraw2dCalls, 2u);
    oModule.m_oOnDraw2d.Remove(oCall);
    oModule.m_oOnDraw2d.Remove(oCall);
    zCExpectAssertions oExpect;
    oModule.m_oOnDraw2d.Remove(oCall);
    EXPECT_EQ(oExpect.Count(), 1u);
}
