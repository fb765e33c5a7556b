// The halving searches against std::upper_bound and std::lower_bound on sorted
// arrays of ints: the last element not greater than a value, and an equal element.

#include "Kernel/zDichotomy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
using zSSearch = zSTDichotomicSearch<int, &zSTTypeLess<int>::IsLess>;

struct zSData
{
    explicit zSData(zUInt a_uCount) : m_viValues(a_uCount), m_viProbes(1024)
    {
        std::mt19937 oRandom(9);
        for (int& riValue : m_viValues)
            riValue = int(oRandom() % (a_uCount * 4));
        std::sort(m_viValues.begin(), m_viValues.end());
        for (int& riProbe : m_viProbes)
            riProbe = int(oRandom() % (a_uCount * 4));
    }
    std::vector<int> m_viValues;
    std::vector<int> m_viProbes;
};

void BM_FindNearestLEq(benchmark::State& a_rState)
{
    const zSData oData(zUInt(a_rState.range(0)));
    const zUInt uCount = zUInt(oData.m_viValues.size());
    for (auto _ : a_rState)
        for (int iProbe : oData.m_viProbes)
            benchmark::DoNotOptimize(zSSearch::FindNearestLEq(iProbe, oData.m_viValues.data(), uCount));
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(oData.m_viProbes.size()));
}

// The same answer from the standard library: one before the first greater element.
void BM_StdUpperBound(benchmark::State& a_rState)
{
    const zSData oData(zUInt(a_rState.range(0)));
    for (auto _ : a_rState)
        for (int iProbe : oData.m_viProbes)
        {
            const auto itUpper = std::upper_bound(oData.m_viValues.begin(), oData.m_viValues.end(), iProbe);
            benchmark::DoNotOptimize(itUpper == oData.m_viValues.begin() ? 0 : itUpper - oData.m_viValues.begin() - 1);
        }
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(oData.m_viProbes.size()));
}

void BM_FindEq(benchmark::State& a_rState)
{
    const zSData oData(zUInt(a_rState.range(0)));
    const zUInt uCount = zUInt(oData.m_viValues.size());
    for (auto _ : a_rState)
        for (int iProbe : oData.m_viProbes)
            benchmark::DoNotOptimize(zSSearch::FindEq(iProbe, oData.m_viValues.data(), uCount));
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(oData.m_viProbes.size()));
}

void BM_StdLowerBound(benchmark::State& a_rState)
{
    const zSData oData(zUInt(a_rState.range(0)));
    for (auto _ : a_rState)
        for (int iProbe : oData.m_viProbes)
        {
            const auto itLower = std::lower_bound(oData.m_viValues.begin(), oData.m_viValues.end(), iProbe);
            benchmark::DoNotOptimize(itLower != oData.m_viValues.end() && *itLower == iProbe
                                         ? zUInt(itLower - oData.m_viValues.begin())
                                         : zCt::uMax);
        }
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(oData.m_viProbes.size()));
}
} // namespace

BENCHMARK(BM_FindNearestLEq)->Arg(16)->Arg(1024)->Arg(65536);
BENCHMARK(BM_StdUpperBound)->Arg(16)->Arg(1024)->Arg(65536);
BENCHMARK(BM_FindEq)->Arg(16)->Arg(1024)->Arg(65536);
BENCHMARK(BM_StdLowerBound)->Arg(16)->Arg(1024)->Arg(65536);
