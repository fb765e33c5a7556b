#include "Kernel/zWindows.h"
#include "Kernel/zKernelMain.h"
#include "Kernel/zPlatform.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"
#include "zPlatformTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace
{
struct zSRun
{
    bool m_bResult = false;
    zUInt32 m_uExitCode = 0xFFFFFFFF;
    std::string m_sOut;
    std::string m_sErr;
};

zSRun RunChild(const char* a_szCommandLine, const char* a_szDirectory = nullptr, zInt64 a_i64TimeOut = 0)
{
    zSRun oRun;
    zCTString<char> sOut("stale");
    zCTString<char> sErr("stale");
    oRun.m_bResult = zWindows::RunSynchronousChildProcessAndGetOutput(a_szCommandLine, oRun.m_uExitCode, sOut, sErr,
                                                                      a_szDirectory, a_i64TimeOut);
    oRun.m_sOut = zText(sOut);
    oRun.m_sErr = zText(sErr);
    return oRun;
}

} // namespace

TEST(WindowsChildProcess, ReturnsOutputAndExitCode)
{
    const zSRun oRun = RunChild("/bin/sh -c \"echo out; echo err 1>&2; echo more; exit 3\"");
    EXPECT_TRUE(oRun.m_bResult);
    EXPECT_EQ(oRun.m_uExitCode, 3u);
    EXPECT_EQ(oRun.m_sOut, "out\nmore\n");
    EXPECT_EQ(oRun.m_sErr, "err\n");

    // A program without a folder is looked up in PATH; a silent one gives two
    // empty texts.
    const zSRun oSilent = RunChild("true");
    EXPECT_TRUE(oSilent.m_bResult);
    EXPECT_EQ(oSilent.m_uExitCode, 0u);
    EXPECT_EQ(oSilent.m_sOut, "");
    EXPECT_EQ(oSilent.m_sErr, "");

    // The output is text: zero bytes are dropped.
    EXPECT_EQ(RunChild("/bin/sh -c \"printf 'a\\0b'\"").m_sOut, "ab");
    // The child reads nothing from this process.
    EXPECT_EQ(RunChild("/bin/sh -c \"cat; echo done\"").m_sOut, "done\n");
    // A child killed by a signal reports 128 + the signal.
    EXPECT_EQ(RunChild("/bin/sh -c \"kill -9 $$\"").m_uExitCode, 137u);
}

TEST(WindowsChildProcess, RunsInTheWorkingDirectory)
{
    const zCScratchFolder oFolder;
    const std::string sFolder = zEnginePath(oFolder.Path());
    const zSRun oRun = RunChild("/bin/pwd", sFolder.c_str());
    EXPECT_TRUE(oRun.m_bResult);
    EXPECT_EQ(oRun.m_sOut, oFolder.Path() + "\n");
    // A program given in the engine's path form.
    EXPECT_EQ(RunChild("\\bin\\sh -c \"echo ok\"").m_sOut, "ok\n");
}

TEST(WindowsChildProcess, OutputLargerThanAPipeIsReadWhileTheChildRuns)
{
    // A child that fills its pipes would never end if they were read afterwards;
    // the time-out only keeps a regression from hanging the run.
    const zSRun oRun = RunChild("/bin/sh -c \"head -c 3000000 /dev/zero | tr '\\0' x; "
                                "head -c 200000 /dev/zero | tr '\\0' y 1>&2\"",
                                nullptr, 60 * 1000 * 1000);
    EXPECT_TRUE(oRun.m_bResult);
    EXPECT_EQ(oRun.m_uExitCode, 0u);
    EXPECT_EQ(oRun.m_sOut.size(), 3000000u);
    EXPECT_EQ(oRun.m_sErr.size(), 200000u);
    EXPECT_EQ(oRun.m_sOut.find_first_not_of('x'), std::string::npos);
}

TEST(WindowsChildProcess, AChildThatOutlivesTheWaitIsEndedWithExitCodeZero)
{
    const zSRun oRun = RunChild("/bin/sh -c \"echo started; exec sleep 30\"", nullptr, 200 * 1000);
    EXPECT_TRUE(oRun.m_bResult);
    EXPECT_EQ(oRun.m_uExitCode, 0u);
    EXPECT_EQ(oRun.m_sOut, "started\n");
}

