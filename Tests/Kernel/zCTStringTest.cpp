#include "Kernel/zCTString.h"
#include "Kernel/zCTBuffer.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>

namespace
{
using zCStr = zCTStr<char>;
using zCWStr = zCTStr<wchar_t>;

// A plain, non-const view: strings always copy it.
zCStr Text(const char* a_szText)
{
    return zCStr(a_szText);
}

// An owned string holding a_uLength copies of 'x' in a block of at least a_uBlockSize.
zCString Owned(zUInt a_uLength, zUInt a_uBlockSize = 0)
{
    zCString sOwned;
    sOwned.PredictLength(a_uBlockSize);
    const std::string sText(a_uLength, 'x');
    sOwned = Text(sText.c_str());
    return sOwned;
}

// A const view of any length over a short literal: referenced by strings, never
// read beyond its first characters as long as no block is made for it.
zCStr HugeConstView(zUInt a_uLength)
{
    return zCStr("huge", a_uLength, 1, 1);
}

bool IsEmptyLiteral(const zCString& a_rsVal)
{
    return a_rsVal.GetBuffer() == zGetEmptyBuffer<char>() && a_rsVal.GetLengthWord() == 0x40000000u &&
           a_rsVal.GetBlockSize() == 0;
}

} // namespace

TEST(OwnedString, EmptyStringsAreTheEmptyLiteral)
{
    EXPECT_TRUE(IsEmptyLiteral(zCString()));
    EXPECT_TRUE(IsEmptyLiteral(zCString("")));
    const char* szEmpty = "";
    EXPECT_TRUE(IsEmptyLiteral(zCString(szEmpty)));
    EXPECT_EQ(zCWString().GetBuffer(), zGetEmptyBuffer<wchar_t>());
    // A non-const empty view is copied: an owned block of 15 holding nothing.
    const zCString sFromEmptyView{zCStr(szEmpty)};
    EXPECT_EQ(sFromEmptyView.GetBlockSize(), 15u);
    EXPECT_EQ(sFromEmptyView.GetLengthWord(), 0u);
    EXPECT_STREQ(sFromEmptyView.GetBuffer(), "");
}

template <class t_Char>
void _CheckCharByCharGrowth()
{
    zCTString<t_Char> sString;
    const zUInt auBlockAfter[] = {15, 15, 30, 30, 60, 60, 120};
    const zUInt auLength[] = {1, 15, 16, 30, 31, 60, 61};
    zUInt uLength = 0;
    for (zUInt uStep = 0; uStep < zArrayLength(auLength); ++uStep)
    {
        while (uLength < auLength[uStep])
        {
            sString += t_Char('a' + uLength % 26);
            ++uLength;
        }
        EXPECT_EQ(sString.GetBlockSize(), auBlockAfter[uStep]) << uLength;
        EXPECT_EQ(sString.GetLength(), uLength);
        EXPECT_EQ(zStrLen(sString.GetBuffer()), uLength);
        EXPECT_EQ(sString.GetLast(), t_Char('a' + (uLength - 1) % 26));
        EXPECT_EQ(zSizeT(sString.GetBuffer()) % sizeof(t_Char), 0u);
    }
}

TEST(OwnedString, GrowthStartsAtFifteenThenDoubles)
{
    _CheckCharByCharGrowth<char>();
    _CheckCharByCharGrowth<wchar_t>();

    const std::string sTwenty(20, 'y');
    zCString sString = Text(sTwenty.c_str());
    EXPECT_EQ(sString.GetBlockSize(), 20u);
    sString += 'z';
    EXPECT_EQ(sString.GetBlockSize(), 40u);

    zCString sHundred = Owned(3);
    EXPECT_EQ(sHundred.GetBlockSize(), 15u);
    const std::string sHundredY(100, 'y');
    sHundred = Text(sHundredY.c_str());
    EXPECT_EQ(sHundred.GetBlockSize(), 100u); // the larger of 30 and 100
    sHundred += 'z';
    EXPECT_EQ(sHundred.GetBlockSize(), 200u);
    EXPECT_EQ(sHundred.GetLength(), 101u);
}

