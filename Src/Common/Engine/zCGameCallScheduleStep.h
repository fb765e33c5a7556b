#pragma once

// The scene's queue of pending game-call occurrences, a step of its scaled
// scheduler. Occurrences are kept sorted by due time (scene seconds); a new one
// goes before those already due at the same time. Each run takes every
// occurrence that has fallen due from the head, also those queued while it runs.

#include "Engine/zCGameCallSignalInfo.h"
#include "Kernel/zCTTinyNodeList.h"
#include "Kernel/zIScheduleStep.h"

class zIGameCall;

// One pending occurrence of a call.
class zCGameCallRecord : public zCTTinyNode<zCGameCallRecord>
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
    bool IsEmpty() const { return m_lRecords.IsEmpty(); }

private:
    zCTTinyNodeList<zCGameCallRecord> m_lRecords;
    zUInt m_uCount = 0;
};
