#include "Kernel/zCTString.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zCStr = zCTStr<char>;

std::string Text(const zCStr& a_rsVal)
{
    return std::string(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}
// An owned copy of the text.
zCString Owned(const char* a_szText)
{
    return zCString(zCStr(a_szText));
}
bool IsEmptyLiteral(const zCString& a_rsVal)
{
    return a_rsVal.GetBuffer() == zGetEmptyBuffer<char>() && a_rsVal.GetLengthWord() == 0x40000000u &&
           a_rsVal.GetBlockSize() == 0;
}
constexpr char c_acTwenty[] = "abcdefghijklmnopqrst";
} // namespace

TEST(OwnedStringEdit, ResizeAndOwnership)
{
    zCString sOwned = Owned("hello");
    const char* szBlock = sOwned.GetBuffer();
    EXPECT_EQ(sOwned.Resize(10), szBlock);
    EXPECT_EQ(sOwned.GetLength(), 5u);
    EXPECT_EQ(sOwned.Resize(0), nullptr);
    EXPECT_TRUE(IsEmptyLiteral(sOwned));

    zCString sLiteral("hello");
    char* szOwn = sLiteral.UnConstBuffer();
    EXPECT_NE(szOwn, static_cast<const void*>("hello"));
    EXPECT_EQ(sLiteral.GetBlockSize(), 15u);
    EXPECT_EQ(Text(sLiteral), "hello");
    EXPECT_FALSE(sLiteral.IsConst());
    EXPECT_EQ(sLiteral.GrabBuffer(), szOwn);

    // Writing into a string that references a literal copies it first.
    static const char c_acLiteral[] = "abc";
    zCString sRef(c_acLiteral);
    sRef.SetAt(1, 'X');
    EXPECT_EQ(Text(sRef), "aXc");
    EXPECT_STREQ(c_acLiteral, "abc");
    zCString sGrab("xyz");
    sGrab.GrabAt(0) = 'X';
    sGrab.SetLast('Z');
    EXPECT_EQ(Text(sGrab), "XyZ");

    zCExpectAssertions oExpect;
    sOwned = Owned("abc");
    sOwned.UnConstBuffer();
    sOwned.SetAt(3, 'x');
    sOwned.SetAt(0, '\0');
    sOwned.GrabAt(5) = 'x';
    EXPECT_EQ(Text(sOwned), "abc");
    // The out-of-range reference is scratch memory, reported as such.
    ASSERT_EQ(oExpect.Count(), 5u);
    EXPECT_EQ(oExpect[0].m_sWritten, "rThis.IsConst()");
    EXPECT_EQ(oExpect[3].m_sWritten, "a_uIndex < rThis._zCStr::m_uLength");
    EXPECT_EQ(oExpect[4].m_sWritten, "Null reference required");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_uIndex < rThis._zCStr::m_uLength");
    EXPECT_EQ(oExpect[1].m_sExpanded, "a_uIndex < (*this)._zCStr::m_uLength");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_tVal != 0");
}

