#include "Kernel/zMemory.h"
#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zCFreeAllocator.h"
#include "Kernel/zCRealignAllocator.h"
#include "Kernel/zIMemoryManager.h"
#include "Kernel/zLog.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
std::string Str(const zCTStr<char>& a_rsVal)
{
    return std::string(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}

std::string Bits(const zUInt8* a_pu8Bytes, zUInt a_uCount)
{
    std::string sBits;
    for (zUInt uBit = 0; uBit < a_uCount; ++uBit)
        sBits += zGetBit(a_pu8Bytes, uBit) ? '1' : '0';
    return sBits;
}
} // namespace

TEST(MemoryOperations, CopyMoveCompareAndFill)
{
    const char acSrc[] = "abcdefgh";
    char acDst[9] = {};
    zMemCopy(acDst, sizeof(acDst), acSrc, sizeof(acSrc));
    EXPECT_STREQ(acDst, "abcdefgh");
    EXPECT_TRUE(zMemEq(acDst, acSrc, sizeof(acSrc)));

    // Overlapping move to the right.
    zMemMove(acDst + 2, acDst, 5);
    EXPECT_STREQ(acDst, "ababcdeh");
    EXPECT_FALSE(zMemEq(acDst, acSrc, 3));
    EXPECT_TRUE(zMemEq(acDst, acSrc, 2));
    EXPECT_TRUE(zMemEq(acDst, acSrc + 4, 0)); // empty blocks are equal

    zMemSet(acDst, 3, 'x');
    EXPECT_STREQ(acDst, "xxxbcdeh");
    zMemZero(acDst + 4, 4);
    EXPECT_TRUE(zMemEq(acDst, "xxxb\0\0\0\0", 9));

    const zUInt32 au32A[] = {1, 2, 3};
    const zUInt32 au32B[] = {1, 2, 4};
    EXPECT_TRUE(zMemEqT(au32A, au32B, 2));
    EXPECT_FALSE(zMemEqT(au32A, au32B, 3));

    // An empty source copies nothing, even into an empty destination.
    zMemCopy(acDst, 0, acSrc, 0);
    EXPECT_EQ(acDst[0], 'x');
}

TEST(MemoryOperations, NullPointersAndShortDestinationsAreReported)
{
    zCExpectAssertions oExpect;
    char acDst[4] = {'a', 'b', 'c', 'd'};
    const char acSrc[8] = "1234567";

    // A too-small destination gets nothing of the source and is cleared.
    zMemCopy(acDst, sizeof(acDst), acSrc, sizeof(acSrc));
    EXPECT_TRUE(oExpect.Has("a_sDstSize >= a_sSrcSize"));
    EXPECT_TRUE(zMemEq(acDst, "\0\0\0\0", 4));

    zMemCopy(nullptr, 4, acSrc, 4);
    EXPECT_TRUE(oExpect.Has("a_pDst != NULL"));
    zMemMove(acDst, nullptr, 4);
    EXPECT_TRUE(oExpect.Has("a_pSrc != NULL"));
    EXPECT_FALSE(zMemEq(nullptr, acSrc, 4));
    EXPECT_TRUE(oExpect.Has("a_pSrc1 != NULL"));
    zMemSet(nullptr, 4, 0);
    oExpect.Clear();

    zMemZero(nullptr, 4);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_pDst != nullptr");
    EXPECT_EQ(oExpect[0].Operand("zSizeT(a_pDst)"), "0");
}

TEST(MemoryOperations, AlignmentTestAllowsAtMost32)
{
    alignas(32) static char s_acBuffer[64];
    EXPECT_TRUE(zIsAligned(s_acBuffer, 32));
    EXPECT_FALSE(zIsAligned(s_acBuffer + 4, 8));
    EXPECT_TRUE(zIsAligned(s_acBuffer + 4, 4));

    zCExpectAssertions oExpect;
    [[maybe_unused]] const bool bAnswered = zIsAligned(s_acBuffer, 64); // still the modulo test
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_stAlign <= zAlignMax");
}

