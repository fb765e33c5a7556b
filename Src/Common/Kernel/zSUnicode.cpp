#include "Kernel/zSUnicode.h"

#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"

#include <utf8.h>

#include <cwctype>
#include <locale.h>

// clang-format off
const zUInt8 zSUnicode::c_au8Utf8Automaton[400] = {
    // byte classes
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    8, 8, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    10, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 3, 3,
    11, 6, 6, 6, 5, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
    // transitions, one row of 16 classes per state
    0, 1, 2, 3, 5, 8, 7, 1, 1, 1, 4, 6, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1,
    1, 2, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 3, 1, 3, 1, 1, 1, 1, 1, 1,
    1, 3, 1, 1, 1, 1, 1, 3, 1, 3, 1, 1, 1, 1, 1, 1,
    1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};

const zUInt32 zSUnicode::c_aau32UnicodeRanges[zSRange::_Count][2] = {
    {0x0020, 0x007F}, {0x00A0, 0x00FF}, {0x0100, 0x017F}, {0x0180, 0x024F}, {0x0250, 0x02AF},
    {0x02B0, 0x02FF}, {0x0300, 0x036F}, {0x0370, 0x03FF}, {0x0400, 0x04FF}, {0x0500, 0x052F},
    {0x1100, 0x11FF}, {0x1E00, 0x1EFF}, {0x1F00, 0x1FFF}, {0x2000, 0x206F}, {0x2070, 0x209F},
    {0x20A0, 0x20CF}, {0x3000, 0x303F}, {0x3040, 0x309F}, {0x30A0, 0x30FF},
};
// clang-format on

const zCTStr<char> zSUnicode::c_asUnicodeRangeNames[zSRange::_Count + 1] = {
    zCTStrLiteral<char>("LatinPrintable"),
    zCTStrLiteral<char>("LatinSupplement"),
    zCTStrLiteral<char>("LatinExtendedA"),
    zCTStrLiteral<char>("LatinExtendedB"),
    zCTStrLiteral<char>("IpaExtensions"),
    zCTStrLiteral<char>("SpacingModifierLetters"),
    zCTStrLiteral<char>("CombiningDiacriticalMarks"),
    zCTStrLiteral<char>("GreekAndCoptic"),
    zCTStrLiteral<char>("Cyrillic"),
    zCTStrLiteral<char>("CyrillicSupplementary"),
    zCTStrLiteral<char>("HangulJamo"),
    zCTStrLiteral<char>("LatinExtendedAdditional"),
    zCTStrLiteral<char>("GreekExtended"),
    zCTStrLiteral<char>("GeneralPunctuation"),
    zCTStrLiteral<char>("SuperscriptsAndSubscripts"),
    zCTStrLiteral<char>("CurrencySymbols"),
    zCTStrLiteral<char>("CjkSymbolsAndPunctuation"),
    zCTStrLiteral<char>("Hiragana"),
    zCTStrLiteral<char>("Katakana"),
    zCTStrLiteral<char>("<unknown>"),
};

namespace
{
// The printable text of a code point in narrow output: Latin-1 as itself, a few
// typographic signs as ASCII. False when there is none.
bool _GetNarrowFallback(zUInt32 a_u32Codepoint, char (&a_acText)[5], zUInt& a_uLength)
{
    if (a_u32Codepoint <= 0xFF)
    {
        a_acText[0] = char(a_u32Codepoint);
        a_acText[1] = 0;
        a_uLength = 1;
        return true;
    }
    const char* szText;
    switch (a_u32Codepoint)
    {
    case 0x0152:
        szText = "OE";
        break;
    case 0x0153:
        szText = "oe";
        break;
    case 0x2002 ... 0x200A:
    case 0x202F:
        szText = " ";
        break;
    case 0x200B ... 0x200D:
        szText = "";
        break;
    case 0x2012 ... 0x2015:
        szText = "-";
        break;
    case 0x2018 ... 0x201B:
    case 0x2032:
    case 0x2039:
    case 0x203A:
        szText = "'";
        break;
    case 0x201C ... 0x201F:
    case 0x2033:
        szText = "\"";
        break;
    case 0x2022 ... 0x2024:
        szText = ".";
        break;
    case 0x2025:
        szText = "..";
        break;
    case 0x2026:
        szText = "...";
        break;
    case 0x2030:
        szText = "o/oo";
        break;
    case 0x2034:
    case 0x2037:
        szText = "'''";
        break;
    case 0x2057:
        szText = "....";
        break;
    default:
        return false;
    }
    a_uLength = 0;
    while (szText[a_uLength] != 0)
    {
        a_acText[a_uLength] = szText[a_uLength];
        ++a_uLength;
    }
    a_acText[a_uLength] = 0;
    return true;
}

// Where the decoded characters go: counted, or appended to a string.
template <class t_Char>
class zCUtf8Counter
{
public:
    // Counts the code point's text; false when the output cannot represent it.
    bool AddFallback(zUInt32 a_u32Codepoint)
    {
        const int iLength = _zGetCodepointFallbackLength<t_Char>(a_u32Codepoint);
        if (iLength < 0)
            return false;
        m_uLength += zUInt(iLength);
        return true;
    }
    void AddChar(t_Char) { ++m_uLength; }

