// The math core's keyed and baked curves against their plain peers, on the same
// positions: ramp evaluation (a routine chosen in advance) against a binary search
// with a lerp over a std::vector, the baked control-point curve against solving
// its Bezier segment at every call, and 16-bit quantization against std::lround.

#include "Math/zCControlPointCurve.h"
#include "Math/zCFloatQuantizer.h"
#include "Math/zCFloatRamp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace
{
constexpr zUInt c_uPositionCount = 4096;

const std::vector<float>& _GetPositions()
{
    static const std::vector<float> s_afPositions = []
    {
        std::mt19937 oRandom(4321u);
        std::uniform_real_distribution<float> oUniform(0.0f, 1.0f);
        std::vector<float> afPositions(c_uPositionCount);
        for (float& rfVal : afPositions)
            rfVal = oUniform(oRandom);
        return afPositions;
    }();
    return s_afPositions;
}

std::vector<std::pair<float, float>> _MakeKeys(zUInt a_uCount)
{
    std::vector<std::pair<float, float>> vKeys;
    for (zUInt uKey = 0; uKey < a_uCount; ++uKey)
        vKeys.emplace_back(float(uKey) / float(a_uCount - 1), float((uKey * 7) % 5));
    return vKeys;
}

void _BM_RampEvalAt(benchmark::State& a_rState)
{
    zCFloatRamp oRamp;
    for (const auto& [fX, fY] : _MakeKeys(zUInt(a_rState.range(0))))
        oRamp.SetKey(fX, fY);
    oRamp.SetValidRange(0.0f, 1.0f);
    const std::vector<float>& rafPositions = _GetPositions();
    for (auto _ : a_rState)
        for (float fX : rafPositions)
            benchmark::DoNotOptimize(oRamp.EvalAt(fX));
    a_rState.SetItemsProcessed(a_rState.iterations() * c_uPositionCount);
}
BENCHMARK(_BM_RampEvalAt)->Arg(2)->Arg(3)->Arg(8);

void _BM_StdSearchLerp(benchmark::State& a_rState)
{
    const std::vector<std::pair<float, float>> vKeys = _MakeKeys(zUInt(a_rState.range(0)));
    const std::vector<float>& rafPositions = _GetPositions();
    const auto Eval = [&vKeys](float a_fX)
    {
        const auto itUpper = std::upper_bound(vKeys.begin(), vKeys.end(), a_fX,
                                              [](float a_fVal, const auto& a_rKey) { return a_fVal < a_rKey.first; });
        if (itUpper == vKeys.begin())
            return vKeys.front().second;
        if (itUpper == vKeys.end())
            return vKeys.back().second;
        const auto& [fX0, fY0] = *(itUpper - 1);
        const auto& [fX1, fY1] = *itUpper;
        const float fT = (a_fX - fX0) / (fX1 - fX0);
        return (1.0f - fT) * fY0 + fT * fY1;
    };
    for (auto _ : a_rState)
        for (float fX : rafPositions)
            benchmark::DoNotOptimize(Eval(fX));
    a_rState.SetItemsProcessed(a_rState.iterations() * c_uPositionCount);
}
BENCHMARK(_BM_StdSearchLerp)->Arg(2)->Arg(3)->Arg(8);

void _BM_CurveEvalAt(benchmark::State& a_rState)
{
    zCControlPointCurve oCurve;
    oCurve.ResetToRisingS();
    const std::vector<float>& rafPositions = _GetPositions();
    for (auto _ : a_rState)
        for (float fX : rafPositions)
            benchmark::DoNotOptimize(oCurve.EvalAt(fX));
    a_rState.SetItemsProcessed(a_rState.iterations() * c_uPositionCount);
}
BENCHMARK(_BM_CurveEvalAt);

void _BM_CurveSolvedEachCall(benchmark::State& a_rState)
{
    zCControlPointCurve oCurve;
    oCurve.ResetToRisingS();
    const zCControlPoint& rA = oCurve.GetPoint(0);
    const zCControlPoint& rB = oCurve.GetPoint(1);
    const std::vector<float>& rafPositions = _GetPositions();
    for (auto _ : a_rState)
        for (float fX : rafPositions)
            benchmark::DoNotOptimize(rA.EvalSegment(rB, fX, true));
    a_rState.SetItemsProcessed(a_rState.iterations() * c_uPositionCount);
}
BENCHMARK(_BM_CurveSolvedEachCall);

void _BM_Quantize16(benchmark::State& a_rState)
{
    const std::vector<float>& rafPositions = _GetPositions();
    std::vector<zUInt16> au16Codes(c_uPositionCount);
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < c_uPositionCount; ++uIndex)
            au16Codes[uIndex] = g_oUnitFloatQuantizer.QuantizeClamped<zUInt16>(rafPositions[uIndex]);
        benchmark::DoNotOptimize(au16Codes.data());
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * c_uPositionCount);
}
BENCHMARK(_BM_Quantize16);

void _BM_StdLround16(benchmark::State& a_rState)
{
    const std::vector<float>& rafPositions = _GetPositions();
    std::vector<zUInt16> au16Codes(c_uPositionCount);
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < c_uPositionCount; ++uIndex)
            au16Codes[uIndex] = zUInt16(std::lround(std::clamp(rafPositions[uIndex], 0.0f, 1.0f) * 65534.0f));
        benchmark::DoNotOptimize(au16Codes.data());
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * c_uPositionCount);
}
BENCHMARK(_BM_StdLround16);
} // namespace
