#include "Kernel/zCTNodeMap.h"
#include "Kernel/zCTTinyNodeList.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <new>
#include <random>
#include <vector>

namespace
{
class zCItem : public zCTTinyNode<zCItem, 0>
{
public:
    explicit zCItem(int a_iValue = 0) : m_iValue(a_iValue) {}
    int m_iValue;
};

std::vector<int> Values(const zCTTinyNodeList<zCItem, 0>& a_rlItems)
{
    std::vector<int> viValues;
    for (zCItem* pItem = a_rlItems.GetFirst(); pItem != nullptr; pItem = pItem->GetNext())
        viValues.push_back(pItem->m_iValue);
    return viValues;
}

class zCEntry : public zCTNodeMapNodeBase<zUInt64, zCEntry, 0>
{
};
using zCMap = zCTNodeMapBase<zUInt64, zCEntry, 0, 1>;

// Checks the red-black rules below a node and returns its black height (the
// sentinel counting 1); appends the keys in order.
int CheckSubtree(const zCTinyNodeRbTreeNodeBase* a_pNode, const zCTinyNodeRbTreeNodeBase* a_pNil,
                 std::vector<zUInt64>& a_rvKeys, bool& a_rbValid)
{
    if (a_pNode == a_pNil)
        return 1;
    if (a_pNode->_IsNil() || a_pNode->_GetLeft() == nullptr || a_pNode->_GetRight() == nullptr)
    {
        a_rbValid = false;
        return 0;
    }
    for (const zCTinyNodeRbTreeNodeBase* pChild : {a_pNode->_GetLeft(), a_pNode->_GetRight()})
    {
        if (pChild != a_pNil && pChild->_GetParent() != a_pNode)
            a_rbValid = false;
        if (!a_pNode->_IsBlack() && !pChild->_IsBlack())
            a_rbValid = false; // a red node with a red child
    }
    const int iLeft = CheckSubtree(a_pNode->_GetLeft(), a_pNil, a_rvKeys, a_rbValid);
    a_rvKeys.push_back(static_cast<const zCEntry*>(a_pNode)->m_tKey);
    const int iRight = CheckSubtree(a_pNode->_GetRight(), a_pNil, a_rvKeys, a_rbValid);
    if (iLeft != iRight)
        a_rbValid = false;
    return iLeft + (a_pNode->_IsBlack() ? 1 : 0);
}

// The tree against the keys it must hold, in order.
::testing::AssertionResult CheckTree(const zCMap& a_rMap, const std::map<zUInt64, zCEntry*>& a_rmapOracle)
{
    const zCTinyNodeRbTreeBase& rTree = a_rMap.m_oTree;
    const zCTinyNodeRbTreeNodeBase* pNil = rTree._GetNil();
    if (!pNil->_IsNil() || !pNil->_IsBlack())
        return ::testing::AssertionFailure() << "sentinel";
    if (a_rmapOracle.empty())
    {
        if (rTree._GetRoot() != pNil || rTree._GetLeftMost() != pNil || rTree._GetRightMost() != pNil)
            return ::testing::AssertionFailure() << "empty tree links";
        return ::testing::AssertionSuccess();
    }
    const zCTinyNodeRbTreeNodeBase* pRoot = rTree._GetRoot();
    if (!pRoot->_IsBlack() || pRoot->_GetParent() != pNil)
        return ::testing::AssertionFailure() << "root";
    if (rTree._GetLeftMost() != a_rmapOracle.begin()->second || rTree._GetRightMost() != a_rmapOracle.rbegin()->second)
        return ::testing::AssertionFailure() << "leftmost or rightmost";
    std::vector<zUInt64> vKeys;
    bool bValid = true;
    CheckSubtree(pRoot, pNil, vKeys, bValid);
    if (!bValid)
        return ::testing::AssertionFailure() << "colour, black height or links";
    if (vKeys.size() != a_rmapOracle.size() || pRoot->_ComputeCount() != a_rmapOracle.size())
        return ::testing::AssertionFailure() << "count";
    auto itOracle = a_rmapOracle.begin();
    for (zUInt64 u64Key : vKeys)
        if (u64Key != (itOracle++)->first)
            return ::testing::AssertionFailure() << "order";
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(TinyNodeList, LinksAndUnlinks)
{
    zCItem aoItems[4] = {zCItem(0), zCItem(1), zCItem(2), zCItem(3)};
    zCTTinyNodeList<zCItem, 0> lItems;
    EXPECT_FALSE(aoItems[0].IsInList());
    lItems.InsertFirst(aoItems[0]);
    EXPECT_EQ(aoItems[0].m_pNext, nullptr); // the last node
    EXPECT_EQ(lItems.RemoveFirst(), &aoItems[0]);
    EXPECT_TRUE(lItems.IsEmpty());
    EXPECT_FALSE(aoItems[0].IsInList());
    lItems.InsertFirst(aoItems[0]);
    EXPECT_EQ(lItems.RemoveLast(), &aoItems[0]);
    EXPECT_TRUE(lItems.IsEmpty());
    EXPECT_FALSE(aoItems[0].IsInList());

    lItems.InsertFirst(aoItems[2]);
    lItems.InsertFirst(aoItems[0]);
    lItems.InsertAfter(aoItems[1], aoItems[0]);
    lItems.InsertAfter(aoItems[3], aoItems[2]);
    EXPECT_EQ(Values(lItems), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(lItems.GetLength(), 4u);
    lItems.Remove(aoItems[2]);
    lItems.Remove(aoItems[0]);
    EXPECT_EQ(Values(lItems), (std::vector<int>{1, 3}));
    EXPECT_EQ(lItems.RemoveLast(), &aoItems[3]);
    EXPECT_EQ(lItems.RemoveFirst(), &aoItems[1]);
}

TEST(TinyNodeList, MisuseIsReported)
{
    zCItem aoItems[3];
    zCTTinyNodeList<zCItem, 0> lItems;
    zCTTinyNodeList<zCItem, 0> lOthers;
    lItems.InsertFirst(aoItems[0]);
    lItems.InsertFirst(aoItems[1]);
    lOthers.InsertFirst(aoItems[2]);

    zCExpectAssertions oExpect;
    lItems.InsertFirst(aoItems[2]); // already in a list
    lItems.Remove(aoItems[2]);      // in another list: the walk reaches the end
    zCItem oFree;
    zCItem oOtherFree;
    lItems.InsertAfter(oFree, oOtherFree);      // after a node in no list
    lItems.InsertAfter(aoItems[2], aoItems[0]); // a node already in a list
    zCTTinyNodeList<zCItem, 0> lEmpty;
    EXPECT_EQ(lEmpty.RemoveFirst(), nullptr);
    ASSERT_EQ(oExpect.Count(), 5u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rNode.m_pNext == zInvalidPtr(zCTinyNodeBase)");
    EXPECT_EQ(oExpect[0].m_sExpanded, "a_rNode.m_pNext == reinterpret_cast<zCTinyNodeBase*>(~((zSizeT)0))");
    EXPECT_EQ(oExpect[1].m_sExpanded, "pNextNode != 0");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_rWhere.m_pNext != zInvalidPtr(zCTinyNodeBase)");
    EXPECT_EQ(oExpect[3].m_sWritten, "a_rNode.m_pNext == zInvalidPtr(zCTinyNodeBase)");
    EXPECT_EQ(oExpect[4].m_sExpanded, "m_pFirst != 0");
    EXPECT_EQ(Values(lItems).size(), 2u);
    EXPECT_EQ(Values(lOthers).size(), 1u);

    // A node destroyed while linked is reported.
    oExpect.Clear();
    alignas(zCItem) unsigned char acStorage[sizeof(zCItem)];
    zCItem* pDoomed = ::new (acStorage) zCItem(9);
    lEmpty.InsertFirst(*pDoomed);
    pDoomed->~zCItem();
    EXPECT_TRUE(oExpect.Has("m_pNext == zInvalidPtr(zCTinyNodeBase)"));
    lEmpty.m_pFirst = nullptr;

    while (lItems.IsNotEmpty())
        lItems.RemoveFirst();
    lOthers.RemoveFirst();
}

TEST(TinyNodeList, SortByAddressKeepsEveryNodeOnce)
{
    zCItem aoItems[7];
    for (bool bAscending : {true, false})
    {
        zCTTinyNodeList<zCItem, 0> lItems;
        for (int iIndex : {3, 0, 6, 2, 5, 1, 4})
            lItems.InsertFirst(aoItems[iIndex]);
        lItems.SortMlc(bAscending);
        std::vector<const zCItem*> vpOrder;
        for (zCItem* pItem = lItems.GetFirst(); pItem != nullptr; pItem = pItem->GetNext())
            vpOrder.push_back(pItem);
        ASSERT_EQ(vpOrder.size(), 7u);
        for (size_t stIndex = 0; stIndex < 7; ++stIndex)
            EXPECT_EQ(vpOrder[stIndex], &aoItems[bAscending ? stIndex : 6 - stIndex]);
        while (lItems.IsNotEmpty())
            lItems.RemoveFirst();
    }
}

TEST(TinyRbTree, SingleNodeLinksAndBounds)
{
    zCMap oMap;
    zCEntry aoEntries[3];
    const zCTinyNodeRbTreeNodeBase* pNil = oMap.m_oTree._GetNil();
    aoEntries[0].m_tKey = 5;
    EXPECT_FALSE(aoEntries[0]._IsBlack()); // a free node is red with null links
    ASSERT_TRUE(oMap.Insert(aoEntries[0]));
    EXPECT_EQ(oMap.m_oTree._GetRoot(), &aoEntries[0]);
    EXPECT_EQ(oMap.m_oTree._GetLeftMost(), &aoEntries[0]);
    EXPECT_EQ(oMap.m_oTree._GetRightMost(), &aoEntries[0]);
    EXPECT_TRUE(aoEntries[0]._IsBlack());

    aoEntries[1].m_tKey = 3;
    aoEntries[2].m_tKey = 8;
    oMap.Insert(aoEntries[1]);
    oMap.Insert(aoEntries[2]);
    EXPECT_EQ(oMap.m_oTree.GetFirst(), &aoEntries[1]);
    EXPECT_EQ(oMap.m_oTree.GetNext(&aoEntries[1]), &aoEntries[0]);
    EXPECT_EQ(oMap.m_oTree.GetNext(&aoEntries[2]), _zCBounds::End<zCMap::zCNode>());
    EXPECT_EQ(oMap.m_oTree.GetPrev(&aoEntries[1]), nullptr);
    EXPECT_EQ(aoEntries[2]._GetNext(), pNil);
    EXPECT_EQ(aoEntries[1]._GetPrev(), pNil);
    EXPECT_EQ(oMap.Find(8), &aoEntries[2]);
    EXPECT_EQ(oMap.Find(4), nullptr);
    zCEntry oDuplicate;
    oDuplicate.m_tKey = 8;
    EXPECT_FALSE(oMap.Insert(oDuplicate));

    for (zCEntry& rEntry : aoEntries)
        oMap.Remove(rEntry);
    EXPECT_EQ(oMap.m_oTree._GetRoot(), pNil);
    EXPECT_EQ(oMap.m_oTree._GetLeftMost(), pNil);
    EXPECT_EQ(oMap.m_oTree._GetRightMost(), pNil);
    EXPECT_EQ(aoEntries[0]._GetLeft(), nullptr);
    EXPECT_EQ(aoEntries[0]._GetParent(), nullptr);

    zCExpectAssertions oExpect;
    EXPECT_EQ(oMap.m_oTree.Find(zCMap::zSKeyTester{aoEntries[0].m_tKey}), nullptr);
    oMap.m_oTree._Remove(aoEntries[0]); // not in the tree
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(*this).IsNotEmpty()");
    EXPECT_EQ(oExpect[1].m_sExpanded, "a_rNode._GetLeft() != 0");
}

TEST(TinyRbTree, RandomInsertsAndErasesKeepTheInvariantsAgainstAMap)
{
    constexpr zUInt64 c_u64Keys = 512;
    std::vector<zCEntry> vEntries(c_u64Keys);
    for (zUInt64 u64Key = 0; u64Key < c_u64Keys; ++u64Key)
        vEntries[u64Key].m_tKey = u64Key * 7919 % c_u64Keys;
    zCMap oMap;
    std::map<zUInt64, zCEntry*> mapOracle;
    std::mt19937 oRandom(3);
    for (int iStep = 0; iStep < 6000; ++iStep)
    {
        zCEntry& rEntry = vEntries[oRandom() % c_u64Keys];
        // Phases that favour insertion, then erasure, so the tree grows and shrinks.
        const bool bInsert = (iStep / 1500) % 2 == 0 ? oRandom() % 4 != 0 : oRandom() % 4 == 0;
        const bool bPresent = mapOracle.count(rEntry.m_tKey) != 0;
        if (bInsert && !bPresent)
        {
            ASSERT_TRUE(oMap.Insert(rEntry));
            mapOracle[rEntry.m_tKey] = &rEntry;
        }
        else if (!bInsert && bPresent)
        {
            oMap.Remove(rEntry);
            mapOracle.erase(rEntry.m_tKey);
            ASSERT_EQ(rEntry._GetParent(), nullptr);
        }
        ASSERT_TRUE(CheckTree(oMap, mapOracle)) << "step " << iStep;
        const zUInt64 u64Probe = oRandom() % (c_u64Keys + 8);
        const auto itFound = mapOracle.find(u64Probe);
        ASSERT_EQ(oMap.Find(u64Probe), itFound == mapOracle.end() ? nullptr : itFound->second);
    }
    // Walking forward and backward visits the keys in order.
    std::vector<zUInt64> vForward;
    for (zCMap::zCNode* pNode = oMap.m_oTree.GetFirst(); pNode != nullptr && pNode != _zCBounds::End<zCMap::zCNode>();
         pNode = oMap.m_oTree.GetNext(pNode))
        vForward.push_back(pNode->m_tKey);
    std::vector<zUInt64> vBackward;
    for (zCMap::zCNode* pNode = oMap.m_oTree.GetLast(); pNode != nullptr; pNode = oMap.m_oTree.GetPrev(pNode))
        vBackward.push_back(pNode->m_tKey);
    std::reverse(vBackward.begin(), vBackward.end());
    EXPECT_EQ(vForward.size(), mapOracle.size());
    EXPECT_EQ(vForward, vBackward);

    for (auto& [u64Key, pEntry] : mapOracle)
        oMap.Remove(*pEntry);
    EXPECT_TRUE(oMap.IsEmpty());
}
