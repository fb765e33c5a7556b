// Game screens from window-description levels: the object that builds, shows
// and hides a screen, the holder that loads its level into a scene and finds its
// windows, the window that keeps a private level, and the menu state.

#include "Engine/zC2dWindowDescGo.h"
#include "Engine/zC2dWindowDescHolder.h"
#include "Engine/zC2dWindowDescWindow.h"
#include "Engine/zIWindowDescGs.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLocal.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaMethod.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Support/zTestAssert.h"
#include "Support/zTestLogCapture.h"
#include "Ui/zCUIPicture.h"
#include "Ui/zCUIWindowMgr.h"
#include "zLevelTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

// An element kind that builds a picture, so that searches by class have
// something to tell apart.
class zCTestPictureDesc : public zC2dElementDesc
{
    zMETA_CLASS(zCTestPictureDesc, zC2dElementDesc, 4931801) public
        : zCUIWindow& Create2dElement(zCUIWindow& a_rParent) override
    {
        zCUIPicture* pPicture = new zCUIPicture;
        a_rParent.AddChild(*pPicture);
        return *pPicture;
    }
};

namespace
{
zC2dElementDesc* _NewDesc(const char* a_szId, zC2dElementDesc* a_pDesc = nullptr)
{
    zC2dElementDesc* pDesc = a_pDesc != nullptr ? a_pDesc : new zC2dElementDesc;
    pDesc->SetIdentifier(zCTStr<char>(a_szId));
    return pDesc;
}

// SCREEN { PANEL { TITLE, OK(picture) }, OK, ICON(picture) }: "OK" is a grandchild
// first in pre-order and a direct child of the root.
void _FillScreen(zC2dElementDesc& a_rRoot)
{
    a_rRoot.SetIdentifier(zCTStrLiteral<char>("SCREEN"));
    zC2dElementDesc* pPanel = _NewDesc("PANEL");
    pPanel->m_oSize = zC2dElemCoord(0.5f, 0.5f);
    pPanel->AppendChild(_NewDesc("TITLE"));
    pPanel->AppendChild(_NewDesc("OK", new zCTestPictureDesc));
    a_rRoot.AppendChild(pPanel);
    zC2dElementDesc* pOk = _NewDesc("OK");
    pOk->m_oSize = zC2dElemCoord(0.25f, 0.25f);
    pOk->m_oSize.m_bRelativeToScreen = true;
    a_rRoot.AppendChild(pOk);
    a_rRoot.AppendChild(_NewDesc("ICON", new zCTestPictureDesc));
}

zCUIWindow* _Find(zCUIWindow& a_rRoot, const char* a_szId)
{
    return a_rRoot._FindChildByIdentifierRec(zCTStr<char>(a_szId));
}

// A holder that records its hooks.
class zCRecordingHolder : public zC2dWindowDescHolder
{
public:
    void GameUiCreated(zCUIWindow&) override { m_sHooks += "created "; }
    void GameUiDestroying() override { m_sHooks += "destroying "; }
    void GameUiVisibilityChanged() override { m_sHooks += "visibility "; }
    void GameUiRectUpdated() override { m_sHooks += "rect "; }

    std::string m_sHooks;
};

class zCTestMenuGs : public zIWindowDescGs
{
    zMETA_CLASS(zCTestMenuGs, zIWindowDescGs, 4931802)
};

class WindowDesc : public zCLevelRootTest
{
protected:
    void SetUp() override
    {
        zCLevelRootTest::SetUp();
        m_pDesktop = &m_oMgr.CreateDesktop(zCInt2(1920, 1080));
    }
    void TearDown() override
    {
        // The scene's screens go before the desktop they were built on.
        m_pScene.reset();
        m_oMgr.DestroyDesktops();
        zCLevelRootTest::TearDown();
    }