// Appends that fill the block exactly stay in it; the next character moves the
// text, whole, to a block twice as large. Small blocks and large ones grow apart,
// so the growth is followed well beyond a kibibyte, the text checked at each step.
template <class t_Char>
void _CheckGrowthKeepsTheText()
{
    zCTString<t_Char> sString;
    std::basic_string<t_Char> sExpected;
    const t_Char* ptBlock = nullptr;
    zUInt uBlockSize = 0;
    for (zUInt uLength = 1; uLength <= 2000; ++uLength)
    {
        const t_Char cChar = t_Char('a' + (uLength * 7) % 26);
        sString += cChar;
        sExpected += cChar;
        const zUInt uExpectedBlock = uLength <= uBlockSize ? uBlockSize : (uBlockSize == 0 ? 15 : 2 * uBlockSize);
        ASSERT_EQ(sString.GetBlockSize(), uExpectedBlock) << uLength;
        if (uExpectedBlock == uBlockSize)
        {
            ASSERT_EQ(sString.GetBuffer(), ptBlock) << uLength; // room left: no move
        }
        ASSERT_EQ(sString.GetLength(), uLength);
        ASSERT_EQ(std::basic_string<t_Char>(sString.GetBuffer()), sExpected) << uLength;
        ptBlock = sString.GetBuffer();
        uBlockSize = sString.GetBlockSize();
    }
    EXPECT_EQ(uBlockSize, 3840u);
}

TEST(OwnedString, GrowthAtExactCapacityKeepsTheText)
{
    _CheckGrowthKeepsTheText<char>();
    _CheckGrowthKeepsTheText<wchar_t>();

    // Texts that end exactly at the block's end, then one character beyond it.
    zCString sString = Owned(10);
    const char* szBlock = sString.GetBuffer();
    sString += Text("12345");
    EXPECT_EQ(sString.GetBuffer(), szBlock);
    EXPECT_EQ(sString.GetBlockSize(), 15u);
    sString += Text("6");
    EXPECT_EQ(sString.GetBlockSize(), 30u);
    EXPECT_STREQ(sString.GetBuffer(), "xxxxxxxxxx123456");
    sString += Text("abcdefghijklmn"); // 30 of 30
    EXPECT_EQ(sString.GetBlockSize(), 30u);
    sString += Text(std::string(31, 'y').c_str()); // beyond twice the block: the needed length
    EXPECT_EQ(sString.GetBlockSize(), 61u);
    EXPECT_EQ(std::string(sString.GetBuffer()), "xxxxxxxxxx123456abcdefghijklmn" + std::string(31, 'y'));
}

// The first block of a string: from the empty literal, from a referenced literal
// (whose text moves into it) and from a non-const empty view.
TEST(OwnedString, AppendsCrossingTheFirstBlock)
{
    struct zSCase
    {
        const char* m_szStart; // a literal, referenced
        const char* m_szAdded; // a plain text, copied
        zUInt m_uBlockSize;
    };
    const zSCase aoCases[] = {
        {"", "a", 15},
        {"", "fifteen chars..", 15},
        {"", "sixteen chars...", 16},
        {"0123456789", "abcde", 15},
        {"0123456789", "abcdef", 16},
        {"a literal of twenty c", "x", 22},
    };
    for (const zSCase& rCase : aoCases)
    {
        zCString sString(zCStr(rCase.m_szStart, zStrLen(rCase.m_szStart), 1, 1));
        EXPECT_EQ(sString.GetBlockSize(), 0u);
        sString += Text(rCase.m_szAdded);
        EXPECT_EQ(sString.GetBlockSize(), rCase.m_uBlockSize) << rCase.m_szStart << rCase.m_szAdded;
        EXPECT_FALSE(sString.IsConst());
        EXPECT_EQ(std::string(sString.GetBuffer()), std::string(rCase.m_szStart) + rCase.m_szAdded);
        EXPECT_EQ(sString.GetLength(), zStrLen(rCase.m_szStart) + zStrLen(rCase.m_szAdded));
    }
    // A non-const empty view gives an owned empty string; its first append stays in its block.
    zCString sOwnedEmpty{Text("")};
    const char* szBlock = sOwnedEmpty.GetBuffer();
    sOwnedEmpty += 'q';
    EXPECT_EQ(sOwnedEmpty.GetBuffer(), szBlock);
    EXPECT_STREQ(sOwnedEmpty.GetBuffer(), "q");
    // A wide string's first block takes a narrow text converted.
    zCWString sWide;
    sWide += "narrow text of 17";
    EXPECT_EQ(sWide.GetBlockSize(), 17u);
    EXPECT_STREQ(sWide.GetBuffer(), L"narrow text of 17");
}

