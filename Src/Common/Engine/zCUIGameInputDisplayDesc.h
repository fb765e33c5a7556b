#pragma once

// The stored description of an input display in a screen's element tree: which
// game input it shows, how large its icons are for one to four keys, whether it
// always shows the keyboard or the pad, and the icons' tint. Building the tree
// creates a zCUIGameInputDisplay from it.

#include "Kernel/zCColor.h"
#include "Ui/zC2dElementDesc.h"

class zCUIGameInputDisplayDesc : public zC2dElementDesc
{
    zMETA_CLASS(zCUIGameInputDisplayDesc, zC2dElementDesc, 208256771) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // Older minor versions hold fewer members, and those keep their defaults.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // The identifier, else the input id, else the class's name.
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    zCUIWindow& Create2dElement(zCUIWindow& a_rParent) override;
    // Only a built display is placed.
    void UpdateWindowsRect(const zCIntRect& a_rScreenRect) override;

    // The two force flags exclude each other: setting one clears the other.
    void SetForceDisplayKeyboard(bool a_bVal);
    void SetForceDisplayGamepad(bool a_bVal);
    bool GetForceDisplayKeyboard() const { return m_bForceDisplayKeyboard; }
    bool GetForceDisplayGamepad() const { return m_bForceDisplayGamepad; }

    zCTString<char> m_sInputId;
    // A text style for the key labels; empty for none.
    zCTString<char> m_sTextStyleName;
    // Icon size as a fraction of the element for one to four keys.
    float m_fOneKeyRatio = 1.0f;
    float m_fTwoKeysRatio = 0.5f;
    float m_fThreeKeysRatio = 0.4f;
    float m_fFourKeysRatio = 0.33f;
    bool m_bForceDisplayKeyboard = false;
    bool m_bForceDisplayGamepad = false;
    // Stored and handed to the window only.
    zInt32 m_iIndex = -1;
    zCColor m_oColor;
};
