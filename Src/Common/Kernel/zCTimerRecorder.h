#pragma once

// Snapshots of registered timers: for each timer its full name and mean duration.

#include "Kernel/zCTVector.h"
#include "Kernel/zCTimer2.h"

class zCTimerSnapshot
{
public:
    struct zSEntry
    {
        zCTString<char> m_sName;
        double m_dMicroTime = 0.0;
    };

    // "Snapshot : <name>", then " <timer> timer : <duration> us" per entry, at Info.
    void debugLog() const;

    zCTString<char> m_sName;
    zCTVector<zSEntry> m_vEntries;
};

class zCTimerRecorder
{
public:
    void AddTimer(zITimer& a_rTimer) { m_vpTimers.AddCopy(&a_rTimer); }
    // The second array, taken after the first (the render side's GPU timers).
    void AddGpuTimer(zITimer& a_rTimer) { m_vpGpuTimers.AddCopy(&a_rTimer); }

    void MakeSnapshot(const zCTStr<char>& a_rsName, zCTimerSnapshot& a_rSnapshot) const;

private:
    zCTVector<zITimer*> m_vpTimers;
    zCTVector<zITimer*> m_vpGpuTimers;
};
