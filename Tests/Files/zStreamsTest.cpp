#include "Files/zCFileBinaryStream.h"
#include "Files/zCFileTextStream.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Files/zCMemoryTextStream.h"
#include "zFilesTestSupport.h"

#include <cstring>
#include <sys/stat.h>

namespace
{
using zCStreamsTest = zCFilesTest;

std::string _Line(zIReadTextStream& a_rStream, zUInt32 a_uSize, zUInt32& a_ruLength)
{
    std::vector<char> vBuffer(a_uSize, 'x');
    a_ruLength = a_rStream.ReadLine(vBuffer.data(), a_uSize);
    return a_ruLength == zIReadTextStream::c_uReadLineError ? std::string() : std::string(vBuffer.data());
}

std::string _Content(const zCMemoryBinaryStream& a_rStream)
{
    return std::string(reinterpret_cast<const char*>(a_rStream.m_vContent.GetBuffer()), a_rStream.GetContentLength());
}
} // namespace

TEST_F(zCStreamsTest, TextLinesAreReadWithoutTheirLineEnds)
{
    WriteRaw("lines.txt", "a\rrest\nsecond\r\n\nlast");
    zCFileTextStream oStream;
    ASSERT_TRUE(oStream.OpenAsRead(Path("lines.txt").c_str()).IsSuccess());
    zUInt32 uLength = 0;
    // A lone carriage return ends the text; the rest of the line is gone.
    EXPECT_EQ(_Line(oStream, 64, uLength), "a");
    EXPECT_EQ(uLength, 1u);
    EXPECT_EQ(_Line(oStream, 64, uLength), "second");
    EXPECT_EQ(_Line(oStream, 64, uLength), "");
    EXPECT_EQ(_Line(oStream, 64, uLength), "last");
    EXPECT_TRUE(oStream.IsEof());
    EXPECT_EQ(_Line(oStream, 64, uLength), "");
    EXPECT_EQ(uLength, 0u);
    EXPECT_EQ(std::string(oStream.GetStreamName().GetBuffer()), "<Unbknown Text Stream>");
    EXPECT_TRUE(oStream.Close().IsSuccess());
}

TEST_F(zCStreamsTest, TextLinesThatDoNotFitAreErrors)
{
    WriteRaw("long.txt", "abcd\nabc\n");
    zCFileTextStream oStream;
    ASSERT_TRUE(oStream.OpenAsRead(Path("long.txt").c_str()).IsSuccess());
    zUInt32 uLength = 0;
    // Four characters do not fit a buffer of 5 with the line feed (they are
    // consumed); three do.
    _Line(oStream, 5, uLength);
    EXPECT_EQ(uLength, zIReadTextStream::c_uReadLineError);
    EXPECT_EQ(_Line(oStream, 5, uLength), "");
    EXPECT_EQ(_Line(oStream, 5, uLength), "abc");
}

TEST_F(zCStreamsTest, TextStreamsWriteLinesAndFormattedText)
{
    {
        zCFileTextStream oStream;
        zCFileTextStream* pStream = nullptr;
        ASSERT_TRUE(oStream.OpenAsWriteCreate(Path("out.txt").c_str(), pStream).IsSuccess());
        EXPECT_EQ(pStream, &oStream);
        EXPECT_TRUE(oStream.WriteLine(zCTStrLiteral<char>("one")));
        EXPECT_TRUE(oStream.WriteLine(zCTStrLiteral<char>("")));
        EXPECT_TRUE(oStream.PrintF("%d-%s\n", 2, "two"));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-zero-length"
        EXPECT_FALSE(oStream.PrintF(""));
        EXPECT_TRUE(oStream.PrintWithStatus("").IsFailure());
#pragma GCC diagnostic pop
        EXPECT_EQ(TakeError(), "Error printing to file\n");
        EXPECT_TRUE(oStream.Close().IsSuccess());
    }
    EXPECT_EQ(ReadRaw("out.txt"), "one\n\n2-two\n");

    // Text copied between a file and memory keeps its lines; the read at the end of
    // the file gives one more empty line.
    zCFileTextStream oRead;
    ASSERT_TRUE(oRead.OpenAsRead(Path("out.txt").c_str()).IsSuccess());
    zCMemoryTextStream oMemory;
    EXPECT_TRUE(oRead.CopyTo(oMemory));
    EXPECT_EQ(std::string(oMemory.m_sBuffer.GetBuffer()), "one\n\n2-two\n\n");
}

