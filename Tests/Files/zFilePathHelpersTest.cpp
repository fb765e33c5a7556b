#include "Files/zFilePathHelpers.h"
#include "Files/zCSystemPath.h"
#include "zFilesTestSupport.h"

namespace
{
using zCFilePathHelpersTest = zCFilesTest;

std::string _Simplify(const char* a_szPath, char a_cSeparator)
{
    zCTString<char> sPath(a_szPath);
    zFilePath::SimplifyPath(sPath, a_cSeparator);
    return sPath.GetBuffer();
}

std::string _Relative(const char* a_szBase, const char* a_szTarget)
{
    return zFilePath::ComputeRelativePath(zCTStr<char>(a_szBase), zCTStr<char>(a_szTarget)).GetBuffer();
}
} // namespace

TEST(zFilePathHelpers, SimplifyResolvesDotSegmentsInOnePass)
{
    const struct
    {
        const char* m_szPath;
        char m_cSeparator;
        const char* m_szExpected;
    } aCases[] = {
        {"C:\\a\\.\\b\\", '\\', "C:\\a\\b\\"},
        {"C:\\a\\b\\..\\c", '\\', "C:\\a\\c"},
        {"C:\\a\\..\\", '\\', "C:\\"},
        {".\\x", '\\', ".\\x"},
        {"..\\x", '\\', "..\\x"},
        {"a\\..\\..\\b", '\\', "..\\b"},
        {"C:\\a\\..\\..\\x", '\\', "x"},
        {"a/../b", '\\', "a/../b"},
        {"a/../b", '/', "b"},
        {"a\\\\..\\b", '\\', "a\\b"},
        {"\\tmp\\x\\..\\y", '\\', "\\tmp\\y"},
        {"", '\\', ""},
        {"..", '\\', ".."},
        {"a\\.", '\\', "a"},
    };
    for (const auto& rCase : aCases)
        EXPECT_EQ(_Simplify(rCase.m_szPath, rCase.m_cSeparator), rCase.m_szExpected) << rCase.m_szPath;
}

TEST(zFilePathHelpers, NormalizeCollapsesPairsOfSeparators)
{
    zCTString<char> sPath("C:\\Data\\\\\\x\\");
    zFilePath::NormalizePath(sPath, true);
    EXPECT_STREQ(sPath.GetBuffer(), "C:\\Data\\\\x\\");
    // With "\" alone, "a//b" is one segment that the ".." removes.
    zCTString<char> sBackslash("\\a//b\\\\..\\c");
    zFilePath::NormalizePath(sBackslash, false);
    EXPECT_STREQ(sBackslash.GetBuffer(), "\\c");
    // Forward separators are only looked at with the flag.
    zCTString<char> sMixed("\\a//b//..//c");
    zFilePath::NormalizePath(sMixed, false);
    EXPECT_STREQ(sMixed.GetBuffer(), "\\a//b//..//c");
    zFilePath::NormalizePath(sMixed, true);
    EXPECT_STREQ(sMixed.GetBuffer(), "\\a/c");
}

TEST(zFilePathHelpers, RelativePathsFromADirectory)
{
    const struct
    {
        const char* m_szBase;
        const char* m_szTarget;
        const char* m_szExpected;
    } aCases[] = {
        {"C:\\Res\\", "C:\\Res\\Sub\\f.txt", "Sub\\f.txt"},
        {"C:\\Res\\", "C:\\Res\\", "."},
        {"C:\\Res\\A\\", "C:\\Res\\B\\c.txt", "..\\B\\c.txt"},
        {"C:\\Res\\A\\", "C:\\Res\\B\\", "..\\B\\"},
        {"C:\\Res\\A\\B\\", "C:\\Res\\", "..\\..\\"},
        {"C:\\Res\\", "D:\\x", "D:\\x"},
        {"C:\\Res\\", "c:\\Res\\x", "c:\\Res\\x"},
        {"C:\\Res", "C:\\Res\\x", "C:\\Res\\x"},
        {"C:\\Res\\", "C:\\res\\x", "..\\res\\x"},
        // Paths of this system are rooted at "\".
        {"\\data\\Res\\", "\\data\\Other\\x.ot", "..\\Other\\x.ot"},
        {"\\data\\", "relative\\x", "relative\\x"},
    };
    for (const auto& rCase : aCases)
        EXPECT_EQ(_Relative(rCase.m_szBase, rCase.m_szTarget), rCase.m_szExpected)
            << rCase.m_szBase << " " << rCase.m_szTarget;
}

TEST(zFilePathHelpers, SaveFolderComesFromTheCallbackOrTheDataFolder)
{
    const char* szDataHome = std::getenv("XDG_DATA_HOME");
    const std::string sSavedDataHome = szDataHome != nullptr ? szDataHome : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_STREQ(zGetAppDataDirectory().GetBuffer(), "\\data\\home\\");
    EXPECT_STREQ(zGetSaveDirectory().GetBuffer(), "\\data\\home\\");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", std::getenv("HOME") != nullptr ? std::getenv("HOME") : "/root", 1);
    const std::string sHome = zCFilesTest::ToEngine(std::getenv("HOME"));
    EXPECT_EQ(std::string(zGetAppDataDirectory().GetBuffer()), sHome + "\\.local\\share\\");

    zSetSaveDirectoryCallback([]() { return zCTString<char>("\\saves\\"); });
    EXPECT_STREQ(zGetSaveDirectory().GetBuffer(), "\\saves\\");
    EXPECT_NE(zGetSaveDirectoryCallback(), nullptr);
    zSetSaveDirectoryCallback(nullptr);
    if (!sSavedDataHome.empty())
        ::setenv("XDG_DATA_HOME", sSavedDataHome.c_str(), 1);
}

TEST_F(zCFilePathHelpersTest, SystemPathsMatchMissingComponentsWithoutCase)
{
    WriteRaw("Alpha/Beta/Gamma.txt", "");
    WriteRaw("Alpha/Beta/gamma.txt", "");
    const zCSystemPath oPath(zCTStr<char>(Path("ALPHA\\beta\\..\\BETA\\GAMMA.TXT").c_str()));
    EXPECT_EQ(std::string(oPath.GetNormalized().GetBuffer()), Path("ALPHA\\BETA\\GAMMA.TXT"));
    // Of two matches the first in byte order.
    EXPECT_EQ(std::string(oPath.Get()), SystemPath("Alpha/Beta/Gamma.txt"));
    // The exact name wins; a missing name keeps its own case below the matched part.
    EXPECT_EQ(std::string(zCSystemPath(zCTStr<char>(Path("alpha\\beta\\gamma.txt").c_str())).Get()),
              SystemPath("Alpha/Beta/gamma.txt"));
    EXPECT_EQ(std::string(zCSystemPath(zCTStr<char>(Path("alpha\\New\\File.txt").c_str())).Get()),
              SystemPath("Alpha/New/File.txt"));
}
