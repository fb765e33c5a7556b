#include "Kernel/zPlatform.h"

#include "Kernel/zColorScheme.h"

#include "Kernel/zCommandLine.h"
#include "Kernel/zDebugger.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zFilePath.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace
{
zUInt g_uDemoMode = zDebugger::IsAttached() ? 0 : 1;
bool g_bCommandLineMode = false;

char g_acApplicationName[zPlatform::c_uApplicationNameLengthMax + 1] = {};
zCTStr<char> g_sApplicationName;

zCTString<char> g_sConfigFileName;

// The parts of the version label.
zCTString<char> g_sProductName("Dev");
zInt32 g_iVersionNumber = 0;
zCTString<char> g_sBranch;
zInt32 g_iBuildNumber = 0;

// The cursor as the window layer is to show it.
bool g_bCursorShown = true;
zInt32 g_iCursorHidden = 0;
zPlatform::zCursor::EType g_eCursorType = zPlatform::zCursor::Arrow;
zPlatform::zCustomCursor* g_pCustomCursor = nullptr;
bool g_bCursorClipped = false;
zInt32 g_aiCursorClip[4] = {};

bool g_bInteractiveMode = false;
float g_fProcessRange = 1.0f;
float g_fProcessProgress = 0.0f;
zPlatform::zTUserCallback g_pfUserCallback = nullptr;
zCTString<char> g_sDynamicModuleSearchPath;

zPlatform::EProcessReturnMsg::Type _DefaultNotifyProcess(zPlatform::EProcessMsg::Type,
                                                         const zPlatform::zSProcessNotifyData&)
{
    return zPlatform::EProcessReturnMsg::Continue;
}

void _ReleasePlatformStrings(bool a_bInit)
{
    if (a_bInit)
        return;
    g_sProductName.Clear();
    g_sBranch.Clear();
}
zCGlobalFunction g_oPlatformInfoFunction(&_zLogPlatformInfo, 10001);
zCGlobalFunction g_oPlatformStringsFunction(&_ReleasePlatformStrings, 9999);

void _LogBoxHead(const zCTStr<char>& a_rsTitle)
{
    zLOG_INFO("=========================");
    zLOG_INFO("|      MESSAGEBOX       |");
    zLOG_INFO("=========================");
    zLOG_INFO("{0}", a_rsTitle);
}

void _LogBoxTail(const zCTStr<char>& a_rsMessage)
{
    zLOG_INFO("=========================");
    zLOG_INFO("{0}", a_rsMessage);
    zLOG_INFO("=========================");
}

void _LogButton(const char* a_szButton, const zCTStr<char>& a_rsText)
{
    zLOG_INFO(a_szButton);
    zLOG_INFO("{0}", a_rsText);
}

zPlatform::zTMessageBoxAnswerFunc g_pfMessageBoxAnswer = nullptr;

// The default answer is Yes (and OK); an answer function stands for the user.
zPlatform::zSMessageBoxSelect::EType _Answer(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle,
                                             bool a_bLogAnswer)
{
    zPlatform::zSMessageBoxSelect::EType eAnswer = zPlatform::zSMessageBoxSelect::Yes;
    if (g_pfMessageBoxAnswer != nullptr)
        eAnswer = g_pfMessageBoxAnswer(a_rsMessage, a_rsTitle);
    if (a_bLogAnswer)
    {
        static const char* const c_aszAnswers[] = {"", " Return Cancel.", " Return Yes.", " Return No."};
        zLOG_INFO(c_aszAnswers[zUInt(eAnswer) < 4 ? zUInt(eAnswer) : 0]);
    }
    return eAnswer;
}

// While a box is up the cursor is visible (and, for the three-button box, the
// arrow); both are given back afterwards.
class zCMessageBoxCursorScope
{
public:
    explicit zCMessageBoxCursorScope(bool a_bArrow)
        : m_bActive(!zPlatform::IsCommandLineMode()), m_iHidden(g_iCursorHidden), m_eType(g_eCursorType)
    {
        if (!m_bActive)
            return;
        g_iCursorHidden = 0;
        zPlatform::ShowCursor(true);
        m_bArrow = a_bArrow && g_pCustomCursor == nullptr;
        if (m_bArrow)
            zPlatform::SetCursorType(zPlatform::zCursor::Arrow);
    }
    ~zCMessageBoxCursorScope()
    {
        if (!m_bActive)
            return;
        if (m_bArrow)
            zPlatform::SetCursorType(m_eType);
        zPlatform::SetCursorHidden(m_iHidden);
    }
    zCMessageBoxCursorScope(const zCMessageBoxCursorScope&) = delete;
    zCMessageBoxCursorScope& operator=(const zCMessageBoxCursorScope&) = delete;

private:
    bool m_bActive;
    bool m_bArrow = false;
    zInt32 m_iHidden;
    zPlatform::zCursor::EType m_eType;
};

// The index of the extension's dot in the file name, or the path's length.
zUInt _FindFileExtension(const zCTString<char>& a_rsPath)
{
    for (zUInt uIndex = a_rsPath.GetLength(); uIndex-- > 0;)
    {
        const char cChar = a_rsPath.GetBuffer()[uIndex];
        if (cChar == '.')
            return uIndex;
        if (cChar == zFilePath::c_cSeparator)
            break;
    }
    return a_rsPath.GetLength();
}

zCStatus _WaitForProcessEnd(zPlatform::zTProcessHandle a_hProcess, zInt64 a_i64WaitMs, bool& a_rbEnded,
                            zUInt32* a_puExitCode)
{
    zASSERT(a_hProcess != 0);
    a_rbEnded = false;
    if (a_hProcess == 0) [[unlikely]]
        return zFailure;
    zUInt32 uExitCode = 0;
    int iError = 0;
    a_rbEnded = zWindows::_WaitChildProcess(a_hProcess, a_i64WaitMs, uExitCode, iError);
    if (iError != 0)
    {
        errno = iError;
        _zStartError(zCODE_REF, zWindows::GetLastErrorText());
        return _zAddErrorLine(zCODE_REF, "Error waiting for process end : WAIT_FAILED");
    }
    if (a_rbEnded && a_puExitCode != nullptr)
        *a_puExitCode = uExitCode;
    return zSuccess;
}

// The first line of a file that starts with the key, without the key and quotes.
bool _ReadOsReleaseValue(const char* a_szKey, zCTString<char>& a_rsOut)
{
    FILE* pFile = std::fopen("/etc/os-release", "r");
    if (pFile == nullptr)
        return false;
    char acLine[512];
    bool bFound = false;
    const zSizeT stKeyLength = std::strlen(a_szKey);
    while (!bFound && std::fgets(acLine, sizeof(acLine), pFile) != nullptr)
    {
        if (std::strncmp(acLine, a_szKey, stKeyLength) != 0)
            continue;
        const char* szValue = acLine + stKeyLength;
        zSizeT stLength = std::strcspn(szValue, "\r\n");
        if (stLength >= 2 && szValue[0] == '"' && szValue[stLength - 1] == '"')
        {
            ++szValue;
            stLength -= 2;
        }
        a_rsOut += zCTStr<char>(szValue, zUInt(stLength), 0, 1);
        bFound = true;
    }
    std::fclose(pFile);
    return bFound;
}

} // namespace

