#pragma once

// An event that wakes every thread waiting on it. It stays set until the last
// of the threads that were waiting leaves, which resets it; a Signal with no
// waiter leaves it set for the next Wait.

#include "Kernel/zTypes.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

class zCEvent
{
public:
    static constexpr zInt64 c_i64Infinite = 0x7FFFFFFFFFFFFFFFll;

    zCEvent();
    ~zCEvent();
    zCEvent(const zCEvent&) = delete;
    zCEvent& operator=(const zCEvent&) = delete;

    void Initialize();
    void Terminate();

    void Signal();
    // Waits for a Signal or the time-out (microseconds, taken in whole
    // milliseconds; c_i64Infinite waits without time-out). A time-out and a
    // signal look the same to the caller.
    void Wait(zInt64 a_i64TimeOutUs = c_i64Infinite);

    // Threads currently inside Wait.
    zInt32 GetWaitersCount() const { return m_iWaitersCount.load(); }
    // Whether a Wait would return at once.
    bool IsSet();

private:
    bool m_bEvent = false; // the event exists (between Initialize and Terminate)
    bool m_bSignaled = false;
    std::atomic<zInt32> m_iWaitersCount{0};
    std::mutex m_oMutex;
    std::condition_variable m_oCondition;
};
