#include "Kernel/zCTString.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

// Other code lays out and serializes these types with these sizes and words.
TEST(StringView, LayoutAndLengthWord)
{
    static_assert(sizeof(zCTStr<char>) == 16 && sizeof(zCTStr<wchar_t>) == 16);
    static_assert(sizeof(zCTString<char>) == 24 && sizeof(zCTString<wchar_t>) == 24);
    static_assert(sizeof(zCTSz<char>) == sizeof(void*));
    static_assert(zCTStr<char>::eLengthMax == 0x3FFFFFFFu);

    const zCTString<char> sOwned(zCTStr<char>("abc"));
    struct zSCase
    {
        zUInt32 m_uWord;
        zUInt32 m_uExpected;
    };
    const zSCase aCases[] = {
        {zCTStr<char>().GetLengthWord(), 0xC0000000u},                       // empty literal view
        {g_sEmptyStr<wchar_t>.GetLengthWord(), 0xC0000000u},                 // global empty view
        {zCTStrLiteral<char>("fr").GetLengthWord(), 0xC0000002u},            // literal
        {zCTStr<char>("abc").GetLengthWord(), 0x80000003u},                  // plain view of a C string
        {zCTStr<char>("abc", 3, 1, 0).GetLengthWord(), 0x40000003u},         // const, not pure
        {zCTString<char>().GetLengthWord(), 0x40000000u},                    // empty owning string
        {sOwned.GetLengthWord(), 0x00000003u},                               // owned block
        {zCTStr<char>(sOwned).GetLengthWord(), 0x80000003u},                 // a view of it is pure
        {zCTString<char>("lit").GetLengthWord(), 0x40000003u},               // referencing a literal
        {zCTStr<char>("x", 0x7FFFFFFFu, 0, 1).GetLengthWord(), 0xBFFFFFFFu}, // the length keeps 30 bits
    };
    for (zUInt uIndex = 0; uIndex < zArrayLength(aCases); ++uIndex)
        EXPECT_EQ(aCases[uIndex].m_uWord, aCases[uIndex].m_uExpected) << uIndex;
}

TEST(StringView, ConstructionChecksTheLength)
{
    const zCTStr<char> sEmpty("", 0);
    EXPECT_EQ(sEmpty.GetBuffer(), zGetEmptyBuffer<char>());
    EXPECT_EQ(sEmpty.GetLengthWord(), 0x80000000u);
    const char acText[] = "abc";
    EXPECT_EQ(zCTStr<char>(acText, 3).GetBuffer(), acText);
    EXPECT_EQ(zCTStr<wchar_t>(L"").GetBuffer(), zGetEmptyBuffer<wchar_t>());
    EXPECT_EQ(zCTStrLiteral<wchar_t>(L"").GetBuffer(), zGetEmptyBuffer<wchar_t>());

    zCExpectAssertions oExpect;
    const zCTStr<char> sShort(acText, 2);
    EXPECT_EQ(sShort.GetLength(), 2u);
    const zCTStr<char> sLong(acText, 7); // never longer than the text
    EXPECT_EQ(sLong.GetLength(), 3u);
    const zCTStr<char> sNull(static_cast<const char*>(nullptr));
    EXPECT_EQ(sNull.GetBuffer(), zGetEmptyBuffer<char>());
    EXPECT_EQ(sNull.GetLength(), 0u);
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "zStrLen(a_szVal) == a_uLength");
    EXPECT_EQ(oExpect[0].m_sFile, "Src/Common/Kernel/zCTStr.h");
    EXPECT_EQ(oExpect[1].m_sWritten, "zStrLen(a_szVal) == a_uLength");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_szBuff != NULL");
}