// A string referencing a literal may append a view of its own text: the view
// still reads the literal once the text has moved into the string's first block.
// (An owned string's own block may not be appended; see AppendRefusesZeroAndItself.)
TEST(OwnedString, SelfAppendOfAReferencedText)
{
    zCString sString("twelve chars");
    const zCStr sSelf = sString;
    sString += sSelf;
    EXPECT_EQ(sString.GetBlockSize(), 24u);
    EXPECT_STREQ(sString.GetBuffer(), "twelve charstwelve chars");

    zCWString sWide(L"abc");
    sWide += zCWStr(sWide);
    sWide += zCWStr(L"abcabc"); // copied: 12 of the first block's 15
    EXPECT_STREQ(sWide.GetBuffer(), L"abcabcabcabc");
    EXPECT_EQ(sWide.GetBlockSize(), 15u);

    // A copy of an owned string appended to it, across its block's end.
    zCString sOwned = Owned(10);
    const zCString sCopy = sOwned;
    sOwned += sCopy;
    EXPECT_EQ(sOwned.GetBlockSize(), 30u);
    EXPECT_EQ(std::string(sOwned.GetBuffer()), std::string(20, 'x'));
}

TEST(OwnedString, LiteralsAreReferencedNotCopied)
{
    static const char c_acLiteral[] = "literal";
    zCString sString(c_acLiteral);
    EXPECT_EQ(sString.GetBuffer(), c_acLiteral);
    EXPECT_EQ(sString.GetBlockSize(), 0u);
    EXPECT_EQ(sString.GetLengthWord(), 0x40000007u);

    const zCString sCopy(sString);
    EXPECT_EQ(sCopy.GetBuffer(), c_acLiteral);
    EXPECT_EQ(sCopy.GetBlockSize(), 0u);

    zCString sOwned = Owned(30);
    sOwned = c_acLiteral; // the block is freed
    EXPECT_EQ(sOwned.GetBuffer(), c_acLiteral);
    EXPECT_EQ(sOwned.GetBlockSize(), 0u);
    sOwned = sCopy;
    EXPECT_EQ(sOwned.GetBuffer(), c_acLiteral);

    // An empty const string takes an appended literal by reference...
    zCString sAppended;
    sAppended += c_acLiteral;
    EXPECT_EQ(sAppended.GetBuffer(), c_acLiteral);
    sAppended += zCStr(); // ...keeps it when nothing is appended...
    EXPECT_EQ(sAppended.GetBuffer(), c_acLiteral);
    sAppended += '!'; // ...and copies it when it must write.
    EXPECT_NE(sAppended.GetBuffer(), c_acLiteral);
    EXPECT_STREQ(sAppended.GetBuffer(), "literal!");
    EXPECT_EQ(sAppended.GetBlockSize(), 15u);
    EXPECT_STREQ(c_acLiteral, "literal");

    zCString sLong("a literal of 20 char");
    sLong += '.';
    EXPECT_EQ(sLong.GetBlockSize(), 21u);

    // A C string is copied, even when it is a literal's text.
    const char* szLiteral = c_acLiteral;
    zCString sFromPointer(szLiteral);
    EXPECT_NE(sFromPointer.GetBuffer(), c_acLiteral);
    EXPECT_EQ(sFromPointer.GetBlockSize(), 15u);
    sString = szLiteral;
    EXPECT_NE(sString.GetBuffer(), c_acLiteral);
    EXPECT_STREQ(sString.GetBuffer(), "literal");
}

