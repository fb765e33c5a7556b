#pragma once

// A step that fires a signal of callables with the frame time; handlers may attach
// and detach calls while it fires.

#include "Kernel/zCTSafeSignal1.h"
#include "Kernel/zIScheduleStep.h"

class zCSignalScheduleStep : public zIScheduleStep
{
public:
    using zTSignal = zCTCallSafeSignal1<const zSTime&, void>;
    using zTCall = zCTCall1<const zSTime&, void>;

    static constexpr zInt c_iDefaultPriority = 300;

    zCSignalScheduleStep() : zIScheduleStep(c_iDefaultPriority) {}
    explicit zCSignalScheduleStep(zInt a_iPriority) : zIScheduleStep(a_iPriority) {}

    void StepRun(const zSTime& a_rTime) override { m_oSignal.Call(a_rTime); }

    // The kernel's animation step on the main scheduler (sound fades attach to its
    // signal): set by the global function of priority 3000, null outside its span.
    static zCSignalScheduleStep* GetAnimationStep();

    zTSignal m_oSignal;
};
