// The sample levels of the bundled resource root: they are what the level saver
// writes (Z_WRITE_SAMPLE_LEVELS=1 writes them again), the master streams in
// with its linked levels and their stores, and the level-logic sample runs its
// calls in a scene stepped by 0.1 s.

#include "Engine/zC2dWindowDescGo.h"
#include "Engine/zC2dWindowDescWindow.h"
#include "Engine/zCBasicTeleportCall.h"
#include "Engine/zCCombinerGameTest.h"
#include "Engine/zCConditionalGameCall.h"
#include "Engine/zCGameStream.h"
#include "Engine/zCLogGameCall.h"
#include "Engine/zCMonoStateStoreGo.h"
#include "Engine/zCMultiStateApplyGo.h"
#include "Engine/zCMultiStateCall.h"
#include "Engine/zCMultiStateStoreGo.h"
#include "Engine/zCRandomGameCall.h"
#include "Files/zCConfigFile.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Kernel/zLogChannels.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Resource/zCLibraryManager.h"
#include "Serialization/zISerializer.h"
#include "Support/zCTestTempFolder.h"
#include "Support/zTestErrors.h"
#include "Ui/zCUIWindowMgr.h"
#include "zEngineTestClasses.h"
#include "zGameCallTestClasses.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

class zCTestSampleLampState : public zIGoState
{
    zMETA_CLASS(zCTestSampleLampState, zIGoState, 4931396) public : zInt32 m_iLight = 0;
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (zIGoState::Serialize(a_rSerializer).IsFailure() || a_rSerializer.Serialize(m_iLight, "").IsFailure())
            return zFailure;
        return zSuccess;
    }
};

// A lamp whose saved state is its light.
class zCTestSampleLampGo : public zCGameObject
{
    zMETA_CLASS(zCTestSampleLampGo, zCGameObject, 4931397) public : const zIMetaClass& GetGoStateType() const override
    {
        return zGetMetaClass<zCTestSampleLampState>();
    }
    void SaveGoState(zIGoState& a_rState) const override
    {
        static_cast<zCTestSampleLampState&>(a_rState).m_iLight = m_iLight;
    }
    void LoadGoState(const zIGoState& a_rState) override
    {
        m_iLight = static_cast<const zCTestSampleLampState&>(a_rState).m_iLight;
    }

    zInt32 m_iLight = 0;
};

