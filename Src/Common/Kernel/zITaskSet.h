#pragma once

// A partitioned job: a number of items and a virtual ExecuteRange that processes a
// contiguous range of them. The task schedulers of the threading module cut a set
// into ranges and run them on their workers and on the thread that waits for it.
// The kernel reaches the main task scheduler only through the runner that the
// threading module installs while that scheduler runs.

#include "Kernel/zCTCall1.h"

#include <atomic>

// Items m_u32Start (inclusive) to m_u32End (exclusive); never empty.
class zCTaskSetPartition
{
public:
    zUInt32 m_u32Start = 0;
    zUInt32 m_u32End = 0;
};

class zITaskSet
{
public:
    zITaskSet() : m_uItemCount(1) {}
    explicit zITaskSet(zUInt32 a_uItemCount) : m_uItemCount(a_uItemCount) {}
    // A set must not die while any of its ranges is queued or running.
    virtual ~zITaskSet();
    zITaskSet(const zITaskSet&) = delete;
    zITaskSet& operator=(const zITaskSet&) = delete;

    // Runs concurrently for different ranges: touch only the range's data or data
    // protected otherwise. The thread index is 0 for a thread that waits while
    // helping, 1 to N for the workers.
    virtual void ExecuteRange(zCTaskSetPartition a_oPartition, zUInt32 a_uThreadIndex) = 0;

    zUInt32 GetItemCount() const { return m_uItemCount; }
    // Ranges queued or running; 0 once the set is done.
    zInt32 GetRunningCount() const { return m_i32RunningCount.load(std::memory_order_acquire); }
    bool IsDone() const { return GetRunningCount() == 0; }

    zUInt32 m_uItemCount;
    std::atomic<zInt32> m_i32RunningCount{0};
};
static_assert(sizeof(std::atomic<zInt32>) == 4);

// Queues the set on the main task scheduler and waits for it while helping.
using zTTaskSetRunner = zCTCall1<zITaskSet&, void>;
void zRunOnMainTaskScheduler(zITaskSet& a_rTaskSet);
// Installed by the threading module while its main scheduler runs; the empty
// callable removes it. Without a runner a set fails "IsInitialized()" and runs nothing.
void zSetMainTaskSetRunner(const zTTaskSetRunner& a_rRunner);
