#include "Kernel/zTime.h"

#include "Kernel/zStringFormat.h"
#include "Kernel/zSystemClock.h"

#include <ctime>

namespace
{
const zCMicroTimeFormatStyle g_oMicroTimeFormatStyleDefault;

constexpr zUInt16 c_au16MonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const char* _GetUnitText(zInt64 a_iUnit)
{
    return a_iUnit == zTime::S ? "s" : (a_iUnit == zTime::Ms ? "ms" : "us");
}
} // namespace

const zCMicroTimeFormatStyle& zCMicroTimeFormatStyle::GetDefault()
{
    return g_oMicroTimeFormatStyleDefault;
}

zUInt16 zTime::GetLastDayOfMonth(zUInt16 a_u16Year, zUInt16 a_u16Month)
{
    zASSERT(a_u16Month >= 1);
    zASSERT(a_u16Month <= 12);
    if (a_u16Month < 1 || a_u16Month > 12) [[unlikely]]
        return 31;
    if (a_u16Month == 2 && IsLeapYear(a_u16Year))
        return 29;
    return c_au16MonthLengths[a_u16Month - 1];
}

bool zTime::IsLeapYear(zUInt16 a_u16Year)
{
    return (a_u16Year % 4 == 0) && (a_u16Year % 100 != 0 || a_u16Year % 400 == 0);
}

zInt64 zTime::GetCurrentTime()
{
    return FileTimeToTime(zSystemClock::GetSystemTimeAsFileTime());
}

zUInt64 zTime::TimeToFileTime(zInt64 a_i64Time)
{
    return zUInt64(a_i64Time * zSystemClock::c_i64FileTicksPerSecond) + zSystemClock::c_u64FileTimeOf1970;
}

zInt64 zTime::FileTimeToTime(zUInt64 a_u64FileTime)
{
    return (zInt64(a_u64FileTime) - zInt64(zSystemClock::c_u64FileTimeOf1970)) / zSystemClock::c_i64FileTicksPerSecond;
}

void zTime::GetUtcDateFromTime(zCDate& a_rDate, zInt64 a_i64Time)
{
    zSSystemTime oTime;
    const bool bToSystem = zSystemClock::FileTimeToSystemTime(TimeToFileTime(a_i64Time), oTime);
    zASSERT((bToSystem != 0));
    if (!bToSystem) [[unlikely]]
        return;
    a_rDate = zCDate(oTime);
}

void zTime::GetLocalSystemDateFromTime(zCDate& a_rDate, zInt64 a_i64Time)
{
    zUInt64 u64LocalFileTime = 0;
    const bool bToLocal = zSystemClock::FileTimeToLocalFileTime(TimeToFileTime(a_i64Time), u64LocalFileTime);
    zASSERT((bToLocal != 0));
    if (!bToLocal) [[unlikely]]
        return;
    zSSystemTime oTime;
    const bool bToSystem = zSystemClock::FileTimeToSystemTime(u64LocalFileTime, oTime);
    zASSERT((bToSystem != 0));
    if (!bToSystem) [[unlikely]]
        return;
    a_rDate = zCDate(oTime);
}

zCDate zTime::GetUtcDate()
{
    zSSystemTime oTime;
    zSystemClock::GetSystemTime(oTime);
    return zCDate(oTime);
}

zCDate zTime::GetLocalDate()
{
    zSSystemTime oTime;
    zSystemClock::GetLocalTime(oTime);
    return zCDate(oTime);
}

void zTime::FormatCurrentLocalDate(zCTString<char>& a_rsOut)
{
    GetLocalDate().Format(a_rsOut, zCDateFormatStyle::GetFile());
}

void zTime::FormatCurrentUtcDate(zCTString<char>& a_rsOut, const zCDateFormatStyle* a_pStyle)
{
    const zCDateFormatStyle& rStyle = a_pStyle != nullptr ? *a_pStyle : zCDateFormatStyle::GetText();
    // The whole date and time whatever the style shows, but the seconds.
    zCDateFormatStyle oStyle{rStyle.m_sDateSeparator,
                             rStyle.m_sDateTimeSeparator,
                             rStyle.m_sTimeSeparator,
                             rStyle.m_bUnitLetters,
                             true,
                             true,
                             true,
                             rStyle.m_bShowSeconds,
                             rStyle.m_sName};
    GetUtcDate().Format(a_rsOut, oStyle);
}

void zTime::FormatMicroTime(zCTString<char>& a_rsOut, zInt64 a_i64MicroTime, const zCMicroTimeFormatStyle* a_pStyle)
{
    const zCMicroTimeFormatStyle& rFormat = a_pStyle != nullptr ? *a_pStyle : zCMicroTimeFormatStyle::GetDefault();
    zASSERT((rFormat.m_iDisplayUnit == zTime::S) || (rFormat.m_iDisplayUnit == zTime::Ms) ||
            (rFormat.m_iDisplayUnit == zTime::Us));
    zInt64 iUnit = rFormat.m_iDisplayUnit;
    if (rFormat.m_bAutomaticUnit)
    {
        if (iUnit == zTime::Us && a_i64MicroTime >= 1000)
            iUnit = a_i64MicroTime >= 1000000 ? zTime::S : zTime::Ms;
        else if (iUnit == zTime::Ms && a_i64MicroTime >= 1000000)
            iUnit = zTime::S;
    }
    if (iUnit <= 0) [[unlikely]]
        iUnit = zTime::Us;
    const zInt64 iWhole = a_i64MicroTime / iUnit;
    // A value above -1 unit keeps its sign, which the integer part cannot carry.
    if (iWhole == 0 && a_i64MicroTime < 0)
        a_rsOut += '-';
    zStringFormat(a_rsOut, "{0}", iWhole);
    a_rsOut += '.';
    // Long division: as many truncated decimals as asked, whatever their count.
    zUInt64 u64Remainder = zUInt64(a_i64MicroTime < 0 ? -(a_i64MicroTime % iUnit) : a_i64MicroTime % iUnit);
    for (zUInt uDecimal = 0; uDecimal < rFormat.m_uDecimals; ++uDecimal)
    {
        u64Remainder *= 10;
        a_rsOut += char('0' + u64Remainder / zUInt64(iUnit));
        u64Remainder %= zUInt64(iUnit);
    }
    if (rFormat.m_uDecimals == 0)
        a_rsOut += '0';
    if (rFormat.m_bShowUnit)
    {
        if (rFormat.m_cUnitSeparator != 0)
            a_rsOut += rFormat.m_cUnitSeparator;
        a_rsOut += _GetUnitText(iUnit);
    }
}

zInt64 zTime::GetSystemMicroTime()
{
    return zInt64(zSystemClock::GetSystemTimeAsFileTime() / 10);
}

zInt64 zTime::GetMultimediaMicroTime()
{
    return zInt64(zSystemClock::TimeGetTime()) * 1000;
}
