#include "Math/zCBox2.h"

#include "Math/zCBox3.h"
#include "Math/zCMatrix2.h"

#include <limits>

namespace
{
constexpr float c_fFloatMax = std::numeric_limits<float>::max();

// Moves the end on the outer side of the bound onto it, along the segment.
void _ClipX(zCVec2& a_rv2Out, const zCVec2& a_rv2Other, float a_fX)
{
    a_rv2Out.m_fY += (a_rv2Other.m_fY - a_rv2Out.m_fY) * (a_fX - a_rv2Out.m_fX) / (a_rv2Other.m_fX - a_rv2Out.m_fX);
    a_rv2Out.m_fX = a_fX;
}

void _ClipY(zCVec2& a_rv2Out, const zCVec2& a_rv2Other, float a_fY)
{
    a_rv2Out.m_fX += (a_rv2Other.m_fX - a_rv2Out.m_fX) * (a_fY - a_rv2Out.m_fY) / (a_rv2Other.m_fY - a_rv2Out.m_fY);
    a_rv2Out.m_fY = a_fY;
}
} // namespace

void zCBox2::SetOrExtend(const zCVec2& a_v2Pos, float a_fRadius)
{
    zASSERT(a_fRadius >= 0.0f);
    if (IsUnset())
        SetSquare(a_v2Pos, a_fRadius);
    else
        Extend(a_v2Pos, a_fRadius);
}

void zCBox2::SetOrExtend(const zCVec3& a_v3Pos, float a_fRadius)
{
    SetOrExtend(zCVec2(a_v3Pos), a_fRadius);
}

void zCBox2::Extend(const zCVec2& a_v2Pos, float a_fRadius)
{
    Extend(zCVec2(a_v2Pos.m_fX - a_fRadius, a_v2Pos.m_fY - a_fRadius));
    Extend(zCVec2(a_v2Pos.m_fX + a_fRadius, a_v2Pos.m_fY + a_fRadius));
}

void zCBox2::SetEmpty()
{
    m_v2Min = zCVec2(c_fFloatMax, c_fFloatMax);
    m_v2Max = zCVec2(-c_fFloatMax, -c_fFloatMax);
}

void zCBox2::SetSquare(const zCVec2& a_v2Center, float a_fHalfSize)
{
    m_v2Min = zCVec2(a_v2Center.m_fX - a_fHalfSize, a_v2Center.m_fY - a_fHalfSize);
    m_v2Max = zCVec2(a_v2Center.m_fX + a_fHalfSize, a_v2Center.m_fY + a_fHalfSize);
}

float zCBox2::GetCoord(zUInt a_uAxis, zUInt a_uSide) const
{
    zASSERT(a_uAxis < 2 && a_uSide < 2);
    const float afCoords[4] = {m_v2Min.m_fX, m_v2Min.m_fY, m_v2Max.m_fX, m_v2Max.m_fY};
    return afCoords[(a_uAxis + 2 * a_uSide) & 3];
}

zUInt zCBox2::ComputeOutCode(const zCVec2& a_rv2Val) const
{
    zUInt uCode = 0;
    if (a_rv2Val.m_fX < m_v2Min.m_fX)
        uCode |= 1;
    else if (a_rv2Val.m_fX > m_v2Max.m_fX)
        uCode |= 2;
    if (a_rv2Val.m_fY < m_v2Min.m_fY)
        uCode |= 8;
    else if (a_rv2Val.m_fY > m_v2Max.m_fY)
        uCode |= 4;
    return uCode;
}