TEST(WindowsChildProcess, ABackgroundProgramHoldingTheStreamsDoesNotHoldTheCaller)
{
    const zSRun oRun = RunChild("/bin/sh -c \"sleep 5 & echo parent; exit 4\"");
    EXPECT_TRUE(oRun.m_bResult);
    EXPECT_EQ(oRun.m_uExitCode, 4u);
    EXPECT_EQ(oRun.m_sOut, "parent\n");
}

TEST(WindowsChildProcess, FailuresToStart)
{
    EXPECT_FALSE(RunChild("/nonexistent/program").m_bResult);
    const zCScratchFolder oFolder;
    const std::string sMissing = zEnginePath(oFolder.Path()) + "\\missing";
    EXPECT_FALSE(RunChild("/bin/true", sMissing.c_str()).m_bResult);

    zCExpectAssertions oExpect;
    EXPECT_FALSE(RunChild(nullptr).m_bResult);
    EXPECT_FALSE(RunChild("").m_bResult);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_szCommandLine != nullptr");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_szCommandLine[0] != 0");
}

TEST(WindowsChildProcess, CommandLinesSplitByTheRunTimesRules)
{
    struct zSCase
    {
        const char* m_szCommandLine;
        std::vector<std::string> m_vArgs;
    };
    const zSCase aCases[] = {
        {"prog a b", {"prog", "a", "b"}},
        {"  prog \t a  ", {"prog", "a"}},
        {"\"C:\\Program Files\\x.exe\" \"a b\" c", {"C:\\Program Files\\x.exe", "a b", "c"}},
        {"C:\\dir\\p.exe a\\b", {"C:\\dir\\p.exe", "a\\b"}},
        {"p a\\\\\\\"b", {"p", "a\\\"b"}},
        {"p \"a\\\\\" c", {"p", "a\\", "c"}},
        {"p \"a\"\"b\"", {"p", "a\"b"}},
        {"p \\\"x\\\"", {"p", "\"x\""}},
        {"p a\"b c\"d", {"p", "ab cd"}},
        {"p \"\"", {"p", ""}},
        {"", {}},
    };
    for (const zSCase& rCase : aCases)
    {
        zCTVector<zCTString<char>> vArgs;
        zWindows::_SplitCommandLine(rCase.m_szCommandLine, vArgs);
        std::vector<std::string> vTexts;
        for (zUInt uIndex = 0; uIndex < vArgs.GetLength(); ++uIndex)
            vTexts.push_back(zText(vArgs[uIndex]));
        EXPECT_EQ(vTexts, rCase.m_vArgs) << rCase.m_szCommandLine;
    }
}

TEST_F(zCDiagnosticsTest, WindowsRegistryFindsNothing)
{
    zCTString<char> sValue;
    EXPECT_TRUE(zWindows::ReadRegistry(zWindows::c_hKeyLocalMachine, "Software\\Krumbs", "Path", sValue).IsFailure());
    EXPECT_EQ(zTakeError(), "Error reading key HKEY_LOCAL_MACHINE Software\\Krumbs with name \"Path\"\n");
    EXPECT_EQ(zText(sValue), "");
    EXPECT_TRUE(
        zWindows::WriteRegistry(zWindows::c_hKeyCurrentUser, "Software\\Krumbs", "Path", zCTStrLiteral<char>("x"))
            .IsFailure());
    EXPECT_EQ(zTakeError(), "Error creating registry key HKEY_CURRENT_USER Software\\Krumbs\n");

    struct zSCase
    {
        zWindows::zTRegistryKey m_hKey;
        const char* m_szName;
    };
    const zSCase aCases[] = {{zWindows::c_hKeyClassesRoot, "HKEY_CLASSES_ROOT"},
                             {zWindows::c_hKeyCurrentConfig, "HKEY_CURRENT_CONFIG"},
                             {zWindows::c_hKeyCurrentUser, "HKEY_CURRENT_USER"},
                             {zWindows::c_hKeyLocalMachine, "HKEY_LOCAL_MACHINE"},
                             {zWindows::c_hKeyUsers, "HKEY_USERS"},
                             {zWindows::zTRegistryKey(0x12345), "HKEY_USERS"}};
    for (const zSCase& rCase : aCases)
        EXPECT_STREQ(zWindows::GetRootKeyName(rCase.m_hKey), rCase.m_szName);
}

