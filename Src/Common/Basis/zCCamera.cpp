#include "Basis/zCCamera.h"

#include "Kernel/zStringFormat.h"
#include "Math/zCFrustum.h"
#include "Math/zCImRenderer.h"
#include "Math/zImDrawRecords.h"
#include "Math/zV4.h"
#include "Reflection/zMetaMemberDeclaration.h"

#include <cstring>

namespace
{
constexpr float c_fDegreesToRadians = 0.017453292f;

// The vector scaled to unit length, or the fallback when it has none.
inline zCVec3 _NormalizedOr(const zCVec3& a_rv3Val, const zCVec3& a_rv3Fallback)
{
    const float fLengthSq = a_rv3Val.GetSquaredNorm();
    return fLengthSq > 0.0f ? a_rv3Val * (1.0f / std::sqrt(fLengthSq)) : a_rv3Fallback;
}

// The setters' check: the value goes into the record with the operand's name.
template <class T>
void _CheckValid(bool a_bValid, const char* a_szExpression, const char* a_szOperand, const T& a_rtValue,
                 const zCCodeRef& a_rCodeRef)
{
    if (a_bValid) [[likely]]
        return;
    const zAssertion::zSOperand aOperands[] = {{a_szOperand, &a_rtValue, zGetStringFormatFunc<char, T>()}};
    zAssertion::_FailWithOperands(a_szExpression, a_szExpression, a_rCodeRef, aOperands, 1);
}

// Near on far leaves no depth range to divide by: the far plane then moves just
// beyond the near one, so that the projection stays finite.
float _SeparateFar(float a_fNear, float a_fFar)
{
    const float fScale = zMax(1.0f, zAbs(a_fNear));
    if (zAbs(a_fFar - a_fNear) > zCt::fInvEpsilon * fScale)
        return a_fFar;
    return a_fNear + 1e-3f * fScale;
}

// The inverse through the determinant, or the identity when there is none.
void _InvertOrIdentity(const zCMatrix4& a_rm4Val, zCMatrix4& a_rm4Out)
{
    const float fDeterminant = a_rm4Val.ComputeDeterminant();
    if (zAbs(fDeterminant) > c_fMatrix4MinInveribleDeterminent)
        a_rm4Out.Invert(a_rm4Val, fDeterminant);
    else
        a_rm4Out.SetIdentity();
}
} // namespace

void zCClearSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(71758549, m_cClearColor).SetLabel(zCTStrLiteral<char>("Color"));
}

void zCCamera::StaticConstructor(zCMetaClass&)
{
}

zCCamera::zCCamera()
{
    SetPos(zCVec3(10.0f, 10.0f, 10.0f));
}

void zCCamera::SetPos(const zCVec3& a_rPos)
{
    _CheckValid(zVec3IsValid(a_rPos), "zVec3IsValid(a_rPos)", "a_rPos", a_rPos, zCODE_REF);
    m_v3Pos = a_rPos;
    m_bCustomView = false;
}

void zCCamera::SetLookAt(const zCVec3& a_rLookAt)
{
    _CheckValid(zVec3IsValid(a_rLookAt), "zVec3IsValid(a_rLookAt)", "a_rLookAt", a_rLookAt, zCODE_REF);
    m_v3LookAt = a_rLookAt;
    m_bCustomView = false;
}

void zCCamera::SetRequiredUp(const zCVec3& a_rUp)
{
    _CheckValid(zVec3IsValid(a_rUp), "zVec3IsValid(a_rUp)", "a_rUp", a_rUp, zCODE_REF);
    m_v3RequiredUp = a_rUp;
    m_bCustomView = false;
}

void zCCamera::SetNear(float a_fNear)
{
    zASSERT(zFloatIsValid(a_fNear));
    m_fNear = a_fNear;
}

void zCCamera::SetFar(float a_fFar)
{
    zASSERT(zFloatIsValid(a_fFar));
    m_fFar = a_fFar;
}