    // A level holding one screen object (and a plain object before it), written
    // with the level saver; a_fFill fills the object.
    void WriteScreenLevel(const std::string& a_sName, const std::function<void(zC2dWindowDescGo&)>& a_fFill)
    {
        zCGameLevel oLevel;
        zCTestPlainGo* pPlain = new zCTestPlainGo;
        pPlain->SetName(zCTStrLiteral<char>("Plain"));
        oLevel.AddGameObject(*pPlain);
        if (a_fFill)
        {
            zC2dWindowDescGo* pGo = new zC2dWindowDescGo;
            pGo->SetName(zCTStrLiteral<char>("Screen"));
            a_fFill(*pGo);
            oLevel.AddGameObject(*pGo);
        }
        SaveLevel(oLevel, a_sName);
    }

    zCIntRect DesktopRect() const { return zCIntRect(zCInt2(0, 0), zCInt2(1920, 1080)); }

    zCUIWindowMgr m_oMgr;
    zCUIWindow* m_pDesktop = nullptr;
};
} // namespace

TEST_F(WindowDesc, TheHolderFindsWindowsByIdentifierShallowestFirstAndByClassDepthFirst)
{
    WriteScreenLevel("Menu", [](zC2dWindowDescGo& a_rGo) { _FillScreen(a_rGo.GetRootElement()); });
    Mount();
    zCRecordingHolder oHolder;
    ASSERT_TRUE(oHolder.CreateGameUiFromLevel(m_pScene->m_oScene, Ref(Stream("Menu")), *m_pDesktop, DesktopRect()));
    EXPECT_TRUE(oHolder.IsCreated());
    EXPECT_EQ(oHolder.m_sHooks, "created ");
    zCUIWindow& rRoot = *oHolder.GetRootWindow();
    EXPECT_EQ(rRoot.GetParent(), m_pDesktop);
    EXPECT_EQ(rRoot.GetIdentifier(), zCTStrLiteral<char>("SCREEN"));
    EXPECT_FALSE(oHolder.GetRootDesc()->IsBuilt()) << "the holder keeps the windows, not the tree";

    zCUIWindow* pTitle = oHolder.FindChildWindowByIdentifierRec(zCTStrLiteral<char>("TITLE"));
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(pTitle->GetParent()->GetIdentifier(), zCTStrLiteral<char>("PANEL"));
    EXPECT_EQ(oHolder.FindChildWindowByIdentifierRec(zCTStrLiteral<char>("SCREEN")), nullptr);
    EXPECT_EQ(oHolder.FindChildWindowByIdentifierRec(zCTStrLiteral<char>("ok")), nullptr);
    zCUIWindow* pOk = oHolder.FindChildWindowByIdentifierRec(zCTStrLiteral<char>("OK"));
    ASSERT_NE(pOk, nullptr);
    EXPECT_EQ(pOk->GetParent(), &rRoot) << "the direct child wins over the earlier grandchild";
    EXPECT_EQ(pOk->GetSize(), zCInt2(480, 270));

    zCUIWindow* pPictureOk =
        oHolder.FindChildWindowByIdentifierAndTypeRec(zCTStrLiteral<char>("OK"), zCUIPicture::MetaClass());
    ASSERT_NE(pPictureOk, nullptr);
    EXPECT_EQ(pPictureOk->GetParent()->GetIdentifier(), zCTStrLiteral<char>("PANEL"));
    EXPECT_EQ(oHolder.FindChildWindowByTypeRec(zCUIPicture::MetaClass()), pPictureOk);
    EXPECT_EQ(&oHolder.GetChildWindowByIdentifierAndTypeRec(zCTStrLiteral<char>("ICON"), zCUIPicture::MetaClass()),
              _Find(rRoot, "ICON"));
    {
        zCExpectAssertions oExpect;
        oHolder.GetChildWindowByIdentifierRec(zCTStrLiteral<char>("MISSING"));
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_TRUE(oExpect.Has("pChild != 0"));
    }
    EXPECT_EQ(std::string(oHolder._GetLevelName().GetBuffer(), oHolder._GetLevelName().GetLength()), Stream("Menu"));

    zCStreamedGameLevel* pLevel = oHolder.GetStreamedLevel();
    ASSERT_NE(pLevel, nullptr);
    EXPECT_EQ(pLevel->m_uMasterRefCount, 1u);
    oHolder.DestroyGameUi();
    EXPECT_EQ(oHolder.m_sHooks, "created destroying ");
    EXPECT_FALSE(oHolder.IsCreated());
    EXPECT_TRUE(m_pDesktop->GetChildren().IsEmpty());
    EXPECT_EQ(m_pScene->m_oScene.GetStreamer().FindStreamedLevel(Ref(Stream("Menu"))), nullptr);
}