zPlatform::zTNotifyProcessFunc zPlatform::g_pfNotifyProcess = &_DefaultNotifyProcess;

zCAsyncProcessArg::zCAsyncProcessArg(const zCTStr<char>& a_sCommandLine, const zCTStr<char>& a_sWorkingDirectory,
                                     bool a_bUseOwnStdHandles)
    : m_sCommandLine(a_sCommandLine), m_sWorkingDirectory(a_sWorkingDirectory), m_bUseOwnStdHandles(a_bUseOwnStdHandles)
{
}

void zCAsyncProcessArg::ForceStdHandles(zWindows::zTHandle a_pOut, zWindows::zTHandle a_pErr, zWindows::zTHandle a_pIn)
{
    zASSERT(a_pOut != 0);
    zASSERT(a_pErr != 0);
    zASSERT(a_pIn != 0);
    m_pForcedStdOut = a_pOut;
    m_pForcedStdErr = a_pErr;
    m_pForcedStdIn = a_pIn;
    m_bUseOwnStdHandles = false;
}

void zCAsyncProcessArg::AddEnvironmentVariable(const zCTStr<char>& a_sName, const zCTStr<char>& a_sVal)
{
    zASSERT(a_sName.Contains('=') == false);
    zASSERT(a_sVal.Contains('=') == false);
    m_vEnvironmentAdditions.AddCopy(zCTString<char>(a_sName, zCTStrLiteral<char>("="), a_sVal));
}

void zCAsyncProcessArg::AddEnvironmentVariable(const zCTStr<char>& a_sNameValue)
{
    zASSERT(a_sNameValue.Contains('='));
    zASSERT(a_sNameValue.GetAt(0) != '=');
    m_vEnvironmentAdditions.AddCopy(zCTString<char>(a_sNameValue));
}

zUInt zPlatform::IsDemoMode()
{
    return g_uDemoMode;
}

void zPlatform::SetDemoMode(zUInt a_uDemoMode)
{
    g_uDemoMode = a_uDemoMode;
}

bool zPlatform::IsCommandLineMode()
{
    return g_bCommandLineMode;
}

void zPlatform::SetCommandLineMode(bool a_bCommandLineMode)
{
    g_bCommandLineMode = a_bCommandLineMode;
}