void zCCamera::SetViewMatrix(const zCMatrix4& a_rm4View)
{
    m_m4CustomView = a_rm4View;
    m_bCustomView = true;
}

zCVec3& zCCamera::ComputeDirection(zCVec3& a_rv3Out) const
{
    m_v3Pos.GetDirectionTo(m_v3LookAt, zCVec3::UnitZ, a_rv3Out);
    return a_rv3Out;
}

zCVec3& zCCamera::ComputeSideAxis(zCVec3& a_rv3Out) const
{
    zCVec3 v3Direction;
    ComputeDirection(v3Direction);
    if (!m_v3RequiredUp.IsParallelTo(v3Direction))
        zMath::CrossNormalized(m_v3RequiredUp, v3Direction, zCVec3::UnitX, a_rv3Out);
    else if (!m_v3LastComputedUp.IsParallelTo(v3Direction))
        zMath::CrossNormalized(m_v3LastComputedUp, v3Direction, zCVec3::UnitX, a_rv3Out);
    else
        a_rv3Out = zCVec3::UnitX;
    return a_rv3Out;
}

zCVec3& zCCamera::ComputeHorizontalSideAxis(zCVec3& a_rv3Out) const
{
    zCVec3 v3Side;
    ComputeSideAxis(v3Side);
    // A camera rolled onto its side has no horizontal side axis.
    a_rv3Out = _NormalizedOr(zCVec3(v3Side.m_fX, 0.0f, v3Side.m_fZ), zCVec3::UnitX);
    return a_rv3Out;
}

zCVec3& zCCamera::ComputeHorizontalDirection(zCVec3& a_rv3Out) const
{
    zCVec3 v3Direction;
    ComputeDirection(v3Direction);
    a_rv3Out = zCVec3(v3Direction.m_fX, 0.0f, v3Direction.m_fZ);
    if (!a_rv3Out.NormalizeIfPossible())
        a_rv3Out = zCVec3::UnitZ;
    return a_rv3Out;
}

bool zCCamera::_ComputeLookAtAxes(zCVec3& a_rv3Right, zCVec3& a_rv3Up, zCVec3& a_rv3Back) const
{
    a_rv3Right = zCVec3::UnitX;
    a_rv3Up = zCVec3::UnitY;
    a_rv3Back = zCVec3::UnitZ;
    if (m_v3LookAt == m_v3Pos)
        return false;
    // Back from the target to the eye: the camera looks along its -Z. The three
    // axes are built from the unscaled back vector and normalised last, each on its
    // own, so that the three square roots do not wait for one another; the test of
    // the right axis's length is scaled to match.
    zCVec3 v3Back = m_v3Pos - m_v3LookAt;
    float fBackSq = v3Back.GetSquaredNorm();
    if (!(fBackSq > zCt::fNormalizable3FloatEpsilon))
    {
        v3Back = zCVec3::UnitZ;
        fBackSq = 1.0f;
    }
    const zCVec3 v3Right = m_v3RequiredUp.Cross(v3Back);
    const float fRightSq = v3Right.GetSquaredNorm();
    // An up along the view keeps the identity axes.
    if (fRightSq > zCt::fNormalizable3FloatEpsilon * fBackSq)
    {
        const zCVec3 v3Up = v3Back.Cross(v3Right);
        a_rv3Back = v3Back * (1.0f / std::sqrt(fBackSq));
        a_rv3Right = v3Right * (1.0f / std::sqrt(fRightSq));
        a_rv3Up = _NormalizedOr(v3Up, zCVec3::UnitY);
    }
    m_v3LastComputedUp = a_rv3Up;
    return true;
}

zCMatrix4& zCCamera::ComputeWorldMatrix(zCMatrix4& a_rm4Out) const
{
    if (m_bCustomView)
    {
        _InvertOrIdentity(m_m4CustomView, a_rm4Out);
        m_v3LastComputedUp = a_rm4Out.GetRow3(1);
        return a_rm4Out;
    }
    zCVec3 v3Right, v3Up, v3Back;
    _ComputeLookAtAxes(v3Right, v3Up, v3Back);
    a_rm4Out.SetAxesAndTranslation(v3Right, v3Up, v3Back, m_v3Pos);
    return a_rm4Out;
}

