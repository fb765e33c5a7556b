#include "Math/zCBox2.h"
#include "Math/zCMatrix2.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace zMathTest;

namespace
{
zCMatrix4 _RandomMatrix(float a_fRange = 2.0f)
{
    zCMatrix4 m4Val;
    for (float& rfVal : m4Val.m_afValues)
        rfVal = Uniform(-a_fRange, a_fRange);
    return m4Val;
}

// A world matrix: rotation, positive scale and translation.
zCMatrix4 _RandomTransform()
{
    return zCMatrix4(RandomVec3(), RandomRotation(), RandomVec3(0.5f, 2.0f));
}

zCMatrix4 _Translation(const zCVec3& a_rv3Val)
{
    zCMatrix4 m4Val;
    m4Val.SetAxesAndTranslation(zCVec3::UnitX, zCVec3::UnitY, zCVec3::UnitZ, a_rv3Val);
    return m4Val;
}
} // namespace

TEST(Matrix4, ProductsMatchTheReference)
{
    for (int iRound = 0; iRound < 500; ++iRound)
    {
        const zCMatrix4 m4A = _RandomMatrix(), m4B = _RandomMatrix(), m4C = _RandomMatrix(), m4D = _RandomMatrix();
        // Rows here, columns in the reference: the same floats are each other's
        // transpose, so "b, then a" (the row product b a) is the reference's a * b.
        const glm::mat4 m4Reference = ToGlm(m4A) * ToGlm(m4B);
        zCMatrix4 m4Out;
        zCMatrix4::Mul(m4Out, m4A, m4B);
        EXPECT_TRUE(NearRelative(m4Out.m_afValues, glm::value_ptr(m4Reference), 16));
        zCMatrix4::MulScalar(m4Out, m4A, m4B);
        EXPECT_TRUE(NearRelative(m4Out.m_afValues, glm::value_ptr(m4Reference), 16));
        alignas(16) zCMatrix4 m4Aligned, m4AlignedB = m4B;
        m4Aligned.MulAligned16(m4A, m4AlignedB);
        EXPECT_TRUE(NearRelative(m4Aligned.m_afValues, glm::value_ptr(m4Reference), 16));

        // Out may be an operand.
        zCMatrix4 m4InPlace = m4A;
        zCMatrix4::Mul(m4InPlace, m4InPlace, m4B);
        zCMatrix4::Mul(m4Out, m4A, m4B);
        EXPECT_EQ(std::memcmp(&m4InPlace, &m4Out, sizeof(m4Out)), 0);

        zCMatrix4::Mul(m4Out, m4A, m4B, m4C, m4D);
        const glm::mat4 m4Reference4 = ToGlm(m4A) * ToGlm(m4B) * (ToGlm(m4C) * ToGlm(m4D));
        EXPECT_TRUE(NearRelative(m4Out.m_afValues, glm::value_ptr(m4Reference4), 16, 8.0f));
        zCMatrix4::Mul(m4Out, m4A, m4B, m4C);
        const glm::mat4 m4Reference3 = ToGlm(m4A) * ToGlm(m4B) * ToGlm(m4C);
        EXPECT_TRUE(NearRelative(m4Out.m_afValues, glm::value_ptr(m4Reference3), 16, 4.0f));

        const zCVec4 v4Val(Uniform(-5, 5), Uniform(-5, 5), Uniform(-5, 5), Uniform(-5, 5));
        const zCVec4 v4Out = m4A.TransformVec4(v4Val);
        const glm::vec4 v4Reference = ToGlm(m4A) * glm::vec4(v4Val.m_fX, v4Val.m_fY, v4Val.m_fZ, v4Val.m_fW);
        EXPECT_TRUE(NearRelative(&v4Out.m_fX, &v4Reference.x, 4, 4.0f));
    }

    // b (a turn of +90 degrees about Y) applies first, then a (a move along +X).
    zCMatrix4 m4Turn;
    m4Turn.SetRotation(zCQuaternion(zCt::fPi_2, zCVec3::UnitY));
    zCMatrix4 m4Out;
    zCMatrix4::Mul(m4Out, _Translation(zCVec3::UnitX), m4Turn);
    EXPECT_TRUE(m4Out.TransformPoint(zCVec3::UnitX).IsWithinDistance(zCVec3(1, 0, -1), 1e-6f));

    const zCMatrix4 m4Src = _RandomTransform(), m4This = _RandomTransform();
    zCMatrix4 m4Affine = _RandomMatrix();
    m4This.MulAffine(m4Src, m4Affine);
    zCMatrix4::Mul(m4Out, m4This, m4Src);
    EXPECT_TRUE(NearRelative(m4Affine.m_afValues, m4Out.m_afValues, 16));
    EXPECT_EQ(m4Affine.m_afValues[3], 0.0f);
    EXPECT_EQ(m4Affine.m_afValues[15], 1.0f);
}

