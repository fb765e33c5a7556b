#include "Engine/zCGameInputDefList.h"
#include "Input/zCInputKeyAction.h"
#include "Input/zCInputModule.h"
#include "Kernel/zLogChannels.h"
#include "Resource/zCLibraryManager.h"
#include "Support/zTestAssert.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr zUInt32 c_eNoKey = zSInputKey::_Count;

// A list of its own with a keyboard atlas, a default pad atlas, one atlas
// registered for "PAD_DS4" and one more; the input module without a pad.
class GameInputDefListTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        zCLibraryManager::GetSingle().RegisterAllLibraries();
        _UnplugPad();
        m_pKeyboard = &_Atlas();
        m_pDefault = &_Atlas();
        m_pDs4 = &_Atlas();
        m_pOther = &_Atlas();
        m_oList.SetKeyboardInputAtlas(*m_pKeyboard);
        m_oList.RegisterPadInputAtlas(zCTStr<char>("PAD_DS4"), *m_pDs4);
        m_oList.SetDefaultPadInputAtlas(*m_pDefault);
        zCGameInputDefList::AddControllerChangedListener(m_oListener);
    }
    void TearDown() override
    {
        zCGameInputDefList::RemoveControllerChangedListener(m_oListener);
        _UnplugPad();
        m_oList.Clear();
        zCLibraryManager::GetSingle().ClearAllLibraries();
    }

    zCGameInputAtlas& _Atlas()
    {
        zCGameInputAtlas& rAtlas = m_oList.CreateInputAtlas();
        rAtlas.SetTexture(zCResourceRef::GetDynamicRef());
        return rAtlas;
    }
    void _PlugPad(const char* a_szModel)
    {
        zCInputModule::GrabSingle()._SetFirstPadState(&m_oPad);
        zCInputModule::GrabSingle()._SetFirstPadModelLabel(zCTStr<char>(a_szModel));
    }
    static void _UnplugPad()
    {
        zCInputModule::GrabSingle()._SetFirstPadState(nullptr);
        zCInputModule::GrabSingle()._SetFirstPadModelLabel(zCTStr<char>());
    }
    void _OnChanged(zCGameInputAtlas& a_rAtlas) { m_vpChanges.push_back(&a_rAtlas); }

    zCGameInputDefList m_oList;
    zCGameInputAtlas* m_pKeyboard = nullptr;
    zCGameInputAtlas* m_pDefault = nullptr;
    zCGameInputAtlas* m_pDs4 = nullptr;
    zCGameInputAtlas* m_pOther = nullptr;
    zCInputPadState m_oPad;
    std::vector<zCGameInputAtlas*> m_vpChanges;
    zCGameInputDefList::zTControllerChanged m_oListener =
        zCGameInputDefList::zTControllerChanged::FromMethod<&GameInputDefListTest::_OnChanged>(*this);
};

// Lines with that text on "Inputs": exactly, or containing it with any level.
zUInt _CountOn(const zCEngineLogCapture& a_rLog, const char* a_szText, const zSLogLevel::EType* a_peLevel)
{
    zUInt uCount = 0;
    for (const zCEngineLogCapture::zSLine& rLine : a_rLog.m_vLines)
        if (rLine.m_pChannel == &g_oLogChannelInputs &&
            (a_peLevel != nullptr ? rLine.m_sText == a_szText && rLine.m_eLevel == *a_peLevel
                                  : rLine.m_sText.find(a_szText) != std::string::npos))
            ++uCount;
    return uCount;
}
} // namespace

