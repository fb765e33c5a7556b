#include "Math/zCMatrix4.h"

#include "Kernel/zCTString.h"
#include "Math/zV4.h"

#include <cmath>
#include <cstring>

namespace
{
void _SetRow3(zCMatrix4& a_rm4Val, zUInt a_uRow, const zCVec3& a_rv3Val)
{
    float* afRow = a_rm4Val.m_afValues + 4 * a_uRow;
    afRow[0] = a_rv3Val.m_fX;
    afRow[1] = a_rv3Val.m_fY;
    afRow[2] = a_rv3Val.m_fZ;
}

void _SetRow4(zCMatrix4& a_rm4Val, zUInt a_uRow, const zCVec3& a_rv3Val, float a_fW)
{
    _SetRow3(a_rm4Val, a_uRow, a_rv3Val);
    a_rm4Val.m_afValues[4 * a_uRow + 3] = a_fW;
}

} // namespace

zCMatrix4::zCMatrix4(const zCVec3& a_rv3Translation, const zCQuaternion& a_rqRotation, const zCVec3& a_rv3Scale)
{
    SetTranslationRotationAndScale(a_rv3Translation, a_rqRotation, a_rv3Scale);
}

void zCMatrix4::MulScalar(zCMatrix4& a_rm4Out, const zCMatrix4& a_rm4A, const zCMatrix4& a_rm4B)
{
    float afResult[16];
    for (zUInt uRow = 0; uRow < 4; ++uRow)
    {
        for (zUInt uColumn = 0; uColumn < 4; ++uColumn)
        {
            afResult[4 * uRow + uColumn] = a_rm4B(uRow, 0) * a_rm4A(0, uColumn) + a_rm4B(uRow, 1) * a_rm4A(1, uColumn) +
                                           a_rm4B(uRow, 2) * a_rm4A(2, uColumn) + a_rm4B(uRow, 3) * a_rm4A(3, uColumn);
        }
    }
    std::memcpy(a_rm4Out.m_afValues, afResult, sizeof(afResult));
}

void zCMatrix4::MulAligned16(const zCMatrix4& a_m4Val, const zCMatrix4& a_m4Val2)
{
    zASSERT(zIsAligned(this, 16));
    zASSERT(zIsAligned(&a_m4Val2, 16));
    // a_m4Val has no alignment check, and a failed check may continue: those go unaligned.
    if (zIsAligned(this, 16) && zIsAligned(&a_m4Val2, 16) && zIsAligned(&a_m4Val, 16))
        _Mul4<true>(m_afValues, a_m4Val.m_afValues, a_m4Val2.m_afValues);
    else
        _Mul4<false>(m_afValues, a_m4Val.m_afValues, a_m4Val2.m_afValues);
}

void zCMatrix4::Mul(zCMatrix4& a_rm4Out, const zCMatrix4& a_rm4A, const zCMatrix4& a_rm4B, const zCMatrix4& a_rm4C)
{
    // c may be out: keep it before out is written.
    const zCMatrix4 m4C = a_rm4C;
    Mul(a_rm4Out, a_rm4A, a_rm4B);
    Mul(a_rm4Out, a_rm4Out, m4C);
}

void zCMatrix4::Mul(zCMatrix4& a_rm4Out, const zCMatrix4& a_rm4A, const zCMatrix4& a_rm4B, const zCMatrix4& a_rm4C,
                    const zCMatrix4& a_rm4D)
{
    zCMatrix4 m4AB, m4CD;
    Mul(m4AB, a_rm4A, a_rm4B);
    Mul(m4CD, a_rm4C, a_rm4D);
    Mul(a_rm4Out, m4AB, m4CD);
}

void zCMatrix4::MulAffine(const zCMatrix4& a_rm4Src, zCMatrix4& a_rm4Dst) const
{
    const zCMatrix4 m4Src = a_rm4Src;
    const zCMatrix4 m4This = *this;
    for (zUInt uRow = 0; uRow < 3; ++uRow)
        _SetRow4(a_rm4Dst, uRow, m4This.TransformVector(m4Src.GetRow3(uRow)), 0.0f);
    _SetRow4(a_rm4Dst, 3, m4This.TransformPoint(m4Src.GetRow3(3)), 1.0f);
}

zCVec4 zCMatrix4::TransformVec4(const zCVec4& a_rv4Val) const
{
    const zV4 v4Sum01 = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(a_rv4Val.m_fX), _mm_loadu_ps(m_afValues)),
                                   _mm_mul_ps(_mm_set1_ps(a_rv4Val.m_fY), _mm_loadu_ps(m_afValues + 4)));
    const zV4 v4Sum23 = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(a_rv4Val.m_fZ), _mm_loadu_ps(m_afValues + 8)),
                                   _mm_mul_ps(_mm_set1_ps(a_rv4Val.m_fW), _mm_loadu_ps(m_afValues + 12)));
    zCVec4 v4Result;
    _mm_storeu_ps(&v4Result.m_fX, _mm_add_ps(v4Sum01, v4Sum23));
    return v4Result;
}

void zCMatrix4::CopyBlock(const zCMatrix4& a_rm4Val)
{
    std::memmove(m_afValues, a_rm4Val.m_afValues, sizeof(m_afValues));
}

