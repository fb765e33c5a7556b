#include "Files/zFile.h"
#include "Files/zIWriteTextStream.h"
#include "Kernel/zPlatform.h"
#include "zFilesTestSupport.h"

namespace
{
using zCFileContentTest = zCFilesTest;

zCTStr<char> _View(const std::string& a_sText)
{
    return zCTStr<char>(a_sText.c_str());
}

// Writes two lines and answers as told.
class zCTwoLinesWriter
{
public:
    explicit zCTwoLinesWriter(bool a_bSucceed) : m_bSucceed(a_bSucceed) {}
    zCStatus operator()(zIWriteTextStream& a_rStream)
    {
        a_rStream.WriteLine(zCTStrLiteral<char>("first"));
        a_rStream.PrintF("%s=%d\n", "second", 2);
        return m_bSucceed ? zSuccess : _zStartError(zCODE_REF, "Writer failed");
    }

private:
    bool m_bSucceed;
};
} // namespace

TEST_F(zCFileContentTest, TextFilesAreWrittenAndReadWhole)
{
    const std::string sPath = Path("text.txt");
    EXPECT_TRUE(zWriteTextFile(_View(sPath), zCTStrLiteral<char>("a\n")).IsSuccess());
    EXPECT_EQ(ReadRaw("text.txt"), "a\n");
    EXPECT_TRUE(zWriteTextFile(_View(sPath), zCTStrLiteral<char>("")).IsSuccess());
    EXPECT_EQ(ReadRaw("text.txt"), "");
    zCTString<char> sContent("not empty");
    EXPECT_TRUE(zGetTextFileContentS(_View(sPath), sContent).IsSuccess());
    EXPECT_STREQ(sContent.GetBuffer(), "");

    // Carriage returns stay; the content ends at a 0 byte.
    WriteRaw("raw.txt", std::string("l1\r\nl2\0tail", 11));
    EXPECT_TRUE(zGetTextFileContentS(_View(Path("RAW.txt")), sContent).IsSuccess());
    EXPECT_STREQ(sContent.GetBuffer(), "l1\r\nl2");

    EXPECT_TRUE(zGetTextFileContentS(_View(Path("missing.txt")), sContent).IsFailure());
    const std::string sError = TakeError();
    EXPECT_EQ(sError.find("Could not open text file '" + Path("missing.txt") + "' for read\nCould not use CreateFileW"),
              0u)
        << sError;
    EXPECT_FALSE(zGetTextFileContent(_View(Path("missing.txt")), sContent));
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
    EXPECT_TRUE(zGetTextFileContent(_View(Path("raw.txt")), sContent));

    EXPECT_TRUE(zWriteUtf8TextFile(_View(Path("wide.txt")), zCTStr<wchar_t>(L"\u00e9t\u00e9")).IsSuccess());
    EXPECT_EQ(ReadRaw("wide.txt"), "\xc3\xa9t\xc3\xa9");
    EXPECT_TRUE(zWriteUtf8TextFile(_View(Path("wide.txt")), zCTStr<wchar_t>(L"")).IsSuccess());
    EXPECT_EQ(ReadRaw("wide.txt"), "");
}

TEST_F(zCFileContentTest, BinaryFilesAreWrittenAndReadWhole)
{
    const unsigned char aucData[] = {0, 1, 2, 254, 255};
    EXPECT_TRUE(zWriteBinaryFile(_View(Path("data.bin")), aucData, 5).IsSuccess());
    zCByteVector vContent;
    EXPECT_TRUE(zGetBinaryFileContent(_View(Path("data.bin")), vContent).IsSuccess());
    ASSERT_EQ(vContent.GetLength(), 5u);
    EXPECT_EQ(vContent[3], 254);
    EXPECT_TRUE(zWriteBinaryFile(_View(Path("data.bin")), nullptr, 0).IsSuccess());
    EXPECT_EQ(ReadRaw("data.bin"), "");
    // An empty file leaves the vector as it was.
    EXPECT_TRUE(zGetBinaryFileContent(_View(Path("data.bin")), vContent).IsSuccess());
    EXPECT_EQ(vContent.GetLength(), 5u);
    EXPECT_TRUE(zGetBinaryFileContent(_View(Path("none.bin")), vContent).IsFailure());
    EXPECT_EQ(TakeError().find("Could not open binary file '" + Path("none.bin") + "' for read\n"), 0u);
}

TEST_F(zCFileContentTest, WritesThatCannotCompleteAreFailures)
{
    EXPECT_TRUE(zWriteTextFile(zCTStrLiteral<char>("\\dev\\full"), zCTStrLiteral<char>("text")).IsFailure());
    const std::string sError = TakeError();
    EXPECT_EQ(sError.find("Could not write file content\nError while closing file (Errno = 28"), 0u) << sError;
    const unsigned char aucData[] = {1, 2, 3};
    EXPECT_TRUE(zWriteBinaryFile(zCTStrLiteral<char>("\\dev\\full"), aucData, 3).IsFailure());
    TakeError();
    EXPECT_TRUE(zWriteTextFile(_View(Path("missing\\folder.txt")), zCTStrLiteral<char>("text")).IsFailure());
    EXPECT_EQ(TakeError().find("Could not open text file '" + Path("missing\\folder.txt") + "' for write\n"), 0u);
}

