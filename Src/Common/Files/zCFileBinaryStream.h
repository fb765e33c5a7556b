#pragma once

// Binary streams over a file.

#include "Files/zCFileStreamBase.h"
#include "Files/zIReadBinaryStream.h"
#include "Files/zIWriteBinaryStream.h"

class zCMemoryBinaryStream;

class zCFileBinaryStream : public zIWriteBinaryStream, public zIReadBinaryStream, public zCFileStreamBase
{
public:
    static constexpr zUInt64 c_u64SizeError = 0xFFFFFFFFFFFFFFFFull;

    zCFileBinaryStream() = default;
    ~zCFileBinaryStream() override = default;

    zCStatus OpenAsRead(const char* a_szFileName);
    zCStatus OpenAsWriteCreate(const char* a_szFileName);
    zCStatus OpenAsRead(const char* a_szFileName, zCFileBinaryStream*& a_rpStream);
    zCStatus OpenAsWriteCreate(const char* a_szFileName, zCFileBinaryStream*& a_rpStream);

    // The size, or c_u64WriteError (the failure is reported).
    zUInt64 Write(const void* a_pData, zUInt64 a_u64Size) override;
    zCStatus Read(void* a_pBuffer, zUInt64 a_u64Size) override;
    // Up to the size; a short read at the end of the file succeeds.
    zCStatus ReadAvailable(void* a_pBuffer, zUInt64 a_u64Size, zUInt64& a_ru64Read);
    bool Eof() const override;
    // Failures are reported.
    void SeekToBeginning() override;
    void SeekToPosition(zUInt64 a_u64Position);
    // The size, or c_u64SizeError (the failure is reported).
    zUInt64 GetFileSize() const;

    // The rest of the file, from the current position, becomes the memory
    // stream's content; the flag has no effect.
    zCStatus ReadFileContentToMemoryStream(zCMemoryBinaryStream& a_rStream, bool a_bUnused);
};