TEST_F(WindowDesc, ALevelWithoutAScreenOrThatDoesNotLoadLeavesTheHolderEmpty)
{
    WriteScreenLevel("NoScreen", nullptr);
    Mount();
    zCGameStreamer& rStreamer = m_pScene->m_oScene.GetStreamer();
    zCStreamedGameLevel* pHeld = nullptr;
    ASSERT_TRUE(rStreamer.AddManualLevel(Ref(Stream("NoScreen")), pHeld).IsSuccess()) << TakeError();
    const zUInt32 uCount = pHeld->m_uMasterRefCount;

    zCTestLogCapture oLog;
    zC2dWindowDescHolder oHolder;
    EXPECT_FALSE(
        oHolder.CreateGameUiFromLevel(m_pScene->m_oScene, Ref(Stream("NoScreen")), *m_pDesktop, DesktopRect()));
    EXPECT_FALSE(oHolder.IsCreated());
    EXPECT_EQ(oHolder.GetStreamedLevel(), nullptr);
    EXPECT_EQ(oLog.Count("No 2dWindowDescGo found in Levels\\NoScreen.level.ot : unload it"), 1u);
    ASSERT_EQ(rStreamer.FindStreamedLevel(Ref(Stream("NoScreen"))), pHeld);
    EXPECT_EQ(pHeld->m_uMasterRefCount, uCount);
    rStreamer.RemoveManualLevel(*pHeld);

    EXPECT_FALSE(oHolder.CreateGameUiFromLevel(m_pScene->m_oScene, Ref(Stream("Missing")), *m_pDesktop, DesktopRect()));
    EXPECT_FALSE(oHolder.IsCreated());
    EXPECT_GE(oLog.Count("Error loading level [Levels\\Missing.level.ot]"), 1u) << "reported when stopped";
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
}

TEST_F(WindowDesc, TheHolderPlacesItsWindowsAgainOnlyWhileTheyMatchTheTree)
{
    WriteScreenLevel("Menu", [](zC2dWindowDescGo& a_rGo) { _FillScreen(a_rGo.GetRootElement()); });
    Mount();
    zCRecordingHolder oHolder;
    ASSERT_TRUE(oHolder.CreateGameUiFromLevel(m_pScene->m_oScene, Ref(Stream("Menu")), *m_pDesktop, DesktopRect()));
    zCUIWindow& rRoot = *oHolder.GetRootWindow();
    zCUIWindow* pOk = _Find(rRoot, "OK");
    oHolder.m_sHooks.clear();

    oHolder.UpdateWindowsRect(zCIntRect(zCInt2(0, 0), zCInt2(960, 540)));
    EXPECT_EQ(pOk->GetSize(), zCInt2(240, 135));
    EXPECT_FALSE(oHolder.GetRootDesc()->IsBuilt());

    // Code took a window away: the tree no longer matches and nothing moves.
    zCUIWindow* pIcon = _Find(rRoot, "ICON");
    rRoot.RemoveChild(*pIcon);
    oHolder.UpdateWindowsRect(DesktopRect());
    EXPECT_EQ(pOk->GetSize(), zCInt2(240, 135));
    EXPECT_FALSE(oHolder.GetRootDesc()->IsBuilt());
    EXPECT_FALSE(oHolder.GetRootDesc()->GetChildren()[1]->IsBuilt());
    EXPECT_EQ(oHolder.m_sHooks, "rect rect ");
    zCUIWindow::DestroyAndDelete(pIcon);

    // The focus goes to the shallowest window of that identifier, once.
    zCUIWindow* pFocused = SetFocusToChild(rRoot, zCTStrLiteral<char>("OK"));
    EXPECT_EQ(pFocused, pOk);
    EXPECT_EQ(m_oMgr.GetFocusWindow(), pOk);
    EXPECT_EQ(SetFocusToChild(rRoot, zCTStrLiteral<char>("NOBODY")), nullptr);
    EXPECT_EQ(m_oMgr.GetFocusWindow(), pOk);

    oHolder.SetVisibleImmediately(false);
    EXPECT_FALSE(oHolder.IsVisible());
    oHolder.MoveToFront();
    EXPECT_EQ(oHolder.m_sHooks, "rect rect visibility ");
    oHolder.DestroyGameUi();
    EXPECT_EQ(m_oMgr.GetFocusWindow(), nullptr) << "a destroyed window keeps no focus";
}

