#include "Kernel/zFilePath.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"
#include "zPlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
zCTStr<char> View(const char* a_szVal)
{
    return zCTStr<char>(a_szVal);
}

struct zSSplitCase
{
    const char* m_szPath;
    const char* m_szDirectory;
    const char* m_szFileName;
    const char* m_szExtension;
    const char* m_szLastExtension;
    const char* m_szWithoutExtension;
    const char* m_szLastDirectoryName;
};
} // namespace

TEST(FilePath, SplitsPaths)
{
    const zSSplitCase aCases[] = {
        {"a\\b\\c.txt", "a\\b\\", "c.txt", ".txt", ".txt", "a\\b\\c", "b\\"},
        {"c.txt", "", "c.txt", ".txt", ".txt", "c", ""},
        {"dir\\name.ext", "dir\\", "name.ext", ".ext", ".ext", "dir\\name", "dir\\"},
        {"x\\a.level.ot", "x\\", "a.level.ot", ".level.ot", ".ot", "x\\a", "x\\"},
        {"dir.d\\file", "dir.d\\", "file", "", ".d\\file", "dir.d\\file", "dir.d\\"},
        {"a\\b\\c\\file.txt", "a\\b\\c\\", "file.txt", ".txt", ".txt", "a\\b\\c\\file", "c\\"},
        {"c\\file", "c\\", "file", "", "", "c\\file", "c\\"},
        {"\\file", "\\", "file", "", "", "\\file", ""},
        {"a", "", "a", "", "", "a", ""},
        {"", "", "", "", "", "", ""},
    };
    for (const zSSplitCase& rCase : aCases)
    {
        const zCTStr<char> sPath = View(rCase.m_szPath);
        EXPECT_EQ(zText(zFilePath::GetDirectory(sPath)), rCase.m_szDirectory) << rCase.m_szPath;
        EXPECT_EQ(zText(zFilePath::GetFileName(sPath)), rCase.m_szFileName) << rCase.m_szPath;
        EXPECT_EQ(zText(zFilePath::GetExtension(sPath)), rCase.m_szExtension) << rCase.m_szPath;
        EXPECT_EQ(zText(zFilePath::GetLastExtension(sPath)), rCase.m_szLastExtension) << rCase.m_szPath;
        EXPECT_EQ(zText(zFilePath::RemoveExtension(sPath)), rCase.m_szWithoutExtension) << rCase.m_szPath;
        EXPECT_EQ(zText(zFilePath::GetLastDirectoryName(sPath)), rCase.m_szLastDirectoryName) << rCase.m_szPath;
    }
    EXPECT_EQ(zText(zFilePath::GetFileNameWithoutExtension(View("x\\a.level.ot"))), "a");
    EXPECT_EQ(zText(zFilePath::GetLastDirectoryName(View("a\\b\\c\\"))), "c\\");
    EXPECT_EQ(zText(zFilePath::GetDirectory(View("a/b/c"), '/')), "a/b/");
}

TEST(FilePath, SplittingAPathWithTheDirectorySyntaxFails)
{
    zCExpectAssertions oExpect;
    EXPECT_EQ(zText(zFilePath::GetDirectory(View("a\\b\\"))), "a\\");
    EXPECT_EQ(zText(zFilePath::GetFileName(View("a\\b\\"))), "");
    zFilePath::GetLastExtension(View("a.b\\"));
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "zFilePath::IsDirectorySyntax(a_sPath, a_cSeparator) == false");
    EXPECT_EQ(oExpect[1].m_sWritten, "zFilePath::IsDirectorySyntax(a_sPath) == false");
    EXPECT_EQ(oExpect[2].m_sWritten, "zFilePath::IsDirectorySyntax(a_sPath) == false");
}

