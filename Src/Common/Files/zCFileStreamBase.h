#pragma once

// What the file text and binary streams share: the C run-time stream they own,
// the rights of the open, the open and the close.

#include "Files/zCFileOpen.h"
#include "Kernel/zStatus.h"

#include <cstdio>

class zCFileStreamBase
{
public:
    zCFileStreamBase(const zCFileStreamBase&) = delete;
    zCFileStreamBase& operator=(const zCFileStreamBase&) = delete;

    bool IsOpen() const { return m_hFile != nullptr; }
    bool IsOpenForRead() const { return IsOpen() && zSFileOpenRights::HasRead(m_eRights); }
    bool IsOpenForWrite() const { return IsOpen() && zSFileOpenRights::HasWrite(m_eRights); }
    // Requires an open file. A write that could not be completed (a full disk, a
    // file deleted while open) makes the close fail.
    zCStatus Close();
    // Nothing for a null pointer or a closed stream; a failing close is reported.
    static void CloseIfOpen(zCFileStreamBase* a_pStream);

    // Null while closed.
    FILE* m_hFile = nullptr;
    // The rights of the open; _Count while closed.
    zSFileOpenRights::EType m_eRights = zSFileOpenRights::_Count;

protected:
    zCFileStreamBase() = default;
    // Closes an open file; a failing close is reported.
    ~zCFileStreamBase();

    // Closes an open file first; on failure the stream is closed and the caller
    // adds its line to the error.
    zCStatus _Open(const char* a_szFileName, const zCFileOpen& a_rOpen);
    // The line a failed open for reading adds: why the file cannot be read (it is
    // missing, refused, no regular file), else that the stream failed.
    static zCStatus _AddReadOpenErrorLine(const char* a_szFileName);
    // The assertions of every operation; false when it cannot go on.
    bool _CheckOpen() const;
    bool _CheckRead() const;
    bool _CheckWrite() const;
};
