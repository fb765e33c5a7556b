#include "Kernel/zStrScan.h"

#include "Kernel/zAssert.h"
#include "Kernel/zStringPrint.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <locale.h>

namespace
{
// Numbers are read with the C locale's rules whatever locale the process set.
locale_t _GetCLocale()
{
    static const locale_t c_oLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c_oLocale;
}

// Switches the calling thread to the C locale while it lives.
class zCCLocaleScope
{
public:
    zCCLocaleScope() : m_oPrevious(uselocale(_GetCLocale())) {}
    ~zCCLocaleScope() { uselocale(m_oPrevious); }
    zCCLocaleScope(const zCCLocaleScope&) = delete;
    zCCLocaleScope& operator=(const zCCLocaleScope&) = delete;

private:
    locale_t m_oPrevious;
};

long _StrToL(const char* a_szBuff, char** a_pszEnd)
{
    return strtol_l(a_szBuff, a_pszEnd, 10, _GetCLocale());
}
long _StrToL(const wchar_t* a_szBuff, wchar_t** a_pszEnd)
{
    return wcstol_l(a_szBuff, a_pszEnd, 10, _GetCLocale());
}
long long _StrToLL(const char* a_szBuff, char** a_pszEnd)
{
    return strtoll_l(a_szBuff, a_pszEnd, 10, _GetCLocale());
}
long long _StrToLL(const wchar_t* a_szBuff, wchar_t** a_pszEnd)
{
    return wcstoll_l(a_szBuff, a_pszEnd, 10, _GetCLocale());
}
unsigned long long _StrToULL(const char* a_szBuff, char** a_pszEnd)
{
    return strtoull_l(a_szBuff, a_pszEnd, 10, _GetCLocale());
}
unsigned long long _StrToULL(const wchar_t* a_szBuff, wchar_t** a_pszEnd)
{
    return wcstoull_l(a_szBuff, a_pszEnd, 10, _GetCLocale());
}
float _StrToF(const char* a_szBuff, char** a_pszEnd)
{
    return strtof_l(a_szBuff, a_pszEnd, _GetCLocale());
}
float _StrToF(const wchar_t* a_szBuff, wchar_t** a_pszEnd)
{
    return wcstof_l(a_szBuff, a_pszEnd, _GetCLocale());
}

int _ScanArgs(const char* a_szSrc, const char* a_szPrint, va_list a_oArgs)
{
    return std::vsscanf(a_szSrc, a_szPrint, a_oArgs);
}
int _ScanArgs(const wchar_t* a_szSrc, const wchar_t* a_szPrint, va_list a_oArgs)
{
    return std::vswscanf(a_szSrc, a_szPrint, a_oArgs);
}

template <class t_Char>
zInt32 _StrScanArgs(const t_Char* a_szSrc, const t_Char* a_szPrint, va_list a_oArgs)
{
    zASSERT_NOT_NULLPTR(a_szSrc);
    zASSERT_NOT_NULLPTR(a_szPrint);
    if (a_szSrc == nullptr || a_szPrint == nullptr)
        return 0;
    const zCCLocaleScope oLocale;
    return zInt32(_ScanArgs(a_szSrc, a_szPrint, a_oArgs));
}

// Reads a number with a strto* function: the flag tells whether a character was
// consumed.
template <class T, class t_Char>
T _ReadNumber(const t_Char* a_szBuff, bool& a_rbRead, T (*a_pfRead)(const t_Char*, t_Char**))
{
    a_rbRead = false;
    zASSERT_NOT_NULLPTR(a_szBuff);
    if (a_szBuff == nullptr)
        return T();
    t_Char* szEnd = nullptr;
    const T tVal = a_pfRead(a_szBuff, &szEnd);
    a_rbRead = szEnd != a_szBuff;
    return tVal;
}

template <class t_Char>
zInt32 _StrToInt(const t_Char* a_szBuff, bool& a_rbSuccess)
{
    const long lValue = _ReadNumber<long>(a_szBuff, a_rbSuccess, &_StrToL);
    if (lValue > INT32_MAX)
        return INT32_MAX;
    if (lValue < INT32_MIN)
        return INT32_MIN;
    return zInt32(lValue);
}

template <class t_Char>
zUInt32 _StrToUInt(const t_Char* a_szBuff, bool& a_rbSuccess)
{
    errno = 0;
    bool bRead = false;
    const zInt64 i64Val = _ReadNumber<long long>(a_szBuff, bRead, &_StrToLL);
    a_rbSuccess = false;
    if (errno != 0)
    {
        // A range error yields one of the two limits.
        if (errno == ERANGE && !((i64Val == LLONG_MAX) || (i64Val == LLONG_MIN))) [[unlikely]]
            zAssertion::_Fail("(i64Val == _I64_MAX) || (i64Val == _I64_MIN)",
                              "(i64Val == _I64_MAX) || (i64Val == _I64_MIN)", zCODE_REF);
        return 0;
    }
    if (!bRead || zUInt64(i64Val) > 0xFFFFFFFFull)
        return 0;
    a_rbSuccess = true;
    return zUInt32(i64Val);
}

template <class t_Char>
zInt64 _StrToInt64(const t_Char* a_szBuff, bool& a_rbSuccess)
{
    errno = 0;
    const zInt64 i64Val = _ReadNumber<long long>(a_szBuff, a_rbSuccess, &_StrToLL);
    a_rbSuccess = a_rbSuccess && errno == 0;
    return i64Val;
}

template <class t_Char>
zUInt64 _StrToUInt64(const t_Char* a_szBuff, bool& a_rbSuccess)
{
    return _ReadNumber<unsigned long long>(a_szBuff, a_rbSuccess, &_StrToULL);
}

template <class t_Char>
float _StrToFloat(const t_Char* a_szBuff, bool& a_rbSuccess)
{
    const float fVal = _ReadNumber<float>(a_szBuff, a_rbSuccess, &_StrToF);
    a_rbSuccess = a_rbSuccess && !std::isinf(fVal);
    return fVal;
}

template <class t_Char>
void* _StrToPtr(const t_Char* a_szBuff, bool& a_rbSuccess)
{
    a_rbSuccess = false;
    zASSERT_NOT_NULLPTR(a_szBuff);
    if (a_szBuff == nullptr)
        return nullptr;
    // Read as 64 bits, the width of a pointer.
    unsigned long long u64Val = 0;
    if (zStrScan(a_szBuff, _zGetPrintfCode<_zSPrintfCodePtrScan, t_Char>(), &u64Val) != 1)
        return nullptr;
    a_rbSuccess = true;
    return reinterpret_cast<void*>(zPtrInt(u64Val));
}

template <class t_Char>
const t_Char* _Select(const char* a_szNarrow, const wchar_t* a_szWide)
{
    if constexpr (sizeof(t_Char) == 1)
        return a_szNarrow;
    else
        return a_szWide;
}

template <class t_Char>
zUInt16 _StrToUShort(const t_Char* a_szBuff, bool& a_rbSuccess)
{
    zUInt16 u16Val = 0;
    a_rbSuccess = zStrScan(a_szBuff, _Select<t_Char>("%hu", L"%hu"), &u16Val) == 1;
    return a_rbSuccess ? u16Val : zUInt16(0);
}

template <class t_Char>
zUInt32 _StrHexToUInt(const t_Char* a_szBuff, bool& a_rbSuccess)
{
    unsigned int uVal = 0;
    a_rbSuccess = zStrScan(a_szBuff, _Select<t_Char>("%x", L"%x"), &uVal) == 1;
    return a_rbSuccess ? zUInt32(uVal) : 0u;
}
} // namespace

