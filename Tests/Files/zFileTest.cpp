#include "Files/zFile.h"
#include "Files/zFilePathHelpers.h"
#include "zFilesTestSupport.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace
{
using zCFileTest = zCFilesTest;

zCFileOpen _Open(zSFileOpenTarget::EType a_eTarget, zSFileOpenRights::EType a_eRights,
                 zSFileOpenPosition::EType a_ePosition, bool a_bBinary = true)
{
    return zCFileOpen(a_eTarget, a_eRights, a_ePosition, a_bBinary);
}

std::string _ReadAll(FILE* a_pFile)
{
    std::string sContent;
    char acBuffer[256];
    zUInt64 u64Read = 0;
    while (zFile::ReadFileAvailable(a_pFile, acBuffer, sizeof(acBuffer), u64Read).IsSuccess() && u64Read != 0)
        sContent.append(acBuffer, u64Read);
    return sContent;
}
} // namespace

TEST_F(zCFileTest, OpensFollowTheirCreationRules)
{
    struct zSCase
    {
        zSFileOpenTarget::EType m_eTarget;
        zSFileOpenRights::EType m_eRights;
        zSFileOpenPosition::EType m_ePosition;
        bool m_bExisting;
        bool m_bOpens;
        const char* m_szContentAfterWritingXY; // null: not written
    };
    const zSCase aCases[] = {
        {zSFileOpenTarget::New, zSFileOpenRights::Write, zSFileOpenPosition::Begin, true, false, nullptr},
        {zSFileOpenTarget::New, zSFileOpenRights::Write, zSFileOpenPosition::Begin, false, true, "xy"},
        {zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::Begin, true, true, "xy"},
        {zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::End, true, true, "abcdxy"},
        {zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::End, false, true, "xy"},
        {zSFileOpenTarget::Existing, zSFileOpenRights::Read, zSFileOpenPosition::Begin, false, false, nullptr},
        {zSFileOpenTarget::Existing, zSFileOpenRights::Write, zSFileOpenPosition::End, false, false, nullptr},
        {zSFileOpenTarget::Existing, zSFileOpenRights::Write, zSFileOpenPosition::End, true, true, "abcdxy"},
        {zSFileOpenTarget::Existing, zSFileOpenRights::Write, zSFileOpenPosition::Begin, true, true, "xy"},
    };
    zUInt uIndex = 0;
    for (const zSCase& rCase : aCases)
    {
        const std::string sName = "case" + std::to_string(uIndex++) + ".bin";
        if (rCase.m_bExisting)
            WriteRaw(sName, "abcd");
        FILE* pFile = nullptr;
        const zCStatus oStatus =
            zFile::OpenFile(pFile, Path(sName).c_str(), _Open(rCase.m_eTarget, rCase.m_eRights, rCase.m_ePosition));
        ASSERT_EQ(oStatus.IsSuccess(), rCase.m_bOpens) << sName;
        if (!rCase.m_bOpens)
        {
            EXPECT_EQ(pFile, nullptr);
            const std::string sError = TakeError();
            EXPECT_EQ(sError.find("Could not use CreateFileW to open file '" + Path(sName) + "' for ["), 0u) << sError;
            EXPECT_NE(sError.find("(Windows last error: '"), std::string::npos) << sError;
            continue;
        }
        EXPECT_TRUE(zFile::WriteFile(pFile, "xy", 2).IsSuccess());
        EXPECT_TRUE(zFile::CloseFile(pFile).IsSuccess());
        EXPECT_EQ(ReadRaw(sName), rCase.m_szContentAfterWritingXY) << sName;
    }
}