void zPlatform::GetExecutableFileName(zCTString<char>& a_rsOut)
{
    char acPath[PATH_MAX];
    const ssize_t iLength = ::readlink("/proc/self/exe", acPath, sizeof(acPath) - 1);
    const zUInt bResult = iLength > 0 ? 1 : 0;
    if (bResult == 0) [[unlikely]]
    {
        zAssertion::_Fail("bResult != 0", zWindows::GetLastErrorText().GetBuffer(), zCODE_REF);
        a_rsOut.Clear();
        return;
    }
    acPath[iLength] = 0;
    a_rsOut = zWindows::_FromSystemPath(acPath);
}

void zPlatform::GetExecutableDirectory(zCTString<char>& a_rsOut)
{
    zCTString<char> sPath;
    GetExecutableFileName(sPath);
    const char* szSeparator = zStrRChr(sPath.GetBuffer(), zFilePath::c_cSeparator);
    if (szSeparator == nullptr) [[unlikely]]
    {
        const zCTString<char> sMessage("File path '{0}' malformed, could not find any separator '\\\\'", sPath);
        zAssertion::_Fail("sFileName.IsNotEmpty()", sMessage.GetBuffer(), zCODE_REF);
        a_rsOut.Clear();
        return;
    }
    a_rsOut = zCTStr<char>(sPath.GetBuffer(), zUInt(szSeparator - sPath.GetBuffer()) + 1, 0, 1);
}

void zPlatform::GetCurrentDirectory(zCTString<char>& a_rsOut)
{
    char acPath[PATH_MAX];
    if (::getcwd(acPath, sizeof(acPath)) == nullptr)
    {
        GetExecutableDirectory(a_rsOut);
        return;
    }
    a_rsOut = zWindows::_FromSystemPath(acPath);
    a_rsOut += zFilePath::c_cSeparator;
}

void zPlatform::GetConfigFileName(zCTString<char>& a_rsOut)
{
    if (g_sConfigFileName.GetLength() != 0)
    {
        a_rsOut += g_sConfigFileName;
        return;
    }
    // Programs here usually have no extension: the whole path is the name then.
    zCTString<char> sPath;
    GetExecutableFileName(sPath);
    a_rsOut += zCTStr<char>(sPath.GetBuffer(), _FindFileExtension(sPath), 0, 1);
}

void zPlatform::SetConfigFileName(const zCTStr<char>& a_sName)
{
    g_sConfigFileName = a_sName;
}

bool zPlatform::IsConfigFileNameDefault()
{
    return g_sConfigFileName.GetLength() == 0;
}

void zPlatform::GetOutputDirectory(zCTString<char>& a_rsOut, const zCTStr<char>& a_sFolderName)
{
    zCTString<char> sPath;
    GetExecutableFileName(sPath);
    a_rsOut = zFilePath::RemoveExtension(sPath);
    a_rsOut += '_';
    a_rsOut += a_sFolderName.GetLength() != 0 ? a_sFolderName : zCTStr<char>(zCTStrLiteral<char>("Out"));
    a_rsOut += zFilePath::c_cSeparator;
}

bool zPlatform::IsEditorExecutable()
{
    zCTString<char> sPath;
    GetExecutableFileName(sPath);
    return zStrIStr(sPath.GetBuffer(), "Editor") != nullptr;
}

void zPlatform::SetApplicationName(const zCTStr<char>& a_rsName)
{
    const zUInt uLength = a_rsName.GetLength();
    zASSERT_OP_AS(uLength, <=, c_uApplicationNameLengthMax, "uLength", "c_uApplicationNameLengthMax");
    if (a_rsName.IsConst())
    {
        g_sApplicationName = a_rsName;
        return;
    }
    const zUInt uCopy = uLength <= c_uApplicationNameLengthMax ? uLength : c_uApplicationNameLengthMax;
    for (zUInt uIndex = 0; uIndex < uCopy; ++uIndex)
        g_acApplicationName[uIndex] = a_rsName.GetBuffer()[uIndex];
    g_acApplicationName[uCopy] = 0;
    g_sApplicationName = zCTStr<char>(g_acApplicationName, uCopy);
}

const zCTStr<char>& zPlatform::GetApplicationName()
{
    return g_sApplicationName;
}

void zPlatform::GetVersionLabel(zCTString<char>& a_rsOut)
{
    GetShortVersionLabel(a_rsOut);
    a_rsOut += "  Master";
    if (g_sBranch.GetLength() != 0)
    {
        a_rsOut += ' ';
        a_rsOut += g_sBranch;
        a_rsOut.AddPrint(" %d", int(g_iBuildNumber));
    }
}