void zCMatrix4::CopyAligned16(const zCMatrix4& a_m4Val)
{
    zASSERT(zIsAligned(this, 16));
    zASSERT(zIsAligned(&a_m4Val, 16));
    if (zIsAligned(this, 16) && zIsAligned(&a_m4Val, 16))
    {
        for (zUInt uRow = 0; uRow < 4; ++uRow)
            _mm_store_ps(m_afValues + 4 * uRow, _mm_load_ps(a_m4Val.m_afValues + 4 * uRow));
    }
    else
    {
        CopyBlock(a_m4Val);
    }
}

namespace
{
// The six 2x2 minors of rows 0-1 (s) and of rows 2-3 (c), columns (0,1), (0,2),
// (0,3), (1,2), (1,3), (2,3) for s and the complementary order for c.
struct zSMinors
{
    explicit zSMinors(const float* a)
    {
        s0 = a[0] * a[5] - a[1] * a[4];
        s1 = a[0] * a[6] - a[2] * a[4];
        s2 = a[0] * a[7] - a[3] * a[4];
        s3 = a[1] * a[6] - a[2] * a[5];
        s4 = a[1] * a[7] - a[3] * a[5];
        s5 = a[2] * a[7] - a[3] * a[6];
        c5 = a[10] * a[15] - a[11] * a[14];
        c4 = a[9] * a[15] - a[11] * a[13];
        c3 = a[9] * a[14] - a[10] * a[13];
        c2 = a[8] * a[15] - a[11] * a[12];
        c1 = a[8] * a[14] - a[10] * a[12];
        c0 = a[8] * a[13] - a[9] * a[12];
    }
    float Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }

    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;
};
} // namespace

float zCMatrix4::ComputeDeterminant() const
{
    return zSMinors(m_afValues).Determinant();
}

bool zCMatrix4::IsInvertible() const
{
    return zAbs(ComputeDeterminant()) > c_fMatrix4MinInveribleDeterminent;
}

void zCMatrix4::Invert(const zCMatrix4& a_m4Val, float a_fValDeterminent)
{
    zASSERT_GT(zAbs(a_fValDeterminent), c_fMatrix4MinInveribleDeterminent);
    const float* a = a_m4Val.m_afValues;
    const zSMinors m(a);
    const float fR = 1.0f / a_fValDeterminent;
    // The adjugate: transposed cofactors.
    const float afInverse[16] = {
        (a[5] * m.c5 - a[6] * m.c4 + a[7] * m.c3) * fR,     (-a[1] * m.c5 + a[2] * m.c4 - a[3] * m.c3) * fR,
        (a[13] * m.s5 - a[14] * m.s4 + a[15] * m.s3) * fR,  (-a[9] * m.s5 + a[10] * m.s4 - a[11] * m.s3) * fR,
        (-a[4] * m.c5 + a[6] * m.c2 - a[7] * m.c1) * fR,    (a[0] * m.c5 - a[2] * m.c2 + a[3] * m.c1) * fR,
        (-a[12] * m.s5 + a[14] * m.s2 - a[15] * m.s1) * fR, (a[8] * m.s5 - a[10] * m.s2 + a[11] * m.s1) * fR,
        (a[4] * m.c4 - a[5] * m.c2 + a[7] * m.c0) * fR,     (-a[0] * m.c4 + a[1] * m.c2 - a[3] * m.c0) * fR,
        (a[12] * m.s4 - a[13] * m.s2 + a[15] * m.s0) * fR,  (-a[8] * m.s4 + a[9] * m.s2 - a[11] * m.s0) * fR,
        (-a[4] * m.c3 + a[5] * m.c1 - a[6] * m.c0) * fR,    (a[0] * m.c3 - a[1] * m.c1 + a[2] * m.c0) * fR,
        (-a[12] * m.s3 + a[13] * m.s1 - a[14] * m.s0) * fR, (a[8] * m.s3 - a[9] * m.s1 + a[10] * m.s0) * fR};
    std::memcpy(m_afValues, afInverse, sizeof(afInverse));
}

void zCMatrix4::Invert(const zCMatrix4& a_m4Val)
{
    Invert(a_m4Val, a_m4Val.ComputeDeterminant());
}

void zCMatrix4::Invert3x3(const zCMatrix4& a_rm4Src)
{
    const zCVec3 v3X = a_rm4Src.GetRow3(0), v3Y = a_rm4Src.GetRow3(1), v3Z = a_rm4Src.GetRow3(2);
    const zCVec3 v3YZ = v3Y.Cross(v3Z);
    const float fDeterminant = v3X.Dot(v3YZ);
    if (zAbs(fDeterminant) > c_fMatrix4MinInveribleDeterminent)
    {
        // The inverse's columns are Y x Z, Z x X and X x Y over the determinant.
        const float fR = 1.0f / fDeterminant;
        const zCVec3 v3C0 = v3YZ * fR, v3C1 = v3Z.Cross(v3X) * fR, v3C2 = v3X.Cross(v3Y) * fR;
        _SetRow4(*this, 0, zCVec3(v3C0.m_fX, v3C1.m_fX, v3C2.m_fX), 0.0f);
        _SetRow4(*this, 1, zCVec3(v3C0.m_fY, v3C1.m_fY, v3C2.m_fY), 0.0f);
        _SetRow4(*this, 2, zCVec3(v3C0.m_fZ, v3C1.m_fZ, v3C2.m_fZ), 0.0f);
    }
    else
    {
        _SetRow4(*this, 0, v3X, 0.0f);
        _SetRow4(*this, 1, v3Y, 0.0f);
        _SetRow4(*this, 2, v3Z, 0.0f);
    }
    _SetRow4(*this, 3, zCVec3::Null, 1.0f);
}

