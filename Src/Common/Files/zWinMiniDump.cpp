#include "Files/zWinMiniDump.h"

#include "Kernel/zApplication.h"
#include "Kernel/zCThreadFunction.h"
#include "Kernel/zDebugger.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zFilePath.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zIInfoFeed.h"
#include "Kernel/zMathHelpers.h"
#include "Kernel/zMemory.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zString.h"
#include "Kernel/zWindows.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

zCTString<char> _zCWinMiniDumpExceptionFilter::ms_sDumpDirectory;
zCTString<char> _zCWinMiniDumpExceptionFilter::ms_sAssertionText;
bool _zCWinMiniDumpAssertionHandler::ms_bDumpOffered = false;

namespace
{
constexpr int c_aiSignals[] = {SIGSEGV, SIGFPE, SIGILL, SIGBUS, SIGABRT, SIGTRAP};
constexpr zUInt c_uSignalCount = sizeof(c_aiSignals) / sizeof(c_aiSignals[0]);
constexpr zSizeT c_stAlternateStackSize = 256 * 1024;
constexpr zUInt c_uPathSize = 4096;

// Everything the handler needs, prepared while allocating is still allowed.
struct sigaction g_aoPreviousActions[c_uSignalCount];
bool g_bInstalled = false;
char g_acRootDirectory[c_uPathSize];
char g_acFolderPrefix[c_uPathSize];
char g_acExecutable[c_uPathSize];
char g_acExecutableName[c_uPathSize];
char g_acBaseName[c_uPathSize];
zCTString<char> g_sInfoText;
zInt64 g_i64UtcOffset = 0;
std::atomic<int> g_iReportingThread{0};
char g_acCopyBuffer[65536];

thread_local void* g_pAlternateStack = nullptr;

void _Copy(char* a_pOut, zUInt a_uSize, const zCTStr<char>& a_sText)
{
    const zUInt uLength = a_sText.GetLength() < a_uSize ? a_sText.GetLength() : a_uSize - 1;
    std::memcpy(a_pOut, a_sText.GetBuffer(), uLength);
    a_pOut[uLength] = 0;
}

// Appends a_szText to the text of a_pOut; false when it does not fit.
bool _Append(char* a_pOut, zUInt a_uSize, const char* a_szText)
{
    const zSizeT stLength = ::strlen(a_pOut);
    const zSizeT stAdd = ::strlen(a_szText);
    if (stLength + stAdd + 1 > a_uSize)
        return false;
    std::memcpy(a_pOut + stLength, a_szText, stAdd + 1);
    return true;
}

void _AppendDecimal(char* a_pOut, zUInt a_uSize, zUInt64 a_u64Value, zUInt a_uMinDigits)
{
    char acDigits[24];
    char* pEnd = acDigits + sizeof(acDigits) - 1;
    *pEnd = 0;
    zUInt uDigits = 0;
    do
    {
        *--pEnd = char('0' + a_u64Value % 10);
        a_u64Value /= 10;
        ++uDigits;
    } while (a_u64Value != 0 || uDigits < a_uMinDigits);
    _Append(a_pOut, a_uSize, pEnd);
}

void _AppendHex(char* a_pOut, zUInt a_uSize, zUInt64 a_u64Value)
{
    char acDigits[19] = "0x";
    for (int iDigit = 0; iDigit < 16; ++iDigit)
        acDigits[2 + iDigit] = "0123456789abcdef"[(a_u64Value >> (60 - 4 * iDigit)) & 0xF];
    acDigits[18] = 0;
    _Append(a_pOut, a_uSize, acDigits);
}

void _WriteAll(int a_iFile, const char* a_pData, zSizeT a_stSize)
{
    while (a_stSize != 0)
    {
        const ssize_t iWritten = ::write(a_iFile, a_pData, a_stSize);
        if (iWritten < 0 && errno == EINTR)
            continue;
        if (iWritten <= 0)
            return;
        a_pData += iWritten;
        a_stSize -= zSizeT(iWritten);
    }
}

void _WriteText(int a_iFile, const char* a_szText)
{
    _WriteAll(a_iFile, a_szText, ::strlen(a_szText));
}

// One log line of the report on standard error, made of pieces.
void _Log(const char* a_szA, const char* a_szB = "", const char* a_szC = "", const char* a_szD = "",
          const char* a_szE = "")
{
    char acLine[4 * c_uPathSize + 64] = "";
    for (const char* szPiece : {a_szA, a_szB, a_szC, a_szD, a_szE})
        _Append(acLine, sizeof(acLine), szPiece);
    _Append(acLine, sizeof(acLine), "\n");
    _WriteText(STDERR_FILENO, acLine);
}

const char* _SuccessText(bool a_bSuccess)
{
    return a_bSuccess ? "success" : "error";
}

bool _CopyExecutable(const char* a_szTarget)
{
    const int iSource = ::open(g_acExecutable, O_RDONLY | O_CLOEXEC);
    if (iSource < 0)
        return false;
    const int iTarget = ::open(a_szTarget, O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0755);
    bool bSuccess = iTarget >= 0;
    ssize_t iRead = 0;
    while (bSuccess && (iRead = ::read(iSource, g_acCopyBuffer, sizeof(g_acCopyBuffer))) != 0)
    {
        if (iRead < 0)
        {
            bSuccess = errno == EINTR;
            continue;
        }
        bSuccess = ::write(iTarget, g_acCopyBuffer, zSizeT(iRead)) == iRead;
    }
    if (iTarget >= 0)
        ::close(iTarget);
    ::close(iSource);
    return bSuccess;
}

// The structured-exception code that the signal stands for; 0 when none.
zUInt32 _GetExceptionCode(int a_iSignal, const siginfo_t* a_pInfo)
{
    switch (a_iSignal)
    {
    case SIGSEGV:
        return zWindows::c_uExceptionAccessViolation;
    case SIGILL:
        return zWindows::c_uExceptionIllegalInstruction;
    case SIGBUS:
        return zWindows::c_uExceptionDatatypeMisalignment;
    case SIGTRAP:
        return zWindows::c_uExceptionBreakpoint;
    case SIGFPE:
        if (a_pInfo != nullptr && a_pInfo->si_code == FPE_INTDIV)
            return zWindows::c_uExceptionIntDivideByZero;
        if (a_pInfo != nullptr && a_pInfo->si_code == FPE_INTOVF)
            return zWindows::c_uExceptionIntOverflow;
        if (a_pInfo != nullptr && a_pInfo->si_code == FPE_FLTDIV)
            return zWindows::c_uExceptionFltDivideByZero;
        return zWindows::c_uExceptionFltInvalidOperation;
    default:
        return 0;
    }
}

void _WriteInfoFile(const char* a_szFileName, int a_iSignal, const siginfo_t* a_pInfo, bool& a_rbSuccess)
{
    const int iFile = ::open(a_szFileName, O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    a_rbSuccess = iFile >= 0;
    if (!a_rbSuccess)
        return;
    _WriteAll(iFile, g_sInfoText.GetBuffer(), g_sInfoText.GetLength());
    // What the report is about, and where it happened.
    char acFault[1024] = "\n\n==== Fault ====\nSignal ";
    _AppendDecimal(acFault, sizeof(acFault), zUInt64(a_iSignal), 1);
    if (const char* szName = ::sigabbrev_np(a_iSignal))
    {
        _Append(acFault, sizeof(acFault), " (SIG");
        _Append(acFault, sizeof(acFault), szName);
        _Append(acFault, sizeof(acFault), ")");
    }
    if (a_pInfo != nullptr)
    {
        _Append(acFault, sizeof(acFault), ", code ");
        if (a_pInfo->si_code < 0)
            _Append(acFault, sizeof(acFault), "-");
        _AppendDecimal(acFault, sizeof(acFault), zUInt64(zAbs(zInt64(a_pInfo->si_code))), 1);
        _Append(acFault, sizeof(acFault), ", address ");
        _AppendHex(acFault, sizeof(acFault), zUInt64(zPtrInt(a_pInfo->si_addr)));
    }
    _Append(acFault, sizeof(acFault), "\n");
    if (const zUInt32 uCode = _GetExceptionCode(a_iSignal, a_pInfo); uCode != 0)
    {
        _Append(acFault, sizeof(acFault), zWindows::GetExceptionName(uCode).GetBuffer());
        _Append(acFault, sizeof(acFault), " : ");
        _Append(acFault, sizeof(acFault), zWindows::GetExceptionDescription(uCode).GetBuffer());
        _Append(acFault, sizeof(acFault), "\n");
    }
    _Append(acFault, sizeof(acFault), "Stack\n");
    _WriteText(iFile, acFault);
    void* apFrames[128];
    const int iFrames = ::backtrace(apFrames, 128);
    ::backtrace_symbols_fd(apFrames, iFrames, iFile);
    ::close(iFile);
}

// The system's own handling follows and ends the process: the signal comes again,
// with its default action, once the handler returns (at once when it is not
// blocked).
void _EndWithSignal(int a_iSignal)
{
    struct sigaction oDefault = {};
    oDefault.sa_handler = SIG_DFL;
    ::sigemptyset(&oDefault.sa_mask);
    ::sigaction(a_iSignal, &oDefault, nullptr);
    ::raise(a_iSignal);
}

void _SignalHandler(int a_iSignal, siginfo_t* a_pInfo, void* a_pContext)
{
    _zCWinMiniDumpExceptionFilter::_Filter(a_iSignal, a_pInfo, a_pContext);
}

// Gives the calling thread an alternate signal stack when it has none.
void _EnsureAlternateStack()
{
    stack_t oCurrent = {};
    if (::sigaltstack(nullptr, &oCurrent) == 0 && (oCurrent.ss_flags & SS_DISABLE) == 0)
        return;
    void* pStack = ::mmap(nullptr, c_stAlternateStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pStack == MAP_FAILED)
        return;
    stack_t oStack = {};
    oStack.ss_sp = pStack;
    oStack.ss_size = c_stAlternateStackSize;
    if (::sigaltstack(&oStack, nullptr) != 0)
    {
        ::munmap(pStack, c_stAlternateStackSize);
        return;
    }
    g_pAlternateStack = pStack;
}

void _ThreadAlternateStack(bool a_bBegin)
{
    if (a_bBegin)
    {
        if (g_bInstalled)
            _EnsureAlternateStack();
        return;
    }
    if (g_pAlternateStack == nullptr)
        return;
    stack_t oStack = {};
    oStack.ss_flags = SS_DISABLE;
    ::sigaltstack(&oStack, nullptr);
    ::munmap(g_pAlternateStack, c_stAlternateStackSize);
    g_pAlternateStack = nullptr;
}

zCThreadFunction g_oAlternateStackFunction(&_ThreadAlternateStack);

// The folder-name prefix and the system form of the root, kept for the handler.
void _PrepareFolderPrefix()
{
    _Copy(g_acRootDirectory, c_uPathSize, zWindows::_ToSystemPath(_zCWinMiniDumpExceptionFilter::GetDumpDirectory()));
    zCTString<char> sPrefix(_zCWinMiniDumpExceptionFilter::GetDumpDirectory());
    sPrefix += "Minidump-";
    zPlatform::GetOsHostName(sPrefix);
    sPrefix += '-';
    if (zWindows::GetUserName(sPrefix).IsFailure())
        _zSilentError();
    sPrefix += '-';
    _Copy(g_acFolderPrefix, c_uPathSize, zWindows::_ToSystemPath(sPrefix));
}

void _PrepareExecutable()
{
    zCTString<char> sExecutable;
    zPlatform::GetExecutableFileName(sExecutable);
    _Copy(g_acExecutable, c_uPathSize, zWindows::_ToSystemPath(sExecutable));
    const zCTStr<char> sName = zFilePath::GetFileName(sExecutable);
    _Copy(g_acExecutableName, c_uPathSize, sName);
    // The symbols are in the executable here: the names of the other files are
    // taken from its name, less ".exe" when it has it.
    zUInt uBaseLength = sName.GetLength();
    if (uBaseLength >= 4 && zMemEq(sName.GetBuffer() + uBaseLength - 4, ".exe", 4))
        uBaseLength -= 4;
    _Copy(g_acBaseName, c_uPathSize, zCTStr<char>(sName.GetBuffer(), uBaseLength, 0, 1));
}

void _PrepareUtcOffset()
{
    const time_t iNow = ::time(nullptr);
    tm oLocal = {};
    ::localtime_r(&iNow, &oLocal);
    g_i64UtcOffset = zInt64(oLocal.tm_gmtoff);
}

// Once start-up is over, the information feeds that it registered are known.
void _RefreshInfoText(bool a_bInit)
{
    if (a_bInit && g_bInstalled)
        _zCWinMiniDumpExceptionFilter::UpdateInfoText();
}

zCGlobalFunction g_oMiniDumpFunction(&_zCWinMiniDumpExceptionFilter::_RegisterGlobal, 9999);
zCGlobalFunction g_oMiniDumpInfoTextFunction(&_RefreshInfoText, 2);
} // namespace

void _zCWinMiniDumpExceptionFilter::Install()
{
    if (g_bInstalled)
        return;
    _PrepareExecutable();
    _PrepareUtcOffset();
    _PrepareFolderPrefix();
    UpdateInfoText();
    // The first stack walk loads the unwinder, which allocates: not in the handler.
    void* apFrames[4];
    ::backtrace(apFrames, 4);
    _EnsureAlternateStack();
    struct sigaction oAction = {};
    oAction.sa_sigaction = &_SignalHandler;
    oAction.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigemptyset(&oAction.sa_mask);
    for (zUInt uIndex = 0; uIndex < c_uSignalCount; ++uIndex)
        ::sigaction(c_aiSignals[uIndex], &oAction, &g_aoPreviousActions[uIndex]);
    g_bInstalled = true;
}

void _zCWinMiniDumpExceptionFilter::Uninstall()
{
    if (!g_bInstalled)
        return;
    for (zUInt uIndex = 0; uIndex < c_uSignalCount; ++uIndex)
        ::sigaction(c_aiSignals[uIndex], &g_aoPreviousActions[uIndex], nullptr);
    g_bInstalled = false;
}

bool _zCWinMiniDumpExceptionFilter::IsInstalled()
{
    return g_bInstalled;
}

void _zCWinMiniDumpExceptionFilter::SetDumpDirectory(const zCTStr<char>& a_sDirectory)
{
    ms_sDumpDirectory = a_sDirectory;
    if (g_bInstalled)
        _PrepareFolderPrefix();
}

void _zCWinMiniDumpExceptionFilter::UpdateInfoText()
{
    if (ms_sAssertionText.IsNotEmpty())
    {
        g_sInfoText = ms_sAssertionText;
        return;
    }
    zCTString<char> sText("Info feeds:\n\n");
    zIInfoFeed::AppendAllFeeds(sText);
    g_sInfoText = sText;
}

void _zCWinMiniDumpExceptionFilter::_RegisterGlobal(bool a_bInit)
{
    if (a_bInit)
    {
        if (zIApplication::GetSinglePtr() == nullptr)
            return;
        zAssertion::RegisterHandler(_zCWinMiniDumpAssertionHandler::GetInstance());
        zCTString<char> sDirectory;
        zWindows::_GetTempPath(sDirectory);
        sDirectory += "CorvaneCrashReport\\";
        ms_sDumpDirectory = sDirectory;
        Install();
        return;
    }
    if (!g_bInstalled)
        return;
    zAssertion::UnregisterHandler(_zCWinMiniDumpAssertionHandler::GetInstance());
    Uninstall();
    ms_sAssertionText.Clear();
    ms_sDumpDirectory.Clear();
    g_sInfoText.Clear();
}

zUInt _zCWinMiniDumpExceptionFilter::_AppendDumpFolderName(char* a_pOut, zUInt a_uSize, const char* a_szPrefix,
                                                           zInt64 a_i64LocalSeconds, char a_cSeparator)
{
    // Civil date from the day count (proleptic Gregorian calendar).
    const zInt64 i64Days = a_i64LocalSeconds >= 0 ? a_i64LocalSeconds / 86400 : (a_i64LocalSeconds - 86399) / 86400;
    const zInt64 i64SecondOfDay = a_i64LocalSeconds - i64Days * 86400;
    const zInt64 i64Shifted = i64Days + 719468;
    const zInt64 i64Era = (i64Shifted >= 0 ? i64Shifted : i64Shifted - 146096) / 146097;
    const zInt64 i64DayOfEra = i64Shifted - i64Era * 146097;
    const zInt64 i64YearOfEra = (i64DayOfEra - i64DayOfEra / 1460 + i64DayOfEra / 36524 - i64DayOfEra / 146096) / 365;
    const zInt64 i64DayOfYear = i64DayOfEra - (365 * i64YearOfEra + i64YearOfEra / 4 - i64YearOfEra / 100);
    const zInt64 i64MonthIndex = (5 * i64DayOfYear + 2) / 153;
    const zInt64 i64Day = i64DayOfYear - (153 * i64MonthIndex + 2) / 5 + 1;
    const zInt64 i64Month = i64MonthIndex < 10 ? i64MonthIndex + 3 : i64MonthIndex - 9;
    const zInt64 i64Year = i64YearOfEra + i64Era * 400 + (i64Month <= 2 ? 1 : 0);

    char acName[c_uPathSize] = "";
    bool bFits = _Append(acName, sizeof(acName), a_szPrefix);
    _AppendDecimal(acName, sizeof(acName), zUInt64(i64Year), 4);
    _Append(acName, sizeof(acName), "-");
    _AppendDecimal(acName, sizeof(acName), zUInt64(i64Month), 2);
    _Append(acName, sizeof(acName), "-");
    _AppendDecimal(acName, sizeof(acName), zUInt64(i64Day), 2);
    _Append(acName, sizeof(acName), "_");
    _AppendDecimal(acName, sizeof(acName), zUInt64(i64SecondOfDay / 3600), 2);
    _Append(acName, sizeof(acName), "h-");
    _AppendDecimal(acName, sizeof(acName), zUInt64(i64SecondOfDay / 60 % 60), 2);
    _Append(acName, sizeof(acName), "m-");
    _AppendDecimal(acName, sizeof(acName), zUInt64(i64SecondOfDay % 60), 2);
    const char acSeparator[3] = {'s', a_cSeparator, 0};
    bFits = _Append(acName, sizeof(acName), acSeparator) && bFits;
    const zSizeT stLength = ::strlen(acName);
    if (!bFits || stLength + 1 > a_uSize)
        return 0;
    std::memcpy(a_pOut, acName, stLength + 1);
    return zUInt(stLength);
}

void _zCWinMiniDumpExceptionFilter::_Filter(int a_iSignal, void* a_pSignalInfo, void* a_pContext)
{
    // A second faulting thread waits for the first one to end the process; a fault
    // of the report itself ends it at once.
    const int iThread = int(::gettid());
    int iReporter = 0;
    if (!g_iReportingThread.compare_exchange_strong(iReporter, iThread))
    {
        if (iReporter == iThread)
            _EndWithSignal(a_iSignal);
        for (;;)
            ::pause();
    }
    const siginfo_t* pInfo = static_cast<const siginfo_t*>(a_pSignalInfo);
    struct stat oStat;
    if (::stat(g_acRootDirectory, &oStat) != 0)
        _Log("Could not find dump dir ", g_acRootDirectory);
    else
    {
        timespec oNow = {};
        ::clock_gettime(CLOCK_REALTIME, &oNow);
        char acFolder[c_uPathSize];
        if (_AppendDumpFolderName(acFolder, sizeof(acFolder), g_acFolderPrefix, zInt64(oNow.tv_sec) + g_i64UtcOffset,
                                  '/') == 0)
            _Log("Could not find dump dir ", g_acRootDirectory);
        else
        {
            _WriteText(STDOUT_FILENO, "\n***********************\n** GENERATING MINIDUMP TO ");
            _WriteText(STDOUT_FILENO, acFolder);
            _WriteText(STDOUT_FILENO, "\n***********************\n\n");
            _Log(_SuccessText(::mkdir(acFolder, 0755) == 0), " creating dir ", acFolder);

            char acPath[c_uPathSize];
            std::memcpy(acPath, acFolder, sizeof(acFolder));
            _Append(acPath, sizeof(acPath), g_acExecutableName);
            _Log(_SuccessText(_CopyExecutable(acPath)), " copying exe file ", g_acExecutable, " >> ", acPath);

            std::memcpy(acPath, acFolder, sizeof(acFolder));
            _Append(acPath, sizeof(acPath), g_acBaseName);
            _Append(acPath, sizeof(acPath), "_info.txt");
            bool bWritten = false;
            _WriteInfoFile(acPath, a_iSignal, pInfo, bWritten);
            _Log(_SuccessText(bWritten), " writing info file ", acPath);

            std::memcpy(acPath, acFolder, sizeof(acFolder));
            _Append(acPath, sizeof(acPath), g_acBaseName);
            _Append(acPath, sizeof(acPath), ".dmp");
            _Log("Generating dump ", acPath, " ...");
            const zWindows::zSExceptionPointers oPointers = {a_iSignal, a_pSignalInfo, a_pContext};
            _Log(_SuccessText(zWindows::WriteMiniDump(&oPointers, acPath)), " generating dump ", acPath);
        }
    }
    _EndWithSignal(a_iSignal);
}

_zCWinMiniDumpAssertionHandler::~_zCWinMiniDumpAssertionHandler() = default;

_zCWinMiniDumpAssertionHandler& _zCWinMiniDumpAssertionHandler::GetInstance()
{
    static _zCWinMiniDumpAssertionHandler s_oInstance;
    return s_oInstance;
}

bool _zCWinMiniDumpAssertionHandler::OnAssertionFailed(const zCAssertParam& a_rParam, const zCAssertInfo&,
                                                       const zCTStr<char>& a_rsTitle, const zCTStr<char>& a_rsMessage,
                                                       const zCTStr<char>& a_rsLogText)
{
    if (a_rParam.m_eKind == zSAssertionKind::Warning)
        return true;
    if (zDebugger::IsAttached())
        return true;
    if (ms_bDumpOffered)
        return false;
    ms_bDumpOffered = true;
    _zCWinMiniDumpExceptionFilter::ms_sAssertionText = a_rsLogText;
    _zCWinMiniDumpExceptionFilter::UpdateInfoText();
    if (zPlatform::MessageBoxYesNo(a_rsMessage, a_rsTitle, zCTStrLiteral<char>("Generate dump"),
                                   zCTStrLiteral<char>("Skip dump"), nullptr, zPlatform::zSMessageBoxIcon::Error))
    {
        // The breakpoint reaches the filter, which writes the report.
        std::raise(SIGTRAP);
    }
    return false;
}
