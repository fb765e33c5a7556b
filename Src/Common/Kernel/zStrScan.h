#pragma once

// Text-to-value readers, narrow and wide: numbers are read from the start of the
// text with the C library's rules in the C locale (leading blanks skipped, an
// optional sign, digits up to the first character that cannot continue the
// number); text after the value is ignored. Success goes to the flag, which is
// always written; a value is always returned.

#include "Kernel/zTypes.h"

#include <cstdarg>

// The scanf-style scanner: the number of fields assigned, or -1 when the input
// ended before the first conversion.
zInt32 zStrScanArgs(const char* a_szSrc, const char* a_szPrint, va_list a_oArgs);
zInt32 zStrScanArgs(const wchar_t* a_szSrc, const wchar_t* a_szPrint, va_list a_oArgs);
zInt32 zStrScan(const char* a_szSrc, const char* a_szPrint, ...) __attribute__((format(scanf, 2, 3)));
zInt32 zStrScan(const wchar_t* a_szSrc, const wchar_t* a_szPrint, ...);

// strtol rules, limited to the signed 32-bit range (a limited value still counts
// as read).
zInt32 zStrToInt(const char* a_szBuff, bool& a_rbSuccess);
zInt32 zStrToInt(const wchar_t* a_szBuff, bool& a_rbSuccess);
// Fails (and gives 0) for nothing read, a range error, or a value outside
// 0..4294967295, a minus sign included.
zUInt32 zStrToUInt(const char* a_szBuff, bool& a_rbSuccess);
zUInt32 zStrToUInt(const wchar_t* a_szBuff, bool& a_rbSuccess);
// Fails after a range error, returning the limit.
zInt64 zStrToInt64(const char* a_szBuff, bool& a_rbSuccess);
zInt64 zStrToInt64(const wchar_t* a_szBuff, bool& a_rbSuccess);
// strtoull rules: a minus sign negates modulo 2^64; only nothing read fails.
zUInt64 zStrToUInt64(const char* a_szBuff, bool& a_rbSuccess);
zUInt64 zStrToUInt64(const wchar_t* a_szBuff, bool& a_rbSuccess);
// Fails for nothing read and for an infinity (overflow or an "inf" text).
float zStrToFloat(const char* a_szBuff, bool& a_rbSuccess);
float zStrToFloat(const wchar_t* a_szBuff, bool& a_rbSuccess);
// Reads back the pointer text of the "{}" pointer formatter: "0x" and up to 16
// hexadecimal digits; null when it fails.
void* zStrToPtr(const char* a_szBuff, bool& a_rbSuccess);
void* zStrToPtr(const wchar_t* a_szBuff, bool& a_rbSuccess);
// The scanner with "%hu" and with "%x".
zUInt16 zStrToUShort(const char* a_szBuff, bool& a_rbSuccess);
zUInt16 zStrToUShort(const wchar_t* a_szBuff, bool& a_rbSuccess);
zUInt32 zStrHexToUInt(const char* a_szBuff, bool& a_rbSuccess);
zUInt32 zStrHexToUInt(const wchar_t* a_szBuff, bool& a_rbSuccess);
