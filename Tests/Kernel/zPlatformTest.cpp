#include "Kernel/zPlatform.h"
#include "Kernel/zColorScheme.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"
#include "zPlatformTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <link.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Waits until a file written by a detached program holds a full line; the long
// limit only keeps a failure from hanging the run.
std::string WaitForLine(const std::string& a_sFileName)
{
    for (int iTry = 0; iTry < 2000; ++iTry)
    {
        const std::string sText = zReadFile(a_sFileName);
        if (!sText.empty() && sText.back() == '\n')
            return sText;
        ::usleep(10000);
    }
    return "";
}
} // namespace

TEST(Platform, ExecutableNameAndFolders)
{
    char acExe[PATH_MAX] = {};
    ASSERT_GT(::readlink("/proc/self/exe", acExe, sizeof(acExe) - 1), 0);
    const std::string sExe = zEnginePath(acExe);
    const std::string sDirectory = sExe.substr(0, sExe.rfind('\\') + 1);

    zCTString<char> sText;
    zPlatform::GetExecutableFileName(sText);
    EXPECT_EQ(zText(sText), sExe);
    EXPECT_EQ(zText(sText).substr(sDirectory.size()), "zKernelTests");
    zPlatform::GetExecutableDirectory(sText);
    EXPECT_EQ(zText(sText), sDirectory);

    char acCurrent[PATH_MAX] = {};
    ASSERT_NE(::getcwd(acCurrent, sizeof(acCurrent)), nullptr);
    zPlatform::GetCurrentDirectory(sText);
    EXPECT_EQ(zText(sText), zEnginePath(acCurrent) + "\\");

    // The program has no extension: the configuration name is its whole path.
    EXPECT_TRUE(zPlatform::IsConfigFileNameDefault());
    sText = zCTStrLiteral<char>("cfg=");
    zPlatform::GetConfigFileName(sText);
    EXPECT_EQ(zText(sText), "cfg=" + sExe);
    zPlatform::SetConfigFileName(zCTStrLiteral<char>("Game.ini"));
    EXPECT_FALSE(zPlatform::IsConfigFileNameDefault());
    sText.Clear();
    zPlatform::GetConfigFileName(sText);
    EXPECT_EQ(zText(sText), "Game.ini");
    zPlatform::SetConfigFileName(zCTStr<char>());
    EXPECT_TRUE(zPlatform::IsConfigFileNameDefault());

    zPlatform::GetOutputDirectory(sText, zCTStr<char>());
    EXPECT_EQ(zText(sText), sExe + "_Out\\");
    zPlatform::GetOutputDirectory(sText, zCTStrLiteral<char>("Screenshots"));
    EXPECT_EQ(zText(sText), sExe + "_Screenshots\\");
    EXPECT_FALSE(zPlatform::IsEditorExecutable());
}

TEST(Platform, ApplicationNameIsKeptOrCopied)
{
    const zCTStr<char> sSaved = zPlatform::GetApplicationName();
    static constexpr zCTStrLiteral<char> c_sLiteral("Literal name");
    zPlatform::SetApplicationName(c_sLiteral);
    EXPECT_EQ(zPlatform::GetApplicationName().GetBuffer(), c_sLiteral.GetBuffer());

    {
        const std::string sName(64, 'n');
        zPlatform::SetApplicationName(zCTStr<char>(sName.c_str()));
    }
    EXPECT_EQ(zText(zPlatform::GetApplicationName()), std::string(64, 'n'));

    zCExpectAssertions oExpect;
    const std::string sLong(65, 'l');
    zPlatform::SetApplicationName(zCTStr<char>(sLong.c_str()));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "uLength <= c_uApplicationNameLengthMax");
    EXPECT_EQ(zPlatform::GetApplicationName().GetLength(), 64u);
    zPlatform::SetApplicationName(sSaved);
}

TEST(Platform, VersionLabel)
{
    zCTString<char> sLabel;
    zPlatform::GetVersionLabel(sLabel);
    EXPECT_EQ(zText(sLabel), "Dev.0  Master");

    zPlatform::SetProductName(zCTStrLiteral<char>("Krumbs"));
    zPlatform::SetVersionNumber(3);
    zPlatform::SetBranch(zCTStrLiteral<char>("release"));
    zPlatform::SetBuildNumber(42);
    sLabel = zCTStrLiteral<char>("v ");
    zPlatform::GetVersionLabel(sLabel);
    EXPECT_EQ(zText(sLabel), "v Krumbs.3  Master release 42");
    sLabel.Clear();
    zPlatform::GetShortVersionLabel(sLabel);
    EXPECT_EQ(zText(sLabel), "Krumbs.3");
    zPlatform::SetProductName(zCTStr<char>());
    sLabel.Clear();
    zPlatform::GetShortVersionLabel(sLabel);
    EXPECT_EQ(zText(sLabel), ".3");

    zPlatform::SetProductName(zCTStrLiteral<char>("Dev"));
    zPlatform::SetVersionNumber(0);
    zPlatform::SetBranch(zCTStr<char>());
    zPlatform::SetBuildNumber(0);
}

