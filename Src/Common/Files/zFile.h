#pragma once

// The engine's door to single files: free functions over C run-time streams
// (FILE*), opened with an explicit open description, plus the helpers that read
// or write a whole file in one call. Paths are UTF-8 engine paths (backslash
// separators, "/" tolerated); failures are statuses with lines on the calling
// thread's error stack, broken preconditions are assertions.

#include "Files/zCFileOpen.h"
#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zCTCall1.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zStatus.h"

#include <cstdio>

class zIWriteTextStream;

// Writes the content of a text file through the stream it is given.
using zCTextFileWriter = zCTCall1<zIWriteTextStream&, zCStatus>;

// How an output text file is named and what happens after it is written; a
// default-constructed one is the system's default.
struct zSOutputTextFileOptions
{
    zCTStr<char> m_sExtension = zCTStrLiteral<char>(".txt");
    bool m_bAddDate = true;
    bool m_bOpen = true;
};

using zCByteVector = zCTVector<zUInt8, zCBasicAllocator>;

namespace zFile
{
constexpr zUInt c_uDeleteWaitMs = 500;

// The handle is null on failure. An open is exclusive: a second open of the same
// file fails while it is open.
zCStatus OpenFile(FILE*& a_rFileHandle, const char* a_szFileName, const zCFileOpen& a_rOpen);
// Flushes and closes; a write that the close had to complete and failed (a full
// disk), or a file deleted while it was open for writing, is a failure. The
// caller sets its handle to null.
zCStatus CloseFile(FILE* const& a_rFileHandle);

// All bytes or failure; a partial read leaves what there was in the buffer.
zCStatus ReadFile(FILE* const& a_rFileHandle, void* a_pBuffer, zUInt64 a_u64Size, bool* a_pbEof = nullptr);
// As many bytes as there are; 0 at the end of the file is a success.
zCStatus ReadFileAvailable(FILE* const& a_rFileHandle, void* a_pBuffer, zUInt64 a_u64Size, zUInt64& a_ru64Read);
// One line with its '\n' and a terminator; a last line without '\n' succeeds with
// the end-of-file flag set.
zCStatus ReadFileTextLine(FILE* const& a_rFileHandle, char* a_acBuffer, zUInt64 a_u64Length, bool* a_pbEof = nullptr);
// The same for a line of any length, which replaces the string's content.
zCStatus ReadFileTextLine(FILE* const& a_rFileHandle, zCTString<char>& a_rsLine, bool* a_pbEof = nullptr);
zCStatus WriteFile(FILE* const& a_rFileHandle, const void* a_pBuffer, zUInt64 a_u64Size);
zCStatus SeekFileToPosition(FILE* const& a_rFileHandle, zUInt64 a_u64Position);
zCStatus SeekFileToBeginning(FILE* const& a_rFileHandle);
zCStatus GetFilePosition(FILE* const& a_rFileHandle, zUInt64& a_ru64Position);
bool IsFileAtEnd(FILE* const& a_rFileHandle);
zCStatus GetFileSize(FILE* const& a_rFileHandle, zUInt64& a_rstSize);
zCStatus GetFileSize(const char* a_szFileName, zUInt64& a_ru64Size);

// Dates in seconds since 1970-01-01 UTC.
zCStatus GetFileLastModifTime(const char* a_szFileName, zInt64& a_ri64Time);
zCStatus SetFileLastModifTime(const char* a_szFileName, zInt64 a_i64Time);
zCStatus TouchFile(const char* a_szFileName);

// False for a directory, a missing file and a path that cannot be read.
bool GetFileExists(const zCTStr<char>& a_sFileName);
// Why a file cannot be read as data: 0 for a regular file this process may read,
// else the system's error number (ENOENT when it is missing, EACCES when it or a
// folder on its path is refused) or EINVAL for what is no regular file (a folder,
// a pipe, a device). Nothing is read and nothing waits.
int GetFileReadError(const zCTStr<char>& a_sFileName);
// The reason of such an error: "File does not exists" for a missing file, "Not a
// regular file", or the system's text.
void AppendFileReadErrorText(zCTString<char>& a_rsOut, int a_iError);
zCStatus CopyFile(const zCTStr<char>& a_sSrcFileName, const zCTStr<char>& a_sDstFileName, bool a_bOverwrite);
// Never replaces an existing destination.
zCStatus MoveFile(const zCTStr<char>& a_sSrcFileName, const zCTStr<char>& a_sDstFileName);
// With the wait, fails when the file still exists c_uDeleteWaitMs after the delete.
zCStatus DeleteFile(const zCTStr<char>& a_sFileName, bool a_bWaitUntilGone);
zCStatus DeleteFile(const zCTStr<char>& a_sFileName);

// Output text files: the directory (ending with its separator) is created when
// missing (not its parents); the writer writes through a text stream; with the
// open flag a written file is opened with its associated program.
zCStatus WriteTextFile(const zCTStr<char>& a_sDirectory, const zCTStr<char>& a_sFileName,
                       const zCTextFileWriter& a_rWriter, bool a_bOpen);
zCStatus WriteStringToTextFile(const zCTStr<char>& a_sDirectory, const zCTStr<char>& a_sFileName,
                               const zCTStr<char>& a_sText);
// The executable's path without extension, "_", the folder name ("Out" when
// empty), "\", the file name, the optional date stamp and the extension.
void BuildOutputFilePath(zCTString<char>& a_rsPath, const zCTStr<char>& a_sFolderName, const zCTStr<char>& a_sFileName,
                         const zSOutputTextFileOptions& a_rOptions);
zCStatus WriteOutputTextFile(const zCTStr<char>& a_sFolderName, const zCTStr<char>& a_sFileName,
                             const zCTextFileWriter& a_rWriter, const zSOutputTextFileOptions& a_rOptions);
zCStatus WriteOutputTextFile(const zCTStr<char>& a_sFolderName, const zCTStr<char>& a_sFileName,
                             const zCTStr<char>& a_sText, const zSOutputTextFileOptions& a_rOptions);
} // namespace zFile

// Whole files. The writers create or truncate; the text reader reads in binary
// mode, so carriage returns stay, and the content ends at the first 0 byte.
zCStatus zWriteTextFile(const zCTStr<char>& a_sFileName, const zCTStr<char>& a_sText);
// The wide text is written as UTF-8.
zCStatus zWriteUtf8TextFile(const zCTStr<char>& a_sFileName, const zCTStr<wchar_t>& a_sText);
zCStatus zWriteBinaryFile(const zCTStr<char>& a_sFileName, const unsigned char* a_pData, zUInt64 a_u64Size);
zCStatus zGetTextFileContentS(const zCTStr<char>& a_sFileName, zCTString<char>& a_rsContent);
// The same, false and no error left on the stack on failure.
bool zGetTextFileContent(const zCTStr<char>& a_sFileName, zCTString<char>& a_rsContent);
// An empty file leaves the vector as it was; a failed read empties it.
zCStatus zGetBinaryFileContent(const zCTStr<char>& a_sFileName, zCByteVector& a_rvContent);

// File times as the data and the Windows-made formats keep them: 100 ns ticks
// since 1601-01-01 UTC.
zUInt64 _zUnixTimeToFileTime(zInt64 a_i64Seconds);
zInt64 _zFileTimeToUnixTime(zUInt64 a_u64FileTime);
zUInt64 _zGetSystemTimeAsFileTime();
