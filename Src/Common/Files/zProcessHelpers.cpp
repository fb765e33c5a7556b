#include "Files/zProcessHelpers.h"

#include "Files/zFile.h"
#include "Files/zFilePathHelpers.h"
#include "Kernel/zAssert.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zFilePath.h"
#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zWindows.h"

#include <unistd.h>

bool zPlatform::ExecuteProcess(const zCTStr<char>& a_sFileName, const char* a_szArguments, bool a_bWait,
                               zCTString<char>* a_pStdOut, zCTString<char>* a_pStdErr, int* a_piExitCode,
                               const char* a_szWorkingDirectory, zInt64 a_i64TimeOut)
{
    if (a_szWorkingDirectory != nullptr && a_szWorkingDirectory[0] == 0)
        a_szWorkingDirectory = nullptr;
    const zCTString<char> sFolder = zFilePath::GetDirectory(a_sFileName);
    const bool bHasArguments = a_szArguments != nullptr && a_szArguments[0] != 0;
    if (!a_bWait)
    {
        zASSERT_MSG(a_pStdOut == nullptr && a_pStdErr == nullptr,
                    zCTString<char>("Output asked of a process not waited for: '{0}' in '{1}'", a_sFileName, sFolder)
                        .GetBuffer());
        return StartAsynchronousProcess(a_sFileName, bHasArguments ? a_szArguments : nullptr);
    }
    if (sFolder.IsNotEmpty() && ::chdir(zWindows::_ToSystemPath(sFolder).GetBuffer()) != 0)
        zLOG_WARN("Could not change the current directory to '{0}'", sFolder);
    // The program in quotes takes the place of the short name, which needs none:
    // a folder name with spaces stays one argument.
    zCTString<char> sCommandLine("\"");
    sCommandLine += zWindows::_ToSystemPath(a_sFileName);
    sCommandLine += '"';
    if (bHasArguments)
    {
        sCommandLine += ' ';
        sCommandLine += a_szArguments;
    }
    zUInt32 uExitCode = 0;
    zCTString<char> sStdOut;
    zCTString<char> sStdErr;
    if (!zWindows::RunSynchronousChildProcessAndGetOutput(sCommandLine.GetBuffer(), uExitCode, sStdOut, sStdErr,
                                                          a_szWorkingDirectory, a_i64TimeOut))
        return false;
    if (a_pStdOut != nullptr)
        *a_pStdOut = sStdOut;
    if (a_pStdErr != nullptr)
        *a_pStdErr = sStdErr;
    if (a_piExitCode != nullptr)
        *a_piExitCode = int(uExitCode);
    return uExitCode == 0;
}

void zPlatform::OpenTextEditor(const zCTStr<char>& a_sText)
{
    zCTString<char> sFileName = zFilePath::GetTemporaryFileName(zCTStr<char>());
    sFileName += ".txt";
    if (zWriteTextFile(sFileName, a_sText).IsFailure())
        _zStopError();
    StartAsynchronousProcess(sFileName);
}

void zPlatform::ShowFileInExplorer(const zCTStr<char>& a_sPath)
{
    zWindows::ShowFileInExplorer(a_sPath);
}

zCTString<char> zPlatform::GetExportFileName(const char*)
{
    return zCTString<char>();
}

void _zGetFilterExtensions(const zCTStr<char>& a_sFilter, zCTVector<zCTString<char>>& a_rvExtensions)
{
    const char* const szFilter = a_sFilter.GetBuffer();
    const zUInt uLength = a_sFilter.GetLength();
    for (zUInt uIndex = 0; uIndex + 2 < uLength; ++uIndex)
    {
        if (szFilter[uIndex] != '/' || szFilter[uIndex + 1] != '*' || szFilter[uIndex + 2] != '.')
            continue;
        const zUInt uStart = uIndex + 2;
        if (uStart + 1 < uLength && szFilter[uStart + 1] == '*')
            continue;
        zUInt uEnd = uStart;
        while (uEnd < uLength && szFilter[uEnd] != '/')
            ++uEnd;
        a_rvExtensions.AddCopy(zCTString<char>(zCTStr<char>(szFilter + uStart, uEnd - uStart, 0, 1)));
    }
}

zCTString<char> _zCompleteExportFileName(const zCTStr<char>& a_sChosen, const zCTStr<char>& a_sFilter)
{
    zCTString<char> sResult(a_sChosen);
    const char* szDot = zStrRChr(sResult.GetBuffer(), '.');
    const zUInt uExtensionLength = szDot != nullptr ? sResult.GetLength() - zUInt(szDot - sResult.GetBuffer()) : 0;
    if (uExtensionLength > 1)
    {
        const zCTStr<char> sExtension(szDot, uExtensionLength, 0, 1);
        zCTVector<zCTString<char>> vExtensions;
        _zGetFilterExtensions(a_sFilter, vExtensions);
        for (zUInt uIndex = 0; uIndex < vExtensions.GetLength(); ++uIndex)
        {
            const zCTString<char>& rsExtension = vExtensions[uIndex];
            if (rsExtension.GetLength() < uExtensionLength ||
                !zMemEq(rsExtension.GetBuffer(), sExtension.GetBuffer(), uExtensionLength))
                continue;
            const zCTString<char> sCompleted = rsExtension;
            sResult = zCTStr<char>(sResult.GetBuffer(), sResult.GetLength() - uExtensionLength, 0, 1);
            sResult += sCompleted;
            break;
        }
    }
    zFilePath::NormalizePath(sResult, true);
    if (_zFilePath_CheckCharSetAndLog(zCTStr<char>(sResult)) == zFilePath::zSCharSet::Forbidden)
        return zCTString<char>();
    return sResult;
}