namespace
{
// The rest of the line after the key, trailing blanks removed; false when the
// line does not start with the key.
bool _ReadBuildInfoText(const zCTStr<char>& a_sLine, const zCTStr<char>& a_sKey, zCTString<char>& a_rsOut)
{
    if (a_sLine.GetLength() < a_sKey.GetLength() ||
        std::strncmp(a_sLine.GetBuffer(), a_sKey.GetBuffer(), a_sKey.GetLength()) != 0)
        return false;
    zUInt uEnd = a_sLine.GetLength();
    while (uEnd > a_sKey.GetLength() && (a_sLine.GetBuffer()[uEnd - 1] == ' ' || a_sLine.GetBuffer()[uEnd - 1] == '\t'))
        --uEnd;
    a_rsOut = zCTStr<char>(a_sLine.GetBuffer() + a_sKey.GetLength(), uEnd - a_sKey.GetLength(), 0, 1);
    return true;
}

void _ReadBuildInfoLine(const zCTStr<char>& a_sLine)
{
    zCTString<char> sValue;
    if (_ReadBuildInfoText(a_sLine, zCTStrLiteral<char>("Z_BUILD_LABEL "), sValue))
    {
        g_sProductName = sValue;
        return;
    }
    if (_ReadBuildInfoText(a_sLine, zCTStrLiteral<char>("Z_BUILD_JOB_NAME "), sValue))
    {
        g_sBranch = sValue;
        return;
    }
    // The scans need a terminated copy of the line.
    const zCTString<char> sLine(a_sLine);
    int iValue = 0;
    if (std::sscanf(sLine.GetBuffer(), "Z_BUILD_JOB_NUMBER %d", &iValue) == 1)
        g_iBuildNumber = zInt32(iValue);
    else if (std::sscanf(sLine.GetBuffer(), "Z_BUILD_CODE_VERSION %d", &iValue) == 1)
        g_iVersionNumber = zInt32(iValue);
}
} // namespace

void zPlatform::ReadBuildInfo(const zCTStr<char>& a_sText, const zCTStr<char>& a_sFileName)
{
    const char* const szText = a_sText.GetBuffer();
    zUInt uStart = 0;
    while (uStart < a_sText.GetLength())
    {
        zUInt uEnd = uStart;
        while (uEnd < a_sText.GetLength() && szText[uEnd] != '\n')
            ++uEnd;
        zUInt uLineEnd = uEnd;
        if (uLineEnd > uStart && szText[uLineEnd - 1] == '\r')
            --uLineEnd;
        _ReadBuildInfoLine(zCTStr<char>(szText + uStart, uLineEnd - uStart, 0, 1));
        uStart = uEnd + 1;
    }
    zCTString<char> sFullId;
    GetVersionLabel(sFullId);
    zLOG_INFO("Build full id '{}' after reading from file '{}'", sFullId, a_sFileName);
}

void zPlatform::GetShortVersionLabel(zCTString<char>& a_rsOut)
{
    if (g_sProductName.GetLength() != 0)
        a_rsOut += g_sProductName;
    a_rsOut.AddPrint(".%d", int(g_iVersionNumber));
}

void zPlatform::SetProductName(const zCTStr<char>& a_sName)
{
    g_sProductName = a_sName;
}

void zPlatform::SetVersionNumber(zInt32 a_iVersion)
{
    g_iVersionNumber = a_iVersion;
}

void zPlatform::SetBranch(const zCTStr<char>& a_sBranch)
{
    g_sBranch = a_sBranch;
}

void zPlatform::SetBuildNumber(zInt32 a_iBuild)
{
    g_iBuildNumber = a_iBuild;
}

const zCTString<char>& zPlatform::GetProductName()
{
    return g_sProductName;
}

zInt32 zPlatform::GetVersionNumber()
{
    return g_iVersionNumber;
}

const zCTString<char>& zPlatform::GetBranch()
{
    return g_sBranch;
}

zInt32 zPlatform::GetBuildNumber()
{
    return g_iBuildNumber;
}

bool zPlatform::SetEnvVariable(const char* a_szVar, const char* a_szValue)
{
    zASSERT(a_szVar != 0);
    if (a_szVar == nullptr) [[unlikely]]
        return false;
    return (a_szValue != nullptr ? ::setenv(a_szVar, a_szValue, 1) : ::unsetenv(a_szVar)) == 0;
}

bool zPlatform::GetEnvVariable(const char* a_szVar, zCTString<char>& a_rsOut)
{
    // The bound of the value buffer the engine reads variables into.
    constexpr zSizeT c_stValueLengthMax = 249;
    const char* szValue = a_szVar != nullptr ? std::getenv(a_szVar) : nullptr;
    if (szValue == nullptr || std::strlen(szValue) > c_stValueLengthMax)
        return false;
    a_rsOut += szValue;
    return true;
}

