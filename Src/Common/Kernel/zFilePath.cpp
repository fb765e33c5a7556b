#include "Kernel/zFilePath.h"

#include "Kernel/zLog.h"
#include "Kernel/zWindows.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using zSCharSet = zFilePath::zSCharSet;

// Codes outside 32..126 are forbidden, as are the characters that shells and
// file systems read as wildcards, quotes or redirections; '@' is only unsafe.
template <class t_Char>
zSCharSet::EType _GetCharSet(t_Char a_cChar)
{
    const zUInt32 uCode = _zString::Unsigned(a_cChar);
    if (uCode < 32 || uCode > 126)
        return zSCharSet::Forbidden;
    switch (uCode)
    {
    case '"':
    case '%':
    case '*':
    case '<':
    case '>':
    case '?':
    case '|':
        return zSCharSet::Forbidden;
    case '@':
        return zSCharSet::Unsafe;
    default:
        return zSCharSet::Safe;
    }
}

template <class t_Char>
zSCharSet::EType _CheckCharSet(const zCTStr<t_Char>& a_sPath)
{
    bool bUnsafe = false;
    for (zUInt uIndex = 0; uIndex < a_sPath.GetLength(); ++uIndex)
    {
        const zSCharSet::EType eSet = _GetCharSet(a_sPath.GetBuffer()[uIndex]);
        if (eSet == zSCharSet::Forbidden)
            return zSCharSet::Forbidden;
        bUnsafe |= eSet == zSCharSet::Unsafe;
    }
    return bUnsafe ? zSCharSet::Unsafe : zSCharSet::Safe;
}

template <class t_Char>
zUInt _FindFirst(const zCTStr<t_Char>& a_sPath, zSCharSet::EType a_eSet)
{
    for (zUInt uIndex = 0; uIndex < a_sPath.GetLength(); ++uIndex)
    {
        if (_GetCharSet(a_sPath.GetBuffer()[uIndex]) == a_eSet)
            return uIndex;
    }
    return zCt::uMax;
}

template <class t_Char>
bool _IsValidPathChar(t_Char a_cChar)
{
    const zUInt32 uCode = _zString::Unsigned(a_cChar);
    if (uCode < 32 || uCode > 126)
        return false;
    switch (uCode)
    {
    case '"':
    case '*':
    case ':':
    case '<':
    case '>':
    case '?':
    case '|':
        return false;
    default:
        return true;
    }
}

template <class t_Char>
bool _IsValidPath(const zCTStr<t_Char>& a_sPath)
{
    for (zUInt uIndex = 0; uIndex < a_sPath.GetLength(); ++uIndex)
    {
        if (!_IsValidPathChar(a_sPath.GetBuffer()[uIndex]))
            return false;
    }
    return true;
}

// The index of the last a_cChar at or before a_uFrom, stopping below a_uLowest;
// zCt::uMax when there is none.
zUInt _FindLastBefore(const zCTStr<char>& a_sPath, char a_cChar, zUInt a_uFrom, zUInt a_uLowest = 0)
{
    const char* szBuffer = a_sPath.GetBuffer();
    for (zUInt uIndex = a_uFrom + 1; uIndex-- > a_uLowest;)
    {
        if (szBuffer[uIndex] == a_cChar)
            return uIndex;
    }
    return zCt::uMax;
}

zUInt _FindLastSeparator(const zCTStr<char>& a_sPath)
{
    return a_sPath.GetLength() == 0 ? zCt::uMax
                                    : _FindLastBefore(a_sPath, zFilePath::c_cSeparator, a_sPath.GetLength() - 1);
}

zCTStr<char> _Tail(const zCTStr<char>& a_sPath, zUInt a_uStart)
{
    return a_uStart >= a_sPath.GetLength() ? zCTStr<char>() : a_sPath + a_uStart;
}

// A copy of the first characters (a prefix of a literal is not terminated, so it
// is never referenced).
zCTString<char> _Head(const zCTStr<char>& a_sPath, zUInt a_uLength)
{
    return zCTString<char>(zCTStr<char>(a_sPath.GetBuffer(), a_uLength, 0, 1));
}
} // namespace

