#include "Math/zCAsymptoticAngle.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

#include <limits>

TEST(Axis, SnappingAndDominantAxes)
{
    const zCVec3 &v3X = zCVec3::UnitX, &v3Y = zCVec3::UnitY, &v3Z = zCVec3::UnitZ;
    struct zSCase
    {
        zCVec3 m_v3Val;
        zAxis3d::EType m_eSnap, m_eDominant, m_eDominantXZ;
    };
    const zSCase aCases[] = {
        {zCVec3(0.1f, 0.9f, 0), zAxis3d::PlusY, zAxis3d::PlusY, zAxis3d::PlusX},
        {zCVec3(0, 0, -2), zAxis3d::MinusZ, zAxis3d::MinusZ, zAxis3d::MinusZ},
        {zCVec3(1, 1, 0), zAxis3d::PlusX, zAxis3d::PlusX, zAxis3d::PlusX},  // first of equal dots
        {zCVec3(1, -1, 0), zAxis3d::PlusX, zAxis3d::PlusX, zAxis3d::PlusX}, // Y only wins when strictly larger
        {zCVec3(0, 5, 0), zAxis3d::PlusY, zAxis3d::PlusY, zAxis3d::MinusZ}, // x = z and z not positive
        {zCVec3(0, 0, -0.0f), zAxis3d::PlusX, zAxis3d::MinusZ, zAxis3d::MinusZ},
        {zCVec3(0, 0, 0), zAxis3d::PlusX, zAxis3d::PlusZ, zAxis3d::MinusZ},
    };
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EQ(zAxis3d::Snap(rCase.m_v3Val, v3X, v3Y, v3Z), rCase.m_eSnap);
        EXPECT_EQ(zAxis3d::GetDominantAxis(rCase.m_v3Val), rCase.m_eDominant);
        EXPECT_EQ(zAxis3d::GetDominantAxisIndex(rCase.m_v3Val), zUInt(rCase.m_eDominant) % 3);
        EXPECT_EQ(zAxis3d::GetDominantAxisXZ(rCase.m_v3Val), rCase.m_eDominantXZ);
    }
    // In a turned frame.
    const zCVec3 v3A(0, 0, 1), v3B(-1, 0, 0);
    EXPECT_EQ(zAxis3d::SnapToTwoAxes(zCVec3(0.2f, 0, 3), v3A, v3B), zAxis3d::PlusX);
    EXPECT_EQ(zAxis3d::SnapToTwoAxes(zCVec3(0.2f, 0, 0.1f), v3A, v3B), zAxis3d::MinusZ);
    EXPECT_EQ(zAxis3d::Snap(zCVec3(0, -1, 0), v3A, v3B, v3Y), zAxis3d::MinusZ);

    zUInt u1 = 9, u2 = 9;
    zAxis3d::GetOtherAxes(0, u1, u2);
    EXPECT_EQ(u1 * 10 + u2, 21u);
    zAxis3d::GetOtherAxes(1, u1, u2);
    EXPECT_EQ(u1 * 10 + u2, 2u);
    zAxis3d::GetOtherAxes(2, u1, u2);
    EXPECT_EQ(u1 * 10 + u2, 1u);
    const float afX[] = {1, 0, -3}, afY[] = {1, -2, 3}, afZ[] = {0, 2, 1};
    EXPECT_EQ(zAxis3d::GetDominantAxisAt(0, afX, afY, afZ), zAxis3d::PlusX);
    EXPECT_EQ(zAxis3d::GetDominantAxisAt(1, afX, afY, afZ), zAxis3d::PlusY);
    EXPECT_EQ(zAxis3d::GetDominantAxisAt(2, afX, afY, afZ), zAxis3d::PlusX);

    for (zInt iAxis = 0; iAxis < 3; ++iAxis)
        EXPECT_EQ(zAxis3d::GetUnitVector(zAxis3d::EType(iAxis + 3)),
                  zAxis3d::GetUnitVector(zAxis3d::EType(iAxis)) * -1.0f);

    zCExpectAssertions oExpect;
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(zAxis3d::Snap(zCVec3(fNaN, 0, 0), v3X, v3Y, v3Z), zAxis3d::PlusX);
    EXPECT_TRUE(oExpect.Has("zInt(eAxisDotMax) != zInt(zAxis3d::_Count)"));
    oExpect.Clear();
    zEnumStructCast<zAxis3d>(6);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].Operand("a_szGreaterValueName"), "zInt(t_EnumStruct::_Count)");
    EXPECT_EQ(oExpect[0].Operand("a_iLesserValue"), "6");
}

