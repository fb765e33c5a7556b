#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

#include <cmath>

using namespace zMathTest;

namespace
{
// The rotation about X by e.x, then Y by e.y, then Z by e.z (fixed axes), built
// from the reference's angle-axis turns: it rotates column vectors as q v q*, so
// the first turn is the rightmost factor.
glm::quat _ReferenceEuler(const zCVec3& a_rv3Euler)
{
    return glm::angleAxis(a_rv3Euler.m_fZ, glm::vec3(0, 0, 1)) * glm::angleAxis(a_rv3Euler.m_fY, glm::vec3(0, 1, 0)) *
           glm::angleAxis(a_rv3Euler.m_fX, glm::vec3(1, 0, 0));
}
} // namespace

TEST(Quaternion, MatrixConversionsMatchTheReference)
{
    for (int iRound = 0; iRound < 500; ++iRound)
    {
        const zCQuaternion qVal = RandomRotation();
        // To matrix: the reference's column-major matrix has the same memory as ours.
        zCMatrix4 m4Val;
        m4Val.SetRotation(qVal);
        const glm::mat4 m4Reference = glm::mat4_cast(ToGlm(qVal));
        EXPECT_TRUE(NearAbsolute(m4Val.m_afValues, glm::value_ptr(m4Reference), 16, 1e-6f));

        // From matrix: both signs are the same rotation. The trace branch runs down to
        // trace + 1 = 1e-4, where w = sqrt(trace + 1) / 2 keeps about four digits.
        zCQuaternion qBack;
        qBack.SetFromAxes(m4Val.GetRow3(0), m4Val.GetRow3(1), m4Val.GetRow3(2));
        EXPECT_TRUE(SameRotation(qBack, glm::quat_cast(glm::mat3(m4Reference)), 1e-4f));
        EXPECT_TRUE(SameRotation(qBack, ToGlm(qVal), 1e-4f));

        // Turning a vector agrees with the matrix's rows and with the reference.
        const zCVec3 v3Val = RandomVec3();
        zCVec3 v3Rotated, v3Back;
        qVal.Rotate(v3Rotated, v3Val);
        const glm::vec3 v3Reference = ToGlm(qVal) * ToGlm(v3Val);
        EXPECT_TRUE(NearAbsolute(&v3Rotated.m_fX, &v3Reference.x, 3, 1e-4f));
        const zCVec3 v3ByMatrix = m4Val.TransformVector(v3Val);
        EXPECT_TRUE(NearAbsolute(&v3Rotated.m_fX, &v3ByMatrix.m_fX, 3, 1e-4f));
        qVal.InverseRotate(v3Back, v3Rotated);
        EXPECT_TRUE(NearAbsolute(&v3Back.m_fX, &v3Val.m_fX, 3, 1e-4f));
    }
    // The trace branches: identity, and the half turn about Y taking the Y branch.
    zCQuaternion qVal;
    qVal.SetFromAxes(zCVec3::UnitX, zCVec3::UnitY, zCVec3::UnitZ);
    EXPECT_TRUE(SameRotation(qVal, glm::quat(1, 0, 0, 0), 0.0f));
    qVal.SetFromAxes(zCVec3(-1, 0, 0), zCVec3::UnitY, zCVec3(0, 0, -1));
    EXPECT_EQ(qVal.m_fY, 1.0f);
    EXPECT_EQ(qVal.m_fW, 0.0f);
}

