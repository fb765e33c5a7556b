#include "Kernel/zCTNodeList.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// An element that can sit in two lists at once (ids 0 and 1), with its node
// bases behind another base so that the object-to-node conversion is exercised.
struct zSPayload
{
    char m_acPadding[24] = {};
};

struct zSItem : zSPayload, zCTNodeListNode<zSItem, 0>, zCTNodeListNode<zSItem, 1>
{
    explicit zSItem(int a_iValue = 0) : m_iValue(a_iValue) {}
    int m_iValue;
};

using zCList = zCTNodeList<zSItem, 0>;
using zCList1 = zCTNodeList<zSItem, 1>;

template <class t_List>
std::vector<int> Forward(const t_List& a_rList)
{
    std::vector<int> vValues;
    for (zSItem* pItem = a_rList.Begin(); pItem != a_rList.End(); pItem = t_List::Next(pItem))
        vValues.push_back(pItem->m_iValue);
    return vValues;
}

template <class t_List>
std::vector<int> Backward(const t_List& a_rList)
{
    std::vector<int> vValues;
    for (zSItem* pItem = a_rList.m_ptLast; pItem != nullptr; pItem = t_List::Prev(pItem))
        vValues.push_back(pItem->m_iValue);
    return vValues;
}

// Checks the list's invariants: both walks agree with the length, the ends are
// linked to the markers and every object names this list.
template <class t_List>
void ExpectConsistent(const t_List& a_rList)
{
    const std::vector<int> vForward = Forward(a_rList);
    std::vector<int> vBackward = Backward(a_rList);
    std::reverse(vBackward.begin(), vBackward.end());
    EXPECT_EQ(vForward.size(), a_rList.m_uLength);
    EXPECT_EQ(vForward, vBackward);
    if (a_rList.IsEmpty())
    {
        EXPECT_EQ(a_rList.m_ptFirst, t_List::End());
        EXPECT_EQ(a_rList.m_ptLast, nullptr);
    }
    for (zSItem* pItem = a_rList.Begin(); pItem != a_rList.End(); pItem = t_List::Next(pItem))
        EXPECT_EQ(static_cast<typename t_List::zCNode&>(*pItem).GetList(), &a_rList);
}

bool IsHigherFirst(const zSItem& a_rA, const zSItem& a_rB)
{
    return a_rA.m_iValue > a_rB.m_iValue;
}

bool IsFree(const zSItem& a_rItem)
{
    const zCList::zCNode& rNode = a_rItem;
    return rNode._GetNext() == nullptr && rNode._GetPrev() == nullptr && rNode.GetList() == nullptr;
}

class NodeList : public ::testing::Test
{
public:
    void TearDown() override
    {
        m_oList.Clear();
        m_oOther.Clear();
    }

    zSItem m_aItems[5] = {zSItem(0), zSItem(1), zSItem(2), zSItem(3), zSItem(4)};
    zCList m_oList;
    zCList m_oOther;
};
} // namespace

TEST_F(NodeList, NewListIsEmptyWithEndMarkers)
{
    EXPECT_EQ(m_oList.m_uLength, 0u);
    EXPECT_EQ(reinterpret_cast<zPtrInt>(m_oList.m_ptFirst), ~zPtrInt(0));
    EXPECT_EQ(m_oList.m_ptLast, nullptr);
    EXPECT_TRUE(Forward(m_oList).empty());
    EXPECT_TRUE(Backward(m_oList).empty());
}

TEST_F(NodeList, InsertFirstAndLastIntoEmptyListGiveTheSameState)
{
    zCList oSecond;
    m_oList.InsertFirst(m_aItems[0]);
    oSecond.InsertLast(m_aItems[1]);
    for (zCList* pList : {&m_oList, &oSecond})
    {
        zSItem& rOnly = *pList->m_ptFirst;
        EXPECT_EQ(pList->m_ptLast, &rOnly);
        EXPECT_EQ(static_cast<zCList::zCNode&>(rOnly)._GetNext(), zCList::End());
        EXPECT_EQ(static_cast<zCList::zCNode&>(rOnly)._GetPrev(), nullptr);
    }
    oSecond.Clear();
}