TEST_F(zCFileContentTest, OutputTextFilesGoThroughAWriter)
{
    zCTwoLinesWriter oWriter(true);
    const std::string sDirectory = Path("out\\");
    EXPECT_TRUE(zFile::WriteTextFile(_View(sDirectory), zCTStrLiteral<char>("report.txt"),
                                     zCTextFileWriter::FromFunctor(oWriter), false)
                    .IsSuccess());
    EXPECT_EQ(ReadRaw("out/report.txt"), "first\nsecond=2\n");

    // An empty writer does nothing at all.
    EXPECT_TRUE(zFile::WriteTextFile(_View(Path("none\\")), zCTStrLiteral<char>("x.txt"), zCTextFileWriter(), true)
                    .IsSuccess());
    EXPECT_FALSE(Exists("none"));

    // A failing writer leaves what it wrote and fails.
    zCTwoLinesWriter oFailing(false);
    EXPECT_TRUE(zFile::WriteTextFile(_View(sDirectory), zCTStrLiteral<char>("failed.txt"),
                                     zCTextFileWriter::FromFunctor(oFailing), false)
                    .IsFailure());
    EXPECT_EQ(TakeError(),
              "Error writing to output text file 'failed.txt' in directory '" + sDirectory + "'\nWriter failed\n");
    EXPECT_EQ(ReadRaw("out/failed.txt"), "first\nsecond=2\n");

    // A folder whose parent is missing is reported, and the open then fails.
    zCStoppedErrors oStopped;
    EXPECT_TRUE(
        zFile::WriteStringToTextFile(_View(Path("a\\b\\")), zCTStrLiteral<char>("x.txt"), zCTStrLiteral<char>("text"))
            .IsFailure());
    EXPECT_TRUE(oStopped.Has("Error creating output directory '" + Path("a\\b\\") + "'"));
    EXPECT_EQ(TakeError().find("Error opening output text file 'x.txt' in directory '" + Path("a\\b\\") + "'"), 0u);

    EXPECT_TRUE(
        zFile::WriteStringToTextFile(_View(sDirectory), zCTStrLiteral<char>("s.txt"), zCTStrLiteral<char>("one 100%"))
            .IsSuccess());
    EXPECT_EQ(ReadRaw("out/s.txt"), "one 100%");
}

TEST_F(zCFileContentTest, OutputFilePathsAreNamedAfterTheExecutable)
{
    zCTString<char> sExecutable;
    zPlatform::GetExecutableFileName(sExecutable);
    std::string sStem = sExecutable.GetBuffer();
    sStem =
        sStem.substr(0, sStem.rfind('.') > sStem.rfind('\\') && sStem.rfind('.') != std::string::npos ? sStem.rfind('.')
                                                                                                      : sStem.size());

    zSOutputTextFileOptions oOptions;
    oOptions.m_bAddDate = false;
    oOptions.m_sExtension = zCTStrLiteral<char>(".log");
    zCTString<char> sPath;
    zFile::BuildOutputFilePath(sPath, zCTStrLiteral<char>("A"), zCTStrLiteral<char>("B"), oOptions);
    EXPECT_EQ(std::string(sPath.GetBuffer()), sStem + "_A\\B.log");
    zFile::BuildOutputFilePath(sPath, zCTStrLiteral<char>(""), zCTStrLiteral<char>("B"), oOptions);
    EXPECT_EQ(std::string(sPath.GetBuffer()), sStem + "_Out\\B.log");

    // The date stamp: _YYYY-MM-DD_HHh-MMm-SSs_<seconds since 1970>.
    oOptions.m_bAddDate = true;
    zFile::BuildOutputFilePath(sPath, zCTStrLiteral<char>("A"), zCTStrLiteral<char>("B"), oOptions);
    const std::string sStamped = sPath.GetBuffer();
    const std::string sPrefix = sStem + "_A\\B_";
    ASSERT_EQ(sStamped.find(sPrefix), 0u);
    const std::string sStamp = sStamped.substr(sPrefix.size());
    ASSERT_GT(sStamp.size(), 28u);
    EXPECT_EQ(sStamp[4], '-');
    EXPECT_EQ(sStamp[10], '_');
    EXPECT_EQ(sStamp.substr(13, 2), "h-");
    EXPECT_EQ(sStamp.substr(17, 2), "m-");
    EXPECT_EQ(sStamp.substr(21, 2), "s_");
    EXPECT_EQ(sStamp.substr(sStamp.size() - 4), ".log");

    const zSOutputTextFileOptions oDefault;
    EXPECT_STREQ(oDefault.m_sExtension.GetBuffer(), ".txt");
    EXPECT_TRUE(oDefault.m_bAddDate && oDefault.m_bOpen);
}
