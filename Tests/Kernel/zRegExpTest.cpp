#include "Kernel/zCRegExp.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using RegExp = zCDiagnosticsTest;

struct zSMatchCase
{
    const char* m_szPattern;
    const char* m_szText;
    bool m_bMatch;
};
} // namespace

TEST_F(RegExp, MatchesFromTheFirstCharacter)
{
    const zSMatchCase aCases[] = {
        {"abc", "abcdefghij", true}, // the text goes on after the match
        {"abc", "xxabc", false},     // a match further on does not count
        {"abc$", "abcd", false},
        {"a.c$", "abc", true},
        {"[0-9]+", "2024-01", true},
        {"[0-9]+", "v2", false},
        {"(ab)+c", "abababc!", true},
        {"colou?r", "color", true},
        {"x|ab", "abc", true},
        {"^a", "a", true},
        {"b*", "", true},
        {"a", "", false},
        {"a{2,3}b", "aab", true},
        {"a{2,3}b", "ab", false},
        {"100%", "100% sure", true},
        {"\\.", ".", true},
        {"\\.", "x", false},
    };
    for (const zSMatchCase& rCase : aCases)
    {
        zCRegExp oRegExp(rCase.m_szPattern);
        ASSERT_TRUE(oRegExp.IsValid()) << rCase.m_szPattern;
        EXPECT_EQ(oRegExp.Match(rCase.m_szText), rCase.m_bMatch)
            << rCase.m_szPattern << " on '" << rCase.m_szText << "'";
        EXPECT_EQ(zRegExpMatch(rCase.m_szPattern, rCase.m_szText), rCase.m_bMatch) << rCase.m_szPattern;
    }

    // One compiled expression serves any number of texts.
    zCRegExp oName("[A-Z][a-z]+");
    EXPECT_TRUE(oName.Match("Krumbs"));
    EXPECT_FALSE(oName.Match("krumbs"));
    EXPECT_TRUE(oName.Match("Ab"));
    EXPECT_FALSE(oName.Match("A"));
}

TEST_F(RegExp, RejectedPatternsWarnAndNeverMatch)
{
    const char* const aszPatterns[] = {"(", "[a-", "*a", "a{2", "\\", "a{3,2}", "(%s"};
    for (const char* szPattern : aszPatterns)
    {
        zCLogRecorder oRecorder;
        {
            zCRegExp oRegExp(szPattern);
            EXPECT_FALSE(oRegExp.IsValid()) << szPattern;
            EXPECT_FALSE(oRegExp.Match(szPattern));
            EXPECT_FALSE(oRegExp.Match(""));
        }
        EXPECT_FALSE(zRegExpMatch(szPattern, "a"));
        const std::vector<zSLoggedRecord> vRecords = oRecorder.Records();
        ASSERT_EQ(vRecords.size(), 2u) << szPattern; // one per construction
        for (const zSLoggedRecord& rRecord : vRecords)
        {
            EXPECT_EQ(rRecord.m_sText, std::string("Invalid regular expression pattern '") + szPattern + "'");
            EXPECT_EQ(rRecord.m_eLevel, zSLogLevel::Warn);
            EXPECT_NE(rRecord.m_sFunction.find("zCRegExp::zCRegExp"), std::string::npos) << rRecord.m_sFunction;
        }
    }
}

TEST_F(RegExp, NullTextsAreReported)
{
    zCRegExp oRegExp("a");
    zCExpectAssertions oExpect;
    EXPECT_FALSE(oRegExp.Match(nullptr));
    zCRegExp oNoPattern(nullptr);
    EXPECT_FALSE(oNoPattern.IsValid());
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_szText != NULL");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_szPattern != NULL");
}

TEST(RegExpProgram, CompilesAndMatchesAtAPlaceOfTheSubject)
{
    const char* szError = nullptr;
    EXPECT_EQ(zRegExpCompile("(ab", &szError), nullptr);
    EXPECT_STREQ(szError, "unmatched parenthesis");
    EXPECT_EQ(zRegExpCompile("+", &szError), nullptr);
    EXPECT_STREQ(szError, "nothing to repeat");
    EXPECT_EQ(zRegExpCompile("[b-a]", nullptr), nullptr);

    zRegExpProgram* pProgram = zRegExpCompile("(a)(x)?(b+)", &szError);
    ASSERT_NE(pProgram, nullptr);
    const char* szSubject = "--abbbc";
    pProgram->m_pSubjectStart = szSubject;
    pProgram->m_pSubjectEnd = szSubject + std::strlen(szSubject);
    EXPECT_EQ(zRegExpExecute(pProgram, szSubject), nullptr);
    EXPECT_EQ(zRegExpExecute(pProgram, szSubject + 1), nullptr);
    EXPECT_EQ(zRegExpExecute(pProgram, szSubject + 2), szSubject + 6);
    // The subject's end bounds the match; places outside it never match.
    pProgram->m_pSubjectEnd = szSubject + 4;
    EXPECT_EQ(zRegExpExecute(pProgram, szSubject + 2), szSubject + 4);
    EXPECT_EQ(zRegExpExecute(pProgram, szSubject + 5), nullptr);
    EXPECT_EQ(zRegExpExecute(pProgram, szSubject - 1), nullptr);
    zRegExpRelease(pProgram);
    zRegExpRelease(nullptr);
}