zCMatrix4& zCCamera::ComputeViewMatrix(zCMatrix4& a_rm4Out) const
{
    if (m_bCustomView)
    {
        a_rm4Out = m_m4CustomView;
        return a_rm4Out;
    }
    // The look-at world matrix is orthonormal (determinant 1): its transpose inverts
    // its rotation exactly, at a fraction of a general inverse's cost.
    zCVec3 v3X, v3Y, v3Z;
    _ComputeLookAtAxes(v3X, v3Y, v3Z);
    const zCVec3& v3T = m_v3Pos;
    a_rm4Out.SetAxesAndTranslation(zCVec3(v3X.m_fX, v3Y.m_fX, v3Z.m_fX), zCVec3(v3X.m_fY, v3Y.m_fY, v3Z.m_fY),
                                   zCVec3(v3X.m_fZ, v3Y.m_fZ, v3Z.m_fZ),
                                   zCVec3(-v3T.Dot(v3X), -v3T.Dot(v3Y), -v3T.Dot(v3Z)));
    return a_rm4Out;
}

float zCCamera::_ComputeAspectRatio(const zCUInt2& a_ru2Viewport) const
{
    const float fAspect =
        m_fAspectRatio != 0.0f ? m_fAspectRatio : float(a_ru2Viewport.m_uX) / float(a_ru2Viewport.m_uY);
    // An empty viewport has no shape: a square stands in.
    return zFloatIsValid(fAspect) && fAspect != 0.0f ? fAspect : 1.0f;
}

zCCamera::zSProjection zCCamera::_ComputeProjection(const zCUInt2& a_ru2Viewport, float a_fFar) const
{
    const float fAspect = _ComputeAspectRatio(a_ru2Viewport);
    const float fNear = m_fNear, fFar = _SeparateFar(fNear, a_fFar);
    zSProjection oProjection;
    if (!m_bOrthographic)
    {
        const float fHalf = m_fFov * c_fDegreesToRadians * 0.5f;
        const float fCot = std::cos(fHalf) / std::sin(fHalf);
        oProjection.m_f0 = fCot / fAspect;
        oProjection.m_f5 = fCot;
        oProjection.m_f10 = -(fNear + fFar) / (fFar - fNear);
        oProjection.m_f11 = -1.0f;
        oProjection.m_f14 = -2.0f * fNear * fFar / (fFar - fNear);
        oProjection.m_f15 = 0.0f;
    }
    else
    {
        // Depth 0 at the near plane and 1 at the far one.
        oProjection.m_f0 = 2.0f / (m_fOrthographicSize * fAspect);
        oProjection.m_f5 = 2.0f / m_fOrthographicSize;
        oProjection.m_f10 = 1.0f / (fNear - fFar);
        oProjection.m_f11 = 0.0f;
        oProjection.m_f14 = fNear / (fNear - fFar);
        oProjection.m_f15 = 1.0f;
    }
    return oProjection;
}

void zCCamera::zSProjection::Get(zCMatrix4& a_rm4Out) const
{
    float* afOut = a_rm4Out.m_afValues;
    std::memset(afOut, 0, sizeof(a_rm4Out.m_afValues));
    afOut[0] = m_f0;
    afOut[5] = m_f5;
    afOut[10] = m_f10;
    afOut[11] = m_f11;
    afOut[14] = m_f14;
    afOut[15] = m_f15;
}

