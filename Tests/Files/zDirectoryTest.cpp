#include "Files/zDirectory.h"
#include "../Kernel/zLogTestSupport.h"
#include "Files/zFile.h"
#include "zFilesTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

namespace
{
using zCDirectoryTest = zCFilesTest;

zCTString<char> _S(const std::string& a_sText)
{
    return zCTString<char>(a_sText.c_str());
}

std::vector<std::string> _Relative(const zCDirectoryContent& a_rContent)
{
    std::vector<std::string> vNames;
    for (zUInt uIndex = 0; uIndex < a_rContent.GetLength(); ++uIndex)
        vNames.push_back(a_rContent[uIndex].m_sRelative.GetBuffer());
    return vNames;
}

std::vector<std::string> _Absolute(const zCDirectoryContent& a_rContent)
{
    std::vector<std::string> vNames;
    for (zUInt uIndex = 0; uIndex < a_rContent.GetLength(); ++uIndex)
        vNames.push_back(a_rContent.GetAbsolute(uIndex).GetBuffer());
    return vNames;
}
} // namespace

TEST_F(zCDirectoryTest, ListingsAppendFilesOrSubDirectories)
{
    WriteRaw("Data/b.txt", "b");
    WriteRaw("Data/a.txt", "a");
    WriteRaw("Data/PadHid1.ini", "");
    WriteRaw("Data/Maps/m.map", "");
    WriteRaw("Data/Maps/Deep/d.map", "");
    WriteRaw("Data/Zone/z.map", "");

    zCDirectoryContent oContent;
    zGetDirectoryFiles(_S(Path("Data\\")), oContent, zCTStrLiteral<char>("*"), true);
    EXPECT_EQ(_Relative(oContent), (std::vector<std::string>{"a.txt", "b.txt", "PadHid1.ini"}));
    EXPECT_EQ(_Absolute(oContent)[0], Path("Data\\a.txt"));
    // A second listing appends; patterns ignore the letter case.
    zGetDirectoryFiles(_S(Path("Data\\")), oContent, zCTStrLiteral<char>("padhid*.INI"), false);
    EXPECT_EQ(_Relative(oContent).size(), 4u);
    EXPECT_EQ(_Relative(oContent)[3], "PadHid1.ini");
    EXPECT_TRUE(oContent[3].m_sAbsolute.IsEmpty());

    zCDirectoryContent oDirectories;
    zGetDirectorySubDirectories(_S(Path("Data\\\\")), oDirectories, zCTStrLiteral<char>("*"), true);
    EXPECT_EQ(_Relative(oDirectories), (std::vector<std::string>{"Maps", "Zone"}));
    // The absolute paths keep the form the caller gave.
    EXPECT_EQ(_Absolute(oDirectories)[0], Path("Data\\\\Maps\\"));

    // Names in order without case; files of a folder before those of its sub-folders; mixed-case folder names.
    zCDirectoryContent oRecursive;
    zGetDirectoryFilesRecursive(_S(Path("DATA\\")), oRecursive, zCTStrLiteral<char>("*.map"), false);
    EXPECT_EQ(_Relative(oRecursive), (std::vector<std::string>{"m.map", "d.map", "z.map"}));

    // Nothing, and no error, for a missing folder or a pattern without match.
    zCDirectoryContent oNothing;
    zGetDirectoryFiles(_S(Path("None\\")), oNothing, zCTStrLiteral<char>("*"), true);
    zGetDirectoryFiles(_S(Path("Data\\")), oNothing, zCTStrLiteral<char>("*.none"), true);
    EXPECT_TRUE(oNothing.IsEmpty());

    EXPECT_TRUE(zDirectoryExists(_S(Path("data\\maps\\"))));
    EXPECT_FALSE(zDirectoryExists(_S(Path("None\\"))));
    EXPECT_TRUE(zDirectoryHasFiles(_S(Path("Data\\"))));
    EXPECT_FALSE(zDirectoryHasFiles(_S(Path("Data\\Maps\\Deep\\..\\..\\Zone\\Nothing\\"))));
    EXPECT_TRUE(zDirectoryHasSubDirectories(_S(Path("Data\\Maps\\"))));
    EXPECT_FALSE(zDirectoryHasSubDirectories(_S(Path("Data\\Zone\\"))));
    EXPECT_FALSE(zDirectoryIsEmpty(_S(Path("Data\\Zone\\"))));

    zCExpectAssertions oExpect;
    zDirectoryHasFiles(_S(Path("Data\\a.txt")));
    EXPECT_EQ(oExpect.Count(), 1u);
}

