// The fixed-size pools against the C heap, for one object at a time and for
// batches, at a few sizes.

#include "Kernel/zCFreeAllocator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
constexpr int c_iBatch = 64;

zCFreeAllocator& SharedPool(zUInt a_uSize)
{
    if (!zCFreeAllocator::AllInitialized())
        zCFreeAllocator::InitializeAll();
    return zCFreeAllocator::GetOrRequest(a_uSize);
}

void BM_PoolPair(benchmark::State& a_rState)
{
    zCFreeAllocator& rPool = SharedPool(zUInt(a_rState.range(0)));
    for (auto _ : a_rState)
    {
        void* pObject = rPool.Allocate();
        benchmark::DoNotOptimize(pObject);
        rPool.Deallocate(pObject);
    }
}

void BM_MallocPair(benchmark::State& a_rState)
{
    const zSizeT stSize = zSizeT(a_rState.range(0));
    for (auto _ : a_rState)
    {
        void* pObject = std::malloc(stSize);
        benchmark::DoNotOptimize(pObject);
        std::free(pObject);
    }
}

void BM_PoolBatch(benchmark::State& a_rState)
{
    zCFreeAllocator& rPool = SharedPool(zUInt(a_rState.range(0)));
    void* apObjects[c_iBatch];
    for (auto _ : a_rState)
    {
        for (void*& rpObject : apObjects)
            rpObject = rPool.Allocate();
        benchmark::DoNotOptimize(apObjects);
        for (void* pObject : apObjects)
            rPool.Deallocate(pObject);
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * c_iBatch);
}

void BM_MallocBatch(benchmark::State& a_rState)
{
    const zSizeT stSize = zSizeT(a_rState.range(0));
    void* apObjects[c_iBatch];
    for (auto _ : a_rState)
    {
        for (void*& rpObject : apObjects)
            rpObject = std::malloc(stSize);
        benchmark::DoNotOptimize(apObjects);
        for (void* pObject : apObjects)
            std::free(pObject);
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * c_iBatch);
}

// An object's own pool: no lock.
void BM_PrivatePoolPair(benchmark::State& a_rState)
{
    SharedPool(8);
    zCFreeAllocator oPool;
    oPool.Initialize(false);
    oPool.Request(zUInt(a_rState.range(0)));
    for (auto _ : a_rState)
    {
        void* pObject = oPool.Allocate();
        benchmark::DoNotOptimize(pObject);
        oPool.Deallocate(pObject);
    }
    oPool.Terminate();
}

void BM_PrivatePoolBatch(benchmark::State& a_rState)
{
    SharedPool(8);
    zCFreeAllocator oPool;
    oPool.Initialize(false);
    oPool.Request(zUInt(a_rState.range(0)));
    void* apObjects[c_iBatch];
    for (auto _ : a_rState)
    {
        for (void*& rpObject : apObjects)
            rpObject = oPool.Allocate();
        benchmark::DoNotOptimize(apObjects);
        for (void* pObject : apObjects)
            oPool.Deallocate(pObject);
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * c_iBatch);
    oPool.Terminate();
}
} // namespace

BENCHMARK(BM_PoolPair)->Arg(16)->Arg(64)->Arg(208);
BENCHMARK(BM_MallocPair)->Arg(16)->Arg(64)->Arg(208);
BENCHMARK(BM_PrivatePoolPair)->Arg(16)->Arg(64)->Arg(208);
BENCHMARK(BM_PoolBatch)->Arg(16)->Arg(64)->Arg(208);
BENCHMARK(BM_MallocBatch)->Arg(16)->Arg(64)->Arg(208);
BENCHMARK(BM_PrivatePoolBatch)->Arg(16)->Arg(64)->Arg(208);
