#include "Kernel/zCTIndexVector.h"
#include "Kernel/zDichotomy.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace
{
using zSIntSearch = zSTDichotomicSearch<int, &zSTTypeLess<int>::IsLess>;

struct zSItem
{
    static bool IsLess(const zSItem& a_rA, const zSItem& a_rB) { return a_rA.m_iKey < a_rB.m_iKey; }
    int m_iKey;
    int m_iTag;
};

zCTBuffer<const int> Buffer(const std::vector<int>& a_rviValues)
{
    return zCTBuffer<const int>(a_rviValues.data(), zUInt(a_rviValues.size()));
}
} // namespace

TEST(Dichotomy, NearestLowerOrEqualAndEqualOnSmallArrays)
{
    struct zSCase
    {
        std::vector<int> m_viValues;
        int m_iValue;
        zUInt m_uNearestLEq;
        zUInt m_uEq;
    };
    const zSCase aCases[] = {
        {{1, 3, 5}, 4, 1, zCt::uMax}, {{1, 3, 5}, 5, 2, 2},   {{1, 3, 5}, 9, 2, zCt::uMax},
        {{1, 3, 5}, 0, 0, zCt::uMax}, {{1, 3, 5}, 3, 1, 1},   {{1, 3, 5}, 6, 2, zCt::uMax},
        {{1, 3, 3, 3, 5}, 3, 3, 3},   {{3, 3, 3}, 3, 2, 1},   {{2}, 2, 0, 0},
        {{2, 2, 2}, 2, 2, 1},         {{2}, 1, 0, zCt::uMax},
    };
    for (const zSCase& rCase : aCases)
    {
        const zUInt uCount = zUInt(rCase.m_viValues.size());
        EXPECT_EQ(zSIntSearch::FindNearestLEq(rCase.m_iValue, rCase.m_viValues.data(), uCount), rCase.m_uNearestLEq)
            << rCase.m_iValue;
        EXPECT_EQ(zSIntSearch::FindEq(rCase.m_iValue, rCase.m_viValues.data(), uCount), rCase.m_uEq) << rCase.m_iValue;
    }
    // The range forms search part of an array.
    const int aiValues[] = {0, 10, 20, 30, 40};
    EXPECT_EQ(zSIntSearch::FindNearestLEq(25, aiValues, 1, 3), 2u);
    EXPECT_EQ(zSIntSearch::FindEq(40, aiValues, 1, 3), zCt::uMax);

    zCExpectAssertions oExpect;
    EXPECT_EQ(zSIntSearch::FindNearestLEq(1, aiValues, 0u), 0u);
    EXPECT_EQ(zSIntSearch::FindEq(1, aiValues, 0u), zCt::uMax);
    EXPECT_EQ(zSIntSearch::FindEq(1, nullptr, 0, 3), zCt::uMax);
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uCount > 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_uCount > 0");
    EXPECT_EQ(oExpect[2].m_sExpanded, "a_atValues != 0");
}

TEST(Dichotomy, SearchesMatchTheStandardBoundsOnRandomData)
{
    std::mt19937 oRandom(17);
    for (int iRound = 0; iRound < 300; ++iRound)
    {
        std::vector<int> viValues(1 + oRandom() % 64);
        const int iRange = 1 + int(oRandom() % 40); // small ranges give runs of equal values
        for (int& riValue : viValues)
            riValue = int(oRandom() % zUInt(iRange));
        std::sort(viValues.begin(), viValues.end());
        const zCTBuffer<const int> aiBuffer = Buffer(viValues);
        for (int iValue = -2; iValue <= iRange + 1; ++iValue)
        {
            const auto itUpper = std::upper_bound(viValues.begin(), viValues.end(), iValue);
            const auto oRange = std::equal_range(viValues.begin(), viValues.end(), iValue);
            const zUInt uUpper = zUInt(itUpper - viValues.begin());
            const zUInt uCount = zUInt(viValues.size());

            const zUInt uNearest = zSIntSearch::FindNearestLEq(iValue, viValues.data(), uCount);
            EXPECT_EQ(uNearest, uUpper == 0 ? 0u : uUpper - 1);
            const zUInt uEq = zSIntSearch::FindEq(iValue, viValues.data(), uCount);
            if (oRange.first == oRange.second)
            {
                EXPECT_EQ(uEq, zCt::uMax);
            }
            else
            {
                EXPECT_GE(uEq, zUInt(oRange.first - viValues.begin()));
                EXPECT_LT(uEq, zUInt(oRange.second - viValues.begin()));
            }
            EXPECT_EQ(aiBuffer.FindSortedInsertIndexT<&zSTTypeLess<int>::IsLess>(iValue), uUpper);
        }
    }
}