TEST(StringView, ElementAccess)
{
    const zCTStr<char> sView("abc");
    EXPECT_EQ(sView.GetAt(1), 'b');
    EXPECT_EQ(sView[2], 'c');
    EXPECT_EQ(sView.GetFirst(), 'a');
    EXPECT_EQ(sView.GetLast(), 'c');

    zCExpectAssertions oExpect;
    EXPECT_EQ(sView.GetAt(3), '\0');
    EXPECT_EQ(sView[7], '\0');
    EXPECT_EQ(zCTStr<char>().GetFirst(), '\0');
    EXPECT_EQ(zCTStr<wchar_t>().GetLast(), L'\0');
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uIndex < m_uLength");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_uIndex < m_uLength");
    EXPECT_EQ(oExpect[2].m_sWritten, "m_uLength > 0");
    EXPECT_EQ(oExpect[3].m_sWritten, "m_uLength > 0");
}

TEST(StringView, EqualityIgnoresTheFlags)
{
    const zCTStrLiteral<char> sLiteral("abc");
    const zCTString<char> sOwned(zCTStr<char>("abc"));
    EXPECT_TRUE(sLiteral == sOwned);
    EXPECT_FALSE(sLiteral != sOwned);
    EXPECT_NE(sLiteral, zCTStr<char>("abd"));
    EXPECT_NE(sLiteral, zCTStr<char>(sLiteral.GetBuffer(), 2, 1, 1)); // its own first two characters
    EXPECT_EQ(zCTStr<wchar_t>(L"w"), zCTStrLiteral<wchar_t>(L"w"));
}

TEST(StringView, InPlaceCursorMoves)
{
    zCTStr<char> sView("abc");
    sView += 1;
    EXPECT_STREQ(sView.GetBuffer(), "bc");
    EXPECT_EQ(sView.GetLengthWord(), 0x80000002u);
    sView += 2; // to the end: the shared empty buffer, const, still pure
    EXPECT_EQ(sView.GetBuffer(), zGetEmptyBuffer<char>());
    EXPECT_EQ(sView.GetLengthWord(), 0xC0000000u);

    zCTStr<wchar_t> sCursor(L"xy");
    ++sCursor;
    EXPECT_EQ(sCursor.GetFirst(), L'y');
    ++sCursor;
    EXPECT_EQ(sCursor.GetBuffer(), zGetEmptyBuffer<wchar_t>());
    EXPECT_TRUE(sCursor.IsConst());
    EXPECT_TRUE(sCursor.IsPure());

    zCExpectAssertions oExpect;
    zCTStr<char> sThree("abc");
    sThree += 4;
    EXPECT_EQ(sThree.GetBuffer(), zGetEmptyBuffer<char>());
    ++sCursor;
    zCTString<char> sString(zCTStr<char>("owned"));
    const char* szBefore = sString.GetBuffer();
    static_cast<zCTStr<char>&>(sString) += 1;
    ++static_cast<zCTStr<char>&>(sString);
    EXPECT_EQ(sString.GetBuffer(), szBefore); // an owning string's pointer never moves
    EXPECT_EQ(sString.GetLength(), 5u);
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uOffset <= m_uLength");
    EXPECT_EQ(oExpect[1].m_sWritten, "m_uLength >= 1");
    EXPECT_EQ(oExpect[2].m_sWritten, "m_bPure == 1");
    EXPECT_EQ(oExpect[3].m_sWritten, "m_bPure == 1");
}

TEST(StringView, OffsetViews)
{
    const zCTStrLiteral<char> sLiteral("abc");
    EXPECT_EQ((sLiteral + 3u).GetLengthWord(), 0xC0000000u);
    EXPECT_EQ((sLiteral + 3u).GetBuffer(), zGetEmptyBuffer<char>());
    const zCTStr<char> sPlain("abc");
    const zCTStr<char> sTail = sPlain + 1u;
    EXPECT_STREQ(sTail.GetBuffer(), "bc");
    EXPECT_EQ(sTail.GetLengthWord(), 0x80000002u);
    EXPECT_EQ((sTail + -1).GetBuffer(), sPlain.GetBuffer()); // the signed form may step back
    EXPECT_EQ((sTail + -1).GetLength(), 3u);

    const zCTString<char> sReferencing("lit");
    const zCTString<char> sOwned(zCTStr<char>("own"));
    EXPECT_EQ((sReferencing + 1).GetLengthWord(), 0xC0000002u);
    EXPECT_EQ((sOwned + 1).GetLengthWord(), 0x80000002u);
    EXPECT_EQ(sPlain, zCTStr<char>("abc")); // the source is unchanged

    zCExpectAssertions oExpect;
    EXPECT_EQ((sPlain + 4u).GetLength(), 0u);
    EXPECT_EQ((sPlain + 4).GetLength(), 0u);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uOffset <= m_uLength");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_iOffset <= int(m_uLength)");
}

