#include "Kernel/zCTVector.h"
#include "Kernel/zCTVector2.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Counts the allocator calls and can refuse a block, as the engine's allocator
// does after a continued assertion.
struct zSTestAllocator
{
    static inline int ms_iAllocates = 0;
    static inline int ms_iReallocates = 0;
    static inline int ms_iFrees = 0;
    static inline zSizeT ms_stLastAlignment = 0;
    static inline bool ms_bFail = false;

    static void Reset()
    {
        ms_iAllocates = ms_iReallocates = ms_iFrees = 0;
        ms_stLastAlignment = 0;
        ms_bFail = false;
    }
    static void* Allocate(zSizeT a_stSize, zSizeT a_stAlignment)
    {
        ++ms_iAllocates;
        ms_stLastAlignment = a_stAlignment;
        return ms_bFail ? nullptr : zCBasicAllocator::Allocate(a_stSize, a_stAlignment);
    }
    static void* Reallocate(void* a_pBlock, zSizeT a_stOldSize, zSizeT a_stNewSize, zSizeT a_stAlignment)
    {
        ++ms_iReallocates;
        ms_stLastAlignment = a_stAlignment;
        return ms_bFail ? nullptr : zCBasicAllocator::Reallocate(a_pBlock, a_stOldSize, a_stNewSize, a_stAlignment);
    }
    static void Free(void* a_pBlock)
    {
        if (a_pBlock != nullptr)
            ++ms_iFrees;
        zCBasicAllocator::Free(a_pBlock);
    }
};

// An element that notices every constructor, assignment and destructor call. It
// holds no pointer to itself, so it tolerates being moved as raw memory.
struct zSTracked
{
    static inline int ms_iDefaults = 0;
    static inline int ms_iCopies = 0;
    static inline int ms_iMoves = 0;
    static inline int ms_iAssigns = 0;
    static inline std::vector<int> ms_viDestroyed;

    static void Reset()
    {
        ms_iDefaults = ms_iCopies = ms_iMoves = ms_iAssigns = 0;
        ms_viDestroyed.clear();
    }

    zSTracked() : m_iValue(-1) { ++ms_iDefaults; }
    zSTracked(int a_iValue) : m_iValue(a_iValue) {}
    zSTracked(const zSTracked& a_rVal) : m_iValue(a_rVal.m_iValue) { ++ms_iCopies; }
    zSTracked(zSTracked&& a_rVal) : m_iValue(a_rVal.m_iValue) { ++ms_iMoves; }
    zSTracked& operator=(const zSTracked& a_rVal)
    {
        m_iValue = a_rVal.m_iValue;
        ++ms_iAssigns;
        return *this;
    }
    ~zSTracked() { ms_viDestroyed.push_back(m_iValue); }
    bool operator==(const zSTracked& a_rVal) const { return m_iValue == a_rVal.m_iValue; }

    int m_iValue;
};

using zCIntVector = zCTVector<int, zSTestAllocator>;
using zCTrackedVector = zCTVector<zSTracked, zSTestAllocator>;

template <class t_Vector>
std::vector<int> Values(const t_Vector& a_rVector)
{
    std::vector<int> viValues;
    for (zUInt uIndex = 0; uIndex < a_rVector.GetLength(); ++uIndex)
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(a_rVector[0])>, zSTracked>)
            viValues.push_back(a_rVector[uIndex].m_iValue);
        else
            viValues.push_back(int(a_rVector[uIndex]));
    }
    return viValues;
}

template <class t_Vector>
void Fill(t_Vector& a_rVector, int a_iCount)
{
    for (int i = 0; i < a_iCount; ++i)
        a_rVector.AddCopy(i);
}

class Vector : public ::testing::Test
{
public:
    void SetUp() override
    {
        zSTestAllocator::Reset();
        zSTracked::Reset();
    }
};
} // namespace

