#include "Kernel/zCLocalPolicy.h"

#include "Kernel/zLog.h"
#include "Kernel/zSUnicode.h"

zCLocalPolicy g_aLocalPolicies[zSLanguage::_Count];

namespace
{
constexpr zUInt32 c_u32NoBreakSpace = 0x00A0;
constexpr zUInt32 c_u32NarrowNoBreakSpace = 0x202F;

bool _IsSpace(wchar_t a_cVal)
{
    return zSUnicode::IsSpaceCodepoint(zUInt32(a_cVal));
}

// The punctuation as the log shows it.
struct zSPunctuationText
{
    explicit zSPunctuationText(zUInt32 a_u32Punctuation)
    {
        if (a_u32Punctuation == zSUnicode::Ellipsis)
            return;
        m_acText[0] = char(a_u32Punctuation);
        m_acText[1] = 0;
    }
    const char* Get() const { return m_acText; }
    char m_acText[4] = {'.', '.', '.', 0};
};

// Quotation marks, apostrophes aside.
bool _IsQuotationMark(zUInt32 a_u32Codepoint)
{
    return a_u32Codepoint != zSUnicode::Quote && a_u32Codepoint != zSUnicode::SingleQuotationMarkLeft &&
           a_u32Codepoint != zSUnicode::SingleQuotationMarkRight && zSUnicode::IsQuotationCodepoint(a_u32Codepoint);
}

// A run of exactly t_uCount dots from a_uStart.
template <zUInt t_uCount>
bool _IsDotRun(const zCTString<wchar_t>& a_rsText, zUInt a_uStart)
{
    const zUInt uLength = a_rsText.GetLength();
    if (a_uStart + t_uCount > uLength)
        return false;
    for (zUInt uIndex = a_uStart; uIndex < a_uStart + t_uCount; ++uIndex)
        if (a_rsText.GetAt(uIndex) != L'.')
            return false;
    const bool bDotAfter = a_uStart + t_uCount < uLength && a_rsText.GetAt(a_uStart + t_uCount) == L'.';
    const bool bDotBefore = a_uStart > 0 && a_rsText.GetAt(a_uStart - 1) == L'.';
    return !bDotAfter && !bDotBefore;
}

// Each run of exactly t_uCount dots becomes one ellipsis, from the end so that a
// change never moves what is still to be examined; logged as the caller.
template <zUInt t_uCount>
void _FixDotsToEllipsis(zCTString<wchar_t>& a_rsText, const char* a_szLogFormat, const zCCodeRef& a_rCodeRef)
{
    if (a_rsText.GetLength() < t_uCount)
        return;
    for (zUInt uStart = a_rsText.GetLength() - t_uCount + 1; uStart-- > 0;)
    {
        if (!_IsDotRun<t_uCount>(a_rsText, uStart))
            continue;
        a_rsText.SetAt(uStart, wchar_t(zSUnicode::Ellipsis));
        a_rsText.RemoveRange(uStart + 1, t_uCount - 1);
        zLog::_LogFormat(&g_oLogChannelGeneral, zSLogLevel::Info, a_rCodeRef, a_szLogFormat, uStart);
    }
}
} // namespace

void zCLocalPolicy::_SetSpace(zUInt32& a_ru32Field, zUInt32 a_u32Codepoint)
{
    zASSERT(a_u32Codepoint != zCt::u32Max);
    zASSERT((a_u32Codepoint == 0) || zSUnicode::IsSpaceCodepoint(a_u32Codepoint));
    a_ru32Field = a_u32Codepoint;
}

void zCLocalPolicy::SetPrimaryQuotes(zUInt32 a_u32Open, zUInt32 a_u32Close)
{
    zASSERT(a_u32Open != zCt::u32Max);
    zASSERT(a_u32Close != zCt::u32Max);
    zASSERT(a_u32Open != zSUnicode::Quote);
    zASSERT(a_u32Close != zSUnicode::Quote);
    zASSERT(zSUnicode::IsQuotationCodepoint(a_u32Open));
    zASSERT(zSUnicode::IsQuotationCodepoint(a_u32Close));
    m_u32PrimaryQuotesOpen = a_u32Open;
    m_u32PrimaryQuotesClose = a_u32Close;
}

const zCLocalPolicy& zCLocalPolicy::GetLanguagePolicy(zUInt32 a_uLang)
{
    return GrabLanguagePolicy(a_uLang);
}

