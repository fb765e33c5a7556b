// The physics user flags: the static manager that names them and the sets
// stored through it.

#include "Physics/zCPhysicUserFlagsMgr.h"
#include "Serialization/zSerializationTestRoundTrip.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

class zCTestPhysicFlagsHolder : public zISerializable
{
    zMETA_CLASS(zCTestPhysicFlagsHolder, zISerializable, 4930300) public
        : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        return a_rSerializer.SerializeValue(m_oFlags, "flags");
    }

    zCPhysicUserFlagSet m_oFlags;
};

TEST(PhysicUserFlags, OneStaticManagerNamesTheFamilyAndStaysItsInstance)
{
    zCPhysicUserFlagsMgr* pMgr = zCPhysicUserFlagsMgr::GetSinglePtr();
    ASSERT_NE(pMgr, nullptr);
    EXPECT_EQ(pMgr->FindFlagIndex(zCTStrLiteral<char>("Flag 12")), 12u);
    ASSERT_NE(zIFlagsMgr::GetGlobalList(), nullptr);
    EXPECT_EQ(zIFlagsMgr::GetGlobalList()->GetLength(), 1u);
    {
        zCExpectAssertions oExpect;
        zCPhysicUserFlagsMgr oSecond;
        EXPECT_TRUE(oExpect.Has("rpSingle == 0"));
        EXPECT_EQ(zIFlagsMgr::GetGlobalList()->GetLength(), 2u);
    }
    EXPECT_EQ(zCPhysicUserFlagsMgr::GetSinglePtr(), pMgr);
    EXPECT_EQ(zIFlagsMgr::GetGlobalList()->GetLength(), 1u);
}

TEST(PhysicUserFlags, SetsAreStoredThroughTheManager)
{
    zCTestPhysicFlagsHolder oHolder;
    oHolder.m_oFlags.SetFlag(3, true);
    oHolder.m_oFlags.SetFlag(40, true);
    _zExpectSavedTextParts(oHolder, {"{\nu|=0\nu|=1099511627784\nu|=0\nu|=0\n}"});
    _zRoundTripBothFormats(oHolder, [&](const zCTestPhysicFlagsHolder& a_rLoaded)
                           { EXPECT_TRUE(a_rLoaded.m_oFlags == oHolder.m_oFlags); });
    EXPECT_EQ(zGetMetaClass<zCPhysicUserFlagSet>().GetSuperClass(), &zGetMetaClass<zIFlagSet>());
}
