#include "Kernel/zCTicker.h"

#include "Kernel/zLog.h"
#include "Kernel/zSystemClock.h"

namespace
{
// The time-stamp counter here is the performance counter itself, so its
// frequency is known without busy-waiting a second at every start.
zCTicker g_oGlobalTicker{double(zSystemClock::QueryPerformanceFrequency())};

zInt32 g_i32TickerMeasureDepth = 0;

void _AppendIndent(zCTString<char>& a_rsOut)
{
    for (zInt32 iLevel = 1; iLevel < g_i32TickerMeasureDepth; ++iLevel)
        a_rsOut += "    ";
}
} // namespace

zCTicker::zCTicker() : m_dFrequency(_SampleFrequency(10, 100))
{
}

zUInt64 zCTicker::GetTicks()
{
    return zSystemClock::ReadTimeStampCounter();
}

zUInt64 zCTicker::_MeasureTicks(zInt64 a_i64Counts)
{
    const zInt64 i64Start = zSystemClock::QueryPerformanceCounter();
    const zUInt64 u64StartTicks = GetTicks();
    while (zSystemClock::QueryPerformanceCounter() - i64Start < a_i64Counts)
    {
    }
    return GetTicks() - u64StartTicks;
}

double zCTicker::_SampleFrequency(zUInt32 a_uSampleCount, zUInt32 a_uSampleLengthMs)
{
    const zInt64 i64Frequency = zSystemClock::QueryPerformanceFrequency();
    if (i64Frequency <= 0) [[unlikely]]
    {
        zAssertion::_Fail("bQueryFreqSucceeded != FALSE", "bQueryFreqSucceeded != FALSE", zCODE_REF);
        return 0.0;
    }
    if (a_uSampleCount == 0 || a_uSampleLengthMs == 0) [[unlikely]]
        return 0.0;
    zUInt64 u64Sum = 0;
    for (zUInt32 uSample = 0; uSample < a_uSampleCount; ++uSample)
        u64Sum += _MeasureTicks(i64Frequency * a_uSampleLengthMs / 1000);
    return double(u64Sum) * 1000.0 / (double(a_uSampleCount) * double(a_uSampleLengthMs));
}

double zCTicker::GetFrequency() const
{
    zASSERT(m_dFrequency > 0.0);
    return m_dFrequency;
}

zUInt64 zCTicker::SecondsToTicks(double a_dSeconds) const
{
    return zUInt64(a_dSeconds * GetFrequency());
}

double zCTicker::TicksToSeconds(zUInt64 a_u64Ticks) const
{
    const double dFrequency = GetFrequency();
    return dFrequency > 0.0 ? double(a_u64Ticks) / dFrequency : 0.0;
}

zInt64 zCTicker::TicksToMicroTime(zUInt64 a_u64Ticks) const
{
    const double dFrequency = GetFrequency();
    return dFrequency > 0.0 ? zInt64(double(a_u64Ticks) * 1000000.0 / dFrequency) : 0;
}

zCTicker& zCTicker::GetGlobal()
{
    return g_oGlobalTicker;
}

zCTickerMeasure::zCTickerMeasure(const zCTStr<char>& a_rsName, zInt64 a_i64ThresholdUs, bool a_bStartNow,
                                 bool a_bLogStart)
    : m_sName(a_rsName), m_i64ThresholdUs(a_i64ThresholdUs), m_bLogStart(a_bLogStart)
{
    if (a_bStartNow)
        Start();
}

zCTickerMeasure::~zCTickerMeasure()
{
    if (IsStarted())
        Stop();
}

void zCTickerMeasure::Start()
{
    if (!IsStarted())
        ++g_i32TickerMeasureDepth;
    if (m_bLogStart && m_sName.IsNotEmpty())
    {
        zCTString<char> sText;
        _AppendIndent(sText);
        sText += m_sName;
        sText += " : Starting";
        zLOG_INFO("{0}", sText);
    }
    m_u64StartTicks = zCTicker::GetTicks();
}

zUInt64 zCTickerMeasure::Stop()
{
    const zUInt64 u64Ticks = zCTicker::GetTicks();
    zASSERT(IsStarted());
    if (!IsStarted()) [[unlikely]]
        return 0;
    const zUInt64 u64Elapsed = u64Ticks - m_u64StartTicks;
    if (m_sName.IsNotEmpty())
    {
        const zInt64 i64MicroTime = zCTicker::GetGlobal().TicksToMicroTime(u64Elapsed);
        if (i64MicroTime >= m_i64ThresholdUs)
        {
            zCTString<char> sText;
            _AppendIndent(sText);
            zStringFormat(sText, "{0} : {1}ms", m_sName, i64MicroTime / 1000);
            zLOG_INFO("{0}", sText);
        }
    }
    m_u64StartTicks = 0;
    --g_i32TickerMeasureDepth;
    return u64Elapsed;
}

zInt32 zCTickerMeasure::GetDepth()
{
    return g_i32TickerMeasureDepth;
}
