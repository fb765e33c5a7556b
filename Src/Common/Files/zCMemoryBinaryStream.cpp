#include "Files/zCMemoryBinaryStream.h"

#include "Files/zCFileBinaryStream.h"
#include "Kernel/zErrorStatus.h"

#include <cstring>

zUInt64 zCMemoryBinaryStream::Write(const void* a_pData, zUInt64 a_u64Size)
{
    if (a_u64Size == 0)
        return 0;
    zASSERT_NOT_NULLPTR(a_pData);
    const zUInt64 u64End = zUInt64(m_uWritePos) + a_u64Size;
    zASSERT_OP_AS(u64End, <, zUInt64(zCt::uMax), "m_uWritePos + a_u64Size", "zCt::uMax");
    if (a_pData == nullptr || u64End >= zCt::uMax) [[unlikely]]
        return c_u64WriteError;
    // Bytes appended at the end are left raw where the copy fills them; a gap
    // between the end and a write position beyond it is zeroed.
    const zUInt uLength = GetContentLength();
    if (u64End > uLength)
    {
        if (m_vContent._InsertAt(uLength, zUInt(u64End) - uLength) == nullptr) [[unlikely]]
            return c_u64WriteError;
        if (m_uWritePos > uLength)
            std::memset(m_vContent.GetBuffer() + uLength, 0, m_uWritePos - uLength);
    }
    std::memcpy(m_vContent.GetBuffer() + m_uWritePos, a_pData, zSizeT(a_u64Size));
    m_uWritePos = zUInt32(u64End);
    return a_u64Size;
}

zCStatus zCMemoryBinaryStream::Read(void* a_pBuffer, zUInt64 a_u64Size)
{
    if (Eof())
        return _zStartError(
            zCODE_REF, zCTString<char>("Memory stream is already at end of content while reading {} bytes", a_u64Size));
    const zUInt64 u64End = zUInt64(m_uReadPos) + a_u64Size;
    if (u64End > GetContentLength())
        return _zStartError(
            zCODE_REF, zCTString<char>("End of memory stream content encountered while reading {} bytes", a_u64Size));
    if (a_u64Size == 0)
        return zSuccess;
    zASSERT_NOT_NULLPTR(a_pBuffer);
    if (a_pBuffer == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "No buffer to read into");
    zMemCopy(a_pBuffer, zSizeT(a_u64Size), m_vContent.GetBuffer() + m_uReadPos, zSizeT(a_u64Size));
    m_uReadPos = zUInt32(u64End);
    return zSuccess;
}

zCStatus zCMemoryBinaryStream::Seek(zInt64 a_i64Offset)
{
    if (Eof())
        return _zStartError(zCODE_REF, zCTString<char>("Memory stream is EOF while seeking {} bytes", a_i64Offset));
    if (a_i64Offset < 0)
    {
        const zUInt64 u64Back = zUInt64(0) - zUInt64(a_i64Offset);
        if (u64Back > m_uReadPos)
            return _zStartError(
                zCODE_REF,
                zCTString<char>("Begin of memory stream content encountered while seeking {} bytes", a_i64Offset));
        m_uReadPos -= zUInt32(u64Back);
        return zSuccess;
    }
    const zUInt64 u64End = zUInt64(m_uReadPos) + zUInt64(a_i64Offset);
    if (u64End > GetContentLength())
        return _zStartError(
            zCODE_REF, zCTString<char>("End of memory stream content encountered while seeking {} bytes", a_i64Offset));
    m_uReadPos = zUInt32(u64End);
    return zSuccess;
}

void zCMemoryBinaryStream::SeekReadPosition(zUInt32 a_uPos)
{
    zASSERT_LT(a_uPos, GetContentLength());
    if (a_uPos < GetContentLength())
        m_uReadPos = a_uPos;
}

zCStatus zCMemoryBinaryStream::SetWritePosition(zUInt32 a_uPos)
{
    if (a_uPos > GetContentLength())
        return _zStartError(zCODE_REF,
                            zCTString<char>("Error setting write position to {}, overflows buffer end bound {}", a_uPos,
                                            GetContentLength()));
    m_uWritePos = a_uPos;
    return zSuccess;
}

zCStatus zCMemoryBinaryStream::SeekWritePosition(zInt64 a_i64Offset)
{
    if (a_i64Offset < 0)
    {
        const zUInt64 u64Back = zUInt64(0) - zUInt64(a_i64Offset);
        if (u64Back > m_uWritePos)
            return _zStartError(
                zCODE_REF,
                zCTString<char>("Error seeking write position by {}, underflows buffer start bound", a_i64Offset));
        m_uWritePos -= zUInt32(u64Back);
        return zSuccess;
    }
    const zUInt64 u64End = zUInt64(m_uWritePos) + zUInt64(a_i64Offset);
    if (u64End > GetContentLength())
        return _zStartError(zCODE_REF,
                            zCTString<char>("Error seeking write position by {}, overflows buffer end bound {}/{}",
                                            a_i64Offset, u64End, GetContentLength()));
    m_uWritePos = zUInt32(u64End);
    return zSuccess;
}

zCTBuffer<const zUInt8> zCMemoryBinaryStream::GetUnreadContent() const
{
    if (m_uReadPos >= GetContentLength())
        return zCTBuffer<const zUInt8>(nullptr, 0);
    return zCTBuffer<const zUInt8>(m_vContent.GetBuffer() + m_uReadPos, GetContentLength() - m_uReadPos);
}

zUInt8* zCMemoryBinaryStream::ResizeContent(zUInt32 a_uLength)
{
    m_uReadPos = 0;
    if (a_uLength == 0)
    {
        m_vContent.Clear();
        return nullptr;
    }
    m_vContent.Resize(a_uLength);
    return m_vContent.GetBuffer();
}

void zCMemoryBinaryStream::Clear()
{
    m_vContent.Clear();
    m_uReadPos = 0;
}

zCStatus zCMemoryBinaryStream::ReadFileContent(const zCTStr<char>& a_sFilePath, bool)
{
    zCFileBinaryStream oFile;
    if (oFile.OpenAsRead(zCTString<char>(a_sFilePath).GetBuffer()).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error opening file stream");
    if (oFile.ReadFileContentToMemoryStream(*this, false).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error reading file content");
    return zSuccess;
}
