// The deferred message queue of a scene against a std::deque of std::function:
// posting and dispatching 1k, 10k and 100k messages to 64 targets, and removing
// the messages of one target from queues of 10k and 100k. Heap allocations are
// counted: the queue takes its messages from the scene's pool, so once the pool
// holds enough blocks a message costs no allocation.

#include "Basis/zIGameScene.h"
#include "Kernel/zCFreeAllocator.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>

namespace
{
std::atomic<zUInt64> g_uHeapAllocations{0};
} // namespace

// Every heap allocation of the process is counted. Kept out of line, where the
// compiler cannot pair an inlined free with the new.
[[gnu::noinline]] void* operator new(std::size_t a_stSize)
{
    g_uHeapAllocations.fetch_add(1, std::memory_order_relaxed);
    void* pBlock = std::malloc(a_stSize != 0 ? a_stSize : 1);
    if (pBlock == nullptr)
        std::abort();
    return pBlock;
}
[[gnu::noinline]] void operator delete(void* a_pBlock) noexcept
{
    std::free(a_pBlock);
}
[[gnu::noinline]] void operator delete(void* a_pBlock, std::size_t) noexcept
{
    std::free(a_pBlock);
}

namespace
{
constexpr zUInt c_uTargets = 64;

class zCBenchTarget
{
public:
    void OnMessage(const zCNativeUnion& a_rArg) { m_iSum += a_rArg.m_i32Value; }
    zInt64 m_iSum = 0;
};

zCBenchTarget g_aoTargets[c_uTargets];

// The peer keeps the target beside the call, so that one target's calls can be removed.
struct zSPeerMessage
{
    const void* m_pTarget;
    std::function<void()> m_fCall;
};

void _InitializePools()
{
    if (!zCFreeAllocator::AllInitialized())
        zCFreeAllocator::InitializeAll();
}

void _Post(zCMessage::zTQueue& a_rQueue, zUInt a_uIndex)
{
    zCMessage& rMessage = zCMessage::PostMessage(a_rQueue);
    rMessage.SetMethod<&zCBenchTarget::OnMessage>(g_aoTargets[a_uIndex % c_uTargets]);
    rMessage.m_oArg.m_i32Value = zInt32(a_uIndex);
}

void _PostPeer(std::deque<zSPeerMessage>& a_rQueue, zUInt a_uIndex)
{
    zCBenchTarget* pTarget = &g_aoTargets[a_uIndex % c_uTargets];
    const zInt32 iArg = zInt32(a_uIndex);
    // Two words of capture: std::function keeps them without an allocation.
    a_rQueue.push_back({pTarget, [pTarget, iArg]
                        {
                            zCNativeUnion oArg;
                            oArg.m_i32Value = iArg;
                            pTarget->OnMessage(oArg);
                        }});
}

void _DispatchPeer(std::deque<zSPeerMessage>& a_rQueue)
{
    while (!a_rQueue.empty())
    {
        zSPeerMessage oMessage = std::move(a_rQueue.front());
        a_rQueue.pop_front();
        oMessage.m_fCall();
    }
}

void _SetCounters(benchmark::State& a_rState, zUInt64 a_uAllocationsBefore, zUInt a_uMessages)
{
    const double dMessages = double(a_rState.iterations()) * double(a_uMessages);
    a_rState.SetItemsProcessed(zInt64(dMessages));
    a_rState.counters["allocs_per_msg"] = double(g_uHeapAllocations.load() - a_uAllocationsBefore) / dMessages;
}

void BM_MessageQueuePostDispatch(benchmark::State& a_rState)
{
    _InitializePools();
    const zUInt uCount = zUInt(a_rState.range(0));
    zIGameScene oScene;
    zCMessage::zTQueue& lQueue = oScene.GetMessageQueue();
    // Fills the pool once, as a running scene's queue has long done.
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        _Post(lQueue, uIndex);
    zCMessage::DispatchMessages(lQueue);
    const zUInt64 uAllocationsBefore = g_uHeapAllocations.load();
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            _Post(lQueue, uIndex);
        zCMessage::DispatchMessages(lQueue);
    }
    _SetCounters(a_rState, uAllocationsBefore, uCount);
    benchmark::DoNotOptimize(g_aoTargets[0].m_iSum);
}