TEST(Matrix4, InverseAndDeterminantMatchTheReference)
{
    for (int iRound = 0; iRound < 500; ++iRound)
    {
        // Transforms, then random matrices kept away from singularity.
        zCMatrix4 m4Val = _RandomTransform();
        if (iRound % 2 == 1)
        {
            do
                m4Val = _RandomMatrix();
            while (zAbs(m4Val.ComputeDeterminant()) < 0.5f);
        }
        const glm::mat4 m4Reference = glm::inverse(ToGlm(m4Val));
        EXPECT_TRUE(NearRelative(m4Val.ComputeDeterminant(), glm::determinant(ToGlm(m4Val)), 4.0f));
        ASSERT_TRUE(m4Val.IsInvertible());
        zCMatrix4 m4Inverse;
        m4Inverse.Invert(m4Val);
        EXPECT_TRUE(NearAbsolute(m4Inverse.m_afValues, glm::value_ptr(m4Reference), 16, 1e-3f));
        zCMatrix4 m4Identity;
        zCMatrix4::Mul(m4Identity, m4Val, m4Inverse);
        EXPECT_TRUE(NearAbsolute(m4Identity.m_afValues, zCMatrix4().m_afValues, 16, 1e-4f));
    }

    // The bound: |det| must exceed 1e-9. Uniform scales s give det = s^3.
    struct zSCase
    {
        float m_fScale;
        bool m_bInvertible;
    };
    const zSCase aCases[] = {{1.1e-3f, true}, {1.01e-3f, true}, {0.99e-3f, false}, {0.5e-3f, false}, {0.0f, false}};
    for (const zSCase& rCase : aCases)
    {
        zCMatrix4 m4Val;
        m4Val.SetRotationAndScale(RandomRotation(), zCVec3::UnitAll * rCase.m_fScale);
        const float fReference = glm::determinant(ToGlm(m4Val));
        EXPECT_EQ(zAbs(fReference) > c_fMatrix4MinInveribleDeterminent, rCase.m_bInvertible) << rCase.m_fScale;
        EXPECT_EQ(m4Val.IsInvertible(), rCase.m_bInvertible) << rCase.m_fScale;
    }
    zCMatrix4 m4Singular;
    m4Singular.SetAxes(zCVec3::UnitX, zCVec3::Null, zCVec3::UnitZ);
    EXPECT_EQ(m4Singular.ComputeDeterminant(), 0.0f);
    EXPECT_FALSE(m4Singular.IsInvertible());
    EXPECT_EQ(zCMatrix4().ComputeDeterminant(), 1.0f);
    {
        zCExpectAssertions oExpect;
        zCMatrix4 m4Out;
        m4Out.Invert(m4Singular);
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "zAbs(a_fValDeterminent) > c_fMatrix4MinInveribleDeterminent");
        EXPECT_EQ(oExpect[0].Operand("zAbs(a_fValDeterminent)"), "0");
        EXPECT_EQ(oExpect[0].Operand("c_fMatrix4MinInveribleDeterminent"), "1e-09");
    }

    // A rigid transform inverts to the transposed rotation and -t R^-1.
    const zCQuaternion qRotation = RandomRotation();
    const zCVec3 v3Translation = RandomVec3();
    const zCMatrix4 m4Rigid(v3Translation, qRotation, zCVec3::UnitAll);
    zCMatrix4 m4Inverse;
    m4Inverse.Invert(m4Rigid);
    for (zUInt uRow = 0; uRow < 3; ++uRow)
        for (zUInt uColumn = 0; uColumn < 3; ++uColumn)
            EXPECT_NEAR(m4Inverse(uRow, uColumn), m4Rigid(uColumn, uRow), 1e-5f);
    zCVec3 v3Expected;
    qRotation.InverseRotate(v3Expected, v3Translation * -1.0f);
    EXPECT_TRUE(m4Inverse.GetRow3(3).IsWithinDistance(v3Expected, 1e-4f));

    zCMatrix4 m4Inverse3;
    m4Inverse3.Invert3x3(m4Rigid);
    zCMatrix4 m4Expected = m4Inverse;
    m4Expected.SetAxesAndTranslation(m4Inverse.GetRow3(0), m4Inverse.GetRow3(1), m4Inverse.GetRow3(2), zCVec3::Null);
    EXPECT_TRUE(NearAbsolute(m4Inverse3.m_afValues, m4Expected.m_afValues, 16, 1e-5f));
    m4Inverse3.Invert3x3(m4Singular); // singular: a copy of the 3x3 part
    EXPECT_EQ(m4Inverse3.GetRow3(0), zCVec3::UnitX);
    EXPECT_EQ(m4Inverse3.GetRow3(1), zCVec3::Null);
}