TEST_F(NodeList, InsertionsKeepOrderAndLinks)
{
    m_oList.InsertLast(m_aItems[1]);
    m_oList.InsertFirst(m_aItems[0]);
    m_oList.InsertLast(m_aItems[3]);
    m_oList._Insert(m_aItems[2], &m_aItems[3]);  // before a middle object
    m_oList._Insert(m_aItems[4], zCList::End()); // End() appends
    EXPECT_EQ(Forward(m_oList), (std::vector<int>{0, 1, 2, 3, 4}));
    ExpectConsistent(m_oList);

    zCList oHead;
    zSItem oA(7), oB(8);
    oHead.InsertLast(oA);
    oHead._Insert(oB, oHead.m_ptFirst); // before the head prepends
    EXPECT_EQ(Forward(oHead), (std::vector<int>{8, 7}));
    ExpectConsistent(oHead);
    oHead.Clear();
}

TEST_F(NodeList, InsertBeforeWithOnePositionStacksInReverseCallOrder)
{
    m_oList.InsertLast(m_aItems[0]);
    zSItem* pPosition = zCList::End();
    m_oList.InsertBefore(m_aItems[1], pPosition);
    m_oList.InsertBefore(m_aItems[2], pPosition);
    m_oList.InsertBefore(m_aItems[3], pPosition);
    EXPECT_EQ(Forward(m_oList), (std::vector<int>{0, 3, 2, 1}));
    EXPECT_EQ(pPosition, &m_aItems[3]);
    ExpectConsistent(m_oList);
}

TEST_F(NodeList, RemoveFirstLastAndMiddle)
{
    for (zSItem& rItem : m_aItems)
        m_oList.InsertLast(rItem);
    m_oList.Remove(m_aItems[2]);
    EXPECT_TRUE(IsFree(m_aItems[2]));
    EXPECT_EQ(&m_oList.RemoveFirst(), &m_aItems[0]);
    EXPECT_EQ(&m_oList.RemoveLast(), &m_aItems[4]);
    EXPECT_EQ(Forward(m_oList), (std::vector<int>{1, 3}));
    EXPECT_EQ(static_cast<zCList::zCNode&>(*m_oList.m_ptFirst)._GetPrev(), nullptr);
    EXPECT_EQ(static_cast<zCList::zCNode&>(*m_oList.m_ptLast)._GetNext(), zCList::End());
    ExpectConsistent(m_oList);

    m_oList.Remove(m_aItems[1]);
    m_oList.Remove(m_aItems[3]);
    ExpectConsistent(m_oList); // the exact empty state
    EXPECT_TRUE(IsFree(m_aItems[3]));
}

TEST_F(NodeList, MoveFirstAndLast)
{
    for (int i = 0; i < 3; ++i)
        m_oList.InsertLast(m_aItems[i]);
    m_oList.MoveFirst(m_aItems[0]); // the head: no change
    EXPECT_EQ(Forward(m_oList), (std::vector<int>{0, 1, 2}));
    m_oList.MoveFirst(m_aItems[2]);
    EXPECT_EQ(Forward(m_oList), (std::vector<int>{2, 0, 1}));
    m_oList.MoveLast(m_aItems[2]);
    EXPECT_EQ(Forward(m_oList), (std::vector<int>{0, 1, 2}));
    m_oList.MoveLast(m_aItems[1]);
    EXPECT_EQ(Forward(m_oList), (std::vector<int>{0, 2, 1}));
    ExpectConsistent(m_oList);
}

