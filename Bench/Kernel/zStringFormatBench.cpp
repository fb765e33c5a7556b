// The "{}" formatter against {fmt} and snprintf, appending 64 formatted values
// (or lines) to one output with room for all of them, so that every peer pays the
// same single allocation per batch. Rates are per formatted value or line. The
// texts differ where the rules differ ({fmt} writes the shortest float, "%g" six
// significant digits); the work is the same.

#include "Kernel/zStringFormat.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <string>

namespace
{
constexpr zUInt c_uBatch = 64;
constexpr zUInt c_uRoom = 8192;

struct zSValues
{
    zSValues()
    {
        zUInt32 u32Seed = 12345;
        for (zUInt uIndex = 0; uIndex < c_uBatch; ++uIndex)
        {
            u32Seed = u32Seed * 1664525u + 1013904223u;
            // Every magnitude from one digit to ten, both signs.
            m_aiInts[uIndex] = zInt32(u32Seed >> (uIndex % 31)) * ((uIndex & 1) ? -1 : 1);
            m_afFloats[uIndex] = float(zInt32(u32Seed)) / float(1u << (uIndex % 24));
            m_auUInts[uIndex] = u32Seed % 10000;
        }
    }
    zInt32 m_aiInts[c_uBatch];
    float m_afFloats[c_uBatch];
    zUInt32 m_auUInts[c_uBatch];
    const char* m_aszNames[4] = {"Player", "Door_03", "a much longer entity name", "Bat"};
};
const zSValues g_oValues;

template <class t_Value>
const t_Value& _Value(zUInt a_uIndex);
template <>
const zInt32& _Value<zInt32>(zUInt a_uIndex)
{
    return g_oValues.m_aiInts[a_uIndex];
}
template <>
const float& _Value<float>(zUInt a_uIndex)
{
    return g_oValues.m_afFloats[a_uIndex];
}
template <>
const char* const& _Value<const char*>(zUInt a_uIndex)
{
    return g_oValues.m_aszNames[a_uIndex & 3];
}

template <class t_Value>
void BM_zStringFormat(benchmark::State& a_rState)
{
    for (auto _ : a_rState)
    {
        zCString sOut;
        sOut.PredictLength(c_uRoom);
        for (zUInt uIndex = 0; uIndex < c_uBatch; ++uIndex)
            zStringFormat(sOut, "{}", _Value<t_Value>(uIndex));
        benchmark::DoNotOptimize(sOut.GetBuffer());
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uBatch);
}
template <class t_Value>
void BM_Fmt(benchmark::State& a_rState)
{
    for (auto _ : a_rState)
    {
        std::string sOut;
        sOut.reserve(c_uRoom);
        for (zUInt uIndex = 0; uIndex < c_uBatch; ++uIndex)
            fmt::format_to(std::back_inserter(sOut), "{}", _Value<t_Value>(uIndex));
        benchmark::DoNotOptimize(sOut.data());
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uBatch);
}
template <class t_Value>
void BM_Snprintf(benchmark::State& a_rState)
{
    const char* szFormat = std::is_same_v<t_Value, zInt32> ? "%d" : std::is_same_v<t_Value, float> ? "%g" : "%s";
    char acOut[c_uRoom];
    for (auto _ : a_rState)
    {
        zUInt uLength = 0;
        for (zUInt uIndex = 0; uIndex < c_uBatch; ++uIndex)
        {
            if constexpr (std::is_same_v<t_Value, float>)
                uLength +=
                    zUInt(std::snprintf(acOut + uLength, c_uRoom - uLength, szFormat, double(_Value<t_Value>(uIndex))));
            else
                uLength += zUInt(std::snprintf(acOut + uLength, c_uRoom - uLength, szFormat, _Value<t_Value>(uIndex)));
        }
        benchmark::DoNotOptimize(acOut);
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uBatch);
}

// A log line of five arguments: a name, a signed and an unsigned integer, a
// float and a bool.
void BM_zStringFormat_Line5(benchmark::State& a_rState)
{
    for (auto _ : a_rState)
    {
        zCString sOut;
        sOut.PredictLength(c_uRoom);
        for (zUInt uIndex = 0; uIndex < c_uBatch; ++uIndex)
            zStringFormat(sOut, "Entity '{}' #{} moved {}m in {} frames: {}\n", g_oValues.m_aszNames[uIndex & 3],
                          g_oValues.m_aiInts[uIndex], g_oValues.m_afFloats[uIndex], g_oValues.m_auUInts[uIndex],
                          (uIndex & 2) != 0);
        benchmark::DoNotOptimize(sOut.GetBuffer());
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uBatch);
}
void BM_Fmt_Line5(benchmark::State& a_rState)
{
    for (auto _ : a_rState)
    {
        std::string sOut;
        sOut.reserve(c_uRoom);
        for (zUInt uIndex = 0; uIndex < c_uBatch; ++uIndex)
            fmt::format_to(std::back_inserter(sOut), "Entity '{}' #{} moved {}m in {} frames: {}\n",
                           g_oValues.m_aszNames[uIndex & 3], g_oValues.m_aiInts[uIndex], g_oValues.m_afFloats[uIndex],
                           g_oValues.m_auUInts[uIndex], (uIndex & 2) != 0);
        benchmark::DoNotOptimize(sOut.data());
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uBatch);
}
void BM_Snprintf_Line5(benchmark::State& a_rState)
{
    char acOut[c_uRoom];
    for (auto _ : a_rState)
    {
        zUInt uLength = 0;
        for (zUInt uIndex = 0; uIndex < c_uBatch; ++uIndex)
            uLength += zUInt(std::snprintf(
                acOut + uLength, c_uRoom - uLength, "Entity '%s' #%d moved %gm in %u frames: %s\n",
                g_oValues.m_aszNames[uIndex & 3], g_oValues.m_aiInts[uIndex], double(g_oValues.m_afFloats[uIndex]),
                g_oValues.m_auUInts[uIndex], (uIndex & 2) != 0 ? "true" : "false"));
        benchmark::DoNotOptimize(acOut);
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uBatch);
}
} // namespace

BENCHMARK(BM_zStringFormat<zInt32>)->Name("BM_zStringFormat_Int");
BENCHMARK(BM_Fmt<zInt32>)->Name("BM_Fmt_Int");
BENCHMARK(BM_Snprintf<zInt32>)->Name("BM_Snprintf_Int");
BENCHMARK(BM_zStringFormat<float>)->Name("BM_zStringFormat_Float");
BENCHMARK(BM_Fmt<float>)->Name("BM_Fmt_Float");
BENCHMARK(BM_Snprintf<float>)->Name("BM_Snprintf_Float");
BENCHMARK(BM_zStringFormat<const char*>)->Name("BM_zStringFormat_String");
BENCHMARK(BM_Fmt<const char*>)->Name("BM_Fmt_String");
BENCHMARK(BM_Snprintf<const char*>)->Name("BM_Snprintf_String");
BENCHMARK(BM_zStringFormat_Line5);
BENCHMARK(BM_Fmt_Line5);
BENCHMARK(BM_Snprintf_Line5);