TEST_F(WindowDesc, AMenuStateDestroysItsScreenWhenItExits)
{
    WriteScreenLevel("Menu", [](zC2dWindowDescGo& a_rGo) { _FillScreen(a_rGo.GetRootElement()); });
    Mount();
    zCTestMenuGs* pState = new zCTestMenuGs;
    EXPECT_EQ(pState->GetCursorMode(), zIGameState::eCursorMode_Show);
    zC2dWindowDescHolder& rDesc = pState->CreateGameUiFromLevel(m_pScene->m_oScene, Ref(Stream("Menu")), DesktopRect());
    EXPECT_TRUE(rDesc.IsCreated());
    EXPECT_EQ(rDesc.GetRootWindow()->GetParent(), m_pDesktop);
    pState->OnExit(zSTime());
    EXPECT_FALSE(rDesc.IsCreated());
    delete pState;

    zCTestMenuGs* pLeaking = new zCTestMenuGs;
    pLeaking->CreateGameUiFromLevel(m_pScene->m_oScene, Ref(Stream("Menu")), DesktopRect());
    {
        zCExpectAssertions oExpect;
        zC2dWindowDescHolder oCopy = pLeaking->GetDesc();
        delete pLeaking;
        EXPECT_TRUE(oExpect.Has("m_oDesc.IsCreated() == false"));
        oCopy.DestroyGameUi();
    }
}

TEST(WindowDescPaths, ALevelPathSplitsAtItsFirstSeparator)
{
    zCResourceRef oRef;
    SetLevelRefFromPath(zCTStrLiteral<char>("Menus/Main/Title.level.ot"), oRef);
    EXPECT_EQ(oRef.GetArchiveId(), zCTStrLiteral<char>("Menus"));
    EXPECT_EQ(oRef.GetStreamId(), zCTStrLiteral<char>("Main\\Title.level.ot"));
    SetLevelRefFromPath(zCTStrLiteral<char>("Title.level.ot"), oRef);
    EXPECT_TRUE(oRef.IsRefEmpty());
}
namespace
{
// A screen object in the fixture's scene level.
class WindowDescGo : public WindowDesc
{
protected:
    zC2dWindowDescGo& AddGo(bool a_bAutoBuild, float a_fShowHideTime)
    {
        zC2dWindowDescGo* pGo = new zC2dWindowDescGo;
        _FillScreen(pGo->GetRootElement());
        pGo->SetAutoBuild(a_bAutoBuild);
        pGo->SetShowHideTime(a_fShowHideTime);
        m_pScene->m_oLevel.AddGameObject(*pGo);
        return *pGo;
    }
    void Start()
    {
        m_pScene->m_oScene.AddLevel(m_pScene->m_oLevel, true);
        m_pScene->m_oScene.GameStart();
    }
    void Frame(float a_fDelta)
    {
        m_oTime.Increment(a_fDelta);
        m_oMgr.Update(m_oTime);
    }