void zCCamera::zSProjection::MulAfter(const zCMatrix4& a_rm4View, zCMatrix4& a_rm4Out) const
{
    // Row i of view then projection, where the projection's zero elements drop out:
    // (x f0, y f5, z f10 + w f14, z f11 + w f15).
    const zV4 v4Scale = _mm_setr_ps(m_f0, m_f5, m_f10, m_f11);
    const zV4 v4WScale = _mm_setr_ps(0.0f, 0.0f, m_f14, m_f15);
    zV4 av4Rows[4];
    for (zUInt uRow = 0; uRow < 4; ++uRow)
    {
        const zV4 v4Row = _mm_loadu_ps(a_rm4View.m_afValues + 4 * uRow);
        const zV4 v4Xyzz = _mm_shuffle_ps(v4Row, v4Row, _MM_SHUFFLE(2, 2, 1, 0));
        const zV4 v4W = _mm_shuffle_ps(v4Row, v4Row, _MM_SHUFFLE(3, 3, 3, 3));
        av4Rows[uRow] = _mm_add_ps(_mm_mul_ps(v4Xyzz, v4Scale), _mm_mul_ps(v4W, v4WScale));
    }
    for (zUInt uRow = 0; uRow < 4; ++uRow)
        _mm_storeu_ps(a_rm4Out.m_afValues + 4 * uRow, av4Rows[uRow]);
}

zCMatrix4& zCCamera::ComputeProjectionMatrix(const zCUInt2& a_ru2Viewport, zCMatrix4& a_rm4Out,
                                             bool a_bClampFarToFog) const
{
    const float fFar = a_bClampFarToFog && m_oFogSettings.m_bEnabled ? zMin(m_oFogSettings.m_fFar, m_fFar) : m_fFar;
    _ComputeProjection(a_ru2Viewport, fFar).Get(a_rm4Out);
    return a_rm4Out;
}

zCMatrix4& zCCamera::ComputeViewProjectionMatrix(const zCUInt2& a_ru2Viewport, zCMatrix4& a_rm4Out) const
{
    _ComputeProjection(a_ru2Viewport, m_fFar).MulAfter(ComputeViewMatrix(a_rm4Out), a_rm4Out);
    return a_rm4Out;
}

zCMatrix4& zCCamera::ComputeInverseProjectionMatrix(const zCUInt2& a_ru2Viewport, zCMatrix4& a_rm4Out) const
{
    if (!m_bOrthographic)
    {
        zCMatrix4 m4Projection;
        _ComputeProjection(a_ru2Viewport, m_fFar).Get(m4Projection);
        _InvertOrIdentity(m4Projection, a_rm4Out);
        return a_rm4Out;
    }
    const float fAspect = _ComputeAspectRatio(a_ru2Viewport);
    const float fNear = m_fNear, fFar = _SeparateFar(fNear, m_fFar);
    std::memset(a_rm4Out.m_afValues, 0, sizeof(a_rm4Out.m_afValues));
    a_rm4Out.m_afValues[0] = m_fOrthographicSize * fAspect * 0.5f;
    a_rm4Out.m_afValues[5] = m_fOrthographicSize * 0.5f;
    a_rm4Out.m_afValues[10] = fNear - fFar;
    a_rm4Out.m_afValues[14] = -fNear;
    a_rm4Out.m_afValues[15] = 1.0f;
    return a_rm4Out;
}

zCMatrix4& zCCamera::ComputeInverseViewProjectionMatrix(const zCUInt2& a_ru2Viewport, zCMatrix4& a_rm4Out) const
{
    zCMatrix4 m4InverseProjection, m4World;
    ComputeInverseProjectionMatrix(a_ru2Viewport, m4InverseProjection);
    ComputeWorldMatrix(m4World);
    zCMatrix4::Mul(a_rm4Out, m4World, m4InverseProjection);
    return a_rm4Out;
}

void zCCamera::ComputeMatrices(zSCameraMatrices& a_rOut, const zCUInt2& a_ru2Viewport, zUInt32 a_uMask) const
{
    a_rOut.m_uMask = a_uMask;
    if (a_uMask != c_uMaskViewProjection && a_uMask != c_uMaskInverseViewProjection &&
        a_uMask != (c_uMaskViewProjection | c_uMaskInverseViewProjection))
        return;
    if (a_uMask & c_uMaskViewProjection)
        ComputeViewProjectionMatrix(a_ru2Viewport, a_rOut.m_m4ViewProjection);
    if (a_uMask & c_uMaskInverseViewProjection)
        ComputeInverseViewProjectionMatrix(a_ru2Viewport, a_rOut.m_m4InverseViewProjection);
}