TEST(Platform, EnvironmentVariables)
{
    zCTString<char> sValue("=");
    ::unsetenv("ZPLATFORM_TEST");
    EXPECT_FALSE(zPlatform::GetEnvVariable("ZPLATFORM_TEST", sValue));
    EXPECT_TRUE(zPlatform::SetEnvVariable("ZPLATFORM_TEST", ""));
    EXPECT_TRUE(zPlatform::GetEnvVariable("ZPLATFORM_TEST", sValue));
    EXPECT_EQ(zText(sValue), "=");
    const std::string sLongest(249, 'v');
    EXPECT_TRUE(zPlatform::SetEnvVariable("ZPLATFORM_TEST", sLongest.c_str()));
    EXPECT_TRUE(zPlatform::GetEnvVariable("ZPLATFORM_TEST", sValue));
    EXPECT_EQ(zText(sValue), "=" + sLongest);
    EXPECT_TRUE(zPlatform::SetEnvVariable("ZPLATFORM_TEST", (sLongest + "v").c_str()));
    EXPECT_FALSE(zPlatform::GetEnvVariable("ZPLATFORM_TEST", sValue));
    EXPECT_TRUE(zPlatform::SetEnvVariable("ZPLATFORM_TEST", nullptr));
    EXPECT_EQ(std::getenv("ZPLATFORM_TEST"), nullptr);

    zCTString<char> sName;
    zPlatform::GetOsHostName(sName);
    EXPECT_NE(sName.GetLength(), 0u);
    sName.Clear();
    zPlatform::GetOsUserName(sName);
    EXPECT_NE(sName.GetLength(), 0u);
    sName.Clear();
    zPlatform::GetOsName(sName);
    EXPECT_NE(zText(sName).find("-bit"), std::string::npos) << zText(sName);
}

TEST(Platform, CursorState)
{
    zPlatform::SetCursorType(zPlatform::zCursor::Hand);
    EXPECT_EQ(zPlatform::GetCursorType(), zPlatform::zCursor::Hand);
    zPlatform::SetCursorType(zPlatform::zCursor::_Count);
    EXPECT_EQ(zPlatform::GetCursorType(), zPlatform::zCursor::Hand);

    // A custom cursor wins over every standard type until it is cleared.
    const zCScratchFolder oFolder;
    const std::string sCursorFile = oFolder.Path() + "/pointer.cur";
    std::ofstream(sCursorFile) << "cursor";
    EXPECT_EQ(zPlatform::LoadCursorFromFile((oFolder.Path() + "/missing.cur").c_str()), nullptr);
    zPlatform::zCustomCursor* pCursor = zPlatform::LoadCursorFromFile(zEnginePath(sCursorFile).c_str());
    ASSERT_NE(pCursor, nullptr);
    zPlatform::SetCustomCursor(pCursor);
    zPlatform::SetCursorType(zPlatform::zCursor::Wait);
    EXPECT_EQ(zPlatform::GetCursorType(), zPlatform::zCursor::Hand);
    zPlatform::DestroyCustomCursor(pCursor);
    EXPECT_EQ(zPlatform::GetCustomCursor(), nullptr);
    EXPECT_EQ(zPlatform::GetCursorType(), zPlatform::zCursor::Arrow);
    zPlatform::SetCursorType(zPlatform::zCursor::Wait);
    EXPECT_EQ(zPlatform::GetCursorType(), zPlatform::zCursor::Wait);
    zPlatform::SetCursorType(zPlatform::zCursor::Arrow);

    zPlatform::SetCursorHidden(1);
    EXPECT_TRUE(zPlatform::IsCursorHidden());
    EXPECT_FALSE(zPlatform::IsCursorShown());
    zPlatform::SetCursorHidden(0);
    EXPECT_TRUE(zPlatform::IsCursorShown());

    zInt32 aiRect[4];
    zPlatform::SetCommandLineMode(true);
    zPlatform::ClipCursor(1, 2, 3, 4);
    EXPECT_FALSE(zPlatform::GetCursorClip(aiRect));
    zPlatform::SetCommandLineMode(false);
    zPlatform::ClipCursor(1, 2, 3, 4);
    EXPECT_TRUE(zPlatform::GetCursorClip(aiRect));
    EXPECT_EQ(aiRect[2], 3);
    zPlatform::ReleaseCursorClip();
    EXPECT_FALSE(zPlatform::GetCursorClip(aiRect));

    EXPECT_TRUE(zPlatform::SetCursorPosition(-5, 7));
    zInt32 iX = 0;
    zInt32 iY = 0;
    zWindows::GetCursorPosition(iX, iY);
    EXPECT_EQ(iX, -5);
    EXPECT_EQ(iY, 7);
}