TEST_F(GameInputDefListTest, TheControllerPicksTheAtlasOfTheKeyboardOrOfThePadModel)
{
    EXPECT_EQ(m_oList.GetCurrentInputAtlas(), m_pDefault);
    struct zSCase
    {
        const char* m_szName;
        bool m_bKeyboard;
        const char* m_szPadModel; // null: no pad
        zCGameInputAtlas* GameInputDefListTest::*m_pExpected;
        const char* m_szLine; // the one line on "Inputs", if any
        zSLogLevel::EType m_eLevel;
    };
    const zSCase aCases[] = {
        {"no pad", false, nullptr, &GameInputDefListTest::m_pDefault,
         "Input Module has no pad. Using default pad atlas.", zSLogLevel::Info},
        {"unknown model", false, "PAD_ODD", &GameInputDefListTest::m_pDefault,
         "Pad model 'PAD_ODD' unknown for GameInputs. Using default pad atlas.", zSLogLevel::Debug},
        {"known model", false, "PAD_DS4", &GameInputDefListTest::m_pDs4, nullptr, zSLogLevel::Info},
        {"keyboard", true, "PAD_DS4", &GameInputDefListTest::m_pKeyboard, nullptr, zSLogLevel::Info},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szName);
        m_oList.SetKeyboardMode(rCase.m_bKeyboard);
        if (rCase.m_szPadModel != nullptr)
            _PlugPad(rCase.m_szPadModel);
        else
            _UnplugPad();
        m_oList._SetCurrentController(*m_pOther);
        m_vpChanges.clear();
        zCEngineLogCapture oLog;
        m_oList.RecomputeCurrentController();
        zCGameInputAtlas* pExpected = this->*rCase.m_pExpected;
        EXPECT_EQ(m_oList.GetCurrentInputAtlas(), pExpected);
        EXPECT_EQ(m_vpChanges, std::vector<zCGameInputAtlas*>{pExpected});
        if (rCase.m_szLine != nullptr)
        {
            EXPECT_EQ(_CountOn(oLog, rCase.m_szLine, &rCase.m_eLevel), 1u);
        }
        EXPECT_EQ(_CountOn(oLog, "default pad atlas", nullptr), rCase.m_szLine != nullptr ? 1u : 0u);
        EXPECT_EQ(_CountOn(oLog, "is not loaded", nullptr), 0u);
    }
}

TEST_F(GameInputDefListTest, RecomputingTwiceCallsTheListenersOnce)
{
    _PlugPad("PAD_DS4");
    m_oList.RecomputeCurrentController();
    m_oList.RecomputeCurrentController();
    EXPECT_EQ(m_vpChanges, std::vector<zCGameInputAtlas*>{m_pDs4});
    // Keyboard mode without a keyboard atlas changes nothing.
    zCGameInputDefList oBare;
    zCGameInputAtlas& rOnly = oBare.CreateInputAtlas();
    rOnly.SetTexture(zCResourceRef::GetDynamicRef());
    oBare.SetKeyboardMode(true);
    oBare.RecomputeCurrentController();
    EXPECT_EQ(oBare.GetCurrentInputAtlas(), nullptr);
}

TEST_F(GameInputDefListTest, AnAtlasWithoutItsTextureBecomesCurrentWithAnErrorLine)
{
    zCGameInputAtlas& rBare = m_oList.CreateInputAtlas();
    zCExpectAssertions oAssertions;
    zCEngineLogCapture oLog;
    m_oList._SetCurrentController(rBare);
    EXPECT_EQ(m_oList.GetCurrentInputAtlas(), &rBare);
    EXPECT_EQ(m_vpChanges, std::vector<zCGameInputAtlas*>{&rBare});
    EXPECT_EQ(_CountOn(oLog, "is not loaded", nullptr), 1u);
    EXPECT_EQ(oAssertions.Count(), 0u);
    // An atlas of another list is refused.
    zCGameInputAtlas oStranger;
    m_oList._SetCurrentController(oStranger);
    EXPECT_TRUE(oAssertions.Has("m_vpInputAtlas.Contains(&a_rCtrl)"));
    EXPECT_EQ(m_oList.GetCurrentInputAtlas(), &rBare);
}

