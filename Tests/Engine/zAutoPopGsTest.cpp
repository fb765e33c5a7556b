// Auto-pop states: their skip keys, the first update after entering, the minimum
// time and the skip predicate; the splash states' screens and timelines; and the
// run-level state that holds a master level while it is on the stack.

#include "Engine/zC2dWindowDescGo.h"
#include "Engine/zC2dWindowDescWindow.h"
#include "Engine/zCAutoPopDescGs.h"
#include "Engine/zCAutoPopPictureGs.h"
#include "Engine/zCGameStateStack.h"
#include "Engine/zCRunLevelGs.h"
#include "Engine/zIAutoPopGs.h"
#include "Input/zCInputModule.h"
#include "Kernel/zErrorStatus.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Support/zTestAssert.h"
#include "Ui/zCUIPicture.h"
#include "Ui/zCUIWindowMgr.h"
#include "zLevelTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class zCTestAutoPopGs : public zIAutoPopGs
{
    zMETA_CLASS(zCTestAutoPopGs, zIAutoPopGs, 4936101)
};

struct zSSkipAnswer
{
    bool m_bAnswer = false;
    zUInt m_uCalls = 0;
    bool Ask()
    {
        ++m_uCalls;
        return m_bAnswer;
    }
};

class AutoPopGs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pState = new zCTestAutoPopGs();
        m_oStack.Push(m_oTime, *m_pState);
    }
    void TearDown() override
    {
        m_oStack.PopAll(m_oTime);
        ReleaseAllKeys();
    }
    // One frame of 1/60 s: the keys given are struck, every other key released.
    void Frame(std::initializer_list<zSInputKey::EType> a_oStruck = {})
    {
        m_oTime.Increment(1.0f / 60.0f);
        ReleaseAllKeys();
        for (zSInputKey::EType eKey : a_oStruck)
            zCInputModule::GetKeyState(eKey).Update(m_oTime, true);
        m_oStack.Update(m_oTime);
    }
    static void ReleaseAllKeys()
    {
        for (zUInt32 uKey = 0; uKey < zSInputKey::_Count; ++uKey)
            zCInputModule::GetKeyState(zSInputKey::EType(uKey)) = zCInputKeyState();
    }
    bool Popped() const { return m_oStack.IsEmpty(); }

    zSTime m_oTime{0.0f, 10.0f};
    zCGameStateStack m_oStack;
    zCTestAutoPopGs* m_pState = nullptr;
};
} // namespace

TEST_F(AutoPopGs, TheDefaultSkipKeysAreEscapeSpaceReturnTheLeftButtonAndFivePadButtons)
{
    const zCTVector<zSInputKey::EType>& rKeys = m_pState->GetSkipKeys();
    ASSERT_EQ(rKeys.GetLength(), 9u);
    const char* const aszLabels[] = {"Escape",
                                     "Space",
                                     "Return",
                                     "Mouse left button",
                                     "First pad button 0 QuadDown",
                                     "First pad button 1 QuadRight",
                                     "First pad button 2 QuadLeft",
                                     "First pad button 3 QuadUp",
                                     "First pad button 9 Start"};
    for (zUInt uIndex = 0; uIndex < 9; ++uIndex)
        EXPECT_EQ(zToStd(zSInputKey::GetLabel(rKeys[uIndex])), aszLabels[uIndex]) << uIndex;
    EXPECT_EQ(m_pState->GetEnterTime(), 10.0f);
}

TEST_F(AutoPopGs, AKeyStruckInTheFirstUpdateIsIgnoredAndLaterSkipsAtOnce)
{
    Frame({zSInputKey::Space});
    EXPECT_FALSE(Popped());
    Frame();
    EXPECT_FALSE(Popped());
    Frame({zSInputKey::EType(103)});
    EXPECT_TRUE(Popped());
}