namespace
{
constexpr const char* c_szSampleArchive = "Levels";
constexpr const char* c_szLogicSample = "Logic\\Logic_Calls.level.ot";

struct zSSampleLevel
{
    const char* m_szStream;
    const char* m_szShortId;
    zCUniqueId m_oId;
    const char* m_szDependency;
    const char* m_szSibling;
};

const zSSampleLevel c_aSamples[] = {
    {"Game\\Game_Root.level.ot", "Root", zCUniqueId(0x6B72756Du, 0x62730001u, 0x526F6F74u, 0x00000001u),
     "Game\\Game_Common.level.ot", nullptr},
    {"Game\\Game_Common.level.ot", "Common", zCUniqueId(0x6B72756Du, 0x62730002u, 0x436F6D6Du, 0x00000002u), nullptr,
     "Game\\Game_Sky.level.ot"},
    {"Game\\Game_Sky.level.ot", "Sky", zCUniqueId(0x6B72756Du, 0x62730003u, 0x536B7900u, 0x00000003u), nullptr,
     nullptr},
};

zCResourceRef _SampleRef(const char* a_szStream)
{
    return zCResourceRef(zCTStr<char>(c_szSampleArchive), zCTStr<char>(a_szStream), nullptr);
}

// Every sample holds a two-state switch with an apply object following it; the
// dependency also a mono-state store restricted to itself.
// Saves a sample level as text at a file-system path.
zCStatus _SaveLevel(zCGameLevel& a_rLevel, const std::string& a_sPath, zCGameLevelIdentifier& a_rId,
                    zCGameLevelLinks& a_rLinks)
{
    std::string sEnginePath = a_sPath;
    for (char& rcChar : sEnginePath)
        rcChar = rcChar == '/' ? '\\' : rcChar;
    return a_rLevel.SaveToTextFile(zCTStr<char>(sEnginePath.c_str()), false, &a_rId, &a_rLinks);
}

// Saves a sample level without links under its short id, its stream and the
// third word of its unique id.
zCStatus _SaveUnlinkedSample(zCGameLevel& a_rLevel, const std::string& a_sPath, const char* a_szShortId,
                             const char* a_szStream, zUInt32 a_uIdWord)
{
    zCGameLevelIdentifier oId;
    oId.m_sShortId = zCTStr<char>(a_szShortId);
    oId.m_oIdentifier.m_oRef = _SampleRef(a_szStream);
    oId.m_oIdentifier.m_oId = zCUniqueId(0x6B72756Du, 0x62730004u, a_uIdWord, 0x00000004u);
    zCGameLevelLinks oLinks;
    return _SaveLevel(a_rLevel, a_sPath, oId, oLinks);
}

zCStatus _WriteSample(const zSSampleLevel& a_rSample, const std::string& a_sPath)
{
    zCGameLevel oLevel;
    zCMultiStateStoreGo* pSwitch = new zCMultiStateStoreGo();
    pSwitch->SetName(zCTStrLiteral<char>("Switch"));
    oLevel.AddGameObject(*pSwitch);
    zCMultiStateApplyGo* pApply = new zCMultiStateApplyGo();
    pApply->SetName(zCTStrLiteral<char>("SwitchApply"));
    pApply->m_pStore.SetTargetName(zCTStrLiteral<char>("level:Switch"));
    pApply->AddTarget(zCTStrLiteral<char>("level:Switch"));
    oLevel.AddGameObject(*pApply);
    if (a_rSample.m_szSibling != nullptr)
    {
        zCMonoStateStoreGo* pStore = new zCMonoStateStoreGo();
        pStore->SetName(zCTStrLiteral<char>("Saved"));
        pStore->m_sLevelFilter = zCTStr<char>(a_rSample.m_szShortId);
        oLevel.AddGameObject(*pStore);
    }
    zCGameLevelIdentifier oId;
    oId.m_sShortId = zCTStr<char>(a_rSample.m_szShortId);
    oId.m_oIdentifier.m_oRef = _SampleRef(a_rSample.m_szStream);
    oId.m_oIdentifier.m_oId = a_rSample.m_oId;
    zCGameLevelLinks oLinks;
    if (a_rSample.m_szDependency != nullptr)
        oLinks.m_vDependencies.AddLast(zCGameLevelLink()).m_oRef = _SampleRef(a_rSample.m_szDependency);
    if (a_rSample.m_szSibling != nullptr)
        oLinks.m_vSiblings.AddLast(zCGameLevelLink()).m_oRef = _SampleRef(a_rSample.m_szSibling);
    return _SaveLevel(oLevel, a_sPath, oId, oLinks);
}

zCLogGameCall* _NewLog(const char* a_szMessage, float a_fDelay)
{
    zCLogGameCall* pCall = new zCLogGameCall();
    pCall->m_sMsg = zCTStr<char>(a_szMessage);
    pCall->m_fDelay = a_fDelay;
    return pCall;
}

// The level-logic sample: Starter's signal holds a log ("hello", 0.5 s), a
// conditional whose probe holds (an empty "and") teleporting A onto B, a random
// call of two logging entries and a progress call selecting and applying state 1
// of the store Progress, which LampApply follows for Lamp (light 0, then 100).
zCStatus _WriteLogicSample(const std::string& a_sPath)
{
    zCGameLevel oLevel;
    zCTestSignalGo* pStarter = new zCTestSignalGo("Starter");
    zCTestSignalGo* pA = new zCTestSignalGo("A");
    zCTestSignalGo* pB = new zCTestSignalGo("B");
    pB->m_v3Position = zCVec3(3.0f, 4.0f, 5.0f);
    zCMultiStateStoreGo* pStore = new zCMultiStateStoreGo();
    pStore->SetName(zCTStrLiteral<char>("Progress"));
    zCTestSampleLampGo* pLamp = new zCTestSampleLampGo();
    pLamp->SetName(zCTStrLiteral<char>("Lamp"));
    zCMultiStateApplyGo* pApply = new zCMultiStateApplyGo();
    pApply->SetName(zCTStrLiteral<char>("LampApply"));
    pApply->m_pStore.SetTargetName(zCTStrLiteral<char>("level:Progress"));
    pApply->AddTarget(zCTStrLiteral<char>("level:Lamp"));
    for (zCGameObject* pGo : std::initializer_list<zCGameObject*>{pStarter, pA, pB, pStore, pLamp, pApply})
        oLevel.AddGameObject(*pGo);
    zCTVector<zCGameObject*> vpGos;
    vpGos.AddLast(pLamp);
    for (zUInt uState = 0; uState < 2; ++uState)
    {
        zCStateApplyState* pState = new zCStateApplyState();
        pState->m_pApplyGo = pApply;
        pLamp->m_iLight = zInt32(uState * 100);
        pState->Prepare(vpGos);
        pState->Save(vpGos);
        pApply->m_vpStates.AddLast(pState);
    }
    pLamp->m_iLight = 0;

    zCGameCallSignal& rSignal = pStarter->m_oSignal;
    rSignal.AddCall(*_NewLog("hello", 0.5f));
    zCConditionalGameCall* pConditional = new zCConditionalGameCall();
    zCCombinerGameTest* pAlways = new zCCombinerGameTest();
    pAlways->m_bAnd = true;
    pConditional->m_oProbe.SetRootTest(pAlways);
    zCBasicTeleportCall* pTeleport = new zCBasicTeleportCall();
    pTeleport->m_pObject.SetTargetName(zCTStrLiteral<char>("level:A"));
    pTeleport->m_pDestination.SetTargetName(zCTStrLiteral<char>("level:B"));
    pConditional->m_oSignalSuccess.AddCall(*pTeleport);
    rSignal.AddCall(*pConditional);
    zCRandomGameCall* pRandom = new zCRandomGameCall();
    pRandom->NewEntry().m_oSignal.AddCall(*_NewLog("heads", 0.0f));
    pRandom->NewEntry().m_oSignal.AddCall(*_NewLog("tails", 0.0f));
    rSignal.AddCall(*pRandom);
    zCMultiStateCall* pProgress = new zCMultiStateCall();
    pProgress->m_pStore.SetTargetName(zCTStrLiteral<char>("level:Progress"));
    pProgress->m_uStateIndex = 1;
    pProgress->m_bApply = true;
    rSignal.AddCall(*pProgress);

    return _SaveUnlinkedSample(oLevel, a_sPath, "Calls", c_szLogicSample, 0x43616C6Cu);
}

// The splash the game's root state shows: a screen with a logo above a title.
constexpr const char* c_szSplashStream = "Menus\\Krumbs_Splash.level.ot";

zCStatus _WriteSplash(const std::string& a_sPath)
{
    zCGameLevel oLevel;
    zC2dWindowDescGo* pScreen = new zC2dWindowDescGo;
    pScreen->SetName(zCTStrLiteral<char>("Splash"));
    zC2dElementDesc& rRoot = pScreen->GetRootElement();
    rRoot.SetIdentifier(zCTStrLiteral<char>("SPLASH"));
    zC2dElementDesc* pLogo = new zC2dElementDesc;
    rRoot.AppendChild(pLogo);
    pLogo->SetIdentifier(zCTStrLiteral<char>("LOGO"));
    pLogo->m_oPosition = zC2dElemCoord(0.5f, 0.4f);
    pLogo->m_oSize = zC2dElemCoord(0.5f, 0.4f);
    zC2dElementDesc* pTitle = new zC2dElementDesc;
    rRoot.AppendChild(pTitle);
    pTitle->SetIdentifier(zCTStrLiteral<char>("TITLE"));
    pTitle->m_oPosition = zC2dElemCoord(0.5f, 0.75f);
    pTitle->m_oSize = zC2dElemCoord(0.6f, 0.1f);
    oLevel.AddGameObject(*pScreen);
    return _SaveUnlinkedSample(oLevel, a_sPath, "Splash", c_szSplashStream, 0x53706C61u);
}

std::string _ReadFile(const std::string& a_sPath)
{
    std::ifstream oFile(a_sPath, std::ios::binary);
    std::stringstream oText;
    oText << oFile.rdbuf();
    return oText.str();
}

std::string _SamplePath(const char* a_szStream)
{
    std::string sPath = std::string(Z_SOURCE_DIR) + "/Data/KrumbsResources/" + c_szSampleArchive + "/" + a_szStream;
    for (char& rcChar : sPath)
        rcChar = rcChar == '\\' ? '/' : rcChar;
    return sPath;
}
} // namespace

