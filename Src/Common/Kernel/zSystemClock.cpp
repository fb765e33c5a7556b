#include "Kernel/zSystemClock.h"

#include <atomic>
#include <ctime>

namespace
{
std::atomic<const zSystemClock::zSOverride*> g_pOverride{nullptr};

zInt64 _ReadClock(clockid_t a_eClock)
{
    timespec oTime;
    clock_gettime(a_eClock, &oTime);
    return zInt64(oTime.tv_sec) * 1000000000 + zInt64(oTime.tv_nsec);
}

zInt64 _MonotonicNs()
{
    const zSystemClock::zSOverride* pOverride = g_pOverride.load(std::memory_order_acquire);
    if (pOverride != nullptr && pOverride->m_pfMonotonicNs != nullptr) [[unlikely]]
        return pOverride->m_pfMonotonicNs();
    return _ReadClock(CLOCK_MONOTONIC);
}

zInt64 _RealtimeNs()
{
    const zSystemClock::zSOverride* pOverride = g_pOverride.load(std::memory_order_acquire);
    if (pOverride != nullptr && pOverride->m_pfRealtimeNs != nullptr) [[unlikely]]
        return pOverride->m_pfRealtimeNs();
    return _ReadClock(CLOCK_REALTIME);
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian), valid far on both sides.
void _CivilFromDays(zInt64 a_i64Days, zInt64& a_ri64Year, zUInt& a_ruMonth, zUInt& a_ruDay)
{
    const zInt64 i64Shifted = a_i64Days + 719468; // days since 0000-03-01
    const zInt64 i64Era = (i64Shifted >= 0 ? i64Shifted : i64Shifted - 146096) / 146097;
    const zUInt uDayOfEra = zUInt(i64Shifted - i64Era * 146097);
    const zUInt uYearOfEra = (uDayOfEra - uDayOfEra / 1460 + uDayOfEra / 36524 - uDayOfEra / 146096) / 365;
    const zUInt uDayOfYear = uDayOfEra - (365 * uYearOfEra + uYearOfEra / 4 - uYearOfEra / 100);
    const zUInt uMonthFromMarch = (5 * uDayOfYear + 2) / 153;
    a_ruDay = uDayOfYear - (153 * uMonthFromMarch + 2) / 5 + 1;
    a_ruMonth = uMonthFromMarch < 10 ? uMonthFromMarch + 3 : uMonthFromMarch - 9;
    a_ri64Year = zInt64(uYearOfEra) + i64Era * 400 + (a_ruMonth <= 2 ? 1 : 0);
}

void _FromTm(const tm& a_rTm, zUInt a_uMilliseconds, zSSystemTime& a_rTime)
{
    a_rTime.m_u16Year = zUInt16(a_rTm.tm_year + 1900);
    a_rTime.m_u16Month = zUInt16(a_rTm.tm_mon + 1);
    a_rTime.m_u16DayOfWeek = zUInt16(a_rTm.tm_wday);
    a_rTime.m_u16Day = zUInt16(a_rTm.tm_mday);
    a_rTime.m_u16Hour = zUInt16(a_rTm.tm_hour);
    a_rTime.m_u16Minute = zUInt16(a_rTm.tm_min);
    a_rTime.m_u16Second = zUInt16(a_rTm.tm_sec < 60 ? a_rTm.tm_sec : 59); // no leap second in the record
    a_rTime.m_u16Milliseconds = zUInt16(a_uMilliseconds);
}

zInt64 _FloorDiv(zInt64 a_i64Value, zInt64 a_i64Divisor)
{
    const zInt64 i64Quotient = a_i64Value / a_i64Divisor;
    return (a_i64Value % a_i64Divisor < 0) ? i64Quotient - 1 : i64Quotient;
}
} // namespace

zInt64 zSystemClock::QueryPerformanceCounter()
{
    return _MonotonicNs();
}