TEST(OwnedStringEdit, InsertAndAddRange)
{
    struct zSCase
    {
        zUInt m_uIndex;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {{0, "_abc"}, {1, "a_bc"}, {3, "abc_"}};
    for (const zSCase& rCase : aCases)
    {
        zCString sText("abc");
        sText.InsertAt(rCase.m_uIndex, '_');
        EXPECT_EQ(Text(sText), rCase.m_szExpected);
        EXPECT_EQ(sText.GetBlockSize(), 15u);
    }
    zCString sLong(c_acTwenty);
    sLong.InsertAt(20, 'u');
    EXPECT_EQ(Text(sLong), std::string(c_acTwenty) + "u");

    zCString sText("x");
    sText.AddRange(zCStr("abcdef"), 2, 3);
    EXPECT_EQ(Text(sText), "xcde");
    zCString sConst("lit");
    sConst.AddRange(zCStr("abc"), 3, 0);
    EXPECT_TRUE(sConst.IsConst());

    zCExpectAssertions oExpect;
    sText.InsertAt(6, 'y');
    sText.AddRange(zCStr("abc"), 3, 1);
    sText.AddRange(zCStr("abc"), 1, 0xFFFFFFFFu);
    EXPECT_EQ(Text(sText), "xcde");
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uIndex <= rThis.m_uLength");
    EXPECT_EQ(oExpect[1].m_sWritten, "(a_uLength == 0) || (a_uOffsetStart < a_sVal.GetLength())");
    EXPECT_EQ(oExpect[2].m_sWritten, "(a_uOffsetStart + a_uLength) <= a_sVal.GetLength()");
    EXPECT_EQ(oExpect[3].m_sWritten, "(a_uOffsetStart + a_uLength) <= a_sVal.GetLength()");
}

TEST(OwnedStringEdit, HexadecimalUtf8AndSimple16)
{
    zCString sHex;
    sHex.AddHexadecimal(zUInt32(255));
    sHex += ' ';
    sHex.AddHexadecimal(zUInt64(1));
    sHex += ' ';
    sHex.AddHexadecimal(zInt8(-1));
    sHex += ' ';
    sHex.AddHexadecimal(zInt16(-1));
    sHex += ' ';
    sHex.AddHexadecimal(zInt8(-2));
    EXPECT_EQ(Text(sHex), "000000ff 0000000000000001 ff ffff fe");
    zCWString sWideHex;
    sWideHex.AddHexadecimal(zUInt16(0xBEEF));
    EXPECT_EQ(std::wstring(sWideHex.GetBuffer()), L"beef");

    zCWString sWide(L"<");
    zUInt uPosition = 77;
    EXPECT_EQ(sWide.AddUtf8("a\xC3\xA9"
                            "b",
                            L'?', &uPosition),
              0u);
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"<a\u00e9b");
    EXPECT_EQ(uPosition, zCt::uMax);
    EXPECT_EQ(sWide.AddUtf8("x\xFFy", L'?', &uPosition), 1u);
    EXPECT_EQ(uPosition, 1u);
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"<a\u00e9bx");
    uPosition = 77;
    EXPECT_EQ(sWide.AddUtf8("", L'?', &uPosition), 0u);
    EXPECT_EQ(uPosition, 77u);

    zCString sSimple("=");
    sSimple.DecodeSimple16(zCStr("bgcg"));
    EXPECT_EQ(Text(sSimple), "=ab");
    sSimple.EncodeSimple16(zCStr("ab"));
    EXPECT_EQ(Text(sSimple), "=abbgcg");

    zCExpectAssertions oExpect;
    sSimple.DecodeSimple16(zCStr("bgc"));
    EXPECT_EQ(sWide.AddUtf8(nullptr, L'?'), 0u);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "zIsEven(uSimple16Length)");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_szUtf8Val != nullptr");
}

TEST(OwnedStringEdit, ShorteningFromTheEnd)
{
    zCString sText = Owned("file.tar.gz");
    sText.RemoveLast();
    sText.RemoveLasts(0);
    EXPECT_EQ(Text(sText), "file.tar.g");
    sText.RemoveLasts(2);
    EXPECT_EQ(Text(sText), "file.tar");
    EXPECT_TRUE(sText.TryRemoveEnd(zCStr(".tar")));
    EXPECT_FALSE(sText.TryRemoveEnd(zCStr(".zip")));
    EXPECT_TRUE(sText.TryRemoveEnd(zCStr()));
    EXPECT_EQ(Text(sText), "file");
    sText.ReplaceEnd(zCStr("le"), zCStr("nd"));
    EXPECT_EQ(Text(sText), "find");
    EXPECT_TRUE(sText.TryReplaceEnd(zCStr("d"), zCStr("e")));
    EXPECT_FALSE(sText.TryReplaceEnd(zCStr("x"), zCStr("y")));
    EXPECT_EQ(Text(sText), "fine");
    sText.Truncate(9);
    sText.Truncate(2);
    EXPECT_EQ(Text(sText), "fi");
    sText.RemoveEnd(zCStr("fi"));
    EXPECT_TRUE(IsEmptyLiteral(sText));

    // A literal keeps a copy of its first characters only.
    zCString sLiteral(c_acTwenty);
    sLiteral.RemoveLasts(17);
    EXPECT_EQ(Text(sLiteral), "abc");
    EXPECT_EQ(sLiteral.GetBlockSize(), 15u);

    zCExpectAssertions oExpect;
    zCString sShort("ab");
    sShort.RemoveEnd(zCStr("xab"));
    sShort.RemoveLasts(3);
    EXPECT_EQ(Text(sShort), "ab");
    zCString sEmpty;
    sEmpty.RemoveLast();
    EXPECT_TRUE(IsEmptyLiteral(sEmpty));
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "rThis.EndsWith(a_sVal)");
    EXPECT_EQ(oExpect[1].m_sWritten, "rThis._zCStr::m_uLength >= a_uCount");
    EXPECT_EQ(oExpect[2].m_sWritten, "rThis._zCStr::m_uLength >= 1");
}