TEST_F(zCFileTest, ModeTablesAndTextForm)
{
    EXPECT_STREQ(zCFileOpen::BinaryFileMode(zSFileOpenTarget::Any, zSFileOpenRights::Both, zSFileOpenPosition::End),
                 "ab+");
    EXPECT_STREQ(
        zCFileOpen::TextFileMode(zSFileOpenTarget::Existing, zSFileOpenRights::Both, zSFileOpenPosition::Begin), "rt+");
    EXPECT_STREQ(zCFileOpen::TextFileModeW(zSFileOpenTarget::New, zSFileOpenRights::Write, zSFileOpenPosition::End),
                 L"at");
    EXPECT_EQ(zCTString<char>("{}", _Open(zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::Begin)),
              zCTStrLiteral<char>("[Any|Write|Begin]"));

    zCExpectAssertions oExpect;
    EXPECT_STREQ(
        zCFileOpen::BinaryFileMode(zSFileOpenTarget::Existing, zSFileOpenRights::Read, zSFileOpenPosition::End), "");
    EXPECT_STREQ(zCFileOpen::BinaryFileMode(zSFileOpenTarget::Any, zSFileOpenRights::Read, zSFileOpenPosition::Begin),
                 "");
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "sMode.IsNotEmpty()");
    EXPECT_EQ(oExpect[1].Operand("a_eTarget"), "2");

    // The rights tests of the streams.
    EXPECT_TRUE(zSFileOpenRights::HasRead(zSFileOpenRights::Both));
    EXPECT_FALSE(zSFileOpenRights::HasRead(zSFileOpenRights::Write));
    EXPECT_FALSE(zSFileOpenRights::HasWrite(zSFileOpenRights::_Count));
    EXPECT_TRUE(oExpect.Has("a_uVal < zUInt(_Count)"));
}

TEST_F(zCFileTest, EnginePathsReachFilesWhateverTheirCaseSeparatorsAndDots)
{
    WriteRaw("Sub/Data.TXT", "content");
    const char* const aszNames[] = {"Sub\\Data.TXT", "sub\\data.txt", "SUB\\\\other\\..\\DATA.txt", "sub/./Data.txt",
                                    "Sub\\Deeper\\..\\..\\Sub\\data.TXT"};
    for (const char* szName : aszNames)
    {
        const std::string sPath = m_sRoot + szName;
        EXPECT_TRUE(zFile::GetFileExists(zCTStr<char>(sPath.c_str()))) << szName;
        FILE* pFile = nullptr;
        ASSERT_TRUE(
            zFile::OpenFile(pFile, sPath.c_str(),
                            _Open(zSFileOpenTarget::Existing, zSFileOpenRights::Read, zSFileOpenPosition::Begin))
                .IsSuccess())
            << szName << TakeError();
        EXPECT_EQ(_ReadAll(pFile), "content");
        EXPECT_TRUE(zFile::CloseFile(pFile).IsSuccess());
    }
    // Writing through another case writes the file that is there, not a second one.
    FILE* pFile = nullptr;
    ASSERT_TRUE(zFile::OpenFile(pFile, Path("SUB/DATA.TXT").c_str(),
                                _Open(zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::End))
                    .IsSuccess());
    EXPECT_TRUE(zFile::WriteFile(pFile, "!", 1).IsSuccess());
    EXPECT_TRUE(zFile::CloseFile(pFile).IsSuccess());
    EXPECT_EQ(ReadRaw("Sub/Data.TXT"), "content!");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SystemPath("Sub")), {}), 1);

    EXPECT_FALSE(zFile::GetFileExists(zCTStr<char>(Path("Sub").c_str()))); // a folder
    EXPECT_FALSE(zFile::GetFileExists(zCTStr<char>(Path("Sub\\Missing.txt").c_str())));
}

TEST_F(zCFileTest, AnOpenFileCannotBeOpenedAgain)
{
    WriteRaw("a.txt", "abcd");
    const zCFileOpen oRead = _Open(zSFileOpenTarget::Existing, zSFileOpenRights::Read, zSFileOpenPosition::Begin);
    const zCFileOpen oWrite = _Open(zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::Begin);
    FILE* pFirst = nullptr;
    ASSERT_TRUE(zFile::OpenFile(pFirst, Path("a.txt").c_str(), oRead).IsSuccess());
    FILE* pSecond = nullptr;
    EXPECT_TRUE(zFile::OpenFile(pSecond, Path("A.TXT").c_str(), oWrite).IsFailure());
    EXPECT_NE(TakeError().find("Could not use CreateFileW"), std::string::npos);
    // The refused write-open did not truncate the file.
    EXPECT_EQ(_ReadAll(pFirst), "abcd");
    EXPECT_TRUE(zFile::CloseFile(pFirst).IsSuccess());
    ASSERT_TRUE(zFile::OpenFile(pSecond, Path("a.txt").c_str(), oWrite).IsSuccess());
    EXPECT_TRUE(zFile::CloseFile(pSecond).IsSuccess());
}

