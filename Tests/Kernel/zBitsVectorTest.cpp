#include "Kernel/zCBitsVector.h"
#include "Kernel/zCTBitField.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace
{
zUInt MaxOfWidth(zUInt a_uWidth)
{
    return a_uWidth == 32 ? 0xFFFFFFFFu : (1u << a_uWidth) - 1;
}
} // namespace

TEST(BitsVector, ValuesFollowEachOtherWithoutGaps)
{
    zCBitsVector oBits;
    oBits.AddT<zUInt>(5, 3);
    oBits.AddT<zUInt>(17, 5);
    ASSERT_EQ(oBits.GetBitsCount(), 8u);
    EXPECT_EQ(oBits.GetBytes()[0], 141); // 5 + 17 * 8
    EXPECT_EQ(oBits.GetT<zUInt>(0, 3), 5u);
    EXPECT_EQ(oBits.GetT<zUInt>(3, 5), 17u);
    EXPECT_TRUE(oBits.GetBit(0));
    EXPECT_FALSE(oBits.GetBit(1));
    zUInt8 u8Last = 0xF0;
    oBits.GetLastBits(&u8Last, 2);
    EXPECT_EQ(u8Last, 0xF2); // the output's other bits are kept
}

TEST(BitsVector, EveryWidthPacksAndUnpacksAtEveryOffset)
{
    std::mt19937 oRandom(23);
    for (zUInt uOffset = 0; uOffset < 40; ++uOffset)
    {
        for (zUInt uWidth = 1; uWidth <= 32; ++uWidth)
        {
            zCBitsVector oBits;
            // A random prefix puts the value at the offset; a random suffix must
            // not disturb it.
            std::vector<bool> vbPrefix(uOffset);
            for (zUInt uBit = 0; uBit < uOffset; ++uBit)
            {
                vbPrefix[uBit] = (oRandom() & 1) != 0;
                oBits.AddT<zUInt>(vbPrefix[uBit] ? 1 : 0, 1);
            }
            const zUInt uValue = zUInt(oRandom()) & MaxOfWidth(uWidth);
            const zUInt uMax = MaxOfWidth(uWidth);
            oBits.AddT<zUInt>(uValue, uWidth);
            oBits.AddT<zUInt>(uMax, uWidth);
            oBits.AddT<zUInt>(zUInt(oRandom()) & 0x7F, 7);
            ASSERT_EQ(oBits.GetBitsCount(), uOffset + 2 * uWidth + 7);
            ASSERT_EQ(oBits.GetT<zUInt>(uOffset, uWidth), uValue) << uOffset << " " << uWidth;
            ASSERT_EQ(oBits.GetT<zUInt>(uOffset + uWidth, uWidth), uMax) << uOffset << " " << uWidth;
            for (zUInt uBit = 0; uBit < uOffset; ++uBit)
                ASSERT_EQ(oBits.GetBit(uBit), vbPrefix[uBit]);
            for (zUInt uBit = 0; uBit < uWidth; ++uBit)
                ASSERT_EQ(oBits.GetBit(uOffset + uBit), ((uValue >> uBit) & 1) != 0);
        }
    }
}

TEST(BitsVector, BlockGrowsByDoublingAndShrinksByHalves)
{
    zCBitsVector oBits;
    EXPECT_EQ(oBits.GetBytes(), nullptr);
    oBits.AddT<zUInt>(1, 1);
    EXPECT_EQ(oBits.GetAllocBytesCount(), 8u);
    for (zUInt uBit = 1; uBit < 65; ++uBit)
        oBits.AddT<zUInt>(0, 1);
    EXPECT_EQ(oBits.GetAllocBytesCount(), 16u);

    oBits.SetBitsCount(100); // 13 bytes: the 16 stay
    EXPECT_EQ(oBits.GetAllocBytesCount(), 16u);
    EXPECT_TRUE(oBits.GetBit(0));
    oBits.SetBitsCount(40); // 5 bytes: down to 8
    EXPECT_EQ(oBits.GetAllocBytesCount(), 8u);
    EXPECT_TRUE(oBits.GetBit(0));

    zCBitsVector oCopy(oBits);
    EXPECT_EQ(oCopy.GetBitsCount(), 40u);
    EXPECT_TRUE(oCopy.GetBit(0));
    zCBitsVector oMoved(std::move(oCopy));
    EXPECT_EQ(oMoved.GetBitsCount(), 40u);
    EXPECT_EQ(oCopy.GetBitsCount(), 0u);
    EXPECT_EQ(oCopy.GetBytes(), nullptr);
    oMoved = zCBitsVector(); // an empty source frees the block
    EXPECT_EQ(oMoved.GetBytes(), nullptr);
    EXPECT_EQ(oMoved.GetAllocBytesCount(), 0u);

    oBits.SetBitsCount(0);
    EXPECT_EQ(oBits.GetBytes(), nullptr);
    EXPECT_EQ(oBits.GetAllocBytesCount(), 0u);
}

TEST(BitsVector, RangeChecksReportTheirOperands)
{
    zCBitsVector oBits;
    oBits.AddT<zUInt>(3, 2);
    zCExpectAssertions oExpect;
    oBits.AddT<zUInt>(4, 2);
    EXPECT_FALSE(oBits.GetBit(4));
    zUInt uOut = 0;
    oBits.Get(&uOut, 3, 2);
    oBits.Get(nullptr, 0, 1);
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rtVal <= (t_Type(t_Type(-1) >> (sizeof(t_Type) * 8 - a_uBitsCount)))");
    EXPECT_EQ(oExpect[0].Operand("a_rtVal"), "4");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_uBitIndex < m_uBitsCount");
    EXPECT_EQ(oExpect[1].Operand("m_uBitsCount"), "4");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_uFirstBitIndex <= m_uBitsCount - a_uBitsCount");
    EXPECT_EQ(oExpect[3].m_sWritten, "a_pOut != nullptr");
    EXPECT_EQ(uOut, 0u);
    // The refused value was appended all the same, cut to its width.
    EXPECT_EQ(oBits.GetT<zUInt>(2, 2), 0u);
}

TEST(BitField, SetsAndReadsSingleFlags)
{
    zCTBitField<8> oFlags;
    oFlags.SetBit(3, true);
    EXPECT_EQ(oFlags.m_uStore, 8);
    EXPECT_TRUE(oFlags.IsBitTrue(3));
    EXPECT_TRUE(oFlags.IsBitFalse(2));
    oFlags.SetBit(3, false);
    EXPECT_EQ(oFlags.m_uStore, 0);

    zCTBitField<64> oWide;
    oWide.SetBit(63, true);
    EXPECT_EQ(oWide.m_uStore, 0x8000000000000000ull);

    zCExpectAssertions oExpect;
    oFlags.SetBit(8, true);
    EXPECT_FALSE(oFlags.GetBit(8));
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uIndex < t_uBitsCount");
    EXPECT_EQ(oFlags.m_uStore, 0);
}