TEST_F(zCStreamsTest, OpenFailuresNameTheirCause)
{
    WriteRaw("held.txt", "x");
    WriteRaw("readonly.txt", "x");
    ::chmod(SystemPath("readonly.txt").c_str(), 0444);
    zCFileTextStream oHolder;
    ASSERT_TRUE(oHolder.OpenAsRead(Path("held.txt").c_str()).IsSuccess());

    zCFileTextStream oText;
    EXPECT_TRUE(oText.OpenAsRead(Path("none.txt").c_str()).IsFailure());
    EXPECT_NE(TakeError().find("Error opening as read file '" + Path("none.txt") + "' : File does not exists"),
              std::string::npos);
    EXPECT_TRUE(oText.OpenAsRead(Path("held.txt").c_str()).IsFailure());
    EXPECT_NE(TakeError().find("Error opening read binary stream on '" + Path("held.txt") + "'"), std::string::npos);
    // Something that is no file says so, whatever the kind of stream.
    ::mkfifo(SystemPath("pipe").c_str(), 0600);
    EXPECT_TRUE(oText.OpenAsRead(Path("pipe").c_str()).IsFailure());
    EXPECT_NE(TakeError().find("Error opening as read file '" + Path("pipe") + "' : Not a regular file"),
              std::string::npos);
    zCFileBinaryStream oPipe;
    EXPECT_TRUE(oPipe.OpenAsRead(Path("pipe").c_str()).IsFailure());
    EXPECT_NE(TakeError().find("' : Not a regular file"), std::string::npos);
    EXPECT_TRUE(oText.OpenAsWriteCreate(Path("readonly.txt").c_str()).IsFailure());
    EXPECT_NE(TakeError().find("File '" + Path("readonly.txt") + "' exists and is read-only"), std::string::npos);

    zCFileBinaryStream oBinary;
    EXPECT_TRUE(oBinary.OpenAsWriteCreate(Path("missing\\f.bin").c_str()).IsFailure());
    EXPECT_NE(TakeError().find("Directory " + Path("missing\\") + " does not exists"), std::string::npos);
    EXPECT_EQ(ReadRaw("readonly.txt"), "x");

    // A second open closes the first file even when it fails.
    ASSERT_TRUE(oBinary.OpenAsRead(Path("readonly.txt").c_str()).IsSuccess());
    EXPECT_TRUE(oBinary.OpenAsRead(Path("none.bin").c_str()).IsFailure());
    TakeError();
    EXPECT_FALSE(oBinary.IsOpen());
}

TEST_F(zCStreamsTest, BinaryStreamsRoundTripAndReadIntoMemory)
{
    {
        zCFileBinaryStream oStream;
        ASSERT_TRUE(oStream.OpenAsWriteCreate(Path("data.bin").c_str()).IsSuccess());
        EXPECT_EQ(oStream.Write("0123456789", 10), 10u);
        EXPECT_EQ(oStream.Write("", 0), 0u);
        EXPECT_TRUE(oStream.Close().IsSuccess());
    }
    zCFileBinaryStream oStream;
    ASSERT_TRUE(oStream.OpenAsRead(Path("data.bin").c_str()).IsSuccess());
    EXPECT_EQ(oStream.GetFileSize(), 10u);
    EXPECT_TRUE(oStream.GetStreamName().IsEmpty());
    char acBuffer[16] = {};
    EXPECT_TRUE(oStream.Read(acBuffer, 4).IsSuccess());
    EXPECT_EQ(std::string(acBuffer, 4), "0123");
    zUInt64 u64Read = 0;
    EXPECT_TRUE(oStream.ReadAvailable(acBuffer, 16, u64Read).IsSuccess());
    EXPECT_EQ(u64Read, 6u);
    EXPECT_TRUE(oStream.Read(acBuffer, 1).IsFailure());
    TakeError();

    // The rest of the file from the current position: after a partial read the
    // whole size is not there.
    zCMemoryBinaryStream oMemory;
    oStream.SeekToPosition(2);
    EXPECT_TRUE(oStream.ReadFileContentToMemoryStream(oMemory, false).IsFailure());
    TakeError();
    oStream.SeekToBeginning();
    ASSERT_TRUE(oStream.ReadFileContentToMemoryStream(oMemory, false).IsSuccess());
    EXPECT_EQ(_Content(oMemory), "0123456789");

    // An empty file empties the memory stream.
    WriteRaw("empty.bin", "");
    zCFileBinaryStream oEmpty;
    ASSERT_TRUE(oEmpty.OpenAsRead(Path("empty.bin").c_str()).IsSuccess());
    EXPECT_TRUE(oEmpty.ReadFileContentToMemoryStream(oMemory, false).IsSuccess());
    EXPECT_EQ(oMemory.GetContentLength(), 0u);

    // Memory content written to a file stream.
    zCFileBinaryStream oCopy;
    oMemory.Write("abc", 3);
    ASSERT_TRUE(oCopy.OpenAsWriteCreate(Path("copy.bin").c_str()).IsSuccess());
    EXPECT_EQ(oCopy.WriteMemoryStream(oMemory), 3u);
    EXPECT_TRUE(oCopy.Close().IsSuccess());
    EXPECT_EQ(ReadRaw("copy.bin"), "abc");
}