namespace
{
bool g_bShownDuringBox = false;
zPlatform::zCursor::EType g_eTypeDuringBox = zPlatform::zCursor::_Count;
zPlatform::zSMessageBoxSelect::EType ObserveCursor(const zCTStr<char>&, const zCTStr<char>&)
{
    g_bShownDuringBox = zPlatform::IsCursorShown();
    g_eTypeDuringBox = zPlatform::GetCursorType();
    return zPlatform::zSMessageBoxSelect::Cancel;
}
} // namespace

TEST_F(zCDiagnosticsTest, PlatformMessageBoxShowsTheCursorWhileItIsUp)
{
    zCLogRecorder oRecorder;
    zPlatform::SetMessageBoxAnswerFunction(&ObserveCursor);
    zPlatform::SetCursorType(zPlatform::zCursor::Wait);
    zPlatform::SetCursorHidden(1);
    EXPECT_EQ(zPlatform::MessageBoxYesNoCancel(zCTStrLiteral<char>("m"), zCTStrLiteral<char>("t"),
                                               zCTStrLiteral<char>("y"), zCTStrLiteral<char>("n"),
                                               zCTStrLiteral<char>("c"), "id", zPlatform::zSMessageBoxIcon::Question),
              zPlatform::zSMessageBoxSelect::Cancel);
    EXPECT_TRUE(g_bShownDuringBox);
    EXPECT_EQ(g_eTypeDuringBox, zPlatform::zCursor::Arrow);
    EXPECT_TRUE(zPlatform::IsCursorHidden());
    EXPECT_FALSE(zPlatform::IsCursorShown());
    EXPECT_EQ(zPlatform::GetCursorType(), zPlatform::zCursor::Wait);

    // Command-line mode leaves the cursor alone.
    zPlatform::SetCommandLineMode(true);
    zPlatform::MessageBoxOk(zCTStrLiteral<char>("m"), zCTStrLiteral<char>("t"), nullptr,
                            zPlatform::zSMessageBoxIcon::Information);
    EXPECT_FALSE(g_bShownDuringBox);
    zPlatform::SetCommandLineMode(false);
    zPlatform::SetMessageBoxAnswerFunction(nullptr);
    zPlatform::SetCursorHidden(0);
    zPlatform::SetCursorType(zPlatform::zCursor::Arrow);
}

namespace
{
std::vector<std::vector<float>> g_vNotifications;
zPlatform::EProcessReturnMsg::Type RecordNotification(zPlatform::EProcessMsg::Type a_eMsg,
                                                      const zPlatform::zSProcessNotifyData& a_rData)
{
    g_vNotifications.push_back({float(a_eMsg), a_rData.m_fRange, a_rData.m_fStep, a_rData.m_fProgress});
    return a_eMsg == zPlatform::EProcessMsg::End ? zPlatform::EProcessReturnMsg::Stop
                                                 : zPlatform::EProcessReturnMsg::Continue;
}
} // namespace

