// Levels from files and streams, and the streamer over many linked levels.
//
// LevelFromText / PlainFromText: a level of 1k, 10k and 100k objects read from its
// level file (header, identifier, links, level) against a plain load of the same
// level object saved alone (zISerializable::LoadContentFromFile). The difference
// is what the level layer adds.
//
// LevelFromBinary / PlainFromBinary: the same level built from its game stream's
// binary data (zCGameLevel::LoadFromGameStream) against a plain binary load of the
// level object alone from memory. Binary against text shows what a game stream
// saves.
//
// MasterWithDependencies: a master level linking 250, 500 and 1000 one-object
// levels, loaded into a scene with its dependencies and released again. Lookups
// of the streamer walk its list of loaded levels, so the walk grows with the
// square of the level count.

#include "Engine/zCGameScene.h"
#include "Engine/zCGameStream.h"
#include "Engine/zCMultiStateStoreGo.h"
#include "Engine/zIGame.h"
#include "Files/zCConfigFile.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Resource/zCLibraryManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace
{
class zCBenchGame : public zIGame
{
public:
    const zIMetaClass* GetRootGameStateMetaClass() const override { return nullptr; }
};

// A temporary resource root with the benchmark's levels, made once.
class zCBenchRoot
{
public:
    static zCBenchRoot& Get()
    {
        static zCBenchRoot s_oRoot;
        return s_oRoot;
    }
    ~zCBenchRoot() { std::filesystem::remove_all(m_sSystemRoot); }

    std::string EnginePath(const std::string& a_sRelative) const
    {
        std::string sPath = m_sSystemRoot + a_sRelative;
        for (char& rcChar : sPath)
            rcChar = rcChar == '/' ? '\\' : rcChar;
        return sPath;
    }
    static zCResourceRef Ref(const std::string& a_sStream)
    {
        return zCResourceRef(zCTStrLiteral<char>("Levels"), zCTStr<char>(a_sStream.c_str()),
                             &zGetMetaClass<zCGameStream>());
    }

    // "Levels/<Name>.level.ot" with the objects, and "<Name>.plain.ot" with the
    // level object alone.
    void WriteLevel(const std::string& a_sName, zUInt a_uObjects, const std::vector<std::string>& a_rvsDependencies)
    {
        zCGameLevel oLevel;
        for (zUInt uIndex = 0; uIndex < a_uObjects; ++uIndex)
        {
            zCMultiStateStoreGo* pGo = new zCMultiStateStoreGo();
            pGo->SetName(zCTString<char>("Go{0}", uIndex));
            oLevel.AddGameObject(*pGo);
        }
        zCGameLevelIdentifier oId;
        oId.m_sShortId = zCTStr<char>(a_sName.c_str());
        oId.m_oIdentifier.Set(Ref(a_sName + ".level.ot"));
        zCGameLevelLinks oLinks;
        for (const std::string& rsDependency : a_rvsDependencies)
            oLinks.m_vDependencies.AddLast(zCGameLevelLink()).m_oRef = Ref(rsDependency + ".level.ot");
        const std::string sPath = EnginePath("Levels/" + a_sName + ".level.ot");
        if (oLevel.SaveToTextFile(zCTStr<char>(sPath.c_str()), false, &oId, &oLinks).IsFailure() ||
            zISerializable::SaveContentToFile(oLevel, zCTStr<char>(EnginePath(a_sName + ".plain.ot").c_str()), false)
                .IsFailure())
            std::abort();
    }

private:
    zCBenchRoot()
    {
        zCGlobalFunction::SortAll();
        zCGlobalFunction::InvokeAll(true);
        zLog::SetEnabled(false);
        const char* szTemp = std::getenv("TMPDIR");
        m_sSystemRoot = std::string(szTemp != nullptr && szTemp[0] == '/' ? szTemp : "/tmp") + "/zLevelBench." +
                        std::to_string(::getpid()) + "/KrumbsResources/";
        std::filesystem::create_directories(m_sSystemRoot + "Levels");
        for (const zUInt uCount : {1000u, 10000u, 100000u})
            WriteLevel("Objects" + std::to_string(uCount), uCount, {});
        std::vector<std::string> vsDependencies;
        for (zUInt uIndex = 0; uIndex < 1000; ++uIndex)
        {
            vsDependencies.push_back("Dep" + std::to_string(uIndex));
            WriteLevel(vsDependencies.back(), 1, {});
            if (uIndex + 1 == 250 || uIndex + 1 == 500 || uIndex + 1 == 1000)
                WriteLevel("Master" + std::to_string(uIndex + 1), 1, vsDependencies);
        }
        std::ofstream(m_sSystemRoot + "EngineSettings.ini") << "[Debug]\nUseRscCache=0\n[Resource]\nLoadCooking=0\n";
        zCArchiveManager::GetSingle()._InitRoot(zCTStr<char>(EnginePath("").c_str()));
        zCLibraryManager::GetSingle().RegisterAllLibraries();
        zCConfigFile oConfig;
        if (oConfig.Open(zCTStr<char>(EnginePath("EngineSettings.ini").c_str())).IsFailure())
            std::abort();
        zCArchiveManager::GetSingle().InitArchives(oConfig);
    }

    std::string m_sSystemRoot;
};

void BM_LevelFromText(benchmark::State& a_rState)
{
    zCBenchRoot& rRoot = zCBenchRoot::Get();
    const std::string sPath = rRoot.EnginePath("Levels/Objects" + std::to_string(a_rState.range(0)) + ".level.ot");
    for (auto _ : a_rState)
    {
        zCGameLevel oLevel;
        zCGameLevelIdentifier oId;
        zCGameLevelLinks oLinks;
        if (oLevel.LoadFromTextFile(zCTStr<char>(sPath.c_str()), &oId, &oLinks).IsFailure())
            a_rState.SkipWithError("level load failed");
        a_rState.PauseTiming();
        oLevel.Clear();
        a_rState.ResumeTiming();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

void BM_PlainFromText(benchmark::State& a_rState)
{
    zCBenchRoot& rRoot = zCBenchRoot::Get();
    const std::string sPath = rRoot.EnginePath("Objects" + std::to_string(a_rState.range(0)) + ".plain.ot");
    for (auto _ : a_rState)
    {
        zCGameLevel oLevel;
        if (zISerializable::LoadContentFromFile(oLevel, zCTStr<char>(sPath.c_str()), false).IsFailure())
            a_rState.SkipWithError("plain load failed");
        a_rState.PauseTiming();
        oLevel.Clear();
        a_rState.ResumeTiming();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

// The game stream of a level, loaded once and kept.
zCTResourcePtr<zCGameStream>& _Stream(zInt64 a_i64Count)
{
    static std::map<zInt64, zCTResourcePtr<zCGameStream>> s_mStreams;
    zCTResourcePtr<zCGameStream>& rpStream = s_mStreams[a_i64Count];
    if (rpStream.Get() == nullptr)
        rpStream = g_oGameStreamLibrary.RequestResource(
            zCBenchRoot::Ref("Objects" + std::to_string(a_i64Count) + ".level.ot"));
    return rpStream;
}

void BM_LevelFromBinary(benchmark::State& a_rState)
{
    zCBenchRoot::Get();
    const zCTResourcePtr<zCGameStream>& rpStream = _Stream(a_rState.range(0));
    if (!rpStream.IsReady() || !rpStream->HasBinaryData())
        a_rState.SkipWithError("no game stream");
    for (auto _ : a_rState)
    {
        zCGameLevel oLevel;
        zCGameLevelIdentifier oId;
        zCGameLevelLinks oLinks;
        if (oLevel.LoadFromGameStream(rpStream, &oId, &oLinks).IsFailure())
            a_rState.SkipWithError("level build failed");
        a_rState.PauseTiming();
        oLevel.Clear();
        a_rState.ResumeTiming();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

void BM_PlainFromBinary(benchmark::State& a_rState)
{
    zCBenchRoot& rRoot = zCBenchRoot::Get();
    zCMemoryBinaryStream oBytes;
    {
        zCGameLevel oLevel;
        const std::string sPath = rRoot.EnginePath("Objects" + std::to_string(a_rState.range(0)) + ".plain.ot");
        if (zISerializable::LoadContentFromFile(oLevel, zCTStr<char>(sPath.c_str()), false).IsFailure() ||
            zISerializable::SaveContentToBinaryStream(oLevel, oBytes).IsFailure())
            a_rState.SkipWithError("no plain binary");
    }
    for (auto _ : a_rState)
    {
        zCGameLevel oLevel;
        oBytes.SeekToBeginning();
        if (zISerializable::LoadContentFromBinaryStream(oLevel, oBytes).IsFailure())
            a_rState.SkipWithError("plain load failed");
        a_rState.PauseTiming();
        oLevel.Clear();
        a_rState.ResumeTiming();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

void BM_MasterWithDependencies(benchmark::State& a_rState)
{
    zCBenchRoot::Get();
    const zCResourceRef oMaster(zCBenchRoot::Ref("Master" + std::to_string(a_rState.range(0)) + ".level.ot"));
    zCBenchGame oGame;
    zCGameScene oScene;
    oScene._SetGame(oGame);
    for (auto _ : a_rState)
    {
        zCStreamedGameLevel* pLevel = nullptr;
        if (oScene.GetStreamer().AddMasterLevel(oMaster, pLevel, true).IsFailure())
        {
            _zSilentError();
            a_rState.SkipWithError("master load failed");
            break;
        }
        oScene.GetStreamer().RemoveMasterLevel(oMaster);
    }
    oScene._ClearGame();
    a_rState.SetItemsProcessed(a_rState.iterations() * (a_rState.range(0) + 1));
}
} // namespace

BENCHMARK(BM_LevelFromText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFromText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelFromBinary)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFromBinary)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterWithDependencies)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