TEST(OwnedString, CopiesOfOwnedStringsGetTheirOwnBlock)
{
    const zCString sThree = Owned(3);
    const zCString sThreeCopy(sThree);
    EXPECT_NE(sThreeCopy.GetBuffer(), sThree.GetBuffer());
    EXPECT_EQ(sThreeCopy.GetBlockSize(), 15u);
    EXPECT_STREQ(sThreeCopy.GetBuffer(), "xxx");

    const zCString sForty = Owned(40, 80);
    EXPECT_EQ(sForty.GetBlockSize(), 80u);
    const zCString sFortyCopy(sForty);
    EXPECT_EQ(sFortyCopy.GetBlockSize(), 40u);
    EXPECT_EQ(sFortyCopy, sForty);
}

TEST(OwnedString, AssignmentKeepsOrReleasesTheBlock)
{
    zCString sString = Owned(3, 100);
    const char* szBlock = sString.GetBuffer();
    sString = Text("short");
    EXPECT_EQ(sString.GetBuffer(), szBlock);
    EXPECT_EQ(sString.GetBlockSize(), 100u);
    EXPECT_STREQ(sString.GetBuffer(), "short");

    // A view of its own block (overlapping) is read before it is overwritten.
    sString = sString + 2u;
    EXPECT_STREQ(sString.GetBuffer(), "ort");
    EXPECT_EQ(sString.GetLength(), 3u);

    sString = zCStr(""); // an empty non-const view: back to the empty literal
    EXPECT_TRUE(IsEmptyLiteral(sString));
}

TEST(OwnedString, SelfAssignmentChangesNothing)
{
    zCString sConst("lit");
    const char* szConst = sConst.GetBuffer();
    sConst = sConst;
    sConst = static_cast<const zCStr&>(sConst);
    sConst = zCStr(sConst); // a view of it, const
    EXPECT_EQ(sConst.GetBuffer(), szConst);
    EXPECT_EQ(sConst.GetLengthWord(), 0x40000003u);

    zCString sOwned = Owned(5);
    const char* szOwned = sOwned.GetBuffer();
    sOwned = sOwned;
    sOwned = zCStr(sOwned);
    EXPECT_EQ(sOwned.GetBuffer(), szOwned);
    EXPECT_EQ(sOwned.GetBlockSize(), 15u);
    EXPECT_STREQ(sOwned.GetBuffer(), "xxxxx");
}

TEST(OwnedString, ConvertsBetweenCharacterTypes)
{
    zCWString sWide;
    sWide = zCStr("\xE9t\xE9");
    EXPECT_EQ(zUInt32(sWide.GetAt(0)), 0xE9u); // bytes widen as unsigned values
    EXPECT_EQ(sWide.GetLength(), 3u);
    sWide += '\xE9';
    sWide += "ab";
    sWide += zCTStrLiteral<char>("c");
    EXPECT_STREQ(sWide.GetBuffer(), L"\x00E9t\x00E9\x00E9"
                                    L"abc");

    zCString sNarrow;
    sNarrow = zCTStrLiteral<wchar_t>(L"\x00E9w"); // never referenced, even when const
    EXPECT_EQ(sNarrow.GetBlockSize(), 15u);
    EXPECT_STREQ(sNarrow.GetBuffer(), "\xE9w");
    sNarrow += L'\x00E8';
    sNarrow += L"xy";
    sNarrow += zCWStr(L"z");
    EXPECT_STREQ(sNarrow.GetBuffer(), "\xE9w\xE8xyz");

    zCString sFromEmpty;
    sFromEmpty += L"wide"; // an empty string takes a converted copy
    EXPECT_STREQ(sFromEmpty.GetBuffer(), "wide");

    zCExpectAssertions oExpect;
    sNarrow = zCWStr(L"\x0141\x00E9");
    sNarrow += L'\x0142';
    EXPECT_STREQ(sNarrow.GetBuffer(), "A\xE9"
                                      "B"); // the low 8 bits
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_cVal <= 255");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_cVal <= 255");
    EXPECT_EQ(oExpect[0].m_sFile, "Src/Common/Kernel/zString.h");
}

