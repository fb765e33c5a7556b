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
#include "Engine/zCGameScene.h"
#include "Kernel/zCRandom.h"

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

// Through the signal, in a running scene: a game object whose signal holds 100
// calls with delays drawn in [0, 10) s.
//
// SignalQueueAndRun: 1k, 10k and 100k occurrences queued by firing the signal
// (100 each firing), then one scene step that runs them all.
// SignalFrame: one frame of 1/60 s with 10k (or 100k) occurrences pending in a
// steady state: as many fall due each frame as firings queue (a firing every 6th
// frame at 10k, every frame and a half at 100k, on average). Target: at most
// 1 ms a frame at 10k pending.
namespace
{
class zCBenchSignalGo : public zCGameObject
{
public:
    zCBenchSignalGo() : m_oSignal(this) {}
    void OnGameRegister() override
    {
        zCGameObject::OnGameRegister();
        m_oSignal.OnGameRegister(*GetScene());
    }
    void OnGameUnregister() override
    {
        m_oSignal.OnGameUnregister();
        zCGameObject::OnGameUnregister();
    }
    zCGameCallSignal m_oSignal;
};

constexpr zUInt c_uCallsPerFiring = 100;
constexpr float c_fMaxDelay = 10.0f;

class zCBenchSignalScene
{
public:
    zCBenchSignalScene()
    {
        m_pGo = new zCBenchSignalGo();
        zCRandom oRandom(20261218u);
        for (zUInt uIndex = 0; uIndex < c_uCallsPerFiring; ++uIndex)
        {
            zCBenchNopCall* pCall = new zCBenchNopCall();
            pCall->m_fDelay = float(oRandom.GetInt(9999)) * (c_fMaxDelay / 10000.0f);
            m_pGo->m_oSignal.AddCall(*pCall);
        }
        m_oLevel.AddGameObject(*m_pGo);
        m_oScene._SetGame(m_oGame);
        m_oScene.AddLevel(m_oLevel, true);
        m_oScene.GameStart();
    }
    ~zCBenchSignalScene()
    {
        m_oScene.GameStop();
        m_oScene.RemoveLevel(m_oLevel);
        m_oScene._ClearGame();
    }
    zCBenchSignalScene(const zCBenchSignalScene&) = delete;
    zCBenchSignalScene& operator=(const zCBenchSignalScene&) = delete;

    void Fire() { m_pGo->m_oSignal.Call(zCGameCallSignalInfo(*m_pGo)); }
    void Step(float a_fDelta)
    {
        m_oTime.Increment(a_fDelta);
        m_oScene.Step(m_oTime, zSGameSceneStepRequest());
    }
    zUInt GetPending() { return m_oScene.GetGameCallStep().GetPendingCount(); }

    // The kernel starts before the scene is built.
    bool m_bStarted = (zEngineBenchStartUp(), true);
    zCBenchGame m_oGame;
    zCGameScene m_oScene;
    zCGameLevel m_oLevel;
    zCBenchSignalGo* m_pGo;
    zSTime m_oTime;
};

void BM_GameCallSignalQueueAndRun(benchmark::State& a_rState)
{
    zCBenchSignalScene oScene;
    const zUInt uFirings = zUInt(a_rState.range(0)) / c_uCallsPerFiring;
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < uFirings; ++uIndex)
            oScene.Fire();
        oScene.Step(c_fMaxDelay);
    }
    benchmark::DoNotOptimize(oScene.GetPending());
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(uFirings * c_uCallsPerFiring));
}

void BM_GameCallSignalFrame(benchmark::State& a_rState)
{
    zCBenchSignalScene oScene;
    const zUInt uPending = zUInt(a_rState.range(0));
    constexpr float c_fFrame = 1.0f / 60.0f;
    // Pending count = firings a second * calls a firing * mean delay.
    float fDelaySum = 0.0f;
    const zCTNodeList<zIGameCall, 0>& rCalls = oScene.m_pGo->m_oSignal.GetGameCalls();
    for (const zIGameCall* pCall = rCalls.Begin(); pCall != rCalls.End(); pCall = rCalls.Next(pCall))
        fDelaySum += pCall->m_fDelay;
    const float fFiringsPerFrame = float(uPending) / fDelaySum * c_fFrame;
    float fFirings = 0.0f;
    // Up to the steady state before the timing.
    for (zUInt uFrame = 0; uFrame < 700; ++uFrame)
    {
        for (fFirings += fFiringsPerFrame; fFirings >= 1.0f; fFirings -= 1.0f)
            oScene.Fire();
        oScene.Step(c_fFrame);
    }
    zUInt64 u64Pending = 0;
    for (auto _ : a_rState)
    {
        for (fFirings += fFiringsPerFrame; fFirings >= 1.0f; fFirings -= 1.0f)
            oScene.Fire();
        oScene.Step(c_fFrame);
        u64Pending += oScene.GetPending();
    }
    a_rState.counters["pending"] = double(u64Pending) / double(a_rState.iterations());
}
} // namespace

BENCHMARK(BM_GameCallSignalQueueAndRun)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameCallSignalFrame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