TEST(OwnedStringEdit, Removals)
{
    zCString sTwenty(c_acTwenty);
    sTwenty.Remove(0);
    EXPECT_EQ(Text(sTwenty), c_acTwenty + 1);
    zCString sOne("a");
    sOne.Remove(0);
    EXPECT_TRUE(IsEmptyLiteral(sOne));

    struct zSRangeCase
    {
        zUInt m_uIndex;
        zUInt m_uCount;
        const char* m_szExpected;
    };
    const zSRangeCase aRangeCases[] = {{1, 2, "ade"}, {0, 0, "abcde"}, {3, 2, "abc"}, {0, 4, "e"}};
    for (const zSRangeCase& rCase : aRangeCases)
    {
        zCString sText("abcde");
        sText.RemoveRange(rCase.m_uIndex, rCase.m_uCount);
        EXPECT_EQ(Text(sText), rCase.m_szExpected) << rCase.m_uIndex << "," << rCase.m_uCount;
    }
    zCString sAll = Owned("abcde");
    sAll.RemoveRange(0, 5);
    EXPECT_TRUE(IsEmptyLiteral(sAll));

    zCString sHello("hello");
    EXPECT_EQ(sHello.RemoveAny('l'), 2u);
    EXPECT_EQ(Text(sHello), "heo");
    zCString sConst("hello");
    EXPECT_EQ(sConst.RemoveAny('z'), 0u);
    EXPECT_TRUE(sConst.IsConst());
    EXPECT_EQ(sConst.RemoveAny('\0'), 0u);

    struct zSViewCase
    {
        const char* m_szText;
        const char* m_szRemoved;
        zUInt m_uCount;
        const char* m_szExpected;
    };
    const zSViewCase aViewCases[] = {{"abab", "ab", 2, ""},
                                     {"aab", "ab", 1, "a"},
                                     {"aaaa", "aa", 2, ""},
                                     {"xyz", "ab", 0, "xyz"},
                                     {"a-b-c", "-", 2, "abc"}};
    for (const zSViewCase& rCase : aViewCases)
    {
        zCString sText = Owned(rCase.m_szText);
        EXPECT_EQ(sText.RemoveAny(zCStr(rCase.m_szRemoved)), rCase.m_uCount) << rCase.m_szText;
        EXPECT_EQ(Text(sText), rCase.m_szExpected) << rCase.m_szText;
    }
    zCString sEmptied = Owned("abab");
    sEmptied.RemoveAny(zCStr("ab"));
    EXPECT_TRUE(IsEmptyLiteral(sEmptied));
    // A match function of the caller's: case-insensitive.
    zCString sMixed("xAbyaBz");
    EXPECT_EQ(sMixed._RemoveAny(zCStr("ab"), &zStrNIEq<char>), 2u);
    EXPECT_EQ(Text(sMixed), "xyz");

    zCExpectAssertions oExpect;
    zCString sText("abcde");
    sText.RemoveRange(4, 2);
    sText.Remove(5);
    EXPECT_EQ(sText.RemoveAny(zCStr()), 0u);
    zCWString sWide(L"ab");
    EXPECT_EQ(sWide.RemoveAny(L'\0'), 0u);
    EXPECT_EQ(Text(sText), "abcde");
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[0].m_sWritten, "uOldLength >= a_uIndex + a_uCount");
    EXPECT_EQ(oExpect[0].Operand("a_uIndex + a_uCount"), "6");
    EXPECT_EQ(oExpect[1].m_sWritten, "rThis._zCStr::m_uLength > a_uIndex");
    EXPECT_EQ(oExpect[1].Operand("(*this)._zCStr::m_uLength"), "5");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_sVal.IsNotEmpty()");
    EXPECT_EQ(oExpect[3].m_sWritten, "a_cVal != 0");
}