TEST(OwnedString, ConcatenatingAssignments)
{
    const zCString sFromViews(zCTStrLiteral<char>("a"), Text("bc"), zCStr(), Text("d"), zCTStrLiteral<char>("e"),
                              Text("f"), Text("g"));
    EXPECT_STREQ(sFromViews.GetBuffer(), "abcdefg");
    EXPECT_EQ(sFromViews.GetBlockSize(), 15u);

    const zCStr asVals[3] = {zCTStrLiteral<char>("one "), zCStr(), Text("three")};
    const zCString sFromArray(asVals);
    EXPECT_STREQ(sFromArray.GetBuffer(), "one three");
    EXPECT_EQ(sFromArray.GetLength(), 9u);

    const std::string sLong(40, 'l');
    zCString sString = Owned(2);
    sString._Assign(Text(sLong.c_str()), zCTStrLiteral<char>("!"));
    EXPECT_EQ(sString.GetLength(), 41u);
    EXPECT_EQ(sString.GetBlockSize(), 41u);

    // The string itself may be the first view, const or owned.
    zCString sSelf("ab");
    sSelf._Assign(sSelf, Text("cd"));
    EXPECT_STREQ(sSelf.GetBuffer(), "abcd");
    sSelf._Assign(sSelf, Text(sLong.c_str()));
    EXPECT_EQ(sSelf.GetLength(), 44u);
    EXPECT_EQ(sSelf.GetBlockSize(), 44u);
    EXPECT_EQ(std::string(sSelf.GetBuffer()), "abcd" + sLong);

    const zCStr sX("x"), sY("y");
    const zCStr* apsVals[] = {&sX, &sY, &sX};
    zCString sSet;
    sSet.Set(apsVals, 3);
    EXPECT_STREQ(sSet.GetBuffer(), "xyx");
    sSet.Set(apsVals, 0); // no value empties the string
    EXPECT_TRUE(IsEmptyLiteral(sSet));
    sSet.Set(asVals, 3);
    EXPECT_STREQ(sSet.GetBuffer(), "one three");
    sSet.Set(asVals, 0);
    EXPECT_TRUE(IsEmptyLiteral(sSet));
}

TEST(OwnedString, ConcatenatingAssignmentsCheckTheirArguments)
{
    zCString sString("kept");
    const zCStr sX("x");
    const zCStr* apsWithNull[] = {&sX, nullptr};
    const zCStr* const* apsNull = nullptr;
    const zCStr asEmptyNotConst[] = {sX, zCStr("")};
    zCExpectAssertions oExpect;
    sString.Set(apsWithNull, 2);
    sString.Set(apsNull, 2);
    EXPECT_STREQ(sString.GetBuffer(), "kept");
    sString.Set(asEmptyNotConst, 2);
    EXPECT_STREQ(sString.GetBuffer(), "x");
    sString._Assign(apsWithNull, 0);
    EXPECT_TRUE(IsEmptyLiteral(sString));
    ASSERT_EQ(oExpect.Count(), 4u);

    EXPECT_EQ(oExpect[0].m_sWritten, "a_apsVals[i] != NULL");
    EXPECT_EQ(oExpect[0].m_sExpanded, "a_apsVals[i] != 0");
    EXPECT_EQ(oExpect[0].Operand("i"), "1");
    EXPECT_EQ(oExpect[1].m_sWritten, "(a_uValsCount == 0) || (a_apsVals != NULL)");
    EXPECT_EQ(oExpect[1].Operand("a_uValsCount == 0"), "false");
    EXPECT_EQ(oExpect[1].Operand("a_apsVals != NULL"), "false");
    EXPECT_EQ(oExpect[2].m_sWritten, "psVal->IsNotEmpty() || psVal->IsConst()");
    EXPECT_EQ(oExpect[3].m_sWritten, "a_uValsCount > 0");
}

