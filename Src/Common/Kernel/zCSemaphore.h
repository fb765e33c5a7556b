#pragma once

// A counting semaphore with a maximum count, starting at 0. Constructed with a
// maximum it is ready; the uninitialised form must be initialised explicitly.

#include "Kernel/zTypes.h"

#include <atomic>

class zCSemaphore
{
public:
    static constexpr zInt32 c_iDefaultMaxCount = 0x100000;

    // Initialised with the default maximum.
    zCSemaphore();
    explicit zCSemaphore(zInt32 a_iMaxCount);
    // Only zeroes the fields; Initialize comes later.
    struct zSUninitialized
    {
    };
    explicit zCSemaphore(zSUninitialized) {}
    ~zCSemaphore();
    zCSemaphore(const zCSemaphore&) = delete;
    zCSemaphore& operator=(const zCSemaphore&) = delete;

    void Initialize(zInt32 a_iMaxCount = c_iDefaultMaxCount);
    void Terminate();
    bool IsInitialized() const { return m_bInitialized; }

    // Waits until the count is positive and takes one unit.
    void Acquire();
    // Takes one unit without waiting (the count argument is not used); false when
    // the count was 0.
    bool TryAcquire(zInt32 a_iCount = 1);
    // Adds the count; a count that would pass the maximum adds nothing and is
    // reported. 0 does nothing.
    void Release(zInt32 a_iCount = 1);

    zInt32 GetCount() const { return m_iCount.load(std::memory_order_relaxed); }

private:
    bool _TryTake();

    bool m_bInitialized = false;
    std::atomic<zInt32> m_iCount{0};
    zInt32 m_iMaxCount = 0;
};
