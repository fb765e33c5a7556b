#include "Engine/zCUIGameInputDisplay.h"

#include "Engine/zCGameInputDefList.h"

namespace
{
// Where one key is drawn.
struct zSKeySlot
{
    zInt32 m_iX = 0;
    zInt32 m_iY = 0;
};

zCColor _WithAlpha(const zCColor& a_rColor, float a_fOpacity)
{
    return zCColor(a_rColor.m_fR, a_rColor.m_fG, a_rColor.m_fB, a_rColor.m_fA * a_fOpacity);
}

zC2dUvRect _Quad(const zC2dDrawer& a_rDrawer, const zSKeySlot& a_rSlot, zInt32 a_iWidth, zInt32 a_iHeight,
                 const zCGameInputAtlas::zSEntry& a_rEntry, const zCColor& a_rColor)
{
    zC2dUvRect oRect;
    for (zUInt uCorner = 0; uCorner < 4; ++uCorner)
    {
        oRect.m_av2Uvs[uCorner] = zCVec2(a_rEntry.m_afUVs[2 * uCorner], a_rEntry.m_afUVs[2 * uCorner + 1]);
        oRect.m_aoColors[uCorner] = a_rColor;
    }
    oRect.m_v2TopLeft = a_rDrawer.ToScreen(zCVec2(float(a_rSlot.m_iX), float(a_rSlot.m_iY)));
    oRect.m_v2BottomRight = a_rDrawer.ToScreen(zCVec2(float(a_rSlot.m_iX + a_iWidth), float(a_rSlot.m_iY + a_iHeight)));
    return oRect;
}
} // namespace

void zCUIGameInputDisplay::SetColor(const zCColor& a_rColor)
{
    m_oColor = a_rColor;
    m_oIconColor = a_rColor;
}

zCInt2 zCUIGameInputDisplay::GetScreenPosition() const
{
    zCInt2 i2Position = GetPosition();
    for (const zCUIWindow* pAncestor = GetParent(); pAncestor != nullptr; pAncestor = pAncestor->GetParent())
    {
        i2Position.m_iX += pAncestor->GetPosition().m_iX + pAncestor->GetMargin(0);
        i2Position.m_iY += pAncestor->GetPosition().m_iY + pAncestor->GetMargin(1);
    }
    return i2Position;
}

float zCUIGameInputDisplay::GetEffectiveAlpha() const
{
    float fAlpha = GetDrawAlpha();
    for (const zCUIWindow* pAncestor = GetParent(); pAncestor != nullptr; pAncestor = pAncestor->GetParent())
        fAlpha *= pAncestor->GetDrawAlpha();
    return fAlpha;
}

void zCUIGameInputDisplay::DrawContent(zC2dDrawer& a_rDrawer) const
{
    if (m_sInputId.IsEmpty())
        return;
    const zCInt2 i2TopLeft = GetScreenPosition();
    const zCInt2 i2BottomRight(i2TopLeft.m_iX + GetSize().m_iX, i2TopLeft.m_iY + GetSize().m_iY);
    DrawInputDef(a_rDrawer, i2TopLeft, i2BottomRight, m_sInputId, GetEffectiveAlpha(), *this);
}