void zPlatform::GetOsHostName(zCTString<char>& a_rsOut)
{
    char acName[128];
    const int bSuccess = ::gethostname(acName, sizeof(acName)) == 0 ? 1 : 0;
    if (bSuccess == 0) [[unlikely]]
    {
        zAssertion::_Fail("(bSuccess != 0)", zWindows::GetLastErrorText().GetBuffer(), zCODE_REF);
        return;
    }
    acName[sizeof(acName) - 1] = 0;
    // Through a pointer: an array would be taken whole, zeros included.
    a_rsOut += static_cast<const char*>(acName);
}

void zPlatform::GetOsUserName(zCTString<char>& a_rsOut)
{
    const int bSuccess = zWindows::GetUserName(a_rsOut).IsSuccess() ? 1 : 0;
    if (bSuccess == 0) [[unlikely]]
    {
        _zSilentError();
        zAssertion::_Fail("(bSuccess != 0)", zWindows::GetLastErrorText().GetBuffer(), zCODE_REF);
    }
}

void zPlatform::GetOsName(zCTString<char>& a_rsOut)
{
    utsname oName;
    const bool bName = ::uname(&oName) == 0;
    if (!_ReadOsReleaseValue("PRETTY_NAME=", a_rsOut) && bName)
        a_rsOut += oName.sysname;
    if (!bName)
        return;
    a_rsOut.AddPrint(" (kernel %s), %s", oName.release, std::strstr(oName.machine, "64") ? "64-bit" : "32-bit");
}

zWindows::zTWindowHandle zPlatform::FindMainWindow()
{
    return zWindows::GetMainWindowHandle();
}

void zPlatform::SetMessageBoxAnswerFunction(zTMessageBoxAnswerFunc a_pfAnswer)
{
    g_pfMessageBoxAnswer = a_pfAnswer;
}

void zPlatform::MessageBoxOk(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle, const char*,
                             zSMessageBoxIcon::EType)
{
    const zCMessageBoxCursorScope oCursor(false);
    _LogBoxHead(a_rsTitle);
    _LogBoxTail(a_rsMessage);
    _Answer(a_rsMessage, a_rsTitle, false);
}

bool zPlatform::MessageBoxYesNo(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle,
                                const zCTStr<char>& a_rsTxtYes, const zCTStr<char>& a_rsTxtNo, const char*,
                                zSMessageBoxIcon::EType)
{
    const zCMessageBoxCursorScope oCursor(false);
    _LogBoxHead(a_rsTitle);
    _LogButton("Yes", a_rsTxtYes);
    _LogButton("No", a_rsTxtNo);
    _LogBoxTail(a_rsMessage);
    return _Answer(a_rsMessage, a_rsTitle, true) == zSMessageBoxSelect::Yes;
}

zPlatform::zSMessageBoxSelect::EType zPlatform::MessageBoxYesNoCancel(
    const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle, const zCTStr<char>& a_rsTxtYes,
    const zCTStr<char>& a_rsTxtNo, const zCTStr<char>& a_rsTxtCancel, const char* a_szIdentifier,
    zSMessageBoxIcon::EType)
{
    zASSERT(a_szIdentifier != c_szPlatformMessageBoxAlwaysAskIdentifier);
    const zCMessageBoxCursorScope oCursor(true);
    _LogBoxHead(a_rsTitle);
    _LogButton("Yes", a_rsTxtYes);
    _LogButton("No", a_rsTxtNo);
    _LogButton("Cancel", a_rsTxtCancel);
    _LogBoxTail(a_rsMessage);
    return _Answer(a_rsMessage, a_rsTitle, true);
}

void zPlatform::SetCursorType(zCursor::EType a_eType)
{
    zASSERT(a_eType <= zCursor::_Count);
    if (a_eType >= zCursor::_Count || g_pCustomCursor != nullptr)
        return;
    g_eCursorType = a_eType;
}

zPlatform::zCursor::EType zPlatform::GetCursorType()
{
    return g_eCursorType;
}

void zPlatform::SetCustomCursor(zCustomCursor* a_pCursor)
{
    if (a_pCursor == g_pCustomCursor)
        return;
    g_pCustomCursor = a_pCursor;
    if (a_pCursor == nullptr)
        g_eCursorType = zCursor::Arrow;
}

zPlatform::zCustomCursor* zPlatform::GetCustomCursor()
{
    return g_pCustomCursor;
}

void zPlatform::DestroyCustomCursor(zCustomCursor* a_pCursor)
{
    if (a_pCursor == g_pCustomCursor)
        SetCustomCursor(nullptr);
    delete a_pCursor;
}

zPlatform::zCustomCursor* zPlatform::LoadCursorFromFile(const char* a_szFileName)
{
    struct stat oStat;
    if (a_szFileName == nullptr ||
        ::stat(zWindows::_ToSystemPath(zCTStr<char>(a_szFileName)).GetBuffer(), &oStat) != 0 || !S_ISREG(oStat.st_mode))
        return nullptr;
    return new zCustomCursor{zCTString<char>(a_szFileName)};
}

