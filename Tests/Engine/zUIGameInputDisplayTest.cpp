// The input display window: where it draws the icons and labels of its input,
// in which colours, from which combination and atlas.

#include "Engine/zCGameInputDefList.h"
#include "Engine/zCUIGameInputDisplay.h"
#include "Input/zCInputModule.h"
#include "Resource/zCLibraryManager.h"
#include "Ui/zCUILayoutWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr zUInt32 c_eNoKey = zSInputKey::_Count;

// Keeps what it is asked to draw.
class zCRecording2dDrawer : public zC2dDrawer
{
public:
    struct zSText
    {
        std::string m_sText;
        zS2dTextBox m_oBox;
        zCColor m_oColor;
    };

    std::vector<zC2dUvRect> m_voQuads;
    std::vector<const zCTexture*> m_vpTextures;
    std::vector<zSText> m_voTexts;

protected:
    void _Submit2dRects(const zCTResourcePtr<zCTexture>& a_pTexture, const zC2dUvRect* a_pRects, zUInt32 a_uCount,
                        bool /*a_bBlend*/) override
    {
        for (zUInt32 uRect = 0; uRect < a_uCount; ++uRect)
        {
            m_voQuads.push_back(a_pRects[uRect]);
            m_vpTextures.push_back(a_pTexture.Get());
        }
    }
    void _DrawTxt(const zCTStr<char>& a_sText, const zS2dTextBox& a_rBox, const zCColor& a_rColor) override
    {
        m_voTexts.push_back({a_sText.GetBuffer(), a_rBox, a_rColor});
    }
};

zCGameInputAtlas::zSEntry _Entry(float a_fU0, float a_fV0, float a_fU1, float a_fV1)
{
    return {{a_fU0, a_fV0, a_fU1, a_fV0, a_fU1, a_fV1, a_fU0, a_fV1}};
}

// The list of the run with a keyboard atlas that has an icon for "A" and a
// blank icon, and a default pad atlas without icons; a display window nested in
// two windows at alpha 0.5 each.
class UIGameInputDisplayTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        zCLibraryManager::GetSingle().RegisterAllLibraries();
        m_pKeyboard = &_Atlas();
        m_pKeyboard->SetKeyEntry(zSInputKey::A, _Entry(0.25f, 0.5f, 0.5f, 0.75f));
        m_pKeyboard->SetBlankEntry(_Entry(0.0f, 0.0f, 0.125f, 0.125f));
        m_pPad = &_Atlas();
        _List().SetKeyboardInputAtlas(*m_pKeyboard);
        _List().SetDefaultPadInputAtlas(*m_pPad);
        _List().SetKeyboardMode(true);
        _List().RecomputeCurrentController();

        m_pOuter->SetPosition(zCInt2(100, 200));
        m_pOuter->SetAlpha(0.5f);
        m_pOuter->AddChild(*m_pInner);
        m_pInner->SetPosition(zCInt2(10, 20));
        m_pInner->SetAlpha(0.5f);
        m_pInner->AddChild(*m_pDisplay);
        m_pDisplay->SetPosition(zCInt2(1, 2));
        m_pDisplay->SetSize(zCInt2(100, 50));
        m_pDisplay->SetInputId(zCTStr<char>("Jump"));
        m_pDisplay->SetColor(zCColor(1.0f, 0.0f, 0.0f, 1.0f));
    }
    void TearDown() override
    {
        zCUIWindow::DestroyAndDelete(m_pOuter);
        _List().SetKeyboardMode(false);
        _List().Clear();
        zCLibraryManager::GetSingle().ClearAllLibraries();
    }

    static zCGameInputDefList& _List() { return *zCGameInputDefList::GetSingle(); }
    static zCGameInputAtlas& _Atlas()
    {
        zCGameInputAtlas& rAtlas = _List().CreateInputAtlas();
        rAtlas.SetTexture(zCResourceRef::GetDynamicRef());
        return rAtlas;
    }
    static void _AddJump(const zCGameInputCombo& a_rKeyboard, const zCGameInputCombo& a_rPad)
    {
        _List().AddInputDef(zCTStr<char>("Jump"), a_rKeyboard, a_rPad, {}, {}, {});
    }

    zCGameInputAtlas* m_pKeyboard = nullptr;
    zCGameInputAtlas* m_pPad = nullptr;
    zCUILayoutWindow* m_pOuter = new zCUILayoutWindow;
    zCUILayoutWindow* m_pInner = new zCUILayoutWindow;
    zCUIGameInputDisplay* m_pDisplay = new zCUIGameInputDisplay;
    zCRecording2dDrawer m_oDrawer;
};

TEST_F(UIGameInputDisplayTest, OneKeyWithAnIconIsOneQuadOverTheWindowInTheIconColourAtTheEffectiveAlpha)
{
    _AddJump(zCGameInputCombo(zSInputKey::A), zCGameInputCombo(c_eNoKey));
    m_oDrawer.m_fScale = 2.0f;
    m_oDrawer.m_v2Offset = zCVec2(3.0f, 4.0f);
    m_pDisplay->m_oIconColor = zCColor(0.0f, 1.0f, 0.0f, 0.8f);
    m_pDisplay->DrawContent(m_oDrawer);

    ASSERT_EQ(m_oDrawer.m_voQuads.size(), 1u);
    EXPECT_TRUE(m_oDrawer.m_voTexts.empty());
    const zC2dUvRect& rQuad = m_oDrawer.m_voQuads[0];
    EXPECT_EQ(m_oDrawer.m_vpTextures[0], m_pKeyboard->m_oCurrentPlatformControls.Get());
    // (111, 222) to (211, 272), scaled by 2 and moved by (3, 4).
    EXPECT_EQ(rQuad.m_v2TopLeft, zCVec2(225.0f, 448.0f));
    EXPECT_EQ(rQuad.m_v2BottomRight, zCVec2(425.0f, 548.0f));
    EXPECT_EQ(rQuad.m_av2Uvs[0], zCVec2(0.25f, 0.5f));
    EXPECT_EQ(rQuad.m_av2Uvs[2], zCVec2(0.5f, 0.75f));
    for (const zCColor& rColor : rQuad.m_aoColors)
        EXPECT_EQ(rColor, zCColor(0.0f, 1.0f, 0.0f, 0.8f * 0.25f));
}

