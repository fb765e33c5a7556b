#include "Math/zCImDrawOpt.h"

zCImDrawOpt::zCImDrawOpt(const zCImDrawOpt& a_rOpt, const zCMatrix4& a_rTransform) : zCImDrawOpt(a_rOpt)
{
    zCMatrix4::Mul(m_m4Transform, a_rTransform, a_rOpt.m_m4Transform);
}

bool zCImDrawOpt::HasSameBatchKey(const zCImDrawOpt& a_rOther) const
{
    return m_pDestination == a_rOther.m_pDestination && m_pTexture == a_rOther.m_pTexture &&
           m_uCullMode == a_rOther.m_uCullMode && m_bDepthWrite == a_rOther.m_bDepthWrite &&
           m_bDepthTest == a_rOther.m_bDepthTest && m_bBlend == a_rOther.m_bBlend &&
           m_bAlphaTest == a_rOther.m_bAlphaTest && m_bWireframe == a_rOther.m_bWireframe &&
           m_bAdditiveBlend == a_rOther.m_bAdditiveBlend && m_fLineWidth == a_rOther.m_fLineWidth;
}
