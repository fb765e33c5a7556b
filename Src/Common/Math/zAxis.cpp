#include "Math/zAxis.h"

#include <cmath>
#include <limits>

const zCVec3& zAxis3d::GetUnitVector(EType a_eAxis)
{
    static const zCVec3 c_av3UnitVectors[] = {zCVec3(1.0f, 0.0f, 0.0f),  zCVec3(0.0f, 1.0f, 0.0f),
                                              zCVec3(0.0f, 0.0f, 1.0f),  zCVec3(-1.0f, 0.0f, 0.0f),
                                              zCVec3(0.0f, -1.0f, 0.0f), zCVec3(0.0f, 0.0f, -1.0f)};
    return zEnumStructArray<zAxis3d>(zUInt(a_eAxis), c_av3UnitVectors);
}

zAxis3d::EType zAxis3d::Snap(const zCVec3& a_rv3Val, const zCVec3& a_rv3X, const zCVec3& a_rv3Y, const zCVec3& a_rv3Z)
{
    const float fDotX = a_rv3Val.Dot(a_rv3X), fDotY = a_rv3Val.Dot(a_rv3Y), fDotZ = a_rv3Val.Dot(a_rv3Z);
    const float afDots[_Count] = {fDotX, fDotY, fDotZ, -fDotX, -fDotY, -fDotZ};
    EType eAxisDotMax = _Count;
    float fDotMax = -std::numeric_limits<float>::infinity();
    for (zInt iAxis = 0; iAxis < _Count; ++iAxis)
    {
        if (afDots[iAxis] > fDotMax)
        {
            fDotMax = afDots[iAxis];
            eAxisDotMax = EType(iAxis);
        }
    }
    zASSERT(zInt(eAxisDotMax) != zInt(zAxis3d::_Count));
    return eAxisDotMax == _Count ? PlusX : eAxisDotMax;
}

zUInt zAxis3d::GetDominantAxisIndex(const zCVec3& a_rv3Val)
{
    const float fX = zAbs(a_rv3Val.m_fX), fY = zAbs(a_rv3Val.m_fY), fZ = zAbs(a_rv3Val.m_fZ);
    if (fY > fX && fY > fZ)
        return 1;
    return fX > fZ ? 0 : 2;
}

zAxis3d::EType zAxis3d::GetDominantAxis(const zCVec3& a_rv3Val)
{
    const zUInt uIndex = GetDominantAxisIndex(a_rv3Val);
    const bool bNegative = std::signbit((&a_rv3Val.m_fX)[uIndex]);
    return EType(uIndex + (bNegative ? 3 : 0));
}

zAxis3d::EType zAxis3d::GetDominantAxisXZ(const zCVec3& a_rv3Val)
{
    if (zAbs(a_rv3Val.m_fX) > zAbs(a_rv3Val.m_fZ))
        return a_rv3Val.m_fX > 0.0f ? PlusX : MinusX;
    return a_rv3Val.m_fZ > 0.0f ? PlusZ : MinusZ;
}

zAxis3d::EType zAxis3d::SnapToTwoAxes(const zCVec3& a_rv3Val, const zCVec3& a_rv3A, const zCVec3& a_rv3B)
{
    return GetDominantAxisXZ(zCVec3(a_rv3Val.Dot(a_rv3A), 0.0f, a_rv3Val.Dot(a_rv3B)));
}

void zAxis3d::GetOtherAxes(zUInt a_uAxis, zUInt& a_ruOther1, zUInt& a_ruOther2)
{
    zASSERT_LT(a_uAxis, 3u);
    a_ruOther1 = a_uAxis == 0 ? 2 : 0;
    a_ruOther2 = a_uAxis == 1 ? 2 : 1;
}

zAxis3d::EType zAxis3d::GetDominantAxisAt(zUInt a_uIndex, const float* a_afX, const float* a_afY, const float* a_afZ)
{
    const float fX = zAbs(a_afX[a_uIndex]), fY = zAbs(a_afY[a_uIndex]), fZ = zAbs(a_afZ[a_uIndex]);
    if (fX >= fY && fX >= fZ)
        return PlusX;
    return fY >= fZ ? PlusY : PlusZ;
}

namespace
{
float _ComputeHeading(const zCVec3& a_rv3Val)
{
    if (zAbs(a_rv3Val.m_fZ) < zCt::fNormalizableFloatEpsilon)
        return a_rv3Val.m_fX >= 0.0f ? zCt::fPi_2 : -zCt::fPi_2;
    return zMath::WrapAngle(std::atan2(a_rv3Val.m_fX, a_rv3Val.m_fZ));
}
} // namespace

float zComputeYawDelta(const zCVec3& a_rv3A, const zCVec3& a_rv3B)
{
    return zMath::WrapAngle(_ComputeHeading(a_rv3B) - _ComputeHeading(a_rv3A));
}

float zComputeAngleBetween(const zCVec3& a_rv3A, const zCVec3& a_rv3B)
{
    const float fNorms = std::sqrt(a_rv3A.GetSquaredNorm() * a_rv3B.GetSquaredNorm());
    if (fNorms <= zCt::fInvEpsilon)
        return 0.0f;
    const float fCos = a_rv3A.Dot(a_rv3B) / fNorms;
    return std::acos(fCos < -1.0f ? -1.0f : (fCos > 1.0f ? 1.0f : fCos));
}

void zMath::CrossNormalized(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3Fallback, zCVec3& a_rv3Out)
{
    const zCVec3 v3Cross = a_rv3A.Cross(a_rv3B);
    const float fLengthSq = v3Cross.GetSquaredNorm();
    a_rv3Out = fLengthSq > zCt::fNormalizable3FloatEpsilon ? v3Cross * (1.0f / std::sqrt(fLengthSq)) : a_rv3Fallback;
}