TEST_F(AutoPopGs, AKeyAnotherHandlerAteDoesNotSkip)
{
    Frame();
    m_oTime.Increment(1.0f / 60.0f);
    zCInputModule::GetKeyState(zSInputKey::Esc).Update(m_oTime, true);
    zCInputModule::SetKeyStateEatenThisFrame(zSInputKey::Esc);
    m_oStack.Update(m_oTime);
    EXPECT_FALSE(Popped());
    // Keys off the list never skip.
    Frame({zSInputKey::Tab});
    EXPECT_FALSE(Popped());
}

TEST_F(AutoPopGs, AKeyBeyondTheKeyCountIsRefused)
{
    m_pState->GetSkipKeys().AddCopy(zSInputKey::EType(300));
    Frame();
    zCExpectAssertions oAsserts;
    Frame();
    EXPECT_TRUE(oAsserts.Has("a_eKey < zSInputKey::_Count"));
    EXPECT_FALSE(Popped());
}

TEST_F(AutoPopGs, NoSkipBeforeTheMinimumTime)
{
    m_pState->SetMinTime(0.05f);
    Frame();
    Frame({zSInputKey::Return}); // 2/60 s after entering
    EXPECT_FALSE(Popped());
    Frame();
    Frame({zSInputKey::Return}); // 4/60 s
    EXPECT_TRUE(Popped());
}

TEST_F(AutoPopGs, TheSkipPredicateSkipsWhenItAnswersTrue)
{
    zSSkipAnswer oAnswer;
    m_pState->SetSkipPredicate(zCTCall0<bool>::FromMethod<&zSSkipAnswer::Ask>(oAnswer));
    Frame();
    EXPECT_EQ(oAnswer.m_uCalls, 0u); // the first update asks nothing
    Frame();
    EXPECT_EQ(oAnswer.m_uCalls, 1u);
    EXPECT_FALSE(Popped());
    oAnswer.m_bAnswer = true;
    Frame();
    EXPECT_TRUE(Popped());
}

namespace
{
class RunLevelGs : public zCLevelRootTest
{
protected:
    void SetUp() override
    {
        zCLevelRootTest::SetUp();
        WriteLevel("M", zSTestLevelDesc{"M", {}, {}, 2});
        Mount();
    }
    zCGameScene& Scene() { return m_pScene->m_oScene; }
    zCRunLevelGs& Push(const std::string& a_sName)
    {
        zCRunLevelGs* pState = zGetMetaClass<zCRunLevelGs>().CreateObjectPtrT<zCRunLevelGs>();
        pState->m_pScene = &Scene();
        pState->m_rrLevel = Ref(Stream(a_sName));
        m_oStack.Push(m_oTime, *pState);
        return *pState;
    }

    zSTime m_oTime{0.0f, 1.0f};
    zCGameStateStack m_oStack;
};
} // namespace

TEST_F(RunLevelGs, HoldsItsMasterLevelWhileOnTheStack)
{
    zCRunLevelGs& rState = Push("M");
    ASSERT_NE(rState.GetStreamedLevel(), nullptr);
    EXPECT_EQ(Scene().GetStreamer().FindStreamedLevel(Ref(Stream("M"))), rState.GetStreamedLevel());
    EXPECT_EQ(Scene().GetStreamer().GetRequiredMasters().GetLength(), 1u);
    m_oStack.Pop(m_oTime);
    EXPECT_TRUE(Scene().GetStreamer().GetLevels().IsEmpty());
    EXPECT_TRUE(Scene().GetStreamer().GetRequiredMasters().IsEmpty());
}

TEST_F(RunLevelGs, AMissingLevelIsReportedAndTheStateStays)
{
    zCRunLevelGs& rState = Push("Nope");
    EXPECT_EQ(rState.GetStreamedLevel(), nullptr);
    EXPECT_EQ(m_oStack.GetCount(), 1u);
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty()); // reported and stopped
    m_oStack.Pop(m_oTime);
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
}

TEST_F(RunLevelGs, ASceneIsRequired)
{
    zCRunLevelGs* pState = new zCRunLevelGs();
    zCExpectAssertions oAsserts;
    m_oStack.Push(m_oTime, *pState);
    m_oStack.Pop(m_oTime);
    ASSERT_EQ(oAsserts.Count(), 2u);
    EXPECT_EQ(oAsserts[0].m_sWritten, "m_pScene != 0");
}

