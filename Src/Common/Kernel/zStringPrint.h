#pragma once

// Bounded printf-style printing into a buffer the caller owns, narrow and wide
// (one wchar_t is one 16-bit code unit). Lengths count characters of the
// buffer's type and include the terminator.
//
// zStrPrint tolerates overflow: it cuts the text, terminates the buffer and
// returns true. zPrintArgList demands that the text fits: a longer one is an
// assertion failure.

#include "Kernel/zTypes.h"

#include <cstdarg>

bool zStrPrint(zUInt& a_uLength, char* a_acBuff, zUInt a_uBuffLength, const char* a_szPrint, va_list a_oArgs);
bool zStrPrint(zUInt& a_uLength, wchar_t* a_acBuff, zUInt a_uBuffLength, const wchar_t* a_szPrint, va_list a_oArgs);

template <class t_Char>
bool _zStrPrintVariadic(zUInt& a_uLength, t_Char* a_acBuff, zUInt a_uBuffLength, const t_Char* a_szPrint, ...);

// The variadic forms are templates so that a literal 0 among the values is taken
// as a value, never as a null argument list for the overload above.
template <class... t_Args>
bool zStrPrint(zUInt& a_uLength, char* a_acBuff, zUInt a_uBuffLength, const char* a_szPrint, t_Args... a_tArgs)
{
    return _zStrPrintVariadic(a_uLength, a_acBuff, a_uBuffLength, a_szPrint, a_tArgs...);
}
template <class... t_Args>
bool zStrPrint(zUInt& a_uLength, wchar_t* a_acBuff, zUInt a_uBuffLength, const wchar_t* a_szPrint, t_Args... a_tArgs)
{
    return _zStrPrintVariadic(a_uLength, a_acBuff, a_uBuffLength, a_szPrint, a_tArgs...);
}

// The same without the written count.
bool zStrPrint(char* a_acBuff, zUInt a_uBuffLength, const char* a_szPrint, ...) __attribute__((format(printf, 3, 4)));

void zPrintArgList(char* a_acBuff, zUInt a_uBuffLen, const char* a_szPrint, va_list a_oArgs);
void zPrintArgList(wchar_t* a_acBuff, zUInt a_uBuffLen, const wchar_t* a_szPrint, va_list a_oArgs);

// The printf conversion of a value type, as a text of the format's character
// type. Integer widths are this platform's (LP64); a wide format names a narrow
// text "%s" and a wide one "%ls".
template <class T, class t_Char>
constexpr const t_Char* _zGetPrintfCode();

// The tag type that selects the conversion that reads a pointer back (zStrToPtr).
struct _zSPrintfCodePtrScan;

#define _zPRINTF_CODE(T, narrow, wide)                                                                                 \
    template <>                                                                                                        \
    constexpr const char* _zGetPrintfCode<T, char>()                                                                   \
    {                                                                                                                  \
        return narrow;                                                                                                 \
    }                                                                                                                  \
    template <>                                                                                                        \
    constexpr const wchar_t* _zGetPrintfCode<T, wchar_t>()                                                             \
    {                                                                                                                  \
        return wide;                                                                                                   \
    }

_zPRINTF_CODE(void*, "0x%016p", L"0x%016p") _zPRINTF_CODE(_zSPrintfCodePtrScan, "0x%016llx", L"0x%016llx")
    _zPRINTF_CODE(const char*, "%s", L"%s") _zPRINTF_CODE(const wchar_t*, "%ls", L"%ls")
        _zPRINTF_CODE(signed char, "%d", L"%d") _zPRINTF_CODE(unsigned char, "%u", L"%u")
            _zPRINTF_CODE(short, "%hd", L"%hd") _zPRINTF_CODE(unsigned short, "%hu", L"%hu")
                _zPRINTF_CODE(int, "%d", L"%d") _zPRINTF_CODE(unsigned int, "%u", L"%u")
                    _zPRINTF_CODE(long, "%ld", L"%ld") _zPRINTF_CODE(unsigned long, "%lu", L"%lu")
                        _zPRINTF_CODE(long long, "%lld", L"%lld") _zPRINTF_CODE(unsigned long long, "%llu", L"%llu")

#undef _zPRINTF_CODE