    zSTime m_oTime;
};

void _Invoke(zC2dWindowDescGo& a_rGo, zUInt32 a_uId, std::initializer_list<const char*> a_lArgs)
{
    const zIMetaMethod* pMethod = a_rGo.GetMetaClass().FindMethod(a_uId);
    ASSERT_NE(pMethod, nullptr) << a_uId;
    zCTVector<zCVariant> vArgs;
    for (const char* szArg : a_lArgs)
        vArgs.Add().SetCopy(szArg);
    zCVariant oResult;
    pMethod->Invoke(&a_rGo, vArgs, &oResult);
}
} // namespace

TEST_F(WindowDescGo, AVisibleAutoBuiltScreenFadesInOverItsDurationAtGameStart)
{
    zC2dWindowDescGo& rSlow = AddGo(true, 0.5f);
    zC2dWindowDescGo& rQuick = AddGo(true, 0.0f);
    zC2dWindowDescGo& rManual = AddGo(false, 0.5f);
    Start();
    ASSERT_NE(rSlow.GetRootWindow(), nullptr);
    ASSERT_NE(rQuick.GetRootWindow(), nullptr);
    EXPECT_EQ(rManual.GetRootWindow(), nullptr);
    EXPECT_EQ(rSlow.GetRootWindow()->GetParent(), m_pDesktop);
    EXPECT_EQ(rSlow.GetRootWindow()->GetFadeLevel(), 0.0f);
    EXPECT_TRUE(rSlow.GetRootWindow()->IsVisible());
    EXPECT_EQ(rQuick.GetRootWindow()->GetFadeLevel(), 1.0f);
    EXPECT_EQ(_Find(*rSlow.GetRootWindow(), "OK")->GetSize(), zCInt2(480, 270));
    Frame(0.25f);
    EXPECT_FLOAT_EQ(rSlow.GetRootWindow()->GetFadeLevel(), 0.5f);
    Frame(0.25f);
    EXPECT_EQ(rSlow.GetRootWindow()->GetFadeLevel(), 1.0f);

    m_pScene->m_oScene.GameStop();
    EXPECT_EQ(rSlow.GetRootWindow(), nullptr);
    EXPECT_TRUE(m_pDesktop->GetChildren().IsEmpty());
}

TEST_F(WindowDescGo, ADesktopDestroyedFirstLeavesTheScreenUnbuiltNotDangling)
{
    zC2dWindowDescGo& rGo = AddGo(true, 0.0f);
    Start();
    ASSERT_NE(rGo.GetRootWindow(), nullptr);
    m_oMgr.DestroyDesktops();
    EXPECT_EQ(rGo.GetRootWindow(), nullptr);
    EXPECT_FALSE(rGo.GetRootElement().GetChildren()[0]->IsBuilt());
    m_pScene->m_oScene.GameStop();
    EXPECT_EQ(rGo.GetRootWindow(), nullptr);
}

TEST_F(WindowDescGo, VisibilityBuildsOnlyAfterTheSceneStarted)
{
    zC2dWindowDescGo& rGo = AddGo(true, 0.0f);
    rGo.SetStartVisible(false);
    rGo.SetVisible(true);
    EXPECT_EQ(rGo.GetRootWindow(), nullptr);
    Start();
    EXPECT_EQ(rGo.GetRootWindow(), nullptr) << "starts hidden";
    rGo.SetVisible(true);
    EXPECT_TRUE(rGo.GetEditionParam().m_bActive);
    ASSERT_NE(rGo.GetRootWindow(), nullptr);
    rGo.SetVisible(true);
    EXPECT_EQ(m_pDesktop->GetChildren().GetLength(), 1u) << "built once";
    rGo.SetVisible(false);
    EXPECT_EQ(rGo.GetRootWindow(), nullptr);
    EXPECT_FALSE(rGo.GetEditionParam().m_bActive);
}

