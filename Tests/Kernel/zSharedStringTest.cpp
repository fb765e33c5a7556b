#include "Kernel/zCChecksumBuilder.h"
#include "Kernel/zCTSharedString.h"
#include "Kernel/zCTStaticString.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTSzzBlock.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
using zCSharedString = zCTSharedString<char>;

// Two different 9-byte texts with the same CRC-64. With an initial value of 0 and
// no final exclusive-or the CRC is linear, so a difference whose CRC is 0 (found
// by elimination over the 72 single-bit texts) gives a colliding pair.
std::array<std::string, 2> CollidingTexts()
{
    constexpr zUInt c_uBytes = 9;
    const auto Crc = [](const std::string& a_sVal) { return zComputeCrc64(a_sVal.data(), zUInt32(a_sVal.size())); };
    std::array<zUInt64, 64> au64Basis{};
    std::array<std::string, 64> asBasisMix{};
    std::string sDifference;
    for (zUInt uBit = 0; uBit < c_uBytes * 8 && sDifference.empty(); ++uBit)
    {
        std::string sMix(c_uBytes, '\0');
        sMix[uBit / 8] = char(1u << (uBit % 8));
        zUInt64 u64Crc = Crc(sMix);
        for (int iPivot = 63; iPivot >= 0 && u64Crc != 0; --iPivot)
        {
            if (((u64Crc >> iPivot) & 1) == 0)
                continue;
            if (au64Basis[iPivot] == 0)
            {
                au64Basis[iPivot] = u64Crc;
                asBasisMix[iPivot] = sMix;
                u64Crc = 0;
                sMix.clear();
                break;
            }
            u64Crc ^= au64Basis[iPivot];
            for (zUInt uByte = 0; uByte < c_uBytes; ++uByte)
                sMix[uByte] = char(sMix[uByte] ^ asBasisMix[iPivot][uByte]);
        }
        if (!sMix.empty())
            sDifference = sMix;
    }
    std::string sFirst(c_uBytes, 'A');
    std::string sSecond(c_uBytes, 'A');
    for (zUInt uByte = 0; uByte < c_uBytes; ++uByte)
    {
        if (sDifference[uByte] == 'A')
            sFirst[uByte] = 'B'; // never a zero byte in the second text
        sSecond[uByte] = char(sFirst[uByte] ^ sDifference[uByte]);
    }
    return {sFirst, sSecond};
}

template <class t_Char>
std::basic_string<t_Char> BlockText(const zCTSzzBlock<t_Char>& a_rBlock)
{
    return std::basic_string<t_Char>(a_rBlock.GetBlock(), a_rBlock.GetLength());
}
} // namespace

TEST(SharedString, EmptyViewsHoldNoRecord)
{
    const zCSharedString sEmpty{zCTStr<char>()};
    EXPECT_EQ(sEmpty.GetData(), nullptr);
    EXPECT_TRUE(sEmpty.IsEmpty());
    EXPECT_TRUE(sEmpty.IsConst());
    EXPECT_EQ(sEmpty.GetBuffer(), zGetEmptyBuffer<char>());
    zCSharedString sCleared;
    sCleared.Clear(); // nothing to release
    EXPECT_TRUE(sCleared.IsEmpty());
}

TEST(SharedString, LiteralsAreReferencedAndOtherTextsCopied)
{
    static const char acLiteral[] = "shared literal";
    const zCSharedString sLiteral{zCTStrLiteral<char>(acLiteral)};
    ASSERT_NE(sLiteral.GetData(), nullptr);
    EXPECT_EQ(sLiteral.GetBuffer(), acLiteral);
    EXPECT_TRUE(sLiteral.IsConst());
    EXPECT_FALSE(sLiteral.IsPure());
    EXPECT_EQ(sLiteral.GetData()->m_u64Size, sizeof(zCSharedStringData));

    zCSharedString* pCopied;
    {
        zCTString<char> sOwned("owned ");
        sOwned += zCTStrLiteral<char>("text");
        pCopied = new zCSharedString(sOwned);
        EXPECT_NE(pCopied->GetBuffer(), sOwned.GetBuffer());
        EXPECT_FALSE(pCopied->IsConst());
        EXPECT_EQ(pCopied->GetData()->m_u64Size, sizeof(zCSharedStringData) + 11);
    }
    EXPECT_STREQ(pCopied->GetBuffer(), "owned text"); // outlives the owned string
    EXPECT_EQ(pCopied->GetLength(), 10u);
    delete pCopied;
    EXPECT_EQ(zCSharedStringManager::_GetMap(1).Find(zCTStrLiteral<char>("owned text").ComputeCrc64()), nullptr);
}