zCLocalPolicy& zCLocalPolicy::GrabLanguagePolicy(zUInt32 a_uLang)
{
    zASSERT_OP_AS(a_uLang, <, zUInt(zArrayLength(g_aLocalPolicies)), "a_uLang",
                  "zUInt(zArrayLength(g_aLocalPolicies))");
    if (a_uLang < zArrayLength(g_aLocalPolicies)) [[likely]]
        return g_aLocalPolicies[a_uLang];
    // A policy without rules that no language shares.
    static zCLocalPolicy s_oScratch;
    s_oScratch = zCLocalPolicy();
    return s_oScratch;
}

void zCLocalPolicy::InitializeLanguagePolicies()
{
    for (zCLocalPolicy& rPolicy : g_aLocalPolicies)
    {
        rPolicy.EnableRemoveTrailingSpaces();
        rPolicy.SetRemoveDoubleSpaces(true);
    }
    // The languages with rules also turn dots into ellipses.
    auto GrabWithDots = [](zSLanguage::EType a_eLang) -> zCLocalPolicy&
    {
        zCLocalPolicy& rPolicy = GrabLanguagePolicy(zUInt32(a_eLang));
        rPolicy.EnableTwoDotsToEllipsis();
        rPolicy.EnableThreeDotsToEllipsis();
        return rPolicy;
    };
    // Every prefix of the punctuation marks at once.
    auto SetPunctuationPrefixes = [](zCLocalPolicy& a_rPolicy, zUInt32 a_u32Prefix)
    {
        a_rPolicy.SetExclamationPrefix(a_u32Prefix);
        a_rPolicy.SetQuestionPrefix(a_u32Prefix);
        a_rPolicy.SetColonPrefix(a_u32Prefix);
        a_rPolicy.SetSemicolonPrefix(a_u32Prefix);
    };

    zCLocalPolicy& rEnglish = GrabWithDots(zSLanguage::English);
    rEnglish.SetPrimaryQuotes(0x201C, 0x201D);
    rEnglish.SetInnerQuotesSpace(0);
    rEnglish.SetInnerParenthesisSpace(0);
    SetPunctuationPrefixes(rEnglish, 0);
    rEnglish.SetEllipsisPrefix(0);

    zCLocalPolicy& rFrench = GrabWithDots(zSLanguage::French);
    rFrench.SetPrimaryQuotes(0x00AB, 0x00BB);
    rFrench.SetInnerQuotesSpace(c_u32NarrowNoBreakSpace);
    rFrench.SetInnerParenthesisSpace(c_u32NarrowNoBreakSpace);
    SetPunctuationPrefixes(rFrench, c_u32NarrowNoBreakSpace);
    rFrench.SetEllipsisPrefix(0);

    zCLocalPolicy& rGerman = GrabWithDots(zSLanguage::German);
    rGerman.SetPrimaryQuotes(0x00BB, 0x00AB);
    rGerman.SetInnerQuotesSpace(0);
    rGerman.SetInnerParenthesisSpace(0);
    SetPunctuationPrefixes(rGerman, 0);
    rGerman.SetEllipsisPrefix(c_u32NoBreakSpace);

    zCLocalPolicy& rSpanish = GrabWithDots(zSLanguage::Spanish);
    rSpanish.SetPrimaryQuotes(0x00AB, 0x00BB);
    rSpanish.SetInnerQuotesSpace(c_u32NarrowNoBreakSpace);
    SetPunctuationPrefixes(rSpanish, c_u32NarrowNoBreakSpace);
    rSpanish.SetEllipsisPrefix(0);

    zCLocalPolicy& rItalian = GrabWithDots(zSLanguage::Italian);
    rItalian.SetPrimaryQuotes(0x00AB, 0x00BB);
    rItalian.SetInnerQuotesSpace(c_u32NarrowNoBreakSpace);
    SetPunctuationPrefixes(rItalian, 0);
    rItalian.SetEllipsisPrefix(0);

    zCLocalPolicy& rPortuguese = GrabWithDots(zSLanguage::Portuguese);
    rPortuguese.SetPrimaryQuotes(0x00AB, 0x00BB);
    rPortuguese.SetInnerQuotesSpace(0);
    SetPunctuationPrefixes(rPortuguese, 0);
    rPortuguese.SetEllipsisPrefix(0);

    zCLocalPolicy& rDutch = GrabWithDots(zSLanguage::Dutch);
    rDutch.SetPrimaryQuotes(0x201C, 0x201D);
    rDutch.SetInnerQuotesSpace(0);

    for (const zSLanguage::EType eLang : {zSLanguage::Norwegian, zSLanguage::Swedish, zSLanguage::Finnish})
    {
        zCLocalPolicy& rNordic = GrabWithDots(eLang);
        rNordic.SetPrimaryQuotes(0x201D, 0x201D);
        rNordic.SetInnerQuotesSpace(0);
    }

    GrabWithDots(zSLanguage::SimplifiedChinese);
    GrabWithDots(zSLanguage::TraditionalChinese);
    GrabWithDots(zSLanguage::BrazilianPortuguese).SetPrimaryQuotes(0x201C, 0x201D);
}