TEST_F(WindowDescGo, DataShowsAndHidesTheScreenAndItsElementsThroughTheMethodIds)
{
    zC2dWindowDescGo& rGo = AddGo(false, 0.5f);
    Start();
    _Invoke(rGo, 15157830, {}); // Sc_Show builds
    zCUIWindow* pRoot = rGo.GetRootWindow();
    ASSERT_NE(pRoot, nullptr);
    Frame(0.5f);
    _Invoke(rGo, 206831028, {}); // Sc_Hide fades out, keeps the windows
    EXPECT_TRUE(pRoot->IsVisible());
    Frame(0.5f);
    EXPECT_FALSE(pRoot->IsVisible());
    EXPECT_EQ(rGo.GetRootWindow(), pRoot);
    _Invoke(rGo, 15157830, {});
    EXPECT_EQ(rGo.GetRootWindow(), pRoot) << "shown again, not rebuilt";
    EXPECT_TRUE(pRoot->IsVisible());
    EXPECT_EQ(m_pDesktop->GetChildren().GetLength(), 1u);

    _Invoke(rGo, 15157834, {"TITLE", "Hello"}); // two levels down
    EXPECT_EQ(_Find(*pRoot, "TITLE")->GetTitle(), zCTStrLiteral<char>("Hello"));
    _Invoke(rGo, 15157834, {"SCREEN", "Root"});
    _Invoke(rGo, 15157834, {"NOBODY", "Root"});
    EXPECT_TRUE(pRoot->GetTitle().IsEmpty()) << "the root is not an element of its own tree";
    _Invoke(rGo, 15157833, {"OK"}); // Sc_HideElement: the direct child
    EXPECT_FALSE(_Find(*pRoot, "OK")->IsVisible());
    EXPECT_TRUE(_Find(*_Find(*pRoot, "PANEL"), "OK")->IsVisible());
    _Invoke(rGo, 15157832, {"OK"}); // Sc_ShowElement
    EXPECT_TRUE(_Find(*pRoot, "OK")->IsVisible());

    _Invoke(rGo, 15157831, {}); // Sc_HideRightNow
    EXPECT_EQ(rGo.GetRootWindow(), nullptr);
    EXPECT_TRUE(m_pDesktop->GetChildren().IsEmpty());
    _Invoke(rGo, 15157833, {"OK"});
    _Invoke(rGo, 15157831, {});
    _Invoke(rGo, 15157830, {});
    EXPECT_NE(rGo.GetRootWindow(), nullptr) << "built anew";
    EXPECT_EQ(rGo.GetMetaClass().FindMethod(15157834)->GetArgs()[1]->GetName(), zCTStrLiteral<char>("Title"));
}

TEST_F(WindowDescGo, TheStoredFormRoundTripsAndOlderVersionsKeepTheDefaults)
{
    zC2dWindowDescGo oGo;
    _FillScreen(oGo.GetRootElement());
    oGo.SetAutoBuild(true);
    oGo.SetShowHideTime(0.25f);
    zCMemoryTextStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToTextStream(oGo, oStream).IsSuccess());
    const std::string sText = oStream.m_sBuffer.GetBuffer();
    {
        zC2dWindowDescGo oLoaded;
        zCMemoryTextStream oIn;
        oIn.m_sBuffer = sText.c_str();
        ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oIn).IsSuccess()) << TakeError();
        EXPECT_TRUE(oLoaded.GetAutoBuild());
        EXPECT_EQ(oLoaded.GetShowHideTime(), 0.25f);
        EXPECT_NE(oLoaded.GetRootElement().FindChildRec(zCTStrLiteral<char>("TITLE")), nullptr);
        EXPECT_EQ(oLoaded.GetRootElement().GetChildren()[0]->GetParent(), &oLoaded.GetRootElement());
    }
    // Version 1: the tree alone after the game-object part.
    std::string sOld = sText;
    sOld.replace(sOld.find("[126437803](1.5)"), 16, "[126437803](1.1)");
    const size_t uClass = sOld.find("=zC2dElementEditionParam[");
    const std::string sParamsClass =
        sOld.substr(sOld.rfind("Class", uClass) + 5, uClass - sOld.rfind("Class", uClass) - 5);
    const size_t uParams = sOld.find("=C" + sParamsClass + "\n{");
    ASSERT_NE(uParams, std::string::npos) << sOld;
    const size_t uAutoBuild = sOld.rfind("b|=1\n", uParams);
    sOld.erase(uAutoBuild, sOld.find("}\n", uParams) + 2 - uAutoBuild);
    const size_t uTime = sOld.rfind("f|=0.25\n");
    sOld.erase(uTime, 8);
    zC2dWindowDescGo oOld;
    zCMemoryTextStream oIn;
    oIn.m_sBuffer = sOld.c_str();
    ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oOld, oIn).IsSuccess()) << TakeError() << sOld;
    EXPECT_FALSE(oOld.GetAutoBuild());
    EXPECT_EQ(oOld.GetShowHideTime(), 1.0f);
    EXPECT_EQ(oOld.GetEditionParam().m_fEditRatio, 0.95f);
    EXPECT_NE(oOld.GetRootElement().FindChildRec(zCTStrLiteral<char>("TITLE")), nullptr);
}

