#include "Kernel/zCTimerRecorder.h"

#include "Kernel/zLog.h"

void zCTimerSnapshot::debugLog() const
{
    zLOG_INFO("Snapshot : {}", m_sName);
    for (zUInt uEntry = 0; uEntry < m_vEntries.GetLength(); ++uEntry)
        zLOG_INFO(" {} timer : {} us", m_vEntries[uEntry].m_sName, m_vEntries[uEntry].m_dMicroTime);
}

void zCTimerRecorder::MakeSnapshot(const zCTStr<char>& a_rsName, zCTimerSnapshot& a_rSnapshot) const
{
    a_rSnapshot.m_sName = a_rsName;
    a_rSnapshot.m_vEntries.Clear();
    for (const zCTVector<zITimer*>* pvpTimers : {&m_vpTimers, &m_vpGpuTimers})
    {
        for (zUInt uTimer = 0; uTimer < pvpTimers->GetLength(); ++uTimer)
        {
            zCTimerSnapshot::zSEntry& rEntry = a_rSnapshot.m_vEntries.AddDefault();
            (*pvpTimers)[uTimer]->AppendFullName(rEntry.m_sName);
            rEntry.m_dMicroTime = (*pvpTimers)[uTimer]->GetAverageMicroTime();
        }
    }
}