zInt32 zStrScanArgs(const char* a_szSrc, const char* a_szPrint, va_list a_oArgs)
{
    return _StrScanArgs(a_szSrc, a_szPrint, a_oArgs);
}

zInt32 zStrScanArgs(const wchar_t* a_szSrc, const wchar_t* a_szPrint, va_list a_oArgs)
{
    return _StrScanArgs(a_szSrc, a_szPrint, a_oArgs);
}

zInt32 zStrScan(const char* a_szSrc, const char* a_szPrint, ...)
{
    va_list oArgs;
    va_start(oArgs, a_szPrint);
    const zInt32 iResult = zStrScanArgs(a_szSrc, a_szPrint, oArgs);
    va_end(oArgs);
    return iResult;
}

zInt32 zStrScan(const wchar_t* a_szSrc, const wchar_t* a_szPrint, ...)
{
    va_list oArgs;
    va_start(oArgs, a_szPrint);
    const zInt32 iResult = zStrScanArgs(a_szSrc, a_szPrint, oArgs);
    va_end(oArgs);
    return iResult;
}

// clang-format off
zInt32 zStrToInt(const char* a_szBuff, bool& a_rbSuccess) { return _StrToInt(a_szBuff, a_rbSuccess); }
zInt32 zStrToInt(const wchar_t* a_szBuff, bool& a_rbSuccess) { return _StrToInt(a_szBuff, a_rbSuccess); }
zUInt32 zStrToUInt(const char* a_szBuff, bool& a_rbSuccess) { return _StrToUInt(a_szBuff, a_rbSuccess); }
zUInt32 zStrToUInt(const wchar_t* a_szBuff, bool& a_rbSuccess) { return _StrToUInt(a_szBuff, a_rbSuccess); }
zInt64 zStrToInt64(const char* a_szBuff, bool& a_rbSuccess) { return _StrToInt64(a_szBuff, a_rbSuccess); }
zInt64 zStrToInt64(const wchar_t* a_szBuff, bool& a_rbSuccess) { return _StrToInt64(a_szBuff, a_rbSuccess); }
zUInt64 zStrToUInt64(const char* a_szBuff, bool& a_rbSuccess) { return _StrToUInt64(a_szBuff, a_rbSuccess); }
zUInt64 zStrToUInt64(const wchar_t* a_szBuff, bool& a_rbSuccess) { return _StrToUInt64(a_szBuff, a_rbSuccess); }
float zStrToFloat(const char* a_szBuff, bool& a_rbSuccess) { return _StrToFloat(a_szBuff, a_rbSuccess); }
float zStrToFloat(const wchar_t* a_szBuff, bool& a_rbSuccess) { return _StrToFloat(a_szBuff, a_rbSuccess); }
void* zStrToPtr(const char* a_szBuff, bool& a_rbSuccess) { return _StrToPtr(a_szBuff, a_rbSuccess); }
void* zStrToPtr(const wchar_t* a_szBuff, bool& a_rbSuccess) { return _StrToPtr(a_szBuff, a_rbSuccess); }
zUInt16 zStrToUShort(const char* a_szBuff, bool& a_rbSuccess) { return _StrToUShort(a_szBuff, a_rbSuccess); }
zUInt16 zStrToUShort(const wchar_t* a_szBuff, bool& a_rbSuccess) { return _StrToUShort(a_szBuff, a_rbSuccess); }
zUInt32 zStrHexToUInt(const char* a_szBuff, bool& a_rbSuccess) { return _StrHexToUInt(a_szBuff, a_rbSuccess); }
zUInt32 zStrHexToUInt(const wchar_t* a_szBuff, bool& a_rbSuccess) { return _StrHexToUInt(a_szBuff, a_rbSuccess); }
// clang-format on