TEST_F(Vector, GrowthStartsAtEightAndDoubles)
{
    zCIntVector vValues;
    EXPECT_EQ(vValues.m_atBuff, nullptr);
    EXPECT_EQ(vValues.m_uAlloc, 0u);

    vValues.AddCopy(0);
    EXPECT_EQ(vValues.m_uAlloc, 8u);
    EXPECT_EQ(zSTestAllocator::ms_iAllocates, 1);
    EXPECT_EQ(zSTestAllocator::ms_stLastAlignment, alignof(int));
    Fill(vValues, 7);
    EXPECT_EQ(vValues.m_uAlloc, 8u);
    vValues.AddCopy(8); // the ninth
    EXPECT_EQ(vValues.m_uAlloc, 16u);
    EXPECT_EQ(zSTestAllocator::ms_iReallocates, 1);
    EXPECT_EQ(Values(vValues), (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6, 8}));
    vValues.SelfCheck();

    zCIntVector vRun;
    const std::vector<int> viHundred(100, 7);
    vRun.InsertCopies(0, viHundred.data(), 100);
    EXPECT_EQ(vRun.m_uAlloc, 128u);
    EXPECT_EQ(vRun.GetLength(), 100u);

    // An exact size grows by the same rule: 5 -> 8 -> 16.
    zCIntVector vExact;
    vExact.Resize(5);
    EXPECT_EQ(vExact.m_uAlloc, 5u);
    EXPECT_EQ(Values(vExact), (std::vector<int>{0, 0, 0, 0, 0}));
    vExact.AddCopy(1);
    EXPECT_EQ(vExact.m_uAlloc, 8u);
}

