// The per-class array schedule step.
//
// Run: one scheduler run over a step of 1k, 10k and 100k objects, each adding the
// frame delta to a sum, against the same update called in a plain loop over a
// std::vector of pointers to the same objects.
//
// UnregisterAll: 1k, 10k and 100k objects registered, then unregistered one by
// one in registration order (the last one removes the step). Removal keeps the
// order of the others, so each one moves every pointer after it: the whole is
// quadratic. Registration is outside the timing.

#include "Kernel/zCTArrayScheduleStep.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
struct zSBenchObject
{
    void Update(const zSTime& a_rTime) { m_fSum += a_rTime.m_fDeltaTime; }
    float m_fSum = 0.0f;
};

using zTBenchStep = zCTArrayScheduleStep<zSBenchObject, &zSBenchObject::Update>;
constexpr zInt c_iPriority = 30;
constexpr zUInt c_uStepId = 8110;

void BM_ArrayScheduleStepRun(benchmark::State& a_rState)
{
    std::vector<zSBenchObject> vObjects(zSizeT(a_rState.range(0)));
    zCScheduler oScheduler;
    for (zSBenchObject& rObject : vObjects)
        zTBenchStep::RegisterToSchedulerT(oScheduler, rObject, c_iPriority, c_uStepId, false);
    const zSTime oTime(0.016f, 1.0f);
    for (auto _ : a_rState)
    {
        oScheduler.Run(oTime);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(vObjects.front().m_fSum);
    for (zSBenchObject& rObject : vObjects)
        zTBenchStep::UnregisterFromScheduler(oScheduler, rObject, c_iPriority, c_uStepId, false);
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

void BM_VectorOfPointersLoop(benchmark::State& a_rState)
{
    std::vector<zSBenchObject> vObjects(zSizeT(a_rState.range(0)));
    std::vector<zSBenchObject*> vpObjects;
    for (zSBenchObject& rObject : vObjects)
        vpObjects.push_back(&rObject);
    benchmark::DoNotOptimize(vpObjects.data());
    const zSTime oTime(0.016f, 1.0f);
    for (auto _ : a_rState)
    {
        for (zSBenchObject* pObject : vpObjects)
            pObject->Update(oTime);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(vObjects.front().m_fSum);
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

void BM_ArrayScheduleStepUnregisterAll(benchmark::State& a_rState)
{
    std::vector<zSBenchObject> vObjects(zSizeT(a_rState.range(0)));
    zCScheduler oScheduler;
    for (auto _ : a_rState)
    {
        a_rState.PauseTiming();
        for (zSBenchObject& rObject : vObjects)
            zTBenchStep::RegisterToSchedulerT(oScheduler, rObject, c_iPriority, c_uStepId, false);
        a_rState.ResumeTiming();
        for (zSBenchObject& rObject : vObjects)
            zTBenchStep::UnregisterFromScheduler(oScheduler, rObject, c_iPriority, c_uStepId, false);
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}
} // namespace

BENCHMARK(BM_ArrayScheduleStepRun)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_VectorOfPointersLoop)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_ArrayScheduleStepUnregisterAll)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
