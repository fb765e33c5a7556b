#pragma once

// The options of one debug draw: colour, line width, transform and the render
// states the back end batches by. A plain record copied member by member.

#include "Math/zCMatrix4.h"

class zCFont;
class zCTexture;

class zCImDrawOpt
{
public:
    zCImDrawOpt() = default;
    explicit zCImDrawOpt(const zCColor& a_rColor) : m_oColor(a_rColor) {}
    zCImDrawOpt(const zCImDrawOpt& a_rOpt) = default;
    // a_rOpt's own transform applies first, a_rTransform second.
    zCImDrawOpt(const zCImDrawOpt& a_rOpt, const zCMatrix4& a_rTransform);
    zCImDrawOpt& operator=(const zCImDrawOpt& a_rOpt) = default;

    // Destination, texture, cull mode, the six switches and the line width (as
    // floats: a NaN width never matches); colour and transform are per vertex.
    bool HasSameBatchKey(const zCImDrawOpt& a_rOther) const;

    zCFont* GetFont() const { return m_pFont != nullptr ? m_pFont : ms_pDefaultFont; }
    static void SetDefaultFont(zCFont* a_pFont) { ms_pDefaultFont = a_pFont; }

    const zCMatrix4& GetTransform() const { return m_m4Transform; }

    zCFont* m_pFont = nullptr;
    const void* m_pDestination = nullptr;
    zCTexture* m_pTexture = nullptr;
    zUInt32 m_uCullMode = 0; // 0 none, 1 front faces, 2 back faces
    bool m_bDepthWrite = true;
    bool m_bDepthTest = true;
    bool m_bBlend = false;
    bool m_bAlphaTest = false;
    bool m_bWireframe = true;
    bool m_bAdditiveBlend = false;
    float m_fLineWidth = 1.0f;
    zCColor m_oColor = zCColor(1.0f, 1.0f, 1.0f, 1.0f);
    zCMatrix4 m_m4Transform;
    bool m_bShareBatch = true;

private:
    static inline zCFont* ms_pDefaultFont = nullptr;
};
