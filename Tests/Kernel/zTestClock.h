#pragma once

// A clock the test sets: while it lives, the system clocks read its values (the
// monotonic one advances by a fixed step at every reading when asked, so that
// busy-waits end; the time-stamp counter reads it, scaled, without advancing it).

#include "Kernel/zSystemClock.h"

#include <atomic>

class zCTestClock
{
public:
    zCTestClock()
    {
        ms_i64MonotonicNs = 0;
        ms_i64MonotonicStepNs = 0;
        ms_i64RealtimeNs = 0;
        ms_u64TicksPerNs = 1;
        zSystemClock::_SetOverride(&ms_oOverride);
    }
    ~zCTestClock() { zSystemClock::_SetOverride(nullptr); }
    zCTestClock(const zCTestClock&) = delete;
    zCTestClock& operator=(const zCTestClock&) = delete;

    void SetMonotonicNs(zInt64 a_i64Ns) { ms_i64MonotonicNs = a_i64Ns; }
    void AdvanceMonotonicNs(zInt64 a_i64Ns) { ms_i64MonotonicNs += a_i64Ns; }
    void AdvanceMonotonicUs(zInt64 a_i64Us) { ms_i64MonotonicNs += a_i64Us * 1000; }
    void SetMonotonicStepNs(zInt64 a_i64Ns) { ms_i64MonotonicStepNs = a_i64Ns; }
    void SetTicksPerNs(zUInt64 a_u64Ticks) { ms_u64TicksPerNs = a_u64Ticks; }
    void SetRealtimeNs(zInt64 a_i64Ns) { ms_i64RealtimeNs = a_i64Ns; }
    void SetRealtimeSeconds(zInt64 a_i64Seconds) { ms_i64RealtimeNs = a_i64Seconds * 1000000000; }
    void AdvanceRealtimeUs(zInt64 a_i64Us) { ms_i64RealtimeNs += a_i64Us * 1000; }

private:
    static zInt64 _Monotonic() { return ms_i64MonotonicNs.fetch_add(ms_i64MonotonicStepNs); }
    static zInt64 _Realtime() { return ms_i64RealtimeNs; }
    static zUInt64 _Ticks() { return zUInt64(ms_i64MonotonicNs.load()) * ms_u64TicksPerNs; }

    static inline std::atomic<zInt64> ms_i64MonotonicNs{0};
    static inline std::atomic<zInt64> ms_i64MonotonicStepNs{0};
    static inline std::atomic<zInt64> ms_i64RealtimeNs{0};
    static inline std::atomic<zUInt64> ms_u64TicksPerNs{1};
    static inline const zSystemClock::zSOverride ms_oOverride{&_Monotonic, &_Realtime, &_Ticks};
};