void zCLocalPolicy::FixText(zCTString<wchar_t>& a_rsText) const
{
    if (a_rsText.IsEmpty())
        return;
    zASSERT_EQ((m_u32PrimaryQuotesOpen != zCt::u32Max), (m_u32PrimaryQuotesClose != zCt::u32Max));

    const zUInt32 au32Punctuations[] = {'!', '?', ':', ';'};
    const zUInt32 au32Prefixes[] = {m_u32ExclamationPrefix, m_u32QuestionPrefix, m_u32ColonPrefix,
                                    m_u32SemicolonPrefix};
    for (zUInt uIndex = 0; uIndex < zArrayLength(au32Punctuations); ++uIndex)
        if (au32Prefixes[uIndex] != zCt::u32Max)
            _zFixTextPunctuationPrefix(a_rsText, au32Punctuations[uIndex], au32Prefixes[uIndex]);

    if (m_bTwoDotsToEllipsis)
        _zFixTextTwoDotsToEllipsis(a_rsText);
    if (m_bThreeDotsToEllipsis)
        _zFixTextThreeDotsToEllipsis(a_rsText);
    if (m_u32EllipsisPrefix != zCt::u32Max)
        _zFixTextPunctuationPrefix(a_rsText, zSUnicode::Ellipsis, m_u32EllipsisPrefix);

    if (m_bRemoveTrailingSpaces)
        while (a_rsText.IsNotEmpty() && _IsSpace(a_rsText.GetLast()))
            a_rsText.RemoveLast();
    if (m_bRemoveDoubleSpaces)
    {
        // Each run keeps its first space.
        for (zUInt uIndex = a_rsText.GetLength(); uIndex-- > 1;)
            if (_IsSpace(a_rsText.GetAt(uIndex - 1)) && _IsSpace(a_rsText.GetAt(uIndex)))
                a_rsText.Remove(uIndex);
    }
}

void _zFixTextPunctuationPrefix(zCTString<wchar_t>& a_rsText, zUInt32 a_u32Punctuation, zUInt32 a_u32Prefix)
{
    const bool bPrefixSet = a_u32Prefix != zCt::u32Max;
    const bool bPunctuationValid =
        (a_u32Punctuation == zSUnicode::Ellipsis) || zSUnicode::IsLatinPrintableCodepoint(a_u32Punctuation);
    const bool bPrefixValid = (a_u32Prefix == 0) || zSUnicode::IsSpaceCodepoint(a_u32Prefix);
    zASSERT(a_u32Prefix != zCt::u32Max);
    zASSERT((a_u32Punctuation == zSUnicode::Ellipsis) || zSUnicode::IsLatinPrintableCodepoint(a_u32Punctuation));
    zASSERT((a_u32Prefix == 0) || zSUnicode::IsSpaceCodepoint(a_u32Prefix));
    if (!bPrefixSet || !bPunctuationValid || !bPrefixValid) [[unlikely]]
        return;

    const zSPunctuationText oText(a_u32Punctuation);
    const wchar_t cPrefix = wchar_t(a_u32Prefix);
    // From the end, so that a change never moves what is still to be examined;
    // nothing can precede index 0.
    for (zUInt uIndex = a_rsText.GetLength(); uIndex > 1;)
    {
        --uIndex;
        if (zUInt32(a_rsText.GetAt(uIndex)) != a_u32Punctuation)
            continue;
        const wchar_t cBefore = a_rsText.GetAt(uIndex - 1);
        if (a_u32Prefix != 0)
        {
            // No space between two punctuation marks ("?!", after an ellipsis).
            if (zSUnicode::IsPunctuationCodepoint(zUInt32(cBefore)))
                continue;
            if (_IsSpace(cBefore))
            {
                if (cBefore != cPrefix)
                {
                    a_rsText.SetAt(uIndex - 1, cPrefix);
                    zLOG_INFO("Changed the space before '{0}' to required prefix at index '{1}'", oText.Get(),
                              uIndex - 1);
                }
            }
            else
            {
                a_rsText.InsertAt(uIndex, cPrefix);
                zLOG_INFO("Required prefix inserted before '{0}' at index '{1}'", oText.Get(), uIndex);
            }
        }
        else if (_IsSpace(cBefore))
        {
            // One space per mark: the walk goes on before the mark, now at uIndex - 1.
            a_rsText.Remove(uIndex - 1);
            zLOG_INFO("Removed unexpected space before '{0}' at index '{1}'", oText.Get(), uIndex - 1);
            --uIndex;
        }
    }
}

