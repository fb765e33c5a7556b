#include "Kernel/zCLocalPolicy.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Each test starts from the policies of start-up (no rule anywhere) and leaves
// the table as it found it.
class LocalPolicy : public zCDiagnosticsTest
{
protected:
    void SetUp() override
    {
        zCDiagnosticsTest::SetUp();
        std::copy(std::begin(g_aLocalPolicies), std::end(g_aLocalPolicies), m_aSaved);
        std::fill(std::begin(g_aLocalPolicies), std::end(g_aLocalPolicies), zCLocalPolicy());
    }
    void TearDown() override
    {
        std::copy(std::begin(m_aSaved), std::end(m_aSaved), g_aLocalPolicies);
        zCDiagnosticsTest::TearDown();
    }

    zCLocalPolicy m_aSaved[zSLanguage::_Count];
};

std::wstring Wide(const zCTString<wchar_t>& a_sVal)
{
    return std::wstring(a_sVal.GetBuffer(), a_sVal.GetLength());
}

struct zSFixCase
{
    zSLanguage::EType m_eLang;
    const wchar_t* m_szText;
    const wchar_t* m_szFixed;
    std::vector<std::string> m_vLogs;
};

// Fixes the text with the language's policy: the result and the log lines.
std::wstring Fix(zSLanguage::EType a_eLang, const wchar_t* a_szText, std::vector<std::string>& a_rvLogs)
{
    zCLogRecorder oRecorder;
    zCTString<wchar_t> sText(a_szText);
    zCLocalPolicy::GetLanguagePolicy(zUInt32(a_eLang)).FixText(sText);
    a_rvLogs = oRecorder.Texts();
    return Wide(sText);
}
} // namespace

TEST_F(LocalPolicy, StartUpPoliciesChangeNothing)
{
    const wchar_t* const aszTexts[] = {L"Quoi ?", L"Stop !", L"a..b", L"Warte...", L"ok \u00A0 ", L"a  b"};
    for (zUInt uLang = 0; uLang < zUInt(zSLanguage::_Count); ++uLang)
    {
        for (const wchar_t* szText : aszTexts)
        {
            std::vector<std::string> vLogs;
            EXPECT_EQ(Fix(zSLanguage::EType(uLang), szText, vLogs), szText) << uLang;
            EXPECT_TRUE(vLogs.empty());
        }
    }
}

