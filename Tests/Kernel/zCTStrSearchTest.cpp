#include "Kernel/zCTStrChars.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zCStr = zCTStr<char>;
using zCWStr = zCTStr<wchar_t>;

std::string Text(const zCStr& a_rsVal)
{
    return std::string(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}
std::wstring Text(const zCWStr& a_rsVal)
{
    return std::wstring(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}
bool IsEmptyLiteral(const zCStr& a_rsVal)
{
    return a_rsVal.GetBuffer() == zGetEmptyBuffer<char>() && a_rsVal.GetLengthWord() == 0xC0000000u;
}
std::vector<std::string> Split(const char* a_szText, bool a_bKeepEmpty)
{
    zCTVector<zCString> vsPieces;
    vsPieces.Add() = zCStr("stale");
    zCStr(a_szText).Split(',', vsPieces, a_bKeepEmpty);
    std::vector<std::string> vResult;
    for (zUInt uIndex = 0; uIndex < vsPieces.m_uLength; ++uIndex)
        vResult.push_back(Text(vsPieces.m_atBuff[uIndex]));
    return vResult;
}
} // namespace

TEST(StringViewSearch, IndexesOfCharactersAndTexts)
{
    const zCStr sText = zCTStrLiteral<char>("abcabc");
    struct zSCase
    {
        zUInt m_uResult;
        zUInt m_uExpected;
    };
    const zSCase aCases[] = {
        {sText.FindFirstIndex('a'), 0},
        {sText.FindFirstIndex('c'), 2},
        {sText.FindFirstIndex('z'), zCt::uMax},
        {sText.FindLastIndex('a'), 3},
        {zCStr("a").FindLastIndex('a'), 0},
        {zCStr("abc").FindLastIndex('a'), 0},
        {zCStr().FindLastIndex('a'), zCt::uMax},
        {sText.FindFirstIndex(zCStr("ca")), 2},
        {sText.FindFirstIndex(zCStr("abcabc")), 0},
        {sText.FindFirstIndex(zCStr("abcabcd")), zCt::uMax},
        {sText.FindFirstIndex(zCStr("cb")), zCt::uMax},
        {sText.FindFirstIndexInsensitive(zCStr("BCA")), 1},
        {sText.FindFirstIndexInsensitive('C'), 2},
        {sText.FindFirstIndexInsensitive(zCStr("x")), zCt::uMax},
        {zCWStr(L"wide text").FindFirstIndex(zCWStr(L"text")), 5},
        {zCWStr(L"wide text").FindFirstIndex(zCWStr(L"tex!")), zCt::uMax},
        {zCWStr(L"WIDE").FindFirstIndexInsensitive(zCWStr(L"de")), 2},
    };
    for (zUInt uIndex = 0; uIndex < zArrayLength(aCases); ++uIndex)
        EXPECT_EQ(aCases[uIndex].m_uResult, aCases[uIndex].m_uExpected) << uIndex;
}

TEST(StringViewSearch, FoundViewsRunToTheEnd)
{
    const zCStr sLiteral = zCTStrLiteral<char>("path/to/file.ext");
    const zCStr sFirst = sLiteral.FindFirst('/');
    EXPECT_EQ(Text(sFirst), "/to/file.ext");
    EXPECT_EQ(sFirst.GetLengthWord(), 0xC0000000u | 12u); // const kept, pure set
    EXPECT_EQ(Text(sLiteral.FindLast('/')), "/file.ext");
    EXPECT_EQ(Text(sLiteral.FindFirst(zCStr("to"))), "to/file.ext");
    EXPECT_EQ(Text(sLiteral.FindLast(zCStr("t"))), "t");
    // A text that is also the view's beginning.
    EXPECT_EQ(Text(sLiteral.FindLast(zCStr("path"))), "path/to/file.ext");
    EXPECT_TRUE(IsEmptyLiteral(sLiteral.FindLast(zCStr("path/to/file.ext!"))));
    EXPECT_TRUE(IsEmptyLiteral(sLiteral.FindFirst('#')));
    EXPECT_TRUE(IsEmptyLiteral(sLiteral.FindLast('#')));
    EXPECT_TRUE(IsEmptyLiteral(sLiteral.FindFirst(zCStr("##"))));

    // A view of an owning string: not const, still pure.
    const zCString sOwned{zCStr("a-b-c")};
    const zCStr sFound = sOwned.FindLast('-');
    EXPECT_EQ(Text(sFound), "-c");
    EXPECT_EQ(sFound.GetLengthWord(), 0x80000002u);
    EXPECT_EQ(Text(zCWStr(L"a.b.c").FindLast(zCWStr(L".b"))), L".b.c");

    // A view shorter than its text is searched within its length.
    EXPECT_EQ(zCStr("abcdef", 3, 0, 1).FindFirstIndex('e'), zCt::uMax);
    EXPECT_EQ(zCStr("abcdef", 3, 0, 1).FindFirstIndex(zCStr("cd")), zCt::uMax);
}

TEST(StringViewSearch, Suffixes)
{
    const zCStr sText("file.cpp");
    EXPECT_TRUE(sText.EndsWith('p'));
    EXPECT_FALSE(sText.EndsWith('c'));
    EXPECT_FALSE(zCStr().EndsWith('a'));
    EXPECT_TRUE(sText.EndsWith(zCStr(".cpp")));
    EXPECT_TRUE(sText.EndsWith(zCStr()));
    EXPECT_TRUE(zCStr().EndsWith(zCStr()));
    EXPECT_FALSE(sText.EndsWith(zCStr(".CPP")));
    EXPECT_FALSE(sText.EndsWith(zCStr("a file.cpp")));
    EXPECT_TRUE(zCWStr(L"Name.TXT").EndsWithInsensitive(zCWStr(L".txt")));
    EXPECT_FALSE(zCWStr(L"txt").EndsWithInsensitive(zCWStr(L".txt")));
}

TEST(StringViewSearch, ReplaceAppends)
{
    struct zSCase
    {
        const char* m_szText;
        const char* m_szFrom;
        const char* m_szTo;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {"aaa", "aa", "b", "ba"},
        {"banana", "ana", "x", "bxna"},
        {"$NAME$ and $NAME$", "$NAME$", "Bob", "Bob and Bob"},
        {"abc", "x", "y", "abc"},
        {"", "a", "b", ""},
        {"abc", "abc", "", ""},
        {"abab", "b", "bb", "abbabb"},
        {"ab", "abc", "z", "ab"},
    };
    for (const zSCase& rCase : aCases)
    {
        zCString sOut("> ");
        zCStr(rCase.m_szText).Replace(zCStr(rCase.m_szFrom), zCStr(rCase.m_szTo), sOut);
        EXPECT_EQ(Text(sOut), std::string("> ") + rCase.m_szExpected) << rCase.m_szText;
    }
    zCWString sWide;
    zCWStr(L"a/b/c").Replace(zCWStr(L"/"), zCWStr(L"\\"), sWide);
    EXPECT_EQ(Text(sWide), L"a\\b\\c");

    zCExpectAssertions oExpect;
    zCString sOut;
    zCStr("abc").Replace(zCStr(), zCStr("x"), sOut);
    EXPECT_EQ(Text(sOut), "abc");
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rFrom.IsNotEmpty()");
}

TEST(StringViewSearch, RangeCopies)
{
    const zCStr sLiteral = zCTStrLiteral<char>("abcdef");
    zCString sOut("old");
    sLiteral.CopyRangeTo(1, 3, sOut);
    EXPECT_EQ(Text(sOut), "bcd");
    EXPECT_FALSE(sOut.IsConst());
    // The rest of a literal is referenced.
    sLiteral.CopyRangeTo(2, 4, sOut);
    EXPECT_EQ(Text(sOut), "cdef");
    EXPECT_EQ(sOut.GetBuffer(), sLiteral.GetBuffer() + 2);
    sLiteral.CopyRangeTo(2, 0, sOut);
    EXPECT_EQ(sOut.GetBuffer(), zGetEmptyBuffer<char>());

    const zCString sOwned{zCStr("0123456789")};
    EXPECT_EQ(Text(sOwned.SubStr(3, 4)), "3456");
    EXPECT_EQ(Text(sOwned.SubStr(0, 10)), "0123456789");
    EXPECT_EQ(sOwned.SubStr(10, 0).GetLength(), 0u);

    struct zSCase
    {
        zUInt m_uBuffSize;
        const char* m_szExpected;
        bool m_bFits;
    };
    const zSCase aCases[] = {{5, "abcd", false}, {6, "abcde", true}, {1, "", false}, {16, "abcde", true}};
    for (const zSCase& rCase : aCases)
    {
        char acBuff[16];
        EXPECT_EQ(zCStr("abcde").CopyTo(acBuff, rCase.m_uBuffSize), rCase.m_bFits) << rCase.m_uBuffSize;
        EXPECT_STREQ(acBuff, rCase.m_szExpected);
    }

    zCExpectAssertions oExpect;
    sLiteral.CopyRangeTo(4, 5, sOut);
    EXPECT_EQ(Text(sOut), "ef");
    sLiteral.CopyRangeTo(0xFFFFFFFFu, 2, sOut);
    EXPECT_EQ(sOut.GetLength(), 0u);
    EXPECT_EQ(Text(sOwned.SubStr(8, 5)), "89");
    char acBuff[1] = {'x'};
    EXPECT_FALSE(zCStr("a").CopyTo(acBuff, 0));
    EXPECT_EQ(acBuff[0], 'x');
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uOffsetStart + a_uLength <= rThis._zCStr::m_uLength");
    EXPECT_EQ(oExpect[0].m_sExpanded, "a_uOffsetStart + a_uLength <= (*this)._zCStr::m_uLength");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_uOffsetStart + a_uLength <= _zCStr::m_uLength");
    EXPECT_EQ(oExpect[3].m_sWritten, "a_uBuffSize > 0");
}

TEST(StringViewSearch, Split)
{
    using zVPieces = std::vector<std::string>;
    struct zSCase
    {
        const char* m_szText;
        bool m_bKeepEmpty;
        zVPieces m_vExpected;
    };
    const zSCase aCases[] = {
        {"a,,b", false, {"a", "b"}},
        {"a,,b", true, {"a", "", "b"}},
        {",a", true, {"", "a"}},
        {",a", false, {"a"}},
        {"", false, {}},
        {"", true, {""}},
        {"a,", false, {"a"}},
        {"a,", true, {"a", ""}},
        {"one", false, {"one"}},
        {",", true, {"", ""}},
    };
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(Split(rCase.m_szText, rCase.m_bKeepEmpty), rCase.m_vExpected)
            << rCase.m_szText << " " << rCase.m_bKeepEmpty;
    // A part of a longer text splits within its length.
    zCTVector<zCString> vsPieces;
    zCStr("a,b,c", 3, 0, 1).Split(',', vsPieces, false);
    ASSERT_EQ(vsPieces.m_uLength, 2u);
    EXPECT_EQ(Text(vsPieces.m_atBuff[1]), "b");

    zCExpectAssertions oExpect;
    zCStr("a,b").Split('\0', vsPieces, false);
    EXPECT_EQ(oExpect.Count(), 1u);
    EXPECT_TRUE(oExpect.Has("a_cSeparator != 0"));
}

TEST(StringViewSearch, RefusedArguments)
{
    zCExpectAssertions oExpect;
    const zCStr sText("abc");
    EXPECT_TRUE(IsEmptyLiteral(sText.FindFirst('\0')));
    EXPECT_EQ(sText.FindFirstIndex('\0'), zCt::uMax);
    EXPECT_EQ(sText.FindLastIndex('\0'), zCt::uMax);
    EXPECT_EQ(sText.FindFirstIndex(zCStr()), zCt::uMax);
    EXPECT_TRUE(IsEmptyLiteral(sText.FindLast(zCStr())));
    EXPECT_EQ(oExpect.Count(), 5u);
    EXPECT_TRUE(oExpect.Has("a_cVal != 0"));
    EXPECT_TRUE(oExpect.Has("a_sVal.IsNotEmpty()"));
}

TEST(StringViewSearch, SelfCheck)
{
    zCExpectAssertions oExpect;
    zCTStrLiteral<char>("fine").SelfCheck();
    zCStr().SelfCheck();
    EXPECT_EQ(oExpect.Count(), 0u);
    zCStr("abcdef", 3, 0, 1).SelfCheck();
    zCStr("", 0, 0, 1).SelfCheck();
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(zStrLen(_zCSz::m_szBuffer)) == (m_uLength)");
    EXPECT_EQ(oExpect[0].Operand("zStrLen(_zCSz::m_szBuffer)"), "6");
    EXPECT_EQ(oExpect[0].Operand("m_uLength"), "3");
    EXPECT_EQ(oExpect[1].m_sExpanded, "(m_bConst) == (1)");
}

TEST(StringViewSearch, StringEndRemoval)
{
    zCString sText("ab/");
    sText.RemoveEnd('/');
    EXPECT_EQ(Text(sText), "ab");
    zCExpectAssertions oExpect;
    sText.RemoveEnd('x');
    EXPECT_EQ(Text(sText), "a");
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "rThis.EndsWith(a_cVal)");
    EXPECT_EQ(oExpect[0].m_sExpanded, "(*this).EndsWith(a_cVal)");
}

TEST(StringViewSearch, OwnCharacters)
{
    const zCTStrChars<char> sOne('/');
    EXPECT_EQ(Text(sOne), "/");
    EXPECT_EQ(sOne.GetLengthWord(), 0x80000001u);
    zCTStrChars<char> sFour('.', 'c', 'p', 'p');
    EXPECT_TRUE(zCStr("file.cpp").EndsWith(sFour));
    // A copy points at its own characters.
    const zCTStrChars<char> sCopy(sFour);
    sFour.Set('x', 'y');
    EXPECT_EQ(Text(sCopy), ".cpp");
    EXPECT_NE(sCopy.GetBuffer(), sFour.GetBuffer());
    EXPECT_EQ(Text(sFour), "xy");
    sFour.Clear();
    EXPECT_EQ(sFour.GetLength(), 0u);
    EXPECT_STREQ(sFour.GetBuffer(), "");
    const zCTStrChars<wchar_t> sWide(L'a', L'b', L'c');
    EXPECT_EQ(Text(sWide), L"abc");

    zCExpectAssertions oExpect;
    zCTStrChars<char> sBad('a', '\0', 'c');
    EXPECT_EQ(Text(sBad), "a");
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_cVal1 != 0");
}