TEST(Quaternion, EulerAnglesInTheirOrderMatchTheReference)
{
    for (int iRound = 0; iRound < 500; ++iRound)
    {
        const zCVec3 v3Euler(Uniform(-3.1f, 3.1f), Uniform(-1.5f, 1.5f), Uniform(-3.1f, 3.1f));
        const glm::quat qReference = _ReferenceEuler(v3Euler);
        zCQuaternion qVal;
        qVal.SetFromEuler(v3Euler);
        EXPECT_TRUE(SameRotation(qVal, qReference, 1e-6f));

        // The matrix builder uses the same order.
        zCMatrix4 m4Val;
        m4Val.SetRotationFromEuler(v3Euler);
        EXPECT_TRUE(NearAbsolute(m4Val.m_afValues, glm::value_ptr(glm::mat4_cast(qReference)), 16, 1e-5f));
        zCMatrix4 m4Inverse;
        m4Inverse.SetInverseRotationFromEuler(v3Euler);
        EXPECT_TRUE(
            NearAbsolute(m4Inverse.m_afValues, glm::value_ptr(glm::mat4_cast(glm::inverse(qReference))), 16, 1e-5f));

        // Back to angles: the reference reads (pitch, yaw, roll) with the same formulas.
        const zCVec3 v3Back = qVal.ComputeEuler();
        const glm::vec3 v3ReferenceBack = glm::eulerAngles(qReference);
        EXPECT_TRUE(NearAbsolute(&v3Back.m_fX, &v3Euler.m_fX, 3, 2e-3f));
        EXPECT_TRUE(NearAbsolute(&v3Back.m_fX, &v3ReferenceBack.x, 3, 2e-3f));
    }
}

