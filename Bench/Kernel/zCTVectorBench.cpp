// zCTVector against std::vector: appending from empty (growth included) and
// walking the elements.

#include "Kernel/zCTVector.h"

#include <benchmark/benchmark.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace
{
// Records of four words: relocated as raw memory by the engine's vector and by
// element moves in the standard one.
struct zSRecord
{
    zInt64 m_aiValues[4];
};

template <class t_Object>
void Append(zCTVector<t_Object>& a_rvValues, const t_Object& a_rtValue)
{
    a_rvValues.AddCopy(a_rtValue);
}

template <class t_Object>
void Append(std::vector<t_Object>& a_rvValues, const t_Object& a_rtValue)
{
    a_rvValues.push_back(a_rtValue);
}

template <class t_Object>
t_Object MakeValue(zUInt a_uIndex)
{
    if constexpr (std::is_same_v<t_Object, zSRecord>)
        return zSRecord{{a_uIndex, 1, 2, 3}};
    else
        return t_Object(a_uIndex);
}

// With t_bEscaped the vector's address escapes, as for a vector held in an object:
// its fields are then read and written through memory at every append.
template <class t_Vector, bool t_bEscaped>
void BM_Push(benchmark::State& a_rState)
{
    using zTValue = std::remove_cvref_t<decltype(std::declval<t_Vector&>()[0])>;
    const zUInt uCount = zUInt(a_rState.range(0));
    for (auto _ : a_rState)
    {
        t_Vector vValues;
        if constexpr (t_bEscaped)
            benchmark::DoNotOptimize(&vValues);
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            Append(vValues, MakeValue<zTValue>(uIndex));
        benchmark::DoNotOptimize(vValues[0]);
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * uCount);
}

void BM_zCTVector_Iterate(benchmark::State& a_rState)
{
    const zUInt uCount = zUInt(a_rState.range(0));
    zCTVector<zInt> vValues;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        vValues.AddCopy(zInt(uIndex));
    for (auto _ : a_rState)
    {
        zInt64 iSum = 0;
        for (zUInt uIndex = 0; uIndex < vValues.GetLength(); ++uIndex)
            iSum += vValues[uIndex];
        benchmark::DoNotOptimize(iSum);
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * uCount);
}

void BM_StdVector_Iterate(benchmark::State& a_rState)
{
    const zUInt uCount = zUInt(a_rState.range(0));
    std::vector<zInt> vValues;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        vValues.push_back(zInt(uIndex));
    for (auto _ : a_rState)
    {
        zInt64 iSum = 0;
        for (zInt iValue : vValues)
            iSum += iValue;
        benchmark::DoNotOptimize(iSum);
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * uCount);
}
} // namespace

BENCHMARK_TEMPLATE(BM_Push, zCTVector<zInt>, false)->Arg(16)->Arg(1000)->Arg(100000);
BENCHMARK_TEMPLATE(BM_Push, std::vector<zInt>, false)->Arg(16)->Arg(1000)->Arg(100000);
BENCHMARK_TEMPLATE(BM_Push, zCTVector<zInt>, true)->Arg(16)->Arg(1000)->Arg(100000);
BENCHMARK_TEMPLATE(BM_Push, std::vector<zInt>, true)->Arg(16)->Arg(1000)->Arg(100000);
BENCHMARK_TEMPLATE(BM_Push, zCTVector<zSRecord>, true)->Arg(1000)->Arg(100000);
BENCHMARK_TEMPLATE(BM_Push, std::vector<zSRecord>, true)->Arg(1000)->Arg(100000);
BENCHMARK(BM_zCTVector_Iterate)->Arg(1000)->Arg(100000);
BENCHMARK(BM_StdVector_Iterate)->Arg(1000)->Arg(100000);
