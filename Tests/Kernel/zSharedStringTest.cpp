#include "Kernel/zCTSharedString.h"
#include "Kernel/zCTStaticString.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTSzzBlock.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zCSharedString = zCTSharedString<char>;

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
    EXPECT_EQ(zCSharedStringManager::_GetMap<char>().Find(zCTStrLiteral<char>("owned text").ComputeCrc64()), nullptr);
}

TEST(SharedString, EqualTextsShareOneRecordUntilTheLastRelease)
{
    zCTString<char> sSource("per level");
    sSource += zCTStrLiteral<char>(" name");
    auto* pFirst = new zCSharedString(sSource);
    const zCSharedStringData* pData = pFirst->GetData();
    const zUInt64 u64Key = sSource.ComputeCrc64();
    EXPECT_EQ(zCSharedStringManager::_GetMap<char>().Find(u64Key), pData);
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
    EXPECT_EQ(zCSharedStringManager::_GetMap<char>().Find(u64Key), nullptr); // the record is gone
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

TEST(SharedString, RecordsInUseAreNotDeleted)
{
    zCSharedString sText{zCTStrLiteral<char>("kept")};
    zCSharedStringData& rData = const_cast<zCSharedStringData&>(*sText.GetData());
    zCExpectAssertions oExpect;
    zCSharedStringManager::DeleteData<char>(rData);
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
