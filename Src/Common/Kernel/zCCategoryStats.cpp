#include "Kernel/zCCategoryStats.h"

#include "Kernel/zDebugger.h"

constinit zCCategoryStats zCCategoryStats::ms_oTable;

namespace
{
thread_local zUInt32 t_uCurrentCategory = 0;

// The table lives from the static initialisers to exit.
struct zSCategoryStatsLifetime
{
    zSCategoryStatsLifetime() { zCCategoryStats::Initialize(); }
    ~zSCategoryStatsLifetime() { zCCategoryStats::Terminate(); }
} g_oCategoryStatsLifetime;
} // namespace

zCCategoryStats& zCCategoryStats::Initialize()
{
    ms_oTable.m_uCount = 0;
    for (zSCategoryStatsEntry& rEntry : ms_oTable.m_aEntries)
        rEntry = zSCategoryStatsEntry();
    ms_oTable.m_bEnabled = 1;
    Register(0, zCTStrLiteral<char>("<default>"), zCt::u64Max);
    return ms_oTable;
}

void zCCategoryStats::Terminate()
{
    ms_oTable.m_bEnabled = 0;
    for (zSCategoryStatsEntry& rEntry : ms_oTable.m_aEntries)
        rEntry = zSCategoryStatsEntry();
    ms_oTable.m_uCount = 0;
}

zUInt zCCategoryStats::Register(zUInt32 a_uId, const zCTStr<char>& a_sName, zUInt64 a_u64UserData)
{
    if (!IsEnabled())
        return zCt::uMax;
    if (FindById(a_uId) != zCt::uMax || !a_sName.IsConst() || ms_oTable.m_uCount >= c_uRegisteredMax) [[unlikely]]
    {
        zDebugger::Break();
        return zCt::uMax;
    }
    const zUInt uIndex = ms_oTable.m_uCount++;
    zSCategoryStatsEntry& rEntry = ms_oTable.m_aEntries[uIndex];
    rEntry.m_uId = a_uId;
    rEntry.m_u64UserData = a_u64UserData;
    rEntry.m_sName = a_sName;
    return uIndex;
}

zUInt zCCategoryStats::FindById(zUInt32 a_uId)
{
    for (zUInt uIndex = 0; uIndex < ms_oTable.m_uCount; ++uIndex)
        if (ms_oTable.m_aEntries[uIndex].m_uId == a_uId)
            return uIndex;
    return zCt::uMax;
}

zCTBuffer<const zSCategoryStatsEntry> zCCategoryStats::GetEntries()
{
    return zCTBuffer<const zSCategoryStatsEntry>(ms_oTable.m_aEntries, ms_oTable.m_uCount);
}

zSCategoryStatsEntry* zCCategoryStats::_GetEntry(zUInt a_uIndex)
{
    if (!IsEnabled())
        return nullptr;
    if (a_uIndex >= ms_oTable.m_uCount) [[unlikely]]
    {
        zDebugger::Break();
        return nullptr;
    }
    return &ms_oTable.m_aEntries[a_uIndex];
}

void zCCategoryStats::Add(zUInt a_uIndex, zUInt64 a_u64Size)
{
    if (zSCategoryStatsEntry* pEntry = _GetEntry(a_uIndex))
    {
        ++pEntry->m_uLiveCount;
        ++pEntry->m_uAdded;
        pEntry->m_u64TotalSize += a_u64Size;
    }
}

void zCCategoryStats::Remove(zUInt a_uIndex, zUInt64 a_u64Size)
{
    if (zSCategoryStatsEntry* pEntry = _GetEntry(a_uIndex))
    {
        ++pEntry->m_uRemoved;
        if (pEntry->m_uLiveCount > 0)
            --pEntry->m_uLiveCount;
        pEntry->m_u64TotalSize = a_u64Size > pEntry->m_u64TotalSize ? 0 : pEntry->m_u64TotalSize - a_u64Size;
    }
}

void zCCategoryStats::Change(zUInt a_uIndex, zUInt64 a_u64OldSize, zUInt64 a_u64NewSize)
{
    if (zSCategoryStatsEntry* pEntry = _GetEntry(a_uIndex))
    {
        ++pEntry->m_uChanged;
        const zUInt64 u64Grown = pEntry->m_u64TotalSize + a_u64NewSize;
        pEntry->m_u64TotalSize = a_u64OldSize > u64Grown ? 0 : u64Grown - a_u64OldSize;
    }
}

void zCCategoryStats::AddCurrent(zUInt64 a_u64Size)
{
    Add(t_uCurrentCategory, a_u64Size);
}

void zCCategoryStats::RemoveCurrent(zUInt64 a_u64Size)
{
    Remove(t_uCurrentCategory, a_u64Size);
}

void zCCategoryStats::ChangeCurrent(zUInt64 a_u64OldSize, zUInt64 a_u64NewSize)
{
    Change(t_uCurrentCategory, a_u64OldSize, a_u64NewSize);
}

void zCCategoryStats::SetState(zUInt a_uIndex, zUInt64 a_u64TotalSize, zUInt32 a_uLiveCount)
{
    if (zSCategoryStatsEntry* pEntry = _GetEntry(a_uIndex))
    {
        pEntry->m_u64TotalSize = a_u64TotalSize;
        pEntry->m_uLiveCount = a_uLiveCount;
    }
}

void zCCategoryStats::SetUserData(zUInt a_uIndex, zUInt64 a_u64UserData)
{
    if (a_uIndex < ms_oTable.m_uCount)
        ms_oTable.m_aEntries[a_uIndex].m_u64UserData = a_u64UserData;
}

void zCCategoryStats::EndPeriod(zUInt32 a_uStepsCount)
{
    if (a_uStepsCount == 0) [[unlikely]]
    {
        zDebugger::Break();
        return;
    }
    for (zUInt uIndex = 0; uIndex < ms_oTable.m_uCount; ++uIndex)
    {
        zSCategoryStatsEntry& rEntry = ms_oTable.m_aEntries[uIndex];
        rEntry.m_uAddedPerStep = rEntry.m_uAdded / a_uStepsCount;
        rEntry.m_uChangedPerStep = rEntry.m_uChanged / a_uStepsCount;
        rEntry.m_uRemovedPerStep = rEntry.m_uRemoved / a_uStepsCount;
        rEntry.m_uAdded = 0;
        rEntry.m_uChanged = 0;
        rEntry.m_uRemoved = 0;
    }
}

zSCategoryStatsScope& zCCategoryStats::PushCurrent(zSCategoryStatsScope& a_rScope, zUInt a_uIndex)
{
    a_rScope.m_uPrevious = t_uCurrentCategory;
    a_rScope.m_uCurrent = a_uIndex;
    t_uCurrentCategory = a_uIndex;
    return a_rScope;
}

void zCCategoryStats::PopCurrent(const zSCategoryStatsScope& a_rScope)
{
    t_uCurrentCategory = a_rScope.m_uPrevious;
}