TEST(SampleLevels, AreWhatTheLevelSaverWrites)
{
    const char* szWrite = std::getenv("Z_WRITE_SAMPLE_LEVELS");
    const bool bWrite = szWrite != nullptr && std::string(szWrite) == "1";
    zCTestTempFolder oFolder("zSampleLevels");
    for (const zSSampleLevel& rSample : c_aSamples)
    {
        const std::string sName = std::string(rSample.m_szStream).substr(5);
        const std::string sPath = bWrite ? _SamplePath(rSample.m_szStream) : oFolder.Item(sName);
        ASSERT_TRUE(_WriteSample(rSample, sPath).IsSuccess()) << zTakeErrorText();
        EXPECT_EQ(_ReadFile(sPath), _ReadFile(_SamplePath(rSample.m_szStream))) << sName;
    }
    const std::string sLogicPath = bWrite ? _SamplePath(c_szLogicSample) : oFolder.Item("Logic_Calls.level.ot");
    if (bWrite)
        std::filesystem::create_directories(std::filesystem::path(sLogicPath).parent_path());
    ASSERT_TRUE(_WriteLogicSample(sLogicPath).IsSuccess()) << zTakeErrorText();
    EXPECT_EQ(_ReadFile(sLogicPath), _ReadFile(_SamplePath(c_szLogicSample)));
    if (!bWrite)
        return;
    // The seeds of the level fuzz target: the texts, the master's binary level and
    // its cooked game stream.
    const std::string sSeeds = std::string(Z_SOURCE_DIR) + "/Tests/Fuzz/Corpus/zGameLevelFuzz/";
    std::filesystem::create_directories(sSeeds);
    for (const zSSampleLevel& rSample : c_aSamples)
        std::filesystem::copy_file(_SamplePath(rSample.m_szStream), sSeeds + std::string(rSample.m_szStream).substr(5),
                                   std::filesystem::copy_options::overwrite_existing);
    std::string sRootPath = _SamplePath(c_aSamples[0].m_szStream);
    for (char& rcChar : sRootPath)
        rcChar = rcChar == '/' ? '\\' : rcChar;
    zCGameLevel oLevel;
    zCGameLevelIdentifier oId;
    zCGameLevelLinks oLinks;
    ASSERT_TRUE(oLevel.LoadFromTextFile(zCTStr<char>(sRootPath.c_str()), &oId, &oLinks).IsSuccess());
    zCGameStream oStream;
    ASSERT_TRUE(oLevel.SaveToBinaryStream(oStream.m_oMemStream, true, &oId, &oLinks).IsSuccess());
    std::ofstream(sSeeds + "Game_Root.level.ob", std::ios::binary)
        .write(reinterpret_cast<const char*>(oStream.m_oMemStream.m_vContent.GetBuffer()),
               oStream.m_oMemStream.GetContentLength());
    zCMemoryBinaryStream oCooked;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oStream, oCooked).IsSuccess());
    std::ofstream(sSeeds + "Game_Root.GameStream.gen", std::ios::binary)
        .write(reinterpret_cast<const char*>(oCooked.m_vContent.GetBuffer()), oCooked.GetContentLength());
}

