#pragma once

// The scene's queue of pending game-call occurrences, a step of its scaled
// scheduler. Occurrences are kept sorted by due time (scene seconds); a new one
// goes before those already due at the same time. Each run takes every
// occurrence that has fallen due from the head, also those queued while it runs.
// The last occurrence of each due time is also indexed by that time, so that a
// new one finds its place without walking the list: thousands wait at once.

#include "Engine/zCGameCallSignalInfo.h"
#include "Kernel/zCTNodeMap.h"
#include "Kernel/zCTTinyNodeList.h"
#include "Kernel/zIScheduleStep.h"

class zIGameCall;

// One pending occurrence of a call; indexed by its time while it is the last of
// its time.
class zCGameCallRecord : public zCTTinyNode<zCGameCallRecord>, public zCTNodeMapNodeBase<float, zCGameCallRecord>
{
public:
    zIGameCall* m_pCall = nullptr;
    zCGameCallSignalInfo m_oInfo;
    float m_fTime = -1.0f;
};

class zCGameCallScheduleStep : public zIScheduleStep
{
public:
    static constexpr zInt c_iPriority = -2000;
    // Occurrences queued during one run that the run takes as well; beyond them,
    // calls that keep firing each other without delay wait for the next frame.
    static constexpr zUInt c_uMaxQueuedInRun = 10000;

    zCGameCallScheduleStep() : zIScheduleStep(c_iPriority) {}
    zCGameCallScheduleStep(const zCGameCallScheduleStep&) = delete;
    zCGameCallScheduleStep& operator=(const zCGameCallScheduleStep&) = delete;
    ~zCGameCallScheduleStep() override;

    void AddCallOccurrence(zIGameCall& a_rCall, const zCGameCallSignalInfo& a_rInfo, float a_fTime);
    void StepRun(const zSTime& a_rTime) override;
    // Drops every pending occurrence of the call without running it.
    void RemoveCall(const zIGameCall& a_rCall);
    void Clear();

    zUInt GetPendingCount() const { return m_uCount; }
    // The first pending occurrence, null when none; the rest follow by GetNext.
    const zCGameCallRecord* GetFirstRecord() const { return m_lRecords.GetFirst(); }
    bool IsEmpty() const { return m_lRecords.IsEmpty(); }

private:
    // The last record whose time is below the time, null when none is.
    zCGameCallRecord* _FindLastBefore(float a_fTime) const;
    // Takes the unlinked record out of the index; the previous record of the list,
    // when of the same time, becomes the last of that time.
    void _Unindex(zCGameCallRecord& a_rRecord, zCGameCallRecord* a_pPrevious);

    zCTTinyNodeList<zCGameCallRecord> m_lRecords;
    zCTNodeMapBase<float, zCGameCallRecord> m_oLastOfTime;
    zUInt m_uCount = 0;
};