TEST(Quaternion, SlerpMatchesTheReference)
{
    for (int iRound = 0; iRound < 1000; ++iRound)
    {
        const zCQuaternion qA = RandomRotation();
        // Half of the pairs close together, where the blend turns linear.
        const zCQuaternion qB = (iRound % 2 == 0) ? RandomRotation()
                                                  : [&qA]
        {
            zCQuaternion qNear;
            zCQuaternion::Mul(qNear, qA, zCQuaternion(Uniform(-0.6f, 0.6f), RandomUnitVec3()));
            return qNear;
        }();
        const float fT = Uniform(0.0f, 1.0f);
        zCQuaternion qOut;
        zCQuaternion::Slerp(qOut, qA, qB, fT);
        const glm::quat qReference = glm::slerp(ToGlm(qA), ToGlm(qB), fT);
        const float fCos = zAbs(glm::dot(ToGlm(qA), ToGlm(qB)));
        // Below the 0.05 switch the normalised linear blend strays from the arc by at
        // most 5.2e-4 (at cos = 0.95, t near 0.2); above it both follow the arc. The
        // reference negates q1 where we negate q0: compare up to sign.
        EXPECT_TRUE(SameRotation(qOut, qReference, (1.0f - fCos < 0.05f) ? 6e-4f : 2e-5f)) << fCos << " t " << fT;
        EXPECT_TRUE(NearRelative(
            qOut.m_fX * qOut.m_fX + qOut.m_fY * qOut.m_fY + qOut.m_fZ * qOut.m_fZ + qOut.m_fW * qOut.m_fW, 1.0f));
    }
    const zCQuaternion qA(0.5f, 0.5f, 0.5f, 0.5f), qNegA(-0.5f, -0.5f, -0.5f, -0.5f);
    zCQuaternion qOut;
    zCQuaternion::Slerp(qOut, qA, qNegA, 0.3f); // q1 = -q0: q1 for every t
    EXPECT_EQ(qOut.m_fX, -0.5f);
    EXPECT_EQ(qOut.m_fW, -0.5f);
    zCQuaternion::Slerp(qOut, qA, zCQuaternion(0.0f, 0.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(qOut.m_fX, 0.5f);
}

TEST(Quaternion, BuildersAndEdgeCases)
{
    const zCQuaternion qQuarterY(zCt::fPi_2, zCVec3::UnitY);
    EXPECT_FLOAT_EQ(qQuarterY.m_fY, 0.7071068f);
    EXPECT_FLOAT_EQ(qQuarterY.m_fW, 0.7071068f);
    EXPECT_FLOAT_EQ(qQuarterY.ComputeAtXZAngle(), zCt::fPi_2);
    EXPECT_EQ(zCQuaternion().ComputeAtXZAngle(), 0.0f);
    const zCQuaternion qUnnormalised(zCt::fPi_2, zCVec3(0, 2, 0));
    EXPECT_FLOAT_EQ(qUnnormalised.m_fY, 1.4142135f);

    zCQuaternion qVal;
    qVal.SetFromAtUp(zCVec3::UnitX, zCVec3::UnitY);
    EXPECT_TRUE(SameRotation(qVal, ToGlm(qQuarterY), 1e-6f));
    qVal.SetFromAtUp(zCVec3::UnitY, zCVec3::UnitY); // at parallel to up: X falls back to +X
    zCVec3 v3X;
    qVal.GetAxisX(v3X);
    EXPECT_TRUE(v3X.IsWithinDistance(zCVec3::UnitX, 1e-6f));

    // 135 degrees about +Z.
    qVal.SetRotationFromTo(zCVec3::UnitX, zCVec3(-1, 1, 0), zCVec3::UnitY);
    EXPECT_TRUE(SameRotation(qVal, glm::angleAxis(0.75f * zCt::fPi, glm::vec3(0, 0, 1)), 1e-6f));
    qVal.SetRotationFromTo(zCVec3::UnitX, zCVec3(-1, 0, 0), zCVec3::UnitY);
    EXPECT_EQ(qVal.m_fY, 1.0f);
    EXPECT_EQ(qVal.m_fW, 0.0f);
    qVal.SetRotationFromTo(zCVec3::UnitX, zCVec3(2, 0, 0), zCVec3::UnitY);
    EXPECT_EQ(qVal.m_fW, 1.0f);
    for (int iRound = 0; iRound < 100; ++iRound)
    {
        const zCVec3 v3From = RandomUnitVec3(), v3To = RandomUnitVec3();
        qVal.SetRotationFromTo(v3From, v3To, zCVec3::UnitY);
        zCVec3 v3Turned;
        qVal.Rotate(v3Turned, v3From);
        EXPECT_TRUE(v3Turned.IsWithinDistance(v3To, 1e-5f));
    }

    qVal = zCQuaternion(0, 0, 0, 0);
    qVal.Normalize();
    EXPECT_EQ(qVal.m_fW, 1.0f);

    // Wrapped angles never reach +pi.
    qVal.SetFromEuler(zCVec3(zCt::fPi, 0.0f, 0.0f));
    EXPECT_LT(qVal.Ui_ComputeEuler().m_fX, zCt::fPi);

    // Mul: a, then b.
    zCQuaternion qAB;
    zCQuaternion::Mul(qAB, zCQuaternion(zCt::fPi_2, zCVec3::UnitX), qQuarterY);
    zCVec3 v3Out;
    qAB.Rotate(v3Out, zCVec3::UnitY); // +Y -> +Z about X, then +Z -> +X about Y
    EXPECT_TRUE(v3Out.IsWithinDistance(zCVec3::UnitX, 1e-6f));
    zCQuaternion qRelative;
    zCQuaternion::MulConjugateLeft(qRelative, qAB, qQuarterY);
    EXPECT_TRUE(SameRotation(qRelative, glm::angleAxis(zCt::fPi_2, glm::vec3(1, 0, 0)), 1e-6f));

    zMath::InverseRotateAroundPivot(v3Out, zCVec3(1, 0, 2), zCVec3(1, 0, 1), qQuarterY);
    EXPECT_TRUE(v3Out.IsWithinDistance(zCVec3(-1, 0, 0), 1e-6f));

    zCExpectAssertions oExpect;
    qVal.SetRotationFromTo(zCVec3::UnitX, zCVec3::UnitY, zCVec3::Null);
    EXPECT_TRUE(oExpect.Has("a_v3SingularityAxis.IsNormalizable()"));
    const zCQuaternion qLookUp(-zCt::fPi_2, zCVec3::UnitX); // At straight up
    const float fAngle = qLookUp.ComputeAtXZAngle();
    EXPECT_TRUE(oExpect.Has("zAbs(fAtX) > zCt::fNormalizableFloatEpsilon"));
    EXPECT_EQ(zAbs(fAngle), zCt::fPi_2);
}
