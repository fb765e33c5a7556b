#include "Kernel/zStringPrint.h"

#include "Kernel/zAssert.h"

#include <cstdio>
#include <cwchar>

namespace
{
// The C run time's counted printing: the length of the whole text, or a negative
// value (the wide form also answers -1 for a text that does not fit).
int _Print(char* a_acBuff, zUInt a_uBuffLength, const char* a_szPrint, va_list a_oArgs)
{
    return std::vsnprintf(a_acBuff, a_uBuffLength, a_szPrint, a_oArgs);
}
int _Print(wchar_t* a_acBuff, zUInt a_uBuffLength, const wchar_t* a_szPrint, va_list a_oArgs)
{
    return std::vswprintf(a_acBuff, a_uBuffLength, a_szPrint, a_oArgs);
}

template <class t_Char>
bool _StrPrint(zUInt& a_uLength, t_Char* a_acBuff, zUInt a_uBuffLength, const t_Char* a_szPrint, va_list a_oArgs)
{
    zASSERT_NOT_NULL(a_acBuff);
    zASSERT_OP_AS(a_uBuffLength, >, 0u, "a_uBuffLength", "0");
    if (a_acBuff == nullptr || a_uBuffLength == 0)
    {
        a_uLength = 0;
        return true;
    }
    const int iReturn = _Print(a_acBuff, a_uBuffLength, a_szPrint, a_oArgs);
    zASSERT((iReturn == -1) || (iReturn >= 0));
    if (iReturn >= 0 && zUInt(iReturn) < a_uBuffLength)
    {
        a_uLength = zUInt(iReturn);
        return false;
    }
    // Cut, or the formatter failed: the buffer keeps what fits, terminated.
    a_acBuff[a_uBuffLength - 1] = 0;
    a_uLength = a_uBuffLength - 1;
    return true;
}

template <class t_Char>
void _PrintArgList(t_Char* a_acBuff, zUInt a_uBuffLen, const t_Char* a_szPrint, va_list a_oArgs)
{
    zASSERT_NOT_NULL(a_acBuff);
    zASSERT_OP_AS(a_uBuffLen, >, 0u, "a_uBuffLen", "0");
    zASSERT_NOT_NULL(a_szPrint);
    if (a_acBuff == nullptr || a_uBuffLen == 0)
        return;
    if (a_szPrint == nullptr)
    {
        a_acBuff[0] = 0;
        return;
    }
    int iReturn = _Print(a_acBuff, a_uBuffLen, a_szPrint, a_oArgs);
    // A text that does not fit counts as the formatter's error.
    if (iReturn >= 0 && zUInt(iReturn) >= a_uBuffLen)
        iReturn = -1;
    zASSERT(iReturn >= 0);
    if (iReturn < 0)
        a_acBuff[a_uBuffLen - 1] = 0;
}
} // namespace

bool zStrPrint(zUInt& a_uLength, char* a_acBuff, zUInt a_uBuffLength, const char* a_szPrint, va_list a_oArgs)
{
    return _StrPrint(a_uLength, a_acBuff, a_uBuffLength, a_szPrint, a_oArgs);
}

bool zStrPrint(zUInt& a_uLength, wchar_t* a_acBuff, zUInt a_uBuffLength, const wchar_t* a_szPrint, va_list a_oArgs)
{
    return _StrPrint(a_uLength, a_acBuff, a_uBuffLength, a_szPrint, a_oArgs);
}

template <class t_Char>
bool _zStrPrintVariadic(zUInt& a_uLength, t_Char* a_acBuff, zUInt a_uBuffLength, const t_Char* a_szPrint, ...)
{
    va_list oArgs;
    va_start(oArgs, a_szPrint);
    const bool bTruncated = zStrPrint(a_uLength, a_acBuff, a_uBuffLength, a_szPrint, oArgs);
    va_end(oArgs);
    return bTruncated;
}
template bool _zStrPrintVariadic<char>(zUInt&, char*, zUInt, const char*, ...);
template bool _zStrPrintVariadic<wchar_t>(zUInt&, wchar_t*, zUInt, const wchar_t*, ...);

bool zStrPrint(char* a_acBuff, zUInt a_uBuffLength, const char* a_szPrint, ...)
{
    zUInt uLength = 0;
    va_list oArgs;
    va_start(oArgs, a_szPrint);
    const bool bTruncated = zStrPrint(uLength, a_acBuff, a_uBuffLength, a_szPrint, oArgs);
    va_end(oArgs);
    return bTruncated;
}

void zPrintArgList(char* a_acBuff, zUInt a_uBuffLen, const char* a_szPrint, va_list a_oArgs)
{
    _PrintArgList(a_acBuff, a_uBuffLen, a_szPrint, a_oArgs);
}

void zPrintArgList(wchar_t* a_acBuff, zUInt a_uBuffLen, const wchar_t* a_szPrint, va_list a_oArgs)
{
    _PrintArgList(a_acBuff, a_uBuffLen, a_szPrint, a_oArgs);
}