void zCUIGameInputDisplay::DrawInputDef(zC2dDrawer& a_rDrawer, const zCInt2& a_ri2TopLeft,
                                        const zCInt2& a_ri2BottomRight, const zCTStr<char>& a_sInputId,
                                        float a_fOpacity, const zCUIGameInputDisplay& a_rDisplay)
{
    const zCGameInputDefList* pList = zCGameInputDefList::GetSingle();
    const zCGameInputDef* pDef = pList != nullptr ? pList->FindInputDef(a_sInputId) : nullptr;
    if (pDef == nullptr)
        return;

    const zCGameInputCombo* pCombo = &pDef->GetCurrentCombo();
    const zCGameInputAtlas* pAtlas = pList->GetCurrentInputAtlas();
    if (a_rDisplay.m_bForceDisplayKeyboard)
    {
        pCombo = &pDef->m_aoCombos[0];
        pAtlas = pList->GetKeyboardInputAtlas();
    }
    else if (a_rDisplay.m_bForceDisplayGamepad)
    {
        pCombo = &pDef->m_aoCombos[1];
        pAtlas = pList->GetCurrentPadInputAtlas();
    }

    // A key left out before the last one keeps its place.
    zUInt uCount = 0;
    for (zUInt uKey = 0; uKey < zCGameInputCombo::c_uKeysCount; ++uKey)
        if (pCombo->m_aeKeys[uKey] != zSInputKey::_Count)
            uCount = uKey + 1;
    if (uCount == 0)
        return;

    const zInt32 iX = a_ri2TopLeft.m_iX;
    const zInt32 iY = a_ri2TopLeft.m_iY;
    const zInt32 iW = a_ri2BottomRight.m_iX - a_ri2TopLeft.m_iX;
    const zInt32 iH = a_ri2BottomRight.m_iY - a_ri2TopLeft.m_iY;
    const float* afRatios = a_rDisplay.m_afKeyRatios;
    const float fRatio = afRatios[uCount - 1];
    const zInt32 iGw = zInt32(fRatio * float(iW));
    const zInt32 iGh = zInt32(fRatio * float(iH));
    const zCColor oWindowColor = _WithAlpha(a_rDisplay.m_oColor, a_fOpacity);

    zSKeySlot aoSlots[zCGameInputCombo::c_uKeysCount];
    switch (uCount)
    {
    case 1:
        aoSlots[0] = {iX + zInt32(float(iW) * (1.0f - fRatio)), iY + zInt32(float(iH) * (1.0f - fRatio) * 0.5f)};
        break;
    case 2:
        aoSlots[0] = {iX, iY + iGh / 2};
        aoSlots[1] = {iX + zInt32((1.0f - fRatio) * float(iW)), iY + iGh / 2};
        break;
    case 3:
    {
        const float fR4 = afRatios[3];
        const zInt32 iSw = zInt32(fR4 * float(iW));
        const zInt32 iSh = zInt32(fR4 * float(iH));
        for (zInt32 iSlot = 0; iSlot < 3; ++iSlot)
        {
            zSKeySlot& rSlot = aoSlots[iSlot];
            rSlot.m_iX = iX + iSlot * iSw;
            rSlot.m_iY = iY + zInt32(float(iSh) * fRatio) + zInt32(float(iSh) * fRatio * float(iSlot)) -
                         zInt32(float(iSlot) * (fR4 - 0.5f) * float(iSh));
            if (iSlot == 0)
                continue;
            // The "+" between two keys, scaled to the key height.
            zS2dTextBox oPlus;
            oPlus.m_v2Position = zCVec2(float(rSlot.m_iX + zInt32((fR4 - 1.0f) * float(iGw))),
                                        float(rSlot.m_iY + zInt32(float(iGh) * (fR4 - 0.5f))));
            oPlus.m_v2Size = zCVec2(float(iGw), float(iGh));
            oPlus.m_fScale = 0.0f;
            oPlus.m_fFitFraction = 1.0f;
            a_rDrawer.DrawTxtInRect(zCTStrLiteral<char>("+"), oPlus, oWindowColor);
        }
        break;
    }
    default:
        aoSlots[0] = {iX + iGw, iY + zInt32(float(iGh) * 0.5f)};
        for (zInt32 iSlot = 1; iSlot < 4; ++iSlot)
            aoSlots[iSlot] = {iX + (iSlot - 1) * iGw, iY + zInt32(float(iGh) * 0.5f) + iGh};
        break;
    }

    // Without a loaded texture only the labels can be drawn; the atlas reported it.
    const bool bTexture = pAtlas != nullptr && pAtlas->m_oCurrentPlatformControls.Get() != nullptr;
    for (zUInt uSlot = 0; uSlot < uCount; ++uSlot)
    {
        const zUInt32 eKey = pCombo->m_aeKeys[uSlot];
        if (eKey == zSInputKey::_Count)
            continue;
        const zSKeySlot& rSlot = aoSlots[uSlot];
        const zCGameInputAtlas::zSEntry* pIcon = pAtlas != nullptr ? pAtlas->GetKeyIcon(eKey) : nullptr;
        if (pIcon != nullptr && bTexture)
        {
            const zC2dUvRect oQuad =
                _Quad(a_rDrawer, rSlot, iGw, iGh, *pIcon, _WithAlpha(a_rDisplay.m_oIconColor, a_fOpacity));
            a_rDrawer.__Draw2DTextures(pAtlas->m_oCurrentPlatformControls, &oQuad, 1, true);
            continue;
        }
        const zCTStr<char>& sLabel = zSInputKey::GetShortLabel(eKey);
        if (sLabel.IsEmpty())
            continue;
        if (const zCGameInputAtlas::zSEntry* pBlank = pAtlas != nullptr ? pAtlas->GetBlankIcon() : nullptr;
            pBlank != nullptr && bTexture)
        {
            const zC2dUvRect oQuad = _Quad(a_rDrawer, rSlot, iGw, iGh, *pBlank, oWindowColor);
            a_rDrawer.__Draw2DTextures(pAtlas->m_oCurrentPlatformControls, &oQuad, 1, true);
        }
        zS2dTextBox oBox;
        oBox.m_v2Position = zCVec2(float(rSlot.m_iX), float(rSlot.m_iY));
        oBox.m_v2Size = zCVec2(float(iGw), float(iGh));
        oBox.m_fScale = a_rDisplay.m_fTextScale;
        oBox.m_fFitFraction = a_rDisplay.m_fTextScale == 0.0f ? 0.6f : 0.0f;
        oBox.m_eHAlign = a_rDisplay.m_eHTextAlign;
        oBox.m_eVAlign = a_rDisplay.m_eVTextAlign;
        a_rDrawer.DrawTxtInRect(sLabel, oBox, oWindowColor);
    }
}
