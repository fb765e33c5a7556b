#include "zResourceTestSupport.h"

#include "Resource/zCResourceApplication.h"
#include "Resource/zCResourceApplicationSettingsSection.h"
#include "Serialization/zCApplicationSettings.h"

#include <filesystem>
#include <unistd.h>

namespace
{
using zCResourceApplicationTest = zCResourceTest;
} // namespace

TEST_F(zCResourceApplicationTest, AcceptsTheResourceLevelAndFindsTheOrdFolder)
{
    const std::string sParent = std::filesystem::path(m_sSystemRoot).parent_path().parent_path().string();
    std::filesystem::create_directories(sParent + "/OrdResources");
    zCResourceApplication oApplication(zCTStrLiteral<char>("KrumbsResources\\"));
    // An empty value is no value: the root is not the executable's own folder.
    const char* aszEmpty[] = {"krumbs", "-ord="};
    oApplication.GetCommandLine().Build(2, aszEmpty);
    EXPECT_EQ(zToStd(oApplication.GetResourceFolderName()), "KrumbsResources\\");
    const char* aszArgs[] = {"krumbs", "-ord=OrdResources\\"};
    oApplication.GetCommandLine().Build(2, aszArgs);
    EXPECT_TRUE(oApplication.IsKind(zIApplication::eKind_Kernel));
    EXPECT_TRUE(oApplication.IsKind(zIApplication::eKind_Resource));
    EXPECT_FALSE(oApplication.IsKind(zIApplication::eKind_Engine));
    EXPECT_EQ(zToStd(oApplication.GetResourceFolderName()), "OrdResources\\");

    // The start-up step searches for that folder, here from the current directory.
    const std::filesystem::path oPrevious = std::filesystem::current_path();
    std::filesystem::current_path(sParent);
    _zInitTermResourceRoot(true);
    std::filesystem::current_path(oPrevious);
    EXPECT_EQ(zToStd(zCArchiveManager::GetRootDirectory()), zCFilesTest::ToEngine(sParent) + "\\OrdResources\\");
    Manager()._InitRoot(zCTStr<char>(m_sRoot.c_str()));
}

// A folder name typed without its final separator, or with "/", still names a
// directory for the root search.
TEST(zCResourceApplicationFolderName, CommandLineNamesBecomeDirectoryNames)
{
    const std::pair<const char*, const char*> aCases[] = {
        {"Ord\\", "Ord\\"}, {"Ord", "Ord\\"}, {"Ord/", "Ord\\"}, {"../Up/Ord", "..\\Up\\Ord\\"}, {"", ""}};
    for (const auto& [szValue, szExpected] : aCases)
    {
        zCTString<char> sName(szValue);
        zCResourceApplication::CleanResourceFolderName(sName);
        EXPECT_EQ(zToStd(sName), szExpected) << szValue;
    }
}

TEST_F(zCResourceApplicationTest, SettingsAreSavedAndLoadedUnderTheRoot)
{
    zCResourceApplication oApplication(zCTStrLiteral<char>("KrumbsResources\\"));
    _zInitTermResourceSettingsSection(true);
    ASSERT_NE(zCApplicationSettings::FindSectionT<zCResourceApplicationSettingsSection>(), nullptr);
    EXPECT_EQ(zToStd(zGetMetaClass<zCResourceApplicationSettingsSection>().GetLabel()), "Resources");
    EXPECT_EQ(zGetMetaClass<zCResourceApplicationSettingsSection>().GetId(), 1941661u);
    ASSERT_TRUE(zCResourceApplication::SaveApplicationSettings(false).IsSuccess());
    ASSERT_TRUE(zCResourceApplication::SaveApplicationSettings(true).IsSuccess());
    EXPECT_TRUE(std::filesystem::exists(SystemPath("ApplicationSettings.ot")));
    EXPECT_TRUE(std::filesystem::exists(SystemPath("ApplicationSettings.ob")));

    // The load reads the text file whatever it is asked.
    zCApplicationSettings::DeleteAllSections();
    std::filesystem::remove(SystemPath("ApplicationSettings.ob"));
    ASSERT_TRUE(zCResourceApplication::LoadApplicationSettings(true).IsSuccess());
    EXPECT_NE(zCApplicationSettings::FindSectionT<zCResourceApplicationSettingsSection>(), nullptr);

    // A missing file: reported, and the settings start empty.
    std::filesystem::remove(SystemPath("ApplicationSettings.ot"));
    zCStoppedErrors oStopped;
    _zInitTermSetupApplicationSettings(true);
    EXPECT_TRUE(oStopped.Has("Could not load application settings"));
    EXPECT_TRUE(oStopped.Has("Error loading application settings"));
    EXPECT_EQ(zCApplicationSettings::FindSectionT<zCResourceApplicationSettingsSection>(), nullptr);
}

TEST_F(zCResourceApplicationTest, LowMemoryFlushesWhatNobodyHolds)
{
    WriteResource("_Cooking/Arch/parent.ot.TestResource.gen", "parent", true, "Arch", "child.ot");
    WriteResource("_Cooking/Arch/child.ot.TestResource.gen", "child", true);
    WriteResource("_Cooking/Arch/kept.ot.TestResource.gen", "kept", true);
    ScanArchives();
    zCResourceApplication oApplication(zCTStrLiteral<char>("KrumbsResources\\"));
    Load("Arch", "parent.ot");
    zCTResourcePtr<zCTestResource> oKept = Load("Arch", "kept.ot");
    oApplication.OnLowMemory();
    EXPECT_TRUE(Logged("Resource Count BEFORE FLUSH : 3 files + 0 dynamics"));
    EXPECT_TRUE(Logged("Resource Count AFTER FLUSH : 1 files + 0 dynamics"));
    EXPECT_TRUE(Logged("Flushed : 2 files and 0 dynamics"));
    oApplication.OnLowMemory();
    EXPECT_TRUE(Logged("Flushed : 0 files and 0 dynamics"));
}
