// The camera against GLM, the independent reference: the same floats are GLM's
// column-major matrices, GLM's lookAt is the view of a camera looking along -Z,
// perspective the same projection, and the camera's orthographic projection GLM's
// zero-to-one one. Then the modes, the degenerate cameras and the setters' checks.

#include "Basis/zCCamera.h"
#include "Math/zCFrustum.h"
#include "Math/zMathTestUtils.h"
#include "Math/zRecordingImRenderer.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zMathTest;

namespace
{
constexpr float c_fDegrees = 0.017453292f;

bool _IsFinite(const zCMatrix4& a_rm4Val)
{
    for (float fVal : a_rm4Val.m_afValues)
        if (!std::isfinite(fVal))
            return false;
    return true;
}

// A look-at camera with an up that is not along the view.
zCCamera _RandomCamera()
{
    zCCamera oCamera;
    oCamera.SetPos(RandomVec3());
    zCVec3 v3LookAt, v3Up;
    do
    {
        v3LookAt = RandomVec3();
        v3Up = RandomUnitVec3();
    } while ((v3LookAt - oCamera.GetPos()).GetNorm() < 0.5f ||
             zAbs(v3Up.Dot(v3LookAt - oCamera.GetPos()) / (v3LookAt - oCamera.GetPos()).GetNorm()) > 0.95f);
    oCamera.SetLookAt(v3LookAt);
    oCamera.SetRequiredUp(v3Up);
    oCamera.m_fFov = Uniform(10.0f, 150.0f);
    oCamera.m_fNear = Uniform(0.05f, 2.0f);
    oCamera.m_fFar = oCamera.m_fNear + Uniform(1.0f, 1000.0f);
    return oCamera;
}

glm::mat4 _GlmView(const zCCamera& a_rCamera)
{
    return glm::lookAtRH(ToGlm(a_rCamera.GetPos()), ToGlm(a_rCamera.m_v3LookAt), ToGlm(a_rCamera.m_v3RequiredUp));
}

glm::mat4 _GlmProjection(const zCCamera& a_rCamera, float a_fAspect)
{
    if (!a_rCamera.m_bOrthographic)
        return glm::perspectiveRH_NO(a_rCamera.m_fFov * c_fDegrees, a_fAspect, a_rCamera.m_fNear, a_rCamera.m_fFar);
    const float fHalfHeight = a_rCamera.m_fOrthographicSize * 0.5f, fHalfWidth = fHalfHeight * a_fAspect;
    return glm::orthoRH_ZO(-fHalfWidth, fHalfWidth, -fHalfHeight, fHalfHeight, a_rCamera.m_fNear, a_rCamera.m_fFar);
}

class zCFrustumRecorder : public zCRecordingImRenderer
{
public:
    void DrawFrustum(const zSImDrawFrustum& a_rFrustum, const zCImDrawOpt& a_rOpt) const override
    {
        m_vRecords.push_back(
            zSImRecord{"frustum",
                       {a_rFrustum.m_m4Transform.GetRow3(3), a_rFrustum.m_m4Transform.GetRow3(2)},
                       {a_rFrustum.m_fFov, a_rFrustum.m_fAspect, a_rFrustum.m_fNear, a_rFrustum.m_fFar},
                       a_rOpt});
    }
};

const zCUInt2 c_u2Viewport(1920, 1080);
} // namespace

TEST(CameraTest, ANewCameraLooksAtTheOriginFromTenTenTen)
{
    const zCCamera oCamera;
    EXPECT_EQ(oCamera.GetPos(), zCVec3(10, 10, 10));
    EXPECT_EQ(oCamera.m_v3LookAt, zCVec3::Null);
    EXPECT_EQ(oCamera.m_v3RequiredUp, zCVec3::UnitY);
    EXPECT_EQ(oCamera.m_fFov, 70.0f);
    EXPECT_EQ(oCamera.m_fNear, 0.1f);
    EXPECT_EQ(oCamera.m_fFar, 5000.0f);
    EXPECT_FALSE(oCamera.m_bOrthographic || oCamera.m_bCustomView);
    EXPECT_EQ(oCamera.m_fAspectRatio, 0.0f);
    EXPECT_EQ(oCamera.m_fOrthographicSize, 50.0f);
    EXPECT_TRUE(oCamera.m_m4CustomView.IsIdentity());
    const zCFogSettings& rFog = oCamera.m_oFogSettings;
    EXPECT_EQ(rFog.m_cColor, zCColor(1, 1, 1, 1));
    EXPECT_EQ(rFog.m_fNear, 200.0f);
    EXPECT_EQ(rFog.m_fFar, 400.0f);
    EXPECT_FALSE(rFog.m_bEnabled);
    EXPECT_EQ(oCamera.m_oClearSettings.m_cClearColor, zCColor(0, 0, 0, 0));
    EXPECT_EQ(oCamera.GetMetaClassId(), 5775u);
}