void zCMatrix4::SetIdentity()
{
    static constexpr float c_afIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::memcpy(m_afValues, c_afIdentity, sizeof(c_afIdentity));
}

void zCMatrix4::SetTranslationRotationAndScale(const zCVec3& a_rv3Translation, const zCQuaternion& a_rqRotation,
                                               const zCVec3& a_rv3Scale)
{
    SetRotationAndScale(a_rqRotation, a_rv3Scale);
    m_afValues[3] = m_afValues[7] = m_afValues[11] = 0.0f;
    _SetRow4(*this, 3, a_rv3Translation, 1.0f);
}

void zCMatrix4::SetAxesAndTranslation(const zCVec3& a_rv3X, const zCVec3& a_rv3Y, const zCVec3& a_rv3Z,
                                      const zCVec3& a_rv3Translation)
{
    _SetRow4(*this, 0, a_rv3X, 0.0f);
    _SetRow4(*this, 1, a_rv3Y, 0.0f);
    _SetRow4(*this, 2, a_rv3Z, 0.0f);
    _SetRow4(*this, 3, a_rv3Translation, 1.0f);
}

void zCMatrix4::SetAxes(const zCVec3& a_rv3X, const zCVec3& a_rv3Y, const zCVec3& a_rv3Z)
{
    _SetRow3(*this, 0, a_rv3X);
    _SetRow3(*this, 1, a_rv3Y);
    _SetRow3(*this, 2, a_rv3Z);
}

void zCMatrix4::SetRotation(const zCQuaternion& a_rqRotation)
{
    zCVec3 v3X, v3Y, v3Z;
    a_rqRotation.GetAxes(v3X, v3Y, v3Z);
    SetAxes(v3X, v3Y, v3Z);
}

void zCMatrix4::SetRotationAndScale(const zCQuaternion& a_rqRotation, const zCVec3& a_rv3Scale)
{
    zCVec3 v3X, v3Y, v3Z;
    a_rqRotation.GetAxes(v3X, v3Y, v3Z);
    SetAxes(v3X * a_rv3Scale.m_fX, v3Y * a_rv3Scale.m_fY, v3Z * a_rv3Scale.m_fZ);
}

namespace
{
struct zSEulerTrig
{
    explicit zSEulerTrig(const zCVec3& a_rv3Euler)
        : cx(std::cos(a_rv3Euler.m_fX)), sx(std::sin(a_rv3Euler.m_fX)), cy(std::cos(a_rv3Euler.m_fY)),
          sy(std::sin(a_rv3Euler.m_fY)), cz(std::cos(a_rv3Euler.m_fZ)), sz(std::sin(a_rv3Euler.m_fZ))
    {
    }
    zCVec3 Row0() const { return zCVec3(cy * cz, cy * sz, -sy); }
    zCVec3 Row1() const { return zCVec3(sx * sy * cz - cx * sz, sx * sy * sz + cx * cz, sx * cy); }
    zCVec3 Row2() const { return zCVec3(cx * sy * cz + sx * sz, cx * sy * sz - sx * cz, cx * cy); }

    float cx, sx, cy, sy, cz, sz;
};
} // namespace

void zCMatrix4::SetRotationFromEuler(const zCVec3& a_rv3Euler)
{
    const zSEulerTrig oTrig(a_rv3Euler);
    SetAxes(oTrig.Row0(), oTrig.Row1(), oTrig.Row2());
}

void zCMatrix4::SetInverseRotationFromEuler(const zCVec3& a_rv3Euler)
{
    const zSEulerTrig oTrig(a_rv3Euler);
    const zCVec3 v3R0 = oTrig.Row0(), v3R1 = oTrig.Row1(), v3R2 = oTrig.Row2();
    SetAxes(zCVec3(v3R0.m_fX, v3R1.m_fX, v3R2.m_fX), zCVec3(v3R0.m_fY, v3R1.m_fY, v3R2.m_fY),
            zCVec3(v3R0.m_fZ, v3R1.m_fZ, v3R2.m_fZ));
}

void zCMatrix4::SetRotationFromEulerAroundPivot(const zCVec3& a_rv3Euler, const zCVec3& a_rv3Pivot)
{
    SetRotationFromEuler(a_rv3Euler);
    _SetRow3(*this, 3, a_rv3Pivot - TransformVector(a_rv3Pivot));
}

void zCMatrix4::RotateByEuler(const zCVec3& a_rv3Euler)
{
    zCMatrix4 m4Rotation;
    m4Rotation.SetRotationFromEuler(a_rv3Euler);
    SetAxes(m4Rotation.TransformVector(GetRow3(0)), m4Rotation.TransformVector(GetRow3(1)),
            m4Rotation.TransformVector(GetRow3(2)));
}