TEST_F(LocalPolicy, FixesTextsToTheLanguage)
{
    zCLocalPolicy::InitializeLanguagePolicies();
    const zSFixCase aCases[] = {
        {zSLanguage::French, L"Quoi?", L"Quoi\u202F?", {"Required prefix inserted before '?' at index '4'"}},
        {zSLanguage::French,
         L"Quoi ?",
         L"Quoi\u202F?",
         {"Changed the space before '?' to required prefix at index '4'"}},
        {zSLanguage::French, L"Quoi?!", L"Quoi\u202F?!", {"Required prefix inserted before '?' at index '4'"}},
        {zSLanguage::French, L"Quoi\u202F?", L"Quoi\u202F?", {}},
        {zSLanguage::French,
         L"Non !!",
         L"Non\u202F!!",
         {"Changed the space before '!' to required prefix at index '3'"}},
        {zSLanguage::French, L"!", L"!", {}}, // nothing precedes index 0
        {zSLanguage::French,
         L"Note: oui; non",
         L"Note\u202F: oui\u202F; non",
         {"Required prefix inserted before ':' at index '4'", "Required prefix inserted before ';' at index '10'"}},
        {zSLanguage::English, L"Stop !", L"Stop!", {"Removed unexpected space before '!' at index '4'"}},
        // One space per mark.
        {zSLanguage::English, L"Stop  !", L"Stop !", {"Removed unexpected space before '!' at index '5'"}},
        {zSLanguage::English, L"!", L"!", {}},
        {zSLanguage::English, L"a..b", L"a\u2026b", {"Two dots replaced with an ellipsis at index '1'"}},
        {zSLanguage::English, L"a....b", L"a....b", {}},
        {zSLanguage::English,
         L"Wait... no..",
         L"Wait\u2026 no\u2026",
         {"Two dots replaced with an ellipsis at index '10'", "Three dots replaced with an ellipsis at index '4'"}},
        {zSLanguage::English, L"Wait...!", L"Wait\u2026!", {"Three dots replaced with an ellipsis at index '4'"}},
        {zSLanguage::English, L"ok\u00A0 ", L"ok", {}},
        {zSLanguage::English, L"a \u00A0b", L"a b", {}},
        {zSLanguage::English, L"a\u00A0 \u2003b  c", L"a\u00A0b c", {}},
        {zSLanguage::German,
         L"Warte...",
         L"Warte\u00A0\u2026",
         {"Three dots replaced with an ellipsis at index '5'", "Required prefix inserted before '...' at index '5'"}},
        {zSLanguage::German,
         L"Achtung : Hallo ; ja",
         L"Achtung: Hallo; ja",
         {"Removed unexpected space before ':' at index '7'", "Removed unexpected space before ';' at index '14'"}},
        {zSLanguage::German,
         L"So \u2026",
         L"So\u00A0\u2026",
         {"Changed the space before '...' to required prefix at index '2'"}},
        {zSLanguage::Spanish,
         L"\u00BFQu\u00E9?",
         L"\u00BFQu\u00E9\u202F?",
         {"Required prefix inserted before '?' at index '4'"}},
        {zSLanguage::Italian, L"Basta !", L"Basta!", {"Removed unexpected space before '!' at index '5'"}},
        {zSLanguage::Dutch,
         L"Hallo ! Dag..",
         L"Hallo ! Dag\u2026",
         {"Two dots replaced with an ellipsis at index '11'"}},
        {zSLanguage::SimplifiedChinese,
         L"\u597D...",
         L"\u597D\u2026",
         {"Three dots replaced with an ellipsis at index '1'"}},
        // Languages without rules only lose trailing and doubled spaces.
        {zSLanguage::Polish, L"Tak ! Nie.. Koniec...  ", L"Tak ! Nie.. Koniec...", {}},
        {zSLanguage::Japanese, L"a  b ..", L"a b ..", {}},
        {zSLanguage::French, L"", L"", {}},
    };
    for (const zSFixCase& rCase : aCases)
    {
        std::vector<std::string> vLogs;
        EXPECT_EQ(Fix(rCase.m_eLang, rCase.m_szText, vLogs), rCase.m_szFixed)
            << zSLanguage::GetSymbol(rCase.m_eLang).GetBuffer() << " '" << std::wstring(rCase.m_szText).size() << "'";
        EXPECT_EQ(vLogs, rCase.m_vLogs) << zSLanguage::GetSymbol(rCase.m_eLang).GetBuffer();
    }

    // Each change is an Info record naming the step that made it.
    zCLogRecorder oRecorder;
    zCTString<wchar_t> sText(L"Warte...");
    zCLocalPolicy::GetLanguagePolicy(zSLanguage::German).FixText(sText);
    const std::vector<zSLoggedRecord> vRecords = oRecorder.Records();
    ASSERT_EQ(vRecords.size(), 2u);
    EXPECT_NE(vRecords[0].m_sFunction.find("_zFixTextThreeDotsToEllipsis"), std::string::npos);
    EXPECT_NE(vRecords[1].m_sFunction.find("_zFixTextPunctuationPrefix"), std::string::npos);
    EXPECT_EQ(vRecords[1].m_eLevel, zSLogLevel::Info);
}

TEST_F(LocalPolicy, TableOfTheLanguages)
{
    zCLocalPolicy::InitializeLanguagePolicies();
    const zSLanguage::EType aeWithDots[] = {zSLanguage::English,
                                            zSLanguage::French,
                                            zSLanguage::German,
                                            zSLanguage::Spanish,
                                            zSLanguage::Italian,
                                            zSLanguage::Portuguese,
                                            zSLanguage::Dutch,
                                            zSLanguage::Norwegian,
                                            zSLanguage::Swedish,
                                            zSLanguage::Finnish,
                                            zSLanguage::SimplifiedChinese,
                                            zSLanguage::TraditionalChinese,
                                            zSLanguage::BrazilianPortuguese};
    for (zUInt uLang = 0; uLang < zUInt(zSLanguage::_Count); ++uLang)
    {
        const zCLocalPolicy& rPolicy = zCLocalPolicy::GetLanguagePolicy(uLang);
        const bool bDots =
            std::find(std::begin(aeWithDots), std::end(aeWithDots), zSLanguage::EType(uLang)) != std::end(aeWithDots);
        EXPECT_EQ(rPolicy.m_bTwoDotsToEllipsis, bDots) << uLang;
        EXPECT_EQ(rPolicy.m_bThreeDotsToEllipsis, bDots) << uLang;
        EXPECT_TRUE(rPolicy.m_bRemoveTrailingSpaces) << uLang;
        EXPECT_TRUE(rPolicy.m_bRemoveDoubleSpaces) << uLang;
        EXPECT_EQ(rPolicy.m_u32PrimaryQuotesOpen == zCt::u32Max, rPolicy.m_u32PrimaryQuotesClose == zCt::u32Max);
    }
    const zCLocalPolicy& rFrench = zCLocalPolicy::GetLanguagePolicy(zSLanguage::French);
    EXPECT_EQ(rFrench.m_u32PrimaryQuotesOpen, 0x00ABu);
    EXPECT_EQ(rFrench.m_u32PrimaryQuotesClose, 0x00BBu);
    EXPECT_EQ(rFrench.m_u32InnerParenthesisSpace, 0x202Fu);
    EXPECT_EQ(rFrench.m_u32EllipsisPrefix, 0u);
    const zCLocalPolicy& rSpanish = zCLocalPolicy::GetLanguagePolicy(zSLanguage::Spanish);
    EXPECT_EQ(rSpanish.m_u32InnerQuotesSpace, 0x202Fu);
    EXPECT_EQ(rSpanish.m_u32InnerParenthesisSpace, zCt::u32Max);
    const zCLocalPolicy& rSwedish = zCLocalPolicy::GetLanguagePolicy(zSLanguage::Swedish);
    EXPECT_EQ(rSwedish.m_u32PrimaryQuotesOpen, 0x201Du);
    EXPECT_EQ(rSwedish.m_u32ExclamationPrefix, zCt::u32Max);
    EXPECT_EQ(zCLocalPolicy::GetLanguagePolicy(zSLanguage::BrazilianPortuguese).m_u32PrimaryQuotesOpen, 0x201Cu);
    EXPECT_EQ(zCLocalPolicy::GetLanguagePolicy(zSLanguage::Korean).m_u32PrimaryQuotesOpen, zCt::u32Max);
}