TEST(MemoryOperations, CopyBitsOfOneByte)
{
    zUInt8 u8Dst = 0b1111'0000;
    // Bits 2..4 of the source (0b101) into bits 1..3 of the destination.
    zMemCopyBits(3, u8Dst, 1, zUInt8(0b0001'0100), 2);
    EXPECT_EQ(u8Dst, 0b1111'1010);
    zMemCopyBits(0, u8Dst, 8, zUInt8(0xFF), 8);
    EXPECT_EQ(u8Dst, 0b1111'1010);

    zCExpectAssertions oExpect;
    zMemCopyBits(4, u8Dst, 6, zUInt8(0xFF), 0);
    zMemCopyBits(4, u8Dst, 0, zUInt8(0xFF), 5);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uBitsCount + a_uDstFirstBitIndex <= 8");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_uBitsCount + a_uSrcFirstBitIndex <= 8");
    EXPECT_EQ(u8Dst, 0b1111'1010);
}

TEST(MemoryOperations, CopyBitsFromAnOffset)
{
    // Every first bit and count over three bytes, against a bit-by-bit copy.
    const zUInt8 au8Src[4] = {0x5A, 0xC3, 0x96, 0x3C};
    for (zUInt32 uFirst = 0; uFirst < 8; ++uFirst)
    {
        for (zUInt32 uCount = 1; uCount + uFirst <= 24; ++uCount)
        {
            zUInt8 au8Dst[4] = {0xFF, 0xFF, 0xFF, 0xFF};
            zMemCopyBits(au8Dst, au8Src, uFirst, uCount);
            const std::string sExpected = Bits(au8Src, 32).substr(uFirst, uCount);
            EXPECT_EQ(Bits(au8Dst, uCount), sExpected) << uFirst << "+" << uCount;
            // Bits past the count within the last written byte are kept.
            const zUInt32 uEnd = ((uCount + 7) / 8) * 8;
            EXPECT_EQ(Bits(au8Dst, uEnd).substr(uCount), std::string(uEnd - uCount, '1')) << uFirst << "+" << uCount;
        }
    }

    // First bit 3, count 13: source bits 3..15 into bits 0..12; bits 13..15 kept.
    zUInt8 au8Dst[2] = {0x00, 0xE0};
    const zUInt8 au8Ones[3] = {0xFF, 0xFF, 0xFF};
    zMemCopyBits(au8Dst, au8Ones, 3, 13);
    EXPECT_EQ(au8Dst[0], 0xFF);
    EXPECT_EQ(au8Dst[1], 0xFF);
    au8Dst[1] = 0x00;
    zMemCopyBits(au8Dst, au8Ones, 3, 13);
    EXPECT_EQ(au8Dst[1], 0x1F);
}

TEST(MemoryOperations, CopyBitsToAnOffset)
{
    const zUInt8 au8Src[3] = {0xA5, 0x3C, 0x0F};
    for (zUInt32 uFirst = 0; uFirst < 8; ++uFirst)
    {
        for (zUInt32 uCount = 1; uCount <= 20; ++uCount)
        {
            zUInt8 au8Dst[4] = {0x55, 0x55, 0x55, 0x55};
            std::string sExpected = Bits(au8Dst, 32);
            sExpected.replace(uFirst, uCount, Bits(au8Src, 24).substr(0, uCount));
            zMemCopyBits(au8Dst, uFirst, au8Src, uCount);
            EXPECT_EQ(Bits(au8Dst, 32), sExpected) << uFirst << "+" << uCount;
        }
    }

    // First bit 6, count 4: bits 6..7 of the first byte and 0..1 of the next.
    zUInt8 au8Dst[3] = {0x00, 0x00, 0x00};
    const zUInt8 u8Src = 0x0F;
    zMemCopyBits(au8Dst, 6, &u8Src, 4);
    EXPECT_EQ(au8Dst[0], 0xC0);
    EXPECT_EQ(au8Dst[1], 0x03);
    EXPECT_EQ(au8Dst[2], 0x00);
}

TEST(MemoryOperations, CopyBitsChecksPointersOnlyForBits)
{
    zCExpectAssertions oExpect;
    zMemCopyBits(nullptr, nullptr, 3, 0);
    zMemCopyBits(nullptr, 5, nullptr, 0);
    EXPECT_EQ(oExpect.Count(), 0u);

    zUInt8 u8Dst = 0;
    zMemCopyBits(&u8Dst, nullptr, 0, 4);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(a_uSrcBitsCount == 0) || (a_pSrc != NULL)");
    EXPECT_EQ(oExpect[0].Operand("a_uSrcBitsCount"), "4");
    EXPECT_EQ(oExpect[0].Operand("a_pSrc"), "0");
    zMemCopyBits(nullptr, 2, &u8Dst, 4);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[1].m_sWritten, "(a_uSrcBitsCount == 0) || (a_pDst != NULL)");
}

TEST(MemoryOperations, NamesAndSystemMemory)
{
    EXPECT_EQ(Str(zEAllocator::GetName(zEAllocator::Allocator)), "Allocator");
    EXPECT_EQ(Str(zEAllocator::GetName(zEAllocator::Basic)), "Basic");
    EXPECT_EQ(Str(zEAllocator::GetName(zEAllocator::Stack)), "Stack");
    EXPECT_TRUE(zEAllocator::GetName(zEAllocator::Stack).IsConst());
    EXPECT_EQ(Str(zEMemoryCategory::GetName(0)), "Vector");
    EXPECT_EQ(Str(zEMemoryCategory::GetName(1)), "Map");
    EXPECT_EQ(Str(zEMemoryCategory::GetName(2)), "Free-list");
    EXPECT_EQ(Str(zEMemoryCategory::GetName(3)), "String");
    EXPECT_EQ(Str(zEMemoryCategory::GetName(7)), "String");
    EXPECT_EQ(Str(zEMemoryCategory::GetName(-1)), "String");

    zCExpectAssertions oExpect;
    EXPECT_EQ(Str(zEAllocator::GetName(zEAllocator::Type(3))), "");
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_eVal < zEAllocator::_Count");

    EXPECT_GT(zMemory::GetSystemTotalMemory(), zUInt64(64) << 20);
}

namespace
{
class zCStderrOutputter : public zILogOutputter
{
public:
    zCStderrOutputter() : zILogOutputter(zSLogLevel::Trace, true) {}
    void Log(const zCLogData& a_rData, zUInt) override
    {
        std::fprintf(stderr, "%s|%s\n", zSLogLevel::GetPrefix(a_rData.GetLevel()).GetBuffer(),
                     a_rData.GetText().GetBuffer());
    }
};
} // namespace

TEST(MemoryOperationsDeathTest, AllocationFailureLogsErrnoAndTraps)
{
    EXPECT_EXIT(
        {
            zCStderrOutputter oOutputter;
            zLog::RegisterOutputter(oOutputter);
            errno = ENOMEM;
            _zAllocFailureHandler(100);
        },
        ::testing::KilledBySignal(SIGTRAP), "ERROR \\*\\*\\|Errno = 12 : Cannot allocate memory");
}

TEST(MemoryOperationsDeathTest, FailedOperatorNewReachesTheHandler)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer ends a failed allocation itself";
#endif
    EXPECT_EXIT(
        {
            zCStderrOutputter oOutputter;
            zLog::RegisterOutputter(oOutputter);
            // More than the address space: the run time's new fails at once.
            volatile zSizeT stHuge = zSizeT(1) << 62;
            char* pcBlock = new char[stHuge];
            std::printf("%p", static_cast<void*>(pcBlock));
        },
        ::testing::KilledBySignal(SIGTRAP), "Errno = ");
}

TEST(BasicAllocator, AlignedBlocksKeepTheirContentsWhenResized)
{
    for (const zSizeT stAlign : {zSizeT(1), zSizeT(2), zSizeT(4), zSizeT(8), zSizeT(16), zSizeT(32)})
    {
        char* const pcBlock = static_cast<char*>(zCBasicAllocator::Allocate(40, stAlign));
        ASSERT_NE(pcBlock, nullptr);
        EXPECT_TRUE(zIsAligned(pcBlock, stAlign)) << stAlign;
        for (int i = 0; i < 40; ++i)
            pcBlock[i] = char(i);
        char* const pcGrown = static_cast<char*>(zCBasicAllocator::Reallocate(pcBlock, 40, 4000, stAlign));
        EXPECT_TRUE(zIsAligned(pcGrown, stAlign)) << stAlign;
        char* const pcMiddle = static_cast<char*>(zCBasicAllocator::Reallocate(pcGrown, 1000, stAlign));
        EXPECT_TRUE(zIsAligned(pcMiddle, stAlign)) << stAlign;
        char* const pcShrunk = static_cast<char*>(zCBasicAllocator::Reallocate(pcMiddle, 1000, 20, stAlign));
        EXPECT_TRUE(zIsAligned(pcShrunk, stAlign)) << stAlign;
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(pcShrunk[i], char(i)) << stAlign;
        zCBasicAllocator::Free(pcShrunk);
    }
    // From null: an allocation. A wrong old size does not cut the contents.
    char* const pcBlock = static_cast<char*>(zCBasicAllocator::Reallocate(nullptr, 0, 64, 32));
    ASSERT_TRUE(zIsAligned(pcBlock, 32));
    std::memset(pcBlock, 7, 64);
    char* const pcMoved = static_cast<char*>(zCBasicAllocator::Reallocate(pcBlock, 0, 128, 32));
    EXPECT_EQ(pcMoved[63], 7);
    zCBasicAllocator::Free(pcMoved);
    char* const pcFresh = static_cast<char*>(zCBasicAllocator::Reallocate(nullptr, 16, 8));
    ASSERT_NE(pcFresh, nullptr);
    zCBasicAllocator::Free(pcFresh);
    zCBasicAllocator::Free(nullptr);

    const zSBasicAllocation oAllocation(100, 16);
    EXPECT_NE(oAllocation.m_pAddress, nullptr);
    EXPECT_TRUE(zIsAligned(oAllocation.m_pAddress, 16));
}

TEST(BasicAllocator, InvalidAlignmentIsReported)
{
    zCExpectAssertions oExpect;
    EXPECT_EQ(zCBasicAllocator::Allocate(16, 24), nullptr);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "pBytes != nullptr");
    EXPECT_EQ(oExpect[0].Operand("a_stSize"), "16");
    EXPECT_EQ(oExpect[0].Operand("a_stAlign"), "24");

    void* const pBlock = zCBasicAllocator::Allocate(16, 8);
    EXPECT_EQ(zCBasicAllocator::Reallocate(pBlock, 16, 32, 3), nullptr);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[1].Operand("a_stOldSize"), "16");
    EXPECT_EQ(oExpect[1].Operand("a_stNewSize"), "32");
    // The form without the old size reports what it has.
    EXPECT_EQ(zCBasicAllocator::Reallocate(pBlock, 48, 12), nullptr);
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[2].Operand("a_stNewSize"), "48");
    EXPECT_EQ(oExpect[2].Operand("a_stAlign"), "12");
    EXPECT_EQ(oExpect[2].Operand("a_stOldSize"), "<missing>");
    zCBasicAllocator::Free(pBlock);
}

