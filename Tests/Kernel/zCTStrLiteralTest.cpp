#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zCGfxId.h"
#include "Kernel/zPendingMetaLabel.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

TEST(StrLiteral, LengthWordAndPointerComeFromTheArray)
{
    static const char acAbc[] = "abc";
    const zCTStrLiteral<char> sAbc(acAbc);
    EXPECT_EQ(sAbc.GetBuffer(), acAbc);
    EXPECT_EQ(sAbc.GetLengthWord(), 0xC0000003u);

    static const wchar_t acWide[] = L"xyz";
    const zCTStrLiteral<wchar_t> sWide(acWide);
    EXPECT_EQ(sWide.GetBuffer(), acWide);
    EXPECT_EQ(sWide.GetLengthWord(), 0xC0000003u);

    // Every empty literal of a character type shares one buffer.
    const zCTStrLiteral<char> sEmpty("");
    EXPECT_EQ(sEmpty.GetBuffer(), zGetEmptyBuffer<char>());
    EXPECT_EQ(sEmpty.GetLengthWord(), 0xC0000000u);
    EXPECT_EQ(zCTStrLiteral<wchar_t>(L"").GetBuffer(), zGetEmptyBuffer<wchar_t>());

    // The length is never scanned: an inner terminator does not shorten the view.
    static const char acInner[6] = {'a', 'b', 0, 'c', 'd', 0};
    EXPECT_EQ(zCTStrLiteral<char>(acInner).GetLength(), 5u);
    // An array opening with its terminator is the empty literal, whatever follows.
    static const char acLeading[4] = {0, 'x', 'y', 0};
    const zCTStrLiteral<char> sLeading(acLeading);
    EXPECT_EQ(sLeading.GetBuffer(), zGetEmptyBuffer<char>());
    EXPECT_EQ(sLeading.GetLengthWord(), 0xC0000000u);

    // Built at compile time when the characters are known there.
    static constexpr zCTStrLiteral<char> c_sBuilt("built");
    static_assert(c_sBuilt.GetLength() == 5);
}

TEST(StrLiteral, MissingTerminatorIsReportedAfterTheViewIsBuilt)
{
    static const char acNoTerminator[3] = {'a', 'b', 'c'};
    zCExpectAssertions oExpect;
    const zCTStrLiteral<char> sView(acNoTerminator);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_acBuffer[t_stLength - 1] == 0");
    EXPECT_EQ(oExpect[0].m_sExpanded, "a_acBuffer[t_stLength - 1] == 0");
    EXPECT_NE(oExpect[0].m_sFunction.find("zCTStrLiteral"), std::string::npos);
    EXPECT_NE(oExpect[0].m_sFile.find("zCTStrLiteral.h"), std::string::npos);
    EXPECT_EQ(sView.GetBuffer(), acNoTerminator);
    EXPECT_EQ(sView.GetLength(), 2u);
}

TEST(StrLiteral, PendingLabelSetterResetsTheSecondLabel)
{
    g_sPendingMetaLabel2 = zCTStrLiteral<char>("left over");
    zSetPendingMetaLabel("Speed");
    EXPECT_STREQ(g_sPendingMetaLabel.GetBuffer(), "Speed");
    EXPECT_TRUE(g_sPendingMetaLabel.IsConst());
    EXPECT_EQ(g_sPendingMetaLabel2.GetBuffer(), zGetEmptyBuffer<char>());
    EXPECT_EQ(g_sPendingMetaLabel2.GetLengthWord(), 0xC0000000u);
    zSetPendingMetaLabel("");
}

TEST(StrLiteral, GraphicsIdsHashTheNameAndReferenceTheLiteral)
{
    static const char acName[] = "abc";
    const zCGfxId oId(acName);
    // zChecksumCombine(0, CRC-32 of the bytes), case kept.
    EXPECT_EQ(oId.GetId(), 0x32C40A2Du);
    EXPECT_EQ(oId.GetName().GetBuffer(), acName);
    EXPECT_EQ(oId.GetName().GetBlockSize(), 0u);
    EXPECT_NE(zCGfxId::BuildId(zCTStrLiteral<char>("Abc")), oId.GetId());

    const zCGfxId oEmpty("");
    EXPECT_EQ(oEmpty.GetId(), 0u);
    EXPECT_TRUE(oEmpty.GetName().IsEmpty());
    EXPECT_EQ(zCGfxId::BuildId(zCTStr<char>()), 0u);
}
