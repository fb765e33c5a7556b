#pragma once

// C-string helpers: the C run time's functions with their pointer arguments
// checked, plus the case-insensitive search. Case folding is ASCII only.

#include "Kernel/zAssert.h"

#include <cstring>
#include <cwchar>

namespace _zString
{
template <class t_Char>
constexpr t_Char ToLowerAscii(t_Char a_cChar)
{
    return (a_cChar >= t_Char('A') && a_cChar <= t_Char('Z')) ? t_Char(a_cChar - 'A' + 'a') : a_cChar;
}
template <class t_Char>
constexpr zUInt32 Unsigned(t_Char a_cChar)
{
    if constexpr (sizeof(t_Char) == 1)
        return zUInt8(a_cChar);
    else
        return zUInt32(a_cChar);
}
} // namespace _zString

template <class t_Char>
inline zUInt zStrLen(const t_Char* a_szBuff)
{
    zASSERT_NOT_NULL(a_szBuff);
    if constexpr (sizeof(t_Char) == 1)
        return zUInt(std::strlen(a_szBuff));
    else
        return zUInt(std::wcslen(a_szBuff));
}

template <class t_Char>
inline int zStrNCmp(const t_Char* a_szBuff1, const t_Char* a_szBuff2, zUInt a_uCount)
{
    zASSERT_NOT_NULL(a_szBuff1);
    zASSERT_NOT_NULL(a_szBuff2);
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
    {
        const zUInt32 uChar1 = _zString::Unsigned(a_szBuff1[uIndex]);
        const zUInt32 uChar2 = _zString::Unsigned(a_szBuff2[uIndex]);
        if (uChar1 != uChar2)
            return uChar1 < uChar2 ? -1 : 1;
        if (uChar1 == 0)
            return 0;
    }
    return 0;
}

template <class t_Char>
inline int zStrCmp(const t_Char* a_szBuff1, const t_Char* a_szBuff2)
{
    return zStrNCmp(a_szBuff1, a_szBuff2, zCt::uMax);
}

template <class t_Char>
inline int zStrNICmp(const t_Char* a_szBuff1, const t_Char* a_szBuff2, zUInt a_uCount)
{
    zASSERT_NOT_NULL(a_szBuff1);
    zASSERT_NOT_NULL(a_szBuff2);
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
    {
        const zUInt32 uChar1 = _zString::Unsigned(_zString::ToLowerAscii(a_szBuff1[uIndex]));
        const zUInt32 uChar2 = _zString::Unsigned(_zString::ToLowerAscii(a_szBuff2[uIndex]));
        if (uChar1 != uChar2)
            return uChar1 < uChar2 ? -1 : 1;
        if (uChar1 == 0)
            return 0;
    }
    return 0;
}

template <class t_Char>
inline int zStrICmp(const t_Char* a_szBuff1, const t_Char* a_szBuff2)
{
    return zStrNICmp(a_szBuff1, a_szBuff2, zCt::uMax);
}

template <class t_Char>
inline const t_Char* zStrChr(const t_Char* a_szBuff, t_Char a_cChar)
{
    zASSERT_NOT_NULL(a_szBuff);
    if constexpr (sizeof(t_Char) == 1)
        return std::strchr(a_szBuff, a_cChar);
    else
        return std::wcschr(a_szBuff, a_cChar);
}

inline const char* zStrRChr(const char* a_szBuff, char a_cChar)
{
    zASSERT_NOT_NULL(a_szBuff);
    return std::strrchr(a_szBuff, a_cChar);
}

template <class t_Char>
inline const t_Char* zStrStr(const t_Char* a_szString, const t_Char* a_szToFind)
{
    zASSERT_NOT_NULL(a_szString);
    zASSERT_NOT_NULL(a_szToFind);
    if constexpr (sizeof(t_Char) == 1)
        return std::strstr(a_szString, a_szToFind);
    else
        return std::wcsstr(a_szString, a_szToFind);
}

// First case-insensitive occurrence; an empty haystack or needle finds nothing.
template <class t_Char>
inline const t_Char* zStrIStr(const t_Char* a_szString, const t_Char* a_szToFind)
{
    if (a_szString == nullptr || a_szToFind == nullptr || a_szString[0] == 0 || a_szToFind[0] == 0)
        return nullptr;
    for (const t_Char* szStart = a_szString; *szStart != 0; ++szStart)
    {
        zUInt uIndex = 0;
        while (a_szToFind[uIndex] != 0 &&
               _zString::ToLowerAscii(szStart[uIndex]) == _zString::ToLowerAscii(a_szToFind[uIndex]))
            ++uIndex;
        if (a_szToFind[uIndex] == 0)
            return szStart;
    }
    return nullptr;
}

// Copies the text and its terminator; a source that does not fit is cut and
// terminated (callers check the length first).
template <class t_Char>
inline void zStrCpy(t_Char* a_szDest, zUInt a_uDestSize, const t_Char* a_szSrc)
{
    zASSERT_NOT_NULL(a_szDest);
    zASSERT_NOT_NULL(a_szSrc);
    zASSERT(a_szSrc != a_szDest);
    if (a_uDestSize == 0)
        return;
    zUInt uIndex = 0;
    for (; uIndex + 1 < a_uDestSize && a_szSrc[uIndex] != 0; ++uIndex)
        a_szDest[uIndex] = a_szSrc[uIndex];
    a_szDest[uIndex] = 0;
}

template <class t_Char>
constexpr bool zChrIsDigit(t_Char a_cChar)
{
    return a_cChar >= t_Char('0') && a_cChar <= t_Char('9');
}

template <class t_Char>
constexpr bool zChrIsPrintable(t_Char a_cChar)
{
    return _zString::Unsigned(a_cChar) >= 32 && _zString::Unsigned(a_cChar) <= 126;
}
