#include "Files/zFilePathHelpers.h"

#include "Kernel/zCTVector.h"
#include "Kernel/zWindows.h"

#include <cstdlib>

namespace
{
zTSaveDirectoryCallback g_pfSaveDirectoryCallback = nullptr;

bool _IsDots(const zCTStr<char>& a_sSegment)
{
    return a_sSegment == zCTStrLiteral<char>(".") || a_sSegment == zCTStrLiteral<char>("..");
}

// Whether some segment is "." or "..": the common path has none and is left alone.
bool _HasDotSegment(const zCTStr<char>& a_sPath, char a_cSeparator)
{
    const char* szPath = a_sPath.GetBuffer();
    const zUInt uLength = a_sPath.GetLength();
    zUInt uStart = 0;
    for (zUInt uIndex = 0; uIndex <= uLength; ++uIndex)
    {
        if (uIndex < uLength && szPath[uIndex] != a_cSeparator)
            continue;
        const zUInt uSegmentLength = uIndex - uStart;
        if ((uSegmentLength == 1 && szPath[uStart] == '.') ||
            (uSegmentLength == 2 && szPath[uStart] == '.' && szPath[uStart + 1] == '.'))
            return true;
        uStart = uIndex + 1;
    }
    return false;
}

// The non-empty segments between backslashes.
void _SplitSegments(const zCTStr<char>& a_sPath, zCTVector<zCTString<char>>& a_rvOut)
{
    a_sPath.Split(zFilePath::c_cSeparator, a_rvOut, false);
}
} // namespace

void zFilePath::SimplifyPath(zCTString<char>& a_rsPath, char a_cSeparator)
{
    if (!_HasDotSegment(a_rsPath, a_cSeparator))
        return;
    zCTVector<zCTString<char>> vSegments;
    a_rsPath.Split(a_cSeparator, vSegments, true);
    zUInt uIndex = 0;
    while (uIndex < vSegments.GetLength())
    {
        const zCTString<char>& rsSegment = vSegments[uIndex];
        if (rsSegment == zCTStrLiteral<char>("."))
        {
            if (uIndex == 0)
            {
                ++uIndex;
                continue;
            }
            vSegments.RemoveAt(uIndex);
            --uIndex;
        }
        else if (rsSegment == zCTStrLiteral<char>("..") && uIndex > 0 && !_IsDots(vSegments[uIndex - 1]))
        {
            vSegments.RemoveAt(uIndex);
            vSegments.RemoveAt(uIndex - 1);
            --uIndex;
        }
        else
        {
            ++uIndex;
        }
    }
    zCTString<char> sResult;
    sResult.Concat(a_cSeparator, vSegments);
    a_rsPath = sResult;
}

void zFilePath::NormalizePath(zCTString<char>& a_rsPath, bool a_bAlsoUnixSeparator)
{
    a_rsPath.Replace(zCTStrLiteral<char>("\\\\"), zCTStrLiteral<char>("\\"));
    if (a_bAlsoUnixSeparator)
        a_rsPath.Replace(zCTStrLiteral<char>("//"), zCTStrLiteral<char>("/"));
    CheckPath(a_rsPath);
    SimplifyPath(a_rsPath, c_cSeparator);
    if (a_bAlsoUnixSeparator)
        SimplifyPath(a_rsPath, c_cUnixSeparator);
}

zCTString<char> zFilePath::ComputeRelativePath(const zCTStr<char>& a_sBase, const zCTStr<char>& a_sTarget)
{
    // Both must be absolute under the same root: a drive letter, or here the root
    // folder "\" that engine paths of this system start with.
    if (!IsDirectorySyntax(a_sBase) || !IsAbsolute(a_sBase) || !IsAbsolute(a_sTarget) ||
        a_sBase.GetBuffer()[0] != a_sTarget.GetBuffer()[0])
        return zCTString<char>(a_sTarget);
    if (a_sTarget.StartsWith(a_sBase))
    {
        if (a_sTarget.GetLength() == a_sBase.GetLength())
            return zCTString<char>(zCTStrLiteral<char>("."));
        return zCTString<char>(a_sTarget + a_sBase.GetLength());
    }
    zCTVector<zCTString<char>> vBase;
    zCTVector<zCTString<char>> vTarget;
    _SplitSegments(a_sBase, vBase);
    _SplitSegments(a_sTarget, vTarget);
    zUInt uCommon = 0;
    while (uCommon < vBase.GetLength() && uCommon < vTarget.GetLength() && vBase[uCommon] == vTarget[uCommon])
        ++uCommon;
    zCTString<char> sResult;
    for (zUInt uIndex = uCommon; uIndex < vBase.GetLength(); ++uIndex)
        sResult += zCTStrLiteral<char>("..\\");
    for (zUInt uIndex = uCommon; uIndex < vTarget.GetLength(); ++uIndex)
    {
        sResult += vTarget[uIndex];
        if (uIndex + 1 < vTarget.GetLength() || IsDirectorySyntax(a_sTarget))
            sResult += c_cSeparator;
    }
    return sResult;
}

zCTString<char> zGetSaveDirectory()
{
    if (g_pfSaveDirectoryCallback != nullptr)
        return g_pfSaveDirectoryCallback();
    return _zWinGetSavedGamesDirectory();
}

void zSetSaveDirectoryCallback(zTSaveDirectoryCallback a_pfCallback)
{
    g_pfSaveDirectoryCallback = a_pfCallback;
}

zTSaveDirectoryCallback zGetSaveDirectoryCallback()
{
    return g_pfSaveDirectoryCallback;
}

zCTString<char> zGetAppDataDirectory()
{
    zCTString<char> sFolder;
    _zWinGetAppDataDirectory(sFolder);
    sFolder += zFilePath::c_cSeparator;
    return sFolder;
}

zCTString<char> _zWinGetSavedGamesDirectory()
{
    // There is no saved-games folder apart from the data folder here.
    return zGetAppDataDirectory();
}

void _zWinGetAppDataDirectory(zCTString<char>& a_rsOut)
{
    zCTString<char> sFolder;
    const char* szDataHome = std::getenv("XDG_DATA_HOME");
    const char* szHome = std::getenv("HOME");
    if (szDataHome != nullptr && szDataHome[0] == '/')
        sFolder = zWindows::_FromSystemPath(szDataHome);
    else if (szHome != nullptr && szHome[0] == '/')
        sFolder = zWindows::_FromSystemPath(szHome) + zCTStrLiteral<char>("\\.local\\share");
    else
        return;
    sFolder.TryRemoveEnd(zCTStrLiteral<char>("\\"));
    a_rsOut += sFolder;
}