zInt64 zSystemClock::QueryPerformanceFrequency()
{
    return 1000000000;
}

zUInt64 zSystemClock::ReadTimeStampCounter()
{
    const zSystemClock::zSOverride* pOverride = g_pOverride.load(std::memory_order_acquire);
    if (pOverride != nullptr && pOverride->m_pfTimeStampCounter != nullptr) [[unlikely]]
        return pOverride->m_pfTimeStampCounter();
    return zUInt64(_MonotonicNs());
}

zUInt32 zSystemClock::TimeGetTime()
{
    return zUInt32(zUInt64(_MonotonicNs() / 1000000));
}

zUInt64 zSystemClock::GetSystemTimeAsFileTime()
{
    return zUInt64(_RealtimeNs() / 100) + c_u64FileTimeOf1970;
}

void zSystemClock::GetSystemTime(zSSystemTime& a_rTime)
{
    FileTimeToSystemTime(GetSystemTimeAsFileTime(), a_rTime);
}

void zSystemClock::GetLocalTime(zSSystemTime& a_rTime)
{
    const zInt64 i64Ns = _RealtimeNs();
    const time_t iSeconds = time_t(_FloorDiv(i64Ns, 1000000000));
    tm oTm{};
    localtime_r(&iSeconds, &oTm);
    _FromTm(oTm, zUInt((i64Ns - zInt64(iSeconds) * 1000000000) / 1000000), a_rTime);
}

bool zSystemClock::FileTimeToSystemTime(zUInt64 a_u64FileTime, zSSystemTime& a_rTime)
{
    if (a_u64FileTime >= (zUInt64(1) << 63))
        return false;
    const zUInt64 u64Seconds = a_u64FileTime / zUInt64(c_i64FileTicksPerSecond);
    const zUInt64 u64DaysSince1601 = u64Seconds / 86400;
    const zUInt uSecondOfDay = zUInt(u64Seconds % 86400);
    zInt64 i64Year = 0;
    zUInt uMonth = 0;
    zUInt uDay = 0;
    _CivilFromDays(zInt64(u64DaysSince1601) - 134774, i64Year, uMonth, uDay); // 1601-01-01 is 134774 days before 1970
    a_rTime.m_u16Year = zUInt16(i64Year);
    a_rTime.m_u16Month = zUInt16(uMonth);
    a_rTime.m_u16DayOfWeek = zUInt16((u64DaysSince1601 + 1) % 7); // 1601-01-01 was a Monday
    a_rTime.m_u16Day = zUInt16(uDay);
    a_rTime.m_u16Hour = zUInt16(uSecondOfDay / 3600);
    a_rTime.m_u16Minute = zUInt16(uSecondOfDay / 60 % 60);
    a_rTime.m_u16Second = zUInt16(uSecondOfDay % 60);
    a_rTime.m_u16Milliseconds = zUInt16(a_u64FileTime / 10000 % 1000);
    return true;
}

bool zSystemClock::FileTimeToLocalFileTime(zUInt64 a_u64FileTime, zUInt64& a_ru64LocalFileTime)
{
    if (a_u64FileTime >= (zUInt64(1) << 63))
        return false;
    const time_t iSeconds = time_t(zInt64(a_u64FileTime / zUInt64(c_i64FileTicksPerSecond)) -
                                   zInt64(c_u64FileTimeOf1970 / zUInt64(c_i64FileTicksPerSecond)));
    tm oTm{};
    if (localtime_r(&iSeconds, &oTm) == nullptr)
        return false;
    const zInt64 i64Local = zInt64(a_u64FileTime) + zInt64(oTm.tm_gmtoff) * c_i64FileTicksPerSecond;
    if (i64Local < 0)
        return false;
    a_ru64LocalFileTime = zUInt64(i64Local);
    return true;
}

void zSystemClock::_SetOverride(const zSOverride* a_pOverride)
{
    g_pOverride.store(a_pOverride, std::memory_order_release);
}
