#include "Math/zCQuaternion.h"

#include <cmath>

zCQuaternion::zCQuaternion(float a_fAngle, const zCVec3& a_rv3Axis)
{
    const float fHalf = a_fAngle * 0.5f;
    const float fSin = std::sin(fHalf);
    m_fX = a_rv3Axis.m_fX * fSin;
    m_fY = a_rv3Axis.m_fY * fSin;
    m_fZ = a_rv3Axis.m_fZ * fSin;
    m_fW = std::cos(fHalf);
}

void zCQuaternion::SetFromAxes(const zCVec3& a_rv3X, const zCVec3& a_rv3Y, const zCVec3& a_rv3Z)
{
    // Trace method, switching to the largest diagonal term when the trace is small.
    const float fTrace = a_rv3X.m_fX + a_rv3Y.m_fY + a_rv3Z.m_fZ + 1.0f;
    if (fTrace > 1e-4f)
    {
        const float fS = std::sqrt(fTrace);
        const float fR = 0.5f / fS;
        m_fX = (a_rv3Y.m_fZ - a_rv3Z.m_fY) * fR;
        m_fY = (a_rv3Z.m_fX - a_rv3X.m_fZ) * fR;
        m_fZ = (a_rv3X.m_fY - a_rv3Y.m_fX) * fR;
        m_fW = fS * 0.5f;
    }
    else if (a_rv3X.m_fX > a_rv3Y.m_fY && a_rv3X.m_fX > a_rv3Z.m_fZ)
    {
        const float fS = std::sqrt(1.0f + a_rv3X.m_fX - a_rv3Y.m_fY - a_rv3Z.m_fZ);
        const float fR = 0.5f / fS;
        m_fX = fS * 0.5f;
        m_fY = (a_rv3X.m_fY + a_rv3Y.m_fX) * fR;
        m_fZ = (a_rv3X.m_fZ + a_rv3Z.m_fX) * fR;
        m_fW = (a_rv3Y.m_fZ - a_rv3Z.m_fY) * fR;
    }
    else if (a_rv3Y.m_fY > a_rv3Z.m_fZ)
    {
        const float fS = std::sqrt(1.0f + a_rv3Y.m_fY - a_rv3X.m_fX - a_rv3Z.m_fZ);
        const float fR = 0.5f / fS;
        m_fY = fS * 0.5f;
        m_fX = (a_rv3X.m_fY + a_rv3Y.m_fX) * fR;
        m_fZ = (a_rv3Y.m_fZ + a_rv3Z.m_fY) * fR;
        m_fW = (a_rv3Z.m_fX - a_rv3X.m_fZ) * fR;
    }
    else
    {
        const float fS = std::sqrt(1.0f + a_rv3Z.m_fZ - a_rv3X.m_fX - a_rv3Y.m_fY);
        const float fR = 0.5f / fS;
        m_fZ = fS * 0.5f;
        m_fX = (a_rv3X.m_fZ + a_rv3Z.m_fX) * fR;
        m_fY = (a_rv3Y.m_fZ + a_rv3Z.m_fY) * fR;
        m_fW = (a_rv3X.m_fY - a_rv3Y.m_fX) * fR;
    }
    Normalize();
}

void zCQuaternion::SetFromAtUp(const zCVec3& a_rv3At, const zCVec3& a_rv3Up)
{
    zCVec3 v3Z = a_rv3At;
    if (!v3Z.NormalizeIfPossible())
        v3Z = zCVec3::UnitZ;
    zCVec3 v3Up = a_rv3Up;
    if (!v3Up.NormalizeIfPossible())
        v3Up = zCVec3::UnitY;
    zCVec3 v3X = v3Up.Cross(v3Z);
    if (!v3X.NormalizeIfPossible())
        v3X = zCVec3::UnitX;
    zCVec3 v3Y = v3Z.Cross(v3X);
    if (!v3Y.NormalizeIfPossible())
        v3Y = zCVec3::UnitY;
    SetFromAxes(v3X, v3Y, v3Z);
}

void zCQuaternion::SetRotationFromTo(const zCVec3& a_rv3From, const zCVec3& a_rv3To, const zCVec3& a_v3SingularityAxis)
{
    zASSERT(a_v3SingularityAxis.IsNormalizable());
    const zCVec3 v3Cross = a_rv3From.Cross(a_rv3To);
    const float fCrossSq = v3Cross.GetSquaredNorm();
    const float fDot = a_rv3From.Dot(a_rv3To);
    if (fCrossSq < zCt::fNormalizable3FloatEpsilon)
    {
        if (fDot < -zCt::fInvEpsilon)
            *this = zCQuaternion(a_v3SingularityAxis.m_fX, a_v3SingularityAxis.m_fY, a_v3SingularityAxis.m_fZ, 0.0f);
        else
            *this = zCQuaternion();
        return;
    }
    const float fCrossLength = std::sqrt(fCrossSq);
    const float fHalfAngle = 0.5f * std::atan2(fCrossLength, fDot);
    const float fScale = std::sin(fHalfAngle) / fCrossLength;
    m_fX = v3Cross.m_fX * fScale;
    m_fY = v3Cross.m_fY * fScale;
    m_fZ = v3Cross.m_fZ * fScale;
    m_fW = std::cos(fHalfAngle);
}

