#include "Kernel/zTime.h"
#include "Kernel/zCDate.h"
#include "Kernel/zCTimeSingleMeasure.h"
#include "Kernel/zSTime.h"
#include "Kernel/zStringFormat.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"
#include "zTestClock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace
{
// Every field, the day of week after the date: "2024-02-29 w5 12:30:15.250".
std::string Text(const zCDate& a_rDate)
{
    char acText[64];
    std::snprintf(acText, sizeof(acText), "%04u-%02u-%02u w%u %02u:%02u:%02u.%03u", a_rDate.m_u16Year,
                  a_rDate.m_u16Month, a_rDate.m_u16DayOfMonth, a_rDate.m_u16DayOfWeek, a_rDate.m_u16Hour,
                  a_rDate.m_u16Minute, a_rDate.m_u16Second, a_rDate.m_u16Milliseconds);
    return acText;
}

std::string Str(const zCTString<char>& a_rsText)
{
    return std::string(a_rsText.GetBuffer(), a_rsText.GetLength());
}

// The date the C run time gives for the seconds, as the independent reference.
std::string GmText(zInt64 a_i64Time)
{
    const time_t iTime = time_t(a_i64Time);
    tm oTm{};
    gmtime_r(&iTime, &oTm);
    return Text(zCDate(oTm));
}

// Sets the time zone for the scope.
class zCTimeZone
{
public:
    explicit zCTimeZone(const char* a_szZone)
    {
        const char* szOld = std::getenv("TZ");
        m_bHadOld = szOld != nullptr;
        if (m_bHadOld)
            m_sOld = szOld;
        setenv("TZ", a_szZone, 1);
        tzset();
    }
    ~zCTimeZone()
    {
        if (m_bHadOld)
            setenv("TZ", m_sOld.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_sOld;
    bool m_bHadOld = false;
};
} // namespace

TEST(Time, FrameTimeIncrementsAndRefusesGoingBack)
{
    zSTime oTime;
    oTime.Increment(0.25f);
    oTime.Increment(0.0f); // allowed
    EXPECT_EQ(oTime.m_fDeltaTime, 0.0f);
    EXPECT_EQ(oTime.m_fCurrentTime, 0.25f);
    oTime.SetCurrent(1.0f);
    EXPECT_EQ(oTime.m_fDeltaTime, 0.75f);
    EXPECT_EQ(oTime.m_fCurrentTime, 1.0f);

    zCExpectAssertions oExpect;
    oTime.SetCurrent(1.0f);
    oTime.Increment(-0.5f);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_fNewCurrent > m_fCurrentTime");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_fDelta >= 0.0f");
    EXPECT_EQ(oTime.m_fCurrentTime, 0.5f); // a continued assertion still stores
}

TEST(Time, SecondsMinutesAndHoursCarry)
{
    struct zSCase
    {
        zUInt16 m_u16Second;
        zInt16 m_i16Amount;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {10, -70, "2024-05-03 w6 12:29:00.000"}, // exactly one minute back
        {10, -71, "2024-05-03 w6 12:28:59.000"},  {59, 1, "2024-05-03 w6 12:31:00.000"},
        {0, 32767, "2024-05-03 w6 21:36:07.000"}, {0, -32768, "2024-05-03 w6 03:23:52.000"},
    };
    for (const zSCase& rCase : aCases)
    {
        zCDate oDate(2024, 5, 3, 6, 12, 30, rCase.m_u16Second);
        oDate.AddSeconds(rCase.m_i16Amount);
        EXPECT_EQ(Text(oDate), rCase.m_szExpected) << rCase.m_u16Second << " + " << rCase.m_i16Amount;
    }

    zCDate oNewYear(2023, 12, 31, 1, 23, 59, 59, 500);
    oNewYear.AddSeconds(1);
    EXPECT_EQ(Text(oNewYear), "2024-01-01 w2 00:00:00.500");
    oNewYear.AddHours(-1);
    EXPECT_EQ(Text(oNewYear), "2023-12-31 w1 23:00:00.500");
    oNewYear.AddMinutes(-24 * 60);
    EXPECT_EQ(Text(oNewYear), "2023-12-30 w7 23:00:00.500");
}

TEST(Time, DaysCrossMonthsYearsAndLeapDays)
{
    struct zSCase
    {
        zCDate m_oDate;
        zInt16 m_i16Days;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {zCDate(2024, 2, 28, 4), 1, "2024-02-29 w5 00:00:00.000"},
        {zCDate(2023, 2, 28, 3), 1, "2023-03-01 w4 00:00:00.000"},
        {zCDate(2024, 1, 1, 2), -1, "2023-12-31 w1 00:00:00.000"},
        {zCDate(2024, 3, 1, 6), -1, "2024-02-29 w5 00:00:00.000"},
        {zCDate(2100, 3, 1, 2), -1, "2100-02-28 w1 00:00:00.000"}, // not a leap year
        {zCDate(2000, 2, 28, 2), 1, "2000-02-29 w3 00:00:00.000"}, // a leap year
        {zCDate(2024, 1, 6, 7), 1, "2024-01-07 w1 00:00:00.000"},  // Saturday to Sunday
        {zCDate(2024, 1, 7, 1), -1, "2024-01-06 w7 00:00:00.000"}, // and back
        {zCDate(2023, 12, 31, 1), 366, "2024-12-31 w3 00:00:00.000"},
        {zCDate(2024, 12, 31, 3), -366, "2023-12-31 w1 00:00:00.000"},
        {zCDate(2024, 5, 3, 6), 0, "2024-05-03 w6 00:00:00.000"},
        {zCDate(2000, 1, 1, 7), 32767, "2089-09-17 w7 00:00:00.000"},
        {zCDate(2000, 1, 1, 7), -32768, "1910-04-15 w6 00:00:00.000"},
    };
    for (const zSCase& rCase : aCases)
    {
        zCDate oDate = rCase.m_oDate;
        oDate.AddDays(rCase.m_i16Days);
        EXPECT_EQ(Text(oDate), rCase.m_szExpected) << Text(rCase.m_oDate) << " + " << rCase.m_i16Days;
    }
}

TEST(Time, LeapYearsAndMonthLengths)
{
    EXPECT_FALSE(zTime::IsLeapYear(1900));
    EXPECT_TRUE(zTime::IsLeapYear(2000));
    EXPECT_TRUE(zTime::IsLeapYear(2024));
    EXPECT_FALSE(zTime::IsLeapYear(2023));
    EXPECT_FALSE(zTime::IsLeapYear(2100));
    EXPECT_TRUE(zTime::IsLeapYear(1600));
    const zUInt16 au16Lengths2023[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (zUInt16 u16Month = 1; u16Month <= 12; ++u16Month)
        EXPECT_EQ(zTime::GetLastDayOfMonth(2023, u16Month), au16Lengths2023[u16Month - 1]) << u16Month;
    EXPECT_EQ(zTime::GetLastDayOfMonth(2024, 2), 29);
    EXPECT_EQ(zTime::GetLastDayOfMonth(1900, 2), 28);

    zCExpectAssertions oExpect;
    EXPECT_EQ(zTime::GetLastDayOfMonth(2024, 0), 31);
    EXPECT_EQ(zTime::GetLastDayOfMonth(2024, 13), 31);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_u16Month >= 1");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_u16Month <= 12");
}

TEST(Time, DatesCompareFieldByFieldWithoutTheDayOfWeek)
{
    const zCDate oBase(2024, 5, 3, 6, 12, 30, 15, 250);
    const zCDate aLater[] = {zCDate(2025, 1, 1, 4),
                             zCDate(2024, 6, 1, 7),
                             zCDate(2024, 5, 4, 7),
                             zCDate(2024, 5, 3, 6, 13),
                             zCDate(2024, 5, 3, 6, 12, 31),
                             zCDate(2024, 5, 3, 6, 12, 30, 16),
                             zCDate(2024, 5, 3, 6, 12, 30, 15, 251)};
    for (const zCDate& rLater : aLater)
    {
        EXPECT_TRUE(rLater > oBase) << Text(rLater);
        EXPECT_TRUE(oBase < rLater) << Text(rLater);
        EXPECT_TRUE(rLater >= oBase && oBase <= rLater && rLater != oBase) << Text(rLater);
        EXPECT_FALSE(oBase > rLater || rLater < oBase || rLater <= oBase || oBase >= rLater) << Text(rLater);
    }
    const zCDate oSame = oBase;
    EXPECT_TRUE(oSame == oBase && oSame >= oBase && oSame <= oBase);
    EXPECT_FALSE(oSame > oBase || oSame < oBase || oSame != oBase);

    // Equal fields with another day of week: equal, and reported.
    zCExpectAssertions oExpect;
    EXPECT_TRUE(zCDate(2024, 5, 3, 2) == zCDate(2024, 5, 3, 6));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_u16DayOfWeek == a_rDate.m_u16DayOfWeek");
}

TEST(Time, SameDayAndNextDay)
{
    EXPECT_TRUE(zCDate(2024, 5, 3, 6, 1).IsSameDay(zCDate(2024, 5, 3, 6, 23)));
    EXPECT_FALSE(zCDate(2024, 5, 3, 6).IsSameDay(zCDate(2023, 5, 3, 4)));
    struct zSCase
    {
        zCDate m_oDate;
        zCDate m_oOther;
        bool m_bNext;
    };
    const zSCase aCases[] = {
        {zCDate(2024, 5, 4, 7, 0), zCDate(2024, 5, 3, 6, 23), true},
        {zCDate(2024, 3, 1, 6), zCDate(2024, 2, 29, 5), true},
        {zCDate(2023, 3, 1, 4), zCDate(2023, 2, 28, 3), true},
        {zCDate(2024, 3, 1, 6), zCDate(2024, 2, 28, 4), false}, // 2024-02-29 lies between
        {zCDate(2024, 1, 1, 2), zCDate(2023, 12, 31, 1), true},
        {zCDate(2024, 1, 1, 2), zCDate(2022, 12, 31, 7), false},
        {zCDate(2024, 5, 3, 6), zCDate(2024, 5, 3, 6), false},
        {zCDate(2024, 5, 2, 5), zCDate(2024, 5, 3, 6), false},
        {zCDate(2024, 6, 2, 1), zCDate(2024, 5, 31, 6), false},
    };
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(rCase.m_oDate.IsNextDayOf(rCase.m_oOther), rCase.m_bNext)
            << Text(rCase.m_oDate) << " after " << Text(rCase.m_oOther);
}

TEST(Time, DateTextStyles)
{
    const zCDate oDate(2024, 5, 3, 6, 12, 30, 15);
    struct zSCase
    {
        const char* m_szStyle;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {"f", "2024-05-03_12h-30m-15s"},
        {"t", "2024/05/03 12h:30m:15s"},
        {"d", "2024/05/03"},
        {"h", " 12:30"},
        {"", "2024/05/03 12h:30m:15s"},
        {"ff", "2024/05/03 12h:30m:15s"},
        {"x", "2024/05/03 12h:30m:15s"},
    };
    for (const zSCase& rCase : aCases)
    {
        zCTString<char> sOut("<");
        oDate.Format(sOut, zCDateFormatStyle::Find(zCTStr<char>(rCase.m_szStyle)));
        EXPECT_EQ(Str(sOut), std::string("<") + rCase.m_szExpected) << rCase.m_szStyle;
    }
    zCTString<char> sDefault;
    oDate.Format(sDefault);
    EXPECT_EQ(Str(sDefault), "2024-05-03_12h-30m-15s");

    zCTString<wchar_t> sWide;
    oDate.Format(sWide, zCDateFormatStyle::GetText());
    EXPECT_EQ(std::wstring(sWide.GetBuffer(), sWide.GetLength()), L"2024/05/03 12h:30m:15s");

    // The formatter passes the placeholder's code to the style lookup.
    EXPECT_EQ(Str(zStringFormat("[{0:f}] [{0:h}] [{0}]", oDate)),
              "[2024-05-03_12h-30m-15s] [ 12:30] [2024/05/03 12h:30m:15s]");
    zCTString<wchar_t> sWideFormat;
    zStringFormat(sWideFormat, L"{0:d}", oDate);
    EXPECT_EQ(std::wstring(sWideFormat.GetBuffer(), sWideFormat.GetLength()), L"2024/05/03");
}

TEST(Time, FileTimesConvertBothWays)
{
    EXPECT_EQ(zTime::TimeToFileTime(0), 116444736000000000ull);
    EXPECT_EQ(zTime::TimeToFileTime(-11644473600), 0ull); // the 1601 epoch
    EXPECT_EQ(zTime::FileTimeToTime(0), -11644473600);
    EXPECT_EQ(zTime::FileTimeToTime(116444736000000000ull + 19999999), 1); // whole seconds, truncated
    const zInt64 ai64Times[] = {-11644473600, -2208988800, -1, 0, 1, 951782400, 1709164800, 4107542399, 253402300799};
    for (zInt64 i64Time : ai64Times)
        EXPECT_EQ(zTime::FileTimeToTime(zTime::TimeToFileTime(i64Time)), i64Time);
}

TEST(Time, UtcDatesFromTimesMatchTheCalendar)
{
    struct zSCase
    {
        zInt64 m_i64Time;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {-11644473600, "1601-01-01 w2 00:00:00.000"}, // a Monday
        {-2203891200, "1900-03-01 w5 00:00:00.000"},  // 1900 has no 29 February
        {-1, "1969-12-31 w4 23:59:59.000"},           {0, "1970-01-01 w5 00:00:00.000"},
        {951782400, "2000-02-29 w3 00:00:00.000"},    {1709251199, "2024-02-29 w5 23:59:59.000"},
        {4107542400, "2100-03-01 w2 00:00:00.000"},   {253402300799, "9999-12-31 w6 23:59:59.000"},
    };
    for (const zSCase& rCase : aCases)
    {
        zCDate oDate;
        zTime::GetUtcDateFromTime(oDate, rCase.m_i64Time);
        EXPECT_EQ(Text(oDate), rCase.m_szExpected) << rCase.m_i64Time;
    }

    // Every step of about 3.7 days over four centuries, against the C run time, and
    // back from the date to the seconds.
    for (zInt64 i64Time = -11644473600; i64Time < 253402300799; i64Time += 317333 * 1000 + 7)
    {
        zCDate oDate;
        zTime::GetUtcDateFromTime(oDate, i64Time);
        ASSERT_EQ(Text(oDate), GmText(i64Time)) << i64Time;
        tm oTm{};
        oTm.tm_year = oDate.m_u16Year - 1900;
        oTm.tm_mon = oDate.m_u16Month - 1;
        oTm.tm_mday = oDate.m_u16DayOfMonth;
        oTm.tm_hour = oDate.m_u16Hour;
        oTm.tm_min = oDate.m_u16Minute;
        oTm.tm_sec = oDate.m_u16Second;
        ASSERT_EQ(zInt64(timegm(&oTm)), i64Time);
    }

    // Before 1601 there is no file time: reported, the date untouched.
    zCExpectAssertions oExpect;
    zCDate oDate(2024, 5, 3, 6);
    zTime::GetUtcDateFromTime(oDate, -11644473601);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(bToSystem != 0)");
    EXPECT_EQ(Text(oDate), "2024-05-03 w6 00:00:00.000");
}

TEST(Time, LocalDatesFollowTheTimeZone)
{
    const zCTimeZone oZone("EST5EDT,M3.2.0,M11.1.0");
    zCDate oDate;
    zTime::GetLocalSystemDateFromTime(oDate, 1704067200); // 2024-01-01 00:00 UTC, winter: -5 h
    EXPECT_EQ(Text(oDate), "2023-12-31 w1 19:00:00.000");
    zTime::GetLocalSystemDateFromTime(oDate, 1719792000); // 2024-07-01 00:00 UTC, summer: -4 h
    EXPECT_EQ(Text(oDate), "2024-06-30 w1 20:00:00.000");

    zCTestClock oClock;
    oClock.SetRealtimeNs(1719792000 * 1000000000ll + 250000000);
    EXPECT_EQ(Text(zTime::GetLocalDate()), "2024-06-30 w1 20:00:00.250");
    EXPECT_EQ(Text(zTime::GetUtcDate()), "2024-07-01 w2 00:00:00.250");
    zCTString<char> sLocal;
    zTime::FormatCurrentLocalDate(sLocal);
    EXPECT_EQ(Str(sLocal), "2024-06-30_20h-00m-00s");

    // The local shift would go before 1601.
    zCExpectAssertions oExpect;
    zTime::GetLocalSystemDateFromTime(oDate, -11644473600);
    EXPECT_TRUE(oExpect.Has("(bToLocal != 0)"));
}

TEST(Time, CurrentUtcDateTextShowsTheWholeDate)
{
    zCTestClock oClock;
    oClock.SetRealtimeSeconds(1714737600); // 2024-05-03 12:00:00 UTC
    EXPECT_EQ(zTime::GetCurrentTime(), 1714737600);
    struct zSCase
    {
        const zCDateFormatStyle* m_pStyle;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {nullptr, "2024/05/03 12h:00m:00s"},
        {&zCDateFormatStyle::GetFile(), "2024-05-03_12h-00m-00s"},
        {&zCDateFormatStyle::GetHour(), "2024/05/03 12:00"},   // date and minutes whatever the style says
        {&zCDateFormatStyle::GetDate(), "2024/05/03 12h:00m"}, // no seconds
    };
    for (const zSCase& rCase : aCases)
    {
        zCTString<char> sOut;
        zTime::FormatCurrentUtcDate(sOut, rCase.m_pStyle);
        EXPECT_EQ(Str(sOut), rCase.m_szExpected);
    }
}

TEST(Time, MicroTimeText)
{
    zCMicroTimeFormatStyle oFixedUs;
    oFixedUs.m_bAutomaticUnit = false;
    zCMicroTimeFormatStyle oFixedMs = oFixedUs;
    oFixedMs.m_iDisplayUnit = zTime::Ms;
    zCMicroTimeFormatStyle oAutoMs;
    oAutoMs.m_iDisplayUnit = zTime::Ms;
    zCMicroTimeFormatStyle oBare;
    oBare.m_cUnitSeparator = 0;
    oBare.m_uDecimals = 3;
    zCMicroTimeFormatStyle oNoUnit;
    oNoUnit.m_bShowUnit = false;
    oNoUnit.m_uDecimals = 0;
    zCMicroTimeFormatStyle oManyDecimals;
    oManyDecimals.m_iDisplayUnit = zTime::S;
    oManyDecimals.m_uDecimals = 20;
    struct zSCase
    {
        zInt64 m_i64Value;
        const zCMicroTimeFormatStyle* m_pStyle;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {5000, nullptr, "5.00 ms"},      {1234, nullptr, "1.23 ms"},
        {999, nullptr, "999.00 us"},     {2500000, nullptr, "2.50 s"},
        {-1500, nullptr, "-1500.00 us"}, // negative values keep their unit
        {5000, &oFixedUs, "5000.00 us"}, {1500, &oFixedMs, "1.50 ms"},
        {-1500, &oFixedMs, "-1.50 ms"},  {-500, &oFixedMs, "-0.50 ms"},
        {1500000, &oAutoMs, "1.50 s"},   {1234567, &oBare, "1.234s"},
        {1999, &oNoUnit, "1.0"},         {1, &oManyDecimals, "0.00000100000000000000 s"},
    };
    for (const zSCase& rCase : aCases)
    {
        zCTString<char> sOut;
        zTime::FormatMicroTime(sOut, rCase.m_i64Value, rCase.m_pStyle);
        EXPECT_EQ(Str(sOut), rCase.m_szExpected) << rCase.m_i64Value;
    }

    zCExpectAssertions oExpect;
    zCMicroTimeFormatStyle oWrong;
    oWrong.m_iDisplayUnit = 60000000;
    oWrong.m_bAutomaticUnit = false;
    zCTString<char> sOut;
    zTime::FormatMicroTime(sOut, 5, &oWrong);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(rFormat.m_iDisplayUnit == zTime::S) || (rFormat.m_iDisplayUnit == zTime::Ms) || "
                                     "(rFormat.m_iDisplayUnit == zTime::Us)");
}