TEST_F(zCFileTest, ReadsStopAtTheEndAsSpecified)
{
    WriteRaw("four.bin", "1234");
    FILE* pFile = nullptr;
    ASSERT_TRUE(zFile::OpenFile(pFile, Path("four.bin").c_str(),
                                _Open(zSFileOpenTarget::Existing, zSFileOpenRights::Read, zSFileOpenPosition::Begin))
                    .IsSuccess());
    char acBuffer[16] = {};
    EXPECT_TRUE(zFile::ReadFile(pFile, nullptr, 0).IsSuccess());
    bool bEof = false;
    EXPECT_TRUE(zFile::ReadFile(pFile, acBuffer, 10, &bEof).IsFailure());
    EXPECT_TRUE(bEof);
    EXPECT_EQ(std::string(acBuffer, 4), "1234");
    EXPECT_EQ(TakeError().find("End of file encountered while reading 10 bytes from file (Errno = "), 0u);
    EXPECT_TRUE(zFile::IsFileAtEnd(pFile));

    ASSERT_TRUE(zFile::SeekFileToBeginning(pFile).IsSuccess());
    zUInt64 u64Read = 99;
    EXPECT_TRUE(zFile::ReadFileAvailable(pFile, acBuffer, 10, u64Read).IsSuccess());
    EXPECT_EQ(u64Read, 4u);
    EXPECT_TRUE(zFile::ReadFileAvailable(pFile, acBuffer, 10, u64Read).IsSuccess());
    EXPECT_EQ(u64Read, 0u);

    ASSERT_TRUE(zFile::SeekFileToPosition(pFile, 2).IsSuccess());
    zUInt64 u64Position = 0;
    EXPECT_TRUE(zFile::GetFilePosition(pFile, u64Position).IsSuccess());
    EXPECT_EQ(u64Position, 2u);
    EXPECT_TRUE(zFile::ReadFile(pFile, acBuffer, 2).IsSuccess());
    EXPECT_EQ(std::string(acBuffer, 2), "34");
    zUInt64 u64Size = 0;
    EXPECT_TRUE(zFile::GetFileSize(pFile, u64Size).IsSuccess());
    EXPECT_EQ(u64Size, 4u);
    EXPECT_TRUE(zFile::CloseFile(pFile).IsSuccess());

    EXPECT_TRUE(zFile::GetFileSize(Path("FOUR.bin").c_str(), u64Size).IsSuccess());
    EXPECT_EQ(u64Size, 4u);
    EXPECT_TRUE(zFile::GetFileSize(Path("none.bin").c_str(), u64Size).IsFailure());
    EXPECT_EQ(TakeError().find("Error while getting stat from file " + Path("none.bin") + " (Errno = 2 : "), 0u);
}