TEST(OwnedString, ConcatJoinsABufferOfStrings)
{
    zCString asStrings[] = {zCString("a"), zCString(""), zCString("b")};
    zCString sJoined;
    sJoined.Concat(',', zCTBuffer<zCString>(asStrings, 3));
    EXPECT_STREQ(sJoined.GetBuffer(), "a,,b");
    EXPECT_EQ(sJoined.GetLength(), 4u);
    EXPECT_EQ(sJoined.GetBlockSize(), 15u);
    sJoined.Concat('/', zCTBuffer<zCString>(asStrings + 1, 2));
    EXPECT_STREQ(sJoined.GetBuffer(), "/b");
    sJoined.Concat('/', zCTBuffer<zCString>(asStrings, 2));
    EXPECT_STREQ(sJoined.GetBuffer(), "a/");

    // One string is assigned (a const one referenced); none gives the empty literal.
    sJoined.Concat(',', zCTBuffer<zCString>(asStrings + 2, 1));
    EXPECT_EQ(sJoined.GetBuffer(), asStrings[2].GetBuffer());
    EXPECT_EQ(sJoined.GetBlockSize(), 0u);
    sJoined = Owned(3);
    sJoined.Concat(',', zCTBuffer<zCString>(nullptr, 0));
    EXPECT_TRUE(IsEmptyLiteral(sJoined));

    zCWString asWide[] = {zCWString(L"x"), zCWString(L"yz")};
    zCWString sWide;
    sWide.Concat(L'+', zCTBuffer<const zCWString>(asWide, 2));
    EXPECT_STREQ(sWide.GetBuffer(), L"x+yz");
}

TEST(OwnedString, AppendRefusesZeroAndItself)
{
    zCString sString = Owned(2);
    zCExpectAssertions oExpect;
    sString += '\0';
    sString += static_cast<const zCStr&>(sString);
    EXPECT_STREQ(sString.GetBuffer(), "xx");
    EXPECT_EQ(sString.GetLength(), 2u);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_cVal != 0");
    EXPECT_EQ(oExpect[1].m_sWritten,
              "zIsSameType(_zCStrIn, _zCStr) || ((_zCStr const*)this != (_zCStr const*)&a_sVal)");
    EXPECT_EQ(oExpect[1].m_sFile, "Src/Common/Kernel/zCTString.h");
}

TEST(OwnedString, PrintfAppendGrowsUntilTheTextFits)
{
    const std::string sHundred(100, 'p');
    zCString sString;
    sString.AddPrint("%s", sHundred.c_str()); // 15, 30, 60, then 120
    EXPECT_EQ(sString.GetBlockSize(), 120u);
    EXPECT_EQ(std::string(sString.GetBuffer()), sHundred);

    zCString sRoomy = Owned(4, 200);
    const char* szBlock = sRoomy.GetBuffer();
    sRoomy.AddPrint("%s|%d", sHundred.c_str(), 7);
    EXPECT_EQ(sRoomy.GetBuffer(), szBlock);
    EXPECT_EQ(sRoomy.GetBlockSize(), 200u);
    EXPECT_EQ(std::string(sRoomy.GetBuffer()), "xxxx" + sHundred + "|7");

    zCString sConst("0123456789"); // formats into a first block of twice its length
    sConst.AddPrint("%c", 'x');
    EXPECT_EQ(sConst.GetBlockSize(), 20u);
    EXPECT_STREQ(sConst.GetBuffer(), "0123456789x");

    // A text exactly filling the free part fits; one more character regrows.
    zCString sExact = Owned(5);
    sExact.AddPrint("%s", "0123456789");
    EXPECT_EQ(sExact.GetBlockSize(), 15u);
    sExact.AddPrint("%s", "!");
    EXPECT_EQ(sExact.GetBlockSize(), 30u);
    EXPECT_STREQ(sExact.GetBuffer(), "xxxxx0123456789!");

    EXPECT_EQ(zStringPrint("%s", "fifteen chars..").GetBlockSize(), 15u);
    EXPECT_EQ(zStringPrint("%s", "sixteen chars...").GetBlockSize(), 30u);
    EXPECT_STREQ(zStringPrint("%d/%s", 42, "x").GetBuffer(), "42/x");

    zCWString sWide;
    sWide.AddPrint(L"%d-%ls", 12, L"forty characters in a wide string, at 3");
    EXPECT_EQ(sWide.GetLength(), 42u);
    EXPECT_EQ(sWide.GetBlockSize(), 60u);
    EXPECT_STREQ(zStringPrint(L"<%ls>", L"w").GetBuffer(), L"<w>");
}