TEST_F(NodeList, AppendListMovesEverythingInOrder)
{
    m_oList.InsertLast(m_aItems[0]);
    m_oOther.InsertLast(m_aItems[1]);
    m_oOther.InsertLast(m_aItems[2]);
    m_oList.AppendList(m_oOther);
    EXPECT_EQ(Forward(m_oList), (std::vector<int>{0, 1, 2}));
    ExpectConsistent(m_oList);
    ExpectConsistent(m_oOther);

    zCList oEmpty;
    oEmpty.AppendList(m_oList); // into an empty list
    EXPECT_EQ(Forward(oEmpty), (std::vector<int>{0, 1, 2}));
    ExpectConsistent(oEmpty);
    ExpectConsistent(m_oList);
    oEmpty.Clear();
}

TEST_F(NodeList, SortedInsertionPutsTiesAfterTheirEquals)
{
    zSItem oFive(5), oThreeA(3), oThreeB(3), oNewThree(3), oNewFive(5);
    m_oList.InsertLast(oFive);
    m_oList.InsertLast(oThreeA);
    m_oList.InsertLast(oThreeB);
    // A new 3 goes in front of the first 3; a new 5 right after the 5.
    m_oList.InsertSortedT<&IsHigherFirst>(oNewThree);
    m_oList.InsertSortedT<&IsHigherFirst>(oNewFive);
    std::vector<zSItem*> vOrder;
    for (zSItem* p = m_oList.Begin(); p != m_oList.End(); p = zCList::Next(p))
        vOrder.push_back(p);
    EXPECT_EQ(vOrder, (std::vector<zSItem*>{&oFive, &oNewFive, &oNewThree, &oThreeA, &oThreeB}));
    ExpectConsistent(m_oList);
    m_oList.Clear();

    zSItem oLow(1), oHigh(9);
    m_oList.InsertSortedT<&IsHigherFirst>(oLow);  // into an empty list
    m_oList.InsertSortedT<&IsHigherFirst>(oHigh); // before the head
    EXPECT_EQ(Forward(m_oList), (std::vector<int>{9, 1}));
    ExpectConsistent(m_oList);
    m_oList.Clear();
}

TEST_F(NodeList, IndexedAccessAndContains)
{
    for (int i = 0; i < 3; ++i)
        m_oList.InsertLast(m_aItems[i]);
    m_oOther.InsertLast(m_aItems[3]);
    EXPECT_EQ(&m_oList.GetIndexedObject(0), &m_aItems[0]);
    EXPECT_EQ(&m_oList.GetIndexedObject(2), &m_aItems[2]);
    EXPECT_EQ(&m_oList.GetFirstObject(), &m_aItems[0]);
    EXPECT_EQ(&m_oList.GetLastObject(), &m_aItems[2]);
    EXPECT_TRUE(m_oList.Contains(m_aItems[1]));
    EXPECT_FALSE(m_oList.Contains(m_aItems[3]));
}

TEST_F(NodeList, ObjectCanSitInTwoListsOfDifferentIds)
{
    zCList1 oList1;
    m_oList.InsertLast(m_aItems[0]);
    oList1.InsertLast(m_aItems[0]);
    oList1.InsertLast(m_aItems[1]);
    m_oList.Remove(m_aItems[0]);
    EXPECT_TRUE(oList1.Contains(m_aItems[0]));
    EXPECT_EQ(Forward(oList1), (std::vector<int>{0, 1}));
    ExpectConsistent(oList1);
    oList1.Clear();
}