TEST(CameraTest, MatricesMatchGlmStepByStep)
{
    zUInt auSides[2] = {0, 0}; // sample points outside, inside
    for (zUInt uCase = 0; uCase < 200; ++uCase)
    {
        zCCamera oCamera = _RandomCamera();
        const bool bOrthographic = uCase % 4 == 3;
        oCamera.m_bOrthographic = bOrthographic;
        oCamera.m_fOrthographicSize = Uniform(1.0f, 100.0f);
        if (uCase % 3 == 0)
            oCamera.m_fAspectRatio = Uniform(0.5f, 3.0f);
        const float fAspect = oCamera.m_fAspectRatio != 0.0f ? oCamera.m_fAspectRatio : 1920.0f / 1080.0f;
        const glm::mat4 m4View = _GlmView(oCamera), m4Projection = _GlmProjection(oCamera, fAspect);

        zCMatrix4 m4Out;
        oCamera.ComputeViewMatrix(m4Out);
        ASSERT_TRUE(NearAbsolute(m4Out.m_afValues, glm::value_ptr(m4View), 16, 1e-4f)) << uCase;
        oCamera.ComputeWorldMatrix(m4Out);
        EXPECT_TRUE(NearAbsolute(m4Out.m_afValues, glm::value_ptr(glm::inverse(m4View)), 16, 1e-4f)) << uCase;
        EXPECT_EQ(oCamera.m_v3LastComputedUp, m4Out.GetRow3(1));
        zCVec3 v3Side;
        oCamera.ComputeSideAxis(v3Side);
        EXPECT_TRUE(v3Side.IsWithinDistance(m4Out.GetRow3(0) * -1.0f, 1e-5f)) << uCase;

        oCamera.ComputeProjectionMatrix(c_u2Viewport, m4Out, false);
        EXPECT_TRUE(NearRelative(m4Out.m_afValues, glm::value_ptr(m4Projection), 16, 4.0f)) << uCase;
        oCamera.ComputeInverseProjectionMatrix(c_u2Viewport, m4Out);
        EXPECT_TRUE(NearRelative(m4Out.m_afValues, glm::value_ptr(glm::inverse(m4Projection)), 16, 16.0f)) << uCase;

        const glm::mat4 m4ViewProjection = m4Projection * m4View;
        oCamera.ComputeViewProjectionMatrix(c_u2Viewport, m4Out);
        EXPECT_TRUE(NearRelative(m4Out.m_afValues, glm::value_ptr(m4ViewProjection), 16, 64.0f)) << uCase;
        oCamera.ComputeInverseViewProjectionMatrix(c_u2Viewport, m4Out);
        EXPECT_TRUE(NearRelative(m4Out.m_afValues, glm::value_ptr(glm::inverse(m4ViewProjection)), 16, 256.0f))
            << uCase;

        if (bOrthographic)
            continue;
        // Points well inside or well outside the reference's clip volume (|x|, |y|,
        // |z| <= w) fall on the same side of the planes.
        zCFrustum oFrustum;
        oCamera.ComputeFrustum(oFrustum, c_u2Viewport);
        const float fSpread = std::tan(oCamera.m_fFov * c_fDegrees * 0.5f) * fAspect * 1.5f;
        for (zUInt uPoint = 0; uPoint < 100; ++uPoint)
        {
            zCVec3 v3Direction;
            oCamera.ComputeDirection(v3Direction);
            const float fDistance = Uniform(-0.2f, 1.2f) * oCamera.m_fFar;
            const zCVec3 v3Point = oCamera.GetPos() + v3Direction * fDistance +
                                   RandomVec3(-1.0f, 1.0f) * (zAbs(fDistance) * fSpread + 1.0f);
            const glm::vec4 v4Clip = m4ViewProjection * glm::vec4(ToGlm(v3Point), 1.0f);
            const float fMargin = 0.01f * zAbs(v4Clip.w);
            const float fOut = zMax(zMax(zAbs(v4Clip.x), zAbs(v4Clip.y)), zAbs(v4Clip.z)) - v4Clip.w;
            if (zAbs(fOut) < fMargin)
                continue;
            EXPECT_EQ(oFrustum.IsPointOutside(v3Point), fOut > 0.0f) << uCase << " " << uPoint;
            ++auSides[fOut < 0.0f];
        }
    }
    EXPECT_GT(auSides[0], 1000u);
    EXPECT_GT(auSides[1], 500u);
}