void zCMatrix4::SetQuarterTurn(zAxis3d::EType a_eAxis)
{
    // Per axis: the signed world axes that rows 0, 1 and 2 become.
    static const zAxis3d::EType c_aaeRows[zAxis3d::_Count][3] = {
        {zAxis3d::PlusX, zAxis3d::PlusZ, zAxis3d::MinusY}, {zAxis3d::MinusZ, zAxis3d::PlusY, zAxis3d::PlusX},
        {zAxis3d::PlusY, zAxis3d::MinusX, zAxis3d::PlusZ}, {zAxis3d::PlusX, zAxis3d::MinusZ, zAxis3d::PlusY},
        {zAxis3d::PlusZ, zAxis3d::PlusY, zAxis3d::MinusX}, {zAxis3d::MinusY, zAxis3d::PlusX, zAxis3d::PlusZ}};
    const zAxis3d::EType(&aeRows)[3] = zEnumStructArray<zAxis3d>(zUInt(a_eAxis), c_aaeRows);
    SetAxes(zAxis3d::GetUnitVector(aeRows[0]), zAxis3d::GetUnitVector(aeRows[1]), zAxis3d::GetUnitVector(aeRows[2]));
}

void zCMatrix4::RotateQuarterTurn(zAxis3d::EType a_eAxis)
{
    // Per axis: the rows (a, b) that turn, and whether they become (-b, a) rather than (b, -a).
    // +X: (Y, Z) -> (Z, -Y); +Y: (X, Z) -> (-Z, X); +Z: (X, Y) -> (Y, -X); the negative axes turn back.
    struct zSTurn
    {
        zUInt m_uRowA, m_uRowB;
        bool m_bNegateNewA;
    };
    static const zSTurn c_aTurns[zAxis3d::_Count] = {{1, 2, false}, {0, 2, true},  {0, 1, false},
                                                     {1, 2, true},  {0, 2, false}, {0, 1, true}};
    const zSTurn& rTurn = zEnumStructArray<zAxis3d>(zUInt(a_eAxis), c_aTurns);
    const zCVec3 v3A = GetRow3(rTurn.m_uRowA), v3B = GetRow3(rTurn.m_uRowB);
    _SetRow3(*this, rTurn.m_uRowA, rTurn.m_bNegateNewA ? v3B * -1.0f : v3B);
    _SetRow3(*this, rTurn.m_uRowB, rTurn.m_bNegateNewA ? v3A : v3A * -1.0f);
}

void zCMatrix4::SetAxesFromAtUp(const zCVec3& a_rv3At, const zCVec3& a_rv3Up)
{
    zCVec3 v3X = a_rv3Up.Cross(a_rv3At);
    v3X.Normalize();
    SetAxes(v3X, a_rv3At.Cross(v3X), a_rv3At);
}

void zCMatrix4::SetAxesFromUp(const zCVec3& a_rv3Up, const zCVec3& a_rv3Dir)
{
    zCVec3 v3X;
    zMath::CrossNormalized(a_rv3Up, a_rv3Dir, zCVec3::UnitX, v3X);
    zCVec3 v3Z = v3X.Cross(a_rv3Up);
    v3Z.Normalize();
    SetAxes(v3X, a_rv3Up, v3Z);
}

void zCMatrix4::SetAxesFromX(const zCVec3& a_rv3X)
{
    zCVec3 v3Z = a_rv3X.Cross(zCVec3::UnitY);
    v3Z.Normalize();
    SetAxes(a_rv3X, v3Z.Cross(a_rv3X), v3Z);
}

void zCMatrix4::ReorthogonalizeAroundY(const zCVec3& a_rv3Dir)
{
    const zCVec3 v3Y = GetRow3(1);
    zCVec3 v3X;
    zMath::CrossNormalized(v3Y, a_rv3Dir, zCVec3::UnitX, v3X);
    zCVec3 v3Z = v3X.Cross(v3Y);
    v3Z.Normalize();
    _SetRow3(*this, 0, v3X);
    _SetRow3(*this, 2, v3Z);
}

void zCMatrix4::SetLookAt(const zCVec3& a_rv3Eye, const zCVec3& a_rv3Target, const zCVec3& a_rv3Up)
{
    zCVec3 v3Back = a_rv3Eye - a_rv3Target;
    if (!v3Back.NormalizeIfPossible())
        v3Back = zCVec3::UnitZ;
    zCVec3 v3Right = a_rv3Up.Cross(v3Back);
    if (!v3Right.NormalizeIfPossible())
        v3Right = zCVec3::UnitX;
    zCVec3 v3Up = v3Back.Cross(v3Right);
    v3Up = v3Up * (1.0f / v3Up.GetNorm());
    // The axes go into the columns: the view matrix is the inverse of the camera frame.
    _SetRow4(*this, 0, zCVec3(v3Right.m_fX, v3Up.m_fX, v3Back.m_fX), 0.0f);
    _SetRow4(*this, 1, zCVec3(v3Right.m_fY, v3Up.m_fY, v3Back.m_fY), 0.0f);
    _SetRow4(*this, 2, zCVec3(v3Right.m_fZ, v3Up.m_fZ, v3Back.m_fZ), 0.0f);
    _SetRow4(*this, 3, zCVec3(-v3Right.Dot(a_rv3Eye), -v3Up.Dot(a_rv3Eye), -v3Back.Dot(a_rv3Eye)), 1.0f);
}

