// The tables a save starts from: every object reached through pointers, once, in
// the order met, and the order in which the objects serialize themselves.

#include "Serialization/zCTextSaver.h"
#include "Serialization/zSTSerialize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string g_sParsed;
} // namespace

// A named node with two pointers; serializing it records its name.
class zCTestNode : public zISerializable
{
    zMETA_CLASS(zCTestNode, zISerializable, 4200040) public : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        g_sParsed += m_cName;
        if (a_rSerializer.SerializeValue(m_pFirst, "first").IsFailure() ||
            a_rSerializer.SerializeValue(m_pSecond, "second").IsFailure())
            return zFailure;
        return zSuccess;
    }

    char m_cName = '?';
    zCTestNode* m_pFirst = nullptr;
    zCTestNode* m_pSecond = nullptr;
};

namespace
{
// Runs the parse that starts every save; the names of the object table.
std::string _Parse(zCTestNode& a_rMain, zCTextSaver& a_rSaver)
{
    g_sParsed.clear();
    EXPECT_TRUE(a_rSaver.zISerializer::ProcessObjectAndPointers(a_rMain, "").IsSuccess());
    std::string sTable;
    for (zISerializable* pObject : _zItems(a_rSaver.m_vpExistingObjects))
        sTable += static_cast<zCTestNode*>(pObject)->m_cName;
    return sTable;
}
} // namespace

TEST(DependencyParserTest, ObjectsAreListedInTheOrderMetAndParsedLastFoundFirst)
{
    zCTestNode aNodes[4];
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        aNodes[uIndex].m_cName = char('A' + uIndex);
    zCTestNode &rA = aNodes[0], &rB = aNodes[1], &rC = aNodes[2], &rD = aNodes[3];
    rA.m_pFirst = &rB;
    rA.m_pSecond = &rC;
    rB.m_pFirst = &rD;

    zCTextSaver oSaver;
    EXPECT_EQ(_Parse(rA, oSaver), "BCD");
    EXPECT_EQ(g_sParsed, "ACBD");
    // One class and its base, each once, the object's own first.
    ASSERT_EQ(oSaver.m_vExistingClasses.GetLength(), 2u);
    EXPECT_EQ(oSaver.m_vExistingClasses[0].m_uId, 4200040u);
    EXPECT_EQ(oSaver.m_vExistingClasses[1].m_uId, zISerializable::MetaClass().GetId());
}

TEST(DependencyParserTest, ACycleListsAndParsesEachObjectOnce)
{
    zCTestNode aNodes[3];
    for (zUInt uIndex = 0; uIndex < 3; ++uIndex)
        aNodes[uIndex].m_cName = char('A' + uIndex);
    zCTestNode &rA = aNodes[0], &rB = aNodes[1], &rC = aNodes[2];
    rA.m_pFirst = &rB;
    rB.m_pFirst = &rC;
    rC.m_pFirst = &rB;
    rC.m_pSecond = &rA; // the main object never enters the table

    zCTextSaver oSaver;
    EXPECT_EQ(_Parse(rA, oSaver), "BC");
    EXPECT_EQ(g_sParsed, "ABC");
}