TEST(CameraTest, LookAtCasesAndModes)
{
    // Position on the look-at point: a pure translation, whose inverse is the view.
    zCCamera oCamera;
    oCamera.SetPos(zCVec3(1, 2, 3));
    oCamera.SetLookAt(zCVec3(1, 2, 3));
    oCamera.m_v3LastComputedUp = zCVec3(0, 0, 7);
    zCMatrix4 m4World, m4View, m4Expected;
    oCamera.ComputeWorldMatrix(m4World);
    m4Expected.SetAxesAndTranslation(zCVec3::UnitX, zCVec3::UnitY, zCVec3::UnitZ, zCVec3(1, 2, 3));
    EXPECT_EQ(std::memcmp(&m4World, &m4Expected, sizeof(m4World)), 0);
    EXPECT_EQ(oCamera.m_v3LastComputedUp, zCVec3(0, 0, 7)) << "left as it was";
    oCamera.ComputeViewMatrix(m4View);
    m4Expected.SetAxesAndTranslation(zCVec3::UnitX, zCVec3::UnitY, zCVec3::UnitZ, zCVec3(-1, -2, -3));
    EXPECT_TRUE(NearAbsolute(m4View.m_afValues, m4Expected.m_afValues, 16, 0.0f));

    // An up along the view keeps the identity axes.
    oCamera.SetLookAt(zCVec3(1, 7, 3));
    oCamera.ComputeWorldMatrix(m4World);
    m4Expected.SetAxesAndTranslation(zCVec3::UnitX, zCVec3::UnitY, zCVec3::UnitZ, zCVec3(1, 2, 3));
    EXPECT_EQ(std::memcmp(&m4World, &m4Expected, sizeof(m4World)), 0);

    // Looking at +Z from the origin: right is -X, back is -Z.
    oCamera.SetPos(zCVec3::Null);
    oCamera.SetLookAt(zCVec3::UnitZ);
    oCamera.ComputeWorldMatrix(m4World);
    m4Expected.SetAxesAndTranslation(zCVec3(-1, 0, 0), zCVec3::UnitY, zCVec3(0, 0, -1), zCVec3::Null);
    EXPECT_EQ(std::memcmp(&m4World, &m4Expected, sizeof(m4World)), 0);

    // A custom view matrix until the camera is placed again.
    zCMatrix4 m4Custom;
    m4Custom.SetAxesAndTranslation(zCVec3::UnitX, zCVec3::UnitY, zCVec3::UnitZ, zCVec3(0, 0, -5));
    oCamera.SetViewMatrix(m4Custom);
    EXPECT_TRUE(oCamera.m_bCustomView);
    oCamera.ComputeViewMatrix(m4View);
    EXPECT_EQ(std::memcmp(&m4View, &m4Custom, sizeof(m4View)), 0);
    oCamera.ComputeWorldMatrix(m4World);
    EXPECT_EQ(m4World.GetRow3(3), zCVec3(0, 0, 5));
    oCamera.SetPos(zCVec3(0, 0, -1));
    EXPECT_FALSE(oCamera.m_bCustomView);
    oCamera.ComputeWorldMatrix(m4World);
    EXPECT_EQ(m4World.GetRow3(3), zCVec3(0, 0, -1));
    // A singular custom matrix inverts to the identity.
    m4Custom.SetAxes(zCVec3::UnitX, zCVec3::Null, zCVec3::UnitZ);
    oCamera.SetViewMatrix(m4Custom);
    oCamera.ComputeWorldMatrix(m4World);
    EXPECT_TRUE(m4World.IsIdentity());
    oCamera.SetLookAt(zCVec3::Null);
    EXPECT_FALSE(oCamera.m_bCustomView);
    oCamera.SetViewMatrix(m4Custom);
    oCamera.SetRequiredUp(zCVec3::UnitY);
    EXPECT_FALSE(oCamera.m_bCustomView);

    // A copy keeps the custom matrix and both flags.
    oCamera.SetViewMatrix(m4Custom);
    oCamera.m_bOrthographic = true;
    const zCCamera oCopy(oCamera);
    EXPECT_TRUE(oCopy.m_bCustomView && oCopy.m_bOrthographic);
    EXPECT_EQ(std::memcmp(&oCopy.m_m4CustomView, &m4Custom, sizeof(m4Custom)), 0);
}

