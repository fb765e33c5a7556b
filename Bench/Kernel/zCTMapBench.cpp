// The free-list map's lookup against a linear scan of a std::vector of pairs: both
// walk every pair until the key matches (the map's pairs are linked pool objects,
// the vector's are contiguous).

#include "Kernel/zCFreeAllocator.h"
#include "Kernel/zCTMap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace
{
std::vector<zInt> MakeKeys(zUInt a_uCount)
{
    std::vector<zInt> vKeys(a_uCount);
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
        vKeys[uIndex] = zInt(uIndex * 7 + 3);
    std::shuffle(vKeys.begin(), vKeys.end(), std::mt19937(11));
    return vKeys;
}

void BM_MapFindByKey(benchmark::State& a_rState)
{
    // The map's pairs come from the shared pools, started by the kernel start-up.
    if (!zCFreeAllocator::AllInitialized())
        zCFreeAllocator::InitializeAll();
    const std::vector<zInt> vKeys = MakeKeys(zUInt(a_rState.range(0)));
    zCTMap<zInt, zInt> mapValues;
    for (zInt iKey : vKeys)
        mapValues.Add(iKey, iKey);
    zSizeT stProbe = 0;
    for (auto _ : a_rState)
    {
        benchmark::DoNotOptimize(mapValues.FindByKey(vKeys[stProbe]));
        stProbe = (stProbe + 1) % vKeys.size();
    }
}

void BM_VectorOfPairsScan(benchmark::State& a_rState)
{
    const std::vector<zInt> vKeys = MakeKeys(zUInt(a_rState.range(0)));
    std::vector<std::pair<zInt, zInt>> vPairs;
    for (zInt iKey : vKeys)
        vPairs.emplace_back(iKey, iKey);
    std::sort(vPairs.begin(), vPairs.end());
    zSizeT stProbe = 0;
    for (auto _ : a_rState)
    {
        const zInt iKey = vKeys[stProbe];
        const auto oFound =
            std::find_if(vPairs.begin(), vPairs.end(), [iKey](const auto& a_rPair) { return a_rPair.first == iKey; });
        benchmark::DoNotOptimize(oFound);
        stProbe = (stProbe + 1) % vKeys.size();
    }
}
} // namespace

BENCHMARK(BM_MapFindByKey)->Arg(8)->Arg(64)->Arg(512);
BENCHMARK(BM_VectorOfPairsScan)->Arg(8)->Arg(64)->Arg(512);