TEST(Axis, HeadingsAndAngles)
{
    EXPECT_FLOAT_EQ(zComputeYawDelta(zCVec3::UnitZ, zCVec3::UnitX), zCt::fPi_2);
    EXPECT_EQ(zComputeYawDelta(zCVec3(0, 0, -1), zCVec3::UnitZ), -zCt::fPi);         // +pi is excluded
    EXPECT_FLOAT_EQ(zComputeYawDelta(zCVec3(1, 5, 0), zCVec3(-1, 0, 0)), -zCt::fPi); // z near 0: +-pi/2 headings
    EXPECT_FLOAT_EQ(zComputeAngleBetween(zCVec3::UnitX, zCVec3(-2, 0, 0)), zCt::fPi);
    EXPECT_FLOAT_EQ(zComputeAngleBetween(zCVec3::UnitX, zCVec3(0, 0, 3)), zCt::fPi_2);
    EXPECT_EQ(zComputeAngleBetween(zCVec3::Null, zCVec3::UnitX), 0.0f);

    zCVec3 v3Out;
    zMath::CrossNormalized(zCVec3(2, 0, 0), zCVec3(0, 3, 0), zCVec3::UnitY, v3Out);
    EXPECT_EQ(v3Out, zCVec3::UnitZ);
    zMath::CrossNormalized(zCVec3(2, 0, 0), zCVec3(-1, 0, 0), zCVec3::UnitY, v3Out);
    EXPECT_EQ(v3Out, zCVec3::UnitY);
}

TEST(AsymptoticAngle, TakesTheShorterArcWithoutOvershoot)
{
    zCAsymptoticAngle oAngle;
    oAngle.m_fCurrentAngle = 3.0f;
    oAngle.m_fTargetAngle = -3.0f;
    oAngle.m_fSpeed = 3.0f;
    // Through +pi: 3 + 0.75 (2 pi - 6), wrapped.
    EXPECT_NEAR(oAngle.UpdateCurrentAngle(1.0f), 3.0f + 0.75f * (zCt::f2Pi - 6.0f) - zCt::f2Pi, 1e-5f);
    for (int iStep = 0; iStep < 50; ++iStep)
    {
        const float fBefore = zAbs(oAngle.m_fTargetAngle - oAngle.m_fCurrentAngle);
        oAngle.UpdateCurrentAngle(0.1f);
        EXPECT_LE(zAbs(oAngle.m_fTargetAngle - oAngle.m_fCurrentAngle), fBefore);
    }

    zCExpectAssertions oExpect;
    oAngle.m_fCurrentAngle = oAngle.m_fTargetAngle = 10.0f; // equal: returns before the difference checks
    EXPECT_EQ(oAngle.UpdateCurrentAngle(1.0f), 10.0f);
    EXPECT_EQ(oExpect.Count(), 2u); // both angle ranges
    oExpect.Clear();
    oAngle.m_fCurrentAngle = 0.0f;
    oAngle.m_fTargetAngle = 1.0f;
    oAngle.m_fSpeed = 0.0f;
    oAngle.UpdateCurrentAngle(0.0f);
    EXPECT_TRUE(oExpect.Has("a_fDeltaTime > 0.0f"));
    EXPECT_TRUE(oExpect.Has("m_fSpeed > 0.0f"));
    oExpect.Clear();
    EXPECT_EQ(zMath::IterativeAsymptote(0.0f, 10.0f, 1.0f), 5.0f);
    zMath::IterativeAsymptote(0.0f, 10.0f, -1.0f);
    EXPECT_TRUE(oExpect.Has("a_fPower >= 0.0f"));
}

TEST(AngleWrapping, EndsInRangeForAnyFiniteAngle)
{
    const float afAngles[] = {0.0f, 3.14159274f, -3.14159274f, 7.0f, -7.0f, 1000.0f, -12345.5f, 1e30f, -1e30f, 3e38f};
    for (float fAngle : afAngles)
    {
        const float fWrapped = zMath::WrapAngle(fAngle);
        EXPECT_GE(fWrapped, -zCt::fPi) << fAngle;
        EXPECT_LT(fWrapped, zCt::fPi) << fAngle;
    }
    EXPECT_FLOAT_EQ(zMath::WrapAngle(7.0f), 7.0f - zCt::f2Pi);
}