TEST_F(LocalPolicy, SettersCheckTheirValues)
{
    zCLocalPolicy oPolicy;
    zCExpectAssertions oExpect;
    oPolicy.SetExclamationPrefix('x');
    oPolicy.SetEllipsisPrefix(zCt::u32Max);
    oPolicy.SetPrimaryQuotes(0x0027, 'x');
    ASSERT_EQ(oExpect.Count(), 5u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(a_u32Codepoint == 0) || zSUnicode::IsSpaceCodepoint(a_u32Codepoint)");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_u32Codepoint != zCt::u32Max");
    EXPECT_EQ(oExpect[2].m_sWritten, "(a_u32Codepoint == 0) || zSUnicode::IsSpaceCodepoint(a_u32Codepoint)");
    EXPECT_EQ(oExpect[3].m_sWritten, "a_u32Open != zSUnicode::Quote");
    EXPECT_EQ(oExpect[4].m_sWritten, "zSUnicode::IsQuotationCodepoint(a_u32Close)");
    // Stored anyway when the program goes on.
    EXPECT_EQ(oPolicy.m_u32ExclamationPrefix, zUInt32('x'));
    EXPECT_EQ(oPolicy.m_u32PrimaryQuotesOpen, 0x0027u);

    oExpect.Clear();
    oPolicy.SetQuestionPrefix(0x00A0);
    oPolicy.SetColonPrefix(0);
    oPolicy.SetPrimaryQuotes(0x201E, 0x201C);
    EXPECT_EQ(oExpect.Count(), 0u);
    oPolicy.ClearExclamationPrefix();
    oPolicy.ClearPrimaryQuotes();
    EXPECT_EQ(oPolicy.m_u32ExclamationPrefix, zCt::u32Max);
    EXPECT_EQ(oPolicy.m_u32PrimaryQuotesClose, zCt::u32Max);
    EXPECT_EQ(oPolicy.m_u32QuestionPrefix, 0x00A0u);
}

TEST_F(LocalPolicy, BadLanguagesAndHalfSetQuotesAreReported)
{
    zCExpectAssertions oExpect;
    const zCLocalPolicy& rNone = zCLocalPolicy::GetLanguagePolicy(zSLanguage::_Count);
    EXPECT_EQ(rNone.m_u32ExclamationPrefix, zCt::u32Max);
    zCLocalPolicy::GrabLanguagePolicy(40).SetExclamationPrefix(0);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uLang < zUInt(zArrayLength(g_aLocalPolicies))");
    EXPECT_EQ(oExpect[0].Operand("a_uLang"), "33");
    EXPECT_EQ(oExpect[1].Operand("a_uLang"), "40");
    for (const zCLocalPolicy& rPolicy : g_aLocalPolicies) // no language took the change
        EXPECT_EQ(rPolicy.m_u32ExclamationPrefix, zCt::u32Max);

    oExpect.Clear();
    zCLocalPolicy& rGerman = zCLocalPolicy::GrabLanguagePolicy(zSLanguage::German);
    rGerman.m_u32PrimaryQuotesOpen = 0x00BB;
    rGerman.SetExclamationPrefix(0);
    zCTString<wchar_t> sText(L"Nein !");
    rGerman.FixText(sText);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(m_u32PrimaryQuotesOpen != zCt::u32Max) == "
                                     "(m_u32PrimaryQuotesClose != zCt::u32Max)");
    EXPECT_EQ(oExpect[0].Operand("(m_u32PrimaryQuotesOpen != zCt::u32Max)"), "true");
    EXPECT_EQ(oExpect[0].Operand("(m_u32PrimaryQuotesClose != zCt::u32Max)"), "false");
    EXPECT_EQ(Wide(sText), L"Nein!"); // the rest of the fix goes on
}