TEST_F(zCFileTest, TextLinesKeepTheirLineFeed)
{
    WriteRaw("lines.txt", "ab\ncd");
    FILE* pFile = nullptr;
    ASSERT_TRUE(
        zFile::OpenFile(pFile, Path("lines.txt").c_str(),
                        _Open(zSFileOpenTarget::Existing, zSFileOpenRights::Read, zSFileOpenPosition::Begin, false))
            .IsSuccess());
    char acLine[16];
    bool bEof = true;
    EXPECT_TRUE(zFile::ReadFileTextLine(pFile, acLine, sizeof(acLine), &bEof).IsSuccess());
    EXPECT_STREQ(acLine, "ab\n");
    EXPECT_FALSE(bEof);
    EXPECT_TRUE(zFile::ReadFileTextLine(pFile, acLine, sizeof(acLine), &bEof).IsSuccess());
    EXPECT_STREQ(acLine, "cd");
    EXPECT_TRUE(bEof);
    EXPECT_TRUE(zFile::ReadFileTextLine(pFile, acLine, sizeof(acLine), &bEof).IsFailure());
    EXPECT_TRUE(bEof);
    const std::string sError = TakeError();
    EXPECT_EQ(sError.find("End of file encountered before any character could be read (Errno = "), 0u) << sError;
    EXPECT_NE(sError.find("\nEnd of file encountered while reading 1 bytes from file"), std::string::npos) << sError;

    // Buffers too small: what fitted stays, the rest of the line is still to read.
    ASSERT_TRUE(zFile::SeekFileToBeginning(pFile).IsSuccess());
    EXPECT_TRUE(zFile::ReadFileTextLine(pFile, acLine, 1, &bEof).IsFailure());
    EXPECT_STREQ(acLine, "");
    EXPECT_EQ(TakeError(), "Given buffer is too small with length 1\n");
    EXPECT_TRUE(zFile::ReadFileTextLine(pFile, acLine, 2, &bEof).IsFailure());
    EXPECT_STREQ(acLine, "a");
    EXPECT_EQ(TakeError(), "Given buffer is too small with length 2\n");
    EXPECT_TRUE(zFile::ReadFileTextLine(pFile, acLine, 3, &bEof).IsSuccess());
    EXPECT_STREQ(acLine, "b\n");
    EXPECT_TRUE(zFile::ReadFileTextLine(pFile, acLine, 0, &bEof).IsSuccess());
    EXPECT_TRUE(zFile::CloseFile(pFile).IsSuccess());
}

TEST_F(zCFileTest, TextLinesOfAnyLength)
{
    const std::string sLong(3000, 'l');
    const std::string sExact(1023, 'e');
    WriteRaw("long.txt", sLong + "\n\n" + sExact + "\n" + sExact);
    FILE* pFile = nullptr;
    ASSERT_TRUE(
        zFile::OpenFile(pFile, Path("long.txt").c_str(),
                        _Open(zSFileOpenTarget::Existing, zSFileOpenRights::Read, zSFileOpenPosition::Begin, false))
            .IsSuccess());
    zCTString<char> sLine;
    bool bEof = true;
    const std::vector<std::string> vExpected = {sLong + "\n", "\n", sExact + "\n", sExact};
    for (const std::string& rsExpected : vExpected)
    {
        ASSERT_TRUE(zFile::ReadFileTextLine(pFile, sLine, &bEof).IsSuccess()) << TakeError();
        EXPECT_EQ(std::string(sLine.GetBuffer()), rsExpected);
    }
    EXPECT_TRUE(bEof);
    EXPECT_TRUE(zFile::ReadFileTextLine(pFile, sLine, &bEof).IsFailure());
    EXPECT_NE(TakeError().find("End of file encountered before any character could be read"), std::string::npos);
    EXPECT_TRUE(zFile::CloseFile(pFile).IsSuccess());
}

TEST_F(zCFileTest, WhatIsNoRegularFileIsNeverOpenedForReading)
{
    WriteRaw("file.txt", "x");
    WriteRaw("Folder/inside.txt", "x");
    ASSERT_EQ(::mkfifo(SystemPath("pipe").c_str(), 0600), 0);
    const struct
    {
        const char* m_szName;
        int m_iError;
        const char* m_szReason;
    } aCases[] = {
        {"file.txt", 0, ""},
        {"none.txt", ENOENT, "File does not exists"},
        {"file.txt\\below", ENOTDIR, "File does not exists"},
        {"pipe", EINVAL, "Not a regular file"},
        {"Folder", EINVAL, "Not a regular file"},
    };
    for (const auto& rCase : aCases)
    {
        EXPECT_EQ(zFile::GetFileReadError(zCTStr<char>(Path(rCase.m_szName).c_str())), rCase.m_iError)
            << rCase.m_szName;
        zCTString<char> sReason;
        if (rCase.m_iError != 0)
            zFile::AppendFileReadErrorText(sReason, rCase.m_iError);
        EXPECT_EQ(std::string(sReason.GetBuffer()), rCase.m_szReason);
    }
    zCTString<char> sReason;
    zFile::AppendFileReadErrorText(sReason, EACCES);
    EXPECT_EQ(std::string(sReason.GetBuffer()), "Permission denied");

    // A pipe without a writer would hold the open: it is refused at once. Writing
    // to one without a reader fails at once as well.
    FILE* pFile = nullptr;
    EXPECT_TRUE(zFile::OpenFile(pFile, Path("pipe").c_str(),
                                _Open(zSFileOpenTarget::Existing, zSFileOpenRights::Read, zSFileOpenPosition::Begin))
                    .IsFailure());
    EXPECT_NE(TakeError().find(" : not a regular file"), std::string::npos);
    EXPECT_EQ(pFile, nullptr);
    EXPECT_TRUE(zFile::OpenFile(pFile, Path("pipe").c_str(),
                                _Open(zSFileOpenTarget::Existing, zSFileOpenRights::Write, zSFileOpenPosition::Begin))
                    .IsFailure());
    TakeError();
}

