#include "Files/zWinMiniDump.h"
#include "Kernel/zPlatform.h"
#include "zFilesTestSupport.h"

#include <csignal>
#include <cstdlib>
#include <ctime>

// The faults, each in a function of its own, exported, so that the stack trace
// names it.
int* volatile g_piInvalid = nullptr;
volatile int g_iDepth = 0;

__attribute__((noinline, no_sanitize_address, no_sanitize_undefined)) void zCrashTestWriteInvalid()
{
    *g_piInvalid = 1;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winfinite-recursion"
__attribute__((noinline, no_sanitize_address)) int zCrashTestRecurse(int a_iDepth)
{
    volatile char acFrame[1024];
    acFrame[0] = char(a_iDepth);
    g_iDepth = a_iDepth;
    return zCrashTestRecurse(a_iDepth + 1) + acFrame[0];
}
#pragma GCC diagnostic pop

// Raised rather than std::abort(): after a call that never returns, the return
// address lies past the caller's end and names the next function.
__attribute__((noinline)) void zCrashTestAbort()
{
    std::raise(SIGABRT);
}

void zCrashTestOverflow()
{
    zCrashTestRecurse(0);
}

namespace
{
class zCCrashDumpDeathTest : public zCFilesTest
{
protected:
    // In the child: the filter under a root of the test folder.
    void InstallUnder(const std::string& a_sRoot)
    {
        _zCWinMiniDumpExceptionFilter::SetDumpDirectory(zCTStr<char>(a_sRoot.c_str()));
        _zCWinMiniDumpExceptionFilter::Install();
    }

    // The one report folder under the root, as a system path ending with "/".
    std::string FindReport() const
    {
        std::vector<std::string> vFolders;
        for (const auto& rEntry : std::filesystem::directory_iterator(SystemPath("Reports")))
            vFolders.push_back(rEntry.path().string() + "/");
        EXPECT_EQ(vFolders.size(), 1u);
        return vFolders.empty() ? std::string() : vFolders[0];
    }
    static std::string ReadFile(const std::string& a_sPath)
    {
        std::ifstream oFile(a_sPath, std::ios::binary);
        std::stringstream oContent;
        oContent << oFile.rdbuf();
        return oContent.str();
    }
    void ExpectReport(const std::string& a_sSignal, const std::string& a_sFunction) const
    {
        const std::string sFolder = FindReport();
        ASSERT_FALSE(sFolder.empty());
        EXPECT_NE(sFolder.find("Minidump-"), std::string::npos);
        const std::string sInfo = ReadFile(sFolder + "zFilesTests_info.txt");
        EXPECT_EQ(sInfo.rfind("Info feeds:\n\n", 0), 0u) << sInfo;
        EXPECT_NE(sInfo.find("(" + a_sSignal + ")"), std::string::npos) << sInfo;
        EXPECT_NE(sInfo.find(a_sFunction), std::string::npos) << sInfo;
        const std::string sDump = ReadFile(sFolder + "zFilesTests.dmp");
        EXPECT_NE(sDump.find("Registers\n"), std::string::npos);
        EXPECT_NE(sDump.find("Stack\n"), std::string::npos);
        EXPECT_NE(sDump.find("Memory map\n"), std::string::npos);
        EXPECT_NE(sDump.find("[stack]"), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(sFolder + "zFilesTests"));
    }
};

TEST_F(zCCrashDumpDeathTest, FaultsLeaveAReportAndEndTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    struct zSCase
    {
        const char* m_szName;
        int m_iSignal;
        void (*m_pfCrash)();
        const char* m_szSignalName;
        const char* m_szFunction;
    };
    const zSCase aoCases[] = {
        {"segv", SIGSEGV, &zCrashTestWriteInvalid, "SIGSEGV", "zCrashTestWriteInvalid"},
        {"overflow", SIGSEGV, &zCrashTestOverflow, "SIGSEGV", "zCrashTestRecurse"},
        {"abort", SIGABRT, &zCrashTestAbort, "SIGABRT", "zCrashTestAbort"},
    };
    for (const zSCase& rCase : aoCases)
    {
        SCOPED_TRACE(rCase.m_szName);
        std::filesystem::remove_all(SystemPath("Reports"));
        std::filesystem::create_directories(SystemPath("Reports"));
        EXPECT_EXIT(
            {
                InstallUnder(Path("Reports\\"));
                rCase.m_pfCrash();
            },
            ::testing::KilledBySignal(rCase.m_iSignal), "success writing info file");
        ExpectReport(rCase.m_szSignalName, rCase.m_szFunction);
    }
}

TEST_F(zCCrashDumpDeathTest, AMissingRootMakesNoReport)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            InstallUnder(Path("Missing\\"));
            zCrashTestWriteInvalid();
        },
        ::testing::KilledBySignal(SIGSEGV), "Could not find dump dir .*Missing/");
    EXPECT_FALSE(Exists("Missing"));
}