namespace
{
// A window-description window on the desktop, fed from the archive's levels.
class WindowDescWindow : public WindowDesc
{
protected:
    void SetUp() override
    {
        WindowDesc::SetUp();
        for (const char* szKind : {"MNU", "GAM"})
            if (!zLocal::HasKind(zCTStr<char>(szKind)))
                zLocal::AddKind(zCTStr<char>(szKind), zSLanguage::English);
        zLocal::ChangeKindCurrentLanguage(zCTStrLiteral<char>("MNU"), zSLanguage::English);
        zLocal::ChangeKindCurrentLanguage(zCTStrLiteral<char>("GAM"), zSLanguage::English);
    }

    static zUInt MenuListeners() { return _zLocalFindKind(zCTStrLiteral<char>("MNU"))->m_vListeners.GetLength(); }

    zC2dWindowDescWindow& NewWindow()
    {
        zC2dWindowDescWindow* pWindow = new zC2dWindowDescWindow;
        m_pDesktop->AddChild(*pWindow);
        pWindow->SetSize(zCInt2(800, 600));
        return *pWindow;
    }

    // Loads the level's stream and builds the window from it.
    bool LoadAndBuild(zC2dWindowDescWindow& a_rWindow, const std::string& a_sLevel)
    {
        zCTResourceRef<zCGameStream> rrStream;
        static_cast<zCResourceRef&>(rrStream) = Ref(Stream(a_sLevel));
        rrStream.Load();
        const bool bBuilt = a_rWindow.LoadAndBuildFromLevel(rrStream.GetPtr(), zCTStr<char>());
        rrStream.Release();
        return bBuilt;
    }
};
} // namespace

TEST_F(WindowDescWindow, ResizingAndAMenuLanguageChangePlaceTheScreenAgain)
{
    WriteScreenLevel("Menu", [](zC2dWindowDescGo& a_rGo) { _FillScreen(a_rGo.GetRootElement()); });
    Mount();
    const zUInt uListeners = MenuListeners();
    zC2dWindowDescWindow& rWindow = NewWindow();
    EXPECT_FALSE(rWindow.GetFlag(zCUIWindow::eFlag_ReceiveMouseEvents));
    ASSERT_TRUE(LoadAndBuild(rWindow, "Menu")) << TakeError();
    EXPECT_TRUE(rWindow.IsBuilt());
    EXPECT_EQ(MenuListeners(), uListeners + 1);
    zCUIWindow* pPanel = _Find(rWindow, "PANEL");
    zCUIWindow* pOk = _Find(rWindow, "OK");
    ASSERT_NE(pPanel, nullptr);
    EXPECT_EQ(pPanel->GetSize(), zCInt2(400, 300));
    EXPECT_EQ(pOk->GetSize(), zCInt2(480, 270));

    rWindow.SetSize(zCInt2(400, 300));
    EXPECT_EQ(pPanel->GetSize(), zCInt2(200, 150));

    // The screen changes size without telling anyone: only "MNU" places again.
    m_pDesktop->SetSize(zCInt2(960, 540));
    zLocal::ChangeKindCurrentLanguage(zCTStrLiteral<char>("GAM"), zSLanguage::French);
    EXPECT_EQ(pOk->GetSize(), zCInt2(480, 270));
    zLocal::ChangeKindCurrentLanguage(zCTStrLiteral<char>("MNU"), zSLanguage::French);
    EXPECT_EQ(pOk->GetSize(), zCInt2(240, 135));

    zCUIWindow::DestroyAndDelete(&rWindow);
    EXPECT_EQ(MenuListeners(), uListeners);
    EXPECT_TRUE(m_pDesktop->GetChildren().IsEmpty());

    zCUIWindow::DestroyAndDelete(&NewWindow());
    EXPECT_EQ(MenuListeners(), uListeners) << "a window never built leaves no listener";
}