TEST(Platform, ProgressNotifications)
{
    EXPECT_EQ(zPlatform::NotifyProcessBegin(3.0f), zPlatform::EProcessReturnMsg::Continue);

    const zPlatform::zTNotifyProcessFunc pfSaved = zPlatform::g_pfNotifyProcess;
    zPlatform::g_pfNotifyProcess = &RecordNotification;
    EXPECT_EQ(zPlatform::GetNotifyProcessFunction(), &RecordNotification);
    g_vNotifications.clear();
    zPlatform::NotifyProcessBegin(10.0f);
    zPlatform::NotifyProcessUpdate(9.5f);
    zPlatform::NotifyProcessUpdate(1.0f); // past the range: starts again from the rest
    EXPECT_EQ(zPlatform::NotifyProcessEnd(), zPlatform::EProcessReturnMsg::Stop);
    const std::vector<std::vector<float>> vExpected = {
        {0, 10.0f, 0.0f, 0.0f}, {1, 10.0f, 9.5f, 9.5f}, {1, 10.0f, 1.0f, 0.5f}, {2, 10.0f, 0.0f, 0.5f}};
    EXPECT_EQ(g_vNotifications, vExpected);
    EXPECT_EQ(zPlatform::GetProcessRange(), 10.0f);
    EXPECT_EQ(zPlatform::GetProcessProgress(), 0.5f);

    // A range of 0 keeps the progress growing.
    zPlatform::NotifyProcessBegin(0.0f);
    zPlatform::NotifyProcessUpdate(4.0f);
    zPlatform::NotifyProcessUpdate(4.0f);
    EXPECT_EQ(zPlatform::GetProcessProgress(), 8.0f);

    zPlatform::g_pfNotifyProcess = nullptr;
    {
        zCExpectAssertions oExpect;
        EXPECT_EQ(zPlatform::NotifyProcessUpdate(1.0f), zPlatform::EProcessReturnMsg::Continue);
        EXPECT_TRUE(oExpect.Has("g_pfNotifyProcess != 0"));
    }
    zPlatform::g_pfNotifyProcess = pfSaved;
}

TEST_F(zCDiagnosticsTest, PlatformAsynchronousProcessWithPipesEnvironmentAndFolder)
{
    const zCScratchFolder oFolder;
    int aiOut[2];
    ASSERT_EQ(::pipe(aiOut), 0);
    ::setenv("ZPLATFORM_REPLACED", "old", 1);
    zCAsyncProcessArg oArgs(zCTStrLiteral<char>("/bin/sh -c \"echo $ZPLATFORM_ADDED $ZPLATFORM_PAIR "
                                                "$ZPLATFORM_REPLACED; pwd; exit 7\""),
                            zCTStr<char>((zEnginePath(oFolder.Path()) + "\\").c_str()), true);
    oArgs.AddEnvironmentVariable(zCTStrLiteral<char>("ZPLATFORM_ADDED"), zCTStrLiteral<char>("one"));
    oArgs.AddEnvironmentVariable(zCTStrLiteral<char>("ZPLATFORM_PAIR=two"));
    oArgs.AddEnvironmentVariable(zCTStrLiteral<char>("ZPLATFORM_REPLACED=new"));
    oArgs.ForceStdHandles(zWindows::FileHandle(aiOut[1]), zWindows::FileHandle(aiOut[1]), zWindows::FileHandle(0));
    EXPECT_FALSE(oArgs.m_bUseOwnStdHandles);

    zPlatform::zTProcessHandle hProcess = 0;
    ASSERT_TRUE(zPlatform::StartAsynchronousProcess(oArgs, hProcess).IsSuccess());
    ::close(aiOut[1]);
    EXPECT_NE(hProcess, 0);
    zUInt32 uExitCode = 0;
    EXPECT_TRUE(zPlatform::WaitForAsynchronousProcessEnd(hProcess, &uExitCode).IsSuccess());
    EXPECT_EQ(uExitCode, 7u);
    char acOutput[512] = {};
    const ssize_t iRead = ::read(aiOut[0], acOutput, sizeof(acOutput) - 1);
    ::close(aiOut[0]);
    EXPECT_EQ(std::string(acOutput, iRead > 0 ? zSizeT(iRead) : 0), "one two new\n" + oFolder.Path() + "\n");
    EXPECT_STREQ(std::getenv("ZPLATFORM_REPLACED"), "old");
    ::unsetenv("ZPLATFORM_REPLACED");

    // The wait that saw the end spent the handle.
    EXPECT_TRUE(zPlatform::WaitForAsynchronousProcessEnd(hProcess, &uExitCode).IsFailure());
    EXPECT_EQ(zTakeError().find("Error waiting for process end : WAIT_FAILED\n"), 0u);
}