TEST(FilePath, ViewsNeedNotBeTerminated)
{
    const char* szBuffer = "a\\b.c\\d.e";
    const zCTStr<char> sPrefix(szBuffer, 5, 0, 1); // "a\\b.c"
    EXPECT_EQ(zText(zFilePath::GetExtension(sPrefix)), ".c");
    EXPECT_EQ(zText(zFilePath::RemoveExtension(sPrefix)), "a\\b");
    EXPECT_FALSE(zFilePath::IsAbsolute(zCTStr<char>("x:y", 1, 0, 1)));
    EXPECT_TRUE(zFilePath::IsRelative(zCTStr<char>(".x", 1, 0, 1)));
}

TEST(FilePath, Tests)
{
    struct zSCase
    {
        const char* m_szPath;
        bool m_bRelative;
        bool m_bAbsolute;
        bool m_bDirectory;
    };
    const zSCase aCases[] = {
        {".", true, false, false},     {"..", true, false, false},     {".\\x", true, false, false},
        {"..\\x", true, false, false}, {".x", false, false, false},    {"x", false, false, false},
        {"...", false, false, false},  {"C:\\x", false, true, false},  {"\\x", false, true, false},
        {"x\\y", false, false, false}, {"x\\y\\", false, false, true}, {"", false, false, false},
        {"..\\", true, false, true},
    };
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EQ(zFilePath::IsRelative(View(rCase.m_szPath)), rCase.m_bRelative) << rCase.m_szPath;
        EXPECT_EQ(zFilePath::IsAbsolute(View(rCase.m_szPath)), rCase.m_bAbsolute) << rCase.m_szPath;
        EXPECT_EQ(zFilePath::IsDirectorySyntax(View(rCase.m_szPath)), rCase.m_bDirectory) << rCase.m_szPath;
    }
}

TEST(FilePath, TestsExtensionLists)
{
    struct zSCase
    {
        const char* m_szPath;
        const char* m_szList;
        bool m_bMatch;
    };
    const zSCase aCases[] = {
        {"image.PNG", "*.tga;*.png", true},
        {"a.png", "png", true},
        {"a.png", ".png", true},
        {"a.png", "*.png", true},
        {"x", ".png", false},
        {"a.png", "abc;;png", true},
        {"a.png", "abc;;", false},
        {"png", "png", false},
        {"a.png", "", false},
        {"a.tga", "*.png;*.TGA", true},
        {"a.png", "a.png", false},
        {"a.png", "*", false},
        {"a.png", ";png", true},
        {"a.pngx", "png", false},
    };
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(zFilePath::TestFileExtensionList(View(rCase.m_szPath), View(rCase.m_szList)), rCase.m_bMatch)
            << rCase.m_szPath << " / " << rCase.m_szList;
}

TEST(FilePath, CharacterClasses)
{
    struct zSCase
    {
        const char* m_szPath;
        zFilePath::zSCharSet::EType m_eSet;
        zUInt m_uFirstUnsafe;
        zUInt m_uFirstForbidden;
        bool m_bValid;
    };
    const zSCase aCases[] = {
        {"a\\b/c d!#$&'()+,-.;=[]^_`{}~09AZaz", zFilePath::zSCharSet::Safe, zCt::uMax, zCt::uMax, true},
        {"C:\\a", zFilePath::zSCharSet::Safe, zCt::uMax, zCt::uMax, false},
        {"a@b", zFilePath::zSCharSet::Unsafe, 1, zCt::uMax, true},
        {"a@b?c", zFilePath::zSCharSet::Forbidden, 1, 3, false},
        {"%", zFilePath::zSCharSet::Forbidden, zCt::uMax, 0, true},
        {"a\"b", zFilePath::zSCharSet::Forbidden, zCt::uMax, 1, false},
        {"a*<>|", zFilePath::zSCharSet::Forbidden, zCt::uMax, 1, false},
        {"tab\there", zFilePath::zSCharSet::Forbidden, zCt::uMax, 3, false},
        {"caf\xC3\xA9", zFilePath::zSCharSet::Forbidden, zCt::uMax, 3, false},
        {"del\x7F", zFilePath::zSCharSet::Forbidden, zCt::uMax, 3, false},
    };
    for (const zSCase& rCase : aCases)
    {
        const zCTStr<char> sPath = View(rCase.m_szPath);
        EXPECT_EQ(zFilePath::CheckCharSet(sPath), rCase.m_eSet) << rCase.m_szPath;
        EXPECT_EQ(zFilePath::FindFirstUnsafeChar(sPath), rCase.m_uFirstUnsafe) << rCase.m_szPath;
        EXPECT_EQ(zFilePath::FindFirstForbiddenChar(sPath), rCase.m_uFirstForbidden) << rCase.m_szPath;
        EXPECT_EQ(zFilePath::IsValidPath(sPath), rCase.m_bValid) << rCase.m_szPath;
    }
    // Wide paths are classified by their 16-bit units with the same table.
    EXPECT_EQ(zFilePath::CheckCharSet(zCTStr<wchar_t>(L"a@b")), zFilePath::zSCharSet::Unsafe);
    EXPECT_EQ(zFilePath::CheckCharSet(zCTStr<wchar_t>(L"caf\u00E9")), zFilePath::zSCharSet::Forbidden);
    EXPECT_EQ(zFilePath::FindFirstForbiddenChar(zCTStr<wchar_t>(L"ab\u0100")), 2u);
    EXPECT_EQ(zFilePath::GetCharSet(wchar_t(0x140)), zFilePath::zSCharSet::Forbidden);
    EXPECT_FALSE(zFilePath::IsValidPath(zCTStr<wchar_t>(L"a:b")));
    EXPECT_TRUE(zFilePath::IsValidPath(zCTStr<wchar_t>(L"a\\b/c")));
    EXPECT_FALSE(zFilePath::IsValidPathChar(wchar_t(0x100)));
}