TEST_F(zCDirectoryTest, WalksFollowLinksButNeverEnterAFolderOnTheirPath)
{
    // Two loops: A/toB leads to B, B/toA back to A, and A/self to A itself.
    WriteRaw("Root/A/a.txt", "a");
    WriteRaw("Root/B/b.txt", "b");
    WriteRaw("Root/C/c.txt", "c");
    ASSERT_EQ(::symlink("../B", SystemPath("Root/A/toB").c_str()), 0);
    ASSERT_EQ(::symlink("../A", SystemPath("Root/B/toA").c_str()), 0);
    ASSERT_EQ(::symlink(".", SystemPath("Root/A/self").c_str()), 0);
    // A link to a folder outside the loop is walked like a folder.
    ASSERT_EQ(::symlink("../C", SystemPath("Root/B/toC").c_str()), 0);
    zCLogRecorder oLog;
    zCDirectoryContent oContent;
    zGetDirectoryFilesRecursive(_S(Path("Root\\A\\")), oContent, zCTStrLiteral<char>("*"), false);
    EXPECT_EQ(_Relative(oContent), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
    const std::vector<std::string> vTexts = oLog.Texts();
    ASSERT_EQ(vTexts.size(), 2u);
    EXPECT_EQ(vTexts[0], "Directory '" + Path("Root\\A\\self\\") +
                             "' leads back to a directory on its own path: it is not walked again");
    EXPECT_EQ(vTexts[1], "Directory '" + Path("Root\\A\\toB\\toA\\") +
                             "' leads back to a directory on its own path: it is not walked again");

    // A copy of a tree with a loop fails instead of running on.
    EXPECT_TRUE(zCopyDirectory(_S(Path("Root\\A\\")), _S(Path("Copy\\"))).IsFailure());
    TakeError();
}

TEST_F(zCDirectoryTest, CreateCopyMoveAndDelete)
{
    // A hierarchy, outermost first; again, nothing to do.
    EXPECT_TRUE(zCreateDirectory(_S(Path("A\\B\\C\\")), zSDirectoryCreate::AllowExisting, true).IsSuccess());
    EXPECT_TRUE(Exists("A/B/C"));
    EXPECT_TRUE(zCreateDirectory(_S(Path("A\\B\\C\\")), zSDirectoryCreate::AllowExisting, true).IsSuccess());
    EXPECT_TRUE(zCreateDirectory(_S(Path("X\\Y\\")), zSDirectoryCreate::AllowExisting, false).IsFailure());
    EXPECT_NE(TakeError().find("Error creating directory '" + Path("X\\Y\\") + "'"), std::string::npos);

    WriteRaw("A/top.txt", "top");
    WriteRaw("A/B/mid.txt", "mid");
    WriteRaw("A/B/C/low.txt", "low");
    WriteRaw("Copy/top.txt", "old");
    ASSERT_TRUE(zCopyDirectory(_S(Path("A\\")), _S(Path("Copy\\"))).IsSuccess());
    EXPECT_EQ(ReadRaw("Copy/top.txt"), "top");
    EXPECT_EQ(ReadRaw("Copy/B/C/low.txt"), "low");

    ASSERT_TRUE(zMoveDirectory(_S(Path("Copy\\")), _S(Path("Moved\\"))).IsSuccess());
    EXPECT_FALSE(Exists("Copy"));
    EXPECT_EQ(ReadRaw("Moved/B/mid.txt"), "mid");

    // A read-only file stops the deletion: the items after it stay.
    ASSERT_TRUE(zSetFileReadOnly(_S(Path("A\\B\\C\\low.txt")), true).IsSuccess());
    EXPECT_TRUE(zFileIsReadOnly(_S(Path("A\\B\\C\\low.txt"))));
    EXPECT_TRUE(zDeleteDirectory(_S(Path("A\\")), true).IsFailure());
    const std::string sError = TakeError();
    EXPECT_NE(sError.find("Error deleting file '" + Path("A\\B\\C\\low.txt") + "'"), std::string::npos) << sError;
    EXPECT_NE(sError.find("Error deleting sub-directory '"), std::string::npos) << sError;
    EXPECT_TRUE(Exists("A/top.txt"));
    EXPECT_TRUE(Exists("A/B/C/low.txt"));

    ASSERT_TRUE(zSetFileReadOnly(_S(Path("A\\B\\C\\low.txt")), false).IsSuccess());
    EXPECT_TRUE(zDeleteDirectory(_S(Path("A\\")), true).IsSuccess());
    EXPECT_FALSE(Exists("A"));
    EXPECT_TRUE(zDeleteDirectoryContent(_S(Path("Moved\\"))).IsSuccess());
    EXPECT_TRUE(zDirectoryIsEmpty(_S(Path("Moved\\"))));
    EXPECT_TRUE(zDeleteDirectory(_S(Path("Moved\\")), false).IsSuccess());
    EXPECT_FALSE(Exists("Moved"));

    zCTString<char> sRegExp;
    zConvertFilePatternToRegExp(zCTStrLiteral<char>("*.*"), sRegExp);
    EXPECT_EQ(sRegExp, zCTStrLiteral<char>(".*\\.*"));
}

TEST_F(zCDirectoryTest, MixedCaseBackslashPathsFindFilesOnDisk)
{
    WriteRaw("Res/Sub/File.TXT", "content");
    const std::string sPath = Path("res\\SUB\\\\.\\file.txt");
    EXPECT_TRUE(zFile::GetFileExists(_S(sPath)));
    zUInt64 u64Size = 0;
    EXPECT_TRUE(zFile::GetFileSize(sPath.c_str(), u64Size).IsSuccess());
    EXPECT_EQ(u64Size, 7u);
    // A new file in a mixed-case folder lands in the existing folder.
    EXPECT_TRUE(zWriteTextFile(_S(Path("RES\\sub\\New.txt")), zCTStrLiteral<char>("n")).IsSuccess());
    EXPECT_EQ(ReadRaw("Res/Sub/New.txt"), "n");
    zCDirectoryContent oContent;
    zGetDirectoryFiles(_S(Path("rEs\\sUb\\")), oContent, zCTStrLiteral<char>("*"), false);
    EXPECT_EQ(_Relative(oContent), (std::vector<std::string>{"File.TXT", "New.txt"}));
}