    zUInt m_uLength = 0;
};

template <class t_Char>
class zCUtf8Appender
{
public:
    explicit zCUtf8Appender(zCTString<t_Char>& a_rsOut) : m_rsOut(a_rsOut) {}
    bool AddFallback(zUInt32 a_u32Codepoint) { return _zAppendCodepointFallback(a_u32Codepoint, m_rsOut); }
    void AddChar(t_Char a_cChar) { m_rsOut += a_cChar; }

private:
    zCTString<t_Char>& m_rsOut;
};

// The one decoding loop behind the UTF-8 length and conversion.
template <class t_Char, class t_Sink>
void _DecodeUtf8(const char* a_szUtf8Val, t_Char a_cReplacement, zUInt& a_uPosition, zUInt& a_uCount, t_Sink& a_rSink)
{
    constexpr zUInt32 c_u32RangeMax = (sizeof(t_Char) == 1) ? 0xFFu : 0xFFFFu;
    a_uPosition = zCt::uMax;
    a_uCount = 0;
    zUInt32 u32State = zSUnicode::UTF8_ACCEPT;
    zUInt32 u32Codepoint = 0;
    for (zUInt uOffset = 0; a_szUtf8Val[uOffset] != 0; ++uOffset)
    {
        zSUnicode::DecodeUtf8Step(u32State, u32Codepoint, zUInt8(a_szUtf8Val[uOffset]));
        if (u32State == zSUnicode::UTF8_REJECT)
        {
            a_uPosition = uOffset;
            ++a_uCount;
            return;
        }
        if (u32State != zSUnicode::UTF8_ACCEPT || a_rSink.AddFallback(u32Codepoint))
            continue;
        if (a_uPosition == zCt::uMax)
            a_uPosition = uOffset;
        ++a_uCount;
        if (a_cReplacement == t_Char(0))
            return;
        if (a_cReplacement == t_Char(1))
        {
            // A truncated value of 0 cannot be held by a string: nothing then.
            const t_Char cTruncated = t_Char(u32Codepoint & c_u32RangeMax);
            if (cTruncated != t_Char(0))
                a_rSink.AddChar(cTruncated);
        }
        else if (a_cReplacement == t_Char(3))
        {
            zASSERT_OP_AS(u32Codepoint, <=, c_u32RangeMax, "u32Codepoint", "c_u32RangeMax");
        }
        else if (a_cReplacement != t_Char(2))
        {
            a_rSink.AddChar(a_cReplacement);
        }
    }
}

// Appends the UTF-8 bytes of a code point, or returns false for one that has none.
bool _AppendUtf8(zCTString<char>& a_rsOut, zUInt32 a_u32Codepoint)
{
    // Checked first so that the library never has to throw.
    if (!_zIsValidCodepoint(a_u32Codepoint))
        return false;
    char acBytes[5] = {};
    utf8::append(char32_t(a_u32Codepoint), acBytes);
    a_rsOut += zCTStr<char>(acBytes);
    return true;
}

// iswalnum needs a UTF-8 character type to classify beyond ASCII.
locale_t _GetUtf8Locale()
{
    static const locale_t c_oLocale = []
    {
        locale_t oLocale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
        if (oLocale == locale_t(0))
            oLocale = newlocale(LC_CTYPE_MASK, "en_US.UTF-8", locale_t(0));
        return oLocale;
    }();
    return c_oLocale;
}

// Applies the Latin Extended-A pairs (upper, lower) of the case mapping; returns
// the code point unchanged when it is in no pair or already in the asked case.
zUInt32 _MapLatinExtendedA(zUInt32 a_u32Codepoint, bool a_bToLower)
{
    // The first upper-case member of each run; pairs follow every two code points.
    struct zSRun
    {
        zUInt32 m_u32First;
        zUInt32 m_u32Last;
    };
    static constexpr zSRun c_aRuns[] = {{0x0100, 0x0137}, {0x0139, 0x0148}, {0x014C, 0x0177}, {0x0179, 0x017E}};
    for (const zSRun& rRun : c_aRuns)
    {
        if (a_u32Codepoint < rRun.m_u32First || a_u32Codepoint > rRun.m_u32Last)
            continue;
        const bool bUpper = ((a_u32Codepoint - rRun.m_u32First) & 1) == 0;
        if (bUpper && a_bToLower)
            return a_u32Codepoint + 1;
        if (!bUpper && !a_bToLower)
            return a_u32Codepoint - 1;
        return a_u32Codepoint;
    }
    return a_u32Codepoint;
}

template <class t_Char>
bool _FallbackInPlace(zCTString<t_Char>& a_rsVal)
{
    const zUInt uLength = a_rsVal.GetLength();
    t_Char* szBuffer = nullptr;
    for (zUInt uIndex = 0; uIndex < uLength; ++uIndex)
    {
        const zUInt32 u32Char = _zString::Unsigned(a_rsVal.GetBuffer()[uIndex]);
        if (zSUnicode::IsLatinPrintableCodepoint(u32Char))
            continue;
        // A literal is copied into a block of its own at the first change.
        if (szBuffer == nullptr)
            szBuffer = a_rsVal._Size(uLength);
        szBuffer[uIndex] = t_Char(zSUnicode::GetFallbackNonLatinPrintable(u32Char));
    }
    return szBuffer != nullptr;
}
} // namespace

template <>
int _zGetCodepointFallbackLength<char>(zUInt32 a_u32Codepoint)
{
    char acText[5];
    zUInt uLength = 0;
    return _GetNarrowFallback(a_u32Codepoint, acText, uLength) ? int(uLength) : -1;
}

template <>
int _zGetCodepointFallbackLength<wchar_t>(zUInt32 a_u32Codepoint)
{
    return a_u32Codepoint <= 0xFFFF ? 1 : -1;
}