TEST(SharedString, EqualTextsShareOneRecordUntilTheLastRelease)
{
    zCTString<char> sSource("per level");
    sSource += zCTStrLiteral<char>(" name");
    auto* pFirst = new zCSharedString(sSource);
    const zCSharedStringData* pData = pFirst->GetData();
    const zUInt64 u64Key = sSource.ComputeCrc64();
    EXPECT_EQ(zCSharedStringManager::_GetMap(1).Find(u64Key), pData);
    {
        const zCSharedString sSecond(sSource);
        EXPECT_EQ(sSecond.GetData(), pData);
        EXPECT_EQ(pData->m_uRefCount, 2u);
        const zCSharedString sCopy(sSecond);
        EXPECT_TRUE(sCopy.IsPure());
        EXPECT_EQ(pData->m_uRefCount, 3u);
    }
    EXPECT_EQ(pData->m_uRefCount, 1u);

    zCSharedString sAssigned;
    sAssigned = *pFirst;
    EXPECT_EQ(pData->m_uRefCount, 2u);
    delete pFirst;
    EXPECT_EQ(pData->m_uRefCount, 1u);
    EXPECT_STREQ(sAssigned.GetBuffer(), "per level name"); // the copy stays readable

    sAssigned.Clear();
    EXPECT_TRUE(sAssigned.IsEmpty());
    EXPECT_TRUE(sAssigned.IsConst());
    EXPECT_EQ(sAssigned.GetData(), nullptr);
    EXPECT_EQ(zCSharedStringManager::_GetMap(1).Find(u64Key), nullptr); // the record is gone
}

TEST(SharedString, NarrowAndWideTextsLiveInSeparateMaps)
{
    // The same key under both character types never mixes the texts.
    const zCTSharedString<char> sNarrow{zCTStrLiteral<char>("AB")};
    const zCTSharedString<wchar_t> sWide{zCTStrLiteral<wchar_t>(L"\x4241")};
    EXPECT_EQ(zCTStrLiteral<char>("AB").ComputeCrc64(), zCTStrLiteral<wchar_t>(L"\x4241").ComputeCrc64());
    EXPECT_NE(static_cast<const void*>(sNarrow.GetData()), static_cast<const void*>(sWide.GetData()));
    EXPECT_STREQ(sNarrow.GetBuffer(), "AB");
    EXPECT_EQ(sWide.GetBuffer()[0], L'\x4241');
}

TEST(SharedString, CopiesEndWithTheirOwnTerminator)
{
    // A view inside a longer text, and a wide text: the copy stops at the length.
    static const char acText[] = "abcdef";
    const zCSharedString sPart{zCTStr<char>(acText, 3, 0, 0)};
    EXPECT_STREQ(sPart.GetBuffer(), "abc");
    EXPECT_EQ(sPart.GetData()->m_u64Size, sizeof(zCSharedStringData) + 4);

    zCTString<wchar_t> sSource(L"wide");
    sSource += L'!';
    const zCTSharedString<wchar_t> sWide(sSource);
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"wide!");
    EXPECT_EQ(sWide.GetData()->m_u64Size, sizeof(zCSharedStringData) + 6 * sizeof(wchar_t));
    EXPECT_EQ(zCSharedStringManager::_GetMap(sizeof(wchar_t)).Find(sSource.ComputeCrc64()), sWide.GetData());
}

TEST(SharedString, RecordsAreCountedByTheManager)
{
    static const char acText[] = "counted";
    const zUInt64 u64Key = zCTStrLiteral<char>(acText).ComputeCrc64();
    zCSharedStringData& rData = zCSharedStringManager::GetData(u64Key, acText, 7, true, 1);
    EXPECT_EQ(&zCSharedStringManager::GetData(u64Key, acText, 7, true, 1), &rData);
    EXPECT_EQ(rData.m_uRefCount, 2u);
    EXPECT_EQ(rData.GetText<char>(), acText);
    zCSharedStringManager::AddRef(rData);
    zCSharedStringManager::Release(rData);
    zCSharedStringManager::Release(rData);
    EXPECT_EQ(rData.m_uRefCount, 1u);
    EXPECT_EQ(zCSharedStringManager::_GetMap(1).Find(u64Key), &rData);
    zCSharedStringManager::Release(rData);
    EXPECT_EQ(zCSharedStringManager::_GetMap(1).Find(u64Key), nullptr);

    // A new string of the text after the last release gets a fresh record.
    const zCSharedString sAgain{zCTStrLiteral<char>(acText)};
    EXPECT_EQ(sAgain.GetData()->m_uRefCount, 1u);
    EXPECT_EQ(zCSharedStringManager::_GetMap(1).Find(u64Key), sAgain.GetData());
}