TEST(Matrix4, ViewAndProjectionMatchTheReference)
{
    // The reference writes the same memory for the same camera and the OpenGL
    // clip conventions (right-handed, depth -1 to 1): no conversion needed.
    for (int iRound = 0; iRound < 500; ++iRound)
    {
        const zCVec3 v3Eye = RandomVec3(), v3Target = RandomVec3();
        const zCVec3 v3Up = RandomUnitVec3();
        if (!(v3Target - v3Eye).Cross(v3Up).IsNormalizable())
            continue;
        zCMatrix4 m4View;
        m4View.SetLookAt(v3Eye, v3Target, v3Up);
        const glm::mat4 m4Reference = glm::lookAtRH(ToGlm(v3Eye), ToGlm(v3Target), ToGlm(v3Up));
        EXPECT_TRUE(NearAbsolute(m4View.m_afValues, glm::value_ptr(m4Reference), 16, 1e-4f));
        // The target lies on the view's -Z axis.
        const zCVec3 v3InView = m4View.TransformPoint(v3Target);
        EXPECT_NEAR(v3InView.m_fX, 0.0f, 1e-4f);
        EXPECT_NEAR(v3InView.m_fY, 0.0f, 1e-4f);
        EXPECT_LT(v3InView.m_fZ, 0.0f);

        const float fFovY = Uniform(0.2f, 2.5f), fAspect = Uniform(0.5f, 2.5f);
        const float fNear = Uniform(0.05f, 1.0f), fFar = fNear + Uniform(1.0f, 1000.0f);
        zCMatrix4 m4Projection;
        m4Projection.SetPerspective(fFovY, fAspect, fNear, fFar);
        const glm::mat4 m4ReferencePerspective = glm::perspectiveRH_NO(fFovY, fAspect, fNear, fFar);
        EXPECT_TRUE(NearRelative(m4Projection.m_afValues, glm::value_ptr(m4ReferencePerspective), 16, 4.0f));

        const float fLeft = Uniform(-10, 0), fRight = fLeft + Uniform(1, 10);
        const float fBottom = Uniform(-10, 0), fTop = fBottom + Uniform(1, 10);
        m4Projection.SetOrthographic(fLeft, fTop, fRight, fBottom, fNear, fFar);
        const glm::mat4 m4ReferenceOrtho = glm::orthoRH_NO(fLeft, fRight, fBottom, fTop, fNear, fFar);
        EXPECT_TRUE(NearRelative(m4Projection.m_afValues, glm::value_ptr(m4ReferenceOrtho), 16, 4.0f));
    }

    zCMatrix4 m4View;
    m4View.SetLookAt(zCVec3(0, 0, 5), zCVec3::Null, zCVec3::UnitY);
    zCMatrix4 m4Expected = _Translation(zCVec3(0, 0, -5));
    EXPECT_TRUE(NearAbsolute(m4View.m_afValues, m4Expected.m_afValues, 16, 0.0f));
    m4View.SetLookAt(zCVec3(1, 2, 3), zCVec3(1, 2, 3), zCVec3::UnitY); // no direction: back is +Z
    EXPECT_EQ(m4View(2, 2), 1.0f);

    zCMatrix4 m4Projection;
    m4Projection.SetPerspective(zCt::fPi_2, 1.0f, 1.0f, 3.0f);
    const float afExpected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2, -1, 0, 0, -3, 0};
    EXPECT_TRUE(NearAbsolute(m4Projection.m_afValues, afExpected, 16, 1e-6f));
}