void _zFixTextTwoDotsToEllipsis(zCTString<wchar_t>& a_rsText)
{
    _FixDotsToEllipsis<2>(a_rsText, "Two dots replaced with an ellipsis at index '{0}'", zCODE_REF);
}

void _zFixTextThreeDotsToEllipsis(zCTString<wchar_t>& a_rsText)
{
    _FixDotsToEllipsis<3>(a_rsText, "Three dots replaced with an ellipsis at index '{0}'", zCODE_REF);
}

void _zFixTextQuotation(zCTString<wchar_t>& a_rsText, zUInt32 a_u32PrimaryQuotesOpen, zUInt32 a_u32PrimaryQuotesClose,
                        zUInt32 a_u32InnerSpace)
{
    zASSERT(a_u32PrimaryQuotesOpen != zCt::u32Max);
    zASSERT(a_u32PrimaryQuotesClose != zCt::u32Max);
    zASSERT(a_u32PrimaryQuotesOpen != zSUnicode::Quote);
    zASSERT(a_u32PrimaryQuotesClose != zSUnicode::Quote);
    zASSERT(zSUnicode::IsQuotationCodepoint(a_u32PrimaryQuotesOpen));
    zASSERT(zSUnicode::IsQuotationCodepoint(a_u32PrimaryQuotesClose));
    zASSERT(a_u32PrimaryQuotesOpen != zSUnicode::SingleQuotationMarkLeft);
    zASSERT(a_u32PrimaryQuotesOpen != zSUnicode::SingleQuotationMarkRight);
    zASSERT(a_u32PrimaryQuotesClose != zSUnicode::SingleQuotationMarkLeft);
    zASSERT(a_u32PrimaryQuotesClose != zSUnicode::SingleQuotationMarkRight);
    if (!_IsQuotationMark(a_u32PrimaryQuotesOpen) || !_IsQuotationMark(a_u32PrimaryQuotesClose)) [[unlikely]]
        return;

    bool bOpening = true;
    for (zUInt uIndex = 0; uIndex < a_rsText.GetLength();)
    {
        if (!_IsQuotationMark(zUInt32(a_rsText.GetAt(uIndex))))
        {
            ++uIndex;
            continue;
        }
        const zUInt32 u32Wanted = bOpening ? a_u32PrimaryQuotesOpen : a_u32PrimaryQuotesClose;
        if (zUInt32(a_rsText.GetAt(uIndex)) != u32Wanted)
        {
            a_rsText.SetAt(uIndex, wchar_t(u32Wanted));
            if (bOpening)
                zLOG_INFO("Changed the opening quote to required value at index '{0}'", uIndex);
            else
                zLOG_INFO("Changed the closing quote to required value at index '{0}'", uIndex);
        }
        zInt iShift = 0;
        if (bOpening)
        {
            // The space goes after the mark, which stays where it is.
            if (a_u32InnerSpace != zCt::u32Max && uIndex + 1 < a_rsText.GetLength())
                iShift = _zFixSpace(a_rsText, a_u32InnerSpace, uIndex + 1) > 0 ? 1 : 0;
        }
        else if (a_u32InnerSpace != zCt::u32Max)
        {
            // The space goes before the mark, which moves with it.
            zASSERT(uIndex > 0);
            if (uIndex > 0)
                iShift = _zFixSpace(a_rsText, a_u32InnerSpace, uIndex - 1, true);
        }
        uIndex = zUInt(zInt(uIndex) + 1 + iShift);
        bOpening = !bOpening;
    }
}

zInt _zFixSpace(zCTString<wchar_t>& a_rsText, zUInt32 a_u32Space, zUInt a_uIndex, bool a_bAfter)
{
    if (a_uIndex >= a_rsText.GetLength()) [[unlikely]]
        return 0;
    const wchar_t cVal = a_rsText.GetAt(a_uIndex);
    if (a_u32Space == 0)
    {
        if (!_IsSpace(cVal))
            return 0;
        a_rsText.Remove(a_uIndex);
        zLOG_INFO("Removed unexpected space before punctuation at index '{0}'", a_uIndex);
        return -1;
    }
    if (_IsSpace(cVal))
    {
        if (zUInt32(cVal) != a_u32Space)
        {
            a_rsText.SetAt(a_uIndex, wchar_t(a_u32Space));
            zLOG_INFO("Changed the space before punctuation to required prefix at index '{0}'", a_uIndex);
        }
        return 0;
    }
    const zUInt uInsert = a_bAfter ? a_uIndex + 1 : a_uIndex;
    a_rsText.InsertAt(uInsert, wchar_t(a_u32Space));
    zLOG_INFO("Inserted required prefix before punctuation at index '{0}'", uInsert);
    return 1;
}