void zCMatrix4::SetOrthographic(float a_fLeft, float a_fTop, float a_fRight, float a_fBottom, float a_fNear,
                                float a_fFar)
{
    std::memset(m_afValues, 0, sizeof(m_afValues));
    m_afValues[0] = 2.0f / (a_fRight - a_fLeft);
    m_afValues[5] = 2.0f / (a_fTop - a_fBottom);
    m_afValues[10] = -2.0f / (a_fFar - a_fNear);
    m_afValues[12] = -(a_fLeft + a_fRight) / (a_fRight - a_fLeft);
    m_afValues[13] = -(a_fTop + a_fBottom) / (a_fTop - a_fBottom);
    m_afValues[14] = -(a_fNear + a_fFar) / (a_fFar - a_fNear);
    m_afValues[15] = 1.0f;
}

void zCMatrix4::SetPerspective(float a_fFovY, float a_fAspect, float a_fNear, float a_fFar)
{
    const float fHalf = a_fFovY * 0.5f;
    const float fCot = std::cos(fHalf) / std::sin(fHalf);
    std::memset(m_afValues, 0, sizeof(m_afValues));
    m_afValues[0] = fCot / a_fAspect;
    m_afValues[5] = fCot;
    m_afValues[10] = -(a_fNear + a_fFar) / (a_fFar - a_fNear);
    m_afValues[11] = -1.0f;
    m_afValues[14] = -2.0f * a_fNear * a_fFar / (a_fFar - a_fNear);
}

void zCMatrix4::TranslateLocal(const zCVec3& a_rv3Val)
{
    _SetRow3(*this, 3, GetRow3(3) + TransformVector(a_rv3Val));
}

void zCMatrix4::TranslateLocalBack(const zCVec3& a_rv3Val)
{
    _SetRow3(*this, 3, GetRow3(3) - TransformVector(a_rv3Val));
}

void zCMatrix4::PreTranslate(const zCMatrix4& a_rm4Src, const zCVec3& a_rv3Val)
{
    const zCVec3 v3Translation = a_rm4Src.TransformPoint(a_rv3Val);
    CopyBlock(a_rm4Src);
    _SetRow3(*this, 3, v3Translation);
}

void zCMatrix4::RotateAroundPivot(const zCVec3& a_rv3Pivot, const zCVec3& a_rv3Axis, float a_fAngle)
{
    const zCQuaternion qTurn(a_fAngle, a_rv3Axis);
    zCQuaternion qOrientation;
    qOrientation.SetFromAxes(GetRow3(0), GetRow3(1), GetRow3(2));
    zCQuaternion::Mul(qOrientation, qOrientation, qTurn);
    SetRotation(qOrientation);
    zCVec3 v3Offset;
    qTurn.Rotate(v3Offset, GetRow3(3) - a_rv3Pivot);
    _SetRow3(*this, 3, a_rv3Pivot + v3Offset);
}

void zCMatrix4::Interpolate(const zCMatrix4& a_rm4A, const zCMatrix4& a_rm4B, float a_fT)
{
    if (a_fT == 0.0f)
    {
        CopyBlock(a_rm4A);
        return;
    }
    if (a_fT == 1.0f)
    {
        CopyBlock(a_rm4B);
        return;
    }
    zCQuaternion qA, qB, qResult;
    qA.SetFromAtUp(a_rm4A.GetRow3(2), a_rm4A.GetRow3(1));
    qB.SetFromAtUp(a_rm4B.GetRow3(2), a_rm4B.GetRow3(1));
    zCQuaternion::Slerp(qResult, qA, qB, a_fT);
    const zCVec3 v3Translation = a_rm4A.GetRow3(3) * (1.0f - a_fT) + a_rm4B.GetRow3(3) * a_fT;
    SetRotation(qResult);
    m_afValues[3] = m_afValues[7] = m_afValues[11] = 0.0f;
    _SetRow4(*this, 3, v3Translation, 1.0f);
}

bool zCMatrix4::NormalizeAxes(zCVec3& a_rv3Scale)
{
    const zCVec3 v3X = GetRow3(0), v3Y = GetRow3(1), v3Z = GetRow3(2);
    if (!v3X.IsNormalizable() || !v3Y.IsNormalizable() || !v3Z.IsNormalizable())
        return false;
    const float fX = v3X.GetNorm(), fY = v3Y.GetNorm(), fZ = v3Z.GetNorm();
    SetAxes(v3X * (1.0f / fX), v3Y * (1.0f / fY), v3Z * (1.0f / fZ));
    a_rv3Scale = zCVec3(fX, fY, fZ);
    return true;
}

float zCMatrix4::NormalizeAxesUnchecked()
{
    const zCVec3 v3X = GetRow3(0), v3Y = GetRow3(1), v3Z = GetRow3(2);
    const float fZ = v3Z.GetNorm();
    SetAxes(v3X * (1.0f / v3X.GetNorm()), v3Y * (1.0f / v3Y.GetNorm()), v3Z * (1.0f / fZ));
    return fZ;
}