TEST_F(Vector, ShrinkReallocatesOnlyWhenHalfTheBlockCoversTheTarget)
{
    // From a block of 32 to each length at once.
    for (zUInt uLength = 1; uLength < 32; ++uLength)
    {
        zCIntVector vValues;
        Fill(vValues, 32);
        ASSERT_EQ(vValues.m_uAlloc, 32u);
        vValues.Assign(vValues.GetBuffer(), uLength);
        const zUInt uExpected = uLength >= 17 ? 32 : (uLength >= 9 ? uLength : 8);
        EXPECT_EQ(vValues.m_uAlloc, uExpected) << "length " << uLength;
        EXPECT_EQ(vValues.GetLength(), uLength);
    }

    // One removal at a time: the block halves at 16 and 8 and goes at 0.
    zCIntVector vValues;
    Fill(vValues, 32);
    std::vector<zUInt> vuAllocs;
    while (vValues.IsNotEmpty())
    {
        vValues.RemoveAt(0);
        vuAllocs.push_back(vValues.m_uAlloc);
    }
    for (zUInt uLength = 31; uLength > 0; --uLength)
        EXPECT_EQ(vuAllocs[31 - uLength], uLength >= 17 ? 32u : (uLength >= 9 ? 16u : 8u)) << "length " << uLength;
    EXPECT_EQ(vuAllocs.back(), 0u);
    EXPECT_EQ(vValues.m_atBuff, nullptr);

    zCIntVector vLarge;
    Fill(vLarge, 64);
    vLarge.Assign(vLarge.GetBuffer(), 40);
    EXPECT_EQ(vLarge.m_uAlloc, 64u);
    vLarge.Assign(vLarge.GetBuffer(), 20);
    EXPECT_EQ(vLarge.m_uAlloc, 20u);
    EXPECT_EQ(Values(vLarge), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(Vector, ReachingLengthZeroReleasesTheBlock)
{
    zCIntVector vValues;
    vValues.AddCopy(5);
    EXPECT_FALSE(vValues.Remove(6)); // absent: the block stays
    EXPECT_EQ(vValues.m_uAlloc, 8u);
    EXPECT_TRUE(vValues.Remove(5));
    EXPECT_EQ(vValues.m_atBuff, nullptr);
    EXPECT_EQ(vValues.m_uAlloc, 0u);
    EXPECT_FALSE(vValues.Remove(5)); // on an empty vector

    Fill(vValues, 3);
    vValues.Assign(nullptr, 0);
    EXPECT_EQ(vValues.m_atBuff, nullptr);
    Fill(vValues, 3);
    vValues.Resize(0);
    EXPECT_EQ(vValues.m_atBuff, nullptr);
    Fill(vValues, 3);
    vValues.Clear();
    EXPECT_EQ(vValues.m_atBuff, nullptr);
    vValues.Clear(); // without a block: nothing
    EXPECT_EQ(zSTestAllocator::ms_iFrees, zSTestAllocator::ms_iAllocates);
    vValues.SelfCheck();
}

TEST_F(Vector, ResizeIsExact)
{
    zCIntVector vValues;
    Fill(vValues, 5); // capacity 8
    vValues.Resize(5);
    EXPECT_EQ(vValues.m_uAlloc, 5u);
    vValues.Resize(7);
    EXPECT_EQ(vValues.m_uAlloc, 7u);
    EXPECT_EQ(Values(vValues), (std::vector<int>{0, 1, 2, 3, 4, 0, 0}));
    vValues.Resize(2);
    EXPECT_EQ(vValues.m_uAlloc, 2u); // no minimum of 8 here

    zCTrackedVector vTracked;
    vTracked.Resize(2);
    EXPECT_EQ(zSTracked::ms_iDefaults, 2);
    vTracked[0].m_iValue = 10;
    vTracked[1].m_iValue = 11;
    vTracked.Resize(1);
    EXPECT_EQ(zSTracked::ms_viDestroyed, (std::vector<int>{11}));
}

TEST_F(Vector, ElementsAreRelocatedWithoutConstructorCalls)
{
    zCTrackedVector vValues;
    for (int i = 0; i < 40; ++i) // grows 8 -> 16 -> 32 -> 64
        vValues.AddCopy(zSTracked(i));
    zSTracked::Reset();
    vValues.InsertCopy(0, zSTracked(-5)); // moves every element up
    vValues.Insert(20);
    vValues.RemoveAt(1);
    vValues.Remove(zSTracked(30));
    for (int i = 0; i < 40; ++i) // down to empty: the block shrinks on the way
        vValues.RemoveAt(vValues.GetLength() - 1);
    EXPECT_EQ(zSTracked::ms_iCopies, 1);
    EXPECT_EQ(zSTracked::ms_iDefaults, 1);
    EXPECT_EQ(zSTracked::ms_iMoves, 0);
    EXPECT_EQ(zSTracked::ms_iAssigns, 0);
    EXPECT_EQ(zSTracked::ms_viDestroyed.size(), 1u + 1u + 1u + 1u + 40u); // the temporaries and the removed
    EXPECT_GT(zSTestAllocator::ms_iReallocates, 3);
}

TEST_F(Vector, InsertionsKeepOrder)
{
    zCIntVector vValues;
    vValues.AddCopy(1);
    vValues.AddCopy(4);
    vValues.InsertCopy(1, 3);
    vValues.Insert(1) = 2;
    vValues.Insert(0);
    vValues.Add() = 5;
    EXPECT_EQ(Values(vValues), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    const int aiRun[] = {7, 8, 9};
    int* piFirst = vValues.InsertCopies(2, aiRun, 3);
    EXPECT_EQ(piFirst, vValues.GetBuffer() + 2);
    EXPECT_EQ(Values(vValues), (std::vector<int>{0, 1, 7, 8, 9, 2, 3, 4, 5}));
    EXPECT_EQ(vValues.InsertCopies(4, aiRun, 0), vValues.GetBuffer());
    EXPECT_EQ(vValues.GetLength(), 9u);
    vValues.RemoveAt(0);
    vValues.RemoveAt(vValues.GetLength() - 1);
    EXPECT_EQ(Values(vValues), (std::vector<int>{1, 7, 8, 9, 2, 3, 4}));

    EXPECT_EQ(&vValues.AddUnique(8), vValues.GetBuffer() + 2);
    vValues.AddUnique(6);
    EXPECT_EQ(vValues.GetLast(), 6);
    EXPECT_EQ(vValues.GetIndex(&vValues[3]), 3u);
}

// Values taken from the vector itself must be read before the block moves.
TEST_F(Vector, OwnElementsCanBeCopiedIntoTheVector)
{
    zCTrackedVector vValues;
    for (int i = 0; i < 8; ++i)
        vValues.AddCopy(zSTracked(i)); // full: the next copy grows the block
    vValues.AddCopy(vValues[2]);
    vValues.InsertCopy(0, vValues[3]);
    EXPECT_EQ(Values(vValues), (std::vector<int>{3, 0, 1, 2, 3, 4, 5, 6, 7, 2}));

    // A run that straddles the insertion point, with growth.
    zCIntVector vInts;
    Fill(vInts, 8);
    vInts.InsertCopies(3, vInts.GetBuffer() + 1, 5);
    EXPECT_EQ(Values(vInts), (std::vector<int>{0, 1, 2, 1, 2, 3, 4, 5, 3, 4, 5, 6, 7}));
    vInts.InsertFill(1, 2, vInts.GetLast());
    EXPECT_EQ(Values(vInts), (std::vector<int>{0, 7, 7, 1, 2, 1, 2, 3, 4, 5, 3, 4, 5, 6, 7}));
}

TEST_F(Vector, AssignOverwritesThenAppendsOrDestroys)
{
    zCTrackedVector vValues;
    const zSTracked atSource[] = {10, 11, 12, 13};
    vValues.Assign(atSource, 2);
    zSTracked* ptBlock = vValues.GetBuffer();
    zSTracked::Reset();
    vValues.Assign(atSource + 2, 2); // same length: overwritten in place
    EXPECT_EQ(vValues.GetBuffer(), ptBlock);
    EXPECT_EQ(zSTracked::ms_iAssigns, 2);
    EXPECT_EQ(zSTracked::ms_iCopies, 0);
    EXPECT_EQ(Values(vValues), (std::vector<int>{12, 13}));

    zSTracked::Reset();
    vValues.Assign(atSource, 4);
    EXPECT_EQ(zSTracked::ms_iAssigns, 2);
    EXPECT_EQ(zSTracked::ms_iCopies, 2);
    vValues.Assign(atSource, 1);
    EXPECT_EQ(zSTracked::ms_viDestroyed, (std::vector<int>{11, 12, 13})); // ascending
    zSTracked::Reset();
    vValues.Assign(atSource, 4);
    vValues.Clear();
    EXPECT_EQ(zSTracked::ms_viDestroyed, (std::vector<int>{10, 11, 12, 13})); // index 0 first
}

TEST_F(Vector, CopyMoveAndBufferConstruction)
{
    zCIntVector vSource;
    Fill(vSource, 3);
    zCIntVector vCopy(vSource);
    EXPECT_NE(vCopy.GetBuffer(), vSource.GetBuffer());
    EXPECT_EQ(Values(vCopy), Values(vSource));
    EXPECT_EQ(vCopy.m_uAlloc, 8u);

    const int aiRun[] = {4, 5};
    zCIntVector vFromBuffer(zCTBuffer<const int>(aiRun, 2));
    EXPECT_EQ(Values(vFromBuffer), (std::vector<int>{4, 5}));
    vCopy = zCTBuffer<const int>(aiRun, 2);
    EXPECT_EQ(Values(vCopy), (std::vector<int>{4, 5}));
    zCIntVector vFromEmpty{zCTBuffer<int>()};
    EXPECT_EQ(vFromEmpty.m_atBuff, nullptr);

    int* piBlock = vSource.GetBuffer();
    vCopy = static_cast<zCIntVector&&>(vSource);
    EXPECT_EQ(vCopy.GetBuffer(), piBlock);
    EXPECT_EQ(Values(vCopy), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(vSource.m_atBuff, nullptr);
    EXPECT_EQ(vSource.m_uLength, 0u);
    EXPECT_EQ(vSource.m_uAlloc, 0u);
    zCIntVector vMoved(static_cast<zCIntVector&&>(vCopy));
    EXPECT_EQ(vMoved.GetBuffer(), piBlock);
    EXPECT_EQ(vCopy.m_atBuff, nullptr);
}

TEST_F(Vector, BlocksHaveTheElementAlignment)
{
    struct alignas(32) zSWide
    {
        float m_afValues[8];
    };
    zCTVector<zSWide, zSTestAllocator> vWide;
    vWide.Add();
    EXPECT_EQ(zSTestAllocator::ms_stLastAlignment, 32u);
    EXPECT_EQ(zPtrInt(vWide.GetBuffer()) % 32, 0);
    vWide.Resize(20);
    EXPECT_EQ(zSTestAllocator::ms_stLastAlignment, 32u);
    EXPECT_EQ(zPtrInt(vWide.GetBuffer()) % 32, 0);
    EXPECT_EQ(vWide[19].m_afValues[7], 0.0f);
}

// A block the allocator refused leaves the vector as it was.
TEST_F(Vector, RefusedBlockChangesNothing)
{
    zCIntVector vValues;
    Fill(vValues, 8);
    int* piBlock = vValues.GetBuffer();
    zSTestAllocator::ms_bFail = true;
    {
        zCExpectAssertions oExpect;
        vValues.AddCopy(8);
        vValues.Add();
        EXPECT_EQ(vValues.InsertDefaultAt(0, 3), nullptr);
        EXPECT_TRUE(oExpect.Has("Null reference required"));
    }
    vValues.Resize(20);
    EXPECT_EQ(vValues.GetBuffer(), piBlock);
    EXPECT_EQ(vValues.m_uAlloc, 8u);
    EXPECT_EQ(Values(vValues), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    zCIntVector vEmpty;
    vEmpty.InsertFill(0, 2, 1);
    EXPECT_EQ(vEmpty.m_atBuff, nullptr);
    EXPECT_EQ(vEmpty.GetLength(), 0u);
    zSTestAllocator::ms_bFail = false;
}

TEST_F(Vector, OtherAppenderSpellings)
{
    zCTVector<char> vBytes;
    EXPECT_EQ(vBytes.InsertFill(0, 0, 'x'), nullptr); // nothing opened
    vBytes.InsertFill(0, 3, 'a');
    vBytes.InsertFill(1, 2, 'b');
    EXPECT_EQ(std::string(vBytes.GetBuffer(), vBytes.GetLength()), "abbaa");

    zCTrackedVector vTracked;
    vTracked.AddLast(zSTracked(1));
    vTracked.AddDefault();
    vTracked.InsertCopyAt(1, zSTracked(2));
    zSTracked* ptNew = vTracked.InsertDefaultAt(0, 2);
    EXPECT_EQ(ptNew, vTracked.GetBuffer());
    EXPECT_EQ(Values(vTracked), (std::vector<int>{-1, -1, 1, 2, -1}));
}

TEST_F(Vector, SelfCheckReportsAnAllocationWithoutBlock)
{
    zCIntVector vValues;
    Fill(vValues, 3);
    vValues.SelfCheck(); // passes: the whole block is readable
    zCIntVector vBroken;
    vBroken.m_uAlloc = 4;
    {
        zCExpectAssertions oExpect;
        vBroken.SelfCheck();
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "m_uAlloc == 0");
        EXPECT_EQ(oExpect[0].m_sFile, "Src/Common/Kernel/zCTVector.h");
    }
    vBroken.m_uAlloc = 0;
}

TEST(Buffer, QueriesAndSearches)
{
    int aiValues[] = {4, 7, 4, 9};
    zCTBuffer<int> oBuffer(aiValues, 4);
    EXPECT_EQ(oBuffer.GetLast(), 9);
    EXPECT_EQ(oBuffer.GetIndex(&aiValues[2]), 2u);
    zUInt uIndex = 77;
    EXPECT_TRUE(oBuffer.Find(4, &uIndex));
    EXPECT_EQ(uIndex, 0u); // the first of two
    EXPECT_FALSE(oBuffer.Find(5, &uIndex));
    EXPECT_EQ(uIndex, 0u);
    EXPECT_TRUE(oBuffer.Contains(9));
    EXPECT_FALSE(oBuffer.AreAllUnique());
    aiValues[2] = 5;
    EXPECT_TRUE(oBuffer.AreAllUnique());
    EXPECT_TRUE(zCTBuffer<int>().AreAllUnique());
    // Beyond a few elements the test runs on a sorted copy.
    int aiMany[40];
    for (int iIndex = 0; iIndex < 40; ++iIndex)
        aiMany[iIndex] = 100 - iIndex;
    EXPECT_TRUE(zCTBuffer<int>(aiMany, 40).AreAllUnique());
    aiMany[39] = aiMany[3];
    EXPECT_FALSE(zCTBuffer<int>(aiMany, 40).AreAllUnique());
    const int* apMany[40];
    for (int iIndex = 0; iIndex < 40; ++iIndex)
        apMany[iIndex] = &aiMany[iIndex];
    EXPECT_TRUE(zCTBuffer<const int*>(apMany, 40).AreAllUnique());
    apMany[0] = apMany[20];
    EXPECT_FALSE(zCTBuffer<const int*>(apMany, 40).AreAllUnique());

    const zCTBuffer<const int> oConst = oBuffer;
    EXPECT_EQ(oConst.GetBuffer(), aiValues);
    EXPECT_TRUE(oConst.IsNotEmpty());
}

TEST(Buffer, AssignAllRangeNeedsEqualLengths)
{
    int aiDst[] = {0, 0, 0};
    const int aiSrc[] = {1, 2, 3};
    zCTBuffer<int> oDst(aiDst, 3);
    oDst.AssignAllRange(zCTBuffer<const int>(aiSrc, 3));
    EXPECT_EQ(aiDst[2], 3);

    zCExpectAssertions oExpect;
    oDst.AssignAllRange(zCTBuffer<const int>(aiSrc, 2));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(*this).m_uLength == a_atVal.GetLength()");
    EXPECT_EQ(oExpect[0].Operand("a_uValA"), "3");
    EXPECT_EQ(oExpect[0].Operand("a_uValB"), "2");
    EXPECT_EQ(oExpect[0].m_sFile, "Src/Common/Kernel/zCTBuffer.h");
}

namespace
{
using zCGrid = zCTVector2<int>;

std::vector<std::vector<int>> Rows(const zCGrid& a_rGrid)
{
    std::vector<std::vector<int>> vRows;
    for (zUInt uRow = 0; uRow < a_rGrid.GetRowsCount(); ++uRow)
    {
        const zCTBuffer<const int> oRow = a_rGrid.GetRow(uRow);
        vRows.emplace_back(oRow.GetBuffer(), oRow.GetBuffer() + oRow.GetLength());
    }
    return vRows;
}
} // namespace

TEST(Vector2, RowLengthChangesMoveTheRows)
{
    zCGrid oGrid;
    oGrid.SetRowLength(2);
    EXPECT_EQ(oGrid.AddRows(2), 0u);
    const int aiCells[] = {1, 2, 3, 4};
    oGrid.AssignAllRange(zCTBuffer<const int>(aiCells, 4));

    oGrid.IncreaseRowLength(3);
    EXPECT_EQ(Rows(oGrid), (std::vector<std::vector<int>>{{1, 2, 0}, {3, 4, 0}}));
    EXPECT_EQ(oGrid.m_uAlloc, 8u); // growth rule, not exact
    oGrid.SetRowLength(5);
    EXPECT_EQ(Rows(oGrid), (std::vector<std::vector<int>>{{1, 2, 0, 0, 0}, {3, 4, 0, 0, 0}}));
    oGrid.DecreaseRowLength(2);
    EXPECT_EQ(Rows(oGrid), (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));
    EXPECT_EQ(oGrid.GetLength(), 4u);

    oGrid[oGrid.GetLinearIndex(1, 1)] = 9;
    EXPECT_EQ(oGrid[3], 9);
    EXPECT_EQ(oGrid.GetLinearIndex(0, 1), 2u);
}

TEST(Vector2, RowsAreAddedZeroedAndRemovedExactly)
{
    zCGrid oGrid;
    oGrid.SetRowsCount(3); // no columns yet: rows without cells
    EXPECT_EQ(oGrid.GetLength(), 0u);
    oGrid.SetRowLength(4);
    EXPECT_EQ(oGrid.GetLength(), 12u);
    oGrid[11] = 5;
    EXPECT_EQ(oGrid.AddRows(2), 3u);
    EXPECT_EQ(oGrid.GetRowsCount(), 5u);
    EXPECT_EQ(Rows(oGrid)[4], (std::vector<int>{0, 0, 0, 0}));
    oGrid.SetRowsCount(2);
    EXPECT_EQ(oGrid.m_uAlloc, 8u); // exact
    oGrid.RemoveLastNRows(2);
    EXPECT_EQ(oGrid.m_atBuff, nullptr);
}

TEST(Vector2, LimitsAreAsserted)
{
    zCGrid oGrid;
    oGrid.SetRowLength(2);
    oGrid.AddRows(2);
    zCExpectAssertions oExpect;
    EXPECT_EQ(oGrid.GetLinearIndex(2, 0), 1u); // kept on the grid
    EXPECT_EQ(oGrid.GetLinearIndex(0, 2), 2u);
    EXPECT_TRUE(oGrid.GetRow(2).IsEmpty());
    oGrid.IncreaseRowLength(2);
    oGrid.DecreaseRowLength(2);
    oGrid.RemoveLastNRows(3);
    const std::vector<std::string> vsExpected = {"a_uIndexInRow < m_uRowLength", "a_uRowIndex < m_uRowsCount",
                                                 "a_uRowIndex < m_uRowsCount",   "a_uRowLength > m_uRowLength",
                                                 "a_uRowLength < m_uRowLength",  "m_uRowsCount >= a_uRowsCount"};
    ASSERT_EQ(oExpect.Count(), vsExpected.size());
    for (zUInt uIndex = 0; uIndex < oExpect.Count(); ++uIndex)
        EXPECT_EQ(oExpect[uIndex].m_sWritten, vsExpected[uIndex]);
    EXPECT_EQ(oGrid.GetRowsCount(), 2u);
    EXPECT_EQ(oGrid.GetRowLength(), 2u);
    EXPECT_EQ(oGrid.GetLength(), 4u);
}