TEST(CameraTest, AspectFarClampAndMasks)
{
    zCCamera oCamera;
    zCMatrix4 m4Projection;
    const auto AspectOf = [&](const zCUInt2& a_ru2Viewport)
    {
        oCamera.ComputeProjectionMatrix(a_ru2Viewport, m4Projection, false);
        return m4Projection.m_afValues[5] / m4Projection.m_afValues[0];
    };
    EXPECT_FLOAT_EQ(AspectOf(c_u2Viewport), 1.7777778f);
    oCamera.m_fAspectRatio = 2.0f;
    EXPECT_FLOAT_EQ(AspectOf(c_u2Viewport), 2.0f);
    EXPECT_FLOAT_EQ(AspectOf(zCUInt2(100, 800)), 2.0f);

    // The far distance is [14] / ([10] + 1).
    oCamera.m_fNear = 100.0f;
    const auto FarOf = [&](bool a_bClamp)
    {
        oCamera.ComputeProjectionMatrix(c_u2Viewport, m4Projection, a_bClamp);
        return m4Projection.m_afValues[14] / (m4Projection.m_afValues[10] + 1.0f);
    };
    EXPECT_NEAR(FarOf(true), 5000.0f, 1.0f) << "fog off";
    oCamera.m_oFogSettings.m_bEnabled = true;
    EXPECT_NEAR(FarOf(true), 400.0f, 0.01f);
    EXPECT_NEAR(FarOf(false), 5000.0f, 1.0f);
    oCamera.m_oFogSettings.m_fFar = 9000.0f;
    EXPECT_NEAR(FarOf(true), 5000.0f, 1.0f) << "never beyond the camera's";

    // Mask 0 or 4 stores only the mask; 1, 2 and 3 fill what they name.
    zSCameraMatrices oMatrices;
    zCMatrix4 m4Marker;
    m4Marker.m_afValues[0] = 42.0f;
    zCMatrix4 m4ViewProjection, m4Inverse;
    oCamera.ComputeViewProjectionMatrix(c_u2Viewport, m4ViewProjection);
    oCamera.ComputeInverseViewProjectionMatrix(c_u2Viewport, m4Inverse);
    struct zSCase
    {
        zUInt32 m_uMask;
        bool m_bViewProjection, m_bInverse;
    };
    for (const zSCase& rCase : {zSCase{0, false, false}, zSCase{4, false, false}, zSCase{1, true, false},
                                zSCase{2, false, true}, zSCase{3, true, true}, zSCase{7, false, false}})
    {
        oMatrices.m_m4ViewProjection = m4Marker;
        oMatrices.m_m4InverseViewProjection = m4Marker;
        oCamera.ComputeMatrices(oMatrices, c_u2Viewport, rCase.m_uMask);
        EXPECT_EQ(oMatrices.m_uMask, rCase.m_uMask);
        EXPECT_EQ(std::memcmp(&oMatrices.m_m4ViewProjection, rCase.m_bViewProjection ? &m4ViewProjection : &m4Marker,
                              sizeof(zCMatrix4)),
                  0)
            << rCase.m_uMask;
        EXPECT_EQ(std::memcmp(&oMatrices.m_m4InverseViewProjection, rCase.m_bInverse ? &m4Inverse : &m4Marker,
                              sizeof(zCMatrix4)),
                  0)
            << rCase.m_uMask;
    }
    oCamera.ComputeMatricesAndViewport(oMatrices, zCUInt2(800, 600), 3);
    EXPECT_EQ(oMatrices.m_fViewportWidth, 800.0f);
    EXPECT_EQ(oMatrices.m_fViewportHeight, 600.0f);
    EXPECT_EQ(oMatrices.m_fInvViewportWidth, 1.0f / 800.0f);
    EXPECT_EQ(oMatrices.m_fInvViewportHeight, 1.0f / 600.0f);
}