TEST(Matrix4, Builders)
{
    zCMatrix4 m4Val = _RandomMatrix();
    const zCMatrix4 m4Before = m4Val;
    m4Val.SetAxes(zCVec3::UnitY, zCVec3::UnitZ, zCVec3::UnitX); // translation and fourth column kept
    EXPECT_EQ(m4Val.GetRow3(3), m4Before.GetRow3(3));
    EXPECT_EQ(m4Val(0, 3), m4Before(0, 3));
    m4Val.SetAxesAndTranslation(zCVec3::UnitX, zCVec3::UnitY, zCVec3::UnitZ, zCVec3::Null);
    EXPECT_TRUE(m4Val.IsIdentity());
    m4Val.m_afValues[1] = -0.0f;
    EXPECT_FALSE(m4Val.IsIdentity()); // bytes, not values
    EXPECT_TRUE(m4Val.HasNoRotation());

    // Quarter turns: the world-axis builder against a quaternion, the frame one against a product.
    for (zInt iAxis = 0; iAxis < zAxis3d::_Count; ++iAxis)
    {
        const zAxis3d::EType eAxis = zAxis3d::EType(iAxis);
        m4Val.SetQuarterTurn(eAxis);
        zCMatrix4 m4Expected;
        m4Expected.SetRotation(zCQuaternion(zCt::fPi_2, zAxis3d::GetUnitVector(eAxis)));
        EXPECT_TRUE(NearAbsolute(m4Val.m_afValues, m4Expected.m_afValues, 16, 1e-6f)) << iAxis;

        const zCMatrix4 m4Frame = _RandomTransform();
        zCMatrix4 m4Turned = m4Frame;
        m4Turned.RotateQuarterTurn(eAxis);
        zCMatrix4 m4Local;
        m4Local.SetQuarterTurn(eAxis);
        zCMatrix4::Mul(m4Expected, m4Frame, m4Local); // the local turn first, then the frame
        EXPECT_TRUE(NearAbsolute(m4Turned.m_afValues, m4Expected.m_afValues, 16, 1e-5f)) << iAxis;
    }
    m4Val.SetQuarterTurn(zAxis3d::PlusY);
    EXPECT_TRUE(m4Val.TransformVector(zCVec3::UnitX).IsWithinDistance(zCVec3(0, 0, -1), 0.0f));

    // Frames from directions.
    const zCVec3 v3At = RandomUnitVec3();
    m4Val.SetAxesFromAtUp(v3At, zCVec3::UnitY);
    EXPECT_TRUE(m4Val.IsOrthonormal());
    EXPECT_EQ(m4Val.GetRow3(2), v3At);
    zCVec3 v3Normal, v3Binormal;
    zComputeNormalAndBinormal(v3Normal, v3Binormal, v3At, zCVec3::UnitY);
    EXPECT_TRUE(m4Val.GetRow3(0).IsWithinDistance(v3Normal, 1e-6f));
    m4Val.SetAxesFromUp(zCVec3::UnitY, zCVec3::UnitY); // degenerate: +X
    EXPECT_EQ(m4Val.GetRow3(0), zCVec3::UnitX);
    m4Val.SetAxesFromX(zCVec3::UnitX);
    EXPECT_TRUE(m4Val.IsOrthonormal());
    m4Val.SetRotation(RandomRotation());
    m4Val.ReorthogonalizeAroundY(RandomUnitVec3());
    EXPECT_TRUE(m4Val.IsOrthonormal());

    // Euler turns about a pivot keep it in place.
    const zCVec3 v3Euler = RandomVec3(-3, 3), v3Pivot = RandomVec3();
    m4Val.SetRotationFromEulerAroundPivot(v3Euler, v3Pivot);
    EXPECT_TRUE(m4Val.TransformPoint(v3Pivot).IsWithinDistance(v3Pivot, 1e-4f));
    const zCMatrix4 m4Frame = _RandomTransform();
    zCMatrix4 m4Rotated = m4Frame, m4Euler, m4Expected;
    m4Rotated.RotateByEuler(v3Euler);
    m4Euler.SetRotationFromEuler(v3Euler);
    zCMatrix4::Mul(m4Expected, m4Euler, m4Frame);
    EXPECT_TRUE(NearAbsolute(m4Rotated.m_afValues, m4Expected.m_afValues, 12, 1e-5f));
    EXPECT_EQ(m4Rotated.GetRow3(3), m4Frame.GetRow3(3));

    // Moves.
    m4Val = m4Frame;
    m4Val.TranslateLocal(zCVec3::UnitZ);
    EXPECT_TRUE(m4Val.GetRow3(3).IsWithinDistance(m4Frame.TransformPoint(zCVec3::UnitZ), 1e-5f));
    m4Val.TranslateLocalBack(zCVec3::UnitZ);
    EXPECT_TRUE(m4Val.GetRow3(3).IsWithinDistance(m4Frame.GetRow3(3), 1e-5f));
    m4Val.PreTranslate(m4Frame, zCVec3(1, 2, 3));
    EXPECT_TRUE(m4Val.GetRow3(3).IsWithinDistance(m4Frame.TransformPoint(zCVec3(1, 2, 3)), 1e-5f));

    // A turn about a pivot: the pivot stays, other points turn about it.
    m4Val = zCMatrix4(zCVec3(3, 0, 0), zCQuaternion(), zCVec3::UnitAll);
    m4Val.RotateAroundPivot(zCVec3(1, 0, 0), zCVec3::UnitY, zCt::fPi_2);
    EXPECT_TRUE(m4Val.GetRow3(3).IsWithinDistance(zCVec3(1, 0, -2), 1e-6f));
    EXPECT_TRUE(m4Val.GetRow3(0).IsWithinDistance(zCVec3(0, 0, -1), 1e-6f));
}