bool _zAppendCodepointFallback(zUInt32 a_u32Codepoint, zCTString<char>& a_rsOut)
{
    char acText[5];
    zUInt uLength = 0;
    if (!_GetNarrowFallback(a_u32Codepoint, acText, uLength))
        return false;
    for (zUInt uIndex = 0; uIndex < uLength; ++uIndex)
        a_rsOut += acText[uIndex];
    return true;
}

bool _zAppendCodepointFallback(zUInt32 a_u32Codepoint, zCTString<wchar_t>& a_rsOut)
{
    if (a_u32Codepoint > 0xFFFF)
        return false;
    a_rsOut += wchar_t(a_u32Codepoint);
    return true;
}

template <class t_Char>
zUInt _zComputeLengthFromUtf8(const char* a_szUtf8Val, t_Char a_cReplacement, zUInt& a_uPosition, zUInt& a_uCount)
{
    a_uPosition = zCt::uMax;
    a_uCount = 0;
    zASSERT_NOT_NULL(a_szUtf8Val);
    if (a_szUtf8Val == nullptr)
        return 0;
    zCUtf8Counter<t_Char> oCounter;
    _DecodeUtf8(a_szUtf8Val, a_cReplacement, a_uPosition, a_uCount, oCounter);
    return oCounter.m_uLength;
}

template <class t_Char>
void _zConvertFromUtf8(const char* a_szUtf8Val, t_Char a_cReplacement, zUInt& a_uPosition, zUInt& a_uCount,
                       zCTString<t_Char>& a_rsOut)
{
    a_uPosition = zCt::uMax;
    a_uCount = 0;
    zASSERT_NOT_NULL(a_szUtf8Val);
    if (a_szUtf8Val == nullptr)
        return;
    zCUtf8Appender<t_Char> oAppender(a_rsOut);
    _DecodeUtf8(a_szUtf8Val, a_cReplacement, a_uPosition, a_uCount, oAppender);
}

template zUInt _zComputeLengthFromUtf8<char>(const char*, char, zUInt&, zUInt&);
template zUInt _zComputeLengthFromUtf8<wchar_t>(const char*, wchar_t, zUInt&, zUInt&);
template void _zConvertFromUtf8<char>(const char*, char, zUInt&, zUInt&, zCTString<char>&);
template void _zConvertFromUtf8<wchar_t>(const char*, wchar_t, zUInt&, zUInt&, zCTString<wchar_t>&);

const zCTStr<char>& zSUnicode::zSRange::GetLabel(zUInt a_uVal)
{
    zASSERT(a_uVal <= zUInt(zSUnicode::zSRange::_Count));
    return c_asUnicodeRangeNames[a_uVal <= zUInt(_Count) ? a_uVal : zUInt(_Count)];
}

void zSUnicode::DecodeFromUtf8(const char* a_szUtf8Val, zTDecodeCallback a_pfCallback, void* a_pUser,
                               zUInt32& a_u32ErrorIndex, zUInt32& a_u32ErrorCount)
{
    a_u32ErrorIndex = zCt::u32Max;
    a_u32ErrorCount = 0;
    zASSERT_NOT_NULL(a_szUtf8Val);
    if (a_szUtf8Val == nullptr)
        return;
    zUInt32 u32State = UTF8_ACCEPT;
    zUInt32 u32Codepoint = 0;
    zUInt uOffset = 0;
    for (; a_szUtf8Val[uOffset] != 0; ++uOffset)
    {
        // The reject state is absorbing: nothing more can be delivered.
        if (DecodeUtf8Step(u32State, u32Codepoint, zUInt8(a_szUtf8Val[uOffset])) == UTF8_REJECT)
        {
            uOffset = zStrLen(a_szUtf8Val);
            break;
        }
        if (u32State == UTF8_ACCEPT && a_pfCallback != nullptr)
            a_pfCallback(u32Codepoint, a_pUser);
    }
    if (u32State != UTF8_ACCEPT)
    {
        a_u32ErrorIndex = uOffset;
        a_u32ErrorCount = 1;
    }
}

zUInt32 zSUnicode::DecodeFromUtf8Count(const char* a_szUtf8Val, zTDecodeCallback a_pfCallback, void* a_pUser)
{
    zUInt32 u32ErrorIndex = 0;
    zUInt32 u32ErrorCount = 0;
    DecodeFromUtf8(a_szUtf8Val, a_pfCallback, a_pUser, u32ErrorIndex, u32ErrorCount);
    return u32ErrorCount;
}

zUInt zSUnicode::ComputeCodepointsCountFromUtf8(const char* a_szUtf8Val)
{
    zASSERT_NOT_NULL(a_szUtf8Val);
    if (a_szUtf8Val == nullptr)
        return 0;
    // A sequence cut by the terminator is dropped; only an invalid one is an error.
    zUInt uCount = 0;
    zUInt32 uErrorCount = 0;
    zUInt32 uFirstErrorIndex = zCt::u32Max;
    zUInt32 u32State = UTF8_ACCEPT;
    zUInt32 u32Codepoint = 0;
    for (zUInt uOffset = 0; a_szUtf8Val[uOffset] != 0; ++uOffset)
    {
        const zUInt32 u32NewState = DecodeUtf8Step(u32State, u32Codepoint, zUInt8(a_szUtf8Val[uOffset]));
        if (u32NewState == UTF8_REJECT)
        {
            uErrorCount = 1;
            uFirstErrorIndex = uOffset;
            break;
        }
        if (u32NewState == UTF8_ACCEPT)
            ++uCount;
    }
    if (!(uErrorCount == 0)) [[unlikely]]
    {
        const zUInt32 u32Zero = 0;
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("uErrorCount", uErrorCount),
                                                   _zASSERT_OPERAND("0", u32Zero),
                                                   _zASSERT_OPERAND("uFirstErrorIndex", uFirstErrorIndex)};
        zAssertion::_FailWithOperands("(uErrorCount) == (0)", "uErrorCount == 0", zCODE_REF, aOperands, 3);
    }
    return uCount;
}

