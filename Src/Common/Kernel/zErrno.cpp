#include "Kernel/zErrno.h"

#include "Kernel/zErrorStatus.h"

#include <cerrno>
#include <cstring>

zInt zGetLastErrno()
{
    return zInt(errno);
}

void zAppendErrnoText(zCTString<char>& a_rsOut, zInt a_iErrno)
{
    char acMessage[256];
    // The GNU form returns the message, in the buffer or in static storage.
    const char* szMessage = strerror_r(a_iErrno, acMessage, sizeof(acMessage));
    a_rsOut.AddPrint("Errno = %d : %s", int(a_iErrno), szMessage);
}

void zAppendLastErrnoText(zCTString<char>& a_rsOut)
{
    zAppendErrnoText(a_rsOut, zGetLastErrno());
}

zCTString<char> zGetLastErrnoText()
{
    const zInt iErrno = zGetLastErrno();
    zCTString<char> sText;
    zAppendErrnoText(sText, iErrno);
    return sText;
}

zCStatus _zAddErrnoErrorLine(const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_rsText)
{
    const zInt iErrno = zGetLastErrno();
    zCTString<char> sLine(a_rsText);
    sLine += " (";
    zAppendErrnoText(sLine, iErrno);
    sLine += ")";
    return _zAddErrorLine(a_rCodeRef, sLine);
}

zCStatus _zStartErrnoError(const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_rsText)
{
    const zInt iErrno = zGetLastErrno();
    _zStartError();
    // Starting the error may have touched errno; the line tells the caller's.
    errno = iErrno;
    return _zAddErrnoErrorLine(a_rCodeRef, a_rsText);
}

void zCNamedErrno::AppendText(const zCTable& a_rTable, zInt a_iCode, zCTString<char>& a_rsOut)
{
    a_rsOut.AddPrint("%i", int(a_iCode));
    a_rsOut += " : ";
    for (zUInt uIndex = 0; uIndex < a_rTable.GetLength(); ++uIndex)
    {
        if (a_rTable[uIndex].m_iCode == a_iCode)
        {
            a_rsOut += a_rTable[uIndex].m_sName;
            return;
        }
    }
    a_rsOut += "Unknown error code";
}

zCTString<char> zCNamedErrno::GetText(const zCTable& a_rTable, zInt a_iCode)
{
    zCTString<char> sText;
    AppendText(a_rTable, a_iCode, sText);
    return sText;
}

zCStatus zCNamedErrno::StartError(const zCTable& a_rTable, zInt a_iCode, const zCTStr<char>& a_rsText)
{
    _zStartError(zCODE_REF, a_rsText);
    return _zAddErrorLine(zCODE_REF, GetText(a_rTable, a_iCode));
}
