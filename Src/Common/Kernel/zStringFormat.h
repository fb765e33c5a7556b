#pragma once

// The "{}" formatter. A template holds placeholders, "{}" for the argument at the
// placeholder's position or "{0}".."{9}" for a given one, each optionally with a
// code of up to five characters after a colon ("{0:x}"). The front end turns each
// argument into a pointer and the format function of its type; the blind
// formatter walks the template once and appends to the output.

#include "Kernel/zCTCall1.h"
#include "Kernel/zCTString.h"

// A custom format of unsigned integers. Only registered: no rule consults it.
class zICustomTextTypeFormat
{
public:
    virtual ~zICustomTextTypeFormat() = default;
};

// The placeholder parameter: a view of the placeholder's code.
template <class t_Char>
class zCTTextTypeFormatParam : public zITypeFormatParam
{
public:
    static constexpr zUInt Type = 0;

    explicit constexpr zCTTextTypeFormatParam(const zCTStr<t_Char>& a_rsCode)
        : zITypeFormatParam(Type), m_rsCode(a_rsCode)
    {
    }

    // The parameter of a placeholder without code: a formatter given it writes its
    // type's default text. Never written, so shared by every thread.
    static zCTTextTypeFormatParam& GetDefault()
    {
        static constinit zCTTextTypeFormatParam s_oDefault{g_sEmptyStr<t_Char>};
        return s_oDefault;
    }

    // One list (g_vpCustomUIntTextTypeFormats) for both character types.
    static void RegisterCustomUInt(zICustomTextTypeFormat& a_rCustom);
    // True when it was registered.
    static bool UnregisterCustomUInt(zICustomTextTypeFormat& a_rCustom);

    // The letters of the meta-item codes: name, label, id and address.
    bool HasCodeName() const { return _CodeContains('n'); }
    bool HasCodeLabel() const { return _CodeContains('l'); }
    bool HasCodeNameOrLabel() const { return _CodeContains('n') || _CodeContains('l'); }
    bool HasCodeId() const { return _CodeContains('i'); }
    bool HasCodeAddress() const { return _CodeContains('x'); }

    const zCTStr<t_Char>& m_rsCode;

private:
    bool _CodeContains(char a_cVal) const
    {
        for (zUInt uIndex = 0; uIndex < m_rsCode.GetLength(); ++uIndex)
            if (m_rsCode.GetBuffer()[uIndex] == t_Char(a_cVal))
                return true;
        return false;
    }
};

template <class t_Param>
t_Param& zITypeFormatParam::As()
{
    zASSERT(m_uType == t_Param::Type);
    if (m_uType != t_Param::Type) [[unlikely]]
        return t_Param::GetDefault();
    return static_cast<t_Param&>(*this);
}

using zCBoolNotifyCall = zCTCall1<bool, void>;

constexpr zUInt c_uStringFormatArgsMax = 7;

template <class t_CharFormat, class t_Char>
void __zStringBlindFormat(zCTString<t_Char>& a_rsOut, const t_CharFormat* a_szFormat, const void* const* a_apArgs,
                          const zTStringFormatFunc<t_Char>* a_apfFormat, zUInt a_uArgsCount,
                          const zCBoolNotifyCall& a_rNotify);

// Reads a placeholder's code at a_szFormat (just after "{" or after the index
// digit). Returns the position after the closing "}", or null when malformed.
template <class t_CharFormat, class t_Char>
const t_CharFormat* __zStringFormatGetCode(const t_CharFormat* a_szFormat, t_Char (&a_acCode)[6], zUInt& a_ruLength);

// Slots beyond the count hold this marker; they are never read.
template <class t_Char>
void _zStringFormatTrap(const void*, zCTString<t_Char>&, zITypeFormatParam&);

template <class t_Char, class... t_Args>
void zStringFormat(zCTString<t_Char>& a_rsOut, const t_Char* a_szFormat, const t_Args&... a_rArgs)
{
    static_assert(sizeof...(t_Args) <= c_uStringFormatArgsMax, "at most seven arguments");
    const void* apArgs[c_uStringFormatArgsMax] = {static_cast<const void*>(&a_rArgs)...};
    zTStringFormatFunc<t_Char> apfFormat[c_uStringFormatArgsMax] = {zGetStringFormatFunc<t_Char, t_Args>()...};
    for (zUInt uIndex = sizeof...(t_Args); uIndex < c_uStringFormatArgsMax; ++uIndex)
    {
        apArgs[uIndex] = reinterpret_cast<const void*>(zPtrInt(0xFF));
        apfFormat[uIndex] = &_zStringFormatTrap<t_Char>;
    }
    __zStringBlindFormat<t_Char, t_Char>(a_rsOut, a_szFormat, apArgs, apfFormat, zUInt(sizeof...(t_Args)),
                                         zCBoolNotifyCall::GetEmpty());
}

