#pragma once

// Profiling clocks: a ticker turns time-stamp-counter ticks into seconds and
// microseconds; a ticker measure logs how long a named piece of code took,
// indented by nesting.

#include "Kernel/zCTString.h"

class zCTicker
{
public:
    // Samples the frequency: ten samples of 100 ms, busy-waiting a second.
    zCTicker();
    explicit zCTicker(double a_dFrequency) : m_dFrequency(a_dFrequency) {}

    static zUInt64 GetTicks();
    // Ticks per second, counted against the performance counter.
    static double _SampleFrequency(zUInt32 a_uSampleCount, zUInt32 a_uSampleLengthMs);
    // Busy-waits until the performance counter has advanced by the counts; returns
    // the ticks that passed.
    static zUInt64 _MeasureTicks(zInt64 a_i64Counts);

    double GetFrequency() const;
    zUInt64 SecondsToTicks(double a_dSeconds) const;
    double TicksToSeconds(zUInt64 a_u64Ticks) const;
    zInt64 TicksToMicroTime(zUInt64 a_u64Ticks) const;

    // The kernel's ticker, which every timer uses by default.
    static zCTicker& GetGlobal();

    double m_dFrequency;
};

class zCTickerMeasure
{
public:
    // Logs at stop when the duration reaches the threshold (microseconds), and at
    // start too with the log-start flag.
    explicit zCTickerMeasure(const zCTStr<char>& a_rsName, zInt64 a_i64ThresholdUs = 0, bool a_bStartNow = true,
                             bool a_bLogStart = false);
    ~zCTickerMeasure();
    zCTickerMeasure(const zCTickerMeasure&) = delete;
    zCTickerMeasure& operator=(const zCTickerMeasure&) = delete;

    void Start();
    // Returns the elapsed ticks.
    zUInt64 Stop();
    bool IsStarted() const { return m_u64StartTicks != 0; }

    // The process-wide nesting depth (one thread at a time).
    static zInt32 GetDepth();

private:
    zUInt64 m_u64StartTicks = 0;
    zCTString<char> m_sName;
    zInt64 m_i64ThresholdUs;
    bool m_bLogStart;
};
