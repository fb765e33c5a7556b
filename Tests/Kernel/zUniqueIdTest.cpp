#include "Kernel/zCRandom.h"
#include "Kernel/zCUniqueId.h"
#include "Kernel/zStringFormat.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace
{
// The id whose 16 bytes in memory are 00 01 02 ... 0F.
zCUniqueId CountingId()
{
    zCUniqueId oId;
    zUInt8 auBytes[16];
    for (zUInt uIndex = 0; uIndex < 16; ++uIndex)
        auBytes[uIndex] = zUInt8(uIndex);
    std::memcpy(&oId, auBytes, sizeof(auBytes));
    return oId;
}

std::string Braced(const zCUniqueId& a_rId)
{
    zCTString<char> sText;
    a_rId.GetText(sText);
    return sText.GetBuffer();
}
} // namespace

TEST(UniqueId, TextFormsFollowTheGuidLayout)
{
    const zCUniqueId oId = CountingId();
    EXPECT_EQ(Braced(oId), "{03020100-0504-0706-0809-0a0b0c0d0e0f}");
    zCTString<char> sWords("id ");
    oId.GetText(sWords, false);
    EXPECT_STREQ(sWords.GetBuffer(), "id 03020100-07060504-0b0a0908-0f0e0d0c");
    zCTString<wchar_t> sWide;
    oId.GetText(sWide);
    EXPECT_STREQ(sWide.GetBuffer(), L"{03020100-0504-0706-0809-0a0b0c0d0e0f}");

    EXPECT_STREQ(zStringFormat("<{0}>", oId).GetBuffer(), "<{03020100-0504-0706-0809-0a0b0c0d0e0f}>");
    EXPECT_STREQ(zStringFormat("{0:b}", oId).GetBuffer(), "03020100-07060504-0b0a0908-0f0e0d0c");
    EXPECT_STREQ(zStringFormat(L"{0:b}", oId).GetBuffer(), L"03020100-07060504-0b0a0908-0f0e0d0c");
}

TEST(UniqueId, ScanReadsTheBracedFormBack)
{
    zCUniqueId oId;
    EXPECT_TRUE(oId.IsNull());
    EXPECT_TRUE(oId.Scan("{03020100-0504-0706-0809-0a0b0c0d0e0f}"));
    EXPECT_EQ(oId, CountingId());
    EXPECT_TRUE(oId.Scan("{FFFFFFFF-ABCD-0001-8000-00000000000a}"));
    EXPECT_EQ(Braced(oId), "{ffffffff-abcd-0001-8000-00000000000a}");

    zCUniqueId oEmpty;
    EXPECT_FALSE(oEmpty.Scan(""));
    EXPECT_TRUE(oEmpty.IsNull());
    // The fields read before the mismatch are kept, the others untouched.
    zCUniqueId oPartial = CountingId();
    EXPECT_FALSE(oPartial.Scan("{aabbccdd-1122-x"));
    EXPECT_EQ(Braced(oPartial), "{aabbccdd-1122-0706-0809-0a0b0c0d0e0f}");
    EXPECT_FALSE(oPartial.Scan("03020100-07060504-0b0a0908-0f0e0d0c"));

    zCExpectAssertions oExpect;
    EXPECT_FALSE(oId.Scan(nullptr));
    EXPECT_TRUE(oExpect.Has("a_szVal != NULL"));
}

TEST(UniqueId, ComparesClearsAndCopies)
{
    zCUniqueId oId = CountingId();
    zCUniqueId oCopy = oId;
    EXPECT_EQ(oCopy, oId);
    oCopy.m_u32Val4 ^= 0x80000000u;
    EXPECT_NE(oCopy, oId);
    oId.Clear();
    EXPECT_TRUE(oId.IsNull());
    EXPECT_FALSE(zCUniqueId(0, 0, 0, 1).IsNull());
}

TEST(UniqueId, GeneratedIdsAreRandomVersion4Uuids)
{
    std::set<std::string> oTexts;
    for (int iId = 0; iId < 64; ++iId)
    {
        zCUniqueId oId;
        oId.Generate();
        EXPECT_FALSE(oId.IsNull());
        EXPECT_EQ(oId.GetThirdPart() >> 12, 4u);
        EXPECT_EQ(oId.GetLastPartByte(0) >> 6, 2u);
        const std::string sText = Braced(oId);
        zCUniqueId oRead;
        EXPECT_TRUE(oRead.Scan(sText.c_str()));
        EXPECT_EQ(oRead, oId);
        oTexts.insert(sText);
    }
    EXPECT_EQ(oTexts.size(), 64u);
}