TEST_F(WindowDescWindow, BadLevelsAreReportedAndLeaveTheWindowEmpty)
{
    WriteScreenLevel("Menu", [](zC2dWindowDescGo& a_rGo) { _FillScreen(a_rGo.GetRootElement()); });
    WriteScreenLevel("NoScreen", nullptr);
    std::string sGood;
    {
        std::ifstream oFile(SystemPath("Levels/" + Stream("Menu")), std::ios::binary);
        sGood.assign(std::istreambuf_iterator<char>(oFile), std::istreambuf_iterator<char>());
    }
    ASSERT_NE(sGood.find("[126437803](1.5)"), std::string::npos);
    std::string sFuture = sGood;
    sFuture.replace(sFuture.find("[126437803](1.5)"), 16, "[126437803](1.6)");
    std::string sMalformed = sGood;
    sMalformed.replace(sMalformed.rfind("f|=0.5", sMalformed.find("s|=SCREEN")), 6, "f|=half");
    WriteRaw("Levels/" + Stream("Truncated"), sGood.substr(0, sGood.find("s|=SCREEN")));
    WriteRaw("Levels/" + Stream("Future"), sFuture);
    WriteRaw("Levels/" + Stream("Malformed"), sMalformed);
    WriteRaw("Levels/" + Stream("Garbage"), std::string("\x01\x02garbage", 9));
    Mount();
    const zUInt uListeners = MenuListeners();
    for (const char* szLevel : {"Truncated", "Future", "Malformed", "Garbage", "NoScreen", "Missing"})
    {
        zCTestLogCapture oLog;
        zC2dWindowDescWindow& rWindow = NewWindow();
        EXPECT_FALSE(LoadAndBuild(rWindow, szLevel)) << szLevel;
        EXPECT_FALSE(rWindow.IsBuilt()) << szLevel;
        EXPECT_EQ(rWindow.GetGo(), nullptr) << szLevel;
        EXPECT_TRUE(rWindow.GetChildren().IsEmpty()) << szLevel;
        EXPECT_GE(oLog.Count("Error loading UI desc"), 1u) << szLevel;
        if (std::string(szLevel) == "NoScreen")
        {
            EXPECT_GE(oLog.Count("Could not find zC2dWindowDescGo in level"), 1u);
        }
        EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty()) << szLevel;
        zCUIWindow::DestroyAndDelete(&rWindow);

        zC2dWindowDescHolder oHolder;
        EXPECT_FALSE(
            oHolder.CreateGameUiFromLevel(m_pScene->m_oScene, Ref(Stream(szLevel)), *m_pDesktop, DesktopRect()))
            << szLevel;
        EXPECT_FALSE(oHolder.IsCreated()) << szLevel;
        EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty()) << szLevel;
    }
    EXPECT_EQ(MenuListeners(), uListeners);
    EXPECT_TRUE(m_pDesktop->GetChildren().IsEmpty());
}