void zPlatform::ShowCursor(bool a_bShow)
{
    g_bCursorShown = a_bShow;
}

bool zPlatform::IsCursorShown()
{
    return g_bCursorShown;
}

void zPlatform::SetCursorHidden(zInt32 a_iHidden)
{
    g_iCursorHidden = a_iHidden;
    ShowCursor(a_iHidden == 0);
}

zInt32 zPlatform::GetCursorHidden()
{
    return g_iCursorHidden;
}

bool zPlatform::IsCursorHidden()
{
    return g_iCursorHidden != 0;
}

void zPlatform::ClipCursor(zInt32 a_iLeft, zInt32 a_iTop, zInt32 a_iRight, zInt32 a_iBottom)
{
    if (IsCommandLineMode())
        return;
    g_bCursorClipped = true;
    g_aiCursorClip[0] = a_iLeft;
    g_aiCursorClip[1] = a_iTop;
    g_aiCursorClip[2] = a_iRight;
    g_aiCursorClip[3] = a_iBottom;
}

void zPlatform::ReleaseCursorClip()
{
    g_bCursorClipped = false;
}

bool zPlatform::GetCursorClip(zInt32 (&a_aiRect)[4])
{
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        a_aiRect[uIndex] = g_aiCursorClip[uIndex];
    return g_bCursorClipped;
}

bool zPlatform::SetCursorPosition(zInt32 a_iX, zInt32 a_iY)
{
    zWindows::_SetCursorPosition(a_iX, a_iY);
    return true;
}

bool zPlatform::RunSynchronousProcess(const zCTStr<char>& a_sFileName, const zCTStr<char>& a_sArguments,
                                      zInt64 a_i64TimeOut)
{
    zASSERT(a_sFileName.IsNotEmpty());
    const zCTString<char> sCommandLine(a_sFileName, zCTStrLiteral<char>(" "), a_sArguments);
    zWindows::zCArgs vArgs;
    zWindows::_SplitCommandLine(sCommandLine.GetBuffer(), vArgs);
    return zWindows::_RunProcessAndWait(vArgs, nullptr, a_i64TimeOut <= 0 ? -1 : a_i64TimeOut / 1000);
}

zCStatus zPlatform::StartAsynchronousProcess(const zCAsyncProcessArg& a_rArgs, zTProcessHandle& a_rhProcess)
{
    a_rhProcess = 0;
    zASSERT(a_rArgs.m_sCommandLine.IsNotEmpty());
    zASSERT_OP_AS(a_rArgs.m_pForcedStdOut != 0, ==, a_rArgs.m_pForcedStdErr != 0, "(a_rArgs.m_pForcedStdOut != 0)",
                  "(a_rArgs.m_pForcedStdErr != 0)");
    zASSERT_OP_AS(a_rArgs.m_pForcedStdOut != 0, ==, a_rArgs.m_pForcedStdIn != 0, "(a_rArgs.m_pForcedStdOut != 0)",
                  "(a_rArgs.m_pForcedStdIn != 0)");
    zWindows::zSChildStreams oStreams;
    if (a_rArgs.m_bUseOwnStdHandles)
        oStreams.m_aiStreams[0] = zWindows::zSChildStreams::c_iNull;
    else if (a_rArgs.m_pForcedStdOut != 0 && a_rArgs.m_pForcedStdErr != 0 && a_rArgs.m_pForcedStdIn != 0)
    {
        oStreams.m_aiStreams[0] = zWindows::FileDescriptor(a_rArgs.m_pForcedStdIn);
        oStreams.m_aiStreams[1] = zWindows::FileDescriptor(a_rArgs.m_pForcedStdOut);
        oStreams.m_aiStreams[2] = zWindows::FileDescriptor(a_rArgs.m_pForcedStdErr);
    }
    zCTString<char> sDirectory(a_rArgs.m_sWorkingDirectory);
    if (sDirectory.GetLength() > 1 && sDirectory.GetLast() == zFilePath::c_cSeparator)
        sDirectory = zCTStr<char>(sDirectory.GetBuffer(), sDirectory.GetLength() - 1, 0, 1);
    const zTProcessHandle hProcess = zWindows::_StartChildProcess(
        a_rArgs.m_sCommandLine.GetBuffer(), sDirectory.GetBuffer(), oStreams,
        a_rArgs.m_vEnvironmentAdditions.GetLength() != 0 ? &a_rArgs.m_vEnvironmentAdditions : nullptr);
    if (hProcess == 0)
    {
        _zStartError(zCODE_REF, zWindows::GetLastErrorText());
        return _zAddErrorLine(
            zCODE_REF,
            zCTString<char>(zCTStrLiteral<char>("Error creating process with command line "), a_rArgs.m_sCommandLine));
    }
    a_rhProcess = hProcess;
    return zSuccess;
}