TEST(Matrix4, InterpolationAndAxisMaintenance)
{
    zCMatrix4 m4A(RandomVec3(), RandomRotation(), zCVec3(2, 3, 4)), m4B = _RandomTransform(), m4Out;
    m4Out.Interpolate(m4A, m4B, 0.0f);
    EXPECT_EQ(std::memcmp(&m4Out, &m4A, sizeof(m4A)), 0); // scale included
    m4Out.Interpolate(m4A, m4B, 0.5f);
    EXPECT_TRUE(m4Out.IsOrthonormal());
    EXPECT_TRUE(m4Out.GetRow3(3).IsWithinDistance((m4A.GetRow3(3) + m4B.GetRow3(3)) * 0.5f, 1e-5f));

    zCVec3 v3Scale;
    m4Out = m4A;
    ASSERT_TRUE(m4Out.NormalizeAxes(v3Scale));
    EXPECT_TRUE(v3Scale.IsWithinDistance(zCVec3(2, 3, 4), 1e-5f));
    EXPECT_TRUE(m4Out.IsOrthonormal());
    m4Out = m4A;
    EXPECT_NEAR(m4Out.NormalizeAxesUnchecked(), 4.0f, 1e-5f);
    m4Out.SetAxes(zCVec3::UnitX, zCVec3::UnitY, zCVec3(0, 0, 0.001f));
    const zCMatrix4 m4Degenerate = m4Out;
    v3Scale = zCVec3(7, 7, 7);
    EXPECT_FALSE(m4Out.NormalizeAxes(v3Scale));
    EXPECT_EQ(std::memcmp(&m4Out, &m4Degenerate, sizeof(m4Out)), 0);
    EXPECT_EQ(v3Scale, zCVec3(7, 7, 7));

    zCMatrix4 m4Scaled;
    m4Scaled.SetAxes(zCVec3(0, 2, 0), zCVec3(-1, 0, 0), zCVec3(0, 0, 0.5f));
    EXPECT_EQ(m4Scaled.ComputeInverseSquaredAxisLengths(), zCVec3(0.25f, 1.0f, 4.0f));
    m4Scaled.SetAxes(zCVec3(1.01f, 0, 0), zCVec3::UnitY, zCVec3::UnitZ);
    EXPECT_FALSE(m4Scaled.IsOrthonormal());
    EXPECT_TRUE(zCMatrix4().IsOrthonormal());
    EXPECT_TRUE(m4A.IsValid());
    m4Scaled.m_afValues[13] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(m4Scaled.IsValid());
    m4Scaled.m_afValues[13] = 0.0f;
    m4Scaled.m_afValues[15] = std::numeric_limits<float>::quiet_NaN(); // the fourth column is not tested
    EXPECT_TRUE(m4Scaled.IsValid());
}