TEST(zCrashDumpTest, FolderNameCarriesTheLocalTime)
{
    tm oTime = {};
    oTime.tm_year = 2016 - 1900;
    oTime.tm_mon = 4;
    oTime.tm_mday = 4;
    oTime.tm_hour = 17;
    oTime.tm_min = 3;
    oTime.tm_sec = 9;
    char acName[256];
    const zUInt uLength = _zCWinMiniDumpExceptionFilter::_AppendDumpFolderName(
        acName, sizeof(acName), "R/Minidump-host-user-", zInt64(::timegm(&oTime)), '\\');
    EXPECT_STREQ(acName, "R/Minidump-host-user-2016-05-04_17h-03m-09s\\");
    EXPECT_EQ(uLength, std::strlen(acName));
    // A leap day before the epoch's calendar shift, and a name that does not fit.
    oTime.tm_year = 2000 - 1900;
    oTime.tm_mon = 1;
    oTime.tm_mday = 29;
    _zCWinMiniDumpExceptionFilter::_AppendDumpFolderName(acName, sizeof(acName), "", zInt64(::timegm(&oTime)), '/');
    EXPECT_STREQ(acName, "2000-02-29_17h-03m-09s/");
    EXPECT_EQ(_zCWinMiniDumpExceptionFilter::_AppendDumpFolderName(acName, 10, "", 0, '/'), 0u);
}

zPlatform::zSMessageBoxSelect::EType g_eAnswer = zPlatform::zSMessageBoxSelect::No;
int g_iQuestions = 0;
zPlatform::zSMessageBoxSelect::EType _Answer(const zCTStr<char>&, const zCTStr<char>&)
{
    ++g_iQuestions;
    return g_eAnswer;
}

TEST(zCrashDumpTest, AssertionHandlerOffersOneDump)
{
    zPlatform::SetMessageBoxAnswerFunction(&_Answer);
    _zCWinMiniDumpAssertionHandler& rHandler = _zCWinMiniDumpAssertionHandler::GetInstance();
    const zCAssertInfo oInfo;
    const zCTStrLiteral<char> sTitle("Assertion");
    const zCTStrLiteral<char> sMessage("a != b");
    const zCTStrLiteral<char> sText("Assertion failed at f x.cpp(3)\na != b\na != b");
    const zCAssertParam oWarning("a != b", "a != b", zCODE_REF, zSAssertionKind::Warning);
    const zCAssertParam oAssertion("a != b", "a != b", zCODE_REF);
    _zCWinMiniDumpAssertionHandler::ms_bDumpOffered = false;
    // A warning continues with no question.
    EXPECT_TRUE(rHandler.OnAssertionFailed(oWarning, oInfo, sTitle, sMessage, sText));
    EXPECT_EQ(g_iQuestions, 0);
    // The first failure is asked about and keeps its text for the report.
    EXPECT_FALSE(rHandler.OnAssertionFailed(oAssertion, oInfo, sTitle, sMessage, sText));
    EXPECT_EQ(g_iQuestions, 1);
    EXPECT_TRUE(_zCWinMiniDumpExceptionFilter::ms_sAssertionText == sText);
    // Later ones are not.
    EXPECT_FALSE(rHandler.OnAssertionFailed(oAssertion, oInfo, sTitle, sMessage, sText));
    EXPECT_EQ(g_iQuestions, 1);
    zPlatform::SetMessageBoxAnswerFunction(nullptr);
    _zCWinMiniDumpExceptionFilter::ms_sAssertionText.Clear();
}

TEST_F(zCCrashDumpDeathTest, GeneratedDumpCarriesTheAssertionText)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    std::filesystem::create_directories(SystemPath("Reports"));
    EXPECT_EXIT(
        {
            InstallUnder(Path("Reports\\"));
            g_eAnswer = zPlatform::zSMessageBoxSelect::Yes;
            zPlatform::SetMessageBoxAnswerFunction(&_Answer);
            _zCWinMiniDumpAssertionHandler::ms_bDumpOffered = false;
            const zCAssertParam oAssertion("a != b", "a != b", zCODE_REF);
            _zCWinMiniDumpAssertionHandler::GetInstance().OnAssertionFailed(
                oAssertion, zCAssertInfo(), zCTStrLiteral<char>("Assertion"), zCTStrLiteral<char>("a != b"),
                zCTStrLiteral<char>("Assertion failed at f x.cpp(3)"));
        },
        ::testing::KilledBySignal(SIGTRAP), "");
    const std::string sInfo = ReadFile(FindReport() + "zFilesTests_info.txt");
    EXPECT_EQ(sInfo.rfind("Assertion failed at f x.cpp(3)\n\n==== Fault ====\nSignal 5 (SIGTRAP)", 0), 0u) << sInfo;
}
} // namespace