TEST_F(zCDiagnosticsTest, PlatformAsynchronousProcessWaitsAndEnds)
{
    zCAsyncProcessArg oArgs(zCTStrLiteral<char>("sleep 30"), zCTStr<char>(), true);
    zPlatform::zTProcessHandle hProcess = 0;
    ASSERT_TRUE(zPlatform::StartAsynchronousProcess(oArgs, hProcess).IsSuccess());
    bool bEnded = true;
    zUInt32 uExitCode = 99;
    EXPECT_TRUE(zPlatform::WaitForAsynchronousProcessEnd(hProcess, 1000, bEnded, &uExitCode).IsSuccess());
    EXPECT_FALSE(bEnded);
    EXPECT_EQ(uExitCode, 99u);
    EXPECT_TRUE(zPlatform::TerminateAsynchronousProcess(hProcess).IsSuccess());
    EXPECT_TRUE(zPlatform::WaitForAsynchronousProcessEnd(hProcess, 60 * 1000 * 1000, bEnded, &uExitCode).IsSuccess());
    EXPECT_TRUE(bEnded);
    EXPECT_EQ(uExitCode, 0u);

    zCAsyncProcessArg oMissing(zCTStrLiteral<char>("/nonexistent/program -x"), zCTStr<char>(), true);
    EXPECT_TRUE(zPlatform::StartAsynchronousProcess(oMissing, hProcess).IsFailure());
    EXPECT_EQ(hProcess, 0);
    const std::string sError = zTakeError();
    EXPECT_EQ(sError.find("Error creating process with command line /nonexistent/program -x\n"), 0u) << sError;
    EXPECT_NE(sError.find(::strerrordesc_np(ENOENT)), std::string::npos) << sError;
}

TEST(Platform, AsynchronousProcessContracts)
{
    zCExpectAssertions oExpect;
    zCAsyncProcessArg oArgs;
    oArgs.AddEnvironmentVariable(zCTStrLiteral<char>("A=B"), zCTStrLiteral<char>("C"));
    oArgs.AddEnvironmentVariable(zCTStrLiteral<char>("=B"));
    oArgs.AddEnvironmentVariable(zCTStrLiteral<char>("AB"));
    oArgs.ForceStdHandles(0, 1, 1);
    EXPECT_EQ(std::vector<std::string>(
                  {oExpect[0].m_sWritten, oExpect[1].m_sWritten, oExpect[2].m_sWritten, oExpect[3].m_sWritten}),
              (std::vector<std::string>{"a_sName.Contains('=') == false", "a_sNameValue.GetAt(0) != '='",
                                        "a_sNameValue.Contains('=')", "a_pOut != 0"}));

    oExpect.Clear();
    zCAsyncProcessArg oPartial(zCTStrLiteral<char>("true"), zCTStr<char>(), false);
    oPartial.m_pForcedStdOut = zWindows::FileHandle(1);
    zPlatform::zTProcessHandle hProcess = 0;
    if (zPlatform::StartAsynchronousProcess(oPartial, hProcess).IsSuccess())
        zPlatform::WaitForAsynchronousProcessEnd(hProcess, nullptr);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(a_rArgs.m_pForcedStdOut != 0) == (a_rArgs.m_pForcedStdErr != 0)");
    EXPECT_EQ(oExpect[0].Operand("(a_rArgs.m_pForcedStdErr != 0)"), "false");
    EXPECT_EQ(oExpect[1].m_sWritten, "(a_rArgs.m_pForcedStdOut != 0) == (a_rArgs.m_pForcedStdIn != 0)");
}

TEST(Platform, SynchronousProcessAndTheDesktopOpener)
{
    EXPECT_TRUE(
        zPlatform::RunSynchronousProcess(zCTStrLiteral<char>("/bin/sh"), zCTStrLiteral<char>("-c \"exit 0\""), 0));
    EXPECT_FALSE(zPlatform::RunSynchronousProcess(zCTStrLiteral<char>("sleep"), zCTStrLiteral<char>("1"), 1000));

    // A program is started in its own folder with the parameters.
    const zCScratchFolder oFolder;
    const std::string sScript = oFolder.Path() + "/tool.sh";
    std::ofstream(sScript) << "#!/bin/sh\nprintf '%s|' \"$@\" > out.txt\npwd >> out.txt\n";
    ASSERT_EQ(::chmod(sScript.c_str(), 0755), 0);
    EXPECT_TRUE(zPlatform::StartAsynchronousProcess(zCTStr<char>(zEnginePath(sScript).c_str()), "a \"b c\""));
    EXPECT_EQ(WaitForLine(oFolder.Path() + "/out.txt"), "a|b c|" + oFolder.Path() + "\n");

    EXPECT_FALSE(zPlatform::StartAsynchronousProcess(zCTStr<char>(zEnginePath(oFolder.Path() + "/missing").c_str())));
    EXPECT_FALSE(zPlatform::StartAsynchronousProcess(zCTStrLiteral<char>("zNoSuchProgram")));
}