TEST_F(zCFileTest, DatesAreSecondsSince1970)
{
    WriteRaw("dated.txt", "x");
    const std::string sPath = Path("dated.txt");
    EXPECT_TRUE(zFile::SetFileLastModifTime(sPath.c_str(), 0).IsSuccess());
    zInt64 i64Time = -1;
    EXPECT_TRUE(zFile::GetFileLastModifTime(sPath.c_str(), i64Time).IsSuccess());
    EXPECT_EQ(i64Time, 0);
    EXPECT_TRUE(zFile::SetFileLastModifTime(Path("DATED.TXT").c_str(), 1463929509).IsSuccess());
    struct stat oStat;
    ASSERT_EQ(::stat(SystemPath("dated.txt").c_str(), &oStat), 0);
    EXPECT_EQ(oStat.st_mtime, 1463929509);
    EXPECT_TRUE(zFile::TouchFile(sPath.c_str()).IsSuccess());
    EXPECT_TRUE(zFile::GetFileLastModifTime(sPath.c_str(), i64Time).IsSuccess());
    EXPECT_GT(i64Time, 1463929509);

    // The file times of the formats count 100 ns from 1601.
    EXPECT_EQ(_zUnixTimeToFileTime(0), 116444736000000000ull);
    EXPECT_EQ(_zFileTimeToUnixTime(_zUnixTimeToFileTime(1463929509)), 1463929509);
    EXPECT_GT(_zGetSystemTimeAsFileTime(), _zUnixTimeToFileTime(1463929509));

    zCExpectAssertions oExpect;
    EXPECT_TRUE(zFile::GetFileLastModifTime(Path("none.txt").c_str(), i64Time).IsFailure());
    EXPECT_TRUE(oExpect.Has("zFile::GetFileExists(a_szFileName)"));
    EXPECT_EQ(TakeError().find("Error getting stat from file "), 0u);
}

TEST_F(zCFileTest, CopyMoveAndDelete)
{
    WriteRaw("src.txt", "source");
    WriteRaw("dst.txt", "old");
    const std::string sSrc = Path("src.txt");
    const std::string sDst = Path("dst.txt");
    EXPECT_TRUE(zFile::CopyFile(zCTStr<char>(sSrc.c_str()), zCTStr<char>(sDst.c_str()), true).IsSuccess());
    EXPECT_EQ(ReadRaw("dst.txt"), "source");
    {
        zCExpectAssertions oExpect;
        EXPECT_TRUE(zFile::CopyFile(zCTStr<char>(sSrc.c_str()), zCTStr<char>(sDst.c_str()), false).IsFailure());
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "a_bOverwrite || (zFile::GetFileExists(a_sDstFileName) == false)");
        EXPECT_EQ(TakeError(), "Error copying file from '" + sSrc + "' to '" + sDst + "' with overrite 'false'\n");
    }
    EXPECT_TRUE(zFile::CopyFile(zCTStr<char>(Path("missing.txt").c_str()), zCTStr<char>(Path("c.txt").c_str()), false)
                    .IsFailure());
    TakeError();
    EXPECT_FALSE(Exists("c.txt"));

    EXPECT_TRUE(zFile::MoveFile(zCTStr<char>(sSrc.c_str()), zCTStr<char>(Path("moved.txt").c_str())).IsSuccess());
    EXPECT_EQ(ReadRaw("moved.txt"), "source");
    EXPECT_FALSE(Exists("src.txt"));
    {
        zCExpectAssertions oExpect;
        EXPECT_TRUE(zFile::MoveFile(zCTStr<char>(Path("moved.txt").c_str()), zCTStr<char>(sDst.c_str())).IsFailure());
        EXPECT_TRUE(oExpect.Has("zFile::GetFileExists(a_sDstFileName) == false"));
        EXPECT_EQ(TakeError(), "Error moving file from '" + Path("moved.txt") + "' to '" + sDst + "'\n");
        EXPECT_EQ(ReadRaw("dst.txt"), "source");
    }

    EXPECT_TRUE(zFile::DeleteFile(zCTStr<char>(Path("MOVED.TXT").c_str()), true).IsSuccess());
    EXPECT_FALSE(Exists("moved.txt"));
    EXPECT_TRUE(zFile::DeleteFile(zCTStr<char>(Path("moved.txt").c_str())).IsFailure());
    EXPECT_EQ(TakeError(), "Error deleting file from " + Path("moved.txt") +
                               " (Windows last error: '2 No such file or directory')\n");
}

