#include "Kernel/zCTMap.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"

#include <new>
#include <vector>

namespace
{
using zCFreeListTest = zCDiagnosticsTest;
using zCMapTest = zCDiagnosticsTest;

template <class K, class V>
std::vector<K> Keys(const zCTMap<K, V>& a_rMap)
{
    std::vector<K> vKeys;
    for (const zCTPair<K, V>& rPair : a_rMap)
        vKeys.push_back(rPair.m_tKey);
    return vKeys;
}
} // namespace

TEST_F(zCFreeListTest, ElementsComeFromOnePoolPerSizeAndGoBack)
{
    static_assert(zCTFreeList<zCTPair<float, float>>::c_uElementSize == 32);
    zCTFreeList<zCTPair<float, float>> lPairs;
    zCTFreeList<zUInt64> lNumbers;
    EXPECT_EQ(lPairs._GetPool(), nullptr); // no pool before the first element
    lPairs.AddLast().m_tKey = 1.0f;
    lNumbers.AddFirst() = 7;
    ASSERT_NE(lPairs._GetPool(), nullptr);
    EXPECT_EQ(lPairs._GetPool(), lNumbers._GetPool());
    EXPECT_EQ(lPairs._GetPool()->GetObjectSize(), 32u);

    const zUInt uFree = lPairs._GetPool()->GetFreeObjectCount();
    lPairs.Clear();
    EXPECT_EQ(lPairs._GetPool()->GetFreeObjectCount(), uFree + 1);
    lNumbers.RemoveFirst();
    EXPECT_TRUE(lNumbers.IsEmpty());
}

TEST_F(zCFreeListTest, AListOverItsOwnersPoolTakesItsElementsThereOnly)
{
    zCFreeAllocator oPool;
    oPool.Initialize(false);
    zCTFreeList<zUInt64> lOwn(oPool);
    zCTFreeList<zUInt64> lShared;
    EXPECT_FALSE(oPool.IsRequested()); // requested at the first element
    lOwn.AddLast() = 1;
    lShared.AddLast() = 2;
    EXPECT_EQ(lOwn._GetPool(), &oPool);
    EXPECT_EQ(oPool.GetObjectSize(), zCTFreeList<zUInt64>::c_uElementSize);
    EXPECT_NE(lShared._GetPool(), &oPool);
    EXPECT_FALSE(oPool.IsThreadSafe());
    const zUInt uFree = oPool.GetFreeObjectCount();
    lOwn.Clear();
    EXPECT_EQ(oPool.GetFreeObjectCount(), uFree + 1);
    lShared.Clear();
}

TEST_F(zCFreeListTest, AddRemoveAndIterate)
{
    zCTFreeList<zInt> lValues;
    lValues.AddLast() = 2;
    lValues.AddLast() = 3;
    lValues.AddFirst() = 1;
    EXPECT_EQ(lValues.AddLast(), 0); // default-constructed
    std::vector<zInt> vSeen;
    for (zInt iValue : lValues)
        vSeen.push_back(iValue);
    EXPECT_EQ(vSeen, (std::vector<zInt>{1, 2, 3, 0}));

    auto oIt = lValues.begin();
    ++oIt;
    lValues.Remove(oIt); // removes 2, moves on to 3
    EXPECT_EQ(*oIt, 3);
    EXPECT_EQ(lValues.GetLength(), 3u);
    EXPECT_EQ(&lValues.GetElementOf(lValues.GetFirst()).m_tObject, &lValues.GetFirst());
    lValues.Clear();
}

TEST_F(zCFreeListTest, BrokenInvariantsAreAssertions)
{
    zCExpectAssertions oExpect;
    {
        zCTFreeList<zInt> lEmpty;
        lEmpty.RemoveFirst();
    }
    EXPECT_TRUE(oExpect.Has("IsEmpty() == false"));

    alignas(zCTFreeList<zInt>) unsigned char acStorage[sizeof(zCTFreeList<zInt>)];
    auto* pList = new (acStorage) zCTFreeList<zInt>();
    zInt& rValue = pList->AddLast();
    auto& rElement = pList->GetElementOf(rValue);
    zCFreeAllocator* pPool = pList->_GetPool();
    oExpect.Clear();
    pList->~zCTFreeList();
    EXPECT_TRUE(oExpect.Has("m_lElements.IsEmpty()"));
    pPool->Deallocate(&rElement);
}

TEST_F(zCMapTest, KeysKeepAscendingOrder)
{
    zCTMap<zInt, float> mapValues;
    for (zInt iKey : {3, 1, 7, 5, -1})
        mapValues.Add(iKey, float(iKey));
    EXPECT_EQ(Keys(mapValues), (std::vector<zInt>{-1, 1, 3, 5, 7}));

    zCTMap<zUInt, bool> mapUnsigned;
    mapUnsigned.Add(4294967295u, true);
    mapUnsigned.Add(1u, false);
    EXPECT_EQ(Keys(mapUnsigned), (std::vector<zUInt>{1u, 4294967295u}));
}

TEST_F(zCMapTest, FindSetAndCopy)
{
    zCTMap<zCTString<char>, zInt> mapNames;
    EXPECT_EQ(mapNames.FindByKey(zCTString<char>("a")), nullptr);
    EXPECT_FALSE(mapNames.ContainsKey(zCTString<char>("a")));
    mapNames.Add(zCTString<char>("zeta"), 1);
    mapNames.Add(zCTString<char>("alpha"), 2); // strings order by their text
    EXPECT_EQ(Keys(mapNames), (std::vector<zCTString<char>>{zCTString<char>("alpha"), zCTString<char>("zeta")}));

    *mapNames.Set(zCTString<char>("zeta"), 10) += 1;
    mapNames.Set(zCTString<char>("beta"), 3);
    EXPECT_EQ(mapNames.GetCount(), 3u);
    EXPECT_EQ(*mapNames.FindByKey(zCTString<char>("zeta")), 11);

    const zCTMap<zCTString<char>, zInt> mapCopy(mapNames);
    EXPECT_EQ(Keys(mapCopy), Keys(mapNames));
    EXPECT_EQ(*mapCopy.FindByKey(zCTString<char>("beta")), 3);

    zCExpectAssertions oExpect;
    mapNames._Add(zCTString<char>("beta"));
    EXPECT_TRUE(oExpect.Has("ContainsKey(a_rKey) == false"));
    EXPECT_EQ(mapNames.GetCount(), 3u); // no second pair after the continued failure
}

TEST_F(zCMapTest, LoadersKeepTheirOrder)
{
    zCTMap<zInt, zInt> mapLoaded;
    for (zInt iKey : {3, 1, 2})
        mapLoaded._AddLastUnordered().m_tKey = iKey;
    EXPECT_EQ(Keys(mapLoaded), (std::vector<zInt>{3, 1, 2}));
}
