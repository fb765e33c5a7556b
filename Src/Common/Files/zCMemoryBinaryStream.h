#pragma once

// A binary stream over a growable block of memory, written and read back with
// separate positions. Content and positions are 32-bit: less than 4 GiB.

#include "Files/zIReadBinaryStream.h"
#include "Files/zIWriteBinaryStream.h"
#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zCTVector.h"

class zCMemoryBinaryStream : public zIWriteBinaryStream, public zIReadBinaryStream
{
public:
    zCMemoryBinaryStream() = default;
    ~zCMemoryBinaryStream() override = default;

    // At the write position; the content grows (zero-filled up to the position
    // when it lies beyond the end). Never fails.
    zUInt64 Write(const void* a_pData, zUInt64 a_u64Size) override;
    // All bytes from the read position, or failure with nothing read.
    zCStatus Read(void* a_pBuffer, zUInt64 a_u64Size) override;
    bool Eof() const override { return m_uReadPos >= GetContentLength(); }
    void SeekToBeginning() override { m_uReadPos = 0; }

    // Moves the read position within the content.
    zCStatus Seek(zInt64 a_i64Offset);
    void SeekReadPosition(zUInt32 a_uPos);
    // Up to the length included.
    zCStatus SetWritePosition(zUInt32 a_uPos);
    zCStatus SeekWritePosition(zInt64 a_i64Offset);

    zUInt32 GetContentLength() const { return m_vContent.GetLength(); }
    // The bytes from the read position to the end; empty at or past the end.
    zCTBuffer<const zUInt8> GetUnreadContent() const;
    // Sets the length (zero-filled growth, exact block) for the caller to fill and
    // rewinds the read position; 0 frees the content and gives null.
    zUInt8* ResizeContent(zUInt32 a_uLength);
    // Frees the content and rewinds the read position; the write position stays.
    void Clear();
    // The file's bytes become the content; the flag has no effect.
    zCStatus ReadFileContent(const zCTStr<char>& a_sFilePath, bool a_bUnused);

    // The length with an exact block and zero-filled growth; positions untouched.
    void _SetContentLength(zUInt32 a_uLength) { m_vContent.Resize(a_uLength); }

    zCTVector<zUInt8, zCBasicAllocator> m_vContent;
    zUInt32 m_uReadPos = 0;
    zUInt32 m_uWritePos = 0;
};