TEST_F(zCFileTest, ReadOnlyFilesAreNeitherWrittenNorDeleted)
{
    WriteRaw("ro.txt", "keep");
    ASSERT_EQ(::chmod(SystemPath("ro.txt").c_str(), 0444), 0);
    FILE* pFile = nullptr;
    EXPECT_TRUE(zFile::OpenFile(pFile, Path("ro.txt").c_str(),
                                _Open(zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::Begin))
                    .IsFailure());
    EXPECT_NE(TakeError().find("Permission denied"), std::string::npos);
    EXPECT_TRUE(zFile::DeleteFile(zCTStr<char>(Path("ro.txt").c_str())).IsFailure());
    TakeError();
    EXPECT_EQ(ReadRaw("ro.txt"), "keep");
}

TEST_F(zCFileTest, AWriteThatCannotCompleteIsAFailure)
{
    // A full disk shows when the stream's buffer is flushed at the close.
    FILE* pFile = nullptr;
    ASSERT_TRUE(zFile::OpenFile(pFile, "\\dev\\full",
                                _Open(zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::Begin))
                    .IsSuccess());
    EXPECT_TRUE(zFile::WriteFile(pFile, "data", 4).IsSuccess());
    EXPECT_TRUE(zFile::CloseFile(pFile).IsFailure());
    EXPECT_EQ(TakeError().find("Error while closing file (Errno = 28 : "), 0u);

    // A file whose folder was removed while it was written.
    WriteRaw("gone/file.txt", "");
    ASSERT_TRUE(zFile::OpenFile(pFile, Path("gone/file.txt").c_str(),
                                _Open(zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::Begin))
                    .IsSuccess());
    EXPECT_TRUE(zFile::WriteFile(pFile, "data", 4).IsSuccess());
    std::filesystem::remove_all(SystemPath("gone"));
    EXPECT_TRUE(zFile::CloseFile(pFile).IsFailure());
    EXPECT_EQ(TakeError().find("Error while closing file (Errno = 2 : "), 0u);
}

TEST_F(zCFileTest, PreconditionsAreAssertions)
{
    zCExpectAssertions oExpect;
    FILE* pFile = nullptr;
    EXPECT_TRUE(zFile::OpenFile(pFile, nullptr,
                                _Open(zSFileOpenTarget::Any, zSFileOpenRights::Write, zSFileOpenPosition::Begin))
                    .IsFailure());
    TakeError();
    EXPECT_TRUE(oExpect.Has("a_szFileName != nullptr"));
    EXPECT_FALSE(zFile::IsFileAtEnd(pFile));
    EXPECT_TRUE(oExpect.Has("a_rFileHandle != nullptr"));
    const std::string sLong(32001, 'a');
    EXPECT_FALSE(zFile::GetFileExists(zCTStr<char>(sLong.c_str())));
    EXPECT_TRUE(oExpect.Has("a_sPath.GetLength() <= c_uLengthMax"));
}