TEST_F(zCDiagnosticsTest, WindowsVisualStudioLookup)
{
    zCTString<char> sKey;
    zWindows::GetVisualStudioStepOverRegistryKey({11, 0}, sKey);
    EXPECT_EQ(zText(sKey), "Software\\Wow6432Node\\Microsoft\\VisualStudio\\11.0\\NativeDE\\StepOver");

    ::unsetenv("VS71COMNTOOLS");
    zCTString<char> sDirectory;
    zWindows::GetVisualStudioDirectory({7, 1}, sDirectory);
    EXPECT_EQ(zText(sDirectory), "C:\\Program Files (x86)\\Microsoft Visual Studio 7.1");
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());

    ::setenv("VS71COMNTOOLS", "D:\\VS\\Common7\\Tools\\", 1);
    sDirectory.Clear();
    zWindows::GetVisualStudioDirectory({7, 1}, sDirectory);
    EXPECT_EQ(zText(sDirectory), "D:\\VS\\");
    EXPECT_EQ(zWindows::FindLatestVisualStudioVersion(), (zCVersion{7, 1}));
    ::unsetenv("VS71COMNTOOLS");
    EXPECT_EQ(zWindows::FindLatestVisualStudioVersion(), zCVersion());
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
}

TEST(Windows, ClipboardHoldsTextInProcess)
{
    EXPECT_TRUE(zPlatform::SetClipboardText(zCTStrLiteral<char>("copied text")));
    EXPECT_TRUE(zWindows::HasClipboardText());
    EXPECT_TRUE(zPlatform::HasClipboardText());
    zCTString<char> sText;
    EXPECT_TRUE(zPlatform::GetClipboardText(sText));
    EXPECT_EQ(zText(sText), "copied text");
    EXPECT_TRUE(zWindows::SetClipboard(zCTStrLiteral<char>("")));
    EXPECT_TRUE(zWindows::GetClipboard(sText));
    EXPECT_EQ(zText(sText), "");
}

TEST_F(zCDiagnosticsTest, WindowsErrorTexts)
{
    EXPECT_TRUE(zWindows::GetHResultStatus(1).IsSuccess());
    EXPECT_TRUE(zWindows::GetHResultStatus(0).IsSuccess());
    EXPECT_TRUE(zWindows::GetHResultStatus(zInt32(0x80004005u)).IsFailure());
    EXPECT_EQ(zTakeError(), "HRESULT failed\n");

    zCTString<char> sText("> ");
    zWindows::AppendErrorText(sText, 5);
    EXPECT_EQ(zText(sText), std::string("> 5 ") + ::strerrordesc_np(5));
    sText.Clear();
    zWindows::AppendErrorText(sText, 123456);
    EXPECT_EQ(zText(sText), "123456 Could not retrieve error text");

    errno = ENOENT;
    EXPECT_EQ(zText(zWindows::GetLastErrorText()), std::to_string(ENOENT) + " " + ::strerrordesc_np(ENOENT));
    errno = EACCES;
    EXPECT_EQ(std::string(zWindows::GetLastErrorCodeText()), "code " + std::to_string(EACCES));
}

TEST(Windows, ExceptionNamesAndDescriptions)
{
    struct zSCase
    {
        zUInt32 m_uCode;
        const char* m_szName;
        const char* m_szDescription;
    };
    const zSCase aCases[] = {
        {0, "No exception", "No exception"},
        {zWindows::c_uExceptionBreakpoint, "EXCEPTION_BREAKPOINT", "A breakpoint was encountered"},
        {zWindows::c_uExceptionAccessViolation, "EXCEPTION_ACCESS_VIOLATION",
         "The thread tried to read from or write to a virtual address for which it does not have the appropriate "
         "access"},
        {zWindows::c_uExceptionIntDivideByZero, "EXCEPTION_INT_DIVIDE_BY_ZERO",
         "The thread tried to divide an integer value by an integer divisor of zero"},
        {zWindows::c_uExceptionFltInvalidOperation, "EXCEPTION_FLT_INVALID_OPERATION",
         "Miscellaneous floating-point exception"},
        {zWindows::c_uExceptionStackOverflow, "EXCEPTION_STACK_OVERFLOW", "The thread used up its stack"},
        {0xC0000001u, "Unknown exception", "Unknown exception"},
    };
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EQ(zText(zWindows::GetExceptionName(rCase.m_uCode)), rCase.m_szName);
        EXPECT_EQ(zText(zWindows::GetExceptionDescription(rCase.m_uCode)), rCase.m_szDescription);
    }
}