TEST(RealignAllocator, CountsBytesAndKeepsContentsAcrossMoves)
{
    const zUInt64 u64Allocated = zCRealignAllocator::GetAllocatedBytes();
    const zUInt64 u64Freed = zCRealignAllocator::GetFreedBytes();

    char* const pcBlock = static_cast<char*>(zCRealignAllocator::Allocate(100, 16));
    EXPECT_TRUE(zIsAligned(pcBlock, 16));
    EXPECT_EQ(zCRealignAllocator::GetAllocatedBytes() - u64Allocated, 100u);
    const _zSAllocateAlignedHeader* const pHeader = reinterpret_cast<const _zSAllocateAlignedHeader*>(pcBlock) - 1;
    EXPECT_EQ(pHeader->m_u64Size, 100u);
    EXPECT_LE(static_cast<const char*>(pHeader->m_pHeapBlock), reinterpret_cast<const char*>(pHeader));
    for (int i = 0; i < 100; ++i)
        pcBlock[i] = char(i);

    // Grow far enough for the heap to move the block, with a larger alignment,
    // so that the aligned address lies at another distance from the heap block.
    std::vector<void*> vpBlockers;
    char* pcMoved = pcBlock;
    for (int iStep = 0; iStep < 4; ++iStep)
    {
        vpBlockers.push_back(zCRealignAllocator::Allocate(64, 8));
        pcMoved = static_cast<char*>(zCRealignAllocator::Reallocate(pcMoved, 100 + 1000 * zSizeT(iStep + 1), 32));
        ASSERT_TRUE(zIsAligned(pcMoved, 32));
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(pcMoved[i], char(i)) << iStep;
    }
    pcMoved = static_cast<char*>(zCRealignAllocator::Reallocate(pcMoved, 50, 4));
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(pcMoved[i], char(i));
    zCRealignAllocator::Free(pcMoved);
    for (void* pBlocker : vpBlockers)
        zCRealignAllocator::Free(pBlocker);

    // 100, then 1100, 2100, 3100, 4100, then 50 handed out; the same taken back.
    const zUInt64 u64Expected = 100 + 1100 + 2100 + 3100 + 4100 + 50 + 4 * 64;
    EXPECT_EQ(zCRealignAllocator::GetAllocatedBytes() - u64Allocated, u64Expected);
    EXPECT_EQ(zCRealignAllocator::GetFreedBytes() - u64Freed, u64Expected);
}