TEST(OwnedString, FormatReplacesTheText)
{
    zCString sOwned = Owned(10, 50);
    const char* szBlock = sOwned.GetBuffer();
    sOwned.Format("%d", 5);
    EXPECT_STREQ(sOwned.GetBuffer(), "5");
    EXPECT_EQ(sOwned.GetBuffer(), szBlock);
    EXPECT_EQ(sOwned.GetBlockSize(), 50u);

    static const char c_acLiteral[] = "a literal of some length";
    zCString sConst(c_acLiteral);
    sConst.Format("%s", "new");
    EXPECT_STREQ(sConst.GetBuffer(), "new");
    EXPECT_EQ(sConst.GetBlockSize(), 15u);
    EXPECT_STREQ(c_acLiteral, "a literal of some length");
}

// A conversion the C run time cannot print would not fit in any block: the text
// stays as it was instead of growing to the length bound.
TEST(OwnedString, PrintfErrorsStopTheGrowth)
{
    zCString sNarrow("keep");
    sNarrow.AddPrint("%ls", L"\x0100");
    EXPECT_STREQ(sNarrow.GetBuffer(), "keep");
    EXPECT_EQ(sNarrow.GetLength(), 4u);
    EXPECT_EQ(sNarrow.GetBlockSize(), 15u);

    zCWString sWide = zCWStr(L"wide");
    sWide.AddPrint(L"%s", "\xE9");
    EXPECT_STREQ(sWide.GetBuffer(), L"wide");
    EXPECT_EQ(sWide.GetBlockSize(), 15u);
}

// The length bound is 2^30 - 1; these requests are refused before any allocation.
TEST(OwnedString, LengthBound)
{
    zCExpectAssertions oExpect;
    zCString sEmpty;
    EXPECT_EQ(sEmpty._Grow(zCStr::eLengthMax + 1), nullptr);
    EXPECT_TRUE(IsEmptyLiteral(sEmpty));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uNewSize <= zUInt(_zCStr::eLengthMax)");
    EXPECT_EQ(oExpect[0].Operand("a_uNewSize"), "1073741824");
    EXPECT_EQ(oExpect[0].Operand("zUInt(_zCStr::eLengthMax)"), "1073741823");
    oExpect.Clear();

    zCString sOwned = Owned(3);
    const char* szBlock = sOwned.GetBuffer();
    EXPECT_EQ(sOwned._Grow(10), szBlock);
    EXPECT_EQ(sOwned.GetBlockSize(), 15u);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uNewSize > rThis.m_uBlockSize");
    EXPECT_EQ(oExpect[0].m_sExpanded, "a_uNewSize > (*this).m_uBlockSize");
    EXPECT_EQ(oExpect[0].Operand("a_uNewSize"), "10");
    EXPECT_EQ(oExpect[0].Operand("(*this).m_uBlockSize"), "15");
    oExpect.Clear();

    // Appending, concatenating and printing past the bound leave the string alone.
    sOwned += HugeConstView(zCStr::eLengthMax);
    const zCStr sHuge = HugeConstView(zCStr::eLengthMax - 1);
    const zCStr* apsHuge[] = {&sHuge, &sHuge};
    sOwned.Set(apsHuge, 2);
    sOwned.SetConcat(sHuge, sHuge);
    EXPECT_EQ(sOwned.GetBuffer(), szBlock);
    EXPECT_STREQ(sOwned.GetBuffer(), "xxx");
    ASSERT_EQ(oExpect.Count(), 5u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uNewSize <= zUInt(_zCStr::eLengthMax)");
    EXPECT_EQ(oExpect[1].m_sWritten, "uNewLength < zUInt(zCTStr<t_Char>::eLengthMax)");
    EXPECT_EQ(oExpect[1].Operand("uNewLength"), "1073741826");
    EXPECT_EQ(oExpect[1].Operand("zUInt(zCTStr<t_Char>::eLengthMax)"), "1073741823");
    EXPECT_EQ(oExpect[2].Operand("a_uNewSize"), "2147483644");
    EXPECT_EQ(oExpect[3].m_sWritten, "uNewLength < zUInt(zCTStr<t_Char>::eLengthMax)");
    EXPECT_EQ(oExpect[4].m_sWritten, "a_uNewSize <= zUInt(_zCStr::eLengthMax)");
    oExpect.Clear();

    // A const text of 2^29 characters asks for a first block of 2^30.
    zCString sReferencing = HugeConstView(1u << 29);
    EXPECT_EQ(sReferencing.GetBlockSize(), 0u);
    sReferencing.AddPrint("%d", 1);
    EXPECT_EQ(sReferencing.GetBlockSize(), 0u);
    EXPECT_EQ(sReferencing.GetLength(), 1u << 29);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].Operand("a_uNewSize"), "1073741824");
}