TEST_F(UIGameInputDisplayTest, KeysWithoutIconsShowTheBlankIconAndTheirLabelsAndAGapKeepsItsPlace)
{
    // Three slots, the middle one empty, in a 100 x 100 window at (111, 222).
    _AddJump(zCGameInputCombo(zSInputKey::Space, c_eNoKey, zSInputKey::Return), zCGameInputCombo(c_eNoKey));
    m_pDisplay->SetSize(zCInt2(100, 100));
    m_pDisplay->DrawContent(m_oDrawer);

    // A blank icon and a label for each key, and the two "+" signs.
    ASSERT_EQ(m_oDrawer.m_voQuads.size(), 2u);
    ASSERT_EQ(m_oDrawer.m_voTexts.size(), 4u);
    const zCColor oWindowColor(1.0f, 0.0f, 0.0f, 0.25f);
    EXPECT_EQ(m_oDrawer.m_voQuads[0].m_v2TopLeft, zCVec2(111.0f, 222.0f + 13.0f));
    EXPECT_EQ(m_oDrawer.m_voQuads[0].m_v2BottomRight, zCVec2(151.0f, 275.0f));
    EXPECT_EQ(m_oDrawer.m_voQuads[0].m_av2Uvs[2], zCVec2(0.125f, 0.125f));
    EXPECT_EQ(m_oDrawer.m_voQuads[0].m_aoColors[0], oWindowColor);
    // The third key two steps of 33 to the right, lower by 13 + 26 + 11.
    EXPECT_EQ(m_oDrawer.m_voQuads[1].m_v2TopLeft, zCVec2(177.0f, 272.0f));

    std::vector<std::string> vsTexts;
    for (const zCRecording2dDrawer::zSText& rText : m_oDrawer.m_voTexts)
    {
        vsTexts.push_back(rText.m_sText);
        EXPECT_EQ(rText.m_oColor, oWindowColor);
    }
    EXPECT_EQ(vsTexts, (std::vector<std::string>{"+", "+", "Spc", "Ret"}));
    const zS2dTextBox& rLabel = m_oDrawer.m_voTexts[2].m_oBox;
    EXPECT_EQ(rLabel.m_v2Size, zCVec2(40.0f, 40.0f));
    EXPECT_EQ(rLabel.m_fScale, 0.0f);
    EXPECT_FLOAT_EQ(rLabel.m_fFitFraction, 0.6f);
    EXPECT_EQ(rLabel.m_eHAlign, zEGfxAlign::Center);
    EXPECT_EQ(rLabel.m_eVAlign, zEGfxAlign::Center);
}

TEST_F(UIGameInputDisplayTest, TheForceFlagsChooseTheCombinationAndTheAtlas)
{
    _AddJump(zCGameInputCombo(zSInputKey::A), zCGameInputCombo(zSInputKey::Space, zSInputKey::Return));

    // Keyboard mode, forced to the pad: two keys from the default pad atlas.
    m_pDisplay->m_bForceDisplayGamepad = true;
    m_pDisplay->DrawContent(m_oDrawer);
    ASSERT_EQ(m_oDrawer.m_voTexts.size(), 2u);
    EXPECT_EQ(m_oDrawer.m_voTexts[0].m_sText, "Spc");
    EXPECT_EQ(m_oDrawer.m_voTexts[0].m_oBox.m_v2Position, zCVec2(111.0f, 222.0f + 12.0f));
    EXPECT_EQ(m_oDrawer.m_voTexts[1].m_oBox.m_v2Position, zCVec2(161.0f, 234.0f));
    EXPECT_TRUE(m_oDrawer.m_voQuads.empty());

    // Pad mode, forced to the keyboard: the icon of "A".
    m_oDrawer = zCRecording2dDrawer();
    _List().SetKeyboardMode(false);
    _List().RecomputeCurrentController();
    m_pDisplay->m_bForceDisplayGamepad = false;
    m_pDisplay->m_bForceDisplayKeyboard = true;
    m_pDisplay->DrawContent(m_oDrawer);
    ASSERT_EQ(m_oDrawer.m_voQuads.size(), 1u);
    EXPECT_EQ(m_oDrawer.m_vpTextures[0], m_pKeyboard->m_oCurrentPlatformControls.Get());
}

TEST_F(UIGameInputDisplayTest, NoIdAnUnknownIdOrNoKeyDrawsNothing)
{
    _AddJump(zCGameInputCombo(c_eNoKey), zCGameInputCombo(c_eNoKey));
    m_pDisplay->DrawContent(m_oDrawer);
    m_pDisplay->SetInputId(zCTStr<char>("jump"));
    m_pDisplay->DrawContent(m_oDrawer);
    m_pDisplay->SetInputId(zCTStr<char>());
    m_pDisplay->DrawContent(m_oDrawer);
    EXPECT_TRUE(m_oDrawer.m_voQuads.empty());
    EXPECT_TRUE(m_oDrawer.m_voTexts.empty());
}
} // namespace