TEST_F(NodeList, InsertingALinkedObjectIsAsserted)
{
    m_oList.InsertLast(m_aItems[0]);
    m_oList.InsertLast(m_aItems[1]);
    zCExpectAssertions oExpect;
    m_oOther.InsertFirst(m_aItems[0]);
    ASSERT_EQ(oExpect.Count(), 2u); // the head has no prev, so only next and list are set
    EXPECT_EQ(oExpect[0].m_sExpanded, "(a_rtObject.zCTNodeListNode<t_Object, t_uId>::_GetNext()) == nullptr");
    EXPECT_EQ(oExpect[0].m_vOperands.at(0).first, "zSizeT((a_rtObject.zCTNodeListNode<t_Object, t_uId>::_GetNext()))");
    EXPECT_EQ(oExpect[1].m_sExpanded, "(a_rtObject.zCTNodeListNode<t_Object, t_uId>::GetList() == 0)");
    EXPECT_NE(oExpect[0].m_sFile.find("Src/Common/Kernel/zCTNodeList"), std::string::npos);
    // The refused insertion left both lists as they were.
    EXPECT_EQ(Forward(m_oList), (std::vector<int>{0, 1}));
    ExpectConsistent(m_oList);
    ExpectConsistent(m_oOther);
}

TEST_F(NodeList, MisuseIsAsserted)
{
    m_oList.InsertLast(m_aItems[0]);
    m_oOther.InsertLast(m_aItems[1]);
    struct zSCase
    {
        const char* m_szName;
        void (*m_pfRun)(NodeList&);
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {"remove from another list", [](NodeList& t) { t.m_oList.Remove(t.m_aItems[1]); },
         "(a_rtObject.zCTNodeListNode<t_Object, t_uId>::GetList() == this)"},
        {"move an object of another list", [](NodeList& t) { t.m_oList.MoveFirst(t.m_aItems[1]); },
         "(a_rtObject.zCTNodeListNode<t_Object, t_uId>::GetList() == this)"},
        {"index past the end", [](NodeList& t) { t.m_oList.GetIndexedObject(1); }, "a_uGreaterValue > a_uLesserValue"},
        {"contains of a free object", [](NodeList& t) { t.m_oList.Contains(t.m_aItems[4]); },
         "a_rtObject.zCNode::IsInList()"},
        {"insert before null", [](NodeList& t) { t.m_oList._Insert(t.m_aItems[4], nullptr); }, "a_ptWhere != NULL"},
    };
    for (const zSCase& rCase : aCases)
    {
        zCExpectAssertions oExpect;
        rCase.m_pfRun(*this);
        EXPECT_TRUE(oExpect.Has(rCase.m_szExpected)) << rCase.m_szName;
        ExpectConsistent(m_oList);
        ExpectConsistent(m_oOther);
    }

    zCList oEmpty;
    zCExpectAssertions oExpect;
    oEmpty.GetFirstObject();
    EXPECT_EQ(oExpect[0].m_sWritten, "0 != m_uLength");
    EXPECT_TRUE(oExpect.Has("Null reference required"));
}

TEST_F(NodeList, IndexPastTheEndReportsBothValues)
{
    m_oList.InsertLast(m_aItems[0]);
    zCExpectAssertions oExpect;
    m_oList.GetIndexedObject(3);
    ASSERT_GE(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].Operand("a_uGreaterValue"), "1");
    EXPECT_EQ(oExpect[0].Operand("a_uLesserValue"), "3");
    EXPECT_EQ(oExpect[0].Operand("a_szGreaterValueName"), "m_uLength");
    EXPECT_EQ(oExpect[0].Operand("a_szLesserValueName"), "a_uIndex");
    EXPECT_TRUE(oExpect.Has("Null reference required"));
}

TEST(NodeListDestruction, DestroyingANonEmptyListIsAssertedAndLeavesTheObjectLinked)
{
    zSItem oItem(1);
    alignas(zCList) unsigned char aStorage[sizeof(zCList)];
    zCList* pList = new (aStorage) zCList();
    pList->InsertLast(oItem);
    {
        zCExpectAssertions oExpect;
        pList->~zCList();
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "0 == m_uLength");
        EXPECT_EQ(oExpect[0].Operand("a_uValA"), "0");
        EXPECT_EQ(oExpect[0].Operand("a_uValB"), "1");
    }
    EXPECT_TRUE(static_cast<zCList::zCNode&>(oItem).IsInList());
}
