#pragma once

// Unicode services: decoding and counting UTF-8 with a table-driven automaton,
// encoding code points and wide text as UTF-8, the two-letters-per-byte
// "Simple16" encoding, classification and simple case mapping of code points,
// and the reduction of any text to printable ASCII through fallback tables.
// Wide text holds one 16-bit code unit per wchar_t; surrogate pairs are never
// combined, so a wide character is taken as one code point.
//
// The UTF-8 conversions into narrow or wide strings take a replacement mode of
// the output's character type, used for a code point the output cannot hold:
// 0 stops the conversion, 1 appends the code point truncated to the character
// type, 2 drops it, 3 drops it and fails an assertion, any other value is the
// character appended in its place.

#include "Kernel/zCTString.h"

// True below 0xD800 and from 0xE000 to 0x10FFFF.
constexpr bool _zIsValidCodepoint(zUInt32 a_u32Codepoint)
{
    return a_u32Codepoint < 0xD800 || (a_u32Codepoint >= 0xE000 && a_u32Codepoint <= 0x10FFFF);
}
constexpr bool _zIsSurrogateCodepoint(zUInt32 a_u32Codepoint)
{
    return a_u32Codepoint >= 0xD800 && a_u32Codepoint <= 0xDFFF;
}

// The number of characters the code point takes in the output type, -1 when that
// type cannot represent it. Narrow output holds U+0000-U+00FF as one byte and a
// few typographic signs as ASCII; wide output holds every code point up to 0xFFFF.
template <class t_Char>
int _zGetCodepointFallbackLength(zUInt32 a_u32Codepoint);
// Appends the code point's text and returns true, or returns false and appends
// nothing when the output type cannot represent it.
bool _zAppendCodepointFallback(zUInt32 a_u32Codepoint, zCTString<char>& a_rsOut);
bool _zAppendCodepointFallback(zUInt32 a_u32Codepoint, zCTString<wchar_t>& a_rsOut);

// The number of characters _zConvertFromUtf8 appends for the same text and mode.
// a_uPosition gets the byte offset of the first error (-1 when none; an
// unrepresentable code point is at the last byte of its sequence, an invalid
// sequence at the byte that broke it) and a_uCount the number of errors. An
// invalid sequence ends the text; a sequence cut by the terminator is dropped.
template <class t_Char>
zUInt _zComputeLengthFromUtf8(const char* a_szUtf8Val, t_Char a_cReplacement, zUInt& a_uPosition, zUInt& a_uCount);
template <class t_Char>
void _zConvertFromUtf8(const char* a_szUtf8Val, t_Char a_cReplacement, zUInt& a_uPosition, zUInt& a_uCount,
                       zCTString<t_Char>& a_rsOut);

struct zSUnicode
{
    static constexpr zUInt32 Quote = 0x0027;
    static constexpr zUInt32 SingleQuotationMarkLeft = 0x2018;
    static constexpr zUInt32 SingleQuotationMarkRight = 0x2019;
    static constexpr zUInt32 Ellipsis = 0x2026;

    // States of the UTF-8 automaton: 0 accepts, 1 rejects and stays rejected.
    static constexpr zUInt32 UTF8_ACCEPT = 0;
    static constexpr zUInt32 UTF8_REJECT = 1;
    // 256 byte classes, then the 9 x 16 transitions at 256 + state * 16 + class.
    static const zUInt8 c_au8Utf8Automaton[400];

    // Named Unicode blocks.
    struct zSRange
    {
        enum EType : zInt32
        {
            LatinPrintable,
            LatinSupplement,
            LatinExtendedA,
            LatinExtendedB,
            IpaExtensions,
            SpacingModifierLetters,
            CombiningDiacriticalMarks,
            GreekAndCoptic,
            Cyrillic,
            CyrillicSupplementary,
            HangulJamo,
            LatinExtendedAdditional,
            GreekExtended,
            GeneralPunctuation,
            SuperscriptsAndSubscripts,
            CurrencySymbols,
            CjkSymbolsAndPunctuation,
            Hiragana,
            Katakana,
            _Count
        };
        // The block's label; _Count gives "<unknown>".
        static const zCTStr<char>& GetLabel(zUInt a_uVal);
    };
    // First and last code point of each block, both inclusive.
    static const zUInt32 c_aau32UnicodeRanges[zSRange::_Count][2];
    static const zCTStr<char> c_asUnicodeRangeNames[zSRange::_Count + 1];