TEST_F(zCDiagnosticsTest, FilePathCharSetReports)
{
    struct zSCase
    {
        const char* m_szPath;
        zFilePath::zSCharSet::EType m_eSet;
        const char* m_szLine;
        zSLogLevel::EType m_eLevel;
    };
    const zSCase aCases[] = {
        {"a\\b", zFilePath::zSCharSet::Safe, nullptr, zSLogLevel::Info},
        {"a@b", zFilePath::zSCharSet::Unsafe, "Unsafe character '@'has been found at index 1 in file path 'a@b'",
         zSLogLevel::Warn},
        {"a@b?c", zFilePath::zSCharSet::Forbidden,
         "Forbidden character '?'has been found at index 3 in file path 'a@b?c'", zSLogLevel::Error},
    };
    for (const zSCase& rCase : aCases)
    {
        zCLogRecorder oRecorder;
        EXPECT_EQ(_zFilePath_CheckCharSetAndLog<char>(View(rCase.m_szPath)), rCase.m_eSet);
        const std::vector<zSLoggedRecord> vRecords = oRecorder.Records();
        if (rCase.m_szLine == nullptr)
        {
            EXPECT_TRUE(vRecords.empty()) << rCase.m_szPath;
            continue;
        }
        ASSERT_EQ(vRecords.size(), 1u) << rCase.m_szPath;
        EXPECT_EQ(vRecords[0].m_sText, rCase.m_szLine);
        EXPECT_EQ(vRecords[0].m_eLevel, rCase.m_eLevel);
    }
}

TEST(FilePath, Edits)
{
    zCTString<char> sText("\"x\"");
    zFilePath::ClearQuotes(sText);
    EXPECT_EQ(zText(sText), "x");
    sText = View("\"a b\\c\"");
    zFilePath::ClearQuotes(sText);
    EXPECT_EQ(zText(sText), "a b\\c");
    sText = View("plain");
    zFilePath::ClearQuotes(sText);
    EXPECT_EQ(zText(sText), "plain");

    struct zSCase
    {
        const char* m_szIn;
        char m_cSeparator;
        const char* m_szOut;
    };
    const zSCase aCases[] = {
        {"", '\\', "\\"}, {"a", '\\', "a\\"}, {"a\\", '\\', "a\\"}, {"a", '/', "a/"}, {"a/", '/', "a//"}};
    for (const zSCase& rCase : aCases)
    {
        sText = View(rCase.m_szIn);
        zFilePath::AppendSeparator(sText, rCase.m_cSeparator);
        EXPECT_EQ(zText(sText), rCase.m_szOut) << rCase.m_szIn;
    }

    sText = View("a/b\\c/d");
    EXPECT_EQ(zFilePath::ToNativeSeparators(sText), 2u);
    EXPECT_EQ(zText(sText), "a\\b\\c\\d");
    EXPECT_EQ(zFilePath::ToNativeSeparators(sText), 0u);
}

