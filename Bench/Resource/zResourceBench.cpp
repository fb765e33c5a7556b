// Resolving references against one archive of 1k, 10k and 100k entries (each run
// resolves 100,000 references), with a hash map of lower-cased stream ids as the
// standard peer; and loading 10,000 small resources from their source files, then
// flushing them.

#include "Kernel/zGlobalFunctions.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCLibraryManager.h"
#include "Resource/zCTLibrary.h"
#include "Serialization/zSTSerialize.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
class zCBenchResource : public zIResource
{
    zMETA_CLASS(zCBenchResource, zIResource, 4700001) public : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        return a_rSerializer.SerializeValue(m_sText, "m_sText");
    }
    zCStatus LoadFromEntry() override { return zISerializable::LoadContentFromFile(*this, GetSourcePath(), false); }

    zCTString<char> m_sText;
};

zCTLibrary<zCBenchResource> g_oBenchLibrary;

constexpr zUInt c_uResolvedRefs = 100000;
constexpr zUInt c_uLoadedResources = 10000;

std::string _StreamName(zUInt a_uIndex)
{
    return "Props\\Set" + std::to_string(a_uIndex % 97) + "\\Item" + std::to_string(a_uIndex) + ".mesh.ot";
}

std::string _Lower(std::string a_sText)
{
    for (char& rcChar : a_sText)
        rcChar = char(std::tolower(static_cast<unsigned char>(rcChar)));
    return a_sText;
}

// Start-up once, a resource root in a temporary folder, the libraries registered.
struct zSBenchWorld
{
    std::string m_sSystemRoot;
    std::string m_sRoot;

    zSBenchWorld()
    {
        zCGlobalFunction::SortAll();
        zCGlobalFunction::InvokeAll(true);
        const char* szTemp = std::getenv("TMPDIR");
        std::string sTemplate =
            std::string(szTemp != nullptr && szTemp[0] != 0 ? szTemp : "/tmp") + "/zResourceBench.XXXXXX";
        if (::mkdtemp(sTemplate.data()) == nullptr)
            std::abort();
        m_sSystemRoot = sTemplate + "/";
        m_sRoot = m_sSystemRoot;
        for (char& rcChar : m_sRoot)
            rcChar = rcChar == '/' ? '\\' : rcChar;
        zCArchiveManager::GetSingle()._InitRoot(zCTStr<char>(m_sRoot.c_str()));
        zCLibraryManager::GetSingle().RegisterAllLibraries();
        std::atexit(
            []
            {
                zCLibraryManager::GetSingle().ClearAllLibraries();
                zCArchiveManager::GetSingle().Terminate();
                zCGlobalFunction::InvokeAll(false);
            });
    }
    ~zSBenchWorld()
    {
        std::error_code oError;
        std::filesystem::remove_all(m_sSystemRoot, oError);
    }
};

zSBenchWorld& _World()
{
    static zSBenchWorld s_oWorld;
    return s_oWorld;
}

// An archive of a_uEntries entries (ids whose hash collides with an earlier one are
// skipped, as a folder scan skips them) and the references to resolve.
struct zSLookupSet
{
    zCArchive* m_pArchive = nullptr;
    std::vector<zCResourceRef> m_vRefs;
    std::vector<std::string> m_vsKeys;
    std::unordered_map<std::string, zCArchiveEntry*> m_mPeer;
};

zSLookupSet& _LookupSet(zUInt a_uEntries)
{
    static std::unordered_map<zUInt, zSLookupSet> s_mSets;
    zSLookupSet& rSet = s_mSets[a_uEntries];
    if (rSet.m_pArchive != nullptr)
        return rSet;
    _World();
    const std::string sId = "Lookup" + std::to_string(a_uEntries);
    rSet.m_pArchive = &zCArchiveManager::GetSingle()._CreateArchive(zCTStr<char>(sId.c_str()), false);
    for (zUInt uIndex = 0; uIndex < a_uEntries; ++uIndex)
    {
        const std::string sStream = _StreamName(uIndex);
        if (rSet.m_pArchive->FindEntry(zCTStr<char>(sStream.c_str())) != nullptr)
            continue;
        zCArchiveEntry& rEntry = rSet.m_pArchive->AddEntry(zCTStr<char>(), zCTStr<char>(sStream.c_str()));
        rSet.m_mPeer.emplace(_Lower(sStream), &rEntry);
    }
    // Every reference names an entry; the references walk the archive in a scattered order.
    for (zUInt uIndex = 0; uIndex < c_uResolvedRefs; ++uIndex)
    {
        const std::string sStream = _StreamName((uIndex * 7919u) % a_uEntries);
        rSet.m_vRefs.emplace_back(zCTStr<char>(sId.c_str()), zCTStr<char>(sStream.c_str()), nullptr);
        rSet.m_vsKeys.push_back(sStream);
    }
    return rSet;
}