    // Up to three code points followed by a zero, then a "set" word.
    struct zSCodepoints
    {
        zSCodepoints() = default;
        zSCodepoints(zUInt32 a_u32First) : m_au32Codepoints{a_u32First, 0, 0, 0}, m_u32Set(1) {}
        zSCodepoints(zUInt32 a_u32First, zUInt32 a_u32Second)
            : m_au32Codepoints{a_u32First, a_u32Second, 0, 0}, m_u32Set(1)
        {
        }
        zSCodepoints(zUInt32 a_u32First, zUInt32 a_u32Second, zUInt32 a_u32Third)
            : m_au32Codepoints{a_u32First, a_u32Second, a_u32Third, 0}, m_u32Set(1)
        {
        }

        zUInt32 m_au32Codepoints[4] = {};
        zUInt32 m_u32Set = 0;
    };

    using zTDecodeCallback = void (*)(zUInt32 a_u32Codepoint, void* a_pUser);

    // Calls the callback with each decoded code point. When the text ends inside
    // a sequence or is rejected, the error index gets the text's length and the
    // error count 1; nothing is delivered after a rejection.
    static void DecodeFromUtf8(const char* a_szUtf8Val, zTDecodeCallback a_pfCallback, void* a_pUser,
                               zUInt32& a_u32ErrorIndex, zUInt32& a_u32ErrorCount);
    static zUInt32 DecodeFromUtf8Count(const char* a_szUtf8Val, zTDecodeCallback a_pfCallback, void* a_pUser);
    // The number of code points; invalid UTF-8 fails "uErrorCount == 0".
    static zUInt ComputeCodepointsCountFromUtf8(const char* a_szUtf8Val);
    // The number of bytes that hold the first a_uCodepointsCount code points.
    static zUInt ComputeCharsCountForUtf8Codepoints(const char* a_szUtf8Val, zUInt a_uCodepointsCount);
    // True when a byte has its top bit set; validity is not tested.
    static bool GetStringMayContainUft8(const char* a_szVal);
    // One step of the automaton; the code point is complete when it returns 0.
    static zUInt32 DecodeUtf8Step(zUInt32& a_u32State, zUInt32& a_u32Codepoint, zUInt32 a_u32Byte)
    {
        const zUInt32 u32Class = c_au8Utf8Automaton[a_u32Byte & 0xFF];
        a_u32Codepoint = (a_u32State != UTF8_ACCEPT) ? ((a_u32Byte & 0x3Fu) | (a_u32Codepoint << 6))
                                                     : ((0xFFu >> u32Class) & a_u32Byte);
        a_u32State = c_au8Utf8Automaton[256 + a_u32State * 16 + u32Class];
        return a_u32State;
    }

    // Appends the UTF-8 bytes of a code point; a surrogate or a value above
    // 0x10FFFF appends nothing and logs "Error in UTF8 encoding".
    static void EncodeToUtf8(zCTString<char>& a_rsOut, zUInt32 a_u32Codepoint);
    // Each wide character taken as a code point; all or nothing: at the first one
    // that cannot be encoded the output is left as it was.
    static void EncodeToUtf8(zCTString<char>& a_rsOut, const zCTStr<wchar_t>& a_rsVal);

    static void ConvertFromUtf8(const char* a_szUtf8Val, char a_cReplacement, zUInt& a_uFirstErrorIndex,
                                zUInt& a_uErrorCount, zCTString<char>& a_rsOut);
    static void ConvertFromUtf8(const char* a_szUtf8Val, wchar_t a_cReplacement, zUInt& a_uFirstErrorIndex,
                                zUInt& a_uErrorCount, zCTString<wchar_t>& a_rsOut);
    // Replacement mode 3, errors discarded.
    static void ConvertFromUtf8(const char* a_szUtf8Val, zCTString<wchar_t>& a_rsOut);
    static zUInt ComputeLengthFromUtf8(const char* a_szUtf8Val, char a_cReplacement, zUInt& a_uFirstErrorIndex,
                                       zUInt& a_uErrorCount);
    static zUInt ComputeLengthFromUtf8(const char* a_szUtf8Val, wchar_t a_cReplacement, zUInt& a_uFirstErrorIndex,
                                       zUInt& a_uErrorCount);