TEST(SharedString, TextsOfTheSameKeyKeepTheirOwnText)
{
    const std::array<std::string, 2> asTexts = CollidingTexts();
    ASSERT_NE(asTexts[0], asTexts[1]);
    const zCTString<char> sFirstSource(asTexts[0].c_str());
    const zCTString<char> sSecondSource(asTexts[1].c_str());
    const zUInt64 u64Key = sFirstSource.ComputeCrc64();
    ASSERT_EQ(sSecondSource.ComputeCrc64(), u64Key);

    auto* pFirst = new zCSharedString(sFirstSource);
    const zCSharedString sSecond(sSecondSource);
    const zCSharedString sFirstAgain(sFirstSource);
    EXPECT_EQ(std::string(pFirst->GetBuffer()), asTexts[0]);
    EXPECT_EQ(std::string(sSecond.GetBuffer()), asTexts[1]);
    EXPECT_NE(sSecond.GetData(), pFirst->GetData());
    EXPECT_EQ(sFirstAgain.GetData(), pFirst->GetData());
    EXPECT_EQ(zCSharedStringManager::_GetMap(1).Find(u64Key), pFirst->GetData());
    delete pFirst;
    EXPECT_EQ(std::string(sFirstAgain.GetBuffer()), asTexts[0]);
}

TEST(SharedString, RecordsInUseAreNotDeleted)
{
    zCSharedString sText{zCTStrLiteral<char>("kept")};
    zCSharedStringData& rData = const_cast<zCSharedStringData&>(*sText.GetData());
    zCExpectAssertions oExpect;
    zCSharedStringManager::DeleteData(rData);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rData.m_uRefCount == 0");
    EXPECT_EQ(oExpect[0].Operand("a_rData.m_uRefCount"), "1");
    EXPECT_STREQ(sText.GetBuffer(), "kept");
}

TEST(StaticString, HoldsTextsBelowItsSize)
{
    const std::string sFits(255, 'a');
    const zCTStaticString<char, 256> sLong(sFits.c_str());
    EXPECT_EQ(sLong.GetLength(), 255u);
    EXPECT_EQ(sLong.GetStr().GetLength(), 255u);

    zCTStaticString<char, 128> sShort;
    sShort = "short";
    EXPECT_STREQ(sShort.GetBuffer(), "short");
    EXPECT_EQ(sShort.GetLength(), 5u);

    zCExpectAssertions oExpect;
    const std::string sTooLong(256, 'b');
    const zCTStaticString<char, 256> sCut(sTooLong.c_str());
    sShort = std::string(128, 'c').c_str();
    zCTStaticString<char, 256> sNull(static_cast<const char*>(nullptr));
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "uiLength < eSize");
    EXPECT_EQ(oExpect[1].m_sWritten, "uLength < eSize");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_szBuff != NULL");
    // Cut to the capacity, the length saying so.
    EXPECT_EQ(sCut.GetLength(), 255u);
    EXPECT_EQ(sShort.GetLength(), 127u);
    EXPECT_EQ(std::string(sShort.GetBuffer()).size(), 127u);
    EXPECT_EQ(sNull.GetLength(), 0u);
}

TEST(SzzBlock, BuildsWellFormedBlocks)
{
    EXPECT_EQ(zCTSzzBlock<char>::ComputeBlockLength("A=1\0B=2\0"), 9u);
    EXPECT_EQ(zCTSzzBlock<char>::ComputeBlockLength("\0"), 2u);
    EXPECT_EQ(zCTSzzBlock<char>::ComputeBlockLength("a\0"), 3u);

    zCTSzzBlock<char> oBlock;
    oBlock.InsertLast(zCTStrLiteral<char>("C=3"));
    EXPECT_EQ(BlockText(oBlock), std::string("C=3\0\0", 5));

    oBlock.Set("A=1\0B=2\0");
    oBlock.InsertLast(zCTStrLiteral<char>("C=3"));
    EXPECT_EQ(BlockText(oBlock), std::string("A=1\0B=2\0C=3\0\0", 13));

    zCTSzzBlock<char> oOther;
    oOther.InsertLast("D=4\0E=5\0");
    oBlock.InsertLast(oOther.GetBlock());
    EXPECT_EQ(BlockText(oBlock), std::string("A=1\0B=2\0C=3\0D=4\0E=5\0\0", 21));
    oBlock.InsertLast(oBlock.GetBlock()); // its own strings, read before the block moves
    EXPECT_EQ(oBlock.GetLength(), 41u);
    EXPECT_EQ(zCTSzzBlock<char>::ComputeBlockLength(oBlock.GetBlock()), 41u);

    zCTSzzBlock<wchar_t> oWide;
    oWide.InsertLast(zCTStrLiteral<wchar_t>(L"W=1"));
    EXPECT_EQ(BlockText(oWide), std::wstring(L"W=1\0\0", 5));

    zCExpectAssertions oExpect;
    oBlock._InsertLastBuffer("x", 0);
    zCTSzzBlock<char>::ComputeBlockLength(nullptr);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uBuffLength > 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_szzBlock != NULL");
}