TEST_F(GameInputDefListTest, DefinitionsAreFoundByTheirExactIdAndShowTheComboOfTheController)
{
    m_oList.AddInputDef(zCTStr<char>("jump"), zCGameInputCombo(zSInputKey::Space),
                        zCGameInputCombo(zSInputKey::FirstPadButton0), {}, {}, {});
    EXPECT_EQ(m_oList.FindInputDef(zCTStr<char>("Jump")), nullptr);
    const zCGameInputDef* pJump = m_oList.FindInputDef(zCTStr<char>("jump"));
    ASSERT_NE(pJump, nullptr);
    EXPECT_EQ(pJump->m_aoCombos[2].m_aeKeys[0], c_eNoKey);
    // The list of the run decides which combination shows.
    zCGameInputDefList& rRunList = *zCGameInputDefList::GetSingle();
    rRunList.SetKeyboardMode(true);
    EXPECT_EQ(pJump->GetCurrentCombo().m_aeKeys[0], zUInt32(zSInputKey::Space));
    rRunList.SetKeyboardMode(false);
    EXPECT_EQ(pJump->GetCurrentCombo().m_aeKeys[0], zUInt32(zSInputKey::FirstPadButton0));

    EXPECT_TRUE(m_oList.SetInputDefCombo(zCTStr<char>("jump"), zCGameInputCombo(zSInputKey::Return)));
    EXPECT_EQ(pJump->m_aoCombos[0].m_aeKeys[0], zUInt32(zSInputKey::Return));
    EXPECT_FALSE(m_oList.SetInputDefCombo(zCTStr<char>("Jump"), zCGameInputCombo(zSInputKey::Return)));

    zCExpectAssertions oAssertions;
    m_oList.AddInputDef(zCTStr<char>("jump"), {}, {}, {}, {}, {});
    m_oList.AddInputDef(zCTStr<char>(""), {}, {}, {}, {}, {});
    EXPECT_EQ(oAssertions.Count(), 2u);
    EXPECT_EQ(m_oList.GetInputDefs().GetLength(), 1u);
    // A pad model registered twice keeps its first atlas.
    m_oList.RegisterPadInputAtlas(zCTStr<char>("PAD_DS4"), *m_pOther);
    EXPECT_TRUE(oAssertions.Has("ContainsKey(a_rKey) == false"));
    EXPECT_EQ(&m_oList.GetPadInputAtlas(zCTStr<char>("PAD_DS4")), m_pDs4);
    EXPECT_EQ(m_oList.FindPadInputAtlas(zCTStr<char>("pad_ds4")), nullptr);
}

TEST(GameInputComboTest, ACombinationFillsTheThreeKeySlotsOfAnAction)
{
    struct zSCase
    {
        zCGameInputCombo m_oCombo;
        zUInt32 m_aeSlots[3];
        zUInt32 m_auModifiers[3];
    };
    const zSCase aCases[] = {
        {zCGameInputCombo(zSInputKey::Space, c_eNoKey, c_eNoKey, c_eNoKey), {zSInputKey::Space, 0, 0}, {0, 0, 0}},
        {zCGameInputCombo(zSInputKey::Ctrl, zSInputKey::Shift, zSInputKey::Alt, zSInputKey::Space),
         {zSInputKey::Ctrl, zSInputKey::Shift, zSInputKey::Alt},
         {2, 1, 4}},
    };
    for (const zSCase& rCase : aCases)
    {
        zCInputKeyAction oAction;
        rCase.m_oCombo.ApplyToKeyAction(oAction);
        for (zUInt uSlot = 0; uSlot < 3; ++uSlot)
        {
            EXPECT_EQ(oAction.GetValue(uSlot).GetKey(), rCase.m_aeSlots[uSlot]) << uSlot;
            EXPECT_EQ(oAction.GetValue(uSlot).GetModifiers().GetValue(), rCase.m_auModifiers[uSlot]) << uSlot;
        }
    }
}

TEST(GameInputAtlasTest, OnlyEntriesSetToAnotherRectangleAreIcons)
{
    zCGameInputAtlas oAtlas;
    EXPECT_EQ(oAtlas.GetKeyIcon(zSInputKey::Space), nullptr);
    EXPECT_EQ(oAtlas.GetBlankIcon(), nullptr);
    zCGameInputAtlas::zSEntry oEntry;
    oEntry.m_afUVs[4] = 0.5f;
    oAtlas.SetKeyEntry(zSInputKey::Space, oEntry);
    oAtlas.SetBlankEntry(oEntry);
    ASSERT_NE(oAtlas.GetKeyIcon(zSInputKey::Space), nullptr);
    EXPECT_EQ(oAtlas.GetKeyIcon(zSInputKey::Space)->m_afUVs[4], 0.5f);
    EXPECT_NE(oAtlas.GetBlankIcon(), nullptr);
    EXPECT_EQ(oAtlas.GetKeyIcon(zSInputKey::Return), nullptr);
    // Set back to the whole texture, the key has no icon again.
    oAtlas.SetKeyEntry(zSInputKey::Space, zCGameInputAtlas::zSEntry());
    EXPECT_EQ(oAtlas.GetKeyIcon(zSInputKey::Space), nullptr);

    zCExpectAssertions oAssertions;
    oAtlas.SetTexture(zCResourceRef::GetEmptyRef());
    EXPECT_TRUE(oAssertions.Has("a_rrTex.IsRefNotEmpty()"));
}