bool zCMatrix4::IsValid() const
{
    for (zUInt uRow = 0; uRow < 4; ++uRow)
    {
        for (zUInt uColumn = 0; uColumn < 3; ++uColumn)
        {
            if (!std::isfinite((*this)(uRow, uColumn)))
                return false;
        }
    }
    return true;
}

bool zCMatrix4::HasNoRotation() const
{
    return m_afValues[1] == 0.0f && m_afValues[2] == 0.0f && m_afValues[4] == 0.0f && m_afValues[6] == 0.0f &&
           m_afValues[8] == 0.0f && m_afValues[9] == 0.0f;
}

bool zCMatrix4::IsIdentity() const
{
    static const zCMatrix4 c_m4Identity;
    return zMemEq(m_afValues, c_m4Identity.m_afValues, sizeof(m_afValues));
}

bool zCMatrix4::IsOrthonormal() const
{
    return zCVec3::IsOrthonormalBasis(GetRow3(0), GetRow3(1), GetRow3(2));
}

zCVec3 zCMatrix4::ComputeInverseSquaredAxisLengths() const
{
    return zCVec3(1.0f / GetRow3(0).GetSquaredNorm(), 1.0f / GetRow3(1).GetSquaredNorm(),
                  1.0f / GetRow3(2).GetSquaredNorm());
}

namespace
{
// One transform of the array forms: out_j = (sum_k (in_k - sub_k) row_k[j]) scale_j + add_j,
// divided by w = sum_k in_k row_k[3] + add_3 for the projective forms. Four
// elements at a time go through the lanes, each broadcast against the rows, with
// the same operation order as the one-by-one path, so both give the same bits.
struct zSArrayTransform
{
    float m_afRows[4][4] = {}; // rows 0-2: coefficients and w coefficient; row 3: add and w add
    float m_afSub[3] = {0, 0, 0};
    float m_afScale[3] = {1, 1, 1};
    bool m_bSub = false, m_bAdd = false, m_bScale = false, m_bProjective = false;

    // The matrix rows (forward transforms), or its columns (dot products with the rows: inverse transforms).
    void SetCoefficients(const zCMatrix4& a_rm4Val, bool a_bTransposed)
    {
        for (zUInt uIn = 0; uIn < 3; ++uIn)
            for (zUInt uOut = 0; uOut < 3; ++uOut)
                m_afRows[uIn][uOut] = a_bTransposed ? a_rm4Val(uOut, uIn) : a_rm4Val(uIn, uOut);
    }

    zCVec3 TransformOne(const zCVec3& a_rv3Val) const
    {
        float afIn[3] = {a_rv3Val.m_fX, a_rv3Val.m_fY, a_rv3Val.m_fZ};
        if (m_bSub)
            for (zUInt uIn = 0; uIn < 3; ++uIn)
                afIn[uIn] = afIn[uIn] - m_afSub[uIn];
        float afOut[4];
        for (zUInt uOut = 0; uOut < 4; ++uOut)
        {
            float fSum = afIn[0] * m_afRows[0][uOut] + afIn[1] * m_afRows[1][uOut] + afIn[2] * m_afRows[2][uOut];
            if (m_bScale && uOut < 3)
                fSum = fSum * m_afScale[uOut];
            if (m_bAdd)
                fSum = fSum + m_afRows[3][uOut];
            afOut[uOut] = fSum;
        }
        if (m_bProjective)
            for (zUInt uOut = 0; uOut < 3; ++uOut)
                afOut[uOut] = afOut[uOut] / afOut[3];
        return zCVec3(afOut[0], afOut[1], afOut[2]);
    }

