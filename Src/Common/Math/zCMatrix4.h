#pragma once

// The engine's transform: sixteen floats in four rows, X, Y (up), Z (At) and the
// translation. Points are row vectors, p' = p.x X + p.y Y + p.z Z + T, and the
// same memory read column-major is the matrix OpenGL takes: nothing is ever
// transposed on the way to the renderer. The fourth column is (0, 0, 0, 1) for
// affine matrices; only projections use it. Rows 0-2 may carry a scale but are
// kept orthogonal, which the scaled inverse transforms rely on.

#include "Math/zAxis.h"
#include "Math/zCQuaternion.h"
#include "Math/zCVec4.h"
#include "Math/zV4.h"

// A matrix whose determinant is at or below this in absolute value is not invertible.
constexpr float c_fMatrix4MinInveribleDeterminent = 1e-9f;

class zCMatrix4
{
public:
    zCMatrix4() { SetIdentity(); }
    // SetTranslationRotationAndScale: the usual world matrix of a position, an orientation and a scale.
    zCMatrix4(const zCVec3& a_rv3Translation, const zCQuaternion& a_rqRotation, const zCVec3& a_rv3Scale);

    float& operator()(zUInt a_uRow, zUInt a_uColumn) { return m_afValues[4 * a_uRow + a_uColumn]; }
    float operator()(zUInt a_uRow, zUInt a_uColumn) const { return m_afValues[4 * a_uRow + a_uColumn]; }
    // x, y, z of a row: the axes 0-2 and the translation 3.
    zCVec3 GetRow3(zUInt a_uRow) const
    {
        return zCVec3(m_afValues[4 * a_uRow], m_afValues[4 * a_uRow + 1], m_afValues[4 * a_uRow + 2]);
    }

    // Products: "b, then a" is the row-vector product b a (a b read column-major).
    // out = b, then a; out may be a or b.
    static void Mul(zCMatrix4& a_rm4Out, const zCMatrix4& a_rm4A, const zCMatrix4& a_rm4B)
    {
        _Mul4<false>(a_rm4Out.m_afValues, a_rm4A.m_afValues, a_rm4B.m_afValues);
    }
    // The same product element by element.
    static void MulScalar(zCMatrix4& a_rm4Out, const zCMatrix4& a_rm4A, const zCMatrix4& a_rm4B);
    // this = a_m4Val2, then a_m4Val, for 16-byte aligned storage.
    void MulAligned16(const zCMatrix4& a_m4Val, const zCMatrix4& a_m4Val2);
    static void Mul(zCMatrix4& a_rm4Out, const zCMatrix4& a_rm4A, const zCMatrix4& a_rm4B, const zCMatrix4& a_rm4C);
    static void Mul(zCMatrix4& a_rm4Out, const zCMatrix4& a_rm4A, const zCMatrix4& a_rm4B, const zCMatrix4& a_rm4C,
                    const zCMatrix4& a_rm4D);
    // dst = src, then this, on the 3x3 part and the translation; dst's fourth column becomes (0, 0, 0, 1).
    void MulAffine(const zCMatrix4& a_rm4Src, zCMatrix4& a_rm4Dst) const;
    zCVec4 TransformVec4(const zCVec4& a_rv4Val) const;

    // The sixteen floats copied as one block.
    void CopyBlock(const zCMatrix4& a_rm4Val);
    void CopyAligned16(const zCMatrix4& a_m4Val);

    float ComputeDeterminant() const;
    bool IsInvertible() const;
    void Invert(const zCMatrix4& a_m4Val, float a_fValDeterminent);
    void Invert(const zCMatrix4& a_m4Val);
    // Inverse of the 3x3 part (a copy of it when singular), with no translation.
    void Invert3x3(const zCMatrix4& a_rm4Src);