TEST(CameraTest, OrthographicDepthRunsFromZeroToOne)
{
    zCCamera oCamera;
    oCamera.SetPos(zCVec3::Null);
    oCamera.SetLookAt(zCVec3(0, 0, -1));
    oCamera.m_bOrthographic = true;
    oCamera.m_fNear = 2.0f;
    oCamera.m_fFar = 10.0f;
    zCMatrix4 m4Projection, m4Inverse;
    oCamera.ComputeProjectionMatrix(c_u2Viewport, m4Projection, false);
    EXPECT_FLOAT_EQ(m4Projection.TransformPoint(zCVec3(0, 0, -2)).m_fZ, 0.0f);
    EXPECT_FLOAT_EQ(m4Projection.TransformPoint(zCVec3(0, 0, -10)).m_fZ, 1.0f);
    EXPECT_FLOAT_EQ(m4Projection.TransformPoint(zCVec3(25.0f * 1920.0f / 1080.0f, 25.0f, -5)).m_fX, 1.0f);
    oCamera.ComputeInverseProjectionMatrix(c_u2Viewport, m4Inverse);
    EXPECT_EQ(m4Inverse.TransformPoint(zCVec3::Null).m_fZ, -2.0f);
    EXPECT_FLOAT_EQ(m4Inverse.TransformPoint(zCVec3(0, 0, 1)).m_fZ, -10.0f);
}

