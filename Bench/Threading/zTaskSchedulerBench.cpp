// A task set of N independent jobs on the main task scheduler against oneTBB's
// parallel_for and a plain serial loop, for tiny jobs and for jobs of about 50 us.
// The set goes through RunTaskSet, the path of every set the engine waits for
// (zRunOnMainTaskScheduler): queued and waited for while helping, or run on the
// calling thread when its class's items are known to be short. Times are
// wall-clock; the speed-up of a row is the serial time over its time.

#include "Threading/zCTaskScheduler.h"

#include <benchmark/benchmark.h>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace
{
// The process's task schedulers, started on first use and stopped at exit.
struct zSSchedulers
{
    zSSchedulers() { zCTaskScheduler::_InitializeAll(true); }
    ~zSSchedulers() { zCTaskScheduler::_InitializeAll(false); }
};

void _StartSchedulers()
{
    static zSSchedulers s_oSchedulers;
}

// A tiny job: one multiply-add on its own element.
struct zSTinyJob
{
    static void Run(std::vector<float>& a_rvData, zUInt32 a_uItem)
    {
        a_rvData[a_uItem] = a_rvData[a_uItem] * 1.0001f + 0.5f;
    }
};

// A job of about 50 us of arithmetic; the iteration count is calibrated once.
std::uint64_t _Spin(std::uint64_t a_u64Seed, std::uint64_t a_u64Iterations)
{
    std::uint64_t u64State = a_u64Seed | 1;
    for (std::uint64_t u64Step = 0; u64Step < a_u64Iterations; ++u64Step)
    {
        u64State ^= u64State << 13;
        u64State ^= u64State >> 7;
        u64State ^= u64State << 17;
    }
    return u64State;
}

std::uint64_t _GetIterationsFor50Us()
{
    static const std::uint64_t s_u64Iterations = []
    {
        std::uint64_t u64Iterations = 1000;
        for (;;)
        {
            const auto oStart = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(_Spin(12345, u64Iterations));
            const auto oElapsed = std::chrono::steady_clock::now() - oStart;
            if (oElapsed > std::chrono::milliseconds(20))
                return std::uint64_t(double(u64Iterations) * 50e3 /
                                     double(std::chrono::duration_cast<std::chrono::nanoseconds>(oElapsed).count()));
            u64Iterations *= 2;
        }
    }();
    return s_u64Iterations;
}

struct zS50UsJob
{
    static void Run(std::vector<float>& a_rvData, zUInt32 a_uItem)
    {
        a_rvData[a_uItem] = float(_Spin(a_uItem, _GetIterationsFor50Us()) & 0xFF);
    }
};

template <class t_Job>
class zCJobSet : public zITaskSet
{
public:
    zCJobSet(std::vector<float>& a_rvData) : zITaskSet(zUInt32(a_rvData.size())), m_rvData(a_rvData) {}
    void ExecuteRange(zCTaskSetPartition a_oPartition, zUInt32) override
    {
        for (zUInt32 uItem = a_oPartition.m_u32Start; uItem < a_oPartition.m_u32End; ++uItem)
            t_Job::Run(m_rvData, uItem);
    }

private:
    std::vector<float>& m_rvData;
};

template <class t_Job>
void BM_Serial(benchmark::State& a_rState)
{
    std::vector<float> vData(std::size_t(a_rState.range(0)), 1.0f);
    _GetIterationsFor50Us();
    for (auto _ : a_rState)
    {
        for (zUInt32 uItem = 0; uItem < zUInt32(vData.size()); ++uItem)
            t_Job::Run(vData, uItem);
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

template <class t_Job>
void BM_zTaskSet(benchmark::State& a_rState)
{
    _StartSchedulers();
    _GetIterationsFor50Us();
    zCTaskScheduler& rScheduler = zCTaskScheduler::GetMain();
    std::vector<float> vData(std::size_t(a_rState.range(0)), 1.0f);
    zCJobSet<t_Job> oSet(vData);
    for (auto _ : a_rState)
    {
        rScheduler.RunTaskSet(oSet);
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

// The same set handed with the grain size a caller of tiny items would give:
// about 2 us of them stay on the calling thread, larger sets take the learnt way.
constexpr zUInt32 c_uTinyGrainSize = 4096;

template <class t_Job>
void BM_zTaskSetGrain(benchmark::State& a_rState)
{
    _StartSchedulers();
    zCTaskScheduler& rScheduler = zCTaskScheduler::GetMain();
    std::vector<float> vData(std::size_t(a_rState.range(0)), 1.0f);
    zCJobSet<t_Job> oSet(vData);
    for (auto _ : a_rState)
    {
        rScheduler.RunTaskSet(oSet, c_uTinyGrainSize);
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

template <class t_Job>
void BM_TbbParallelFor(benchmark::State& a_rState)
{
    _GetIterationsFor50Us();
    std::vector<float> vData(std::size_t(a_rState.range(0)), 1.0f);
    for (auto _ : a_rState)
    {
        tbb::parallel_for(tbb::blocked_range<zUInt32>(0, zUInt32(vData.size())),
                          [&vData](const tbb::blocked_range<zUInt32>& a_rRange)
                          {
                              for (zUInt32 uItem = a_rRange.begin(); uItem != a_rRange.end(); ++uItem)
                                  t_Job::Run(vData, uItem);
                          });
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

void _Sizes(benchmark::internal::Benchmark* a_pBenchmark)
{
    for (int iCount : {1, 10, 100, 1000, 10000, 100000})
        a_pBenchmark->Arg(iCount);
    a_pBenchmark->UseRealTime();
}
} // namespace

BENCHMARK_TEMPLATE(BM_Serial, zSTinyJob)->Apply(_Sizes);
BENCHMARK_TEMPLATE(BM_zTaskSet, zSTinyJob)->Apply(_Sizes);
BENCHMARK_TEMPLATE(BM_zTaskSetGrain, zSTinyJob)->Apply(_Sizes);
BENCHMARK_TEMPLATE(BM_TbbParallelFor, zSTinyJob)->Apply(_Sizes);
BENCHMARK_TEMPLATE(BM_Serial, zS50UsJob)->Apply(_Sizes);
BENCHMARK_TEMPLATE(BM_zTaskSet, zS50UsJob)->Apply(_Sizes);
BENCHMARK_TEMPLATE(BM_TbbParallelFor, zS50UsJob)->Apply(_Sizes);
