#pragma once

// A language's typography: the space wanted before "!", "?", ":", ";" and the
// ellipsis, inside quotation marks and parentheses, its quotation marks, and the
// dot, trailing-space and double-space clean-ups. FixText applies it to a wide
// text and logs every change. One policy per language; they carry no rule until
// InitializeLanguagePolicies fills them.
//
// Each space field holds zCt::u32Max (no rule), 0 (no space: one found there is
// removed) or the space code point wanted there.

#include "Kernel/zCTString.h"
#include "Kernel/zSLanguage.h"

class zCLocalPolicy
{
public:
    constexpr zCLocalPolicy() = default;

    static const zCLocalPolicy& GetLanguagePolicy(zUInt32 a_uLang);
    static zCLocalPolicy& GrabLanguagePolicy(zUInt32 a_uLang);
    static void InitializeLanguagePolicies();

    // Both marks must be quotation marks other than the apostrophe. FixText does not
    // apply them.
    void SetPrimaryQuotes(zUInt32 a_u32Open, zUInt32 a_u32Close);
    void ClearPrimaryQuotes() { m_u32PrimaryQuotesOpen = m_u32PrimaryQuotesClose = zCt::u32Max; }

    // 0 or a space code point; a rejected value is stored anyway when the program
    // goes on.
    void SetInnerQuotesSpace(zUInt32 a_u32Codepoint) { _SetSpace(m_u32InnerQuotesSpace, a_u32Codepoint); }
    void SetInnerParenthesisSpace(zUInt32 a_u32Codepoint) { _SetSpace(m_u32InnerParenthesisSpace, a_u32Codepoint); }
    void SetExclamationPrefix(zUInt32 a_u32Codepoint) { _SetSpace(m_u32ExclamationPrefix, a_u32Codepoint); }
    void SetQuestionPrefix(zUInt32 a_u32Codepoint) { _SetSpace(m_u32QuestionPrefix, a_u32Codepoint); }
    void SetColonPrefix(zUInt32 a_u32Codepoint) { _SetSpace(m_u32ColonPrefix, a_u32Codepoint); }
    void SetSemicolonPrefix(zUInt32 a_u32Codepoint) { _SetSpace(m_u32SemicolonPrefix, a_u32Codepoint); }
    void SetEllipsisPrefix(zUInt32 a_u32Codepoint) { _SetSpace(m_u32EllipsisPrefix, a_u32Codepoint); }

    void ClearInnerQuotesSpace() { m_u32InnerQuotesSpace = zCt::u32Max; }
    void ClearInnerParenthesisSpace() { m_u32InnerParenthesisSpace = zCt::u32Max; }
    void ClearExclamationPrefix() { m_u32ExclamationPrefix = zCt::u32Max; }
    void ClearQuestionPrefix() { m_u32QuestionPrefix = zCt::u32Max; }
    void ClearColonPrefix() { m_u32ColonPrefix = zCt::u32Max; }
    void ClearSemicolonPrefix() { m_u32SemicolonPrefix = zCt::u32Max; }
    void ClearEllipsisPrefix() { m_u32EllipsisPrefix = zCt::u32Max; }

    void EnableTwoDotsToEllipsis() { m_bTwoDotsToEllipsis = true; }
    void EnableThreeDotsToEllipsis() { m_bThreeDotsToEllipsis = true; }
    void EnableRemoveTrailingSpaces() { m_bRemoveTrailingSpaces = true; }
    void SetRemoveDoubleSpaces(bool a_bVal) { m_bRemoveDoubleSpaces = a_bVal; }

    // Punctuation spacing, then dots to ellipses, the ellipsis spacing, trailing
    // spaces and runs of spaces.
    void FixText(zCTString<wchar_t>& a_rsText) const;

    zUInt32 m_u32PrimaryQuotesOpen = zCt::u32Max;
    zUInt32 m_u32PrimaryQuotesClose = zCt::u32Max;
    zUInt32 m_u32InnerQuotesSpace = zCt::u32Max;
    zUInt32 m_u32InnerParenthesisSpace = zCt::u32Max;
    zUInt32 m_u32ExclamationPrefix = zCt::u32Max;
    zUInt32 m_u32QuestionPrefix = zCt::u32Max;
    zUInt32 m_u32ColonPrefix = zCt::u32Max;
    zUInt32 m_u32SemicolonPrefix = zCt::u32Max;
    zUInt32 m_u32EllipsisPrefix = zCt::u32Max;
    bool m_bTwoDotsToEllipsis = false;
    bool m_bThreeDotsToEllipsis = false;
    bool m_bRemoveTrailingSpaces = false;
    bool m_bRemoveDoubleSpaces = false;

private:
    static void _SetSpace(zUInt32& a_ru32Field, zUInt32 a_u32Codepoint);
};

extern zCLocalPolicy g_aLocalPolicies[zSLanguage::_Count];

// The steps of FixText, each logging what it changes.
// The prefix wanted before each occurrence of the punctuation (none after another
// punctuation mark); with a prefix of 0, one space before it is removed.
void _zFixTextPunctuationPrefix(zCTString<wchar_t>& a_rsText, zUInt32 a_u32Punctuation, zUInt32 a_u32Prefix);
// Exactly two (three) dots become one ellipsis; longer runs stay.
void _zFixTextTwoDotsToEllipsis(zCTString<wchar_t>& a_rsText);
void _zFixTextThreeDotsToEllipsis(zCTString<wchar_t>& a_rsText);
// Alternating quotation marks (apostrophes aside) become the opening and closing
// marks, with the inner space (zCt::u32Max: left alone) fixed inside each pair.
void _zFixTextQuotation(zCTString<wchar_t>& a_rsText, zUInt32 a_u32PrimaryQuotesOpen, zUInt32 a_u32PrimaryQuotesClose,
                        zUInt32 a_u32InnerSpace);
// Makes the character at the index the space wanted (0: no space). A space missing
// there is inserted at the index, or after the character when a_bAfter is set.
// Returns 1 when it inserted, -1 when it removed, 0 otherwise.
zInt _zFixSpace(zCTString<wchar_t>& a_rsText, zUInt32 a_u32Space, zUInt a_uIndex, bool a_bAfter = false);
