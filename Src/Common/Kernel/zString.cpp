#include "Kernel/zString.h"

#include "Kernel/zCTStr.h"

#include <emmintrin.h>

char zChrUnicodeToAscii(zUInt32 a_u32CodePoint, char a_cReplacement)
{
    zASSERT(a_u32CodePoint != 0);
    if (a_u32CodePoint >= 32 && a_u32CodePoint <= 126)
        return char(a_u32CodePoint);
    if (a_u32CodePoint >= 160 && a_u32CodePoint <= 383)
        return char(zUInt8(a_u32CodePoint));
    return a_cReplacement;
}

bool zChrIsQuote(zUInt32 a_u32CodePoint)
{
    switch (a_u32CodePoint)
    {
    case 34:
    case 39:
    case 96:
    case 171:
    case 187:
    case 8249:
    case 8250:
        return true;
    default:
        return a_u32CodePoint >= 8216 && a_u32CodePoint <= 8223;
    }
}

const char* zStrEndsWith(const char* a_szBuff, const char* a_szEnd)
{
    zASSERT_NOT_NULL(a_szBuff);
    zASSERT_NOT_NULL(a_szEnd);
    if (a_szBuff == nullptr || a_szEnd == nullptr) [[unlikely]]
        return nullptr;
    const zUInt uLength = zStrLen(a_szBuff);
    const zUInt uEndLength = zStrLen(a_szEnd);
    if (uEndLength > uLength)
        return nullptr;
    const char* szStart = a_szBuff + (uLength - uEndLength);
    return zStrCmp(szStart, a_szEnd) == 0 ? szStart : nullptr;
}

zUInt32 zStrHashKey(const char* a_szSrc)
{
    zASSERT_NOT_NULL(a_szSrc);
    if (a_szSrc == nullptr) [[unlikely]]
        return 0;
    zUInt32 u32Key = 0;
    for (; *a_szSrc != 0; ++a_szSrc)
        u32Key = u32Key * 33u + zUInt32(zInt32(zInt8(*a_szSrc)));
    return u32Key;
}

// The aligned 16-byte loads may reach past the terminator, never past the page
// that holds it: the sanitizer would see them as overflows.
__attribute__((no_sanitize("address"))) zUInt32 zStrFastLen(const char* a_szBuff)
{
    if (a_szBuff == nullptr) [[unlikely]]
        return 0;
    const char* szChar = a_szBuff;
    for (; (reinterpret_cast<zPtrInt>(szChar) & 15) != 0; ++szChar)
        if (*szChar == 0)
            return zUInt32(szChar - a_szBuff);
    const __m128i oZero = _mm_setzero_si128();
    for (;; szChar += 16)
    {
        const __m128i oBlock = _mm_load_si128(reinterpret_cast<const __m128i*>(szChar));
        const int iMask = _mm_movemask_epi8(_mm_cmpeq_epi8(oBlock, oZero));
        if (iMask != 0)
            return zUInt32(szChar - a_szBuff) + zUInt32(__builtin_ctz(unsigned(iMask)));
    }
}

namespace
{
constexpr char c_acBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct zSBase64DecodingTable
{
    zInt8 m_ai8Values[256];
};
constexpr zSBase64DecodingTable BuildBase64DecodingTable()
{
    zSBase64DecodingTable oTable{};
    for (zUInt uIndex = 0; uIndex < 64; ++uIndex)
        oTable.m_ai8Values[zUInt8(c_acBase64Alphabet[uIndex])] = zInt8(uIndex);
    return oTable;
}
// Built at compile time, so concurrent first uses read it as it is.
constexpr zSBase64DecodingTable c_oBase64DecodingTable = BuildBase64DecodingTable();

zUInt32 _Base64Value(char a_cChar)
{
    return a_cChar == '=' ? 0u : zUInt32(zUInt8(c_oBase64DecodingTable.m_ai8Values[zUInt8(a_cChar)]));
}
} // namespace

zUInt64 zBase64EncodedSize(zUInt64 a_u64BytesCount)
{
    return 4 * (a_u64BytesCount / 3 + (a_u64BytesCount % 3 != 0 ? 1 : 0));
}