    // Builders write only what they name.
    void SetIdentity();
    void SetTranslationRotationAndScale(const zCVec3& a_rv3Translation, const zCQuaternion& a_rqRotation,
                                        const zCVec3& a_rv3Scale);
    void SetAxesAndTranslation(const zCVec3& a_rv3X, const zCVec3& a_rv3Y, const zCVec3& a_rv3Z,
                               const zCVec3& a_rv3Translation);
    void SetAxes(const zCVec3& a_rv3X, const zCVec3& a_rv3Y, const zCVec3& a_rv3Z);
    void SetRotation(const zCQuaternion& a_rqRotation);
    void SetRotationAndScale(const zCQuaternion& a_rqRotation, const zCVec3& a_rv3Scale);
    // About X by e.x, then Y by e.y, then Z by e.z, all fixed axes.
    void SetRotationFromEuler(const zCVec3& a_rv3Euler);
    void SetInverseRotationFromEuler(const zCVec3& a_rv3Euler);
    void SetRotationFromEulerAroundPivot(const zCVec3& a_rv3Euler, const zCVec3& a_rv3Pivot);
    // Turns the axes by the Euler rotation; the translation stays.
    void RotateByEuler(const zCVec3& a_rv3Euler);
    // Rows 0-2 become the +90 degree turn about a signed world axis.
    void SetQuarterTurn(zAxis3d::EType a_eAxis);
    // Turns the frame by +90 degrees about one of its own signed axes.
    void RotateQuarterTurn(zAxis3d::EType a_eAxis);
    // at must have unit length; row 1 is not normalised.
    void SetAxesFromAtUp(const zCVec3& a_rv3At, const zCVec3& a_rv3Up);
    void SetAxesFromUp(const zCVec3& a_rv3Up, const zCVec3& a_rv3Dir);
    // x must have unit length and must not be parallel to +Y.
    void SetAxesFromX(const zCVec3& a_rv3X);
    void ReorthogonalizeAroundY(const zCVec3& a_rv3Dir);
    // View matrix looking along its -Z from eye towards target.
    void SetLookAt(const zCVec3& a_rv3Eye, const zCVec3& a_rv3Target, const zCVec3& a_rv3Up);
    // Projections to OpenGL clip space (depth from -1 to 1).
    void SetOrthographic(float a_fLeft, float a_fTop, float a_fRight, float a_fBottom, float a_fNear, float a_fFar);
    void SetPerspective(float a_fFovY, float a_fAspect, float a_fNear, float a_fFar);
    // Moves along the frame's own axes.
    void TranslateLocal(const zCVec3& a_rv3Val);
    void TranslateLocalBack(const zCVec3& a_rv3Val);
    // this = src with the translation moved along src's axes.
    void PreTranslate(const zCMatrix4& a_rm4Src, const zCVec3& a_rv3Val);
    // Turns about a world axis of unit length through the pivot; any scale of the rows is lost.
    void RotateAroundPivot(const zCVec3& a_rv3Pivot, const zCVec3& a_rv3Axis, float a_fAngle);
    // Slerped orientation and blended translation; the result carries no scale.
    void Interpolate(const zCMatrix4& a_rm4A, const zCMatrix4& a_rm4B, float a_fT);

    // Normalises rows 0-2 and gives their former lengths, or returns false untouched when one is degenerate.
    bool NormalizeAxes(zCVec3& a_rv3Scale);
    // Returns the former length of row 2.
    float NormalizeAxesUnchecked();
    bool IsValid() const;
    bool HasNoRotation() const;
    // Byte equality with the identity: -0 differs from 0.
    bool IsIdentity() const;
    bool IsOrthonormal() const;
    zCVec3 ComputeInverseSquaredAxisLengths() const;

    zCVec3 TransformPoint(const zCVec3& a_rv3Val) const
    {
        return zCVec3(a_rv3Val.m_fX * m_afValues[0] + a_rv3Val.m_fY * m_afValues[4] + a_rv3Val.m_fZ * m_afValues[8] +
                          m_afValues[12],
                      a_rv3Val.m_fX * m_afValues[1] + a_rv3Val.m_fY * m_afValues[5] + a_rv3Val.m_fZ * m_afValues[9] +
                          m_afValues[13],
                      a_rv3Val.m_fX * m_afValues[2] + a_rv3Val.m_fY * m_afValues[6] + a_rv3Val.m_fZ * m_afValues[10] +
                          m_afValues[14]);
    }
    zCVec3 TransformVector(const zCVec3& a_rv3Val) const
    {
        return zCVec3(a_rv3Val.m_fX * m_afValues[0] + a_rv3Val.m_fY * m_afValues[4] + a_rv3Val.m_fZ * m_afValues[8],
                      a_rv3Val.m_fX * m_afValues[1] + a_rv3Val.m_fY * m_afValues[5] + a_rv3Val.m_fZ * m_afValues[9],
                      a_rv3Val.m_fX * m_afValues[2] + a_rv3Val.m_fY * m_afValues[6] + a_rv3Val.m_fZ * m_afValues[10]);
    }
    zCVec3 TransformVectorProjective(const zCVec3& a_rv3Val) const;
    // Local coordinates for orthogonal rows of any scale.
    zCVec3 InverseTransformPoint(const zCVec3& a_rv3Val) const;
    // For unscaled rows.
    zCVec3 InverseTransformPointOrthonormal(const zCVec3& a_rv3Val) const;
    zCVec3 InverseTransformVector(const zCVec3& a_rv3Val) const;
    zCVec3 InverseTransformVectorScaled(const zCVec3& a_rv3Val) const;

