#include "Math/zCBox3.h"
#include "Math/zCFloatRect.h"
#include "Math/zCOBox3.h"
#include "Math/zCScreenProjection.h"

#define zASSERT_WORLD_TO_VIEW()                                                                                        \
    zASSERT_MSG((m_eUsage == zSProjectionUsage::WorldToView || m_eUsage == zSProjectionUsage::Both),                   \
                "Usage must be WorldToView or Both")
#define zASSERT_VIEW_TO_WORLD()                                                                                        \
    zASSERT_MSG((m_eUsage == zSProjectionUsage::ViewToWorld || m_eUsage == zSProjectionUsage::Both),                   \
                "Usage must be ViewToWorld or Both")

namespace
{
// (x, y, z, 1) times the matrix, with x, y and z divided by w; a w of 0 is not guarded.
zCVec3 _TransformProjective(const zCMatrix4& a_rMatrix, float a_fX, float a_fY, float a_fZ)
{
    const float* afM = a_rMatrix.m_afValues;
    const float fInvW = 1.0f / (a_fX * afM[3] + a_fY * afM[7] + a_fZ * afM[11] + afM[15]);
    return zCVec3((a_fX * afM[0] + a_fY * afM[4] + a_fZ * afM[8] + afM[12]) * fInvW,
                  (a_fX * afM[1] + a_fY * afM[5] + a_fZ * afM[9] + afM[13]) * fInvW,
                  (a_fX * afM[2] + a_fY * afM[6] + a_fZ * afM[10] + afM[14]) * fInvW);
}
} // namespace

zCVec3 zCViewProjection::ConvertWorldToViewPoint(const zCVec3& a_rv3World) const
{
    zASSERT_WORLD_TO_VIEW();
    return _TransformProjective(m_m4WorldToView, a_rv3World.m_fX, a_rv3World.m_fY, a_rv3World.m_fZ);
}

zCVec2 zCViewProjection::ConvertWorldToViewVector(const zCVec3& a_rv3World) const
{
    zASSERT_WORLD_TO_VIEW();
    const zCVec3 v3View = m_m4WorldToView.TransformVector(a_rv3World);
    return zCVec2(v3View.m_fX, v3View.m_fY);
}

zCVec3 zCViewProjection::ConvertViewToWorldPoint(const zCVec2& a_v2View, float a_fDepth) const
{
    zASSERT_VIEW_TO_WORLD();
    return _TransformProjective(m_m4ViewToWorld, a_v2View.m_fX, a_v2View.m_fY, a_fDepth);
}

void zCViewProjection::ConvertViewToWorldSegment(const zCVec2& a_v2View, zCVec3& a_rv3Near, zCVec3& a_rv3Far) const
{
    a_rv3Near = ConvertViewToWorldPoint(a_v2View, 0.0f);
    a_rv3Far = ConvertViewToWorldPoint(a_v2View, 1.0f);
}

void zCScreenProjection::SetScreenSize(const zCVec2& a_rv2Size)
{
    m_v2ScreenSize = a_rv2Size;
    m_v2InvScreenSize = zCVec2(1.0f / a_rv2Size.m_fX, 1.0f / a_rv2Size.m_fY);
}

zCVec3 zCScreenProjection::ConvertWorldToScreenPoint(const zCVec3& a_rv3World) const
{
    const zCVec3 v3View = ConvertWorldToViewPoint(a_rv3World);
    const zCVec2 v2Pixel = zConvertViewToScreenPoint(zCVec2(v3View.m_fX, v3View.m_fY), m_v2ScreenSize);
    return zCVec3(v2Pixel.m_fX, v2Pixel.m_fY, v3View.m_fZ);
}

zCVec2 zCScreenProjection::ConvertWorldToScreenVector(const zCVec3& a_rv3World) const
{
    return zConvertViewToScreenVector(ConvertWorldToViewVector(a_rv3World), m_v2ScreenSize);
}

zCVec3 zCScreenProjection::ConvertScreenToWorldPoint(float a_fPixelX, float a_fPixelY, float a_fDepth) const
{
    return ConvertScreenToWorldPoint(zCVec2(a_fPixelX, a_fPixelY), a_fDepth);
}

zCVec3 zCScreenProjection::ConvertScreenToWorldPoint(const zCVec2& a_rv2Pixel, float a_fDepth) const
{
    return ConvertViewToWorldPoint(zConvertScreenToViewPoint(a_rv2Pixel, m_v2InvScreenSize), a_fDepth);
}

zCVec3 zCScreenProjection::ConvertScreenToWorldPoint(const zCInt2& a_ri2Pixel, float a_fDepth) const
{
    return ConvertScreenToWorldPoint(zCVec2(a_ri2Pixel), a_fDepth);
}

void zCScreenProjection::ConvertScreenToWorldSegment(const zCVec2& a_v2Pixel, zCVec3& a_rv3Near, zCVec3& a_rv3Far) const
{
    ConvertViewToWorldSegment(zConvertScreenToViewPoint(a_v2Pixel, m_v2InvScreenSize), a_rv3Near, a_rv3Far);
}

bool zCScreenProjection::IsPointInRect(const zCVec3& a_v3World, const zCFloatRect& a_rRect) const
{
    const zCVec3 v3Pixel = ConvertWorldToScreenPoint(a_v3World);
    return a_rRect.Contains(zCVec2(v3Pixel.m_fX, v3Pixel.m_fY));
}

bool zCScreenProjection::_AreCornersInRect(const zCVec3 a_av3Corners[8], const zCFloatRect& a_rRect,
                                           bool a_bAllCorners) const
{
    for (zUInt uCorner = 0; uCorner < 8; ++uCorner)
    {
        if (IsPointInRect(a_av3Corners[uCorner], a_rRect) != a_bAllCorners)
            return !a_bAllCorners;
    }
    return a_bAllCorners;
}

bool zCScreenProjection::IsBoxInRect(const zCBox3& a_rBox, const zCFloatRect& a_rRect, bool a_bAllCorners) const
{
    zCVec3 av3Corners[8];
    a_rBox.GetCorners(av3Corners);
    return _AreCornersInRect(av3Corners, a_rRect, a_bAllCorners);
}

bool zCScreenProjection::IsOBoxInRect(const zCOBox3& a_rBox, const zCFloatRect& a_rRect, bool a_bAllCorners) const
{
    zCVec3 av3Corners[8];
    a_rBox.GetCorners(av3Corners);
    return _AreCornersInRect(av3Corners, a_rRect, a_bAllCorners);
}

zCVec2 zConvertViewToScreenPoint(const zCVec2& a_rv2View, const zCVec2& a_rv2ScreenSize)
{
    return zCVec2((a_rv2View.m_fX * 0.5f + 0.5f) * a_rv2ScreenSize.m_fX,
                  (0.5f - a_rv2View.m_fY * 0.5f) * a_rv2ScreenSize.m_fY);
}

zCVec2 zConvertViewToScreenVector(const zCVec2& a_rv2View, const zCVec2& a_rv2ScreenSize)
{
    return zCVec2(a_rv2View.m_fX * 0.5f * a_rv2ScreenSize.m_fX, a_rv2View.m_fY * 0.5f * a_rv2ScreenSize.m_fY);
}

zCVec2 zConvertScreenToViewPoint(const zCVec2& a_rv2Pixel, const zCVec2& a_rv2InvScreenSize)
{
    return zCVec2(a_rv2Pixel.m_fX * a_rv2InvScreenSize.m_fX * 2.0f - 1.0f,
                  1.0f - a_rv2Pixel.m_fY * a_rv2InvScreenSize.m_fY * 2.0f);
}