void BM_DequePostDispatch(benchmark::State& a_rState)
{
    const zUInt uCount = zUInt(a_rState.range(0));
    std::deque<zSPeerMessage> lQueue;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        _PostPeer(lQueue, uIndex);
    _DispatchPeer(lQueue);
    const zUInt64 uAllocationsBefore = g_uHeapAllocations.load();
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            _PostPeer(lQueue, uIndex);
        _DispatchPeer(lQueue);
    }
    _SetCounters(a_rState, uAllocationsBefore, uCount);
    benchmark::DoNotOptimize(g_aoTargets[0].m_iSum);
}

// Times the removal only: filling before and emptying after are left out.
template <class t_Fill, class t_Remove, class t_Empty>
void _TimeRemoval(benchmark::State& a_rState, const t_Fill& a_fFill, const t_Remove& a_fRemove, const t_Empty& a_fEmpty)
{
    for (auto _ : a_rState)
    {
        a_rState.PauseTiming();
        a_fFill();
        a_rState.ResumeTiming();
        a_fRemove();
        a_rState.PauseTiming();
        a_fEmpty();
        a_rState.ResumeTiming();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

// One target of the 64 goes: a 64th of the queue.
void BM_MessageQueueRemoveTarget(benchmark::State& a_rState)
{
    _InitializePools();
    const zUInt uCount = zUInt(a_rState.range(0));
    zIGameScene oScene;
    zCMessage::zTQueue& lQueue = oScene.GetMessageQueue();
    _TimeRemoval(
        a_rState,
        [&]
        {
            for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
                _Post(lQueue, uIndex);
        },
        [&] { zCMessage::RemoveMessagesFor(lQueue, g_aoTargets[5]); }, [&] { zCMessage::ClearMessages(lQueue); });
}

// The same on a scene whose pool is new: its blocks are walked in the order they
// were made, where a long-used pool hands out its objects in the order they came
// back, and the walk through a queue larger than the caches misses at each step.
void BM_MessageQueueRemoveTargetNewPool(benchmark::State& a_rState)
{
    _InitializePools();
    const zUInt uCount = zUInt(a_rState.range(0));
    std::unique_ptr<zIGameScene> pScene;
    _TimeRemoval(
        a_rState,
        [&]
        {
            pScene = std::make_unique<zIGameScene>();
            for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
                _Post(pScene->GetMessageQueue(), uIndex);
        },
        [&] { zCMessage::RemoveMessagesFor(pScene->GetMessageQueue(), g_aoTargets[5]); },
        [&]
        {
            zCMessage::ClearMessages(pScene->GetMessageQueue());
            pScene.reset();
        });
}

void BM_DequeRemoveTarget(benchmark::State& a_rState)
{
    const zUInt uCount = zUInt(a_rState.range(0));
    std::deque<zSPeerMessage> lQueue;
    _TimeRemoval(
        a_rState,
        [&]
        {
            for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
                _PostPeer(lQueue, uIndex);
        },
        [&] {
            std::erase_if(lQueue,
                          [](const zSPeerMessage& a_rMessage) { return a_rMessage.m_pTarget == &g_aoTargets[5]; });
        },
        [&] { lQueue.clear(); });
}
} // namespace

BENCHMARK(BM_MessageQueuePostDispatch)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_DequePostDispatch)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_MessageQueueRemoveTarget)->Arg(10000)->Arg(100000);
BENCHMARK(BM_MessageQueueRemoveTargetNewPool)->Arg(10000)->Arg(100000);
BENCHMARK(BM_DequeRemoveTarget)->Arg(10000)->Arg(100000);
