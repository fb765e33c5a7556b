#include "Basis/zBasisCommon.h"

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
