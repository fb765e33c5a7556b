#include "Files/zProcessHelpers.h"
#include "Files/zTextFileSection.h"
#include "Kernel/zPlatform.h"
#include "zFilesTestSupport.h"

#include <unistd.h>

namespace
{
using zCProcessHelpersTest = zCFilesTest;
using zCTextFileSectionTest = zCFilesTest;

zCTStr<char> _View(const std::string& a_sText)
{
    return zCTStr<char>(a_sText.c_str(), zUInt(a_sText.size()));
}

// Restores the current directory that a waited run changes.
class zCKeepCurrentDirectory
{
public:
    zCKeepCurrentDirectory() : m_oPath(std::filesystem::current_path()) {}
    ~zCKeepCurrentDirectory() { std::filesystem::current_path(m_oPath); }

private:
    std::filesystem::path m_oPath;
};

TEST_F(zCProcessHelpersTest, WaitedRunCapturesOutputAndExitCode)
{
    const zCKeepCurrentDirectory oKeep;
    // A program in a folder whose name has a space.
    WriteRaw("with space/run.sh", "#!/bin/sh\necho \"out $1\"\necho err >&2\nexit $2\n");
    std::filesystem::permissions(SystemPath("with space/run.sh"), std::filesystem::perms::owner_all);
    zCTString<char> sOut("old");
    zCTString<char> sErr;
    int iExitCode = -1;
    EXPECT_TRUE(
        zPlatform::ExecuteProcess(_View(Path("with space/run.sh")), "a 0", true, &sOut, &sErr, &iExitCode, nullptr, 0));
    EXPECT_EQ(std::string(sOut.GetBuffer()), "out a\n");
    EXPECT_EQ(std::string(sErr.GetBuffer()), "err\n");
    EXPECT_EQ(iExitCode, 0);
    // The process now runs in the program's folder.
    EXPECT_EQ(std::filesystem::current_path().string() + "/", SystemPath("with space/"));

    EXPECT_FALSE(
        zPlatform::ExecuteProcess(_View(Path("with space/run.sh")), "b 3", true, &sOut, nullptr, &iExitCode, "", 0));
    EXPECT_EQ(std::string(sOut.GetBuffer()), "out b\n");
    EXPECT_EQ(iExitCode, 3);

    // A child that outlives the time-out is ended and counts as exit code 0.
    WriteRaw("slow.sh", "#!/bin/sh\nsleep 5\nexit 4\n");
    std::filesystem::permissions(SystemPath("slow.sh"), std::filesystem::perms::owner_all);
    EXPECT_TRUE(zPlatform::ExecuteProcess(_View(Path("slow.sh")), nullptr, true, nullptr, nullptr, &iExitCode, nullptr,
                                          200000));
    EXPECT_EQ(iExitCode, 0);

    // A program that cannot start leaves the outputs alone.
    iExitCode = 7;
    EXPECT_FALSE(
        zPlatform::ExecuteProcess(_View(Path("missing")), nullptr, true, &sOut, &sErr, &iExitCode, nullptr, 0));
    EXPECT_EQ(std::string(sOut.GetBuffer()), "out b\n");
    EXPECT_EQ(iExitCode, 7);
}

TEST_F(zCProcessHelpersTest, ShellRunTakesNoOutputPointers)
{
    WriteRaw("touch.sh", "#!/bin/sh\ntouch \"$1\"\n");
    std::filesystem::permissions(SystemPath("touch.sh"), std::filesystem::perms::owner_all);
    int iExitCode = 5;
    EXPECT_TRUE(zPlatform::ExecuteProcess(_View(Path("touch.sh")), SystemPath("touched").c_str(), false, nullptr,
                                          nullptr, &iExitCode, nullptr, 0));
    EXPECT_EQ(iExitCode, 5);
    for (int iTry = 0; iTry < 200 && !Exists("touched"); ++iTry)
        ::usleep(10000);
    EXPECT_TRUE(Exists("touched"));

    zCTString<char> sOut;
    zCExpectAssertions oExpect;
    zPlatform::ExecuteProcess(_View(Path("touch.sh")), SystemPath("touched").c_str(), false, &sOut, nullptr, nullptr,
                              nullptr, 0);
    EXPECT_EQ(oExpect.Count(), 1u);
}

TEST(zExportFileNameTest, FilterExtensionsAndChosenNames)
{
    zCTVector<zCTString<char>> vExtensions;
    _zGetFilterExtensions(zCTStrLiteral<char>("All Files/*.*/Curves/*.curve/Meshes/*.obj"), vExtensions);
    ASSERT_EQ(vExtensions.GetLength(), 2u);
    EXPECT_EQ(std::string(vExtensions[0].GetBuffer()), ".curve");
    EXPECT_EQ(std::string(vExtensions[1].GetBuffer()), ".obj");

    const zCTStrLiteral<char> sFilter("Curves/*.curve");
    struct zSCase
    {
        const char* m_szChosen;
        const char* m_szResult;
    };
    const zSCase aoCases[] = {
        {"C:\\Out\\a.cu", "C:\\Out\\a.curve"},
        {"C:\\Out\\\\b\\..\\a.txt", "C:\\Out\\a.txt"},
        {"C:\\Out\\a@b.txt", "C:\\Out\\a@b.txt"},
        {"C:\\Out\\100%.txt", ""},
        {"C:\\Out\\\xC3\xA9.txt", ""},
    };
    for (const zSCase& rCase : aoCases)
    {
        SCOPED_TRACE(rCase.m_szChosen);
        EXPECT_EQ(std::string(_zCompleteExportFileName(zCTStr<char>(rCase.m_szChosen), sFilter).GetBuffer()),
                  rCase.m_szResult);
    }
    EXPECT_TRUE(zPlatform::GetExportFileName("a.txt").IsEmpty());
}

TEST_F(zCTextFileSectionTest, InsertsReplacesAndKeepsTheRest)
{
    const zCTStrLiteral<char> sStart("//S\n");
    const zCTStrLiteral<char> sEnd("//E\n");
    // No section: at the end, with no line break added.
    WriteRaw("a.txt", "head");
    ASSERT_TRUE(
        zInsertTextFileSection(_View(Path("a.txt")), sStart, sEnd, zCTStrLiteral<char>("one"), zCTStr<char>(), false)
            .IsSuccess());
    EXPECT_EQ(ReadRaw("a.txt"), "head//S\none//E\n");
    // The same insertion again writes nothing: a read-only file stays untouched.
    std::filesystem::permissions(SystemPath("a.txt"), std::filesystem::perms::owner_read);
    EXPECT_TRUE(
        zInsertTextFileSection(_View(Path("a.txt")), sStart, sEnd, zCTStrLiteral<char>("one"), zCTStr<char>(), false)
            .IsSuccess());
    // A change of a read-only file needs the force.
    EXPECT_TRUE(
        zInsertTextFileSection(_View(Path("a.txt")), sStart, sEnd, zCTStrLiteral<char>("two"), zCTStr<char>(), false)
            .IsFailure());
    EXPECT_NE(TakeError().find("is read-only, and it should not be bypassed"), std::string::npos);
    EXPECT_EQ(ReadRaw("a.txt"), "head//S\none//E\n");

    WriteRaw("b.txt", "x\n//S\nold//E\ny\n");
    std::filesystem::permissions(SystemPath("b.txt"), std::filesystem::perms::owner_read);
    ASSERT_TRUE(
        zInsertTextFileSection(_View(Path("b.txt")), sStart, sEnd, zCTStrLiteral<char>("new"), zCTStr<char>(), true)
            .IsSuccess());
    EXPECT_EQ(ReadRaw("b.txt"), "x\n//S\nnew//E\ny\n");

    // Before the insert-before text, or at the end when the file lacks it.
    WriteRaw("c.txt", "a\n; here\nb\n");
    ASSERT_TRUE(zInsertTextFileNamedSection(_View(Path("c.txt")), zCTStrLiteral<char>(";N"),
                                            zCTStrLiteral<char>("v\r\n"), zCTStrLiteral<char>("; here"), false)
                    .IsSuccess());
    EXPECT_EQ(ReadRaw("c.txt"), "a\n;NStart\r\nv\r\n;NEnd\r\n; here\nb\n");
    WriteRaw("d.txt", "a\n");
    ASSERT_TRUE(zInsertTextFileNamedSection(_View(Path("d.txt")), zCTStrLiteral<char>(";N"), zCTStrLiteral<char>("v"),
                                            zCTStrLiteral<char>("; here"), false)
                    .IsSuccess());
    EXPECT_EQ(ReadRaw("d.txt"), "a\n;NStart\r\nv;NEnd\r\n");
}

TEST_F(zCTextFileSectionTest, BrokenFilesGiveErrors)
{
    const zCTStrLiteral<char> sStart("//S\n");
    const zCTStrLiteral<char> sEnd("//E\n");
    for (const char* szContent : {"a//S\nb", "a//E\nb", "//E\nx//S\n"})
    {
        SCOPED_TRACE(szContent);
        WriteRaw("a.txt", szContent);
        EXPECT_TRUE(
            zInsertTextFileSection(_View(Path("a.txt")), sStart, sEnd, zCTStrLiteral<char>("v"), zCTStr<char>(), false)
                .IsFailure());
        EXPECT_NE(TakeError().find("holds a broken section"), std::string::npos);
        EXPECT_EQ(ReadRaw("a.txt"), szContent);
    }
    EXPECT_TRUE(zInsertTextFileSection(_View(Path("missing.txt")), sStart, sEnd, zCTStrLiteral<char>("v"),
                                       zCTStr<char>(), false)
                    .IsFailure());
    EXPECT_NE(TakeError().find("Error reading text file old content from '" + Path("missing.txt") + "'"),
              std::string::npos);
}

TEST_F(zCTextFileSectionTest, VisualizerFileFollowsTheEnvironment)
{
    WriteRaw("VS/Common7/Packages/Debugger/autoexp.dat",
             "[AutoExpand]\n; This section lets you define your own errors for the HRESULT display\n");
    const std::string sTools = Path("VS/Common7/Tools/");
    ASSERT_TRUE(zPlatform::SetEnvVariable("VS140COMNTOOLS", sTools.c_str()));
    EXPECT_TRUE(
        zWindows::SetAutoExpandVisualizerSection(zCTStrLiteral<char>(";Z"), zCTStrLiteral<char>("r\r\n")).IsSuccess());
    EXPECT_EQ(ReadRaw("VS/Common7/Packages/Debugger/autoexp.dat"),
              "[AutoExpand]\n;ZStart\r\nr\r\n;ZEnd\r\n; This section lets you define your own errors for the HRESULT "
              "display\n");
    // Another form of the variable, or no file: nothing to do.
    ASSERT_TRUE(zPlatform::SetEnvVariable("VS140COMNTOOLS", Path("VS/").c_str()));
    EXPECT_TRUE(
        zWindows::SetAutoExpandVisualizerSection(zCTStrLiteral<char>(";Z"), zCTStrLiteral<char>("s")).IsSuccess());
    zPlatform::SetEnvVariable("VS140COMNTOOLS", nullptr);
    EXPECT_TRUE(
        zWindows::SetAutoExpandVisualizerSection(zCTStrLiteral<char>(";Z"), zCTStrLiteral<char>("s")).IsSuccess());
    EXPECT_NE(ReadRaw("VS/Common7/Packages/Debugger/autoexp.dat").find("r\r\n;ZEnd"), std::string::npos);
}
} // namespace
