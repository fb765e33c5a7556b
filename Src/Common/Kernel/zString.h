#pragma once

// C-string helpers: the C run time's functions with their pointer arguments
// checked, the case-insensitive searches and the character helpers. Case folding
// of the comparisons and searches is ASCII only. Wide text holds one UTF-16 code
// unit per element, whatever the width of wchar_t.
//
// A null pointer that an assertion let through is read as the empty text, so that
// the helpers never hand it to the C run time.

#include "Kernel/zAssert.h"

#include <cctype>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <type_traits>

// The shared empty text of each character type: every empty view and every empty
// owning string points at it.
template <class t_Char>
inline constexpr t_Char g_atEmptyBuffer[1] = {};

template <class t_Char>
constexpr const t_Char* zGetEmptyBuffer()
{
    return g_atEmptyBuffer<t_Char>;
}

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
constexpr int Sign(int a_iVal)
{
    return (a_iVal > 0) - (a_iVal < 0);
}
template <class t_Char>
const t_Char* OrEmpty(const t_Char* a_szBuff)
{
    return a_szBuff != nullptr ? a_szBuff : zGetEmptyBuffer<t_Char>();
}
} // namespace _zString

template <class t_Char>
inline zUInt zStrLen(const t_Char* a_szBuff)
{
    zASSERT_NOT_NULL(a_szBuff);
    if (a_szBuff == nullptr) [[unlikely]]
        return 0;
    if constexpr (sizeof(t_Char) == 1)
        return zUInt(std::strlen(a_szBuff));
    else
        return zUInt(std::wcslen(a_szBuff));
}

// -1, 0 or 1; characters compare as unsigned values.
template <class t_Char>
inline int zStrCmp(const t_Char* a_szBuff1, const t_Char* a_szBuff2)
{
    zASSERT_NOT_NULL(a_szBuff1);
    zASSERT_NOT_NULL(a_szBuff2);
    a_szBuff1 = _zString::OrEmpty(a_szBuff1);
    a_szBuff2 = _zString::OrEmpty(a_szBuff2);
    if constexpr (sizeof(t_Char) == 1)
        return _zString::Sign(std::strcmp(a_szBuff1, a_szBuff2));
    else
        return _zString::Sign(std::wcscmp(a_szBuff1, a_szBuff2));
}

template <class t_Char>
inline int zStrNCmp(const t_Char* a_szBuff1, const t_Char* a_szBuff2, zUInt a_uCount)
{
    zASSERT_NOT_NULL(a_szBuff1);
    zASSERT_NOT_NULL(a_szBuff2);
    a_szBuff1 = _zString::OrEmpty(a_szBuff1);
    a_szBuff2 = _zString::OrEmpty(a_szBuff2);
    if constexpr (sizeof(t_Char) == 1)
        return std::strncmp(a_szBuff1, a_szBuff2, a_uCount);
    else
        return std::wcsncmp(a_szBuff1, a_szBuff2, a_uCount);
}

// Case-insensitive over at most a_uCount characters: A-Z fold onto a-z.
template <class t_Char>
inline int zStrNICmp(const t_Char* a_szBuff1, const t_Char* a_szBuff2, zUInt a_uCount)
{
    zASSERT_NOT_NULL(a_szBuff1);
    zASSERT_NOT_NULL(a_szBuff2);
    a_szBuff1 = _zString::OrEmpty(a_szBuff1);
    a_szBuff2 = _zString::OrEmpty(a_szBuff2);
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
    zASSERT_NOT_NULL(a_szBuff1);
    zASSERT_NOT_NULL(a_szBuff2);
    a_szBuff1 = _zString::OrEmpty(a_szBuff1);
    a_szBuff2 = _zString::OrEmpty(a_szBuff2);
    return zStrNICmp(a_szBuff1, a_szBuff2, zCt::uMax);
}

