// The scene's delayed-call step.
//
// QueueAndRun: 1k and 10k occurrences of one call queued with due times in a
// scattered order (each insertion walks the sorted list), then one run that
// takes them all.
// IdleRun: a run of the step while 1k or 10k occurrences wait and none is due,
// the cost every frame pays for the pending calls.

#include "Engine/zCGameCallScheduleStep.h"
#include "Engine/zCGameCallSignal.h"
#include "Engine/zCGameObject.h"

#include "zEngineBenchStartUp.h"

#include <benchmark/benchmark.h>

class zCBenchNopCall : public zIGameCall
{
    zMETA_CLASS(zCBenchNopCall, zIGameCall, 4932020) public : void Call() override { ++m_uRuns; }

    zUInt m_uRuns = 0;
};

namespace
{
class zCBenchOwner : public zIGoPtrOwner
{
public:
    zCTBuffer<zCGameObject*> GetContextGos(const zCTStr<char>&) const override { return {}; }
    zCGameObject* FindGoInContext(const zCTStr<char>&, const zCTStr<char>&) const override { return nullptr; }
    void ListContexts(zIGoPtrOwnerContextLister&) const override {}
};

// A signal holding the call the occurrences name.
struct zSBenchSignal
{
    zSBenchSignal()
    {
        zEngineBenchStartUp();
        m_pCall = new zCBenchNopCall();
        m_oSignal.AddCall(*m_pCall);
    }

    zCBenchOwner m_oOwner;
    zCGameCallSignal m_oSignal{&m_oOwner};
    zCBenchNopCall* m_pCall;
};

float _DueTime(zUInt a_uIndex)
{
    return float((a_uIndex * 7919u) % 1000u) * 0.01f;
}

void BM_GameCallStepQueueAndRun(benchmark::State& a_rState)
{
    zSBenchSignal oSignal;
    zCGameCallScheduleStep oStep;
    const zUInt uCount = zUInt(a_rState.range(0));
    const zCGameCallSignalInfo oInfo;
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            oStep.AddCallOccurrence(*oSignal.m_pCall, oInfo, _DueTime(uIndex));
        oStep.StepRun(zSTime(1.0f, 100.0f));
    }
    benchmark::DoNotOptimize(oSignal.m_pCall->m_uRuns);
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(uCount));
}

void BM_GameCallStepIdleRun(benchmark::State& a_rState)
{
    zSBenchSignal oSignal;
    zCGameCallScheduleStep oStep;
    const zUInt uCount = zUInt(a_rState.range(0));
    const zCGameCallSignalInfo oInfo;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        oStep.AddCallOccurrence(*oSignal.m_pCall, oInfo, 10.0f + _DueTime(uIndex));
    for (auto _ : a_rState)
        oStep.StepRun(zSTime(0.016f, 5.0f));
    benchmark::DoNotOptimize(oSignal.m_pCall->m_uRuns);
    oStep.Clear();
}
} // namespace

BENCHMARK(BM_GameCallStepQueueAndRun)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameCallStepIdleRun)->Arg(1000)->Arg(10000);
