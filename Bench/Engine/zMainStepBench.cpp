// The engine's frame step, unpaced: a clock that moves on 16 ms at each reading,
// a game with 64 game states on its stack, and 1, 100 or 1000 steps per run.
// The "us_per_frame" counter is the engine time of one frame; the target at
// 1000 steps is under 20 us.

#include "Engine/zIEngine.h"
#include "Engine/zIGameState.h"

#include "zEngineBenchStartUp.h"

#include <benchmark/benchmark.h>

namespace
{
class zCBenchEngine : public zIEngine
{
public:
    zIRenderWindow* CreatePlatformRenderWindow(zCUIWindowMgr*, const zCUInt2&, bool, const zCTStr<char>&, bool,
                                               bool) override
    {
        return nullptr;
    }
    void DestroyPlatformRenderWindow(zIRenderWindow&) override {}
};

class zCBenchState : public zIGameState
{
public:
    void PreUpdate(const zSTime& a_rTime) override { m_fTime = a_rTime.m_fCurrentTime; }

    float m_fTime = 0.0f;
};

zUInt32 g_uNowMs = 0;
zUInt32 _BenchTime()
{
    g_uNowMs += 16;
    return g_uNowMs;
}
void _BenchSleep(zInt64)
{
}

void BM_MainStep(benchmark::State& a_rState)
{
    zEngineBenchStartUp();
    const zSEngineClock oClock{&_BenchTime, &_BenchSleep};
    zIEngine::_SetClock(&oClock);
    {
        zCBenchEngine oEngine;
        zCBenchGame oGame;
        oGame.Start(zSTime());
        for (zUInt uState = 0; uState < 64; ++uState)
            oGame.PushState(zSTime(), *new zCBenchState);
        oEngine.RegisterGame(oGame);
        oEngine.m_i64PrevTime = zInt64(_BenchTime()) * 1000;
        const zInt64 i64Steps = a_rState.range(0);
        for (auto _ : a_rState)
            for (zInt64 i64Step = 0; i64Step < i64Steps; ++i64Step)
                oEngine.MainStep();
        // Seconds per frame, scaled to microseconds.
        a_rState.counters["us_per_frame"] = benchmark::Counter(
            double(i64Steps) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        oEngine.UnregisterGame(oGame);
        oGame.ExitGame(zSTime());
        oGame.Stop(zSTime());
    }
    zIEngine::_SetClock(nullptr);
}
BENCHMARK(BM_MainStep)->Arg(1)->Arg(100)->Arg(1000);
} // namespace