TEST_F(LocalPolicy, PunctuationPrefixChecksItsArguments)
{
    zCTString<wchar_t> sText(L"a !");
    zCExpectAssertions oExpect;
    _zFixTextPunctuationPrefix(sText, '!', zCt::u32Max);
    _zFixTextPunctuationPrefix(sText, 0x00BF, 0);
    _zFixTextPunctuationPrefix(sText, '!', 'x');
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_u32Prefix != zCt::u32Max");
    EXPECT_EQ(oExpect[1].m_sWritten, "(a_u32Prefix == 0) || zSUnicode::IsSpaceCodepoint(a_u32Prefix)");
    EXPECT_EQ(oExpect[2].m_sWritten,
              "(a_u32Punctuation == zSUnicode::Ellipsis) || zSUnicode::IsLatinPrintableCodepoint(a_u32Punctuation)");
    EXPECT_EQ(oExpect[3].m_sWritten, "(a_u32Prefix == 0) || zSUnicode::IsSpaceCodepoint(a_u32Prefix)");
    EXPECT_EQ(Wide(sText), L"a !");
}

TEST_F(LocalPolicy, QuotationMarksAlternateAndGetTheirInnerSpace)
{
    struct zSCase
    {
        const wchar_t* m_szText;
        zUInt32 m_u32Open;
        zUInt32 m_u32Close;
        zUInt32 m_u32Space;
        const wchar_t* m_szFixed;
        std::vector<std::string> m_vLogs;
    };
    const zSCase aCases[] = {
        {L"Il dit \"oui\" et \"non\"",
         0x00AB,
         0x00BB,
         0x202F,
         L"Il dit \u00AB\u202Foui\u202F\u00BB et \u00AB\u202Fnon\u202F\u00BB",
         {"Changed the opening quote to required value at index '7'",
          "Inserted required prefix before punctuation at index '8'",
          "Changed the closing quote to required value at index '12'",
          "Inserted required prefix before punctuation at index '12'",
          "Changed the opening quote to required value at index '18'",
          "Inserted required prefix before punctuation at index '19'",
          "Changed the closing quote to required value at index '23'",
          "Inserted required prefix before punctuation at index '23'"}},
        {L"\u201C hello \u201D",
         0x201C,
         0x201D,
         0,
         L"\u201Chello\u201D",
         {"Removed unexpected space before punctuation at index '1'",
          "Removed unexpected space before punctuation at index '6'"}},
        {L"\u00AB\u00A0a \u00BB",
         0x00AB,
         0x00BB,
         0x202F,
         L"\u00AB\u202Fa\u202F\u00BB",
         {"Changed the space before punctuation to required prefix at index '1'",
          "Changed the space before punctuation to required prefix at index '3'"}},
        // Apostrophes are no quotation marks.
        {L"l'ami \"x\" \u2019",
         0x00AB,
         0x00BB,
         zCt::u32Max,
         L"l'ami \u00ABx\u00BB \u2019",
         {"Changed the opening quote to required value at index '6'",
          "Changed the closing quote to required value at index '8'"}},
        {L"\"", 0x201E, 0x201C, 0x00A0, L"\u201E", {"Changed the opening quote to required value at index '0'"}},
    };
    for (const zSCase& rCase : aCases)
    {
        zCLogRecorder oRecorder;
        zCTString<wchar_t> sText(rCase.m_szText);
        _zFixTextQuotation(sText, rCase.m_u32Open, rCase.m_u32Close, rCase.m_u32Space);
        EXPECT_EQ(Wide(sText), rCase.m_szFixed);
        EXPECT_EQ(oRecorder.Texts(), rCase.m_vLogs);
    }

    zCTString<wchar_t> sText(L"\"a\"");
    zCExpectAssertions oExpect;
    _zFixTextQuotation(sText, 0x2018, 0x00BB, 0);
    _zFixTextQuotation(sText, 0x00AB, zCt::u32Max, 0);
    EXPECT_TRUE(oExpect.Has("a_u32PrimaryQuotesOpen != zSUnicode::SingleQuotationMarkLeft"));
    EXPECT_TRUE(oExpect.Has("a_u32PrimaryQuotesClose != zCt::u32Max"));
    EXPECT_TRUE(oExpect.Has("zSUnicode::IsQuotationCodepoint(a_u32PrimaryQuotesClose)"));
    EXPECT_EQ(Wide(sText), L"\"a\"");
}
