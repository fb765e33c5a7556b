#pragma once

// A step that calls one callable with the frame time.

#include "Kernel/zCTCall1.h"
#include "Kernel/zIScheduleStep.h"

class zCCallScheduleStep : public zIScheduleStep
{
public:
    using zTCall = zCTCall1<const zSTime&, void>;

    zCCallScheduleStep() = default;
    explicit zCCallScheduleStep(const zTCall& a_rCall, zInt a_iPriority = 0)
        : zIScheduleStep(a_iPriority), m_oCall(a_rCall)
    {
    }

    // An empty callable is reported by the call itself.
    void StepRun(const zSTime& a_rTime) override { m_oCall.Call(a_rTime); }

    zTCall m_oCall;
};