zUInt zSUnicode::ComputeCharsCountForUtf8Codepoints(const char* a_szUtf8Val, zUInt a_uCodepointsCount)
{
    zASSERT_NOT_NULL(a_szUtf8Val);
    if (a_szUtf8Val == nullptr || a_szUtf8Val[0] == 0)
        return 0;
    zUInt32 u32State = UTF8_ACCEPT;
    zUInt32 u32Codepoint = 0;
    zUInt uDecodedCodepointsCount = 0;
    zSizeT stBytesCount = 0;
    while (uDecodedCodepointsCount < a_uCodepointsCount)
    {
        if (DecodeUtf8Step(u32State, u32Codepoint, zUInt8(a_szUtf8Val[stBytesCount])) == UTF8_ACCEPT)
            ++uDecodedCodepointsCount;
        ++stBytesCount;
        if (a_szUtf8Val[stBytesCount] == 0)
            break;
    }
    if (!(u32State == zUInt32(0))) [[unlikely]]
    {
        const zUInt32 u32Zero = 0;
        const zUInt32 u32Reject = UTF8_REJECT;
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("u32State", u32State),
                                                   _zASSERT_OPERAND("zUInt32(0)", u32Zero),
                                                   _zASSERT_OPERAND("zUInt32(UTF8_REJECT)", u32Reject)};
        zAssertion::_FailWithOperands("(u32State) == (zUInt32(0))", "u32State == zUInt32(0)", zCODE_REF, aOperands, 3);
    }
    zASSERT_LE(zSizeT(uDecodedCodepointsCount), stBytesCount);
    return zUInt(stBytesCount);
}

bool zSUnicode::GetStringMayContainUft8(const char* a_szVal)
{
    zASSERT_NOT_NULL(a_szVal);
    if (a_szVal == nullptr)
        return false;
    for (const char* szChar = a_szVal; *szChar != 0; ++szChar)
        if ((zUInt8(*szChar) & 0x80) != 0)
            return true;
    return false;
}

void zSUnicode::EncodeToUtf8(zCTString<char>& a_rsOut, zUInt32 a_u32Codepoint)
{
    if (!_AppendUtf8(a_rsOut, a_u32Codepoint))
        zLOG_ERROR("Error in UTF8 encoding");
}

void zSUnicode::EncodeToUtf8(zCTString<char>& a_rsOut, const zCTStr<wchar_t>& a_rsVal)
{
    zCTString<char> sEncoded;
    for (zUInt uIndex = 0; uIndex < a_rsVal.GetLength(); ++uIndex)
    {
        if (!_AppendUtf8(sEncoded, zUInt32(a_rsVal.GetBuffer()[uIndex])))
        {
            zLOG_ERROR("Error in UTF8 encoding");
            return;
        }
    }
    a_rsOut += sEncoded;
}

void zSUnicode::ConvertFromUtf8(const char* a_szUtf8Val, char a_cReplacement, zUInt& a_uFirstErrorIndex,
                                zUInt& a_uErrorCount, zCTString<char>& a_rsOut)
{
    _zConvertFromUtf8(a_szUtf8Val, a_cReplacement, a_uFirstErrorIndex, a_uErrorCount, a_rsOut);
}

void zSUnicode::ConvertFromUtf8(const char* a_szUtf8Val, wchar_t a_cReplacement, zUInt& a_uFirstErrorIndex,
                                zUInt& a_uErrorCount, zCTString<wchar_t>& a_rsOut)
{
    _zConvertFromUtf8(a_szUtf8Val, a_cReplacement, a_uFirstErrorIndex, a_uErrorCount, a_rsOut);
}

void zSUnicode::ConvertFromUtf8(const char* a_szUtf8Val, zCTString<wchar_t>& a_rsOut)
{
    zUInt uFirstErrorIndex = 0;
    zUInt uErrorCount = 0;
    _zConvertFromUtf8(a_szUtf8Val, wchar_t(3), uFirstErrorIndex, uErrorCount, a_rsOut);
}

zUInt zSUnicode::ComputeLengthFromUtf8(const char* a_szUtf8Val, char a_cReplacement, zUInt& a_uFirstErrorIndex,
                                       zUInt& a_uErrorCount)
{
    return _zComputeLengthFromUtf8(a_szUtf8Val, a_cReplacement, a_uFirstErrorIndex, a_uErrorCount);
}

zUInt zSUnicode::ComputeLengthFromUtf8(const char* a_szUtf8Val, wchar_t a_cReplacement, zUInt& a_uFirstErrorIndex,
                                       zUInt& a_uErrorCount)
{
    return _zComputeLengthFromUtf8(a_szUtf8Val, a_cReplacement, a_uFirstErrorIndex, a_uErrorCount);
}

