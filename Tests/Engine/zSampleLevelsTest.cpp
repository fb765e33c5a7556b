// The sample levels of the bundled resource root: they are what the level saver
// writes (Z_WRITE_SAMPLE_LEVELS=1 writes them again), and the master streams in
// with its linked levels and their stores.

#include "Engine/zCGameStream.h"
#include "Engine/zCMonoStateStoreGo.h"
#include "Engine/zCMultiStateApplyGo.h"
#include "Engine/zCMultiStateStoreGo.h"
#include "Files/zCConfigFile.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Kernel/zLogChannels.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Resource/zCLibraryManager.h"
#include "Support/zCTestTempFolder.h"
#include "Support/zTestErrors.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
constexpr const char* c_szSampleArchive = "Levels";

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
    std::string sEnginePath = a_sPath;
    for (char& rcChar : sEnginePath)
        rcChar = rcChar == '/' ? '\\' : rcChar;
    return oLevel.SaveToTextFile(zCTStr<char>(sEnginePath.c_str()), false, &oId, &oLinks);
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

TEST(SampleLevels, TheSampleRootStreamsItsMasterWithItsLinkedLevelsAndStores)
{
    std::string sRoot = std::string(Z_SOURCE_DIR) + "/Data/KrumbsResources/";
    for (char& rcChar : sRoot)
        rcChar = rcChar == '/' ? '\\' : rcChar;
    zCArchiveManager& rManager = zCArchiveManager::GetSingle();
    rManager._InitRoot(zCTStr<char>(sRoot.c_str()));
    zCLibraryManager::GetSingle().RegisterAllLibraries();
    zCConfigFile oConfig;
    ASSERT_TRUE(oConfig.Open(zCTStr<char>((sRoot + "EngineSettings.ini").c_str())).IsSuccess());
    rManager.InitArchives(oConfig);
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
    zCLibraryManager::GetSingle().ClearAllLibraries();
    rManager.Terminate();
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty()) << zTakeErrorText();
}
