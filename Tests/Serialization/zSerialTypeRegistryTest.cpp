// Serial types joining and leaving sets, and serial fields joining and leaving
// classes: the membership links and the assertions that guard them.

#include "Serialization/zCSerialClass.h"
#include "Serialization/zCSerialTypeSet.h"

#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

namespace
{
// Counts its destructions.
class zCTestSerialType : public zISerialType
{
public:
    zCTestSerialType(zUInt32 a_uId, zInt& a_riDestroyed) : zISerialType(a_uId), m_riDestroyed(a_riDestroyed) {}
    ~zCTestSerialType() override { ++m_riDestroyed; }

private:
    zInt& m_riDestroyed;
};
} // namespace

TEST(SerialTypeRegistryTest, SetsFindTheFirstTypeOfAnIdAndDestroyWhatTheyHold)
{
    zInt iDestroyed = 0;
    zCSerialTypeSet oSet;
    oSet.Clear();
    EXPECT_EQ(oSet.FindType(5), nullptr);
    auto* pFirst = new zCTestSerialType(5, iDestroyed);
    auto* pSeven = new zCTestSerialType(7, iDestroyed);
    auto* pSecond = new zCTestSerialType(5, iDestroyed);
    oSet._AddType(*pFirst);
    oSet._AddType(*pSeven);
    oSet._AddType(*pSecond);
    EXPECT_EQ(pSeven->_GetTypeSet(), &oSet);
    EXPECT_EQ(oSet.FindType(5), pFirst);
    EXPECT_EQ(oSet.FindType(7), pSeven);
    EXPECT_EQ(oSet.FindType(9), nullptr);

    oSet.Clear();
    EXPECT_EQ(iDestroyed, 3);
    EXPECT_TRUE(oSet.GetTypes().IsEmpty());
    oSet._AddType(*new zCTestSerialType(1, iDestroyed));
    EXPECT_NE(oSet.FindType(1), nullptr);
}

TEST(SerialTypeRegistryTest, ATypeBelongsToOneSetAtATime)
{
    zInt iDestroyed = 0;
    zCSerialTypeSet oSetA;
    zCSerialTypeSet oSetB;
    zCTestSerialType* pType = new zCTestSerialType(3, iDestroyed);
    oSetA._AddType(*pType);
    {
        zCExpectAssertions oExpect;
        oSetA._AddType(*pType);
        oSetB._AddType(*pType);
        oSetB._RemoveType(*pType);
        ASSERT_EQ(oExpect.Count(), 3u);
        EXPECT_EQ(oExpect[0].m_sWritten, "a_rType._GetTypeSet() == 0");
        EXPECT_EQ(oExpect[1].m_sWritten, "a_rType._GetTypeSet() == 0");
        EXPECT_EQ(oExpect[2].m_sWritten, "a_rType._GetTypeSet() == this");
    }
    EXPECT_EQ(oSetA.GetTypes().GetLength(), 1u);
    EXPECT_EQ(pType->_GetTypeSet(), &oSetA);

    // Removed, the type is the caller's again and may join another set.
    oSetA._RemoveType(*pType);
    EXPECT_EQ(pType->_GetTypeSet(), nullptr);
    EXPECT_TRUE(oSetA.GetTypes().IsEmpty());
    oSetB._AddType(*pType);
    EXPECT_EQ(oSetB.FindType(3), pType);
    {
        zCExpectAssertions oExpect;
        pType->_SetTypeSet(&oSetA);
        EXPECT_TRUE(oExpect.Has("m_pSet == 0"));
    }
    pType->_SetTypeSet(nullptr);
    pType->_SetTypeSet(&oSetB);
    EXPECT_EQ(iDestroyed, 0);
}

TEST(SerialTypeRegistryTest, ClassesListFieldsNewestFirstAndReleaseThem)
{
    zCSerialField oA, oB, oC;
    {
        zCSerialClass oClass(11);
        oClass.AddField(oA);
        oClass.AddField(oB);
        oClass.AddField(oC);
        const auto& rlFields = oClass.GetFields();
        ASSERT_EQ(rlFields.GetLength(), 3u);
        EXPECT_EQ(&rlFields.GetIndexedObject(0), &oC);
        EXPECT_EQ(&rlFields.GetIndexedObject(1), &oB);
        EXPECT_EQ(&rlFields.GetIndexedObject(2), &oA);
        EXPECT_EQ(oB.m_pClass, &oClass);

        zCSerialClass oOther(12);
        {
            zCExpectAssertions oExpect;
            oOther.AddField(oA);
            oOther.RemoveField(oA);
            ASSERT_EQ(oExpect.Count(), 2u);
            EXPECT_EQ(oExpect[0].m_sWritten, "a_rField.m_pClass == 0");
            EXPECT_EQ(oExpect[1].m_sWritten, "a_rField.m_pClass == this");
        }
        EXPECT_EQ(oA.m_pClass, &oClass);
        oClass.RemoveField(oB);
        EXPECT_EQ(oB.m_pClass, nullptr);
        EXPECT_EQ(rlFields.GetLength(), 2u);
    }
    EXPECT_EQ(oA.m_pClass, nullptr);
    EXPECT_EQ(oC.m_pClass, nullptr);
    EXPECT_FALSE(oA.IsInList());
    EXPECT_FALSE(oC.IsInList());
}