// The equality forms serve as match callbacks.
template <class t_Char>
inline bool zStrEq(const t_Char* a_szBuff1, const t_Char* a_szBuff2)
{
    return zStrCmp(a_szBuff1, a_szBuff2) == 0;
}
template <class t_Char>
inline bool zStrNEq(const t_Char* a_szBuff1, const t_Char* a_szBuff2, zUInt a_uCount)
{
    return zStrNCmp(a_szBuff1, a_szBuff2, a_uCount) == 0;
}
template <class t_Char>
inline bool zStrIEq(const t_Char* a_szBuff1, const t_Char* a_szBuff2)
{
    return zStrICmp(a_szBuff1, a_szBuff2) == 0;
}
template <class t_Char>
inline bool zStrNIEq(const t_Char* a_szBuff1, const t_Char* a_szBuff2, zUInt a_uCount)
{
    return zStrNICmp(a_szBuff1, a_szBuff2, a_uCount) == 0;
}

// The first occurrence, or null; looking for 0 finds the terminator.
template <class t_Char>
inline const t_Char* zStrChr(const t_Char* a_szBuff, std::type_identity_t<t_Char> a_cChar)
{
    zASSERT_NOT_NULL(a_szBuff);
    a_szBuff = _zString::OrEmpty(a_szBuff);
    if constexpr (sizeof(t_Char) == 1)
        return std::strchr(a_szBuff, a_cChar);
    else
        return std::wcschr(a_szBuff, a_cChar);
}

inline const char* zStrRChr(const char* a_szBuff, char a_cChar)
{
    zASSERT_NOT_NULL(a_szBuff);
    return std::strrchr(_zString::OrEmpty(a_szBuff), a_cChar);
}

// The first occurrence, or null; an empty a_szToFind is found at the start.
template <class t_Char>
inline const t_Char* zStrStr(const t_Char* a_szString, const t_Char* a_szToFind)
{
    zASSERT_NOT_NULL(a_szString);
    zASSERT_NOT_NULL(a_szToFind);
    if (a_szString == nullptr || a_szToFind == nullptr) [[unlikely]]
        return nullptr;
    if constexpr (sizeof(t_Char) == 1)
        return std::strstr(a_szString, a_szToFind);
    else
        return std::wcsstr(a_szString, a_szToFind);
}

namespace _zString
{
// The search behind zStrNIStr and zStrIStr, without the check of the count.
template <class t_Char>
inline const t_Char* NIStr(const t_Char* a_szString, const t_Char* a_szToFind, zUInt a_uMax)
{
    if (a_szString == nullptr || a_szToFind == nullptr || a_szToFind[0] == 0 || a_uMax == 0)
        return nullptr;
    const t_Char cFirst = ToLowerAscii(a_szToFind[0]);
    for (const t_Char* szStart = a_szString; *szStart != 0; ++szStart)
    {
        if (ToLowerAscii(*szStart) != cFirst)
            continue;
        // A mismatch at the haystack's terminator ends the comparison there.
        zUInt uIndex = 1;
        while (uIndex < a_uMax && a_szToFind[uIndex] != 0 &&
               ToLowerAscii(szStart[uIndex]) == ToLowerAscii(a_szToFind[uIndex]))
            ++uIndex;
        if (uIndex >= a_uMax || a_szToFind[uIndex] == 0)
            return szStart;
    }
    return nullptr;
}
} // namespace _zString

// The first position where the needle's first a_uMax characters (all of it when
// shorter) match, case folded; an empty needle or haystack finds nothing.
template <class t_Char>
inline const t_Char* zStrNIStr(const t_Char* a_szString, const t_Char* a_szToFind, zUInt a_uMax)
{
    zASSERT(a_uMax > 0);
    return _zString::NIStr(a_szString, a_szToFind, a_uMax);
}

// The first case-insensitive occurrence of the whole needle.
template <class t_Char>
inline const t_Char* zStrIStr(const t_Char* a_szString, const t_Char* a_szToFind)
{
    return _zString::NIStr(a_szString, a_szToFind, zCt::uMax);
}

