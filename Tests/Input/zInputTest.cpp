// Keys and key actions: the key table, key states through a frame, the pressed
// test with exact modifiers, auto-restrike, and the registry's priorities.

#include "Input/zCInputModule.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string _Std(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

// Feeds key states and runs the module's step, one frame of 1/60 s per call.
class zCInputFixture
{
public:
    ~zCInputFixture()
    {
        for (zSInputKey::EType eKey : m_veHeld)
            Set(eKey, false);
        Frame();
    }
    void Set(zSInputKey::EType a_eKey, bool a_bPressed)
    {
        m_vKeys.emplace_back(a_eKey, a_bPressed);
        if (a_bPressed)
            m_veHeld.push_back(a_eKey);
    }
    void Frame()
    {
        m_oTime.Increment(1.0f / 60.0f);
        for (zUInt uKey = 1; uKey < zSInputKey::_Count; ++uKey)
        {
            bool bPressed = zCInputModule::GetKeyState(zSInputKey::EType(uKey)).IsPressed();
            for (const auto& rKey : m_vKeys)
                if (rKey.first == zSInputKey::EType(uKey))
                    bPressed = rKey.second;
            zCInputModule::GetKeyState(zSInputKey::EType(uKey)).Update(m_oTime, bPressed);
        }
        m_vKeys.clear();
        zCInputModule::GrabSingle()._UpdateModule(m_oTime);
    }

    zSTime m_oTime;
    std::vector<std::pair<zSInputKey::EType, bool>> m_vKeys;
    std::vector<zSInputKey::EType> m_veHeld;
};
} // namespace

TEST(InputKeys, TheTableNamesAndLabelsEveryKey)
{
    EXPECT_EQ(_Std(zSInputKey::GetLabel(zSInputKey::None)), "None");
    EXPECT_EQ(_Std(zSInputKey::GetShortLabel(zSInputKey::None)), "");
    EXPECT_EQ(_Std(zSInputKey::GetLabel(zSInputKey::_Count)), "");
    EXPECT_EQ(_Std(zSInputKey::GetName(zSInputKey::P)), "KEY_P");
    EXPECT_EQ(_Std(zSInputKey::GetName(27)), "KEY_N0");
    EXPECT_EQ(_Std(zSInputKey::GetShortLabel(37)), "N0");
    EXPECT_EQ(_Std(zSInputKey::GetLabel(58)), "F12");
    EXPECT_EQ(_Std(zSInputKey::GetLabel(84)), "\xC2\xB2");
    EXPECT_EQ(_Std(zSInputKey::GetLabel(94)), "First pad button 0 QuadDown");
    EXPECT_EQ(_Std(zSInputKey::GetShortLabel(110)), "FpLtStUp");
    EXPECT_EQ(_Std(zSInputKey::GetLabel(261)), "Indexed pad 3 right stick right");
    EXPECT_EQ(_Std(zSInputKey::GetShortLabel(261)), "Ip3RtStRt");
    EXPECT_EQ(_Std(zSInputKey::GetName(zSInputKey::PhoneBack)), "KEY_PhoneBack");
}

TEST(InputKeyActions, AnActionIsPressedOnlyWithItsExactModifiers)
{
    zCInputFixture oFixture;
    zCInputKeyAction oPlain(zSInputKey::P, zSInputKeyModifier::NoModifier);
    zCInputKeyAction oAlt(zSInputKey::P, zSInputKeyModifier::Alt);
    zCInputModule::AddKeyAction(oPlain);
    zCInputModule::AddKeyAction(oAlt);

    oFixture.Set(zSInputKey::Alt, true);
    oFixture.Set(zSInputKey::P, true);
    oFixture.Frame();
    EXPECT_TRUE(oAlt.IsJustStroke());
    EXPECT_TRUE(oAlt.IsPressed());
    EXPECT_FALSE(oPlain.IsPressed());
    oFixture.Frame();
    EXPECT_FALSE(oAlt.IsJustStroke());
    oFixture.Set(zSInputKey::P, false);
    oFixture.Frame();
    EXPECT_TRUE(oAlt.IsJustReleased());
    oFixture.Frame();
    EXPECT_FALSE(oAlt.IsJustReleased());

    // Registered while its key is held: no stroke, a release later.
    oFixture.Set(zSInputKey::P, true);
    oFixture.Frame();
    zCInputKeyAction oLate(zSInputKey::P, zSInputKeyModifier::Alt);
    zCInputModule::AddKeyAction(oLate);
    oFixture.Frame();
    EXPECT_FALSE(oLate.IsJustStroke());
    oFixture.Set(zSInputKey::P, false);
    oFixture.Frame();
    EXPECT_TRUE(oLate.IsJustReleased());
    for (zCInputKeyAction* pAction : {&oPlain, &oAlt, &oLate})
        zCInputModule::RemoveKeyAction(*pAction);
}

