#include "Kernel/zCDate.h"

#include "Kernel/zStringFormat.h"
#include "Kernel/zSystemClock.h"
#include "Kernel/zTime.h"

namespace
{
const zCDateFormatStyle g_oDateStyleFile{"-", "_", "-", true, true, true, true, true, zCTStrLiteral<char>("f")};
const zCDateFormatStyle g_oDateStyleText{"/", " ", ":", true, true, true, true, true, zCTStrLiteral<char>("t")};
const zCDateFormatStyle g_oDateStyleDate{"/", " ", ":", true, true, false, false, false, zCTStrLiteral<char>("d")};
const zCDateFormatStyle g_oDateStyleHour{"/", " ", ":", false, false, true, true, false, zCTStrLiteral<char>("h")};

const zCDateFormatStyle& _FindStyle(zUInt a_uLength, zUInt a_uFirst)
{
    if (a_uLength == 1)
    {
        if (a_uFirst == 'f')
            return g_oDateStyleFile;
        if (a_uFirst == 'd')
            return g_oDateStyleDate;
        if (a_uFirst == 'h')
            return g_oDateStyleHour;
    }
    return g_oDateStyleText;
}

zInt _FloorDiv(zInt a_iValue, zInt a_iDivisor)
{
    const zInt iQuotient = a_iValue / a_iDivisor;
    return (a_iValue % a_iDivisor < 0) ? iQuotient - 1 : iQuotient;
}
} // namespace

const zCDateFormatStyle& zCDateFormatStyle::Find(const zCTStr<char>& a_rsName)
{
    return _FindStyle(a_rsName.GetLength(), a_rsName.IsEmpty() ? 0u : zUInt(zUInt8(a_rsName.GetBuffer()[0])));
}

const zCDateFormatStyle& zCDateFormatStyle::GetFile()
{
    return g_oDateStyleFile;
}

const zCDateFormatStyle& zCDateFormatStyle::GetText()
{
    return g_oDateStyleText;
}

const zCDateFormatStyle& zCDateFormatStyle::GetDate()
{
    return g_oDateStyleDate;
}

const zCDateFormatStyle& zCDateFormatStyle::GetHour()
{
    return g_oDateStyleHour;
}

zCDate::zCDate(zUInt16 a_u16Year, zUInt16 a_u16Month, zUInt16 a_u16DayOfMonth, zUInt16 a_u16DayOfWeek,
               zUInt16 a_u16Hour, zUInt16 a_u16Minute, zUInt16 a_u16Second, zUInt16 a_u16Milliseconds)
    : m_u16Year(a_u16Year), m_u16Month(a_u16Month), m_u16DayOfWeek(a_u16DayOfWeek), m_u16DayOfMonth(a_u16DayOfMonth),
      m_u16Hour(a_u16Hour), m_u16Minute(a_u16Minute), m_u16Second(a_u16Second), m_u16Milliseconds(a_u16Milliseconds)
{
}

zCDate::zCDate(const zSSystemTime& a_rTime)
    : m_u16Year(a_rTime.m_u16Year), m_u16Month(a_rTime.m_u16Month), m_u16DayOfWeek(zUInt16(a_rTime.m_u16DayOfWeek + 1)),
      m_u16DayOfMonth(a_rTime.m_u16Day), m_u16Hour(a_rTime.m_u16Hour), m_u16Minute(a_rTime.m_u16Minute),
      m_u16Second(a_rTime.m_u16Second), m_u16Milliseconds(a_rTime.m_u16Milliseconds)
{
}

zCDate::zCDate(const tm& a_rTm)
    : m_u16Year(zUInt16(a_rTm.tm_year + 1900)), m_u16Month(zUInt16(a_rTm.tm_mon + 1)),
      m_u16DayOfWeek(zUInt16(a_rTm.tm_wday + 1)), m_u16DayOfMonth(zUInt16(a_rTm.tm_mday)),
      m_u16Hour(zUInt16(a_rTm.tm_hour)), m_u16Minute(zUInt16(a_rTm.tm_min)), m_u16Second(zUInt16(a_rTm.tm_sec)),
      m_u16Milliseconds(0)
{
}

