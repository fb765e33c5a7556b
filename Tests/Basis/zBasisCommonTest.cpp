#include "Basis/zBasisCommon.h"

#include "Kernel/zCTStr.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

TEST(zSGameCheck, LabelsNameTheThreeRuns)
{
    EXPECT_STREQ(zSGameCheck::GetLabel(zSGameCheck::PreStart).GetBuffer(), "Pre-start");
    EXPECT_STREQ(zSGameCheck::GetLabel(zSGameCheck::PostStart).GetBuffer(), "Post-start");
    EXPECT_STREQ(zSGameCheck::GetLabel(zSGameCheck::SaveGame).GetBuffer(), "Save game");
}
