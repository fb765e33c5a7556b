#pragma once

// A calendar date and time in the layout of SYSTEMTIME (the day of week counted
// from 1, Sunday), with carrying arithmetic, ordering and text forms.

#include "Kernel/zCTString.h"
#include "Kernel/zTypeFormat.h"

#include <ctime>

struct zSSystemTime;

// How a date is written. A style is chosen by its letter: "f" (fit for a file
// name), "d" (date only), "h" (hours and minutes); any other text selects "t".
class zCDateFormatStyle
{
public:
    zCTString<char> m_sDateSeparator;
    zCTString<char> m_sDateTimeSeparator;
    zCTString<char> m_sTimeSeparator;
    bool m_bUnitLetters;
    bool m_bShowDate;
    bool m_bShowHours;
    bool m_bShowMinutes;
    bool m_bShowSeconds;
    zCTStr<char> m_sName;

    static const zCDateFormatStyle& Find(const zCTStr<char>& a_rsName);
    static const zCDateFormatStyle& GetFile();
    static const zCDateFormatStyle& GetText();
    static const zCDateFormatStyle& GetDate();
    static const zCDateFormatStyle& GetHour();
};

class zCDate
{
public:
    // 1970-01-01 00:00:00.000, a Sunday by the record (day of week 1).
    zCDate() = default;
    zCDate(zUInt16 a_u16Year, zUInt16 a_u16Month, zUInt16 a_u16DayOfMonth, zUInt16 a_u16DayOfWeek,
           zUInt16 a_u16Hour = 0, zUInt16 a_u16Minute = 0, zUInt16 a_u16Second = 0, zUInt16 a_u16Milliseconds = 0);
    explicit zCDate(const zSSystemTime& a_rTime);
    explicit zCDate(const tm& a_rTm);

    void AddSeconds(zInt16 a_i16Amount);
    void AddMinutes(zInt16 a_i16Amount);
    void AddHours(zInt16 a_i16Amount);
    void AddDays(zInt16 a_i16Amount);

    // Equal fields (the day of week aside, which must then agree).
    bool operator==(const zCDate& a_rDate) const;
    bool operator!=(const zCDate& a_rDate) const { return !(*this == a_rDate); }
    // The first differing field from the year down decides; the day of week is not compared.
    bool operator>(const zCDate& a_rDate) const;
    bool operator<(const zCDate& a_rDate) const { return !(*this == a_rDate) && !(*this > a_rDate); }
    bool operator>=(const zCDate& a_rDate) const { return *this == a_rDate || *this > a_rDate; }
    bool operator<=(const zCDate& a_rDate) const { return *this == a_rDate || !(*this > a_rDate); }

    bool IsSameDay(const zCDate& a_rDate) const;
    // This date's day is the calendar day after the other's; times are ignored.
    bool IsNextDayOf(const zCDate& a_rDate) const;

    void Format(zCTString<char>& a_rsOut, const zCDateFormatStyle& a_rStyle) const;
    void Format(zCTString<wchar_t>& a_rsOut, const zCDateFormatStyle& a_rStyle) const;
    void Format(zCTString<char>& a_rsOut) const { Format(a_rsOut, zCDateFormatStyle::GetFile()); }

    zUInt16 m_u16Year = 1970;
    zUInt16 m_u16Month = 1;
    zUInt16 m_u16DayOfWeek = 1;
    zUInt16 m_u16DayOfMonth = 1;
    zUInt16 m_u16Hour = 0;
    zUInt16 m_u16Minute = 0;
    zUInt16 m_u16Second = 0;
    zUInt16 m_u16Milliseconds = 0;

private:
    // The carry of a field moved by an amount in a unit of a_iModulo.
    static zInt _Carry(zUInt16& a_ru16Field, zInt a_iAmount, zInt a_iModulo);
    void _AssertValid() const;
};
static_assert(sizeof(zCDate) == 16);

// The placeholder's code chooses the style ("{0:f}").
template <class t_Char>
void _zStringFormatDate(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

template <class t_Char>
struct zSTStringFormat<zCDate, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatDate<t_Char>;
};
