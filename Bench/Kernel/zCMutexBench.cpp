// The kernel mutex against std::mutex, uncontended.

#include "Kernel/zCMutex.h"

#include <benchmark/benchmark.h>

#include <mutex>

namespace
{
void BM_zCMutexLockUnlock(benchmark::State& a_rState)
{
    zCMutex oMutex;
    oMutex.Initialize();
    for (auto _ : a_rState)
    {
        oMutex.Lock();
        benchmark::ClobberMemory();
        oMutex.Unlock();
    }
    oMutex.Terminate();
}

void BM_StdMutexLockUnlock(benchmark::State& a_rState)
{
    std::mutex oMutex;
    for (auto _ : a_rState)
    {
        oMutex.lock();
        benchmark::ClobberMemory();
        oMutex.unlock();
    }
}

void BM_zCMutexLockGuard(benchmark::State& a_rState)
{
    zCMutex oMutex;
    oMutex.Initialize();
    for (auto _ : a_rState)
    {
        const zCMutexLock oLock(oMutex);
        benchmark::ClobberMemory();
    }
    oMutex.Terminate();
}

void BM_StdMutexLockGuard(benchmark::State& a_rState)
{
    std::mutex oMutex;
    for (auto _ : a_rState)
    {
        const std::lock_guard<std::mutex> oLock(oMutex);
        benchmark::ClobberMemory();
    }
}

// Both are recursive here: the peer that matches the kernel mutex's semantics.
void BM_StdRecursiveMutexLockUnlock(benchmark::State& a_rState)
{
    std::recursive_mutex oMutex;
    for (auto _ : a_rState)
    {
        oMutex.lock();
        benchmark::ClobberMemory();
        oMutex.unlock();
    }
}
} // namespace

BENCHMARK(BM_zCMutexLockUnlock);
BENCHMARK(BM_StdMutexLockUnlock);
BENCHMARK(BM_StdRecursiveMutexLockUnlock);
BENCHMARK(BM_zCMutexLockGuard);
BENCHMARK(BM_StdMutexLockGuard);