// The first character that equals a_cVal once both are lower-cased, or null.
template <class t_Char>
inline const t_Char* zStrIChr(const t_Char* a_szBuff, std::type_identity_t<t_Char> a_cVal)
{
    zASSERT_NOT_NULL(a_szBuff);
    zASSERT(a_cVal != 0);
    if (a_szBuff == nullptr || a_cVal == 0) [[unlikely]]
        return nullptr;
    const t_Char cLower = _zString::ToLowerAscii(a_cVal);
    for (; *a_szBuff != 0; ++a_szBuff)
        if (_zString::ToLowerAscii(*a_szBuff) == cLower)
            return a_szBuff;
    return nullptr;
}

// Copies at most a_uMax characters of the source and a terminator after them:
// the destination holds a_uMax + 1 characters. Nothing is padded.
template <class t_Char>
inline void zStrNCpy(t_Char* a_szDest, const t_Char* a_szSrc, zUInt a_uMax)
{
    zASSERT_NOT_NULL(a_szDest);
    zASSERT_NOT_NULL(a_szSrc);
    zASSERT(a_szSrc != a_szDest);
    if (a_szDest == nullptr || a_szSrc == nullptr || a_szSrc == a_szDest) [[unlikely]]
        return;
    // Never reads the source beyond a_uMax characters.
    zUInt uLength = 0;
    while (uLength < a_uMax && a_szSrc[uLength] != 0)
        ++uLength;
    std::memcpy(a_szDest, a_szSrc, zSizeT(uLength) * sizeof(t_Char));
    a_szDest[uLength] = 0;
}

// Copies the text and its terminator into a_uDestSize characters; a source that
// does not fit is cut and terminated (callers check the length first).
template <class t_Char>
inline void zStrCpy(t_Char* a_szDest, zUInt a_uDestSize, const t_Char* a_szSrc)
{
    zASSERT_NOT_NULL(a_szDest);
    zASSERT_NOT_NULL(a_szSrc);
    zASSERT(a_szSrc != a_szDest);
    if (a_szDest == nullptr || a_szSrc == a_szDest || a_uDestSize == 0) [[unlikely]]
        return;
    a_szSrc = _zString::OrEmpty(a_szSrc);
    zUInt uIndex = 0;
    for (; uIndex + 1 < a_uDestSize && a_szSrc[uIndex] != 0; ++uIndex)
        a_szDest[uIndex] = a_szSrc[uIndex];
    a_szDest[uIndex] = 0;
}

// Copies a count of characters, unchecked.
template <class t_Char>
inline void zChrCopy(t_Char* a_ptDest, const t_Char* a_ptSrc, zUInt a_uCount)
{
    std::memcpy(a_ptDest, a_ptSrc, zSizeT(a_uCount) * sizeof(t_Char));
}

template <class t_Char>
constexpr bool zChrIsDigit(t_Char a_cChar)
{
    return a_cChar >= t_Char('0') && a_cChar <= t_Char('9');
}

// The digit's value 0-9 (0 for a character that is not a digit).
template <class t_Char>
inline zUInt8 zChrDigit(t_Char a_cChar)
{
    zASSERT(zChrIsDigit(a_cChar));
    return zChrIsDigit(a_cChar) ? zUInt8(a_cChar - t_Char('0')) : zUInt8(0);
}

template <class t_Char>
constexpr bool zChrIsPrintable(t_Char a_cChar)
{
    return _zString::Unsigned(a_cChar) >= 32 && _zString::Unsigned(a_cChar) <= 126;
}

// The blanks of wide display text.
constexpr bool zChrIsSpace(wchar_t a_cChar)
{
    const zUInt32 uChar = zUInt32(a_cChar);
    return uChar == 0x20 || uChar == 0xA0 || (uChar >= 0x2002 && uChar <= 0x200B) || uChar == 0x202F;
}

