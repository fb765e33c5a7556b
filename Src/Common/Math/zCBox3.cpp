#include "Math/zCBox3.h"

#include "Kernel/zStringFormat.h"
#include "Math/zCBox2.h"
#include "Math/zCMatrix4.h"

#include <limits>

void zCBox3::Extend(const zCVec3* a_av3Vals, zUInt a_uValsCount)
{
    zASSERT((a_uValsCount == 0) || (a_av3Vals != NULL));
    if (a_av3Vals == nullptr)
        return;
    for (zUInt uIndex = 0; uIndex < a_uValsCount; ++uIndex)
        Extend(a_av3Vals[uIndex]);
}

void zCBox3::Extend(const zCVec3& a_rv3A, const zCVec3& a_rv3B)
{
    float fMax;
    float fMin = zMinMax(a_rv3A.m_fX, a_rv3B.m_fX, fMax);
    m_v3Min.m_fX = zMin(m_v3Min.m_fX, fMin);
    m_v3Max.m_fX = zMax(m_v3Max.m_fX, fMax);
    fMin = zMinMax(a_rv3A.m_fY, a_rv3B.m_fY, fMax);
    m_v3Min.m_fY = zMin(m_v3Min.m_fY, fMin);
    m_v3Max.m_fY = zMax(m_v3Max.m_fY, fMax);
    fMin = zMinMax(a_rv3A.m_fZ, a_rv3B.m_fZ, fMax);
    m_v3Min.m_fZ = zMin(m_v3Min.m_fZ, fMin);
    m_v3Max.m_fZ = zMax(m_v3Max.m_fZ, fMax);
}

void zCBox3::SetEmpty()
{
    constexpr float c_fFloatMax = std::numeric_limits<float>::max();
    m_v3Min = zCVec3(c_fFloatMax, c_fFloatMax, c_fFloatMax);
    m_v3Max = zCVec3(-c_fFloatMax, -c_fFloatMax, -c_fFloatMax);
}

void zCBox3::SetCube(const zCVec3& a_rv3Center, float a_fHalfSize)
{
    m_v3Min = zCVec3(a_rv3Center.m_fX - a_fHalfSize, a_rv3Center.m_fY - a_fHalfSize, a_rv3Center.m_fZ - a_fHalfSize);
    m_v3Max = zCVec3(a_rv3Center.m_fX + a_fHalfSize, a_rv3Center.m_fY + a_fHalfSize, a_rv3Center.m_fZ + a_fHalfSize);
}

void zCBox3::SetCenter(const zCVec3& a_rv3Center)
{
    SetCenterX(a_rv3Center.m_fX);
    SetCenterY(a_rv3Center.m_fY);
    SetCenterZ(a_rv3Center.m_fZ);
}

void zCBox3::SetExtent(const zCVec3& a_rv3Extent)
{
    SetExtentX(a_rv3Extent.m_fX);
    SetExtentY(a_rv3Extent.m_fY);
    SetExtentZ(a_rv3Extent.m_fZ);
}

void zCBox3::GetCorners(zCVec3 a_av3Out[8]) const
{
    for (zUInt uCorner = 0; uCorner < 8; ++uCorner)
    {
        a_av3Out[uCorner] =
            zCVec3((uCorner & 4) ? m_v3Max.m_fX : m_v3Min.m_fX, (uCorner & 2) ? m_v3Max.m_fY : m_v3Min.m_fY,
                   (uCorner & 1) ? m_v3Max.m_fZ : m_v3Min.m_fZ);
    }
}

void zCBox3::GetCornersYFirst(zCVec3 a_av3Out[8]) const
{
    for (zUInt uCorner = 0; uCorner < 8; ++uCorner)
    {
        a_av3Out[uCorner] =
            zCVec3((uCorner & 4) ? m_v3Max.m_fX : m_v3Min.m_fX, (uCorner & 1) ? m_v3Max.m_fY : m_v3Min.m_fY,
                   (uCorner & 2) ? m_v3Max.m_fZ : m_v3Min.m_fZ);
    }
}

void zCBox3::GetFaceCenters(zCVec3 a_av3Out[6]) const
{
    const zCVec3 v3Center = GetCenter();
    for (zUInt uFace = 0; uFace < 6; ++uFace)
    {
        const zCVec3& rv3Side = (uFace & 1) ? m_v3Max : m_v3Min;
        zCVec3 v3Face = v3Center;
        switch (uFace >> 1)
        {
        case 0:
            v3Face.m_fX = rv3Side.m_fX;
            break;
        case 1:
            v3Face.m_fY = rv3Side.m_fY;
            break;
        default:
            v3Face.m_fZ = rv3Side.m_fZ;
            break;
        }
        a_av3Out[uFace] = v3Face;
    }
}

void zCBox3::GetBox2XZ(zCBox2& a_rOut) const
{
    a_rOut.SetXZ(*this);
}

template <class t_Char>
void zCBox3::ToString(zCTString<t_Char>& a_rsOut) const
{
    a_rsOut.Clear();
    zStringFormat(a_rsOut, zMATH_TEXT(t_Char, "Min{0}  Max{1}"), m_v3Min, m_v3Max);
}
template void zCBox3::ToString<char>(zCTString<char>&) const;
template void zCBox3::ToString<wchar_t>(zCTString<wchar_t>&) const;

template <class t_Char>
void _zStringFormatBox3(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const zCBox3& rBox = *static_cast<const zCBox3*>(a_pValue);
    zStringFormat(a_rsOut, zMATH_TEXT(t_Char, "Min{0}  Max{1}"), rBox.m_v3Min, rBox.m_v3Max);
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatBox3);

void zBoxFromTransformedExtent(zCBox3& a_rOut, const zCMatrix4& a_rTransform, const zCVec3& a_rMin,
                               const zCVec3& a_rMax)
{
    const float afMin[3] = {a_rMin.m_fX, a_rMin.m_fY, a_rMin.m_fZ};
    const float afMax[3] = {a_rMax.m_fX, a_rMax.m_fY, a_rMax.m_fZ};
    float afOutMin[3], afOutMax[3];
    for (zUInt uOut = 0; uOut < 3; ++uOut)
    {
        afOutMin[uOut] = afOutMax[uOut] = a_rTransform(3, uOut);
        for (zUInt uIn = 0; uIn < 3; ++uIn)
        {
            const float fElement = a_rTransform(uIn, uOut);
            float fHigh;
            const float fLow = zMinMax(fElement * afMin[uIn], fElement * afMax[uIn], fHigh);
            afOutMin[uOut] += fLow;
            afOutMax[uOut] += fHigh;
        }
    }
    a_rOut.m_v3Min = zCVec3(afOutMin[0], afOutMin[1], afOutMin[2]);
    a_rOut.m_v3Max = zCVec3(afOutMax[0], afOutMax[1], afOutMax[2]);
}