TEST(CameraTest, DegenerateCamerasStayFinite)
{
    struct zSCase
    {
        const char* m_szName;
        zCVec3 m_v3Pos, m_v3LookAt, m_v3Up;
        float m_fNear, m_fFar;
        zCUInt2 m_u2Viewport;
        bool m_bOrthographic;
    };
    const zSCase aCases[] = {
        {"near and far at 0", zCVec3(0, 0, 5), zCVec3::Null, zCVec3::UnitY, 0.0f, 0.0f, c_u2Viewport, false},
        {"near equal to far", zCVec3(0, 0, 5), zCVec3::Null, zCVec3::UnitY, 7.0f, 7.0f, c_u2Viewport, false},
        {"orthographic near equal to far", zCVec3(0, 0, 5), zCVec3::Null, zCVec3::UnitY, 3.0f, 3.0f, c_u2Viewport,
         true},
        {"empty viewport", zCVec3(0, 0, 5), zCVec3::Null, zCVec3::UnitY, 0.1f, 100.0f, zCUInt2(0, 0), false},
        {"no height", zCVec3(0, 0, 5), zCVec3::Null, zCVec3::UnitY, 0.1f, 100.0f, zCUInt2(640, 0), true},
        {"on the look-at point", zCVec3(1, 1, 1), zCVec3(1, 1, 1), zCVec3::UnitY, 0.1f, 100.0f, c_u2Viewport, false},
        {"up along the view", zCVec3(0, 5, 0), zCVec3::Null, zCVec3::UnitY, 0.1f, 100.0f, c_u2Viewport, false},
        {"horizontal up", zCVec3(0, 0, 5), zCVec3::Null, zCVec3::UnitZ, 0.1f, 100.0f, c_u2Viewport, false},
    };
    for (const zSCase& rCase : aCases)
    {
        zCCamera oCamera;
        oCamera.SetPos(rCase.m_v3Pos);
        oCamera.SetLookAt(rCase.m_v3LookAt);
        oCamera.SetRequiredUp(rCase.m_v3Up);
        oCamera.m_fNear = rCase.m_fNear;
        oCamera.m_fFar = rCase.m_fFar;
        oCamera.m_bOrthographic = rCase.m_bOrthographic;
        zCMatrix4 m4Out;
        EXPECT_TRUE(_IsFinite(oCamera.ComputeWorldMatrix(m4Out))) << rCase.m_szName;
        EXPECT_TRUE(_IsFinite(oCamera.ComputeViewMatrix(m4Out))) << rCase.m_szName;
        EXPECT_TRUE(_IsFinite(oCamera.ComputeProjectionMatrix(rCase.m_u2Viewport, m4Out, true))) << rCase.m_szName;
        EXPECT_TRUE(_IsFinite(oCamera.ComputeViewProjectionMatrix(rCase.m_u2Viewport, m4Out))) << rCase.m_szName;
        EXPECT_TRUE(_IsFinite(oCamera.ComputeInverseProjectionMatrix(rCase.m_u2Viewport, m4Out))) << rCase.m_szName;
        EXPECT_TRUE(_IsFinite(oCamera.ComputeInverseViewProjectionMatrix(rCase.m_u2Viewport, m4Out))) << rCase.m_szName;
        zSCameraMatrices oMatrices;
        oCamera.ComputeMatricesAndViewport(oMatrices, rCase.m_u2Viewport, 3);
        EXPECT_TRUE(std::isfinite(oMatrices.m_fInvViewportWidth) && std::isfinite(oMatrices.m_fInvViewportHeight))
            << rCase.m_szName;
        zCVec3 v3Out;
        for (const zCVec3* pv3 :
             {&oCamera.ComputeDirection(v3Out), &oCamera.ComputeSideAxis(v3Out),
              &oCamera.ComputeHorizontalSideAxis(v3Out), &oCamera.ComputeHorizontalDirection(v3Out)})
            EXPECT_TRUE(zVec3IsValid(*pv3) && zAbs(pv3->GetNorm() - 1.0f) < 1e-5f) << rCase.m_szName;
        const zCVec3 v3Up = zComputeRolledUpVector(0.5f, rCase.m_v3Pos, rCase.m_v3LookAt);
        EXPECT_TRUE(zVec3IsValid(v3Up) && zAbs(v3Up.GetNorm() - 1.0f) < 1e-5f) << rCase.m_szName;
    }
}

TEST(CameraTest, DirectionsAndRolledUp)
{
    zCCamera oCamera;
    oCamera.SetPos(zCVec3(0, 3, 0));
    oCamera.SetLookAt(zCVec3(4, 0, 0));
    zCVec3 v3Out;
    EXPECT_TRUE(oCamera.ComputeDirection(v3Out).IsWithinDistance(zCVec3(0.8f, -0.6f, 0), 1e-6f));
    EXPECT_TRUE(oCamera.ComputeHorizontalDirection(v3Out).IsWithinDistance(zCVec3::UnitX, 1e-6f));
    EXPECT_TRUE(oCamera.ComputeSideAxis(v3Out).IsWithinDistance(zCVec3(0, 0, -1), 1e-6f));
    EXPECT_TRUE(oCamera.ComputeHorizontalSideAxis(v3Out).IsWithinDistance(zCVec3(0, 0, -1), 1e-6f));
    // Straight down with an up along the view: the last computed up, then X.
    oCamera.SetLookAt(zCVec3::Null);
    EXPECT_EQ(oCamera.ComputeHorizontalDirection(v3Out), zCVec3::UnitZ);
    oCamera.m_v3LastComputedUp = zCVec3::UnitZ;
    EXPECT_TRUE(oCamera.ComputeSideAxis(v3Out).IsWithinDistance(zCVec3(1, 0, 0), 1e-6f));
    oCamera.m_v3LastComputedUp = zCVec3::Null;
    EXPECT_EQ(oCamera.ComputeSideAxis(v3Out), zCVec3::UnitX);

    EXPECT_EQ(zComputeRolledUpVector(0.0f, zCVec3::Null, zCVec3::Null), zCVec3::UnitY);
    EXPECT_TRUE(
        zComputeRolledUpVector(zCt::fPi_2, zCVec3::Null, zCVec3::UnitZ).IsWithinDistance(zCVec3(-1, 0, 0), 1e-6f));
    EXPECT_TRUE(
        zComputeRolledUpVector(zCt::fPi, zCVec3::Null, zCVec3::UnitZ).IsWithinDistance(zCVec3(0, -1, 0), 1e-6f));
}

