#pragma once

// The clocks and calendar conversions the time code expects of the system, in
// Windows' forms: a performance counter and its frequency, a time-stamp counter, a
// millisecond multimedia timer, file times (100 ns ticks since 1601-01-01 UTC) and
// calendar records laid out as SYSTEMTIME. The monotonic clock stands for every
// counter (its frequency is 1 000 000 000); the real-time clock and the C run
// time's local time give the calendar.

#include "Kernel/zTypes.h"

// A calendar record in the layout of SYSTEMTIME; the day of week counts from 0,
// Sunday.
struct zSSystemTime
{
    zUInt16 m_u16Year = 0;
    zUInt16 m_u16Month = 0;
    zUInt16 m_u16DayOfWeek = 0;
    zUInt16 m_u16Day = 0;
    zUInt16 m_u16Hour = 0;
    zUInt16 m_u16Minute = 0;
    zUInt16 m_u16Second = 0;
    zUInt16 m_u16Milliseconds = 0;
};

namespace zSystemClock
{
// 100 ns ticks between 1601-01-01 and 1970-01-01.
constexpr zUInt64 c_u64FileTimeOf1970 = 116444736000000000ull;
constexpr zInt64 c_i64FileTicksPerSecond = 10000000;

zInt64 QueryPerformanceCounter();
zInt64 QueryPerformanceFrequency();
// The tickers' counter: the same clock as the performance counter.
zUInt64 ReadTimeStampCounter();
// Milliseconds of the monotonic clock; wraps after about 49.7 days.
zUInt32 TimeGetTime();
zUInt64 GetSystemTimeAsFileTime();
void GetSystemTime(zSSystemTime& a_rTime);
void GetLocalTime(zSSystemTime& a_rTime);
// False for file times at or above 2^63 (as the system refuses them).
bool FileTimeToSystemTime(zUInt64 a_u64FileTime, zSSystemTime& a_rTime);
// Shifts a UTC file time by the local offset in force at that time; false when the
// result leaves the file-time range.
bool FileTimeToLocalFileTime(zUInt64 a_u64FileTime, zUInt64& a_ru64LocalFileTime);

// Tests drive the clocks: each function that is set replaces its clock (nanoseconds
// since an origin of the caller's choice for the monotonic one, since 1970 for the
// real-time one, ticks for the time-stamp counter). Null restores the system's clocks.
struct zSOverride
{
    zInt64 (*m_pfMonotonicNs)() = nullptr;
    zInt64 (*m_pfRealtimeNs)() = nullptr;
    zUInt64 (*m_pfTimeStampCounter)() = nullptr;
};
void _SetOverride(const zSOverride* a_pOverride);
} // namespace zSystemClock