namespace
{
// A resource root with a texture, a UI root of 300 x 100 and the fixture's game,
// whose stack the splash states go on.
class SplashGs : public zCLevelRootTest
{
protected:
    void SetUp() override
    {
        zCLevelRootTest::SetUp();
        WriteRaw("Levels/Splash.png", "not decoded");
        WriteScreen("Screen");
        Mount();
        m_pWindowMgr = new zCUIWindowMgr;
        m_pWindowMgr->CreateDesktop(zCInt2(300, 100));
        Game().CreateGameUiDesktop();
    }
    void TearDown() override
    {
        Game().GetGameStateStack().PopAll(m_oTime);
        delete m_pWindowMgr;
        zCLevelRootTest::TearDown();
    }
    zIGame& Game() { return m_pScene->m_oGame; }
    // A level holding one screen with a "LOGO" element.
    void WriteScreen(const std::string& a_sName)
    {
        zCGameLevel oLevel;
        zC2dWindowDescGo* pGo = new zC2dWindowDescGo;
        pGo->SetName(zCTStrLiteral<char>("Screen"));
        zC2dElementDesc* pLogo = new zC2dElementDesc;
        pLogo->SetIdentifier(zCTStrLiteral<char>("LOGO"));
        pGo->GetRootElement().AppendChild(pLogo);
        oLevel.AddGameObject(*pGo);
        SaveLevel(oLevel, a_sName);
    }
    zCAutoPopDescGs& PushDesc(float a_fFadeIn, float a_fDisplay, float a_fFadeOut, const std::string& a_sLevel)
    {
        zCAutoPopDescGs* pState = zGetMetaClass<zCAutoPopDescGs>().CreateObjectPtrT<zCAutoPopDescGs>();
        pState->m_oSplash.m_rrDesc = Ref(Stream(a_sLevel));
        pState->SetFadeInDuration(a_fFadeIn);
        pState->SetDisplayDuration(a_fDisplay);
        pState->SetFadeOutDuration(a_fFadeOut);
        Game().PushState(m_oTime, *pState);
        return *pState;
    }
    static zCTResourceRef<zCTexture> Texture(const char* a_szStream)
    {
        return zCTResourceRef<zCTexture>(zCTStr<char>(c_szArchive), zCTStr<char>(a_szStream));
    }
    zCAutoPopPictureGs& PushPicture(float a_fFadeIn, float a_fDisplay, float a_fFadeOut,
                                    const char* a_szStream = "Splash.png")
    {
        zCAutoPopPictureGs* pState = zGetMetaClass<zCAutoPopPictureGs>().CreateObjectPtrT<zCAutoPopPictureGs>();
        pState->SetTexture(Texture(a_szStream));
        pState->SetFadeInDuration(a_fFadeIn);
        pState->SetDisplayDuration(a_fDisplay);
        pState->SetFadeOutDuration(a_fFadeOut);
        Game().PushState(m_oTime, *pState);
        return *pState;
    }
    void Frame(float a_fDelta = 1.0f / 60.0f)
    {
        m_oTime.Increment(a_fDelta);
        Game().GetGameStateStack().Update(m_oTime);
    }
    bool Popped() { return Game().GetGameStateStack().IsEmpty(); }

    zCUIWindowMgr* m_pWindowMgr = nullptr;
    zSTime m_oTime{0.0f, 1.0f};
};
} // namespace

