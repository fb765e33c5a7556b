#include "Basis/zBasisCommon.h"
#include "Basis/zSDirectionnalLightType.h"
#include "Basis/zSLightRenderPipeline.h"

#include "Kernel/zCTStr.h"
#include "Kernel/zStringFormat.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

TEST(zSGameCheck, LabelsNameTheThreeRuns)
{
    EXPECT_STREQ(zSGameCheck::GetLabel(zSGameCheck::PreStart).GetBuffer(), "Pre-start");
    EXPECT_STREQ(zSGameCheck::GetLabel(zSGameCheck::PostStart).GetBuffer(), "Post-start");
    EXPECT_STREQ(zSGameCheck::GetLabel(zSGameCheck::SaveGame).GetBuffer(), "Save game");
}

TEST(zSGameCheck, WrittenIntoAStringAKindAppendsItsLabel)
{
    zCTString<char> sNarrow("check ");
    zStringFormat(sNarrow, "{0}", zSGameCheck::PostStart);
    EXPECT_STREQ(sNarrow.GetBuffer(), "check Post-start");
    zCTString<wchar_t> sWide;
    zStringFormat(sWide, L"{0}!", zSGameCheck::SaveGame);
    EXPECT_STREQ(sWide.GetBuffer(), L"Save game!");

    zCExpectAssertions oExpect;
    zSGameCheck::GetLabel(zSGameCheck::_Count);
    EXPECT_TRUE(oExpect.Has("a_eVal < zSGameCheck::_Count"));
}

TEST(LightEnumerations, NameEveryValueAndReportOneBeyond)
{
    EXPECT_STREQ(zSDirectionnalLightType::GetName(zSDirectionnalLightType::Boxed).GetBuffer(), "Boxed");
    EXPECT_STREQ(zSDirectionnalLightType::GetName(zSDirectionnalLightType::Global).GetBuffer(), "Global");
    const char* const aszPipelines[] = {"None", "Forward", "Deferred", "Forward & Deferred"};
    for (zUInt uVal = 0; uVal < zSLightRenderPipeline::_Count; ++uVal)
        EXPECT_STREQ(zSLightRenderPipeline::GetName(uVal).GetBuffer(), aszPipelines[uVal]);

    zCExpectAssertions oExpect;
    EXPECT_STREQ(zSLightRenderPipeline::GetName(4).GetBuffer(), "None");
    EXPECT_STREQ(zSDirectionnalLightType::GetName(2).GetBuffer(), "Boxed");
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uVal < zUInt(t_EnumStruct::_Count)");
}