void zSUnicode::ConvertFromWide(const wchar_t* a_szVal, bool, zUInt& a_uFirstFallbackIndex, zUInt& a_uFallbackCount,
                                char, zUInt& a_uFirstErrorIndex, zUInt& a_uErrorCount, zCTString<char>& a_rsOut)
{
    a_uFirstFallbackIndex = zCt::uMax;
    a_uFallbackCount = 0;
    a_uFirstErrorIndex = zCt::uMax;
    a_uErrorCount = 0;
    zASSERT_NOT_NULL(a_szVal);
    if (a_szVal == nullptr)
        return;
    for (zUInt uIndex = 0; a_szVal[uIndex] != 0; ++uIndex)
    {
        const zUInt32 u32Char = zUInt32(a_szVal[uIndex]);
        if (u32Char <= 0x7E)
        {
            a_rsOut += char(u32Char);
            continue;
        }
        if (AddFallbackSequence(u32Char, a_rsOut) > 0)
        {
            if (a_uFirstFallbackIndex == zCt::uMax)
                a_uFirstFallbackIndex = uIndex;
            ++a_uFallbackCount;
            continue;
        }
        if (a_uFirstErrorIndex == zCt::uMax)
            a_uFirstErrorIndex = uIndex;
        ++a_uErrorCount;
        a_rsOut += '?';
    }
}

void zSUnicode::EncodeToSimple16(const char* a_szVal, char* a_acSimple16Out, zUInt a_uSimple16OutLength)
{
    zASSERT_NOT_NULL(a_szVal);
    if (a_szVal == nullptr || a_acSimple16Out == nullptr)
        return;
    const zUInt uLength = zStrLen(a_szVal);
    zASSERT_OP_AS(a_uSimple16OutLength, ==, uLength * 2, "a_acSimple16Out.GetLength()", "zStrLen(a_szVal) * 2");
    // A buffer of the wrong size takes only the whole pairs it can hold.
    const zUInt uCount = (uLength < a_uSimple16OutLength / 2) ? uLength : a_uSimple16OutLength / 2;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        const zUInt8 u8Byte = zUInt8(a_szVal[uIndex]);
        a_acSimple16Out[2 * uIndex] = char('a' + (u8Byte & 0x0F));
        a_acSimple16Out[2 * uIndex + 1] = char('a' + ((u8Byte >> 4) & 0x0F));
    }
}

void zSUnicode::DecodeFromSimple16(const char* a_szSimple16Val, char* a_acOut, zUInt a_uOutLength)
{
    zASSERT_NOT_NULL(a_szSimple16Val);
    if (a_szSimple16Val == nullptr || a_acOut == nullptr)
        return;
    const zUInt uLength = zStrLen(a_szSimple16Val);
    zASSERT_OP_AS(a_uOutLength * 2, ==, uLength, "a_acOut.GetLength() * 2", "zStrLen(a_szSimple16Val)");
    const zUInt uCount = (uLength / 2 < a_uOutLength) ? uLength / 2 : a_uOutLength;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        const char cLowCode = a_szSimple16Val[2 * uIndex];
        const char cHighCode = a_szSimple16Val[2 * uIndex + 1];
        if (!(cLowCode >= 'a' && cLowCode <= 'p')) [[unlikely]]
            zAssertion::_Fail("zIsClamped<zCharA>('a', cLowCode, 'p')", "zIsClamped<zCharA>('a', cLowCode, 'p')",
                              zCODE_REF);
        if (!(cHighCode >= 'a' && cHighCode <= 'p')) [[unlikely]]
            zAssertion::_Fail("zIsClamped<zCharA>('a', cHighCode, 'p')", "zIsClamped<zCharA>('a', cHighCode, 'p')",
                              zCODE_REF);
        const zUInt uVal = zUInt((cHighCode - 'a') * 16 + (cLowCode - 'a'));
        zASSERT(uVal <= 255);
        a_acOut[uIndex] = char(zUInt8(uVal));
    }
}

wchar_t zSUnicode::GetCharW(zUInt32 a_u32Codepoint)
{
    zASSERT_LT(a_u32Codepoint, zCt::u16Max);
    return wchar_t(a_u32Codepoint & 0xFFFF);
}

bool zSUnicode::IsInRange(zUInt32 a_u32Codepoint, zSRange::EType a_eRange)
{
    zASSERT(zUInt(a_eRange) < zUInt(zSUnicode::zSRange::_Count));
    if (zUInt(a_eRange) >= zUInt(zSRange::_Count))
        return false;
    return a_u32Codepoint >= c_aau32UnicodeRanges[a_eRange][0] && a_u32Codepoint <= c_aau32UnicodeRanges[a_eRange][1];
}

zSUnicode::zSRange::EType zSUnicode::GetRange(zUInt32 a_u32Codepoint)
{
    for (zInt32 iRange = 0; iRange < zSRange::_Count; ++iRange)
        if (IsInRange(a_u32Codepoint, zSRange::EType(iRange)))
            return zSRange::EType(iRange);
    return zSRange::_Count;
}

bool zSUnicode::IsQuotationCodepoint(zUInt32 a_u32Codepoint)
{
    switch (a_u32Codepoint)
    {
    case 0x0022:
    case 0x0027:
    case 0x0060:
    case 0x00AB:
    case 0x00BB:
    case 0x2018 ... 0x201F:
    case 0x2032 ... 0x2037:
    case 0x2039:
    case 0x203A:
    case 0x300C ... 0x300F:
        return true;
    default:
        return false;
    }
}

bool zSUnicode::IsSpaceCodepoint(zUInt32 a_u32Codepoint)
{
    return a_u32Codepoint == 0x00A0 || a_u32Codepoint == 0x202F || IsBreakingSpaceCodepoint(a_u32Codepoint);
}

bool zSUnicode::IsBreakingSpaceCodepoint(zUInt32 a_u32Codepoint)
{
    return a_u32Codepoint == 0x0020 || (a_u32Codepoint >= 0x2002 && a_u32Codepoint <= 0x200B);
}