TEST(FilePath, BrokenContractsAreReported)
{
    zCExpectAssertions oExpect;
    zCTString<char> sText("\"\"");
    zFilePath::ClearQuotes(sText);
    EXPECT_EQ(zText(sText), "\"\"");
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rsOut.GetLength() > 2");

    oExpect.Clear();
    const std::string sLong(zFilePath::c_uLengthMax + 1, 'a');
    zFilePath::CheckPath(View(sLong.c_str()));
    zFilePath::CheckPath(zCTStr<char>(sLong.c_str(), zFilePath::c_uLengthMax, 0, 1));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_sPath.GetLength() <= c_uLengthMax");
    EXPECT_EQ(oExpect[0].Operand("a_sPath.GetLength()"), "32001");
    EXPECT_EQ(oExpect[0].Operand("c_uLengthMax"), "32000");
    EXPECT_EQ(oExpect[0].Operand("a_sPath"), sLong);
}

// The system's temporary folder is a scratch folder for the test.
class zCTemporaryFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* szPrevious = std::getenv("TMPDIR");
        m_bHadTmpDir = szPrevious != nullptr;
        if (m_bHadTmpDir)
            m_sPreviousTmpDir = szPrevious;
        ::setenv("TMPDIR", m_oRoot.Path().c_str(), 1);
    }
    void TearDown() override
    {
        if (m_bHadTmpDir)
            ::setenv("TMPDIR", m_sPreviousTmpDir.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    const zCScratchFolder m_oRoot;
    std::string m_sPreviousTmpDir;
    bool m_bHadTmpDir = false;
};

TEST_F(zCTemporaryFolderTest, FolderAndFilesAreMadeInTheSystemsTemporaryFolder)
{
    const zCTString<char> sFolder = zFilePath::GetTemporaryFolder();
    EXPECT_EQ(zText(sFolder), zEnginePath(m_oRoot.Path()) + "\\zProject\\");
    struct stat oStat;
    ASSERT_EQ(::stat((m_oRoot.Path() + "/zProject").c_str(), &oStat), 0);
    EXPECT_TRUE(S_ISDIR(oStat.st_mode));
    // An existing folder is fine.
    EXPECT_EQ(zText(zFilePath::GetTemporaryFolder()), zText(sFolder));

    const zCTString<char> sFirst = zFilePath::GetTemporaryFileName(zCTStr<char>());
    const zCTString<char> sSecond = zFilePath::GetTemporaryFileName(zCTStr<char>());
    EXPECT_NE(zText(sFirst), zText(sSecond));
    EXPECT_EQ(zText(sFirst).rfind(zText(sFolder) + "tmp", 0), 0u) << zText(sFirst);
    std::string sSystemName = zText(sFirst);
    for (char& rChar : sSystemName)
        rChar = rChar == '\\' ? '/' : rChar;
    ASSERT_EQ(::stat(sSystemName.c_str(), &oStat), 0);
    EXPECT_EQ(oStat.st_size, 0);

    // A folder of the caller's, with or without its separator.
    const std::string sOwn = zEnginePath(m_oRoot.Path());
    EXPECT_EQ(zText(zFilePath::GetTemporaryFileName(View(sOwn.c_str()))).rfind(sOwn + "\\tmp", 0), 0u);
}

TEST_F(zCTemporaryFolderTest, AMissingFolderFails)
{
    zCExpectAssertions oExpect;
    const std::string sMissing = zEnginePath(m_oRoot.Path()) + "\\missing\\";
    EXPECT_EQ(zText(zFilePath::GetTemporaryFileName(View(sMissing.c_str()))), "");
    EXPECT_TRUE(oExpect.Has("uRetVal != 0"));
}
