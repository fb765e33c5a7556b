#pragma once

// Error numbers of the C run time and of libraries that return numeric codes,
// turned into text and into lines of the calling thread's error stack. An errno
// text must be built on the thread whose call failed, right after the failure.

#include "Kernel/zCTBuffer.h"
#include "Kernel/zCTString.h"
#include "Kernel/zStatus.h"

class zCCodeRef;

// The calling thread's current errno.
zInt zGetLastErrno();
// "Errno = <number> : <message>".
void zAppendErrnoText(zCTString<char>& a_rsOut, zInt a_iErrno);
void zAppendLastErrnoText(zCTString<char>& a_rsOut);
zCTString<char> zGetLastErrnoText();
// Adds to the top error the text followed by " (", the errno text and ")".
zCStatus _zAddErrnoErrorLine(const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_rsText);
// Starts an error whose first line is that of _zAddErrnoErrorLine.
zCStatus _zStartErrnoError(const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_rsText);

// One entry of a table of a library's named error codes.
class zCNamedErrno
{
public:
    using zCTable = zCTBuffer<const zCNamedErrno>;

    zInt m_iCode;
    zCTStr<char> m_sName;

    // "<code> : <name>", the first entry of the code winning, or
    // "<code> : Unknown error code".
    static void AppendText(const zCTable& a_rTable, zInt a_iCode, zCTString<char>& a_rsOut);
    static zCTString<char> GetText(const zCTable& a_rTable, zInt a_iCode);
    // Starts an error with the text, then adds the code's text as a second line.
    static zCStatus StartError(const zCTable& a_rTable, zInt a_iCode, const zCTStr<char>& a_rsText);
};