bool zSUnicode::IsPunctuationCodepoint(zUInt32 a_u32Codepoint)
{
    switch (a_u32Codepoint)
    {
    case '!':
    case ',':
    case '.':
    case ':':
    case ';':
    case '?':
    case 0x00A1:
    case 0x00BF:
    case 0x2026:
        return true;
    default:
        return false;
    }
}

bool zSUnicode::IsLatinPrintableCodepoint(zUInt32 a_u32Codepoint)
{
    return a_u32Codepoint >= 0x20 && a_u32Codepoint <= 0x7E;
}

bool zSUnicode::IsDigitCodepoint(zUInt32 a_u32Codepoint)
{
    return a_u32Codepoint >= '0' && a_u32Codepoint <= '9';
}

bool zSUnicode::IsAlphaNumericCodepoint(zUInt32 a_u32Codepoint)
{
    const locale_t oLocale = _GetUtf8Locale();
    if (oLocale == locale_t(0))
        return std::iswalnum(wint_t(a_u32Codepoint)) != 0;
    return iswalnum_l(wint_t(a_u32Codepoint), oLocale) != 0;
}

bool zSUnicode::GetStringHasNonLatinPrintable(const char* a_szVal)
{
    zASSERT_NOT_NULL(a_szVal);
    if (a_szVal == nullptr)
        return false;
    for (const char* szChar = a_szVal; *szChar != 0; ++szChar)
        if (!IsLatinPrintableCodepoint(zUInt8(*szChar)))
            return true;
    return false;
}

zUInt32 zSUnicode::ToLowerCodepoint(zUInt32 a_u32Codepoint)
{
    if ((a_u32Codepoint >= 'A' && a_u32Codepoint <= 'Z') || (a_u32Codepoint >= 0x00C0 && a_u32Codepoint <= 0x00DE) ||
        (a_u32Codepoint >= 0x0410 && a_u32Codepoint <= 0x042F))
        return a_u32Codepoint + 32;
    if (a_u32Codepoint == 0x0401)
        return 0x0451;
    if (a_u32Codepoint == 0x0178)
        return 0x00FF;
    return _MapLatinExtendedA(a_u32Codepoint, true);
}

zUInt32 zSUnicode::ToUpperCodepoint(zUInt32 a_u32Codepoint)
{
    if ((a_u32Codepoint >= 'a' && a_u32Codepoint <= 'z') || (a_u32Codepoint >= 0x00E0 && a_u32Codepoint <= 0x00FE) ||
        (a_u32Codepoint >= 0x0430 && a_u32Codepoint <= 0x044F))
        return a_u32Codepoint - 32;
    if (a_u32Codepoint == 0x0451)
        return 0x0401;
    if (a_u32Codepoint == 0x00FF)
        return 0x0178;
    return _MapLatinExtendedA(a_u32Codepoint, false);
}