void zBase64Encode(const void* a_pBytes, zUInt64 a_u64BytesCount, char* a_acOut, zUInt64& a_ru64OutCount)
{
    a_ru64OutCount = zBase64EncodedSize(a_u64BytesCount);
    if (a_u64BytesCount == 0 || a_pBytes == nullptr || a_acOut == nullptr) [[unlikely]]
    {
        if (a_u64BytesCount != 0)
            a_ru64OutCount = 0;
        return;
    }
    const zUInt8* pu8Bytes = static_cast<const zUInt8*>(a_pBytes);
    char* acOut = a_acOut;
    for (zUInt64 u64Index = 0; u64Index < a_u64BytesCount; u64Index += 3)
    {
        const zUInt64 u64Left = a_u64BytesCount - u64Index;
        const zUInt32 u32Group = (zUInt32(pu8Bytes[u64Index]) << 16) |
                                 (u64Left > 1 ? zUInt32(pu8Bytes[u64Index + 1]) << 8 : 0u) |
                                 (u64Left > 2 ? zUInt32(pu8Bytes[u64Index + 2]) : 0u);
        *acOut++ = c_acBase64Alphabet[(u32Group >> 18) & 63];
        *acOut++ = c_acBase64Alphabet[(u32Group >> 12) & 63];
        *acOut++ = c_acBase64Alphabet[(u32Group >> 6) & 63];
        *acOut++ = c_acBase64Alphabet[u32Group & 63];
    }
    const zUInt64 u64Rest = a_u64BytesCount % 3;
    if (u64Rest != 0)
    {
        a_acOut[a_ru64OutCount - 1] = '=';
        if (u64Rest == 1)
            a_acOut[a_ru64OutCount - 2] = '=';
    }
}

zUInt64 zBase64DecodedSize(const char* a_acEncodedInputData, zUInt64 a_u64CharsCount)
{
    // Only whole groups count: a shorter text, or its trailing part, decodes to
    // nothing rather than to a count below 0.
    const zUInt64 u64Groups = a_u64CharsCount / 4;
    if (a_acEncodedInputData == nullptr || u64Groups == 0)
        return 0;
    const char* acLast = a_acEncodedInputData + u64Groups * 4;
    return u64Groups * 3 - (acLast[-1] == '=' ? 1 : 0) - (acLast[-2] == '=' ? 1 : 0);
}

void zBase64Decode(const char* a_acEncodedInputData, zUInt64 a_u64CharsCount, void* a_pOut, zUInt64& a_ru64OutCount)
{
    zASSERT_NOT_NULL(a_acEncodedInputData);
    zBase64BuildDecodingTable();
    a_ru64OutCount = zBase64DecodedSize(a_acEncodedInputData, a_u64CharsCount);
    if (a_ru64OutCount == 0 || a_pOut == nullptr) [[unlikely]]
        return;
    zUInt8* pu8Out = static_cast<zUInt8*>(a_pOut);
    zUInt64 u64Written = 0;
    for (const char* acGroup = a_acEncodedInputData; u64Written < a_ru64OutCount; acGroup += 4)
    {
        const zUInt32 u32Group = (_Base64Value(acGroup[0]) << 18) | (_Base64Value(acGroup[1]) << 12) |
                                 (_Base64Value(acGroup[2]) << 6) | _Base64Value(acGroup[3]);
        for (zUInt uShift = 16;; uShift -= 8)
        {
            pu8Out[u64Written++] = zUInt8(u32Group >> uShift);
            if (uShift == 0 || u64Written == a_ru64OutCount)
                break;
        }
    }
}

void zBase64BuildDecodingTable()
{
}

namespace
{
constexpr zCTStr<char> c_sTrue("true", 4, 1, 1);
constexpr zCTStr<char> c_sFalse("false", 5, 1, 1);
constexpr zCTStr<char> c_sEnabled("enabled", 7, 1, 1);
constexpr zCTStr<char> c_sDisabled("disabled", 8, 1, 1);
constexpr zCTStr<char> c_sSuccess("success", 7, 1, 1);
constexpr zCTStr<char> c_sError("error", 5, 1, 1);
} // namespace

const zCTStr<char>& zGetBoolText(bool a_bVal)
{
    return a_bVal ? c_sTrue : c_sFalse;
}

const zCTStr<char>& zGetEnabledText(bool a_bVal)
{
    return a_bVal ? c_sEnabled : c_sDisabled;
}

const zCTStr<char>& zGetSuccessText(bool a_bVal)
{
    return a_bVal ? c_sSuccess : c_sError;
}