TEST(InputKeyActions, AutoRestrikeRepeatsTheStrokeWhileHeld)
{
    zCInputFixture oFixture;
    zCInputKeyAction oAction(zSInputKey::Space, zSInputKeyModifier::NoModifier);
    oAction.SetAutoRestrike(0.1f, 0.05f);
    zCInputModule::AddKeyAction(oAction);
    oFixture.Set(zSInputKey::Space, true);
    zUInt uStrokes = 0;
    for (zUInt uFrame = 0; uFrame < 30; ++uFrame)
    {
        oFixture.Frame();
        uStrokes += oAction.IsJustStroke() ? 1 : 0;
    }
    // One stroke, then repeats every 1/20 s once 1/10 s is held: 30 frames of 1/60 s.
    EXPECT_GE(uStrokes, 8u);
    EXPECT_LE(uStrokes, 10u);
    zCInputModule::RemoveKeyAction(oAction);
}

TEST(InputKeyActions, HigherPrioritiesSilenceLowerOnesSharingTheirKeys)
{
    zCInputFixture oFixture;
    zCInputKeyAction oLow(zSInputKey::Space, zSInputKeyModifier::NoModifier);
    oLow.SetPriority(2);
    zCInputKeyAction oOther(zSInputKey::Space, zSInputKeyModifier::Shift);
    oOther.SetPriority(1);
    zCInputKeyAction oHigh(zSInputKey::Space, zSInputKeyModifier::NoModifier);
    oHigh.SetPriority(5);
    oHigh.SetDisableLowerPriorities(true);
    zCInputModule::AddKeyAction(oLow);
    zCInputModule::AddKeyAction(oOther);
    zCInputModule::AddKeyAction(oHigh);
    EXPECT_TRUE(oLow.GetDisabledByHigherPriority());
    EXPECT_FALSE(oOther.GetDisabledByHigherPriority());
    EXPECT_EQ(zCInputModule::GetHighestPriority(), 5u);
    oFixture.Set(zSInputKey::Space, true);
    oFixture.Frame();
    EXPECT_TRUE(oHigh.IsJustStroke());
    EXPECT_FALSE(oLow.IsJustStroke());
    zCInputModule::RemoveKeyAction(oHigh);
    EXPECT_FALSE(oHigh.IsInModule());
    EXPECT_FALSE(oLow.GetDisabledByHigherPriority());
    EXPECT_EQ(zCInputModule::GetHighestPriority(), 2u);
    // Once gone, asking again changes nothing.
    const zUInt uLeft = zCInputModule::GetKeyActionsCount();
    zCInputModule::RemoveKeyAction(oHigh);
    EXPECT_EQ(zCInputModule::GetKeyActionsCount(), uLeft);

    // On top of everything registered; twice gives one entry.
    zCInputKeyAction oTop;
    zCInputModule::AddKeyActionOnTop(oTop);
    EXPECT_EQ(oTop.GetPriority(), 3u);
    const zUInt uCount = zCInputModule::GetKeyActionsCount();
    zCInputModule::AddKeyAction(oTop);
    EXPECT_EQ(zCInputModule::GetKeyActionsCount(), uCount);
    for (zCInputKeyAction* pAction : {&oLow, &oOther, &oTop})
        zCInputModule::RemoveKeyAction(*pAction);
    EXPECT_EQ(zCInputModule::GetHighestPriority(), 0u);
}

TEST(InputKeyActions, EatingSilencesEveryActionOnTheKeyForTheFrame)
{
    zCInputFixture oFixture;
    zCInputKeyAction oFirst(zSInputKey::Return, zSInputKeyModifier::NoModifier);
    zCInputKeyAction oSecond(zSInputKey::Return, zSInputKeyModifier::Ctrl);
    zCInputModule::AddKeyAction(oFirst);
    zCInputModule::AddKeyAction(oSecond);
    oFixture.Set(zSInputKey::Return, true);
    oFixture.Frame();
    EXPECT_TRUE(oFirst.IsPressed());
    oFirst.Eat();
    EXPECT_FALSE(oFirst.IsPressed());
    oFixture.Frame();
    EXPECT_TRUE(oFirst.IsPressed());

    zCInputModule::EatAllKeys(1);
    oFixture.Set(zSInputKey::Return, false);
    oFixture.Frame();
    EXPECT_FALSE(oFirst.IsJustReleased());
    EXPECT_FALSE(zCInputModule::GetKeyState(zSInputKey::Return).IsJustReleased());
    zCInputModule::RemoveKeyAction(oFirst);
    zCInputModule::RemoveKeyAction(oSecond);
}