void zCQuaternion::SetFromEuler(const zCVec3& a_rv3Euler)
{
    const float fCX = std::cos(a_rv3Euler.m_fX * 0.5f), fSX = std::sin(a_rv3Euler.m_fX * 0.5f);
    const float fCY = std::cos(a_rv3Euler.m_fY * 0.5f), fSY = std::sin(a_rv3Euler.m_fY * 0.5f);
    const float fCZ = std::cos(a_rv3Euler.m_fZ * 0.5f), fSZ = std::sin(a_rv3Euler.m_fZ * 0.5f);
    // qz qy qx expanded.
    m_fX = fSX * fCY * fCZ - fCX * fSY * fSZ;
    m_fY = fCX * fSY * fCZ + fSX * fCY * fSZ;
    m_fZ = fCX * fCY * fSZ - fSX * fSY * fCZ;
    m_fW = fCX * fCY * fCZ + fSX * fSY * fSZ;
    Normalize();
}

zCVec3 zCQuaternion::ComputeEuler() const
{
    const float fXX = m_fX * m_fX, fYY = m_fY * m_fY, fZZ = m_fZ * m_fZ, fWW = m_fW * m_fW;
    const float fSinY = 2.0f * (m_fW * m_fY - m_fX * m_fZ);
    return zCVec3(std::atan2(2.0f * (m_fY * m_fZ + m_fW * m_fX), fWW - fXX - fYY + fZZ),
                  std::asin(fSinY < -1.0f ? -1.0f : (fSinY > 1.0f ? 1.0f : fSinY)),
                  std::atan2(2.0f * (m_fX * m_fY + m_fW * m_fZ), fWW + fXX - fYY - fZZ));
}

zCVec3 zCQuaternion::Ui_ComputeEuler() const
{
    const zCVec3 v3Euler = ComputeEuler();
    return zCVec3(zMath::WrapAngle(v3Euler.m_fX), zMath::WrapAngle(v3Euler.m_fY), zMath::WrapAngle(v3Euler.m_fZ));
}

float zCQuaternion::ComputeAtXZAngle() const
{
    const float fAtX = 2.0f * (m_fX * m_fZ + m_fY * m_fW);
    const float fAtZ = 1.0f - 2.0f * (m_fX * m_fX + m_fY * m_fY);
    if (zAbs(fAtZ) >= zCt::fNormalizableFloatEpsilon)
        return std::atan2(fAtX, fAtZ);
    zASSERT(zAbs(fAtX) > zCt::fNormalizableFloatEpsilon);
    return fAtX < 0.0f ? -zCt::fPi_2 : zCt::fPi_2;
}

void zCQuaternion::Normalize()
{
    const float fLengthSq = m_fX * m_fX + m_fY * m_fY + m_fZ * m_fZ + m_fW * m_fW;
    if (fLengthSq == 1.0f)
        return;
    if (fLengthSq <= 1e-12f)
    {
        *this = zCQuaternion();
        return;
    }
    const float fInvLength = 1.0f / std::sqrt(fLengthSq);
    m_fX *= fInvLength;
    m_fY *= fInvLength;
    m_fZ *= fInvLength;
    m_fW *= fInvLength;
}

void zCQuaternion::Mul(zCQuaternion& a_rqOut, const zCQuaternion& a_rqA, const zCQuaternion& a_rqB)
{
    const zCQuaternion qA = a_rqA, qB = a_rqB;
    a_rqOut.m_fX = qB.m_fW * qA.m_fX + qB.m_fX * qA.m_fW + qB.m_fY * qA.m_fZ - qB.m_fZ * qA.m_fY;
    a_rqOut.m_fY = qB.m_fW * qA.m_fY + qB.m_fY * qA.m_fW + qB.m_fZ * qA.m_fX - qB.m_fX * qA.m_fZ;
    a_rqOut.m_fZ = qB.m_fW * qA.m_fZ + qB.m_fZ * qA.m_fW + qB.m_fX * qA.m_fY - qB.m_fY * qA.m_fX;
    a_rqOut.m_fW = qB.m_fW * qA.m_fW - qB.m_fX * qA.m_fX - qB.m_fY * qA.m_fY - qB.m_fZ * qA.m_fZ;
}

void zCQuaternion::MulConjugateLeft(zCQuaternion& a_rqOut, const zCQuaternion& a_rqA, const zCQuaternion& a_rqB)
{
    Mul(a_rqOut, a_rqA, zCQuaternion(-a_rqB.m_fX, -a_rqB.m_fY, -a_rqB.m_fZ, a_rqB.m_fW));
}