TEST(Windows, MiniDumpHoldsTheSignalTheStackAndTheMemoryMap)
{
    const zCScratchFolder oFolder;
    const std::string sFile = zEnginePath(oFolder.Path()) + "\\crash.dmp";
    const zWindows::zSExceptionPointers oPointers{SIGSEGV, nullptr, nullptr};
    ASSERT_TRUE(zWindows::WriteMiniDump(&oPointers, sFile.c_str()));
    const std::string sDump = zReadFile(oFolder.Path() + "/crash.dmp");
    EXPECT_NE(sDump.find("Signal 11 (SIGSEGV)"), std::string::npos);
    EXPECT_NE(sDump.find("Stack\n"), std::string::npos);
    EXPECT_NE(sDump.find("Memory map\n"), std::string::npos);
    EXPECT_NE(sDump.find("r-xp"), std::string::npos);

    EXPECT_TRUE(zWindows::WriteMiniDump(nullptr, sFile.c_str()));
    EXPECT_EQ(zReadFile(oFolder.Path() + "/crash.dmp").find("Signal"), std::string::npos);
    EXPECT_FALSE(zWindows::WriteMiniDump(nullptr, (zEnginePath(oFolder.Path()) + "\\missing\\x.dmp").c_str()));
}

TEST(WindowsDeathTest, SilentExceptionFilterEndsTheProcessQuietly)
{
    EXPECT_EXIT(
        {
            zWindows::InstallSilentExceptionFilter();
            std::raise(SIGSEGV);
        },
        ::testing::ExitedWithCode(128 + SIGSEGV), "");
}