void zCCamera::ComputeMatricesAndViewport(zSCameraMatrices& a_rOut, const zCUInt2& a_ru2Viewport, zUInt32 a_uMask) const
{
    ComputeMatrices(a_rOut, a_ru2Viewport, a_uMask);
    a_rOut.m_fViewportWidth = float(a_ru2Viewport.m_uX);
    a_rOut.m_fViewportHeight = float(a_ru2Viewport.m_uY);
    // An empty side has no pixel size.
    a_rOut.m_fInvViewportWidth = a_ru2Viewport.m_uX != 0 ? 1.0f / a_rOut.m_fViewportWidth : 0.0f;
    a_rOut.m_fInvViewportHeight = a_ru2Viewport.m_uY != 0 ? 1.0f / a_rOut.m_fViewportHeight : 0.0f;
}

void zCCamera::ComputeFrustum(zCFrustum& a_rOut, const zCUInt2& a_ru2Viewport) const
{
    zCMatrix4 m4ViewProjection;
    ComputeViewProjectionMatrix(a_ru2Viewport, m4ViewProjection);
    a_rOut.SetPlanesFromMatrix(m4ViewProjection);
}

void zCCamera::DebugDraw(const zCImRenderer& a_rRenderer) const
{
    const zCImDrawOpt oOpt;
    zCVec3 v3Direction;
    ComputeDirection(v3Direction);
    a_rRenderer.DrawLine(m_v3Pos, m_v3Pos + v3Direction, oOpt);
    a_rRenderer.DrawLine(m_v3Pos, m_v3LookAt, oOpt);
    if ((m_v3LookAt - m_v3Pos).GetSquaredNorm() > zCt::fNormalizable3FloatEpsilon)
    {
        zSImDrawFrustum oFrustum(m_v3Pos, v3Direction, m_fFov * c_fDegreesToRadians, 0.0f, m_fNear, m_fFar);
        oFrustum.m_fAspect = 1.7777777f;
        a_rRenderer.DrawFrustum(oFrustum, oOpt);
    }
}

zCVec3 zRollUpAboutDirection(const zCVec3& a_rv3Up, const zCVec3& a_rv3Direction, float a_fAngle)
{
    zCVec3 v3A, v3B;
    if (a_rv3Direction.GetSquaredNorm() > zCt::fNormalizable3FloatEpsilon)
    {
        v3A = a_rv3Up.Cross(a_rv3Direction);
        v3B = a_rv3Direction.Cross(v3A);
    }
    else
    {
        v3A = zCVec3::UnitX;
        v3B = zCVec3(0.0f, a_rv3Direction.m_fZ, -a_rv3Direction.m_fY);
    }
    // An up along the direction gives no side: the X axis stands in for it, and
    // the Y axis for an up that no direction defines.
    if (v3A.GetSquaredNorm() == 0.0f)
    {
        v3A = zCVec3::UnitX;
        v3B = a_rv3Direction.Cross(v3A);
    }
    v3A = _NormalizedOr(v3A, zCVec3::UnitX);
    v3B = _NormalizedOr(v3B, zCVec3::UnitY);
    return v3B * std::cos(a_fAngle) - v3A * std::sin(a_fAngle);
}

zCVec3 zComputeRolledUpVector(float a_fRoll, const zCVec3& a_rv3Pos, const zCVec3& a_rv3LookAt)
{
    if (a_fRoll == 0.0f)
        return zCVec3::UnitY;
    return zRollUpAboutDirection(zCVec3::UnitY, a_rv3LookAt - a_rv3Pos, a_fRoll);
}