bool zFilePath::IsDirectorySyntax(const zCTStr<char>& a_sPath, char a_cSeparator)
{
    return a_sPath.GetLength() != 0 && a_sPath.GetBuffer()[a_sPath.GetLength() - 1] == a_cSeparator;
}

zCTString<char> zFilePath::GetDirectory(const zCTStr<char>& a_sPath, char a_cSeparator)
{
    zASSERT(zFilePath::IsDirectorySyntax(a_sPath, a_cSeparator) == false);
    if (a_sPath.GetLength() < 2)
        return zCTString<char>();
    const zUInt uSeparator = _FindLastBefore(a_sPath, a_cSeparator, a_sPath.GetLength() - 2);
    return uSeparator == zCt::uMax ? zCTString<char>() : _Head(a_sPath, uSeparator + 1);
}

zCTStr<char> zFilePath::GetFileName(const zCTStr<char>& a_sPath)
{
    zASSERT(zFilePath::IsDirectorySyntax(a_sPath) == false);
    const zUInt uSeparator = _FindLastSeparator(a_sPath);
    return uSeparator == zCt::uMax ? a_sPath : _Tail(a_sPath, uSeparator + 1);
}

zCTStr<char> zFilePath::GetExtension(const zCTStr<char>& a_sPath)
{
    const zUInt uSeparator = _FindLastSeparator(a_sPath);
    const zUInt uStart = uSeparator == zCt::uMax ? 0 : uSeparator + 1;
    for (zUInt uIndex = uStart; uIndex < a_sPath.GetLength(); ++uIndex)
    {
        if (a_sPath.GetBuffer()[uIndex] == '.')
            return _Tail(a_sPath, uIndex);
    }
    return zCTStr<char>();
}

zCTStr<char> zFilePath::GetLastExtension(const zCTStr<char>& a_sPath)
{
    zASSERT(zFilePath::IsDirectorySyntax(a_sPath) == false);
    const zUInt uDot = a_sPath.GetLength() == 0 ? zCt::uMax : _FindLastBefore(a_sPath, '.', a_sPath.GetLength() - 1);
    return uDot == zCt::uMax ? zCTStr<char>() : _Tail(a_sPath, uDot);
}

zCTString<char> zFilePath::RemoveExtension(const zCTStr<char>& a_sPath)
{
    return _Head(a_sPath, a_sPath.GetLength() - GetExtension(a_sPath).GetLength());
}

zCTString<char> zFilePath::GetFileNameWithoutExtension(const zCTStr<char>& a_sPath)
{
    return RemoveExtension(GetFileName(a_sPath));
}

zCTString<char> zFilePath::GetLastDirectoryName(const zCTStr<char>& a_sPath)
{
    if (a_sPath.GetLength() < 2)
        return zCTString<char>();
    const zUInt uEnd = _FindLastBefore(a_sPath, c_cSeparator, a_sPath.GetLength() - 1, 1);
    if (uEnd == zCt::uMax)
        return zCTString<char>();
    const zUInt uPrevious = _FindLastBefore(a_sPath, c_cSeparator, uEnd - 1);
    const zUInt uStart = uPrevious == zCt::uMax ? 0 : uPrevious + 1;
    return _Head(_Tail(a_sPath, uStart), uEnd + 1 - uStart);
}

bool zFilePath::IsRelative(const zCTStr<char>& a_sPath)
{
    // Views need not be terminated: characters past the length read as the end.
    const auto oAt = [&a_sPath](zUInt a_uIndex)
    { return a_uIndex < a_sPath.GetLength() ? a_sPath.GetBuffer()[a_uIndex] : 0; };
    const zUInt uDots = oAt(0) != '.' ? 0 : (oAt(1) == '.' ? 2 : 1);
    return uDots != 0 && (oAt(uDots) == 0 || oAt(uDots) == c_cSeparator);
}

