#pragma once

// The window that shows the keys or pad buttons of one game input: it draws,
// every frame, the icons of the input's current combination from the current
// input atlas, so the icons follow the player from keyboard to pad by
// themselves. A key without an icon shows the atlas's blank icon and the key's
// short label.

#include "Kernel/zCColor.h"
#include "Math/zCInt2.h"
#include "Render/zC2dDrawer.h"
#include "Ui/zCUIWindow.h"

class zCUIGameInputDisplay : public zCUIWindow
{
    zMETA_CLASS(zCUIGameInputDisplay, zCUIWindow, 246714180) public : zCUIGameInputDisplay() { SetMargins(0, 0, 0, 0); }

    void SetInputId(const zCTStr<char>& a_sInputId) { m_sInputId = a_sInputId; }
    const zCTString<char>& GetInputId() const { return m_sInputId; }
    void SetIndex(zInt32 a_iIndex) { m_iIndex = a_iIndex; }
    zInt32 GetIndex() const { return m_iIndex; }
    // The window's colour and the icons' tint.
    void SetColor(const zCColor& a_rColor);
    const zCColor& GetColor() const { return m_oColor; }

    // Its own position with every ancestor's position and top-left margins.
    zCInt2 GetScreenPosition() const;
    // Its own opacity times every ancestor's, fades included.
    float GetEffectiveAlpha() const;
    // The window's content: nothing without an input id.
    void DrawContent(zC2dDrawer& a_rDrawer) const;

    // Draws the icons of the input a_sInputId in the rectangle between the two
    // corners (drawer coordinates), styled by a_rDisplay.
    static void DrawInputDef(zC2dDrawer& a_rDrawer, const zCInt2& a_ri2TopLeft, const zCInt2& a_ri2BottomRight,
                             const zCTStr<char>& a_sInputId, float a_fOpacity, const zCUIGameInputDisplay& a_rDisplay);

    // 0 fits the labels to their keys.
    float m_fTextScale = 0.0f;
    zInt32 m_eVTextAlign = zEGfxAlign::Center;
    zInt32 m_eHTextAlign = zEGfxAlign::Center;
    zCColor m_oIconColor;
    // Icon size as a fraction of the window for one to four keys; the four-key
    // ratio is also the step of the three-key row.
    float m_afKeyRatios[4] = {1.0f, 0.5f, 0.4f, 0.33f};
    bool m_bForceDisplayKeyboard = false;
    bool m_bForceDisplayGamepad = false;

private:
    zCTString<char> m_sInputId;
    zInt32 m_iIndex = -1;
    zCColor m_oColor;
};