TEST_F(GameInputDefListTest, TheGamesSetUpMakesItsAtlasesOnTheirTexturesAndRegistersThePadModels)
{
    zCGameInputDefList oList;
    zCGameInputAtlas& rKeyboard = oList.CreateKeyboardInputAtlas(zCResourceRef::GetDynamicRef());
    zCGameInputAtlas& rXOne = oList.CreatePadInputAtlas(zCResourceRef::GetDynamicRef(), zCTStr<char>("PAD_XONE"));
    zCGameInputAtlas& rDefault = oList.CreatePadInputAtlas(zCResourceRef::GetDynamicRef(), zCTStr<char>());
    EXPECT_NE(rKeyboard.m_oCurrentPlatformControls.Get(), nullptr);
    EXPECT_EQ(oList.FindPadInputAtlas(zCTStr<char>("PAD_XONE")), &rXOne);
    EXPECT_EQ(oList.FindPadInputAtlas(zCTStr<char>()), nullptr);

    oList.SetKeyboardInputAtlas(rKeyboard);
    oList.SetKeyboardMode(true);
    oList.SetDefaultPadInputAtlas(rDefault);
    EXPECT_EQ(oList.GetCurrentInputAtlas(), &rKeyboard);
    _PlugPad("PAD_XONE");
    oList.SetKeyboardMode(false);
    oList.RecomputeCurrentController();
    EXPECT_EQ(oList.GetCurrentInputAtlas(), &rXOne);
    oList.Clear();
}

TEST(GameInputAtlasTest, ANewAtlasCoversTheWholeTextureForEveryKeyAndHoldsNoTexture)
{
    zCGameInputAtlas oAtlas;
    const zCGameInputAtlas::zSEntry oWhole;
    const float c_afExpected[8] = {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
    for (zUInt uCorner = 0; uCorner < 8; ++uCorner)
        EXPECT_EQ(oWhole.m_afUVs[uCorner], c_afExpected[uCorner]);
    for (zUInt32 eKey = 0; eKey < zSInputKey::_Count; ++eKey)
        EXPECT_TRUE(oAtlas.GetKeyEntry(eKey).IsWholeTexture()) << eKey;
    EXPECT_EQ(oAtlas.m_oCurrentPlatformControls.Get(), nullptr);
    EXPECT_TRUE(oAtlas.GetTextureRef().IsRefEmpty());

    zCExpectAssertions oAssertions;
    oAtlas.GetKeyEntry(zSInputKey::_Count);
    EXPECT_TRUE(oAssertions.Has("a_eKey < zSInputKey::_Count"));
}

TEST(GameInputDefListLifeTest, ReleasedAndCreatedAgainTheListIsEmpty)
{
    zCGameInputDefList* pRunList = g_pCGameInputDefList;
    g_pCGameInputDefList = nullptr;
    zCGameInputDefList::_InitTerm(true);
    ASSERT_NE(g_pCGameInputDefList, nullptr);
    g_pCGameInputDefList->AddInputDef(zCTStr<char>("Jump"), {}, {}, {}, {}, {});
    g_pCGameInputDefList->CreateInputAtlas();
    zCGameInputDefList::_InitTerm(false);
    EXPECT_EQ(g_pCGameInputDefList, nullptr);
    zCGameInputDefList::_InitTerm(true);
    ASSERT_NE(g_pCGameInputDefList, nullptr);
    EXPECT_TRUE(g_pCGameInputDefList->GetInputDefs().IsEmpty());
    EXPECT_EQ(g_pCGameInputDefList->GetCurrentInputAtlas(), nullptr);
    EXPECT_EQ(g_pCGameInputDefList->GetDefaultPadInputAtlas(), nullptr);
    EXPECT_EQ(g_pCGameInputDefList->GetKeyboardInputAtlas(), nullptr);
    EXPECT_FALSE(g_pCGameInputDefList->IsKeyboardMode());
    zCGameInputDefList::_InitTerm(false);
    g_pCGameInputDefList = pRunList;
}