bool zFilePath::IsAbsolute(const zCTStr<char>& a_sPath)
{
    if (a_sPath.GetLength() != 0 && a_sPath.GetBuffer()[0] == c_cSeparator)
        return true;
    for (zUInt uIndex = 0; uIndex < a_sPath.GetLength(); ++uIndex)
    {
        if (a_sPath.GetBuffer()[uIndex] == ':')
            return true;
    }
    return false;
}

bool zFilePath::TestFileExtensionList(const zCTStr<char>& a_sPath, const zCTStr<char>& a_sList, char a_cSeparator)
{
    const char* szList = a_sList.GetBuffer();
    zUInt uStart = 0;
    while (uStart < a_sList.GetLength())
    {
        zUInt uEnd = uStart;
        while (uEnd < a_sList.GetLength() && szList[uEnd] != a_cSeparator)
            ++uEnd;
        // A leading '*' is not part of the suffix ("*.png" matches a.png).
        const zUInt uSkip = (uEnd > uStart && szList[uStart] == '*') ? 1 : 0;
        const zUInt uSuffixLength = uEnd - uStart - uSkip;
        if (uSuffixLength > 0 && uSuffixLength < a_sPath.GetLength() &&
            zStrNICmp(a_sPath.GetBuffer() + a_sPath.GetLength() - uSuffixLength, szList + uStart + uSkip,
                      uSuffixLength) == 0)
            return true;
        uStart = uEnd + 1;
    }
    return false;
}

void zFilePath::CheckPath(const zCTStr<char>& a_sPath, char)
{
    const zUInt uLength = a_sPath.GetLength();
    if (uLength > c_uLengthMax) [[unlikely]]
    {
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_sPath.GetLength()", uLength),
                                                   _zASSERT_OPERAND("c_uLengthMax", c_uLengthMax),
                                                   _zASSERT_OPERAND("a_sPath", a_sPath)};
        zAssertion::_FailWithOperands("(a_sPath.GetLength()) <= (c_uLengthMax)", "a_sPath.GetLength() <= c_uLengthMax",
                                      zCODE_REF, aOperands, 3);
    }
}

zFilePath::zSCharSet::EType zFilePath::GetCharSet(char a_cChar)
{
    return _GetCharSet(a_cChar);
}
zFilePath::zSCharSet::EType zFilePath::GetCharSet(wchar_t a_cChar)
{
    return _GetCharSet(a_cChar);
}
zFilePath::zSCharSet::EType zFilePath::CheckCharSet(const zCTStr<char>& a_sPath)
{
    return _CheckCharSet(a_sPath);
}
zFilePath::zSCharSet::EType zFilePath::CheckCharSet(const zCTStr<wchar_t>& a_sPath)
{
    return _CheckCharSet(a_sPath);
}
zUInt zFilePath::FindFirstUnsafeChar(const zCTStr<char>& a_sPath)
{
    return _FindFirst(a_sPath, zSCharSet::Unsafe);
}
zUInt zFilePath::FindFirstUnsafeChar(const zCTStr<wchar_t>& a_sPath)
{
    return _FindFirst(a_sPath, zSCharSet::Unsafe);
}
zUInt zFilePath::FindFirstForbiddenChar(const zCTStr<char>& a_sPath)
{
    return _FindFirst(a_sPath, zSCharSet::Forbidden);
}
zUInt zFilePath::FindFirstForbiddenChar(const zCTStr<wchar_t>& a_sPath)
{
    return _FindFirst(a_sPath, zSCharSet::Forbidden);
}
bool zFilePath::IsValidPathChar(char a_cChar)
{
    return _IsValidPathChar(a_cChar);
}
bool zFilePath::IsValidPathChar(wchar_t a_cChar)
{
    return _IsValidPathChar(a_cChar);
}
bool zFilePath::IsValidPath(const zCTStr<char>& a_sPath)
{
    return _IsValidPath(a_sPath);
}
bool zFilePath::IsValidPath(const zCTStr<wchar_t>& a_sPath)
{
    return _IsValidPath(a_sPath);
}