    // Wide text to printable narrow text: ASCII up to 0x7E is copied, anything
    // else goes through the sequence fallback; a character without one gives "?"
    // and counts as an error. The flag and the replacement are not used.
    static void ConvertFromWide(const wchar_t* a_szVal, bool a_bFlag, zUInt& a_uFirstFallbackIndex,
                                zUInt& a_uFallbackCount, char a_cReplacement, zUInt& a_uFirstErrorIndex,
                                zUInt& a_uErrorCount, zCTString<char>& a_rsOut);

    // Each byte as two letters 'a' + low nibble, 'a' + high nibble; the output
    // holds exactly twice (decoding: half) the text's length; no terminator.
    static void EncodeToSimple16(const char* a_szVal, char* a_acSimple16Out, zUInt a_uSimple16OutLength);
    static void DecodeFromSimple16(const char* a_szSimple16Val, char* a_acOut, zUInt a_uOutLength);

    // The code point as a 16-bit wide character; from 0xFFFF on an assertion.
    static wchar_t GetCharW(zUInt32 a_u32Codepoint);
    static bool IsInRange(zUInt32 a_u32Codepoint, zSRange::EType a_eRange);
    // The first block holding the code point, _Count when none does.
    static zSRange::EType GetRange(zUInt32 a_u32Codepoint);

    static bool IsQuotationCodepoint(zUInt32 a_u32Codepoint);
    static bool IsSpaceCodepoint(zUInt32 a_u32Codepoint);
    // The spaces without the no-break ones.
    static bool IsBreakingSpaceCodepoint(zUInt32 a_u32Codepoint);
    static bool IsPunctuationCodepoint(zUInt32 a_u32Codepoint);
    // U+0020 to U+007E.
    static bool IsLatinPrintableCodepoint(zUInt32 a_u32Codepoint);
    static bool IsDigitCodepoint(zUInt32 a_u32Codepoint);
    static bool IsAlphaNumericCodepoint(zUInt32 a_u32Codepoint);
    // True when a byte lies outside 0x20 to 0x7E.
    static bool GetStringHasNonLatinPrintable(const char* a_szVal);

    // Basic Latin, Latin-1, Latin Extended-A and basic Cyrillic; others unchanged.
    static zUInt32 ToLowerCodepoint(zUInt32 a_u32Codepoint);
    static zUInt32 ToUpperCodepoint(zUInt32 a_u32Codepoint);

    // One step towards ASCII, 0 when there is none; the result may need more steps.
    static zUInt32 GetFallbackCodepoint(zUInt32 a_u32Codepoint);
    // Zero to four code points towards ASCII; returns their count.
    static zUInt GetFallbackSequence(zUInt32 a_u32Codepoint, zUInt32 (&a_au32Sequence)[4]);
    // The code point reduced to printable ASCII step by step, "-" when it cannot be.
    static zUInt32 GetFallbackNonLatinPrintable(zUInt32 a_u32Codepoint);
    // Appends the code point's printable text (its sequence fallen back
    // recursively), or the default character when it has none and the default is
    // not 0. False when the code point was printable as it stands.
    static bool AddFallbackLatinPrintable(zCTString<char>& a_rsOut, zUInt32 a_u32Codepoint, char a_cDefault);
    // Appends the sequence fallback of the code point, elements above 0x7E fallen
    // back again; the number of characters appended (0 when none could be).
    static zUInt AddFallbackSequence(zUInt32 a_u32Codepoint, zCTString<char>& a_rsOut);
    // Replaces in place every character outside 0x20 to 0x7E (narrow bytes taken
    // as Latin-1); the length never changes. True when something was replaced.
    static bool FallbackNonLatinPrintable(zCTString<char>& a_rsVal);
    static bool FallbackNonLatinPrintable(zCTString<wchar_t>& a_rsVal);
    // Appends the printable text of UTF-8 text, "?" for what cannot be reduced.
    // Invalid UTF-8 stops the conversion and shows a message box.
    static bool FallbackNonLatinPrintable(zCTString<char>& a_rsOut, const zCTStr<char>& a_rsUtf8Val);
};
