#pragma once

// Calendar time (seconds since 1970), file times, dates from both, month lengths,
// the current date in text, and durations in microseconds written with a unit.

#include "Kernel/zCDate.h"

namespace zTime
{
// The display units of durations, as their number of microseconds.
constexpr zInt64 S = 1000000;
constexpr zInt64 Ms = 1000;
constexpr zInt64 Us = 1;
} // namespace zTime

// How a duration in microseconds is written.
class zCMicroTimeFormatStyle
{
public:
    zInt64 m_iDisplayUnit = zTime::Us;
    zUInt32 m_uDecimals = 2;
    bool m_bShowUnit = true;
    // From microseconds, 1,000 and more show in milliseconds and 1,000,000 and more
    // in seconds; from milliseconds, 1,000,000 and more show in seconds.
    bool m_bAutomaticUnit = true;
    char m_cUnitSeparator = ' '; // 0 for none

    static const zCMicroTimeFormatStyle& GetDefault();
};

namespace zTime
{
// asserts a month of 1 to 12; 31 after a continued assertion.
zUInt16 GetLastDayOfMonth(zUInt16 a_u16Year, zUInt16 a_u16Month);
bool IsLeapYear(zUInt16 a_u16Year);

// Seconds since 1970-01-01 UTC.
zInt64 GetCurrentTime();
zUInt64 TimeToFileTime(zInt64 a_i64Time);
zInt64 FileTimeToTime(zUInt64 a_u64FileTime);
void GetUtcDateFromTime(zCDate& a_rDate, zInt64 a_i64Time);
void GetLocalSystemDateFromTime(zCDate& a_rDate, zInt64 a_i64Time);
zCDate GetUtcDate();
zCDate GetLocalDate();
// Appends the current local date and time in style "f".
void FormatCurrentLocalDate(zCTString<char>& a_rsOut);
// Appends the current UTC date and time in the style (null: "t"); only the style's
// seconds flag is consulted.
void FormatCurrentUtcDate(zCTString<char>& a_rsOut, const zCDateFormatStyle* a_pStyle = nullptr);
// Appends a duration in microseconds (null style: the default one).
void FormatMicroTime(zCTString<char>& a_rsOut, zInt64 a_i64MicroTime, const zCMicroTimeFormatStyle* a_pStyle = nullptr);

// The system clock in microseconds; only differences of two readings mean anything.
zInt64 GetSystemMicroTime();
// The multimedia timer (milliseconds, wrapping after about 49.7 days) in microseconds.
zInt64 GetMultimediaMicroTime();
} // namespace zTime
