#pragma once

// What two-dimensional drawing goes through: textured quads and texts in drawer
// coordinates, mapped to screen pixels with the drawer's scale and offset
// (screen = scale x p + offset, per axis). The 2D render module is not there
// yet: the base drawer hands its primitives to nothing, and a drawer that wants
// them (a render back end, a test) overrides the two primitives.

#include "Kernel/zCColor.h"
#include "Kernel/zCTString.h"
#include "Math/zCVec2.h"
#include "Math/zEGfxAlign.h"
#include "Render/zCTexture.h"
#include "Resource/zCTResourcePtr.h"

// One textured quad in screen pixels. Texture coordinates run clockwise from the
// top-left corner, colours counter-clockwise from it (top-left, bottom-left,
// bottom-right, top-right).
struct zC2dUvRect
{
    zCVec2 m_av2Uvs[4] = {zCVec2(0.0f, 0.0f), zCVec2(1.0f, 0.0f), zCVec2(1.0f, 1.0f), zCVec2(0.0f, 1.0f)};
    zCVec2 m_v2TopLeft{0.0f, 0.0f};
    zCVec2 m_v2BottomRight{0.0f, 0.0f};
    zCColor m_aoColors[4];
};

// A text to draw in a box of screen pixels.
struct zS2dTextBox
{
    zCVec2 m_v2Position{0.0f, 0.0f};
    zCVec2 m_v2Size{0.0f, 0.0f};
    // 0 fits the text to the box at the given fraction of the largest scale.
    float m_fScale = 1.0f;
    float m_fFitFraction = 0.0f;
    zInt32 m_eHAlign = zEGfxAlign::Left;
    zInt32 m_eVAlign = zEGfxAlign::Left;
};

class zC2dDrawer
{
public:
    zC2dDrawer() = default;
    zC2dDrawer(const zC2dDrawer&) = default;
    zC2dDrawer& operator=(const zC2dDrawer&) = default;
    virtual ~zC2dDrawer() = default;

    // Quads already in screen pixels; the texture must be set.
    void __Draw2DTextures(const zCTResourcePtr<zCTexture>& a_pTexture, const zC2dUvRect* a_pRects, zUInt32 a_uCount,
                          bool a_bBlend);
    // A text in a box given in drawer coordinates.
    void DrawTxtInRect(const zCTStr<char>& a_sText, const zS2dTextBox& a_rBox, const zCColor& a_rColor);

    zCVec2 ToScreen(const zCVec2& a_v2Val) const
    {
        return zCVec2(m_fScale * a_v2Val.m_fX + m_v2Offset.m_fX, m_fScale * a_v2Val.m_fY + m_v2Offset.m_fY);
    }

    float m_fScale = 1.0f;
    zCVec2 m_v2Offset{0.0f, 0.0f};

protected:
    virtual void _Submit2dRects(const zCTResourcePtr<zCTexture>& /*a_pTexture*/, const zC2dUvRect* /*a_pRects*/,
                                zUInt32 /*a_uCount*/, bool /*a_bBlend*/)
    {
    }
    // The box in screen pixels, its scale multiplied by the drawer's.
    virtual void _DrawTxt(const zCTStr<char>& /*a_sText*/, const zS2dTextBox& /*a_rBox*/, const zCColor& /*a_rColor*/)
    {
    }
};