TEST_F(SplashGs, ABackgroundFillsTheScreenAndTheContentStartsTransparent)
{
    zCAutoPopPictureGs& rState = PushPicture(1.0f, 1.0f, 1.0f);
    zCUIPicture* pBackground = rState.GetBackground();
    ASSERT_NE(pBackground, nullptr);
    EXPECT_EQ(pBackground->GetParent(), m_pWindowMgr->GetFirstRootWindow());
    EXPECT_EQ(pBackground->GetRect(), (zSUIRect{0, 0, 300, 100}));
    EXPECT_EQ(pBackground->GetAttach(), zUInt32(zSUIWindowAttach::All));
    EXPECT_FALSE(pBackground->GetFlag(zCUIWindow::eFlag_AutoWidth | zCUIWindow::eFlag_AutoHeight));
    ASSERT_NE(rState.GetContentWindow(), nullptr);
    EXPECT_EQ(rState.GetContentWindow()->GetParent(), pBackground);
    EXPECT_TRUE(rState.GetContentWindow()->IsVisible());
    EXPECT_EQ(rState.GetContentWindow()->GetAlpha(), 0.0f);
    EXPECT_EQ(rState.GetCursorMode(), zIGameState::eCursorMode_Hide);
    // Leaving takes the screen away.
    const zUInt uRootChildren = m_pWindowMgr->GetFirstRootWindow()->GetChildren().GetLength();
    Game().GetGameStateStack().Pop(m_oTime);
    EXPECT_EQ(m_pWindowMgr->GetFirstRootWindow()->GetChildren().GetLength(), uRootChildren - 1);
}

