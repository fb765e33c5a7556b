#pragma once

// A view projection with the screen size: world points to pixels (from the
// top-left corner, y down) and pixels back to world points and picking rays.

#include "Math/zCInt2.h"
#include "Math/zCViewProjection.h"

class zCBox3;
class zCFloatRect;
class zCOBox3;

class zCScreenProjection : public zCViewProjection
{
public:
    // Sets the size and its inverse together.
    void SetScreenSize(const zCVec2& a_rv2Size);

    // x and y in pixels, z the view depth.
    zCVec3 ConvertWorldToScreenPoint(const zCVec3& a_rv3World) const;
    // The view vector scaled by half the size; y is not flipped.
    zCVec2 ConvertWorldToScreenVector(const zCVec3& a_rv3World) const;
    zCVec3 ConvertScreenToWorldPoint(float a_fPixelX, float a_fPixelY, float a_fDepth) const;
    zCVec3 ConvertScreenToWorldPoint(const zCVec2& a_rv2Pixel, float a_fDepth) const;
    zCVec3 ConvertScreenToWorldPoint(const zCInt2& a_ri2Pixel, float a_fDepth) const;
    void ConvertScreenToWorldSegment(const zCVec2& a_v2Pixel, zCVec3& a_rv3Near, zCVec3& a_rv3Far) const;

    // Strictly inside the rectangle; depth is not tested. The box forms test the
    // eight corners: any of them, or all of them.
    bool IsPointInRect(const zCVec3& a_v3World, const zCFloatRect& a_rRect) const;
    bool IsBoxInRect(const zCBox3& a_rBox, const zCFloatRect& a_rRect, bool a_bAllCorners) const;
    bool IsOBoxInRect(const zCOBox3& a_rBox, const zCFloatRect& a_rRect, bool a_bAllCorners) const;

    zCVec2 m_v2ScreenSize;
    zCVec2 m_v2InvScreenSize;

private:
    bool _AreCornersInRect(const zCVec3 a_av3Corners[8], const zCFloatRect& a_rRect, bool a_bAllCorners) const;
};

zCVec2 zConvertViewToScreenPoint(const zCVec2& a_rv2View, const zCVec2& a_rv2ScreenSize);
zCVec2 zConvertViewToScreenVector(const zCVec2& a_rv2View, const zCVec2& a_rv2ScreenSize);
zCVec2 zConvertScreenToViewPoint(const zCVec2& a_rv2Pixel, const zCVec2& a_rv2InvScreenSize);