TEST(Dichotomy, SortedBufferOperationsCheckTheirPreconditions)
{
    const std::vector<int> viValues = {1, 3, 3, 5};
    const zCTBuffer<const int> aiBuffer = Buffer(viValues);
    EXPECT_EQ(aiBuffer.FindSortedInsertIndexT<&zSTTypeLess<int>::IsLess>(3), 3u);
    EXPECT_EQ(aiBuffer.FindSortedInsertIndexT<&zSTTypeLess<int>::IsLess>(0), 0u);
    EXPECT_EQ(aiBuffer.FindSortedInsertIndexT<&zSTTypeLess<int>::IsLess>(9), 4u);
    EXPECT_EQ(zCTBuffer<const int>().FindSortedInsertIndexT<&zSTTypeLess<int>::IsLess>(9), 0u);

    const float afValues[] = {0.0f, 0.5f, 1.0f};
    const zCTBuffer<const float> afBuffer(afValues, 3);
    EXPECT_EQ(afBuffer.FindDichoNearestLEq(0.75f), 1u);
    EXPECT_EQ(afBuffer.FindDichoNearestLEq(-1.0f), 0u);
    EXPECT_EQ(afBuffer.FindDichoNearestLEq(std::nanf("")), 2u); // NaN is never less: the last index

    zCExpectAssertions oExpect;
    const std::vector<int> viUnsorted = {3, 1};
    Buffer(viUnsorted).FindSortedInsertIndexT<&zSTTypeLess<int>::IsLess>(2);
    zCTBuffer<const float>().FindDichoNearestLEq(1.0f);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(zSTSort<zTObject, t_pfIsLess>::AreSorted(rThis.m_atBuff, rThis.m_uLength))");
    EXPECT_EQ(oExpect[0].m_sExpanded,
              "(zSTSort<zTObject, t_pfIsLess>::AreSorted((*this).m_atBuff, (*this).m_uLength))");
    EXPECT_EQ(oExpect[1].m_sWritten, "(*this).m_uLength != 0");
}

TEST(SortedVector, KeepsOrderAndInsertsAfterEqualElements)
{
    zCTSortedVector<zSItem, zCBasicAllocator, 0, 0, &zSItem::IsLess> vItems;
    std::mt19937 oRandom(5);
    std::vector<zSItem> vReference;
    for (int iIndex = 0; iIndex < 200; ++iIndex)
    {
        const zSItem oItem{int(oRandom() % 20), iIndex};
        EXPECT_EQ(vItems.AddCopy(oItem).m_iTag, iIndex);
        vReference.insert(std::upper_bound(vReference.begin(), vReference.end(), oItem, &zSItem::IsLess), oItem);
    }
    vItems.SelfCheck();
    ASSERT_EQ(vItems.GetLength(), 200u);
    for (zUInt uIndex = 0; uIndex < 200; ++uIndex)
    {
        EXPECT_EQ(vItems[uIndex].m_iKey, vReference[uIndex].m_iKey);
        EXPECT_EQ(vItems[uIndex].m_iTag, vReference[uIndex].m_iTag); // equal keys stay in insertion order
    }

    zCExpectAssertions oExpect;
    vItems.m_vObjects[0].m_iKey = 99;
    vItems.SelfCheck();
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(zSTSort<t_Object, t_pfIsLess>::AreSorted((*this).m_vObjects.GetBuffer(), "
                                      "(*this).m_vObjects.GetLength()))");
}

TEST(IndexVector, UniqueKeysFoundByHalvingAgainstAMap)
{
    zCTIndexVector<zUInt, int> vIndex;
    EXPECT_EQ(vIndex.FindByKey(3), nullptr);
    std::map<zUInt, int> mapReference;
    std::mt19937 oRandom(11);
    for (int iIndex = 0; iIndex < 400; ++iIndex)
    {
        const zUInt uKey = oRandom() % 1000;
        if (mapReference.count(uKey) != 0)
            continue;
        mapReference[uKey] = iIndex;
        if (iIndex % 2 == 0)
            vIndex.AddCopy(uKey, iIndex);
        else
            vIndex.Add(uKey) = iIndex;
    }
    ASSERT_EQ(vIndex.GetLength(), zUInt(mapReference.size()));
    zUInt uPosition = 0;
    for (const auto& [uKey, iValue] : mapReference)
    {
        EXPECT_EQ(vIndex[uPosition].m_tKey, uKey);
        ++uPosition;
    }
    for (zUInt uKey = 0; uKey < 1000; ++uKey)
    {
        const auto itFound = mapReference.find(uKey);
        const int* piValue = vIndex.FindByKey(uKey);
        if (itFound == mapReference.end())
            EXPECT_EQ(piValue, nullptr);
        else
            ASSERT_TRUE(piValue != nullptr && *piValue == itFound->second) << uKey;
    }

    // Copies copy the pairs.
    const zCTIndexVector<zUInt, int> vCopy(vIndex);
    EXPECT_EQ(vCopy.GetLength(), vIndex.GetLength());
    EXPECT_NE(vCopy.GetBuffer(), vIndex.GetBuffer());
}

TEST(IndexVector, FloatKeysAndDuplicateReports)
{
    zCTIndexVector<float, char> vIndex;
    vIndex.AddCopy(2.0f, 'x');
    vIndex.AddCopy(zSTIndexVectorPair<float, char>{1.0f, 'y'});
    EXPECT_EQ(vIndex[0].m_tKey, 1.0f);
    EXPECT_EQ(vIndex[1].m_tKey, 2.0f);
    EXPECT_EQ(*vIndex.FindByKey(2.0f), 'x');
    // A value read from the vector itself survives the insertion that moves it.
    vIndex.AddCopy(0.5f, vIndex[1].m_tValue);
    EXPECT_EQ(*vIndex.FindByKey(0.5f), 'x');

    zCExpectAssertions oExpect;
    const char* pcExisting = vIndex.FindByKey(2.0f);
    vIndex.AddCopy(2.0f, 'z');
    vIndex.AddCopy(zSTIndexVectorPair<float, char>{1.0f, 'w'});
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "FindByKey(a_rKey) == nullptr");
    EXPECT_EQ(oExpect[0].Operand("zSizeT(FindByKey(a_rKey))"), std::to_string(zSizeT(pcExisting)));
    EXPECT_EQ(oExpect[1].m_sWritten, "FindByKey(a_rtVal.m_tKey) == nullptr");
    // After the continued report the new pair follows the existing one.
    ASSERT_EQ(vIndex.GetLength(), 5u);
    EXPECT_EQ(vIndex[3].m_tValue, 'x');
    EXPECT_EQ(vIndex[4].m_tValue, 'z');
}