// Case of one character in the C run time's current locale.
inline char zChrToUpper(char a_cChar)
{
    return char(std::toupper(zUInt8(a_cChar)));
}
inline char zChrToLower(char a_cChar)
{
    return char(std::tolower(zUInt8(a_cChar)));
}
inline wchar_t zChrToUpper(wchar_t a_cChar)
{
    return wchar_t(std::towupper(wint_t(a_cChar)));
}
inline wchar_t zChrToLower(wchar_t a_cChar)
{
    return wchar_t(std::towlower(wint_t(a_cChar)));
}

// Narrows a code unit to its low 8 bits; no code page is involved, so only the
// units up to 255 are expected.
inline char zChrWideToAscii(wchar_t a_cVal)
{
    if (zUInt32(a_cVal) > 255u) [[unlikely]]
        zAssertion::_Fail("a_cVal <= 255", "a_cVal <= 255", zCODE_REF);
    return char(zUInt8(a_cVal));
}

// Widens a byte, taken as unsigned, to the code unit of the same value.
constexpr wchar_t zChrAsciiToWide(char a_cVal)
{
    return wchar_t(zUInt8(a_cVal));
}

// The byte of a code point that Latin-1 shares with it (32 to 126 and 160 to 383,
// the latter by its low 8 bits), else the replacement.
char zChrUnicodeToAscii(zUInt32 a_u32CodePoint, char a_cReplacement);

// The straight, grave, angle and curved quotation marks.
bool zChrIsQuote(zUInt32 a_u32CodePoint);

// The position in a_szBuff where a_szEnd begins when a_szBuff ends with it (an
// empty ending gives the terminator), else null. Case-sensitive.
const char* zStrEndsWith(const char* a_szBuff, const char* a_szEnd);

// key = key * 33 + c over the characters taken as signed bytes, from 0.
zUInt32 zStrHashKey(const char* a_szSrc);

// zStrLen counted 16 bytes at a time from the first aligned address.
zUInt32 zStrFastLen(const char* a_szBuff);

// Base64 with the standard alphabet and '=' pads. The encoder writes
// zBase64EncodedSize(count) characters, the decoder zBase64DecodedSize bytes;
// neither writes a terminator. The decoder never fails: a character outside the
// alphabet, or a '=' inside the text, decodes as 0 bits, and only the last two
// characters of the last whole group of four shorten the output. Characters after
// the last whole group are ignored.
zUInt64 zBase64EncodedSize(zUInt64 a_u64BytesCount);
void zBase64Encode(const void* a_pBytes, zUInt64 a_u64BytesCount, char* a_acOut, zUInt64& a_ru64OutCount);
zUInt64 zBase64DecodedSize(const char* a_acEncodedInputData, zUInt64 a_u64CharsCount);
void zBase64Decode(const char* a_acEncodedInputData, zUInt64 a_u64CharsCount, void* a_pOut, zUInt64& a_ru64OutCount);
// The reverse table is built with the program; this only makes sure of it.
void zBase64BuildDecodingTable();

template <class t_Char>
class zCTStr;

// Static const views: "true"/"false", "enabled"/"disabled", "success"/"error".
const zCTStr<char>& zGetBoolText(bool a_bVal);
const zCTStr<char>& zGetEnabledText(bool a_bVal);
const zCTStr<char>& zGetSuccessText(bool a_bVal);

// Narrows a_uCount code units; writes no terminator.
inline void zStrWideToAscii(char* a_szDest, const wchar_t* a_szSrc, zUInt a_uCount)
{
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
        a_szDest[uIndex] = zChrWideToAscii(a_szSrc[uIndex]);
}

namespace _zString
{
// One character of either type as a t_Char: narrowed or widened as above.
template <class t_Char, class t_CharIn>
inline t_Char ConvertChar(t_CharIn a_cVal)
{
    if constexpr (std::is_same_v<t_Char, t_CharIn>)
        return a_cVal;
    else if constexpr (sizeof(t_Char) == 1)
        return zChrWideToAscii(a_cVal);
    else
        return zChrAsciiToWide(a_cVal);
}
} // namespace _zString
