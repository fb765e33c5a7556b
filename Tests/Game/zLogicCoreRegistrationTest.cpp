// The classes of the spawning and settings layer of the game objects, as start-up
// registers them.

#include "Game/zCGameApplicationSettingsSection.h"
#include "Game/zCPerformanceProfileSelector.h"
#include "Game/zCSpawnData.h"
#include "Game/zCSpawnableSettings.h"
#include "Game/zCSpawner.h"
#include "Support/zTestMetaRecords.h"

TEST(LogicCoreRegistration, RowsAreFoundByTheirIds)
{
    zExpectClassRows({
        {337526515, "zCGameApplicationSettingsSection", "zIApplicationSettingsSection", false, true},
        {270037719, "zCPerformanceProfileSelector", "zISerializable", false, true},
        {205152170, "zCSpawnable", nullptr, false, false},
        {205152176, "zCSpawnableSettings", "zISerializable", false, true},
        {205152173, "zCSpawnData", "zISerializable", false, true},
        {205236841, "zCSpawner", nullptr, false, false},
    });
}

TEST(LogicCoreRegistration, VersionsAndCreationThroughTheMetaClasses)
{
    EXPECT_EQ(zGetMetaClass<zCPerformanceProfileSelector>().GetVersion(), (zSMetaClassVersion{0, 0}));
    EXPECT_EQ(zGetMetaClass<zCGameApplicationSettingsSection>().GetVersion(), (zSMetaClassVersion{1, 2}));
    EXPECT_EQ(zGetMetaClass<zCSpawnData>().GetVersion(), (zSMetaClassVersion{1, 0}));

    zCPerformanceProfileSelector* pSelector =
        zGetMetaClass<zCPerformanceProfileSelector>().CreateObjectPtrT<zCPerformanceProfileSelector>();
    ASSERT_NE(pSelector, nullptr);
    EXPECT_EQ(pSelector->GetProfileMask(), 0xFFFF);
    pSelector->SetProfileMask(0x0005);
    zCPerformanceProfileSelector* pCopy =
        zGetMetaClass<zCPerformanceProfileSelector>().CreateObjectCopyPtrT<zCPerformanceProfileSelector>(*pSelector);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetProfileMask(), 0x0005);
    delete pSelector;
    delete pCopy;

    zCGameApplicationSettingsSection* pSection =
        zGetMetaClass<zCGameApplicationSettingsSection>().CreateObjectPtrT<zCGameApplicationSettingsSection>();
    ASSERT_NE(pSection, nullptr);
    EXPECT_EQ(pSection->GetSectoSpawnPerFrame(), 150u);
    delete pSection;
}