TEST(OwnedStringEdit, Replacements)
{
    zCString sBanana("banana");
    EXPECT_EQ(sBanana.Replace('a', 'o'), 3u);
    EXPECT_EQ(Text(sBanana), "bonono");
    zCString sConst("abc");
    EXPECT_EQ(sConst.Replace('z', 'y'), 0u);
    EXPECT_TRUE(sConst.IsConst());

    struct zSCase
    {
        const char* m_szText;
        const char* m_szFrom;
        const char* m_szTo;
        zUInt m_uCount;
        const char* m_szExpected;
    };
    const zSCase aCases[] = {{"banana", "ana", "x", 1, "bxna"},
                             {"aaa", "aa", "b", 1, "ba"},
                             {"abc", "x", "y", 0, "abc"},
                             {"a.b.c", ".", "::", 2, "a::b::c"},
                             {"abab", "ab", "", 2, ""}};
    for (const zSCase& rCase : aCases)
    {
        zCString sText = Owned(rCase.m_szText);
        EXPECT_EQ(sText.Replace(zCStr(rCase.m_szFrom), zCStr(rCase.m_szTo)), rCase.m_uCount) << rCase.m_szText;
        EXPECT_EQ(Text(sText), rCase.m_szExpected) << rCase.m_szText;
    }
    // Nothing matched: an owned copy all the same.
    zCString sLiteral("abc");
    sLiteral.Replace(zCStr("x"), zCStr("y"));
    EXPECT_FALSE(sLiteral.IsConst());
    // The whole text replaced by a literal: the literal is referenced.
    zCString sWhole = Owned("abc");
    static const char c_acTo[] = "to";
    sWhole.Replace(zCStr("abc"), zCTStrLiteral<char>(c_acTo));
    EXPECT_EQ(sWhole.GetBuffer(), c_acTo);
    // The string's own text as the replacement.
    zCString sSelf = Owned("ab");
    sSelf.Replace(zCStr("b"), sSelf);
    EXPECT_EQ(Text(sSelf), "aab");

    zCString sLower("MiXeD 42");
    sLower.ToLower();
    EXPECT_EQ(Text(sLower), "mixed 42");

    zCExpectAssertions oExpect;
    EXPECT_EQ(sLower.Replace('\0', 'x'), 0u);
    EXPECT_EQ(sLower.Replace(zCStr(), zCStr("x")), 0u);
    EXPECT_EQ(Text(sLower), "mixed 42");
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_cFrom != 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_rFrom.IsNotEmpty()");
}

TEST(OwnedStringEdit, Find)
{
    const zCString sText("one two one");
    EXPECT_EQ(sText.Find("one", 0), 0u);
    EXPECT_EQ(sText.Find("one", 1), 8u);
    EXPECT_EQ(sText.Find("three", 0), zCt::uMax);
    EXPECT_EQ(zCString().Find("a", 0), zCt::uMax);
    zCExpectAssertions oExpect;
    EXPECT_EQ(sText.Find("one", 11), zCt::uMax);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(a_uOffsetStart < _zCStr::m_uLength) || (_zCStr::m_uLength == 0)");
}