namespace
{
// The bundled resource root, mounted with the libraries registered for one test.
class zCSampleRootMount
{
public:
    zCSampleRootMount()
    {
        std::string sRoot = std::string(Z_SOURCE_DIR) + "/Data/KrumbsResources/";
        for (char& rcChar : sRoot)
            rcChar = rcChar == '/' ? '\\' : rcChar;
        zCArchiveManager::GetSingle()._InitRoot(zCTStr<char>(sRoot.c_str()));
        zCLibraryManager::GetSingle().RegisterAllLibraries();
        zCConfigFile oConfig;
        m_bOpened = oConfig.Open(zCTStr<char>((sRoot + "EngineSettings.ini").c_str())).IsSuccess();
        zCArchiveManager::GetSingle().InitArchives(oConfig);
    }
    ~zCSampleRootMount()
    {
        zCLibraryManager::GetSingle().ClearAllLibraries();
        zCArchiveManager::GetSingle().Terminate();
        EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty()) << zTakeErrorText();
    }
    zCSampleRootMount(const zCSampleRootMount&) = delete;
    zCSampleRootMount& operator=(const zCSampleRootMount&) = delete;

    bool m_bOpened = false;
};
} // namespace

TEST(SampleLevels, TheSplashIsWhatTheLevelSaverWritesAndBuildsItsScreen)
{
    const char* szWrite = std::getenv("Z_WRITE_SAMPLE_LEVELS");
    const bool bWrite = szWrite != nullptr && std::string(szWrite) == "1";
    zCTestTempFolder oFolder("zSampleSplash");
    const std::string sSample = _SamplePath(c_szSplashStream);
    if (bWrite)
        std::filesystem::create_directories(std::filesystem::path(sSample).parent_path());
    const std::string sPath = bWrite ? sSample : oFolder.Item("Krumbs_Splash.level.ot");
    ASSERT_TRUE(_WriteSplash(sPath).IsSuccess()) << zTakeErrorText();
    EXPECT_EQ(_ReadFile(sPath), _ReadFile(sSample));

    // Loaded from the resource root, it builds its two elements.
    {
        const zCSampleRootMount oMount;
        ASSERT_TRUE(oMount.m_bOpened);
        zCUIWindowMgr oMgr;
        zCUIWindow& rDesktop = oMgr.CreateDesktop(zCInt2(1920, 1080));
        zC2dWindowDescWindow* pWindow = new zC2dWindowDescWindow;
        rDesktop.AddChild(*pWindow);
        pWindow->SetSize(zCInt2(1920, 1080));
        zCTResourcePtr<zIResource> pStream;
        _zLoadResourceByType(_SampleRef(c_szSplashStream), zGetMetaClass<zCGameStream>(), pStream);
        EXPECT_TRUE(pWindow->LoadAndBuildFromLevel(
            zCTResourcePtr<zCGameStream>(static_cast<zCGameStream*>(pStream.Get())), zCTStr<char>()))
            << zTakeErrorText();
        ASSERT_TRUE(pWindow->IsBuilt());
        EXPECT_EQ(zToStd(pWindow->GetGo()->GetName()), "Splash");
        EXPECT_NE(pWindow->GetRootElement().FindChildRec(zCTStrLiteral<char>("LOGO"))->GetWindow(), nullptr);
        EXPECT_NE(pWindow->GetRootElement().FindChildRec(zCTStrLiteral<char>("TITLE"))->GetWindow(), nullptr);
        oMgr.DestroyDesktops();
    }
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty()) << zTakeErrorText();
}