zInt zCDate::_Carry(zUInt16& a_ru16Field, zInt a_iAmount, zInt a_iModulo)
{
    const zInt iSum = zInt(a_ru16Field) + a_iAmount;
    const zInt iCarry = _FloorDiv(iSum, a_iModulo);
    a_ru16Field = zUInt16(iSum - iCarry * a_iModulo);
    return iCarry;
}

void zCDate::AddSeconds(zInt16 a_i16Amount)
{
    const zInt iCarry = _Carry(m_u16Second, a_i16Amount, 60);
    zASSERT(m_u16Second <= 59);
    if (iCarry != 0)
        AddMinutes(zInt16(iCarry));
}

void zCDate::AddMinutes(zInt16 a_i16Amount)
{
    const zInt iCarry = _Carry(m_u16Minute, a_i16Amount, 60);
    zASSERT(m_u16Minute <= 59);
    if (iCarry != 0)
        AddHours(zInt16(iCarry));
}

void zCDate::AddHours(zInt16 a_i16Amount)
{
    const zInt iCarry = _Carry(m_u16Hour, a_i16Amount, 24);
    zASSERT(m_u16Hour <= 23);
    if (iCarry != 0)
        AddDays(zInt16(iCarry));
}

void zCDate::AddDays(zInt16 a_i16Amount)
{
    m_u16DayOfWeek = zUInt16(((zInt(m_u16DayOfWeek) + a_i16Amount - 1) % 7 + 7) % 7 + 1);
    zInt iDay = zInt(m_u16DayOfMonth) + a_i16Amount;
    zInt iMonth = m_u16Month;
    zInt iYear = m_u16Year;
    if (a_i16Amount > 0)
    {
        for (zInt iLength = zTime::GetLastDayOfMonth(zUInt16(iYear), zUInt16(iMonth)); iDay > iLength;
             iLength = zTime::GetLastDayOfMonth(zUInt16(iYear), zUInt16(iMonth)))
        {
            iDay -= iLength;
            if (++iMonth > 12)
            {
                iMonth = 1;
                ++iYear;
            }
        }
    }
    else
    {
        while (iDay < 1)
        {
            if (--iMonth < 1)
            {
                iMonth = 12;
                --iYear;
            }
            iDay += zTime::GetLastDayOfMonth(zUInt16(iYear), zUInt16(iMonth));
        }
    }
    m_u16DayOfMonth = zUInt16(iDay);
    m_u16Month = zUInt16(iMonth);
    m_u16Year = zUInt16(iYear);
    _AssertValid();
}

void zCDate::_AssertValid() const
{
    zASSERT(m_u16DayOfMonth >= 1 && m_u16DayOfMonth <= 31);
    zASSERT(m_u16DayOfWeek >= 1 && m_u16DayOfWeek <= 7);
    zASSERT(m_u16Month >= 1 && m_u16Month <= 12);
}

bool zCDate::operator==(const zCDate& a_rDate) const
{
    const bool bEqual = m_u16Year == a_rDate.m_u16Year && m_u16Month == a_rDate.m_u16Month &&
                        m_u16DayOfMonth == a_rDate.m_u16DayOfMonth && m_u16Hour == a_rDate.m_u16Hour &&
                        m_u16Minute == a_rDate.m_u16Minute && m_u16Second == a_rDate.m_u16Second &&
                        m_u16Milliseconds == a_rDate.m_u16Milliseconds;
    if (bEqual)
        zASSERT(m_u16DayOfWeek == a_rDate.m_u16DayOfWeek);
    return bEqual;
}

