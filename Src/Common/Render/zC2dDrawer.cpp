#include "Render/zC2dDrawer.h"

#include "Kernel/zAssert.h"

void zC2dDrawer::__Draw2DTextures(const zCTResourcePtr<zCTexture>& a_pTexture, const zC2dUvRect* a_pRects,
                                  zUInt32 a_uCount, bool a_bBlend)
{
    zASSERT_MSG(a_pTexture.Get() != nullptr, "a_pTexture != 0");
    if (a_pTexture.Get() == nullptr || a_uCount == 0)
        return;
    _Submit2dRects(a_pTexture, a_pRects, a_uCount, a_bBlend);
}

void zC2dDrawer::DrawTxtInRect(const zCTStr<char>& a_sText, const zS2dTextBox& a_rBox, const zCColor& a_rColor)
{
    if (a_sText.IsEmpty())
        return;
    zS2dTextBox oBox = a_rBox;
    oBox.m_v2Position = ToScreen(a_rBox.m_v2Position);
    oBox.m_v2Size = zCVec2(m_fScale * a_rBox.m_v2Size.m_fX, m_fScale * a_rBox.m_v2Size.m_fY);
    oBox.m_fScale = m_fScale * a_rBox.m_fScale;
    _DrawTxt(a_sText, oBox, a_rColor);
}