void BM_ResolveReferences(benchmark::State& a_rState)
{
    zSLookupSet& rSet = _LookupSet(zUInt(a_rState.range(0)));
    zCArchiveManager& rManager = zCArchiveManager::GetSingle();
    for (auto _ : a_rState)
    {
        zUInt uFound = 0;
        for (const zCResourceRef& rRef : rSet.m_vRefs)
            uFound += rManager.FindArchiveEntry(rRef) != nullptr ? 1 : 0;
        benchmark::DoNotOptimize(uFound);
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * zInt64(rSet.m_vRefs.size()));
}
BENCHMARK(BM_ResolveReferences)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The peer: the same lookups, letter case ignored, in a hash map of strings.
void BM_ResolveReferencesStdUnorderedMap(benchmark::State& a_rState)
{
    zSLookupSet& rSet = _LookupSet(zUInt(a_rState.range(0)));
    for (auto _ : a_rState)
    {
        zUInt uFound = 0;
        for (const std::string& rsKey : rSet.m_vsKeys)
            uFound += rSet.m_mPeer.find(_Lower(rsKey)) != rSet.m_mPeer.end() ? 1 : 0;
        benchmark::DoNotOptimize(uFound);
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * zInt64(rSet.m_vsKeys.size()));
}
BENCHMARK(BM_ResolveReferencesStdUnorderedMap)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// 10,000 small source files in one archive folder, loaded and then flushed.
void BM_LoadSmallResources(benchmark::State& a_rState)
{
    zSBenchWorld& rWorld = _World();
    static bool s_bWritten = false;
    if (!s_bWritten)
    {
        for (zUInt uIndex = 0; uIndex < c_uLoadedResources; ++uIndex)
        {
            const std::string sRelative =
                "Small/" + std::to_string(uIndex % 50) + "/r" + std::to_string(uIndex) + ".ot";
            std::filesystem::create_directories(std::filesystem::path(rWorld.m_sSystemRoot + sRelative).parent_path());
            zCBenchResource oResource;
            oResource.m_sText = zCTStr<char>(sRelative.c_str());
            std::string sPath = rWorld.m_sRoot + sRelative;
            for (char& rcChar : sPath)
                rcChar = rcChar == '/' ? '\\' : rcChar;
            if (zISerializable::SaveContentToFile(oResource, zCTStr<char>(sPath.c_str()), false).IsFailure())
                std::abort();
        }
        zCArchive& rArchive = zCArchiveManager::GetSingle()._CreateArchive(zCTStrLiteral<char>("Small"), false);
        rArchive.Setup(zCTStr<char>((rWorld.m_sRoot + "Small\\").c_str()), false, false);
        s_bWritten = true;
    }
    std::vector<zCResourceRef> vRefs;
    for (zUInt uIndex = 0; uIndex < c_uLoadedResources; ++uIndex)
    {
        const std::string sStream = std::to_string(uIndex % 50) + "\\r" + std::to_string(uIndex) + ".ot";
        vRefs.emplace_back(zCTStrLiteral<char>("Small"), zCTStr<char>(sStream.c_str()),
                           &zGetMetaClass<zCBenchResource>());
    }
    const zCRscRequest oRequest(zCRscRequest::InstallAfterLoad | zCRscRequest::NoCooking);
    zCLibraryManager& rLibraries = zCLibraryManager::GetSingle();
    for (auto _ : a_rState)
    {
        {
            std::vector<zCTResourcePtr<zIResource>> vPtrs(vRefs.size());
            for (zUInt uIndex = 0; uIndex < vRefs.size(); ++uIndex)
                _zLoadResourceByType(vRefs[uIndex], zGetMetaClass<zCBenchResource>(), vPtrs[uIndex], &oRequest);
            if (g_oBenchLibrary.GetFileResources().GetLength() != c_uLoadedResources ||
                static_cast<zCBenchResource*>(vPtrs[0].Get())->IsLoadedDefault())
                std::abort();
        }
        rLibraries.FlushUnusedResources();
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * zInt64(c_uLoadedResources));
}
BENCHMARK(BM_LoadSmallResources)->Unit(benchmark::kMillisecond);
} // namespace