bool zCDate::operator>(const zCDate& a_rDate) const
{
    const zUInt16 au16This[] = {m_u16Year,   m_u16Month,  m_u16DayOfMonth,  m_u16Hour,
                                m_u16Minute, m_u16Second, m_u16Milliseconds};
    const zUInt16 au16Other[] = {a_rDate.m_u16Year,   a_rDate.m_u16Month,  a_rDate.m_u16DayOfMonth,  a_rDate.m_u16Hour,
                                 a_rDate.m_u16Minute, a_rDate.m_u16Second, a_rDate.m_u16Milliseconds};
    for (zUInt uField = 0; uField < zArrayLength(au16This); ++uField)
        if (au16This[uField] != au16Other[uField])
            return au16This[uField] > au16Other[uField];
    return false;
}

bool zCDate::IsSameDay(const zCDate& a_rDate) const
{
    return m_u16Year == a_rDate.m_u16Year && m_u16Month == a_rDate.m_u16Month &&
           m_u16DayOfMonth == a_rDate.m_u16DayOfMonth;
}

bool zCDate::IsNextDayOf(const zCDate& a_rDate) const
{
    if (m_u16Year == a_rDate.m_u16Year && m_u16Month == a_rDate.m_u16Month)
        return m_u16DayOfMonth == a_rDate.m_u16DayOfMonth + 1;
    if (m_u16DayOfMonth != 1)
        return false;
    if (a_rDate.m_u16Month == 12)
        return a_rDate.m_u16DayOfMonth == 31 && m_u16Year == a_rDate.m_u16Year + 1 && m_u16Month == 1;
    return m_u16Year == a_rDate.m_u16Year && m_u16Month == a_rDate.m_u16Month + 1 &&
           a_rDate.m_u16DayOfMonth == zTime::GetLastDayOfMonth(a_rDate.m_u16Year, a_rDate.m_u16Month);
}

void zCDate::Format(zCTString<char>& a_rsOut, const zCDateFormatStyle& a_rStyle) const
{
    if (a_rStyle.m_bShowDate)
    {
        a_rsOut.AddPrint("%04d", zInt(m_u16Year));
        a_rsOut += a_rStyle.m_sDateSeparator;
        a_rsOut.AddPrint("%02d", zInt(m_u16Month));
        a_rsOut += a_rStyle.m_sDateSeparator;
        a_rsOut.AddPrint("%02d", zInt(m_u16DayOfMonth));
    }
    const bool abShow[] = {a_rStyle.m_bShowHours, a_rStyle.m_bShowMinutes, a_rStyle.m_bShowSeconds};
    const zUInt16 au16Values[] = {m_u16Hour, m_u16Minute, m_u16Second};
    const char acUnits[] = {'h', 'm', 's'};
    for (zUInt uField = 0; uField < 3 && abShow[uField]; ++uField)
    {
        a_rsOut += uField == 0 ? a_rStyle.m_sDateTimeSeparator : a_rStyle.m_sTimeSeparator;
        a_rsOut.AddPrint("%02d", zInt(au16Values[uField]));
        if (a_rStyle.m_bUnitLetters)
            a_rsOut += acUnits[uField];
    }
}

void zCDate::Format(zCTString<wchar_t>& a_rsOut, const zCDateFormatStyle& a_rStyle) const
{
    zCTString<char> sNarrow;
    Format(sNarrow, a_rStyle);
    a_rsOut += sNarrow;
}

template <class t_Char>
void _zStringFormatDate(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const zCTStr<t_Char>& rsCode = a_rParam.As<zCTTextTypeFormatParam<t_Char>>().m_rsCode;
    const zUInt uFirst = rsCode.IsEmpty() ? 0u : zUInt(rsCode.GetBuffer()[0]);
    static_cast<const zCDate*>(a_pValue)->Format(a_rsOut, _FindStyle(rsCode.GetLength(), uFirst));
}

template void _zStringFormatDate<char>(const void*, zCTString<char>&, zITypeFormatParam&);
template void _zStringFormatDate<wchar_t>(const void*, zCTString<wchar_t>&, zITypeFormatParam&);