TEST(Matrix4, ArrayTransformsMatchTheSingleForms)
{
    // 11 elements: two groups of four through the lanes, then three one by one.
    const zCMatrix4 m4Val = _RandomTransform();
    zCMatrix4 m4Projective = m4Val;
    m4Projective.m_afValues[3] = 0.1f;
    m4Projective.m_afValues[7] = -0.2f;
    m4Projective.m_afValues[11] = 0.05f;
    m4Projective.m_afValues[15] = 20.0f;
    std::vector<zCVec3> av3In(11), av3Out(11);
    for (zCVec3& rv3Val : av3In)
        rv3Val = RandomVec3();
    const zCMatrix4 m4Rigid(RandomVec3(), RandomRotation(), zCVec3::UnitAll);

    m4Val.TransformPoint(av3In.data(), av3Out.data(), 11);
    for (zUInt u = 0; u < 11; ++u)
    {
        EXPECT_EQ(av3Out[u], m4Val.TransformPoint(av3In[u])) << u;
        const glm::vec4 v4Reference = ToGlm(m4Val) * glm::vec4(ToGlm(av3In[u]), 1.0f);
        EXPECT_TRUE(NearRelative(&av3Out[u].m_fX, &v4Reference.x, 3, 4.0f));
        // Local coordinates come back through the scaled inverse.
        EXPECT_TRUE(m4Val.InverseTransformPoint(av3Out[u]).IsWithinDistance(av3In[u], 1e-4f));
    }
    m4Val.TransformVectors(av3In.data(), av3Out.data(), 11);
    for (zUInt u = 0; u < 11; ++u)
        EXPECT_EQ(av3Out[u], m4Val.TransformVector(av3In[u])) << u;
    m4Projective.TransformPointsProjective(av3In.data(), av3Out.data(), 11);
    for (zUInt u = 0; u < 11; ++u)
    {
        const glm::vec4 v4Clip = ToGlm(m4Projective) * glm::vec4(ToGlm(av3In[u]), 1.0f);
        const glm::vec3 v3Reference = glm::vec3(v4Clip) / v4Clip.w;
        EXPECT_TRUE(NearAbsolute(&av3Out[u].m_fX, &v3Reference.x, 3, 1e-4f));
    }
    m4Projective.TransformVectorProjective(av3In.data(), av3Out.data(), 11);
    for (zUInt u = 0; u < 11; ++u)
        EXPECT_EQ(av3Out[u], m4Projective.TransformVectorProjective(av3In[u])) << u;
    m4Val.InverseTransformPoint(av3In.data(), av3Out.data(), 11);
    for (zUInt u = 0; u < 11; ++u)
        EXPECT_EQ(av3Out[u], m4Val.InverseTransformPoint(av3In[u])) << u;
    m4Rigid.InverseTransformPointOrthonormal(av3In.data(), av3Out.data(), 11);
    for (zUInt u = 0; u < 11; ++u)
    {
        EXPECT_EQ(av3Out[u], m4Rigid.InverseTransformPointOrthonormal(av3In[u])) << u;
        EXPECT_TRUE(m4Rigid.TransformPoint(av3Out[u]).IsWithinDistance(av3In[u], 1e-4f));
    }
    m4Rigid.InverseTransformVector(av3In.data(), av3Out.data(), 11);
    for (zUInt u = 0; u < 11; ++u)
        EXPECT_EQ(av3Out[u], m4Rigid.InverseTransformVector(av3In[u])) << u;
    m4Val.InverseTransformVectorScaled(av3In.data(), av3Out.data(), 11);
    for (zUInt u = 0; u < 11; ++u)
    {
        EXPECT_EQ(av3Out[u], m4Val.InverseTransformVectorScaled(av3In[u])) << u;
        const zCVec3 v3Expected(m4Val.GetRow3(0).Dot(av3In[u]) / m4Val.GetRow3(0).GetSquaredNorm(),
                                m4Val.GetRow3(1).Dot(av3In[u]) / m4Val.GetRow3(1).GetSquaredNorm(),
                                m4Val.GetRow3(2).Dot(av3In[u]) / m4Val.GetRow3(2).GetSquaredNorm());
        EXPECT_TRUE(av3Out[u].IsWithinDistance(v3Expected, 1e-5f));
    }

    // In place.
    std::vector<zCVec3> av3InPlace = av3In;
    m4Val.TransformPoint(av3InPlace.data(), av3InPlace.data(), 11);
    for (zUInt u = 0; u < 11; ++u)
        EXPECT_EQ(av3InPlace[u], m4Val.TransformPoint(av3In[u]));

    // Rotations through the frame.
    const zCQuaternion qVal = RandomRotation();
    zCQuaternion qOut, qBack;
    m4Rigid.TransformRotation(qVal, qOut);
    zCQuaternion qExpected, qFrame;
    qFrame.SetFromAxes(m4Rigid.GetRow3(0), m4Rigid.GetRow3(1), m4Rigid.GetRow3(2));
    zCQuaternion::Mul(qExpected, qVal, qFrame);
    EXPECT_TRUE(SameRotation(qOut, ToGlm(qExpected), 1e-4f));
    m4Rigid.InverseTransformRotation(qOut, qBack);
    EXPECT_TRUE(SameRotation(qBack, ToGlm(qVal), 1e-4f));
    m4Rigid.InverseTransformRotationOrthonormal(qOut, qBack);
    EXPECT_TRUE(SameRotation(qBack, ToGlm(qVal), 1e-4f));
}