bool zCBox2::ClipSegment(zCVec2& a_rv2A, zCVec2& a_rv2B) const
{
    zUInt uCodeA = ComputeOutCode(a_rv2A), uCodeB = ComputeOutCode(a_rv2B);
    if ((uCodeA | uCodeB) == 0)
        return true;
    if ((uCodeA & uCodeB) != 0)
        return false;

    // Each move interpolates along an axis on which the two ends lie on opposite
    // sides of the bound, so the divisor is never 0.
    if (uCodeA & 1)
        _ClipX(a_rv2A, a_rv2B, m_v2Min.m_fX);
    else if (uCodeB & 1)
        _ClipX(a_rv2B, a_rv2A, m_v2Min.m_fX);
    if (uCodeA & 2)
        _ClipX(a_rv2A, a_rv2B, m_v2Max.m_fX);
    else if (uCodeB & 2)
        _ClipX(a_rv2B, a_rv2A, m_v2Max.m_fX);

    uCodeA = ComputeOutCode(a_rv2A);
    uCodeB = ComputeOutCode(a_rv2B);
    if ((uCodeA | uCodeB) == 0)
        return true;
    if ((uCodeA & uCodeB) != 0)
        return false;

    if (uCodeA & 8)
        _ClipY(a_rv2A, a_rv2B, m_v2Min.m_fY);
    else if (uCodeB & 8)
        _ClipY(a_rv2B, a_rv2A, m_v2Min.m_fY);
    if (uCodeA & 4)
        _ClipY(a_rv2A, a_rv2B, m_v2Max.m_fY);
    else if (uCodeB & 4)
        _ClipY(a_rv2B, a_rv2A, m_v2Max.m_fY);

    return ComputeOutCode(a_rv2A) == 0 || ComputeOutCode(a_rv2B) == 0;
}

void zCBox2::SetTransformed(const zCMatrix2& a_rMatrix, const zCBox2& a_rBox)
{
    const float afElements[2][2] = {{a_rMatrix.m_f00, a_rMatrix.m_f01}, {a_rMatrix.m_f10, a_rMatrix.m_f11}};
    const float afMin[2] = {a_rBox.m_v2Min.m_fX, a_rBox.m_v2Min.m_fY};
    const float afMax[2] = {a_rBox.m_v2Max.m_fX, a_rBox.m_v2Max.m_fY};
    float afOutMin[2] = {a_rMatrix.m_fTX, a_rMatrix.m_fTY};
    float afOutMax[2] = {a_rMatrix.m_fTX, a_rMatrix.m_fTY};
    for (zUInt uOut = 0; uOut < 2; ++uOut)
    {
        for (zUInt uIn = 0; uIn < 2; ++uIn)
        {
            float fHigh;
            const float fLow = zMinMax(afElements[uIn][uOut] * afMin[uIn], afElements[uIn][uOut] * afMax[uIn], fHigh);
            afOutMin[uOut] += fLow;
            afOutMax[uOut] += fHigh;
        }
    }
    m_v2Min = zCVec2(afOutMin[0], afOutMin[1]);
    m_v2Max = zCVec2(afOutMax[0], afOutMax[1]);
}

void zCBox2::SetXZ(const zCBox3& a_rBox)
{
    m_v2Min = zCVec2(a_rBox.m_v3Min.m_fX, a_rBox.m_v3Min.m_fZ);
    m_v2Max = zCVec2(a_rBox.m_v3Max.m_fX, a_rBox.m_v3Max.m_fZ);
}

bool zCBox2::IsEqualXZ(const zCBox3& a_rBox) const
{
    return m_v2Min.m_fX == a_rBox.m_v3Min.m_fX && m_v2Min.m_fY == a_rBox.m_v3Min.m_fZ &&
           m_v2Max.m_fX == a_rBox.m_v3Max.m_fX && m_v2Max.m_fY == a_rBox.m_v3Max.m_fZ;
}

void zCBox2::SetCenterX(float a_fVal)
{
    zMath::MoveBoundsCenter(m_v2Min.m_fX, m_v2Max.m_fX, a_fVal);
}

void zCBox2::SetCenterY(float a_fVal)
{
    zMath::MoveBoundsCenter(m_v2Min.m_fY, m_v2Max.m_fY, a_fVal);
}

void zCBox2::SetExtentX(float a_fVal)
{
    zMath::ResizeBoundsAroundCenter(m_v2Min.m_fX, m_v2Max.m_fX, a_fVal);
}

void zCBox2::SetExtentY(float a_fVal)
{
    zMath::ResizeBoundsAroundCenter(m_v2Min.m_fY, m_v2Max.m_fY, a_fVal);
}