TEST(CameraTest, SettersCheckTheirValuesAndStoreThemAnyway)
{
    zCCamera oCamera;
    zCExpectAssertions oExpect;
    const float fNan = std::nanf("");
    oCamera.SetPos(zCVec3(fNan, 0, 0));
    oCamera.SetLookAt(zCVec3(0, INFINITY, 0));
    oCamera.SetRequiredUp(zCVec3(0, 0, fNan));
    oCamera.SetNear(INFINITY);
    oCamera.SetFar(fNan);
    ASSERT_EQ(oExpect.Count(), 5u);
    EXPECT_EQ(oExpect[0].m_sWritten, "zVec3IsValid(a_rPos)");
    EXPECT_NE(oExpect[0].Operand("a_rPos"), "<missing>");
    EXPECT_EQ(oExpect[1].m_sWritten, "zVec3IsValid(a_rLookAt)");
    EXPECT_NE(oExpect[1].Operand("a_rLookAt"), "<missing>");
    EXPECT_EQ(oExpect[2].m_sWritten, "zVec3IsValid(a_rUp)");
    EXPECT_NE(oExpect[2].Operand("a_rUp"), "<missing>");
    EXPECT_EQ(oExpect[3].m_sWritten, "zFloatIsValid(a_fNear)");
    EXPECT_EQ(oExpect[4].m_sWritten, "zFloatIsValid(a_fFar)");
    EXPECT_TRUE(std::isnan(oCamera.GetPos().m_fX));
    EXPECT_TRUE(std::isinf(oCamera.m_fNear));
    // Field of view and near beyond far pass unchecked.
    oExpect.Clear();
    oCamera.SetFov(-5.0f);
    oCamera.SetNear(10.0f);
    oCamera.SetFar(1.0f);
    EXPECT_EQ(oExpect.Count(), 0u);
    EXPECT_EQ(oCamera.m_fFov, -5.0f);
}

TEST(CameraTest, DebugDrawShowsTheDirectionTheTargetAndTheViewVolume)
{
    zCCamera oCamera;
    oCamera.SetPos(zCVec3(0, 0, 0));
    oCamera.SetLookAt(zCVec3(0, 0, 4));
    oCamera.m_fNear = 0.5f;
    oCamera.m_fFar = 60.0f;
    zCFrustumRecorder oRenderer;
    oCamera.DebugDraw(oRenderer);
    ASSERT_EQ(oRenderer.GetNames(), (std::vector<std::string>{"line", "line", "frustum"}));
    EXPECT_EQ(oRenderer.m_vRecords[0].m_vv3Points, (std::vector<zCVec3>{zCVec3::Null, zCVec3::UnitZ}));
    EXPECT_EQ(oRenderer.m_vRecords[1].m_vv3Points, (std::vector<zCVec3>{zCVec3::Null, zCVec3(0, 0, 4)}));
    const zSImRecord& rFrustum = oRenderer.m_vRecords[2];
    EXPECT_EQ(rFrustum.m_vv3Points[0], zCVec3::Null);
    EXPECT_TRUE(rFrustum.m_vv3Points[1].IsWithinDistance(zCVec3::UnitZ, 1e-6f));
    EXPECT_FLOAT_EQ(rFrustum.m_vfValues[0], 70.0f * c_fDegrees);
    EXPECT_FLOAT_EQ(rFrustum.m_vfValues[1], 1.7777777f);
    EXPECT_EQ(rFrustum.m_vfValues[2], 0.5f);
    EXPECT_EQ(rFrustum.m_vfValues[3], 60.0f);

    oRenderer.Clear();
    oCamera.SetLookAt(zCVec3(0, 0, 1e-3f));
    oCamera.DebugDraw(oRenderer);
    EXPECT_EQ(oRenderer.GetNames(), (std::vector<std::string>{"line", "line"}));
}
