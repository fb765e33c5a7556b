#include "Ui/zC2dWatermark.h"

zDEFINE_GLOBAL_NODE_LIST(zC2dWatermark, 0)

    void zC2dWatermark::Place(const zCVec2& a_rv2Anchor, const zCVec2& a_rv2Offset, zUInt32 a_uHAlign,
                              zUInt32 a_uVAlign)
{
    m_v2Anchor = a_rv2Anchor;
    m_v2Offset = a_rv2Offset;
    m_uHAlign = a_uHAlign;
    m_uVAlign = a_uVAlign;
    m_bLayoutDirty = true;
}

zCVec2 zC2dWatermark::GetScreenPos(const zCVec2& a_rv2WindowSize) const
{
    const float fX = m_uHAlign == c_uAlignFar ? a_rv2WindowSize.m_fX - m_v2Anchor.m_fX : m_v2Anchor.m_fX;
    const float fY = m_uVAlign == c_uAlignFar ? a_rv2WindowSize.m_fY - m_v2Anchor.m_fY : m_v2Anchor.m_fY;
    return zCVec2(fX + m_v2Offset.m_fX, fY + m_v2Offset.m_fY);
}
