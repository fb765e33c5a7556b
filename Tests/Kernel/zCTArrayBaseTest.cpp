#include "Kernel/zCTArrayBase.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(FixedArray, IndexIsTestedAgainstTheLength)
{
    zCTArrayBase<int, 4> aiValues;
    aiValues.Fill(0);
    aiValues[3] = 7;
    EXPECT_EQ(aiValues.m_atObjects[3], 7);

    zCExpectAssertions oExpect;
    int& riOut = aiValues[4];
    const zCTArrayBase<int, 4>& raiConst = aiValues;
    const int& riConstOut = raiConst[9];
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uGreaterValue > a_uLesserValue");
    EXPECT_EQ(oExpect[0].Operand("a_uGreaterValue"), "4");
    EXPECT_EQ(oExpect[0].Operand("a_uLesserValue"), "4");
    EXPECT_EQ(oExpect[0].Operand("a_szGreaterValueName"), "t_uLength");
    EXPECT_EQ(oExpect[0].Operand("a_szLesserValueName"), "a_uIndex");
    EXPECT_NE(oExpect[0].Operand("a_rCodeRef").find("zCTArrayBase.h("), std::string::npos);
    EXPECT_NE(oExpect[0].Operand("a_rCodeRef").find("operator[]"), std::string::npos);
    EXPECT_EQ(oExpect[1].Operand("a_uLesserValue"), "9");
    // After a continued failure the access stays inside the array.
    EXPECT_EQ(&riOut, &aiValues.m_atObjects[3]);
    EXPECT_EQ(&riConstOut, &aiValues.m_atObjects[3]);

    zCTArrayBase<char, 1> acSingle;
    acSingle[0] = 'x';
    oExpect.Clear();
    acSingle[1];
    EXPECT_EQ(oExpect.Count(), 1u);
}

TEST(FixedArray, FillCompareAndFind)
{
    zCTArrayBase<int, 5> aiValues;
    aiValues.Fill(3);
    EXPECT_TRUE(aiValues.AreAllEqual());
    aiValues[2] = 9;
    aiValues.Fill(aiValues[2]); // the value is one of the elements
    EXPECT_TRUE(aiValues.AreAllEqual());
    EXPECT_EQ(aiValues[0], 9);

    zCTArrayBase<float, 3> afValues;
    afValues.Fill(1.0f);
    afValues[1] = std::nanf("");
    EXPECT_FALSE(afValues.AreAllEqual());
    afValues[1] = 1.0f;
    afValues[2] = 2.0f;
    EXPECT_FALSE(afValues.AreAllEqual());

    const int aiSource[] = {4, 6, 8, 6, 2};
    for (zUInt uIndex = 0; uIndex < 5; ++uIndex)
        aiValues[uIndex] = aiSource[uIndex];
    zUInt uFound = 99;
    EXPECT_TRUE(aiValues.Find(6, &uFound));
    EXPECT_EQ(uFound, 1u); // the lower of two
    EXPECT_TRUE(aiValues.Find(2));
    EXPECT_FALSE(aiValues.Find(5, &uFound));
    EXPECT_EQ(uFound, 1u);
}

TEST(FixedArray, CopiesGiveEachElementItsOwnValue)
{
    zCTArrayBase<std::string, 3> asSource;
    asSource.Fill("tile");
    asSource[1] = "wall";
    zCTArrayBase<std::string, 3> asCopy(asSource);
    zCTArrayBase<std::string, 3> asAssigned;
    asAssigned = asSource;
    asCopy[1] += "s";
    asAssigned[0].clear();
    EXPECT_EQ(asSource[0], "tile");
    EXPECT_EQ(asSource[1], "wall");
    EXPECT_EQ(asCopy[1], "walls");
    EXPECT_EQ(asAssigned[1], "wall");
}
