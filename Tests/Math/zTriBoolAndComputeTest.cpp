#include "Math/zCTriBool.h"
#include "Math/zCVec3ValueCompute.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

using namespace zMathTest;

TEST(TriBool, ResolvesAgainstTheDefaultTable)
{
    struct zSCase
    {
        zCTriBool::EType m_eValue;
        bool m_bValue, m_bDefault;
        bool m_bOrDefault, m_bOr, m_bAnd;
    };
    const zSCase aCases[] = {
        {zCTriBool::False, true, true, false, true, false},   {zCTriBool::False, false, true, false, false, false},
        {zCTriBool::True, false, false, true, true, false},   {zCTriBool::True, true, false, true, true, true},
        {zCTriBool::Default, false, true, true, true, false}, {zCTriBool::Default, true, false, false, true, false},
        {zCTriBool::Default, true, true, true, true, true},
    };
    for (const zSCase& rCase : aCases)
    {
        const zCTriBool oVal(rCase.m_eValue);
        EXPECT_EQ(oVal.GetOrDefault(rCase.m_bDefault), rCase.m_bOrDefault) << rCase.m_eValue;
        EXPECT_EQ(oVal.ApplyOr(rCase.m_bValue, rCase.m_bDefault), rCase.m_bOr) << rCase.m_eValue;
        EXPECT_EQ(oVal.ApplyAnd(rCase.m_bValue, rCase.m_bDefault), rCase.m_bAnd) << rCase.m_eValue;
    }
    EXPECT_EQ(zCTriBool().m_eValue, zCTriBool::Default);
    EXPECT_EQ(zCTriBool(true).m_eValue, zCTriBool::True);
    EXPECT_EQ(zCTriBool(false).m_eValue, zCTriBool::False);
}

TEST(TriBool, EditorSettersActLikeRadioButtons)
{
    zCTriBool oVal;
    oVal.UiSetIsTrue(false);
    EXPECT_TRUE(oVal.UiGetIsTrue());
    EXPECT_FALSE(oVal.UiGetIsDefault() || oVal.UiGetIsFalse());
    oVal.UiSetIsFalse(false);
    EXPECT_TRUE(oVal.UiGetIsFalse());
    oVal.UiSetIsDefault(false);
    EXPECT_TRUE(oVal.UiGetIsDefault());
}

TEST(TriBool, InvalidValuesAreReportedAndPrinted)
{
    EXPECT_EQ(Text<char>(zCTriBool(true)), "[True]");
    EXPECT_EQ(Text<char>(zCTriBool(false)), "[False]");
    EXPECT_EQ(Text<wchar_t>(zCTriBool()), L"[Default]");

    zCExpectAssertions oExpect;
    const zCTriBool oBad(zCTriBool::EType(3));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "zInt(a_eVal) < zInt(zCTriBool::_Count)");
    EXPECT_EQ(oBad.m_eValue, 3u); // stored unchanged
    EXPECT_FALSE(oBad.IsValidValue());
    EXPECT_EQ(Text<char>(oBad), "[3]");
    oExpect.Clear();
    EXPECT_TRUE(oBad.GetOrDefault(true));
    EXPECT_FALSE(oBad.ApplyAnd(true, false));
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "false");
    EXPECT_EQ(oExpect[0].Operand("a_bDefaultValue"), "true");
    EXPECT_EQ(oExpect[0].Operand("zUInt(m_eValue)"), "3");
}

TEST(ValueCompute, ZeroTestFollowsTheMode)
{
    zCVec3ValueCompute oCompute;
    EXPECT_EQ(oCompute.GetClassId(), 283701250u);
    EXPECT_EQ(oCompute.m_eMode, zSAxisValueComputeMode::Single);
    EXPECT_TRUE(oCompute.IsZero());
    oCompute.m_eMode = zSAxisValueComputeMode::Separate;
    EXPECT_TRUE(oCompute.IsZero());

    oCompute.m_eMode = zSAxisValueComputeMode::Single;
    oCompute.m_AxisRanges.m_v3Max = zCVec3(0.0f, 2.0f, 0.0f);
    EXPECT_TRUE(oCompute.IsZero()); // the single range is still 0
    oCompute.m_eMode = zSAxisValueComputeMode::Separate;
    EXPECT_FALSE(oCompute.IsZero());

    EXPECT_STREQ(zSAxisValueComputeMode::GetName(zSAxisValueComputeMode::Single), "Single");
    EXPECT_STREQ(zSAxisValueComputeMode::GetName(zSAxisValueComputeMode::Separate), "Separate");
    zCExpectAssertions oExpect;
    zSAxisValueComputeMode::GetName(zSAxisValueComputeMode::_Count);
    EXPECT_TRUE(oExpect.Has("a_uVal < zUInt(t_EnumStruct::_Count)"));
}

TEST(ValueCompute, SingleRangeIsDerivedFromTheXComponents)
{
    zCVec3ValueCompute oCompute;
    oCompute.m_eMode = zSAxisValueComputeMode::Separate;
    oCompute.m_AxisRanges.m_v3Min = zCVec3(1.0f, 2.0f, 3.0f);
    oCompute.m_AxisRanges.m_v3Max = zCVec3(4.0f, 5.0f, 6.0f);
    oCompute.DeriveSingleRange();
    EXPECT_EQ(oCompute.m_SingleRange.m_tMin, 1.0f);
    EXPECT_EQ(oCompute.m_SingleRange.m_tMax, 4.0f);

    const zCVec3ValueCompute oCopy(oCompute);
    EXPECT_EQ(oCopy.m_eMode, zSAxisValueComputeMode::Separate);
    EXPECT_EQ(oCopy.m_AxisRanges.m_v3Max, zCVec3(4.0f, 5.0f, 6.0f));

    zCExpectAssertions oExpect;
    oCompute.m_AxisRanges.m_v3Min.m_fX = 9.0f;
    oCompute.DeriveSingleRange();
    EXPECT_TRUE(oExpect.Has("a_tMin <= a_tMax"));
}
