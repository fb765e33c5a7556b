#pragma once

// Size statistics by category: a process-wide table of named categories, each
// counting the sized items added, changed and removed in the current period,
// the live items and their total size, with per-step averages of the last
// period. A thread charges its "current" category, chosen by a caller up its
// call chain. The table exists from start-up to exit; the counting calls do
// nothing outside that time. Counters are plain integers: charging a category
// from several threads at once gives approximate counts.
//
// Misuse (a duplicate id, a name that is not const, a 128th category, an index
// beyond the count, a period of 0 steps) stops in the debugger and changes
// nothing.

#include "Kernel/zCTBuffer.h"
#include "Kernel/zCTStr.h"

struct zSCategoryStatsEntry
{
    zUInt32 m_uId = 0;
    zUInt32 m_uLiveCount = 0;
    zUInt32 m_uAdded = 0;
    zUInt32 m_uChanged = 0;
    zUInt32 m_uRemoved = 0;
    zUInt32 m_uAddedPerStep = 0;
    zUInt32 m_uChangedPerStep = 0;
    zUInt32 m_uRemovedPerStep = 0;
    zUInt64 m_u64TotalSize = 0;
    zUInt64 m_u64Reserved = 0;
    zUInt64 m_u64UserData = 0;
    zCTStr<char> m_sName;
};

// What PushCurrent replaced, for PopCurrent.
struct zSCategoryStatsScope
{
    zUInt32 m_uPrevious = 0;
    zUInt32 m_uCurrent = 0;
};

class zCCategoryStats
{
public:
    static constexpr zUInt c_uEntriesCount = 128;
    // Registration stops one short of the table's size.
    static constexpr zUInt c_uRegisteredMax = 127;

    constexpr zCCategoryStats() = default;

    // Resets the table, enables it and registers the default category "<default>".
    static zCCategoryStats& Initialize();
    static void Terminate();
    static bool IsEnabled() { return ms_oTable.m_bEnabled != 0; }

    // The new index, or all bits set when the table is disabled or refuses.
    static zUInt Register(zUInt32 a_uId, const zCTStr<char>& a_sName, zUInt64 a_u64UserData);
    // The first entry with that id, or all bits set.
    static zUInt FindById(zUInt32 a_uId);
    static zCTBuffer<const zSCategoryStatsEntry> GetEntries();

    static void Add(zUInt a_uIndex, zUInt64 a_u64Size);
    static void Remove(zUInt a_uIndex, zUInt64 a_u64Size);
    static void Change(zUInt a_uIndex, zUInt64 a_u64OldSize, zUInt64 a_u64NewSize);
    static void AddCurrent(zUInt64 a_u64Size);
    static void RemoveCurrent(zUInt64 a_u64Size);
    static void ChangeCurrent(zUInt64 a_u64OldSize, zUInt64 a_u64NewSize);
    static void SetState(zUInt a_uIndex, zUInt64 a_u64TotalSize, zUInt32 a_uLiveCount);
    // An index beyond the count is ignored silently.
    static void SetUserData(zUInt a_uIndex, zUInt64 a_u64UserData);
    // Averages the period's counters over the steps and starts a new period.
    static void EndPeriod(zUInt32 a_uStepsCount);

    static zSCategoryStatsScope& PushCurrent(zSCategoryStatsScope& a_rScope, zUInt a_uIndex);
    static void PopCurrent(const zSCategoryStatsScope& a_rScope);

private:
    static zSCategoryStatsEntry* _GetEntry(zUInt a_uIndex);

    zUInt32 m_uCount = 0;
    zSCategoryStatsEntry m_aEntries[c_uEntriesCount] = {};
    zUInt8 m_bEnabled = 0;

    static zCCategoryStats ms_oTable;
};