TEST(RealignAllocator, EveryAlignmentLeavesRoomForTheHeader)
{
    for (const zSizeT stAlign : {zSizeT(1), zSizeT(2), zSizeT(4), zSizeT(8), zSizeT(16), zSizeT(32)})
    {
        for (const zSizeT stSize : {zSizeT(0), zSizeT(1), zSizeT(33)})
        {
            zUInt8* const pu8Block = static_cast<zUInt8*>(zCRealignAllocator::Allocate(stSize, stAlign));
            EXPECT_TRUE(zIsAligned(pu8Block, stAlign));
            const _zSAllocateAlignedHeader* const pHeader =
                reinterpret_cast<const _zSAllocateAlignedHeader*>(pu8Block) - 1;
            const zUInt8* const pu8Heap = static_cast<const zUInt8*>(pHeader->m_pHeapBlock);
            EXPECT_GE(reinterpret_cast<const zUInt8*>(pHeader), pu8Heap);
            EXPECT_LE(pu8Block + stSize, pu8Heap + stSize + stAlign + 15);
            zMemSet(pu8Block, stSize, 0xAB); // within the block (checked by the sanitizers)
            zCRealignAllocator::Free(pu8Block);
        }
    }
    zCRealignAllocator::Free(nullptr);
}

namespace
{
// Overrides only Allocate, Reallocate and Free.
class zCCountingManager : public zIMemoryManager
{
public:
    void* Allocate(zSizeT a_stSize, zSizeT a_stAlign) override
    {
        ++m_uAllocations;
        return zCBasicAllocator::Allocate(a_stSize, a_stAlign);
    }
    void* Reallocate(void* a_pBlock, zSizeT a_stOldSize, zSizeT a_stNewSize, zSizeT a_stAlign) override
    {
        return zCBasicAllocator::Reallocate(a_pBlock, a_stOldSize, a_stNewSize, a_stAlign);
    }
    void Free(void* a_pBlock) override
    {
        ++m_uFrees;
        zCBasicAllocator::Free(a_pBlock);
    }
    zUInt m_uAllocations = 0;
    zUInt m_uFrees = 0;
};
} // namespace

