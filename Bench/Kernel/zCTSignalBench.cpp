// Firing a plain and a safe signal against calling a vector of std::function
// that reach the same member of the same receivers.

#include "Kernel/zCTSafeSignal1.h"
#include "Kernel/zCTSignal1.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace
{
struct zCReceiver
{
    void OnValue(zInt a_iValue) { m_iTotal += a_iValue; }
    zInt64 m_iTotal = 0;
};

using zCValueCall = zCTCall1<zInt, void>;

template <class t_Signal>
void BM_Signal(benchmark::State& a_rState)
{
    std::vector<zCReceiver> vReceivers(zSizeT(a_rState.range(0)));
    t_Signal oSignal;
    for (zCReceiver& rReceiver : vReceivers)
        oSignal.Add(zCValueCall::FromMethod<&zCReceiver::OnValue>(rReceiver));
    // Handlers could reach the signal, as in real use: its list is read from memory.
    benchmark::DoNotOptimize(&oSignal);
    zInt iValue = 1;
    for (auto _ : a_rState)
    {
        oSignal.Call(iValue);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(vReceivers.front().m_iTotal);
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

void BM_StdFunction_Loop(benchmark::State& a_rState)
{
    std::vector<zCReceiver> vReceivers(zSizeT(a_rState.range(0)));
    std::vector<std::function<void(zInt)>> vCalls;
    for (zCReceiver& rReceiver : vReceivers)
        vCalls.emplace_back([pReceiver = &rReceiver](zInt a_iValue) { pReceiver->OnValue(a_iValue); });
    benchmark::DoNotOptimize(&vCalls);
    zInt iValue = 1;
    for (auto _ : a_rState)
    {
        for (const std::function<void(zInt)>& rCall : vCalls)
            rCall(iValue);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(vReceivers.front().m_iTotal);
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}
} // namespace

BENCHMARK_TEMPLATE(BM_Signal, zCTCallSignal1<zInt, void>)->Arg(8)->Arg(64)->Arg(1024);
BENCHMARK_TEMPLATE(BM_Signal, zCTCallSafeSignal1<zInt, void>)->Arg(8)->Arg(64)->Arg(1024);
BENCHMARK(BM_StdFunction_Loop)->Arg(8)->Arg(64)->Arg(1024);