TEST(Matrix4, AlignedFormsCheckTheirOperands)
{
    alignas(16) float afStorage[20] = {};
    zCMatrix4* pMisaligned = reinterpret_cast<zCMatrix4*>(afStorage + 1);
    alignas(16) zCMatrix4 m4Aligned = _RandomTransform();
    zCExpectAssertions oExpect;
    pMisaligned->CopyAligned16(m4Aligned); // reported, then copied without aligned loads
    EXPECT_TRUE(oExpect.Has("zIsAligned(this, 16)"));
    EXPECT_EQ(std::memcmp(pMisaligned, &m4Aligned, sizeof(m4Aligned)), 0);
    oExpect.Clear();
    m4Aligned.MulAligned16(zCMatrix4(), *pMisaligned);
    EXPECT_TRUE(oExpect.Has("zIsAligned(&a_m4Val2, 16)"));
    EXPECT_EQ(std::memcmp(pMisaligned, &m4Aligned, sizeof(m4Aligned)), 0);
}

TEST(Matrix2, InverseAndProducts)
{
    // The rotation by theta about a pivot inverts to the rotation by -theta about it.
    const float fAngle = 0.7f, fCos = std::cos(fAngle), fSin = std::sin(fAngle);
    const float fPX = 3.0f, fPY = -2.0f;
    const auto AboutPivot = [fPX, fPY](float a_fCos, float a_fSin)
    {
        return zCMatrix2(a_fCos, a_fSin, -a_fSin, a_fCos, fPX - (fPX * a_fCos - fPY * a_fSin),
                         fPY - (fPX * a_fSin + fPY * a_fCos));
    };
    zCMatrix2 m2Inverse;
    m2Inverse.Inverse(AboutPivot(fCos, fSin));
    const zCMatrix2 m2Expected = AboutPivot(fCos, -fSin);
    EXPECT_TRUE(NearAbsolute(&m2Inverse.m_f00, &m2Expected.m_f00, 6, 1e-5f));
    zCMatrix2 m2Product;
    zCMatrix2::Mul(m2Product, AboutPivot(fCos, fSin), m2Inverse);
    const zCMatrix2 m2Identity;
    EXPECT_TRUE(NearAbsolute(&m2Product.m_f00, &m2Identity.m_f00, 6, 1e-5f));

    // b, then a: a move by (1, 0) after a quarter turn.
    const zCMatrix2 m2Turn(0, 1, -1, 0, 0, 0), m2Move(1, 0, 0, 1, 1, 0);
    zCMatrix2::Mul(m2Product, m2Move, m2Turn);
    EXPECT_EQ(m2Product, zCMatrix2(0, 1, -1, 0, 1, 0));
    zCMatrix2 m2Composed = m2Move;
    m2Composed.PreMul(m2Turn);
    EXPECT_EQ(m2Composed, m2Product);
    EXPECT_NE(m2Composed, m2Identity);

    zCExpectAssertions oExpect;
    m2Inverse.Inverse(zCMatrix2(1, 0, 0, -1, 0, 0));
    EXPECT_TRUE(oExpect.Has("GetDeterminent() > 0.0f"));
    EXPECT_EQ(m2Inverse, zCMatrix2(-1, 0, 0, 1, 0, 0)); // the same formula after the report
}

TEST(Matrix2, TheIdentityLeavesTransformsAndBoxesAsTheyAre)
{
    const zCMatrix2 m2Rotation(0.6f, 0.8f, -0.8f, 0.6f, 3.0f, -2.0f);
    zCMatrix2 m2Out;
    zCMatrix2::Mul(m2Out, g_m2Identity, m2Rotation);
    EXPECT_EQ(m2Out, m2Rotation);
    zCMatrix2::Mul(m2Out, m2Rotation, g_m2Identity);
    EXPECT_EQ(m2Out, m2Rotation);
    const zCBox2 b2Box(zCVec2(-1.5f, 2.0f), zCVec2(4.0f, 7.25f));
    zCBox2 b2Transformed;
    b2Transformed.SetTransformed(g_m2Identity, b2Box);
    EXPECT_EQ(std::memcmp(&b2Transformed, &b2Box, sizeof(b2Box)), 0);
}