TEST(MemoryManagers, SizedAndExtendedFreesComeDownToFree)
{
    zCCountingManager oManager;
    zIMemoryManager& rManager = oManager;
    void* const pFirst = rManager.Allocate(32, 4);
    void* const pSecond = rManager.Allocate(32, 4);
    rManager.FreeSized(pFirst, 32);
    rManager.FreeEx(pSecond, 32, 4);
    EXPECT_EQ(oManager.m_uAllocations, 2u);
    EXPECT_EQ(oManager.m_uFrees, 2u);

    zIMemoryManager& rBasic = zCBasicMemoryManager::GetInstance();
    EXPECT_EQ(&rBasic, &zCBasicMemoryManager::GetInstance());
    char* pcBlock = static_cast<char*>(rBasic.Allocate(8, 32));
    EXPECT_TRUE(zIsAligned(pcBlock, 32));
    std::memcpy(pcBlock, "1234567", 8);
    pcBlock = static_cast<char*>(rBasic.Reallocate(pcBlock, 8, 256, 32));
    EXPECT_STREQ(pcBlock, "1234567");
    rBasic.FreeSized(pcBlock, 256);
}

// The sizes stored data and other code rely on, on a 64-bit target.
TEST(MemoryLayout, SizesOtherCodeReliesOn)
{
    EXPECT_EQ(sizeof(void*), 8u);
    EXPECT_EQ(zAlignMax, 32u);
    EXPECT_EQ(zAlignMin, 4u);
    EXPECT_EQ(sizeof(_zSAllocateAlignedHeader), 16u);
    EXPECT_EQ(alignof(_zSAllocateAlignedHeader), 8u);
    // A pool object carries nothing of the pool; a free one holds an 8-byte link.
    EXPECT_EQ(sizeof(zCFreeAllocator::zSObject), 8u);
    // A block costs its objects plus this, whatever the object size.
    EXPECT_EQ(sizeof(zCFreeAllocator::zSBlock), 24u);
    EXPECT_EQ(zCFreeAllocator::c_stBlockOverhead, 56u);
    EXPECT_EQ(sizeof(zCFreeAllocator), 40u);
    EXPECT_EQ(sizeof(zCFreeAllocatorHandle), 16u);
    EXPECT_EQ(sizeof(zSBasicAllocation), 24u);
    EXPECT_EQ(sizeof(zCBasicMemoryManager), 8u); // the virtual table only
}
