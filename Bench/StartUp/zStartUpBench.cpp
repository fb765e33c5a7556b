// The program's start-up: the kernel's init functions over every class of the
// engine and game modules, timed once (a second start-up is not possible in one
// process). Reported: the whole start-up, the share of the class registry's
// steps (priorities 7000 down to 3700: build, StaticConstructors, buffer
// properties, labels, inherited data, names) and the number of classes.

#include "Kernel/zGlobalFunctions.h"
#include "Reflection/zCMetaClassLister.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace
{
using zTClock = std::chrono::steady_clock;
zTClock::time_point g_oRegistryStart;
zTClock::time_point g_oRegistryEnd;

// Just above the registry's first step and just below its last.
zCGlobalFunction g_oBeforeRegistry(
    [](bool a_bInit)
    {
        if (a_bInit)
            g_oRegistryStart = zTClock::now();
    },
    7001);
zCGlobalFunction g_oAfterRegistry(
    [](bool a_bInit)
    {
        if (a_bInit)
            g_oRegistryEnd = zTClock::now();
    },
    3699);

double _Ms(zTClock::duration a_oDuration)
{
    return std::chrono::duration<double, std::milli>(a_oDuration).count();
}

void BM_ProgramStartUp(benchmark::State& a_rState)
{
    const zTClock::time_point oStart = zTClock::now();
    zCGlobalFunction::SortAll();
    zCGlobalFunction::InvokeAll(true);
    const double fStartUpMs = _Ms(zTClock::now() - oStart);
    std::atexit([] { zCGlobalFunction::InvokeAll(false); });
    for (auto _ : a_rState)
        benchmark::DoNotOptimize(fStartUpMs);
    a_rState.counters["startup_ms"] = fStartUpMs;
    a_rState.counters["registry_ms"] = _Ms(g_oRegistryEnd - g_oRegistryStart);
    a_rState.counters["classes"] = double(zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength());
}

BENCHMARK(BM_ProgramStartUp)->Iterations(1)->Repetitions(1);
} // namespace