TEST(SampleLevels, TheSampleRootStreamsItsMasterWithItsLinkedLevelsAndStores)
{
    const zCSampleRootMount oMount;
    ASSERT_TRUE(oMount.m_bOpened);
    {
        zCTestSceneFixture oFixture;
        zCGameScene& rScene = oFixture.m_oScene;
        zCGameStreamer& rStreamer = rScene.GetStreamer();
        std::vector<std::string> vsAdded;
        struct zSListener
        {
            std::vector<std::string>* m_pvs;
            void OnAdded(zCStreamedGameLevel& a_rLevel) { m_pvs->push_back(zToStd(a_rLevel.m_oIdentifier.m_sShortId)); }
        } oListener{&vsAdded};
        rStreamer.GetLevelAddedToSceneSignal().push_back(
            zCTCall1<zCStreamedGameLevel&, void>::FromMethod<&zSListener::OnAdded>(oListener));
        zCStreamedGameLevel* pRoot = nullptr;
        zCResourceRef oRootRef(_SampleRef("Game\\Game_Root.level.ot"));
        ASSERT_TRUE(rStreamer.AddMasterLevel(oRootRef, pRoot, true).IsSuccess()) << zTakeErrorText();
        EXPECT_EQ(zToStd(pRoot->GetText()), "'Game_Root',M1/S0/D0");
        EXPECT_EQ(zToStd(pRoot->m_oIdentifier.m_sShortId), "Root");
        EXPECT_EQ(pRoot->m_oIdentifier.m_oIdentifier.m_oId, c_aSamples[0].m_oId);
        // The linked levels entered first, the master last.
        EXPECT_EQ(vsAdded, (std::vector<std::string>{"Sky", "Common", "Root"}));
        EXPECT_EQ(rScene.GetMultiStateStoreGos().GetLength(), 3u);
        EXPECT_EQ(rScene.GetMonoStateStoreGos().GetLength(), 1u);
        EXPECT_EQ(zToStd(rScene.GetMonoStateStoreGos().GetFirstObject().m_sLevelFilter), "Common");
        rScene.GameStart();
        zCMultiStateApplyGo* pApply =
            static_cast<zCMultiStateApplyGo*>(pRoot->m_oLevel.FindGameObjectByName(zCTStrLiteral<char>("SwitchApply")));
        ASSERT_NE(pApply, nullptr);
        EXPECT_EQ(pApply->GetRegisteredStore(), pRoot->m_oLevel.FindGameObjectByName(zCTStrLiteral<char>("Switch")));
        rScene.GameStop();

        zCEngineLogCapture oLog;
        g_oLogChannelGameStreamer.SetActive(true);
        rStreamer.RemoveMasterLevel(oRootRef);
        g_oLogChannelGameStreamer.SetActive(false);
        EXPECT_TRUE(rStreamer.GetLevels().IsEmpty());
        EXPECT_TRUE(rScene.GetLevels().IsEmpty());
        EXPECT_TRUE(rScene.GetMultiStateStoreGos().IsEmpty());
        EXPECT_TRUE(oLog.Has(zSLogLevel::Info,
                             "Streamer : RemoveInternalLevel (ref reached 0) [Levels\\Game\\Game_Root.level.ot]"));
        rStreamer.GetLevelAddedToSceneSignal().clear();
    }
}