void zCQuaternion::Lerp(zCQuaternion& a_rqOut, const zCQuaternion& a_rqA, const zCQuaternion& a_rqB, float a_fT)
{
    const float fU = 1.0f - a_fT;
    a_rqOut = zCQuaternion(a_rqA.m_fX * fU + a_rqB.m_fX * a_fT, a_rqA.m_fY * fU + a_rqB.m_fY * a_fT,
                           a_rqA.m_fZ * fU + a_rqB.m_fZ * a_fT, a_rqA.m_fW * fU + a_rqB.m_fW * a_fT);
}

void zCQuaternion::Slerp(zCQuaternion& a_rqOut, const zCQuaternion& a_rqQ0, const zCQuaternion& a_rqQ1, float a_fT)
{
    zCQuaternion qQ0 = a_rqQ0;
    const zCQuaternion qQ1 = a_rqQ1;
    float fCos = qQ0.m_fX * qQ1.m_fX + qQ0.m_fY * qQ1.m_fY + qQ0.m_fZ * qQ1.m_fZ + qQ0.m_fW * qQ1.m_fW;
    if (fCos < 0.0f)
    {
        qQ0 = zCQuaternion(-qQ0.m_fX, -qQ0.m_fY, -qQ0.m_fZ, -qQ0.m_fW);
        fCos = -fCos;
    }
    float fK0, fK1;
    if (1.0f - fCos >= 0.05f)
    {
        // sin(w) = sqrt(1 - c^2) and sin((1 - t) w) = sin(w) cos(t w) - c sin(t w): one
        // sine and cosine pair instead of three sines, exact enough this far from c = 1.
        const float fAngle = std::acos(fCos);
        const float fInvSin = 1.0f / std::sqrt(1.0f - fCos * fCos);
        float fSinT, fCosT;
        ::sincosf(a_fT * fAngle, &fSinT, &fCosT);
        fK1 = fSinT * fInvSin;
        fK0 = fCosT - fCos * fK1;
    }
    else
    {
        fK0 = 1.0f - a_fT;
        fK1 = a_fT;
    }
    a_rqOut = zCQuaternion(qQ0.m_fX * fK0 + qQ1.m_fX * fK1, qQ0.m_fY * fK0 + qQ1.m_fY * fK1,
                           qQ0.m_fZ * fK0 + qQ1.m_fZ * fK1, qQ0.m_fW * fK0 + qQ1.m_fW * fK1);
    a_rqOut.Normalize();
}

void zCQuaternion::Rotate(zCVec3& a_rv3Out, const zCVec3& a_rv3Val) const
{
    // v + 2w (q x v) + 2 q x (q x v), with t = 2 (q x v).
    const zCVec3 v3Q(m_fX, m_fY, m_fZ);
    const zCVec3 v3T = v3Q.Cross(a_rv3Val) * 2.0f;
    a_rv3Out = a_rv3Val + v3T * m_fW + v3Q.Cross(v3T);
}

void zCQuaternion::InverseRotate(zCVec3& a_rv3Out, const zCVec3& a_rv3Val) const
{
    zCQuaternion(-m_fX, -m_fY, -m_fZ, m_fW).Rotate(a_rv3Out, a_rv3Val);
}

void zCQuaternion::GetAxisX(zCVec3& a_rv3Out) const
{
    a_rv3Out = zCVec3(1.0f - 2.0f * (m_fY * m_fY + m_fZ * m_fZ), 2.0f * (m_fX * m_fY + m_fW * m_fZ),
                      2.0f * (m_fX * m_fZ - m_fW * m_fY));
}

void zCQuaternion::GetAxes(zCVec3& a_rv3X, zCVec3& a_rv3Y, zCVec3& a_rv3Z) const
{
    const float fXX = m_fX * m_fX, fYY = m_fY * m_fY, fZZ = m_fZ * m_fZ;
    const float fXY = m_fX * m_fY, fXZ = m_fX * m_fZ, fYZ = m_fY * m_fZ;
    const float fWX = m_fW * m_fX, fWY = m_fW * m_fY, fWZ = m_fW * m_fZ;
    a_rv3X = zCVec3(1.0f - 2.0f * (fYY + fZZ), 2.0f * (fXY + fWZ), 2.0f * (fXZ - fWY));
    a_rv3Y = zCVec3(2.0f * (fXY - fWZ), 1.0f - 2.0f * (fXX + fZZ), 2.0f * (fYZ + fWX));
    a_rv3Z = zCVec3(2.0f * (fXZ + fWY), 2.0f * (fYZ - fWX), 1.0f - 2.0f * (fXX + fYY));
}

void zMath::InverseRotateAroundPivot(zCVec3& a_rv3Out, const zCVec3& a_rv3P, const zCVec3& a_rv3Pivot,
                                     const zCQuaternion& a_rqRotation)
{
    a_rqRotation.InverseRotate(a_rv3Out, a_rv3P - a_rv3Pivot);
}

template <class t_Char>
void _zStringFormatQuaternion(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    static_cast<const zCQuaternion*>(a_pValue)->ComputeEuler().AppendToString(a_rsOut);
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatQuaternion);