template <>
zFilePath::zSCharSet::EType _zFilePath_CheckCharSetAndLog<char>(const zCTStr<char>& a_sPath)
{
    const zSCharSet::EType eSet = zFilePath::CheckCharSet(a_sPath);
    if (eSet == zSCharSet::Safe)
        return eSet;
    const zUInt uCharIndex = eSet == zSCharSet::Unsafe ? zFilePath::FindFirstUnsafeChar(a_sPath)
                                                       : zFilePath::FindFirstForbiddenChar(a_sPath);
    zASSERT(uCharIndex != zCt::uMax);
    if (uCharIndex == zCt::uMax) [[unlikely]]
        return eSet;
    const char cChar = a_sPath.GetBuffer()[uCharIndex];
    if (eSet == zSCharSet::Unsafe)
        zLOG_WARN("Unsafe character '{}'has been found at index {} in file path '{}'", cChar, uCharIndex, a_sPath);
    else
        zLOG_ERROR("Forbidden character '{}'has been found at index {} in file path '{}'", cChar, uCharIndex, a_sPath);
    return eSet;
}

void zFilePath::ClearQuotes(zCTString<char>& a_rsOut)
{
    if (a_rsOut.GetBuffer()[0] != '"')
        return;
    zASSERT(a_rsOut.GetLength() > 2);
    zASSERT(a_rsOut.GetLast() == '"');
    if (a_rsOut.GetLength() <= 2 || a_rsOut.GetLast() != '"') [[unlikely]]
        return;
    a_rsOut = _Head(a_rsOut + 1u, a_rsOut.GetLength() - 2);
}

void zFilePath::AppendSeparator(zCTString<char>& a_rsOut, char a_cSeparator)
{
    if (a_rsOut.GetLength() == 0 || a_rsOut.GetLast() != c_cSeparator)
        a_rsOut += a_cSeparator;
}

zUInt zFilePath::ToNativeSeparators(zCTString<char>& a_rsOut)
{
    zUInt uCount = 0;
    for (zUInt uIndex = 0; uIndex < a_rsOut.GetLength(); ++uIndex)
        uCount += a_rsOut.GetBuffer()[uIndex] == c_cUnixSeparator ? 1 : 0;
    if (uCount == 0)
        return 0;
    zCTString<char> sNative;
    for (zUInt uIndex = 0; uIndex < a_rsOut.GetLength(); ++uIndex)
    {
        const char cChar = a_rsOut.GetBuffer()[uIndex];
        sNative += cChar == c_cUnixSeparator ? c_cSeparator : cChar;
    }
    a_rsOut = sNative;
    return uCount;
}

zCTString<char> zFilePath::GetTemporaryFolder()
{
    zCTString<char> sFolder;
    zWindows::_GetTempPath(sFolder);
    sFolder += "zProject\\";
    // An existing folder is what we want.
    ::mkdir(zWindows::_ToSystemPath(sFolder).GetBuffer(), 0777);
    return sFolder;
}

zCTString<char> zFilePath::GetTemporaryFileName(const zCTStr<char>& a_sFolder)
{
    zCTString<char> sFolder = a_sFolder.GetLength() != 0 ? zCTString<char>(a_sFolder) : GetTemporaryFolder();
    AppendSeparator(sFolder);
    zCTString<char> sTemplate = zWindows::_ToSystemPath(sFolder);
    sTemplate += "tmpXXXXXX";
    // mkstemp fills the template in place.
    zCTString<char> sName(sTemplate.GetBuffer());
    const int iFile = ::mkstemp(const_cast<char*>(sName.GetBuffer()));
    const zUInt uRetVal = iFile >= 0 ? 1 : 0;
    zASSERT(uRetVal != 0);
    if (uRetVal == 0) [[unlikely]]
        return zCTString<char>();
    ::close(iFile);
    return zWindows::_FromSystemPath(sName.GetBuffer());
}