zUInt32 zSUnicode::GetFallbackCodepoint(zUInt32 a_u32Codepoint)
{
    switch (a_u32Codepoint)
    {
    case 0x00A0:
    case 0x2002 ... 0x2006:
    case 0x2009:
        return ' ';
    case 0x00A1:
        return '!';
    case 0x00AB:
    case 0x00BB:
    case 0x042A:
    case 0x044A:
    case 0x201C ... 0x201F:
    case 0x2033:
        return '"';
    case 0x0022:
    case 0x0060:
    case 0x00B4:
    case 0x042C:
    case 0x044C:
    case 0x2018 ... 0x201B:
    case 0x2032:
    case 0x2039 ... 0x203A:
        return '\'';
    case 0x2012 ... 0x2015:
        return '-';
    case 0x2022 ... 0x2024:
        return '.';
    case 0x00F7:
        return '/';
    case 0x00B9:
        return '1';
    case 0x00B2:
        return '2';
    case 0x00B3:
        return '3';
    case 0x00BF:
        return '?';
    case 0x00C0 ... 0x00C5:
    case 0x0100:
    case 0x0102:
    case 0x0104:
    case 0x0410:
        return 'A';
    case 0x00DF:
    case 0x0411:
        return 'B';
    case 0x00C7:
    case 0x0106:
    case 0x0108:
    case 0x010A:
    case 0x010C:
    case 0x0426:
        return 'C';
    case 0x010E:
    case 0x0110:
    case 0x0414:
        return 'D';
    case 0x00C8 ... 0x00CB:
    case 0x0112:
    case 0x0114:
    case 0x0116:
    case 0x0118:
    case 0x011A:
    case 0x0415:
        return 'E';
    case 0x0424:
        return 'F';
    case 0x011C:
    case 0x011E:
    case 0x0120:
    case 0x0122:
    case 0x0413:
        return 'G';
    case 0x0124:
    case 0x0126:
    case 0x0425:
        return 'H';
    case 0x00CC ... 0x00CF:
    case 0x0128:
    case 0x012A:
    case 0x012C:
    case 0x012E:
    case 0x0130:
    case 0x0418:
        return 'I';
    case 0x0134:
    case 0x0419:
        return 'J';
    case 0x0136:
    case 0x041A:
        return 'K';
    case 0x00A3:
    case 0x0139:
    case 0x013B:
    case 0x013D:
    case 0x013F:
    case 0x0141:
    case 0x041B:
        return 'L';
    case 0x041C:
        return 'M';
    case 0x00D1:
    case 0x0143:
    case 0x0145:
    case 0x0147:
    case 0x041D:
        return 'N';
    case 0x00D2 ... 0x00D6:
    case 0x00D8:
    case 0x014C:
    case 0x014E:
    case 0x0150:
    case 0x041E:
        return 'O';
    case 0x041F:
        return 'P';
    case 0x0154:
    case 0x0156:
    case 0x0158:
    case 0x0420:
        return 'R';
    case 0x015A:
    case 0x015C:
    case 0x015E:
    case 0x0160:
    case 0x0421:
        return 'S';
    case 0x0162:
    case 0x0164:
    case 0x0166:
    case 0x0422:
        return 'T';
    case 0x00D9 ... 0x00DC:
    case 0x0168:
    case 0x016A:
    case 0x016C:
    case 0x016E:
    case 0x0170:
    case 0x0172:
    case 0x0423:
        return 'U';
    case 0x0412:
        return 'V';
    case 0x0174:
        return 'W';
    case 0x00A5:
    case 0x00DD:
    case 0x0176:
    case 0x0178:
    case 0x042B:
        return 'Y';
    case 0x0179:
    case 0x017B:
    case 0x017D:
    case 0x0417:
        return 'Z';
    case 0x00E0 ... 0x00E5:
    case 0x0101:
    case 0x0103:
    case 0x0105:
    case 0x0430:
        return 'a';
    case 0x0180:
    case 0x0431:
        return 'b';
    case 0x00A2:
    case 0x00A9:
    case 0x00E7:
    case 0x0107:
    case 0x0109:
    case 0x010B:
    case 0x010D:
    case 0x0446:
        return 'c';
    case 0x010F:
    case 0x0111:
    case 0x0434:
        return 'd';
    case 0x00E8 ... 0x00EB:
    case 0x0113:
    case 0x0115:
    case 0x0117:
    case 0x0119:
    case 0x011B:
    case 0x0435:
        return 'e';
    case 0x0444:
        return 'f';
    case 0x011D:
    case 0x011F:
    case 0x0121:
    case 0x0123:
    case 0x0433:
        return 'g';
    case 0x0125:
    case 0x0127:
    case 0x0445:
        return 'h';
    case 0x00EC ... 0x00EF:
    case 0x0129:
    case 0x012B:
    case 0x012D:
    case 0x012F:
    case 0x0131:
    case 0x0438:
        return 'i';
    case 0x0135:
    case 0x0439:
        return 'j';
    case 0x0137:
    case 0x043A:
        return 'k';
    case 0x013A:
    case 0x013C:
    case 0x013E:
    case 0x0140:
    case 0x0142:
    case 0x043B:
        return 'l';
    case 0x043C:
        return 'm';
    case 0x00F1:
    case 0x0144:
    case 0x0146:
    case 0x0148 ... 0x0149:
    case 0x043D:
        return 'n';
    case 0x00AF ... 0x00B0:
    case 0x00F2 ... 0x00F6:
    case 0x00F8:
    case 0x014D:
    case 0x014F:
    case 0x0151:
    case 0x043E:
        return 'o';
    case 0x043F:
        return 'p';
    case 0x00AE:
    case 0x0155:
    case 0x0157:
    case 0x0159:
    case 0x0440:
        return 'r';
    case 0x015B:
    case 0x015D:
    case 0x015F:
    case 0x0161:
    case 0x017F:
    case 0x0441:
        return 's';
    case 0x0163:
    case 0x0165:
    case 0x0167:
    case 0x0442:
        return 't';
    case 0x00B5:
    case 0x00F9 ... 0x00FC:
    case 0x0169:
    case 0x016B:
    case 0x016D:
    case 0x016F:
    case 0x0171:
    case 0x0173:
    case 0x0443:
        return 'u';
    case 0x0432:
        return 'v';
    case 0x0175:
        return 'w';
    case 0x00D7:
        return 'x';
    case 0x00FD:
    case 0x00FF:
    case 0x0177:
    case 0x044B:
        return 'y';
    case 0x017A:
    case 0x017C:
    case 0x017E:
    case 0x0437:
        return 'z';
    // Cyrillic letters go the ISO 9 way, through accented Latin letters.
    case 0x202F:
        return 0x00A0;
    case 0x042F:
        return 0x00C2;
    case 0x042D:
        return 0x00C8;
    case 0x0401:
        return 0x00CB;
    case 0x042E:
        return 0x00DB;
    case 0x044F:
        return 0x00E2;
    case 0x044D:
        return 0x00E8;
    case 0x0451:
        return 0x00EB;
    case 0x044E:
        return 0x00FB;
    case 0x0427:
        return 0x010C;
    case 0x0447:
        return 0x010D;
    case 0x0429:
        return 0x015C;
    case 0x0449:
        return 0x015D;
    case 0x0428:
        return 0x0160;
    case 0x0448:
        return 0x0161;
    case 0x0416:
        return 0x017D;
    case 0x0436:
        return 0x017E;
    default:
        return 0;
    }
}