TEST_F(zCDiagnosticsTest, PlatformDynamicModules)
{
    zPlatform::zTModuleHandle hModule = nullptr;
    ASSERT_TRUE(zPlatform::LoadDynamicModule("libm.so.6", hModule).IsSuccess());
    EXPECT_NE(::dlsym(hModule, "cos"), nullptr);

    // A bare name is also looked for in the added folder.
    link_map* pMap = nullptr;
    ASSERT_EQ(::dlinfo(hModule, RTLD_DI_LINKMAP, &pMap), 0);
    const zCScratchFolder oFolder;
    ASSERT_EQ(::symlink(pMap->l_name, (oFolder.Path() + "/libzsearched.so").c_str()), 0);
    zPlatform::UnloadDynamicModule(hModule);

    EXPECT_TRUE(zPlatform::LoadDynamicModule("libzsearched.so", hModule).IsFailure());
    EXPECT_EQ(zTakeError(), "Error loading dynamic module from 'libzsearched.so'\n");
    EXPECT_TRUE(zPlatform::AddDynamicModuleSearchPath((oFolder.Path() + "/missing").c_str()).IsFailure());
    EXPECT_EQ(zTakeError(), "Error adding DLL path '" + oFolder.Path() + "/missing'\n");
    ASSERT_TRUE(zPlatform::AddDynamicModuleSearchPath(zEnginePath(oFolder.Path()).c_str()).IsSuccess());
    ASSERT_TRUE(zPlatform::LoadDynamicModule("libzsearched.so", hModule).IsSuccess());
    zPlatform::UnloadDynamicModule(hModule);

    zCExpectAssertions oExpect;
    zPlatform::UnloadDynamicModule(nullptr);
    EXPECT_TRUE(oExpect.Has("a_hModule != 0"));
}

TEST(Platform, CallbacksPalettesAndModes)
{
    EXPECT_TRUE(zPlatform::CallUserCallback(nullptr, nullptr, nullptr));
    zPlatform::SetUserCallback([](void* a_pArg1, void*, void*) { return a_pArg1 != nullptr; });
    int iArg = 0;
    EXPECT_FALSE(zPlatform::CallUserCallback(nullptr, &iArg, &iArg));
    EXPECT_TRUE(zPlatform::CallUserCallback(&iArg, nullptr, nullptr));
    zPlatform::SetUserCallback(nullptr);

    // The palettes are the colour-scheme presets, every role filled.
    for (zUInt uIndex = 0; uIndex < 30; ++uIndex)
    {
        EXPECT_EQ(&zPlatform::GetDarkPaletteColor(uIndex), &zColorSchemeGetDarkPreset(uIndex)) << uIndex;
        EXPECT_EQ(&zPlatform::GetLightPaletteColor(uIndex), &zColorSchemeGetLightPreset(uIndex)) << uIndex;
    }
    EXPECT_EQ(zPlatform::GetDarkPaletteColor(0), zCColor(0.15f, 0.15f, 0.15f, 0.75f));
    EXPECT_EQ(zPlatform::GetDarkPaletteColor(2), zCColor(0.25f, 0.25f, 0.25f, 1.0f));
    EXPECT_EQ(zPlatform::GetDarkPaletteColor(17), zCColor(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(zPlatform::GetDarkPaletteColor(27), zCColor(0.15f, 0.25f, 0.25f, 1.0f));
    EXPECT_EQ(zPlatform::GetLightPaletteColor(2), zCColor(0.7f, 0.9f, 0.9f, 1.0f));
    EXPECT_EQ(zPlatform::GetLightPaletteColor(10), zCColor(0.75f, 0.75f, 0.75f, 1.0f));
    EXPECT_EQ(zPlatform::GetLightPaletteColor(17), zCColor(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(zPlatform::GetLightPaletteColor(28), zCColor(1.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(zPlatform::GetDarkPaletteColor(1000), zCColor(1.0f, 0.0f, 1.0f, 1.0f));

    zPlatform::StartInteractiveMode();
    zPlatform::StartInteractiveMode();
    EXPECT_TRUE(zPlatform::IsInteractiveMode());
    zPlatform::StopInteractiveMode();
    EXPECT_FALSE(zPlatform::IsInteractiveMode());
    EXPECT_FALSE(zPlatform::IsScreenSaverRunning());
}