    template <bool t_bSub, bool t_bAdd, bool t_bScale, bool t_bProjective>
    void _Run(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const
    {
        const zV4 v4Row0 = _mm_loadu_ps(m_afRows[0]), v4Row1 = _mm_loadu_ps(m_afRows[1]);
        const zV4 v4Row2 = _mm_loadu_ps(m_afRows[2]), v4Add = _mm_loadu_ps(m_afRows[3]);
        const zV4 v4Scale = _mm_setr_ps(m_afScale[0], m_afScale[1], m_afScale[2], 1.0f);
        // The subtracted point as it lines up with the three loaded lane groups.
        const float fSubX = m_afSub[0], fSubY = m_afSub[1], fSubZ = m_afSub[2];
        const zV4 v4Sub0 = _mm_setr_ps(fSubX, fSubY, fSubZ, fSubX);
        const zV4 v4Sub1 = _mm_setr_ps(fSubY, fSubZ, fSubX, fSubY);
        const zV4 v4Sub2 = _mm_setr_ps(fSubZ, fSubX, fSubY, fSubZ);
        const auto One = [&](zV4 a_v4X, zV4 a_v4Y, zV4 a_v4Z)
        {
            zV4 v4Sum =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(a_v4X, v4Row0), _mm_mul_ps(a_v4Y, v4Row1)), _mm_mul_ps(a_v4Z, v4Row2));
            if constexpr (t_bScale)
                v4Sum = _mm_mul_ps(v4Sum, v4Scale);
            if constexpr (t_bAdd)
                v4Sum = _mm_add_ps(v4Sum, v4Add);
            if constexpr (t_bProjective)
                v4Sum = _mm_div_ps(v4Sum, _mm_shuffle_ps(v4Sum, v4Sum, _MM_SHUFFLE(3, 3, 3, 3)));
            return v4Sum;
        };
#define zSPLAT(v4Val, iLane) _mm_shuffle_ps(v4Val, v4Val, _MM_SHUFFLE(iLane, iLane, iLane, iLane))
        zUInt uIndex = 0;
        for (; uIndex + 4 <= a_uCount; uIndex += 4)
        {
            // Four packed 12-byte vectors are three lane groups: x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3,
            // all read before the first write so that out may be in.
            const float* afIn = &a_av3In[uIndex].m_fX;
            zV4 v4M0 = _mm_loadu_ps(afIn), v4M1 = _mm_loadu_ps(afIn + 4), v4M2 = _mm_loadu_ps(afIn + 8);
            if constexpr (t_bSub)
            {
                v4M0 = _mm_sub_ps(v4M0, v4Sub0);
                v4M1 = _mm_sub_ps(v4M1, v4Sub1);
                v4M2 = _mm_sub_ps(v4M2, v4Sub2);
            }
            const zV4 v4R0 = One(zSPLAT(v4M0, 0), zSPLAT(v4M0, 1), zSPLAT(v4M0, 2));
            const zV4 v4R1 = One(zSPLAT(v4M0, 3), zSPLAT(v4M1, 0), zSPLAT(v4M1, 1));
            const zV4 v4R2 = One(zSPLAT(v4M1, 2), zSPLAT(v4M1, 3), zSPLAT(v4M2, 0));
            const zV4 v4R3 = One(zSPLAT(v4M2, 1), zSPLAT(v4M2, 2), zSPLAT(v4M2, 3));
            // Back to three lane groups.
            const zV4 v4R1X0Z = _mm_shuffle_ps(v4R1, v4R0, _MM_SHUFFLE(2, 2, 0, 0));
            const zV4 v4R2ZR3X = _mm_shuffle_ps(v4R2, v4R3, _MM_SHUFFLE(0, 0, 2, 2));
            float* afOut = &a_av3Out[uIndex].m_fX;
            _mm_storeu_ps(afOut, _mm_shuffle_ps(v4R0, v4R1X0Z, _MM_SHUFFLE(0, 2, 1, 0)));
            _mm_storeu_ps(afOut + 4, _mm_shuffle_ps(v4R1, v4R2, _MM_SHUFFLE(1, 0, 2, 1)));
            _mm_storeu_ps(afOut + 8, _mm_shuffle_ps(v4R2ZR3X, v4R3, _MM_SHUFFLE(2, 1, 2, 0)));
        }
#undef zSPLAT
        for (; uIndex < a_uCount; ++uIndex)
            a_av3Out[uIndex] = TransformOne(a_av3In[uIndex]);
    }

    void Run(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const
    {
        zASSERT(a_uCount == 0 || (a_av3In != nullptr && a_av3Out != nullptr));
        if (a_uCount == 0 || a_av3In == nullptr || a_av3Out == nullptr)
            return;
        if (m_bProjective)
        {
            if (m_bAdd)
                _Run<false, true, false, true>(a_av3In, a_av3Out, a_uCount);
            else
                _Run<false, false, false, true>(a_av3In, a_av3Out, a_uCount);
        }
        else if (m_bSub && m_bScale)
            _Run<true, false, true, false>(a_av3In, a_av3Out, a_uCount);
        else if (m_bSub)
            _Run<true, false, false, false>(a_av3In, a_av3Out, a_uCount);
        else if (m_bScale)
            _Run<false, false, true, false>(a_av3In, a_av3Out, a_uCount);
        else if (m_bAdd)
            _Run<false, true, false, false>(a_av3In, a_av3Out, a_uCount);
        else
            _Run<false, false, false, false>(a_av3In, a_av3Out, a_uCount);
    }
};

zSArrayTransform _MakePointTransform(const zCMatrix4& a_rm4Val)
{
    zSArrayTransform oTransform;
    oTransform.SetCoefficients(a_rm4Val, false);
    oTransform.m_bAdd = true;
    for (zUInt uOut = 0; uOut < 3; ++uOut)
        oTransform.m_afRows[3][uOut] = a_rm4Val(3, uOut);
    return oTransform;
}

zSArrayTransform _MakeVectorTransform(const zCMatrix4& a_rm4Val)
{
    zSArrayTransform oTransform;
    oTransform.SetCoefficients(a_rm4Val, false);
    return oTransform;
}

// The w of a projective transform from the fourth column; the translation row only counts for points.
void _SetProjective(zSArrayTransform& a_rTransform, const zCMatrix4& a_rm4Val)
{
    a_rTransform.m_bProjective = true;
    for (zUInt uIn = 0; uIn < 4; ++uIn)
        a_rTransform.m_afRows[uIn][3] = a_rm4Val(uIn, 3);
}

zSArrayTransform _MakeInverseTransform(const zCMatrix4& a_rm4Val, bool a_bPoint, bool a_bScaled)
{
    zSArrayTransform oTransform;
    oTransform.SetCoefficients(a_rm4Val, true);
    oTransform.m_bSub = a_bPoint;
    for (zUInt uIn = 0; uIn < 3; ++uIn)
        oTransform.m_afSub[uIn] = a_bPoint ? a_rm4Val(3, uIn) : 0.0f;
    oTransform.m_bScale = a_bScaled;
    if (a_bScaled)
    {
        const zCVec3 v3Scale = a_rm4Val.ComputeInverseSquaredAxisLengths();
        oTransform.m_afScale[0] = v3Scale.m_fX;
        oTransform.m_afScale[1] = v3Scale.m_fY;
        oTransform.m_afScale[2] = v3Scale.m_fZ;
    }
    return oTransform;
}
} // namespace