TEST(Time, ClocksInMicroseconds)
{
    zCTestClock oClock;
    oClock.SetMonotonicNs(((zInt64(1) << 32) + 5) * 1000000 + 999999); // the millisecond timer wraps
    EXPECT_EQ(zTime::GetMultimediaMicroTime(), 5000);
    oClock.SetRealtimeNs(-1000);
    EXPECT_EQ(zTime::GetSystemMicroTime(), 11644473600ll * 1000000 - 1);
}

TEST_F(zCDiagnosticsTest, SingleMeasureLogsItsMilliseconds)
{
    zCLogRecorder oRecorder;
    zCTestClock oClock;
    oClock.SetRealtimeSeconds(1000);
    {
        const zCTStrLiteral<char> sName("Loading took ");
        zCTimeSingleMeasure oMeasure(sName);
        oClock.AdvanceRealtimeUs(12999);
    }
    const std::vector<zSLoggedRecord> vRecords = oRecorder.Records();
    ASSERT_EQ(vRecords.size(), 1u);
    EXPECT_EQ(vRecords[0].m_sText, "Loading took 12ms");
    EXPECT_EQ(vRecords[0].m_eLevel, zSLogLevel::Info);
    EXPECT_NE(vRecords[0].m_sFunction.find("zCTimeSingleMeasure::_Log"), std::string::npos);
}