TEST(SampleLevels, TheLogicSampleRunsItsCallsInAScene)
{
    const zCSampleRootMount oMount;
    ASSERT_TRUE(oMount.m_bOpened);
    zCTestSceneFixture oFixture;
    zCGameScene& rScene = oFixture.m_oScene;
    zCStreamedGameLevel* pLevel = nullptr;
    const zCResourceRef oRef(_SampleRef(c_szLogicSample));
    ASSERT_TRUE(rScene.GetStreamer().AddMasterLevel(oRef, pLevel, true).IsSuccess()) << zTakeErrorText();
    auto Find = [&](const char* a_szName) { return pLevel->m_oLevel.FindGameObjectByName(zCTStr<char>(a_szName)); };
    zCTestSignalGo* pStarter = static_cast<zCTestSignalGo*>(Find("Starter"));
    zCTestSignalGo* pA = static_cast<zCTestSignalGo*>(Find("A"));
    zCTestSampleLampGo* pLamp = static_cast<zCTestSampleLampGo*>(Find("Lamp"));
    ASSERT_TRUE(pStarter != nullptr && pA != nullptr && pLamp != nullptr);
    ASSERT_EQ(pStarter->m_oSignal.GetGameCalls().GetLength(), 4u);
    pLamp->m_iLight = -1;
    rScene.GameStart();
    EXPECT_EQ(pLamp->m_iLight, 0); // the store's state 0, applied at start

    zCEngineLogCapture oLog;
    pStarter->Fire();
    oFixture.Step(0.1f);
    EXPECT_EQ(pA->m_v3Position, zCVec3(3.0f, 4.0f, 5.0f));
    EXPECT_EQ(pLamp->m_iLight, 100);
    EXPECT_NE(oLog.Has(zSLogLevel::Info, "heads"), oLog.Has(zSLogLevel::Info, "tails"));
    for (int iStep = 2; iStep <= 5; ++iStep)
    {
        EXPECT_FALSE(oLog.Has(zSLogLevel::Info, "hello")) << iStep;
        oFixture.Step(0.1f);
    }
    EXPECT_TRUE(oLog.Has(zSLogLevel::Info, "hello")); // at 0.5 s
    EXPECT_TRUE(rScene.GetGameCallStep().IsEmpty());

    // Fired again, then unregistered: nothing of it runs.
    zCEngineLogCapture oAfter;
    pStarter->Fire();
    pLevel->m_oLevel.RemoveGameObject(*pStarter);
    EXPECT_TRUE(rScene.GetGameCallStep().IsEmpty());
    for (int iStep = 0; iStep < 10; ++iStep)
        oFixture.Step(0.1f);
    EXPECT_FALSE(oAfter.Has(zSLogLevel::Info, "hello"));
    EXPECT_FALSE(oAfter.Has(zSLogLevel::Info, "heads") || oAfter.Has(zSLogLevel::Info, "tails"));
    delete pStarter;
    rScene.GameStop();
    rScene.GetStreamer().RemoveAllMasterLevels();
}
