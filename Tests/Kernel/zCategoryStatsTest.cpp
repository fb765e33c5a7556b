#include "Kernel/zCCategoryStats.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace
{
// The table is process-wide: every test starts from a fresh one and leaves one.
class CategoryStats : public testing::Test
{
protected:
    void SetUp() override { zCCategoryStats::Initialize(); }
    void TearDown() override { zCCategoryStats::Initialize(); }

    static const zSCategoryStatsEntry& _Entry(zUInt a_uIndex) { return zCCategoryStats::GetEntries()[a_uIndex]; }
};
} // namespace

TEST_F(CategoryStats, DefaultCategoryAndRegistration)
{
    ASSERT_EQ(zCCategoryStats::GetEntries().GetLength(), 1u);
    EXPECT_EQ(_Entry(0).m_uId, 0u);
    EXPECT_EQ(_Entry(0).m_sName, zCTStr<char>("<default>"));
    EXPECT_EQ(_Entry(0).m_u64UserData, ~zUInt64(0));

    for (zUInt32 uId = 1; uId <= 126; ++uId)
        ASSERT_EQ(zCCategoryStats::Register(uId, zCTStrLiteral<char>("cat"), uId), uId);
    EXPECT_EQ(zCCategoryStats::GetEntries().GetLength(), 127u);
    EXPECT_EQ(zCCategoryStats::Register(500, zCTStrLiteral<char>("full"), 0), zCt::uMax);
    EXPECT_EQ(zCCategoryStats::GetEntries().GetLength(), 127u);
    EXPECT_EQ(zCCategoryStats::FindById(77), 77u);
    EXPECT_EQ(zCCategoryStats::FindById(500), zCt::uMax);

    zCCategoryStats::Initialize();
    EXPECT_EQ(zCCategoryStats::Register(3, zCTStrLiteral<char>("Meshes"), 9), 1u);
    EXPECT_EQ(zCCategoryStats::Register(3, zCTStrLiteral<char>("Again"), 9), zCt::uMax); // duplicate id
    const std::string sHeapName = "Textures";
    EXPECT_EQ(zCCategoryStats::Register(4, zCTStr<char>(sHeapName.c_str()), 9), zCt::uMax); // not const
    EXPECT_EQ(zCCategoryStats::GetEntries().GetLength(), 2u);

    zCCategoryStats::SetUserData(1, 1234);
    zCCategoryStats::SetUserData(7, 1234); // ignored
    EXPECT_EQ(_Entry(1).m_u64UserData, 1234u);
}

TEST_F(CategoryStats, Counting)
{
    const zUInt uIndex = zCCategoryStats::Register(5, zCTStrLiteral<char>("Sounds"), 0);
    zCCategoryStats::Add(uIndex, 50);
    zCCategoryStats::Remove(uIndex, 80); // more than the total
    EXPECT_EQ(_Entry(uIndex).m_u64TotalSize, 0u);
    EXPECT_EQ(_Entry(uIndex).m_uRemoved, 1u);
    EXPECT_EQ(_Entry(uIndex).m_uLiveCount, 0u);
    zCCategoryStats::Remove(uIndex, 1);
    EXPECT_EQ(_Entry(uIndex).m_uLiveCount, 0u); // never below 0
    EXPECT_EQ(_Entry(uIndex).m_uRemoved, 2u);

    zCCategoryStats::Add(uIndex, 50);
    zCCategoryStats::Change(uIndex, 100, 40); // 50 + 40 - 100 is negative
    EXPECT_EQ(_Entry(uIndex).m_u64TotalSize, 0u);
    zCCategoryStats::Change(uIndex, 10, 30);
    EXPECT_EQ(_Entry(uIndex).m_u64TotalSize, 20u);
    EXPECT_EQ(_Entry(uIndex).m_uChanged, 2u);
    zCCategoryStats::SetState(uIndex, 1000, 7);
    EXPECT_EQ(_Entry(uIndex).m_u64TotalSize, 1000u);
    EXPECT_EQ(_Entry(uIndex).m_uLiveCount, 7u);

    // A bad index changes nothing.
    zCCategoryStats::Add(9, 1);
    zCCategoryStats::SetState(9, 1, 1);
    EXPECT_EQ(zCCategoryStats::GetEntries().GetLength(), 2u);

    for (zUInt uAdd = 0; uAdd < 8; ++uAdd)
        zCCategoryStats::Add(uIndex, 1);
    zCCategoryStats::EndPeriod(4);
    EXPECT_EQ(_Entry(uIndex).m_uAddedPerStep, 2u); // 10 additions over 4 steps
    EXPECT_EQ(_Entry(uIndex).m_uAdded, 0u);
    EXPECT_EQ(_Entry(uIndex).m_uRemoved, 0u);
    EXPECT_EQ(_Entry(uIndex).m_uChanged, 0u);
    zCCategoryStats::EndPeriod(0); // refused
    EXPECT_EQ(_Entry(uIndex).m_uAddedPerStep, 2u);
}

TEST_F(CategoryStats, CurrentCategoryPerThread)
{
    zUInt auIndex[4];
    for (zUInt32 uId = 1; uId <= 3; ++uId)
        auIndex[uId] = zCCategoryStats::Register(uId, zCTStrLiteral<char>("cat"), 0);

    zSCategoryStatsScope oScope;
    zCCategoryStats::PushCurrent(oScope, auIndex[3]);
    EXPECT_EQ(oScope.m_uPrevious, 0u);
    EXPECT_EQ(oScope.m_uCurrent, auIndex[3]);
    zCCategoryStats::AddCurrent(10);
    // Another thread charges its own current category, the default one.
    std::thread([] { zCCategoryStats::AddCurrent(5); }).join();
    zSCategoryStatsScope oInner;
    zCCategoryStats::PushCurrent(oInner, auIndex[1]);
    zCCategoryStats::RemoveCurrent(0);
    zCCategoryStats::PopCurrent(oInner);
    zCCategoryStats::ChangeCurrent(10, 15);
    zCCategoryStats::PopCurrent(oScope);
    zCCategoryStats::AddCurrent(1);

    EXPECT_EQ(_Entry(auIndex[3]).m_u64TotalSize, 15u);
    EXPECT_EQ(_Entry(auIndex[3]).m_uChanged, 1u);
    EXPECT_EQ(_Entry(auIndex[1]).m_uRemoved, 1u);
    EXPECT_EQ(_Entry(0).m_u64TotalSize, 6u);
    EXPECT_EQ(_Entry(0).m_uAdded, 2u);
}

TEST_F(CategoryStats, DisabledTableCountsNothing)
{
    zCCategoryStats::Terminate();
    EXPECT_FALSE(zCCategoryStats::IsEnabled());
    EXPECT_EQ(zCCategoryStats::Register(1, zCTStrLiteral<char>("late"), 0), zCt::uMax);
    zCCategoryStats::AddCurrent(10);
    zCCategoryStats::Add(0, 10);
    EXPECT_EQ(zCCategoryStats::GetEntries().GetLength(), 0u);
    zCCategoryStats::Initialize();
    EXPECT_EQ(_Entry(0).m_u64TotalSize, 0u);
}