TEST(StringView, SetEmptyKeepsThePureMark)
{
    zCTStr<char> sPlain("abc");
    sPlain.SetEmpty();
    EXPECT_EQ(sPlain.GetLengthWord(), 0xC0000000u);
    zCTStr<char> sNotPure("abc", 3, 0, 0);
    sNotPure.SetEmpty();
    EXPECT_EQ(sNotPure.GetLengthWord(), 0x40000000u);
    EXPECT_EQ(sNotPure.GetBuffer(), zGetEmptyBuffer<char>());
}

// The key of shared strings: CRC-64 with reflected polynomial 0x95AC9329AC4BC9B5,
// initial value 0, no final inversion; wide text as 16-bit units, low byte first.
TEST(StringView, Crc64)
{
    EXPECT_EQ(zCTStr<char>("123456789").ComputeCrc64(), 0xE9C6D914C4B8D9CAull);
    EXPECT_EQ(zCTStr<char>("\x01").ComputeCrc64(), 0x7AD870C830358979ull);
    EXPECT_EQ(zCTStr<char>().ComputeCrc64(), 0ull);
    EXPECT_EQ(zCTStr<wchar_t>(L"123456789").ComputeCrc64(), 0xEB7EC648A1BBC25Aull);
    EXPECT_EQ(zCTStr<wchar_t>(L"\x00E9\x0100").ComputeCrc64(), 0xBAA3EEBC6ACF87EBull);
    // Only the view's characters count, not the rest of the text.
    EXPECT_EQ(zCTStr<char>("123456789xyz", 9, 1, 1).ComputeCrc64(), 0xE9C6D914C4B8D9CAull);
}

TEST(StringView, CStringContainment)
{
    const zCTSz<char> sSz("Hello");
    EXPECT_TRUE(sSz.Contains("ll"));
    EXPECT_FALSE(sSz.Contains("LL"));
    EXPECT_TRUE(sSz.ContainsInsensitive("LL"));
    EXPECT_TRUE(sSz.Contains('o'));
    EXPECT_TRUE(zCTSz<wchar_t>(L"wide").Contains(L'd'));
    EXPECT_TRUE(zCTSz<char>("").IsEmpty());
    EXPECT_EQ(zCTSz<char>("").GetBuffer(), zGetEmptyBuffer<char>());
    // The tests run to the terminator, beyond a view's length.
    EXPECT_TRUE(zCTStr<char>("abc", 1, 0, 1).Contains('c'));

    zCExpectAssertions oExpect;
    EXPECT_TRUE(sSz.Contains('\0'));
    EXPECT_FALSE(sSz.Contains(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(sSz.ContainsInsensitive(static_cast<const char*>(nullptr)));
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_cVal != 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_szVal != NULL");
    EXPECT_EQ(oExpect[1].m_sExpanded, "a_szVal != 0");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_szVal != NULL");
}

TEST(StringView, ATextStartingWithItsTerminatorIsEmptyWhateverTheLength)
{
    const char acBytes[] = {0, 'a', 'b', 0};
    const zCTStr<char> sView(acBytes, 3, 0, 1);
    EXPECT_EQ(sView.GetLength(), 0u);
    EXPECT_EQ(sView.GetBuffer(), zGetEmptyBuffer<char>());
    const zCTString<char> sCopy(sView); // must not read past the empty buffer
    EXPECT_TRUE(sCopy.IsEmpty());
}