    // Array forms: four elements at a time, the rest one by one; out may be in.
    void TransformPoint(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const;
    void TransformVectors(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const;
    void TransformPointsProjective(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const;
    void TransformVectorProjective(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const;
    void InverseTransformPoint(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const;
    void InverseTransformPointOrthonormal(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const;
    void InverseTransformVector(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const;
    void InverseTransformVectorScaled(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const;

    // The rotation q followed by this matrix's rotation.
    void TransformRotation(const zCQuaternion& a_rqVal, zCQuaternion& a_rqOut) const;
    void InverseTransformRotation(const zCQuaternion& a_rqVal, zCQuaternion& a_rqOut) const;
    void InverseTransformRotationOrthonormal(const zCQuaternion& a_rqVal, zCQuaternion& a_rqOut) const;

    float m_afValues[16];

private:
    // out.row_i = sum_k b(i, k) a.row_k: each output row is four broadcast-and-multiply
    // steps. Every input is read before the first output is written.
    template <bool t_bAligned>
    static void _Mul4(float* a_afOut, const float* a_afA, const float* a_afB)
    {
        const auto Load = [](const float* a_afVal)
        {
            if constexpr (t_bAligned)
                return _mm_load_ps(a_afVal);
            else
                return _mm_loadu_ps(a_afVal);
        };
        const auto Store = [](float* a_afVal, zV4 a_v4Val)
        {
            if constexpr (t_bAligned)
                _mm_store_ps(a_afVal, a_v4Val);
            else
                _mm_storeu_ps(a_afVal, a_v4Val);
        };
        const zV4 v4A0 = Load(a_afA), v4A1 = Load(a_afA + 4), v4A2 = Load(a_afA + 8), v4A3 = Load(a_afA + 12);
        const zV4 v4B0 = Load(a_afB), v4B1 = Load(a_afB + 4), v4B2 = Load(a_afB + 8), v4B3 = Load(a_afB + 12);
        const zV4 v4R0 = _MulRow(v4B0, v4A0, v4A1, v4A2, v4A3);
        const zV4 v4R1 = _MulRow(v4B1, v4A0, v4A1, v4A2, v4A3);
        const zV4 v4R2 = _MulRow(v4B2, v4A0, v4A1, v4A2, v4A3);
        const zV4 v4R3 = _MulRow(v4B3, v4A0, v4A1, v4A2, v4A3);
        Store(a_afOut, v4R0);
        Store(a_afOut + 4, v4R1);
        Store(a_afOut + 8, v4R2);
        Store(a_afOut + 12, v4R3);
    }
    static zV4 _MulRow(zV4 a_v4B, zV4 a_v4A0, zV4 a_v4A1, zV4 a_v4A2, zV4 a_v4A3)
    {
        const zV4 v4Sum01 = _mm_add_ps(_mm_mul_ps(_mm_shuffle_ps(a_v4B, a_v4B, _MM_SHUFFLE(0, 0, 0, 0)), a_v4A0),
                                       _mm_mul_ps(_mm_shuffle_ps(a_v4B, a_v4B, _MM_SHUFFLE(1, 1, 1, 1)), a_v4A1));
        const zV4 v4Sum23 = _mm_add_ps(_mm_mul_ps(_mm_shuffle_ps(a_v4B, a_v4B, _MM_SHUFFLE(2, 2, 2, 2)), a_v4A2),
                                       _mm_mul_ps(_mm_shuffle_ps(a_v4B, a_v4B, _MM_SHUFFLE(3, 3, 3, 3)), a_v4A3));
        return _mm_add_ps(v4Sum01, v4Sum23);
    }
};

static_assert(sizeof(zCMatrix4) == 64 && alignof(zCMatrix4) == 4);

// "[[x|y|z]|[x|y|z]|[x|y|z]|[x|y|z]]": rows 0-3 without the fourth column.
zMATH_DECLARE_FORMAT(zCMatrix4, _zStringFormatMatrix4);
