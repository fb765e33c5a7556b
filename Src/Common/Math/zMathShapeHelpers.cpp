#include "Math/zMathShapeHelpers.h"

namespace zMathStandIn
{
zCVec3 zCViewProjection::ConvertWorldToViewPoint(const zCVec3& a_rv3World) const
{
    zASSERT_MSG((m_eUsage == zSProjectionUsage::WorldToView || m_eUsage == zSProjectionUsage::Both),
                "Usage must be WorldToView or Both");
    const zCVec4 v4Clip =
        m_m4WorldToView.TransformVec4(zCVec4(a_rv3World.m_fX, a_rv3World.m_fY, a_rv3World.m_fZ, 1.0f));
    const float fInvW = 1.0f / v4Clip.m_fW;
    return zCVec3(v4Clip.m_fX * fInvW, v4Clip.m_fY * fInvW, v4Clip.m_fZ * fInvW);
}

zCVec3 zCScreenProjection::ConvertWorldToScreenPoint(const zCVec3& a_rv3World) const
{
    const zCVec3 v3View = ConvertWorldToViewPoint(a_rv3World);
    return zCVec3((v3View.m_fX * 0.5f + 0.5f) * m_v2ScreenSize.m_fX, (0.5f - v3View.m_fY * 0.5f) * m_v2ScreenSize.m_fY,
                  v3View.m_fZ);
}

bool zCOBox3::IsInScreenRect(const zCFloatRect& a_rRect, const zCScreenProjection& a_rProjection, bool a_bAll) const
{
    const zCVec2& rv2TopLeft = a_rRect.m_v2TopLeft;
    const zCVec2& rv2Size = a_rRect.m_v2Size;
    zUInt uInside = 0;
    for (zUInt uCorner = 0; uCorner < 8; ++uCorner)
    {
        const zCVec3 v3Local((uCorner & 4) ? m_b3Box.m_v3Max.m_fX : m_b3Box.m_v3Min.m_fX,
                             (uCorner & 2) ? m_b3Box.m_v3Max.m_fY : m_b3Box.m_v3Min.m_fY,
                             (uCorner & 1) ? m_b3Box.m_v3Max.m_fZ : m_b3Box.m_v3Min.m_fZ);
        const zCVec3 v3Screen = a_rProjection.ConvertWorldToScreenPoint(m_m4Transform.TransformPoint(v3Local));
        if (rv2TopLeft.m_fX < v3Screen.m_fX && v3Screen.m_fX < rv2TopLeft.m_fX + rv2Size.m_fX &&
            rv2TopLeft.m_fY < v3Screen.m_fY && v3Screen.m_fY < rv2TopLeft.m_fY + rv2Size.m_fY)
            ++uInside;
    }
    return a_bAll ? uInside == 8 : uInside > 0;
}

void zBoxFromTransformedExtent(zCBox3& a_rOut, const zCMatrix4& a_rTransform, const zCVec3& a_rMin,
                               const zCVec3& a_rMax)
{
    const zCVec3 v3Center = a_rTransform.TransformPoint((a_rMin + a_rMax) * 0.5f);
    const zCVec3 v3Half = (a_rMax - a_rMin) * 0.5f;
    zCVec3 v3Extent;
    for (zUInt uAxis = 0; uAxis < 3; ++uAxis)
        (&v3Extent.m_fX)[uAxis] = zAbs(a_rTransform(0, uAxis)) * v3Half.m_fX +
                                  zAbs(a_rTransform(1, uAxis)) * v3Half.m_fY +
                                  zAbs(a_rTransform(2, uAxis)) * v3Half.m_fZ;
    a_rOut.m_v3Min = v3Center - v3Extent;
    a_rOut.m_v3Max = v3Center + v3Extent;
}

namespace zIntersect
{
bool ClipSegmentToBox(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_v3Min, const zCVec3& a_v3Max,
                      float* a_pfT)
{
    float fEnter = 0.0f;
    float fExit = 1.0f;
    for (zUInt uAxis = 0; uAxis < 3; ++uAxis)
    {
        const float fStart = (&a_rv3A.m_fX)[uAxis], fEnd = (&a_rv3B.m_fX)[uAxis];
        const float fLow = (&a_v3Min.m_fX)[uAxis], fHigh = (&a_v3Max.m_fX)[uAxis];
        float fAxisEnter, fAxisExit;
        if (fStart < fEnd)
        {
            if (fStart > fHigh || fEnd < fLow)
                return false;
            fAxisEnter = fStart < fLow ? (fLow - fStart) / (fEnd - fStart) : 0.0f;
            fAxisExit = fEnd <= fHigh ? 1.0f : (fHigh - fStart) / (fEnd - fStart);
        }
        else
        {
            if (fEnd > fHigh || fStart < fLow)
                return false;
            fAxisEnter = fStart > fHigh ? (fHigh - fStart) / (fEnd - fStart) : 0.0f;
            fAxisExit = fEnd >= fLow ? 1.0f : (fLow - fStart) / (fEnd - fStart);
        }
        fEnter = zMax(fEnter, fAxisEnter);
        fExit = zMin(fExit, fAxisExit);
        if (fEnter > fExit)
            return false;
    }
    if (a_pfT != nullptr)
        *a_pfT = fEnter;
    return true;
}

bool LineCircle(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3Center, const zCVec3&,
                float a_fCircleRadius, float a_fCircleThickness, float& a_rfT)
{
    zASSERT_LE(a_fCircleThickness, a_fCircleRadius);
    const float fDenominator = a_rv3B.m_fY - a_rv3A.m_fY;
    if (zAbs(fDenominator) < 1e-6f)
        return false;
    a_rfT = (a_rv3Center.m_fY - a_rv3A.m_fY) / fDenominator;
    const zCVec3 v3Point = a_rv3A * (1.0f - a_rfT) + a_rv3B * a_rfT;
    const float fDistanceSq = (v3Point - a_rv3Center).GetSquaredNorm();
    const float fInner = a_fCircleRadius - a_fCircleThickness;
    const float fOuter = a_fCircleRadius + a_fCircleThickness;
    return fInner * fInner <= fDistanceSq && fDistanceSq <= fOuter * fOuter;
}
} // namespace zIntersect
} // namespace zMathStandIn
