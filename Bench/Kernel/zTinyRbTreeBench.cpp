// The tiny red-black tree (through its keyed node map) against std::map: building
// a map of random 64-bit keys, and finding present keys in it. The tree's nodes
// are the caller's and allocated once; the standard map allocates one per key.

#include "Kernel/zCTNodeMap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace
{
class zCEntry : public zCTNodeMapNodeBase<zUInt64, zCEntry, 0>
{
public:
    zUInt64 m_u64Payload = 0;
};
using zCMap = zCTNodeMapBase<zUInt64, zCEntry, 0, 1>;

std::vector<zUInt64> MakeKeys(zUInt a_uCount)
{
    std::mt19937_64 oRandom(42);
    std::vector<zUInt64> vKeys(a_uCount);
    for (zUInt64& ru64Key : vKeys)
        ru64Key = oRandom();
    return vKeys;
}

// Lookups of present keys, in an order unrelated to insertion.
std::vector<zUInt64> MakeProbes(const std::vector<zUInt64>& a_rvKeys)
{
    std::vector<zUInt64> vProbes(a_rvKeys);
    std::shuffle(vProbes.begin(), vProbes.end(), std::mt19937_64(7));
    return vProbes;
}

void BM_TinyRbTreeInsert(benchmark::State& a_rState)
{
    const std::vector<zUInt64> vKeys = MakeKeys(zUInt(a_rState.range(0)));
    std::vector<zCEntry> vEntries(vKeys.size());
    for (size_t stIndex = 0; stIndex < vKeys.size(); ++stIndex)
        vEntries[stIndex].m_tKey = vKeys[stIndex];
    zCMap oMap;
    for (auto _ : a_rState)
    {
        for (zCEntry& rEntry : vEntries)
            oMap.Insert(rEntry);
        benchmark::DoNotOptimize(oMap.m_oTree._GetRoot());
        a_rState.PauseTiming();
        for (zCEntry& rEntry : vEntries)
            oMap.Remove(rEntry);
        a_rState.ResumeTiming();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

void BM_StdMapInsert(benchmark::State& a_rState)
{
    const std::vector<zUInt64> vKeys = MakeKeys(zUInt(a_rState.range(0)));
    for (auto _ : a_rState)
    {
        std::map<zUInt64, zUInt64> mapValues;
        for (zUInt64 u64Key : vKeys)
            mapValues.emplace(u64Key, 0);
        benchmark::DoNotOptimize(mapValues.begin());
        a_rState.PauseTiming();
        mapValues.clear();
        a_rState.ResumeTiming();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

void BM_TinyRbTreeFind(benchmark::State& a_rState)
{
    const std::vector<zUInt64> vKeys = MakeKeys(zUInt(a_rState.range(0)));
    const std::vector<zUInt64> vProbes = MakeProbes(vKeys);
    std::vector<zCEntry> vEntries(vKeys.size());
    zCMap oMap;
    for (size_t stIndex = 0; stIndex < vKeys.size(); ++stIndex)
    {
        vEntries[stIndex].m_tKey = vKeys[stIndex];
        oMap.Insert(vEntries[stIndex]);
    }
    for (auto _ : a_rState)
    {
        for (zUInt64 u64Probe : vProbes)
            benchmark::DoNotOptimize(oMap.Find(u64Probe));
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
    for (zCEntry& rEntry : vEntries)
        oMap.Remove(rEntry);
}

void BM_StdMapFind(benchmark::State& a_rState)
{
    const std::vector<zUInt64> vKeys = MakeKeys(zUInt(a_rState.range(0)));
    const std::vector<zUInt64> vProbes = MakeProbes(vKeys);
    std::map<zUInt64, zUInt64> mapValues;
    for (zUInt64 u64Key : vKeys)
        mapValues.emplace(u64Key, 0);
    for (auto _ : a_rState)
    {
        for (zUInt64 u64Probe : vProbes)
            benchmark::DoNotOptimize(mapValues.find(u64Probe));
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}
} // namespace

BENCHMARK(BM_TinyRbTreeInsert)->Arg(64)->Arg(4096)->Arg(65536);
BENCHMARK(BM_StdMapInsert)->Arg(64)->Arg(4096)->Arg(65536);
BENCHMARK(BM_TinyRbTreeFind)->Arg(64)->Arg(4096)->Arg(65536);
BENCHMARK(BM_StdMapFind)->Arg(64)->Arg(4096)->Arg(65536);