TEST_F(SplashGs, FadesInShowsAndFadesOutFrameByFrameThenPops)
{
    zCAutoPopPictureGs& rState = PushPicture(1.0f, 2.0f, 1.0f);
    std::vector<float> vfAlpha;
    while (!Popped() && vfAlpha.size() < 1000)
    {
        const zCUIWindow* pContent = rState.GetContentWindow();
        Frame();
        if (!Popped())
            vfAlpha.push_back(pContent->GetAlpha());
    }
    ASSERT_TRUE(Popped());
    // About 60 frames rising, 120 at 1 and 60 falling; the pop comes in the
    // frame after the last one of the fade-out.
    ASSERT_NEAR(double(vfAlpha.size()), 240.0, 3.0);
    EXPECT_NEAR(vfAlpha[0], 1.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(vfAlpha[29], 0.5f, 1e-4f);
    for (zUInt uIndex = 1; uIndex < 59; ++uIndex)
        EXPECT_GT(vfAlpha[uIndex], vfAlpha[uIndex - 1]);
    for (zUInt uIndex = 62; uIndex < 178; ++uIndex)
        EXPECT_EQ(vfAlpha[uIndex], 1.0f) << uIndex;
    for (zUInt uIndex = 183; uIndex < vfAlpha.size(); ++uIndex)
        EXPECT_LT(vfAlpha[uIndex], vfAlpha[uIndex - 1]);
    EXPECT_NEAR(vfAlpha.back(), 0.0f, 1e-5f);
}

TEST_F(SplashGs, WithNoDurationsItPopsInItsFirstUpdate)
{
    PushPicture(0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(Popped());
    Frame();
    EXPECT_TRUE(Popped());
}

TEST_F(SplashGs, AStateOnTopFreezesTheTimeline)
{
    zCAutoPopPictureGs& rState = PushPicture(1.0f, 1.0f, 1.0f);
    Frame();
    zCTestAutoPopGs* pTop = new zCTestAutoPopGs;
    Game().PushState(m_oTime, *pTop);
    for (zUInt uFrame = 0; uFrame < 10; ++uFrame)
        Frame();
    EXPECT_NEAR(rState.GetFade().m_fFadeInElapsed, 1.0f / 60.0f, 1e-6f);
}

TEST_F(SplashGs, ThePictureKeepsTheTexturesRatioUnlessOneIsSet)
{
    zCTResourceRef<zCTexture> rrTexture = Texture("Splash.png");
    rrTexture.LoadAlways();
    ASSERT_NE(rrTexture.GetPtr().Get(), nullptr);
    ASSERT_TRUE(rrTexture->IsInstalled());
    rrTexture->m_uWidth = 200;
    rrTexture->m_uHeight = 100;
    // The background's client area is 290 x 90 (margins of 5).
    zCAutoPopPictureGs& rOwn = PushPicture(1.0f, 1.0f, 1.0f);
    EXPECT_EQ(rOwn.GetContentWindow()->GetRect(), (zSUIRect{55, 0, 180, 90}));
    Game().GetGameStateStack().Pop(m_oTime);
    zCAutoPopPictureGs* pSquare = zGetMetaClass<zCAutoPopPictureGs>().CreateObjectPtrT<zCAutoPopPictureGs>();
    pSquare->SetTexture(rrTexture);
    pSquare->SetAspectRatio(1.0f);
    Game().PushState(m_oTime, *pSquare);
    EXPECT_EQ(pSquare->GetContentWindow()->GetRect(), (zSUIRect{100, 0, 90, 90}));
}

// The state asks to pop while it enters, so the push itself takes it off the
// stack and deletes it: nothing may touch it afterwards.
TEST_F(SplashGs, AMissingTextureIsLoggedAndPopsAtOnce)
{
    zCEngineLogCapture oLog;
    PushPicture(1.0f, 1.0f, 1.0f, "Nope.png");
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Splash texture [Levels\\Nope.png] not found. Skipping display."))
        << (oLog.m_vLines.empty() ? std::string() : oLog.m_vLines.back().m_sText);
    EXPECT_TRUE(Popped());
    Frame();
    EXPECT_TRUE(Popped());
}

TEST_F(SplashGs, NegativeDurationsAreRefused)
{
    zCAutoPopPictureGs oState;
    zCExpectAssertions oAsserts;
    oState.SetFadeInDuration(-1.0f);
    oState.SetDisplayDuration(-0.5f);
    ASSERT_EQ(oAsserts.Count(), 2u);
    EXPECT_EQ(oAsserts[0].m_sWritten, "a_fDuration >= 0.0f");
    EXPECT_EQ(oAsserts[1].Operand("a_fDuration"), "-0.5");
}

TEST_F(SplashGs, TheDescriptionSplashBuildsItsScreenFadesItAndTakesItAway)
{
    zCAutoPopDescGs& rState = PushDesc(0.5f, 0.5f, 0.5f, "Screen");
    zC2dWindowDescWindow* pContent = rState.GetContentWindow();
    ASSERT_NE(pContent, nullptr);
    EXPECT_EQ(pContent->GetParent(), rState.GetBackground());
    EXPECT_EQ(pContent->GetRect(), (zSUIRect{0, 0, 290, 90}));
    ASSERT_TRUE(pContent->IsBuilt());
    EXPECT_NE(pContent->GetRootElement().FindChildRec(zCTStrLiteral<char>("LOGO"))->GetWindow(), nullptr);
    EXPECT_TRUE(pContent->IsVisible());
    EXPECT_EQ(pContent->GetAlpha(), 0.0f);
    EXPECT_EQ(rState.m_oSplash.m_uKind, 2u);
    std::vector<float> vfAlpha;
    while (!Popped() && vfAlpha.size() < 1000)
    {
        Frame(0.1f);
        if (!Popped())
            vfAlpha.push_back(pContent->GetAlpha());
    }
    // Five frames of each phase, then the pop.
    ASSERT_EQ(vfAlpha.size(), 15u);
    EXPECT_NEAR(vfAlpha[0], 0.2f, 1e-5f);
    EXPECT_NEAR(vfAlpha[4], 1.0f, 1e-5f);
    EXPECT_EQ(vfAlpha[7], 1.0f);
    EXPECT_NEAR(vfAlpha[10], 0.8f, 1e-5f);
    EXPECT_NEAR(vfAlpha[14], 0.0f, 1e-5f);
    EXPECT_EQ(m_pWindowMgr->GetFirstRootWindow()->GetChildren().GetLength(), 1u); // the game's desktop alone
}

TEST_F(SplashGs, ADescriptionThatCannotBeBuiltIsLoggedAndPopsAtOnce)
{
    zCEngineLogCapture oLog;
    PushDesc(1.0f, 1.0f, 1.0f, "Nope");
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Splash desc [Levels\\Nope.level.ot] not found. Skipping display."));
    EXPECT_TRUE(Popped());
    Frame();
    EXPECT_TRUE(Popped());
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
}