TEST(WindowsDeathTest, SingleInstanceAnswersWhetherTheNameIsTaken)
{
    const std::string sName = "zWindowsTest\\Instance" + std::to_string(::getpid());
    zCTString<char> sTemp;
    zWindows::_GetTempPath(sTemp);
    std::string sLockFile =
        zText(zWindows::_ToSystemPath(sTemp)) + "zWindowsTest_Instance" + std::to_string(::getpid());
    sLockFile += ".lock";

    // Another holder of the name: the answer is false.
    EXPECT_EXIT(
        {
            const int iFile = ::open(sLockFile.c_str(), O_CREAT | O_RDWR, 0666);
            const bool bLocked = iFile >= 0 && ::flock(iFile, LOCK_EX | LOCK_NB) == 0;
            const bool bAnswer = zWindows::RegisterApplicationSingleInstance(zCTStr<char>(sName.c_str()));
            std::_Exit(bLocked && !bAnswer ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The first holder: true; asking twice is a broken contract.
    EXPECT_EXIT(
        {
            const bool bFirst = zWindows::RegisterApplicationSingleInstance(zCTStr<char>(sName.c_str()));
            zCExpectAssertions oExpect;
            const bool bSecond = zWindows::RegisterApplicationSingleInstance(zCTStr<char>(sName.c_str()));
            std::_Exit(bFirst && bSecond && oExpect.Has("m_dwLastError == 0") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    ::unlink(sLockFile.c_str());
}

TEST(WindowsDeathTest, ComIsInitialisedBetweenStartUpAndShutdown)
{
    EXPECT_EXIT(
        {
            const bool bBefore = zWindows::IsComInitialized();
            const int iDuring = zKernelMain([] { return zWindows::IsComInitialized() ? 0 : 1; });
            std::_Exit(!bBefore && iDuring == 0 && !zWindows::IsComInitialized() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(zCDiagnosticsTest, WindowsMailPrograms)
{
    const zCTStrLiteral<char> asRecipients[] = {"a@x.org", "b@y.org"};
    zCMailSend oMail;
    oMail.m_sSmtpServer = zCTStrLiteral<char>("smtp.x.org");
    oMail.m_sPort = zCTStrLiteral<char>("465");
    oMail.m_sUser = zCTStrLiteral<char>("user");
    oMail.m_sPassword = zCTStrLiteral<char>("p \"w\" -to evil@x.org");
    oMail.m_asRecipients = asRecipients;
    oMail.m_uRecipientsCount = 2;
    oMail.m_sSenderAddress = zCTStrLiteral<char>("me@x.org");
    oMail.m_sSubject = zCTStrLiteral<char>("Crash report");
    oMail.m_sMessageFile = zCTStrLiteral<char>("C:\\report.txt");

    // Each field is one argument, whatever it holds.
    const auto oArgs = [](void (*a_pfGet)(const zCMailSend&, zCTVector<zCTString<char>>&), const zCMailSend& a_rMail)
    {
        zCTVector<zCTString<char>> vArgs;
        a_pfGet(a_rMail, vArgs);
        std::vector<std::string> vTexts;
        for (zUInt uIndex = 0; uIndex < vArgs.GetLength(); ++uIndex)
            vTexts.push_back(zText(vArgs[uIndex]));
        return vTexts;
    };
    EXPECT_EQ(oArgs(&_zWindows_GetMailSendArguments, oMail),
              (std::vector<std::string>{"-from",      "me@x.org",
                                        "-ssl",       "-port",
                                        "465",        "-auth-plain",
                                        "+cc",        "+bc",
                                        "-smtp",      "smtp.x.org",
                                        "-user",      "user",
                                        "-pass",      "p \"w\" -to evil@x.org",
                                        "-sub",       "Crash report",
                                        "-to",        "a@x.org,b@y.org",
                                        "-mime-type", "text/plain",
                                        "-msg-body",  "C:\\report.txt"}));
    oMail.m_sMessage = zCTStrLiteral<char>("It broke.");
    EXPECT_EQ(oArgs(&_zWindows_GetBlatArguments, oMail),
              (std::vector<std::string>{"-f", "me@x.org", "-ssl", "-port", "465", "-server", "smtp.x.org", "-u", "user",
                                        "-pw", "p \"w\" -to evil@x.org", "-subject", "Crash report", "-to",
                                        "a@x.org,b@y.org", "-body", "It broke."}));

    // No mail program beside the executable.
    zCLogRecorder oRecorder;
    EXPECT_FALSE(_zWindows_SendMail_Blat(oMail));
    EXPECT_FALSE(_zWindows_SendMail_MailSend(oMail));
    zCTString<char> sDirectory;
    zPlatform::GetExecutableDirectory(sDirectory);
    EXPECT_EQ(oRecorder.Texts(), (std::vector<std::string>{
                                     "Could not find mailing exe file '" + zText(sDirectory) + "blat.exe'",
                                     "Could not find mailing exe file '" + zText(sDirectory) + "mailsend1.18.exe'"}));

    struct zSCase
    {
        const char* m_szAddress;
        bool m_bValid;
    };
    const zSCase aCases[] = {{"a@b", true}, {"@ab", false}, {"abc", false}, {"a@", false}, {"ab@", true}, {"", false}};
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(zCMailSend::IsValidAddress(zCTStr<char>(rCase.m_szAddress)), rCase.m_bValid) << rCase.m_szAddress;
}

TEST(Windows, SystemQueries)
{
    EXPECT_EQ(zWindows::GetVersion(), (zCVersion{6, 2}));
    EXPECT_FALSE(zWindows::IsXp());
    EXPECT_LT((zCVersion{5, 1}), (zCVersion{6, 0}));
    EXPECT_EQ(zWindows::GetCompilerVisualStudioVersion(), (zCVersion{14, 0}));
    zCTString<char> sName("user: ");
    EXPECT_TRUE(zWindows::GetUserName(sName).IsSuccess());
    EXPECT_GT(sName.GetLength(), 6u);
    EXPECT_FALSE(zWindows::SetProcessDpiAware());

    int iMarker = 0;
    zWindows::SetMainWindowHandle(&iMarker);
    EXPECT_EQ(zPlatform::FindMainWindow(), &iMarker);
    zWindows::SetMainWindowHandle(nullptr);
    EXPECT_EQ(zPlatform::FindMainWindow(), nullptr);
}