TEST_F(zCStreamsTest, AWriteThatCannotCompleteIsAFailedStatus)
{
    // The device takes no byte: whatever the buffering, the write or the close fails.
    const std::string sBlock(64 * 1024, 'x');
    zCFileBinaryStream oBinary;
    ASSERT_TRUE(oBinary.OpenAsWriteCreate("\\dev\\full").IsSuccess());
    const zUInt64 u64Written = oBinary.Write(sBlock.data(), sBlock.size());
    const bool bClosed = oBinary.Close().IsSuccess();
    EXPECT_TRUE(u64Written == zIWriteBinaryStream::c_u64WriteError || !bClosed);
    while (!zErrorStatus::IsErrorStackEmpty())
        TakeError();

    zCFileTextStream oText;
    ASSERT_TRUE(oText.OpenAsWriteCreate("\\dev\\full").IsSuccess());
    oText.WriteLine(zCTStrLiteral<char>("text"));
    EXPECT_TRUE(oText.Close().IsFailure());
    EXPECT_NE(TakeError().find("Errno = 28"), std::string::npos);
}

TEST(zMemoryBinaryStream, WritesReadsAndPositions)
{
    zCFreeAllocator::InitializeAll();
    zErrorStatus::ThreadInitialize();
    {
        zCMemoryBinaryStream oStream;
        EXPECT_EQ(oStream.Write("", 0), 0u);
        EXPECT_EQ(oStream.Write("0123456789", 10), 10u);
        EXPECT_TRUE(oStream.SetWritePosition(0).IsSuccess());
        EXPECT_EQ(oStream.Write("ab", 2), 2u);
        EXPECT_EQ(_Content(oStream), "ab23456789");
        EXPECT_TRUE(oStream.SetWritePosition(10).IsSuccess());
        EXPECT_TRUE(oStream.SetWritePosition(11).IsFailure());
        _zSilentError();

        char acBuffer[16] = {};
        EXPECT_TRUE(oStream.Read(acBuffer, 4).IsSuccess());
        EXPECT_EQ(std::string(acBuffer, 4), "ab23");
        EXPECT_TRUE(oStream.Read(acBuffer, 7).IsFailure());
        _zSilentError();
        EXPECT_TRUE(oStream.Seek(6).IsSuccess());
        EXPECT_TRUE(oStream.Eof());
        EXPECT_TRUE(oStream.Read(acBuffer, 0).IsFailure());
        zCTString<char> sError;
        zErrorStatus::AppendErrorText(sError);
        _zSilentError();
        EXPECT_NE(
            std::string(sError.GetBuffer()).find("Memory stream is already at end of content while reading 0 bytes"),
            std::string::npos);
        EXPECT_TRUE(oStream.Seek(-1).IsFailure());
        _zSilentError();
        oStream.SeekToBeginning();
        EXPECT_TRUE(oStream.Seek(-1).IsFailure());
        _zSilentError();
        EXPECT_EQ(oStream.GetUnreadContent().GetLength(), 10u);

        // The write position outlives a clear: the next write fills the gap with zeros.
        oStream.Clear();
        EXPECT_EQ(oStream.GetContentLength(), 0u);
        EXPECT_EQ(oStream.Write("z", 1), 1u);
        EXPECT_EQ(_Content(oStream), std::string(10, '\0') + "z");

        zCMemoryBinaryStream oResized;
        zUInt8* pBytes = oResized.ResizeContent(5);
        ASSERT_NE(pBytes, nullptr);
        EXPECT_EQ(_Content(oResized), std::string(5, '\0'));
        EXPECT_EQ(oResized.ResizeContent(0), nullptr);
        EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
    }
    zErrorStatus::ThreadTerminate();
    zCFreeAllocator::TerminateAll();
}

TEST(zMemoryTextStream, EmptyLinesAreSkippedAndHexValuesRead)
{
    zCMemoryTextStream oStream;
    EXPECT_TRUE(oStream.WriteLine(zCTStrLiteral<char>("a")));
    EXPECT_TRUE(oStream.WriteLine(zCTStrLiteral<char>("")));
    EXPECT_TRUE(oStream.WriteLine(zCTStrLiteral<char>("b")));
    EXPECT_TRUE(oStream.PrintF("%s", "long line"));
    zUInt32 uLength = 0;
    EXPECT_EQ(_Line(oStream, 16, uLength), "a");
    EXPECT_EQ(_Line(oStream, 16, uLength), "b");
    // A line longer than the buffer is cut; its rest is the next line.
    EXPECT_EQ(_Line(oStream, 5, uLength), "long");
    EXPECT_EQ(_Line(oStream, 16, uLength), " line");
    EXPECT_EQ(_Line(oStream, 16, uLength), "");
    EXPECT_EQ(uLength, 0u);
    EXPECT_TRUE(oStream.IsEof());

    zCMemoryTextStream oHex;
    oHex.m_sBuffer = zCTStrLiteral<char>("0aff");
    zInt32 iValue = 0;
    EXPECT_TRUE(oHex.ReadHexValue(iValue));
    EXPECT_EQ(iValue, 10);
    EXPECT_TRUE(oHex.ReadHexValue(iValue));
    EXPECT_EQ(iValue, 255);
    zCExpectAssertions oExpect;
    EXPECT_FALSE(oHex.ReadHexValue(iValue));
    EXPECT_EQ(oExpect.Count(), 1u);
}