TEST(OwnedString, AdditionJoinsTwoViews)
{
    const zCString sJoined = zCStr("ab") + zCTStrLiteral<char>("cd");
    EXPECT_STREQ(sJoined.GetBuffer(), "abcd");
    EXPECT_EQ(sJoined.GetBlockSize(), 15u);
    static const char c_acLiteral[] = "only";
    const zCString sReferencing = zCStr() + zCTStrLiteral<char>(c_acLiteral);
    EXPECT_EQ(sReferencing.GetBuffer(), c_acLiteral);
    const zCWString sWide = zCWStr(L"w") + L"ide";
    EXPECT_STREQ(sWide.GetBuffer(), L"wide");
}

TEST(OwnedString, FormatTemplateConstructor)
{
    const zCString sText("{0}-{1}-{0}", 5, "x");
    EXPECT_STREQ(sText.GetBuffer(), "5-x-5");
    const zCWString sWide(L"[{0}]", 12u);
    EXPECT_STREQ(sWide.GetBuffer(), L"[12]");
}

TEST(OwnedString, PredictLengthAndClear)
{
    zCString sString("referenced");
    sString.PredictLength(0);
    EXPECT_EQ(sString.GetBlockSize(), 0u);
    sString.PredictLength(40);
    EXPECT_EQ(sString.GetBlockSize(), 40u);
    EXPECT_FALSE(sString.IsConst());
    EXPECT_STREQ(sString.GetBuffer(), "referenced");
    sString.PredictLength(20); // never shrinks
    EXPECT_EQ(sString.GetBlockSize(), 40u);
    sString.Clear();
    EXPECT_TRUE(IsEmptyLiteral(sString));
}

// Containers move strings with a plain memory copy and no constructor call.
TEST(OwnedString, SurvivesABitwiseMove)
{
    alignas(zCString) unsigned char acFrom[sizeof(zCString)];
    alignas(zCString) unsigned char acTo[sizeof(zCString)];
    zCString* psFrom = new (acFrom) zCString(Owned(20));
    std::memcpy(acTo, acFrom, sizeof(zCString));
    std::memset(acFrom, 0xCD, sizeof(zCString));
    zCString* psTo = std::launder(reinterpret_cast<zCString*>(acTo));
    *psTo += "!";
    EXPECT_EQ(std::string(psTo->GetBuffer()), std::string(20, 'x') + "!");
    psTo->~zCString();
    (void)psFrom;
}
