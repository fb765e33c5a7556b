#include "Files/zCDirectoryWatcher.h"
#include "Files/zCFileDateChecker.h"
#include "Files/zFile.h"
#include "zFilesTestSupport.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <poll.h>
#include <thread>

namespace
{
using zCWatchTest = zCFilesTest;

// Whether the watcher reports a change within a second: the notification may come
// a little after the change.
bool _SeesChange(const zCDirectoryWatcher& a_rWatcher)
{
    pollfd oPoll = {a_rWatcher.GetNotificationHandle(), POLLIN, 0};
    ::poll(&oPoll, 1, 1000);
    return a_rWatcher.Check();
}
} // namespace

TEST_F(zCWatchTest, TheDateCheckerLooksOncePerInterval)
{
    WriteRaw("EngineSettings.ini", "[S]\n");
    zCFileDateChecker oChecker(1);
    oChecker.SetPath(zCTString<char>(Path("enginesettings.INI").c_str()), false);
    // The first look sees the existing file; a second one within the interval does
    // not look.
    EXPECT_TRUE(oChecker.IsModified());
    // Dates ahead of the status-change time, which every change here moves to now.
    const zInt64 i64Ahead = zInt64(::time(nullptr)) + 1000;
    ASSERT_TRUE(zFile::SetFileLastModifTime(Path("EngineSettings.ini").c_str(), i64Ahead).IsSuccess());
    EXPECT_FALSE(oChecker.IsModified());
    // After the interval the change shows; an older date counts as well.
    oChecker.m_i64LastCheckTime -= 2;
    EXPECT_TRUE(oChecker.IsModified());
    oChecker.m_i64LastCheckTime -= 2;
    EXPECT_FALSE(oChecker.IsModified());
    ASSERT_TRUE(zFile::SetFileLastModifTime(Path("EngineSettings.ini").c_str(), i64Ahead - 500).IsSuccess());
    oChecker.m_i64LastCheckTime -= 2;
    EXPECT_TRUE(oChecker.IsModified());

    // A file that goes away is date 0 and reports nothing; it comes back once.
    std::filesystem::remove(SystemPath("EngineSettings.ini"));
    oChecker.m_i64LastCheckTime -= 2;
    EXPECT_FALSE(oChecker.IsModified());
    WriteRaw("EngineSettings.ini", "[S]\n");
    oChecker.m_i64LastCheckTime -= 2;
    EXPECT_TRUE(oChecker.IsModified());

    oChecker.Clear();
    EXPECT_TRUE(oChecker.GetPath().IsEmpty());
    zCExpectAssertions oExpect;
    oChecker.SetPath(zCTString<char>(Path("folder\\").c_str()), false);
    EXPECT_EQ(oExpect.Count(), 1u);
}

TEST_F(zCWatchTest, TheWatcherSeesCreationsWritesAndDeletionsInTheTree)
{
    WriteRaw("Res/Sub/old.txt", "old");
    zCDirectoryWatcher oWatcher;
    // A path with doubled separators and "." is watched in its normalised form.
    const std::string sGiven = Path("Res\\\\.\\");
    ASSERT_TRUE(oWatcher.Setup(zCTString<char>(sGiven.c_str()), false));
    EXPECT_EQ(std::string(oWatcher.GetPath().GetBuffer()), sGiven);
    EXPECT_FALSE(oWatcher.Check());

    WriteRaw("Res/new.txt", "new");
    EXPECT_TRUE(_SeesChange(oWatcher));
    EXPECT_FALSE(oWatcher.Check());
    WriteRaw("Res/Sub/old.txt", "changed");
    EXPECT_TRUE(_SeesChange(oWatcher));
    std::filesystem::remove(SystemPath("Res/Sub/old.txt"));
    EXPECT_TRUE(_SeesChange(oWatcher));
    // A folder made after the set-up is watched too.
    std::filesystem::create_directory(SystemPath("Res/Later"));
    EXPECT_TRUE(_SeesChange(oWatcher));
    WriteRaw("Res/Later/file.txt", "x");
    EXPECT_TRUE(_SeesChange(oWatcher));

    oWatcher.Shutdown();
    EXPECT_FALSE(oWatcher.IsSetup());
    EXPECT_TRUE(oWatcher.GetPath().IsEmpty());

    zCStoppedErrors oStopped;
    zCDirectoryWatcher oMissing;
    EXPECT_FALSE(oMissing.Setup(zCTString<char>(Path("None\\").c_str()), true));
    EXPECT_TRUE(oStopped.Has("Error setting up the watch at '" + Path("None\\") + "'"));
}

TEST_F(zCWatchTest, ASetFindsWatchersWithoutCaseAndSettlesBursts)
{
    std::filesystem::create_directories(SystemPath("A"));
    std::filesystem::create_directories(SystemPath("B"));
    zCDirectoryWatcherSet oSet;
    zCDirectoryWatcher* pA = oSet.Add(zCTString<char>(Path("A\\").c_str()));
    ASSERT_NE(pA, nullptr);
    EXPECT_TRUE(pA->IsSetup());
    EXPECT_EQ(oSet.Add(zCTString<char>(Path("a\\").c_str())), pA);
    zCDirectoryWatcher* pB = oSet.Add(zCTString<char>(Path("B\\").c_str()));
    EXPECT_EQ(oSet.Find(zCTString<char>(Path("b\\").c_str())), pB);
    EXPECT_FALSE(oSet.CheckAll());

    WriteRaw("B/x.txt", "x");
    pollfd oPoll = {pB->GetNotificationHandle(), POLLIN, 0};
    ::poll(&oPoll, 1, 1000);
    EXPECT_TRUE(oSet.CheckAll());

    // With the settle option a burst is reported once, after it has been quiet.
    oSet.SetSettleOption(true);
    WriteRaw("A/y.txt", "y");
    oPoll.fd = pA->GetNotificationHandle();
    ::poll(&oPoll, 1, 1000);
    EXPECT_FALSE(oSet.CheckAll());
    EXPECT_NE(oSet.m_u64SettleDeadline, 0u);
    // The deadline reached: reported once.
    oSet.m_u64SettleDeadline = 1;
    EXPECT_TRUE(oSet.CheckAll());
    EXPECT_FALSE(oSet.CheckAll());

    oSet.Remove(zCTString<char>(Path("A\\").c_str()));
    EXPECT_EQ(oSet.Find(zCTString<char>(Path("A\\").c_str())), nullptr);
    EXPECT_EQ(oSet.m_vpWatchers.GetLength(), 1u);
    oSet.Clear();
    EXPECT_TRUE(oSet.m_vpWatchers.IsEmpty());
}
