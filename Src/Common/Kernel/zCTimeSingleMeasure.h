#pragma once

// Logs how long its scope took: at destruction an Info record on "General" with
// the name followed directly by the milliseconds and "ms" (the caller puts any
// separator into the name).

#include "Kernel/zCTStr.h"

class zCTimeSingleMeasure
{
public:
    // The name is not copied: it must outlive the measure.
    explicit zCTimeSingleMeasure(const zCTStr<char>& a_rsName);
    ~zCTimeSingleMeasure() { _Log(); }
    zCTimeSingleMeasure(const zCTimeSingleMeasure&) = delete;
    zCTimeSingleMeasure& operator=(const zCTimeSingleMeasure&) = delete;

private:
    void _Log() const;

    zInt64 m_i64StartTime;
    const zCTStr<char>* m_psName;
};