bool zPlatform::StartAsynchronousProcess(const zCTStr<char>& a_sFileName, const char* a_szParameters)
{
    zASSERT(a_sFileName.IsNotEmpty());
    if (a_sFileName.IsEmpty()) [[unlikely]]
        return false;
    // The folder of the file is the working folder; a bare name has none.
    const char* szSeparator = zStrRChr(a_sFileName.GetBuffer(), zFilePath::c_cSeparator);
    const zCTString<char> sDirectory(
        szSeparator != nullptr
            ? zCTStr<char>(a_sFileName.GetBuffer(), zUInt(szSeparator - a_sFileName.GetBuffer()) + 1, 0, 1)
            : zCTStr<char>());
    const zCTString<char> sFile = zWindows::_ToSystemPath(a_sFileName);
    struct stat oStat;
    const bool bDocument =
        ::stat(sFile.GetBuffer(), &oStat) == 0 && S_ISREG(oStat.st_mode) && ::access(sFile.GetBuffer(), X_OK) != 0;
    zWindows::zCArgs vArgs;
    if (bDocument)
        vArgs.AddCopy(zCTString<char>("xdg-open"));
    vArgs.AddCopy(sFile);
    // The parameters follow a program (an opened document takes none).
    if (!bDocument)
        zWindows::_SplitCommandLine(a_szParameters, vArgs);
    return zWindows::_StartDetachedProcess(vArgs, sDirectory.GetLength() != 0 ? sDirectory.GetBuffer() : nullptr);
}

zCStatus zPlatform::TerminateAsynchronousProcess(zTProcessHandle a_hProcess)
{
    zASSERT(a_hProcess != 0);
    if (a_hProcess != 0 && zWindows::_TerminateChildProcess(a_hProcess))
        return zSuccess;
    _zStartError(zCODE_REF, zWindows::GetLastErrorText());
    return _zAddErrorLine(zCODE_REF, "Error getting process return code");
}

zCStatus zPlatform::WaitForAsynchronousProcessEnd(zTProcessHandle a_hProcess, zUInt32* a_puExitCode)
{
    bool bEnded = false;
    return _WaitForProcessEnd(a_hProcess, -1, bEnded, a_puExitCode);
}

zCStatus zPlatform::WaitForAsynchronousProcessEnd(zTProcessHandle a_hProcess, zInt64 a_i64TimeOut, bool& a_rbEnded,
                                                  zUInt32* a_puExitCode)
{
    return _WaitForProcessEnd(a_hProcess, a_i64TimeOut < 0 ? 0 : a_i64TimeOut / 1000, a_rbEnded, a_puExitCode);
}

bool zPlatform::OpenWithDefaultApplication(const char* a_szPath)
{
    const zCTString<char> sPath = zWindows::_ToSystemPath(zCTStr<char>(a_szPath));
    zWindows::zCArgs vArgs;
    vArgs.AddCopy(zCTString<char>("xdg-open"));
    vArgs.AddCopy(sPath);
    return zWindows::_StartDetachedProcess(vArgs, nullptr);
}

zCStatus zPlatform::LoadDynamicModule(const char* a_szModuleName, zTModuleHandle& a_rhModule)
{
    zASSERT(a_szModuleName != 0);
    a_rhModule = nullptr;
    if (a_szModuleName == nullptr) [[unlikely]]
        return zFailure;
    const zCTString<char> sName = zWindows::_ToSystemPath(zCTStr<char>(a_szModuleName));
    a_rhModule = ::dlopen(sName.GetBuffer(), RTLD_NOW);
    if (a_rhModule == nullptr && g_sDynamicModuleSearchPath.GetLength() != 0 &&
        std::strchr(sName.GetBuffer(), '/') == nullptr)
    {
        const zCTString<char> sInFolder(g_sDynamicModuleSearchPath, zCTStrLiteral<char>("/"), sName);
        a_rhModule = ::dlopen(sInFolder.GetBuffer(), RTLD_NOW);
    }
    if (a_rhModule != nullptr)
        return zSuccess;
    zCTString<char> sLine;
    sLine.AddPrint("Error loading dynamic module from '%s'", a_szModuleName);
    return _zStartError(zCODE_REF, sLine);
}

void zPlatform::UnloadDynamicModule(zTModuleHandle a_hModule)
{
    zASSERT(a_hModule != 0);
    if (a_hModule == nullptr) [[unlikely]]
        return;
    const int bFree = ::dlclose(a_hModule) == 0 ? 1 : 0;
    zASSERT_MSG(bFree != 0, "Error freeing dynamic module");
}