zCVec3 zCMatrix4::TransformVectorProjective(const zCVec3& a_rv3Val) const
{
    zSArrayTransform oTransform = _MakeVectorTransform(*this);
    _SetProjective(oTransform, *this);
    return oTransform.TransformOne(a_rv3Val);
}

zCVec3 zCMatrix4::InverseTransformPoint(const zCVec3& a_rv3Val) const
{
    return _MakeInverseTransform(*this, true, true).TransformOne(a_rv3Val);
}

zCVec3 zCMatrix4::InverseTransformPointOrthonormal(const zCVec3& a_rv3Val) const
{
    return _MakeInverseTransform(*this, true, false).TransformOne(a_rv3Val);
}

zCVec3 zCMatrix4::InverseTransformVector(const zCVec3& a_rv3Val) const
{
    return _MakeInverseTransform(*this, false, false).TransformOne(a_rv3Val);
}

zCVec3 zCMatrix4::InverseTransformVectorScaled(const zCVec3& a_rv3Val) const
{
    return _MakeInverseTransform(*this, false, true).TransformOne(a_rv3Val);
}

void zCMatrix4::TransformPoint(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const
{
    _MakePointTransform(*this).Run(a_av3In, a_av3Out, a_uCount);
}

void zCMatrix4::TransformVectors(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const
{
    _MakeVectorTransform(*this).Run(a_av3In, a_av3Out, a_uCount);
}

void zCMatrix4::TransformPointsProjective(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const
{
    zSArrayTransform oTransform = _MakePointTransform(*this);
    _SetProjective(oTransform, *this);
    oTransform.Run(a_av3In, a_av3Out, a_uCount);
}

void zCMatrix4::TransformVectorProjective(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const
{
    zSArrayTransform oTransform = _MakeVectorTransform(*this);
    _SetProjective(oTransform, *this);
    oTransform.Run(a_av3In, a_av3Out, a_uCount);
}

void zCMatrix4::InverseTransformPoint(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const
{
    _MakeInverseTransform(*this, true, true).Run(a_av3In, a_av3Out, a_uCount);
}

void zCMatrix4::InverseTransformPointOrthonormal(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const
{
    _MakeInverseTransform(*this, true, false).Run(a_av3In, a_av3Out, a_uCount);
}

void zCMatrix4::InverseTransformVector(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const
{
    _MakeInverseTransform(*this, false, false).Run(a_av3In, a_av3Out, a_uCount);
}

void zCMatrix4::InverseTransformVectorScaled(const zCVec3* a_av3In, zCVec3* a_av3Out, zUInt a_uCount) const
{
    _MakeInverseTransform(*this, false, true).Run(a_av3In, a_av3Out, a_uCount);
}

void zCMatrix4::TransformRotation(const zCQuaternion& a_rqVal, zCQuaternion& a_rqOut) const
{
    zCVec3 v3X, v3Y, v3Z;
    a_rqVal.GetAxes(v3X, v3Y, v3Z);
    a_rqOut.SetFromAtUp(TransformVector(v3Z), TransformVector(v3Y));
}

void zCMatrix4::InverseTransformRotation(const zCQuaternion& a_rqVal, zCQuaternion& a_rqOut) const
{
    zCVec3 v3X, v3Y, v3Z;
    a_rqVal.GetAxes(v3X, v3Y, v3Z);
    a_rqOut = zCQuaternion();
    a_rqOut.SetFromAtUp(InverseTransformVectorScaled(v3Z), InverseTransformVectorScaled(v3Y));
}

void zCMatrix4::InverseTransformRotationOrthonormal(const zCQuaternion& a_rqVal, zCQuaternion& a_rqOut) const
{
    zCVec3 v3X, v3Y, v3Z;
    a_rqVal.GetAxes(v3X, v3Y, v3Z);
    a_rqOut = zCQuaternion();
    a_rqOut.SetFromAtUp(InverseTransformVector(v3Z), InverseTransformVector(v3Y));
}

template <class t_Char>
void _zStringFormatMatrix4(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const zCMatrix4& rm4Val = *static_cast<const zCMatrix4*>(a_pValue);
    a_rsOut += t_Char('[');
    for (zUInt uRow = 0; uRow < 4; ++uRow)
    {
        if (uRow != 0)
            a_rsOut += t_Char('|');
        rm4Val.GetRow3(uRow).AppendToString(a_rsOut);
    }
    a_rsOut += t_Char(']');
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatMatrix4);