TEST(Random, SequenceOfASeed)
{
    // The sequence of the classic C run-time rand after srand(1).
    const zUInt32 auExpected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    zCRandom oRandom(1);
    for (const zUInt32 uExpected : auExpected)
        EXPECT_EQ(oRandom.Next(), uExpected);

    zCRandom oZero;
    EXPECT_EQ(oZero.Next(), 38u);
    EXPECT_EQ(oZero.GetState(), 2531011u);
    EXPECT_EQ(oZero.Next(), 7719u);

    zUInt32 uState = 0;
    EXPECT_EQ(zCRandom::NextState(uState), 2531011u);
    EXPECT_EQ(uState, 2531011u);
}

TEST(Random, Ranges)
{
    zCRandom oRandom(0);
    EXPECT_EQ(oRandom.GetInt(0), 0);
    EXPECT_EQ(oRandom.GetState(), 2531011u);
    oRandom.SetState(0);
    EXPECT_EQ(oRandom.GetInt(10), 38 % 11);
    oRandom.SetState(0);
    EXPECT_EQ(oRandom.GetInt(-5, 5), -5 + 38 % 11);
    oRandom.SetState(0);
    EXPECT_TRUE(oRandom.GetBool() == false); // 38 is even
    EXPECT_TRUE(oRandom.GetBool());          // 7719 is odd

    // The ends of the float ranges are reached: find states whose next output is 0
    // and 32767.
    zUInt32 uStateMax = 0;
    zUInt32 uStateMin = 0;
    for (zUInt32 uProbe = 1; uStateMax == 0 || uStateMin == 0; ++uProbe)
    {
        zUInt32 uState = uProbe;
        const zUInt32 uRaw = zCRandom::Next(uState);
        uStateMax = (uRaw == zuRandomMax && uStateMax == 0) ? uProbe : uStateMax;
        uStateMin = (uRaw == 0 && uStateMin == 0) ? uProbe : uStateMin;
    }
    struct zSCase
    {
        zUInt32 m_uState;
        float (*m_pfDraw)(zCRandom&);
        float m_fExpected;
    };
    const zSCase aCases[] = {
        {uStateMax, [](zCRandom& a_rRandom) { return a_rRandom.GetFloat(); }, 1.0f},
        {uStateMin, [](zCRandom& a_rRandom) { return a_rRandom.GetFloat(); }, 0.0f},
        {uStateMax, [](zCRandom& a_rRandom) { return a_rRandom.GetFloat(2.0f, 4.0f); }, 4.0f},
        {uStateMin, [](zCRandom& a_rRandom) { return a_rRandom.GetFloat(2.0f, 4.0f); }, 2.0f},
        {uStateMax, [](zCRandom& a_rRandom) { return a_rRandom.GetFloat(3.0f); }, 3.0f},
        {uStateMax, [](zCRandom& a_rRandom) { return a_rRandom.GetFloatSymmetric(2.0f); }, 2.0f},
        {uStateMin, [](zCRandom& a_rRandom) { return a_rRandom.GetFloatSymmetric(2.0f); }, -2.0f},
        {uStateMax, [](zCRandom& a_rRandom) { return a_rRandom.GetFloatAround(10.0f, 1.5f); }, 11.5f},
        {uStateMin, [](zCRandom& a_rRandom) { return a_rRandom.GetFloatAround(10.0f, 1.5f); }, 8.5f},
    };
    for (const zSCase& rCase : aCases)
    {
        zCRandom oDraw(rCase.m_uState);
        EXPECT_EQ(rCase.m_pfDraw(oDraw), rCase.m_fExpected);
    }
}

TEST(Random, IntegerMaximumOutsideTheContractFails)
{
    zCRandom oRandom(5);
    EXPECT_LE(oRandom.GetInt(32766), 32766);
    zCExpectAssertions oExpect;
    oRandom.GetInt(32767);
    oRandom.GetInt(-1);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(zUInt(a_iMax)) < (zuRandomMax)");
}