zCStatus zPlatform::AddDynamicModuleSearchPath(const char* a_szPath)
{
    const zCTString<char> sPath = zWindows::_ToSystemPath(zCTStr<char>(a_szPath));
    struct stat oStat;
    if (a_szPath == nullptr || ::stat(sPath.GetBuffer(), &oStat) != 0 || !S_ISDIR(oStat.st_mode))
    {
        zCTString<char> sLine;
        sLine.AddPrint("Error adding DLL path '%s'", a_szPath != nullptr ? a_szPath : "");
        return _zStartError(zCODE_REF, sLine);
    }
    g_sDynamicModuleSearchPath = sPath;
    return zSuccess;
}

void zPlatform::StartInteractiveMode()
{
    g_bInteractiveMode = true;
}

void zPlatform::StopInteractiveMode()
{
    g_bInteractiveMode = false;
}

bool zPlatform::IsInteractiveMode()
{
    return g_bInteractiveMode;
}

bool zPlatform::IsScreenSaverRunning()
{
    return false;
}

zPlatform::EProcessReturnMsg::Type zPlatform::NotifyProcessBegin(float a_fRange)
{
    zASSERT(g_pfNotifyProcess != 0);
    g_fProcessProgress = 0.0f;
    g_fProcessRange = a_fRange;
    return g_pfNotifyProcess != nullptr ? g_pfNotifyProcess(EProcessMsg::Begin, {a_fRange, 0.0f, 0.0f})
                                        : EProcessReturnMsg::Continue;
}

zPlatform::EProcessReturnMsg::Type zPlatform::NotifyProcessUpdate(float a_fStep)
{
    zASSERT(g_pfNotifyProcess != 0);
    g_fProcessProgress += a_fStep;
    if (g_fProcessRange > 1e-7f)
        g_fProcessProgress = std::fmod(g_fProcessProgress, g_fProcessRange);
    return g_pfNotifyProcess != nullptr
               ? g_pfNotifyProcess(EProcessMsg::Update, {g_fProcessRange, a_fStep, g_fProcessProgress})
               : EProcessReturnMsg::Continue;
}

zPlatform::EProcessReturnMsg::Type zPlatform::NotifyProcessEnd()
{
    zASSERT(g_pfNotifyProcess != 0);
    return g_pfNotifyProcess != nullptr
               ? g_pfNotifyProcess(EProcessMsg::End, {g_fProcessRange, 0.0f, g_fProcessProgress})
               : EProcessReturnMsg::Continue;
}

zPlatform::zTNotifyProcessFunc zPlatform::GetNotifyProcessFunction()
{
    return g_pfNotifyProcess;
}

float zPlatform::GetProcessRange()
{
    return g_fProcessRange;
}

float zPlatform::GetProcessProgress()
{
    return g_fProcessProgress;
}

bool zPlatform::SetClipboardText(const zCTStr<char>& a_sText)
{
    return zWindows::SetClipboard(a_sText);
}

bool zPlatform::GetClipboardText(zCTString<char>& a_rsOut)
{
    return zWindows::HasClipboardText() && zWindows::GetClipboard(a_rsOut);
}

bool zPlatform::HasClipboardText()
{
    return zWindows::HasClipboardText();
}

void zPlatform::AbortProcess()
{
    zAssertion::ExitOnFailure();
}

void zPlatform::SetUserCallback(zTUserCallback a_pfCallback)
{
    g_pfUserCallback = a_pfCallback;
}

bool zPlatform::CallUserCallback(void* a_pArg1, void* a_pArg2, void* a_pArg3)
{
    return g_pfUserCallback == nullptr || g_pfUserCallback(a_pArg1, a_pArg2, a_pArg3);
}

const zCColor& zPlatform::GetDarkPaletteColor(zUInt a_uIndex)
{
    return zColorSchemeGetDarkPreset(a_uIndex);
}

const zCColor& zPlatform::GetLightPaletteColor(zUInt a_uIndex)
{
    return zColorSchemeGetLightPreset(a_uIndex);
}

void _zLogPlatformInfo(bool a_bInit)
{
    if (!a_bInit)
        return;
    zCTString<char> sText;
    zPlatform::GetOsName(sText);
    zLOG_INFO("Operating System: {0}", sText);
    sText.Clear();
    zPlatform::GetExecutableFileName(sText);
    zLOG_INFO("Executable file name : '{0}'", sText);
    sText.Clear();
    zPlatform::GetExecutableDirectory(sText);
    zLOG_INFO("Executable directory : '{0}'", sText);
    if (const zCCommandLine* pCommandLine = zCCommandLine::GetSinglePtr())
    {
        for (zUInt uIndex = 0; uIndex < pCommandLine->GetArgCount(); ++uIndex)
            zLOG_INFO("Executable arg : '{0}'", (*pCommandLine)[uIndex].GetBuffer());
    }
}