zUInt zSUnicode::GetFallbackSequence(zUInt32 a_u32Codepoint, zUInt32 (&a_au32Sequence)[4])
{
    const char* szSequence = nullptr;
    switch (a_u32Codepoint)
    {
    case 0x0022:
        szSequence = "''";
        break;
    case 0x00A9:
        szSequence = "(c)";
        break;
    case 0x00AB:
        szSequence = "<<";
        break;
    case 0x00AE:
        szSequence = "(r)";
        break;
    case 0x00B1:
        szSequence = "+-";
        break;
    case 0x00B2:
        szSequence = "^2";
        break;
    case 0x00B3:
        szSequence = "^3";
        break;
    case 0x00B9:
        szSequence = "^1";
        break;
    case 0x00BB:
        szSequence = ">>";
        break;
    case 0x00BC:
        szSequence = "1/4";
        break;
    case 0x00BD:
        szSequence = "1/2";
        break;
    case 0x00BE:
        szSequence = "3/4";
        break;
    case 0x00C6:
        szSequence = "AE";
        break;
    case 0x00DF:
        szSequence = "ss";
        break;
    case 0x00E6:
        szSequence = "ae";
        break;
    case 0x0132:
        szSequence = "IJ";
        break;
    case 0x0133:
        szSequence = "ij";
        break;
    case 0x0152:
        szSequence = "OE";
        break;
    case 0x0153:
        szSequence = "oe";
        break;
    case 0x0425:
    case 0x0429:
    case 0x0445:
    case 0x0449:
        return 0;
    case 0x2020:
        szSequence = "+";
        break;
    case 0x2021:
        szSequence = "++";
        break;
    case 0x2025:
        szSequence = "..";
        break;
    case 0x2026:
        szSequence = "...";
        break;
    case 0x202F:
        szSequence = " ";
        break;
    case 0x2030:
        a_au32Sequence[0] = 0x00B0;
        a_au32Sequence[1] = '/';
        a_au32Sequence[2] = 'o';
        a_au32Sequence[3] = 'o';
        return 4;
    case 0x2039:
        szSequence = "<";
        break;
    case 0x203A:
        szSequence = ">";
        break;
    default:
    {
        const zUInt32 u32Fallback = GetFallbackCodepoint(a_u32Codepoint);
        if (u32Fallback == 0)
            return 0;
        a_au32Sequence[0] = u32Fallback;
        return 1;
    }
    }
    zUInt uCount = 0;
    for (; szSequence[uCount] != 0; ++uCount)
        a_au32Sequence[uCount] = zUInt8(szSequence[uCount]);
    return uCount;
}

zUInt32 zSUnicode::GetFallbackNonLatinPrintable(zUInt32 a_u32Codepoint)
{
    zUInt32 u32Codepoint = a_u32Codepoint;
    while (!IsLatinPrintableCodepoint(u32Codepoint))
    {
        u32Codepoint = GetFallbackCodepoint(u32Codepoint);
        if (u32Codepoint == 0)
            return '-';
    }
    return u32Codepoint;
}

bool zSUnicode::AddFallbackLatinPrintable(zCTString<char>& a_rsOut, zUInt32 a_u32Codepoint, char a_cDefault)
{
    if (IsLatinPrintableCodepoint(a_u32Codepoint))
    {
        a_rsOut += char(a_u32Codepoint);
        return false;
    }
    zUInt32 au32Sequence[4];
    const zUInt uCount = GetFallbackSequence(a_u32Codepoint, au32Sequence);
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        AddFallbackLatinPrintable(a_rsOut, au32Sequence[uIndex], a_cDefault);
    if (uCount == 0 && a_cDefault != 0)
        a_rsOut += a_cDefault;
    return true;
}

zUInt zSUnicode::AddFallbackSequence(zUInt32 a_u32Codepoint, zCTString<char>& a_rsOut)
{
    zUInt32 au32Sequence[4];
    const zUInt uCount = GetFallbackSequence(a_u32Codepoint, au32Sequence);
    zUInt uAdded = 0;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        const zUInt32 u32Element = au32Sequence[uIndex];
        if (u32Element > 0x7E)
        {
            zCTString<char> sFallback;
            const zUInt uElementAdded = AddFallbackSequence(u32Element, sFallback);
            if (uElementAdded > 0)
            {
                a_rsOut += sFallback;
                uAdded += uElementAdded;
            }
            continue;
        }
        a_rsOut += char(u32Element);
        ++uAdded;
    }
    return uAdded;
}

bool zSUnicode::FallbackNonLatinPrintable(zCTString<char>& a_rsVal)
{
    return _FallbackInPlace(a_rsVal);
}

bool zSUnicode::FallbackNonLatinPrintable(zCTString<wchar_t>& a_rsVal)
{
    return _FallbackInPlace(a_rsVal);
}

bool zSUnicode::FallbackNonLatinPrintable(zCTString<char>& a_rsOut, const zCTStr<char>& a_rsUtf8Val)
{
    const char* szUtf8Val = a_rsUtf8Val.GetBuffer();
    bool bReplaced = false;
    zUInt32 u32State = UTF8_ACCEPT;
    zUInt32 u32Codepoint = 0;
    for (const char* szByte = szUtf8Val; *szByte != 0; ++szByte)
    {
        if (DecodeUtf8Step(u32State, u32Codepoint, zUInt8(*szByte)) == UTF8_REJECT)
        {
            zCTString<char> sMessage("Error in zSUnicode::FallbackNonLatinPrintable with string:\n");
            sMessage += zCTStr<char>(szUtf8Val);
            zPlatform::MessageBoxOk(sMessage, zCTStrLiteral<char>("Text conversion error"), 0,
                                    zPlatform::eMessageBoxIcon_Information);
            return true;
        }
        if (u32State == UTF8_ACCEPT)
            bReplaced = AddFallbackLatinPrintable(a_rsOut, u32Codepoint, '?') || bReplaced;
    }
    return bReplaced;
}

template <>
bool zCTStr<char>::IsLongerThanUtf8Codepoints(zUInt a_uCount) const
{
    return zSUnicode::ComputeCharsCountForUtf8Codepoints(GetBuffer(), a_uCount) < GetLength();
}

template <>
zUInt zCTStr<char>::ComputeCharsCountFor20Utf8Codepoints() const
{
    return zSUnicode::ComputeCharsCountForUtf8Codepoints(GetBuffer(), 20);
}

template <>
zUInt zCTStr<char>::ComputeUtf8CodepointsCount() const
{
    return zSUnicode::ComputeCodepointsCountFromUtf8(GetBuffer());
}