// The value form: a new string holding the formatted text.
template <class t_Char, class... t_Args>
zCTString<t_Char> zStringFormat(const t_Char* a_szFormat, const t_Args&... a_rArgs)
{
    zCTString<t_Char> sResult;
    zStringFormat(sResult, a_szFormat, a_rArgs...);
    return sResult;
}

// A prepared argument list for narrow output; it holds only pointers.
class zCStringBlindFormatArgsSet
{
public:
    zCStringBlindFormatArgsSet() = default;

    template <class T>
    void AddArgument(const T& a_rtValue)
    {
        zASSERT(m_uArgsCount < c_uStringFormatArgsMax);
        if (m_uArgsCount >= c_uStringFormatArgsMax)
            return;
        m_apArgs[m_uArgsCount] = &a_rtValue;
        m_apfFormat[m_uArgsCount] = zGetStringFormatFunc<char, T>();
        ++m_uArgsCount;
    }

    zUInt GetArgsCount() const { return m_uArgsCount; }
    const void* GetArgument(zUInt a_uIndex) const;
    zTStringFormatFunc<char> GetFormatFunc(zUInt a_uIndex) const;
    void FormatArg(zUInt a_uArgIndex, zCTString<char>& a_rsOut, zITypeFormatParam& a_rParam) const;

    zUInt m_uArgsCount = 0;
    const void* m_apArgs[c_uStringFormatArgsMax] = {};
    zTStringFormatFunc<char> m_apfFormat[c_uStringFormatArgsMax] = {};
};

void zStringBlindFormat(const zCStringBlindFormatArgsSet& a_rSet, zCTString<char>& a_rsOut, const char* a_szFormat,
                        const zCBoolNotifyCall& a_rNotify = zCBoolNotifyCall::GetEmpty());

// Formatter entry of a 32-bit value that always prints it as unsigned decimal,
// whatever the placeholder's code asks.
template <class t_Char>
void _zStringFormatUInt32AsUnsigned(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

// Appends the decimal text of the value and returns the output.
zCTString<wchar_t>& zAddUInt64Text(zCTString<wchar_t>& a_rsOut, zUInt64 a_u64Value);

// Appends a byte count: 1536 gives "1.0512KB" (the digits after the point count
// 1024ths of the unit).
template <class t_Char>
void _zStringFormatMemorySize(zUInt64 a_u64Value, zCTString<t_Char>& a_rsOut);
inline void zFormatMemorySize(zUInt64 a_u64Value, zCTString<char>& a_rsOut)
{
    _zStringFormatMemorySize(a_u64Value, a_rsOut);
}
inline void zFormatMemorySize(zUInt64 a_u64Value, zCTString<wchar_t>& a_rsOut)
{
    _zStringFormatMemorySize(a_u64Value, a_rsOut);
}

// An enumeration value: its name (the count's is "_Count"), then its number in
// parentheses. The code is not read.
template <class t_Char>
void _zStringFormatEnumValue(zUInt a_uCount, zUInt a_uVal, const zCTStr<char>& a_rsName, zCTString<t_Char>& a_rsOut,
                             zITypeFormatParam& a_rParam);

// A text of known length (it must end there) formatted as a view of its character
// type.
template <class t_CharIn, class t_Char>
void zStringFormatText(const t_CharIn* a_szVal, zUInt a_uLength, zCTString<t_Char>& a_rsOut,
                       zITypeFormatParam& a_rParam)
{
    const zCTStr<t_CharIn> sVal(a_szVal, a_uLength);
    _zStringFormatStr<t_CharIn, t_Char>(&sVal, a_rsOut, a_rParam);
}

// A duration in seconds: "1d, 1h, 1mn, 1s"; a unit is written only when more than
// one whole unit remains.
void zFormatDuration(zInt64 a_i64Seconds, zCTString<char>& a_rsOut);
// The duration between two calendar times; a_tTimeTo may not come first.
void zFormatDateTimeDiff(zInt64 a_tTimeFrom, zInt64 a_tTimeTo, zCTString<char>& a_rsOut);
// A calendar time (seconds since 1970) in local time through strftime, with
// "%a %d/%m/%Y %H:%M:%S" when a_szFormat is null. Nothing is appended when it
// cannot be converted or takes more than 255 characters.
void zFormatDateTime(zInt64 a_tTime, zCTString<char>& a_rsOut, const char* a_szFormat = nullptr);
// The current calendar time in seconds since 1970.
zInt64 zGetDateTime();
