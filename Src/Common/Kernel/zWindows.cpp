#include "Kernel/zWindows.h"

#include "Kernel/zApplication.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zFilePath.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <pthread.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

extern char** environ;

constinit zCTCallSignal2<zUInt64, zInt64, void> g_oDeviceChangeSignal;

namespace
{
// The default entry run on a temporary entry point that never registers itself.
class zCDefaultWinEntryPoint : public zIWinEntryPoint
{
};

bool g_bComInitialized = false;
zCTString<char> g_sLastErrorCodeText;
bool g_bSingleInstanceCalled = false;
int g_iSingleInstanceError = 0;
zWindows::zTWindowHandle g_hMainWindow = nullptr;
zInt32 g_aiCursorPosition[2] = {};

zCTString<char> g_sClipboard;
bool g_bClipboardHasText = false;

// Children ended by _TerminateChildProcess, whose exit code then reads 0.
pthread_mutex_t g_oTerminatedMutex = PTHREAD_MUTEX_INITIALIZER;
zCTVector<zWindows::zTHandle> g_vTerminated;

// COM needs no set-up here: it "succeeds" and does nothing.
void _InitTermCom(bool a_bInit)
{
    g_bComInitialized = a_bInit;
}
void _ReleaseLastErrorCodeText(bool a_bInit)
{
    if (!a_bInit)
        g_sLastErrorCodeText.Clear();
}
zCGlobalFunction g_oComFunction(&_InitTermCom, 30000);
zCGlobalFunction g_oLastErrorCodeTextFunction(&_ReleaseLastErrorCodeText, 3000);

// Milliseconds of the monotonic clock, for the time-outs of this layer.
zInt64 _GetMonotonicMs()
{
    timespec oNow;
    ::clock_gettime(CLOCK_MONOTONIC, &oNow);
    return zInt64(oNow.tv_sec) * 1000 + oNow.tv_nsec / 1000000;
}

// The milliseconds left before the deadline (-1: none), never negative.
int _GetRemainingMs(zInt64 a_i64DeadlineMs)
{
    if (a_i64DeadlineMs < 0)
        return -1;
    const zInt64 i64Left = a_i64DeadlineMs - _GetMonotonicMs();
    return i64Left <= 0 ? 0 : (i64Left > 0x7FFFFFFF ? 0x7FFFFFFF : int(i64Left));
}

int _OpenProcessDescriptor(zWindows::zTHandle a_hProcess)
{
    return int(::syscall(SYS_pidfd_open, pid_t(a_hProcess), 0));
}

bool _TakeTerminated(zWindows::zTHandle a_hProcess)
{
    ::pthread_mutex_lock(&g_oTerminatedMutex);
    const bool bTerminated = g_vTerminated.Remove(a_hProcess);
    ::pthread_mutex_unlock(&g_oTerminatedMutex);
    return bTerminated;
}

zUInt32 _GetExitCode(zWindows::zTHandle a_hProcess, int a_iStatus)
{
    const bool bTerminated = _TakeTerminated(a_hProcess);
    if (WIFEXITED(a_iStatus))
        return zUInt32(WEXITSTATUS(a_iStatus));
    if (WIFSIGNALED(a_iStatus))
        return bTerminated ? 0 : zUInt32(128 + WTERMSIG(a_iStatus));
    return 0;
}

// Reads what is available; false at the end of the stream (or on an error).
bool _ReadPipeToString(int a_iPipe, zCTString<char>& a_rsOut)
{
    char acBuffer[32768];
    for (;;)
    {
        const ssize_t iRead = ::read(a_iPipe, acBuffer, sizeof(acBuffer));
        if (iRead > 0)
        {
            // The output is text: zero bytes are dropped.
            for (ssize_t iStart = 0; iStart < iRead;)
            {
                ssize_t iEnd = iStart;
                while (iEnd < iRead && acBuffer[iEnd] != 0)
                    ++iEnd;
                if (iEnd > iStart)
                    a_rsOut += zCTStr<char>(acBuffer + iStart, zUInt(iEnd - iStart), 0, 1);
                iStart = iEnd + 1;
            }
            continue;
        }
        if (iRead < 0 && errno == EINTR)
            continue;
        return iRead < 0 && errno == EAGAIN;
    }
}

void _AppendVersion(zCTString<char>& a_rsOut, const zCVersion& a_rVersion)
{
    a_rsOut.AddPrint("%u.%u", unsigned(a_rVersion.m_u16Major), unsigned(a_rVersion.m_u16Minor));
}

bool _IsRegularFile(const zCTStr<char>& a_sPath)
{
    struct stat oStat;
    return ::stat(zWindows::_ToSystemPath(a_sPath).GetBuffer(), &oStat) == 0 && S_ISREG(oStat.st_mode);
}

// Signal-safe writing of the dump file: no allocation, no locale.
class zCDumpWriter
{
public:
    explicit zCDumpWriter(int a_iFile) : m_iFile(a_iFile) {}

    void Text(const char* a_szText)
    {
        const zSizeT stLength = std::strlen(a_szText);
        zSizeT stWritten = 0;
        while (stWritten < stLength)
        {
            const ssize_t iWritten = ::write(m_iFile, a_szText + stWritten, stLength - stWritten);
            if (iWritten <= 0 && errno != EINTR)
                return;
            if (iWritten > 0)
                stWritten += zSizeT(iWritten);
        }
    }
    void Hex(zUInt64 a_u64Value)
    {
        char acDigits[19] = "0x";
        for (int iDigit = 0; iDigit < 16; ++iDigit)
            acDigits[2 + iDigit] = "0123456789abcdef"[(a_u64Value >> (60 - 4 * iDigit)) & 0xF];
        acDigits[18] = 0;
        Text(acDigits);
    }
    void Decimal(zInt64 a_i64Value)
    {
        char acDigits[24];
        char* pEnd = acDigits + sizeof(acDigits) - 1;
        *pEnd = 0;
        zUInt64 u64Value = a_i64Value < 0 ? zUInt64(-a_i64Value) : zUInt64(a_i64Value);
        do
        {
            *--pEnd = char('0' + u64Value % 10);
            u64Value /= 10;
        } while (u64Value != 0);
        if (a_i64Value < 0)
            *--pEnd = '-';
        Text(pEnd);
    }
    void CopyFile(const char* a_szFileName)
    {
        const int iSource = ::open(a_szFileName, O_RDONLY | O_CLOEXEC);
        if (iSource < 0)
            return;
        char acBuffer[4096];
        ssize_t iRead;
        while ((iRead = ::read(iSource, acBuffer, sizeof(acBuffer))) > 0)
        {
            if (::write(m_iFile, acBuffer, zSizeT(iRead)) != iRead)
                break;
        }
        ::close(iSource);
    }

private:
    int m_iFile;
};

void _SilentExceptionHandler(int a_iSignal)
{
    ::_exit(128 + a_iSignal);
}

struct zSExceptionText
{
    zUInt32 m_uCode;
    zCTStrLiteral<char> m_sName;
    zCTStrLiteral<char> m_sDescription;
};
const zSExceptionText c_aoExceptionTexts[] = {
    {0, "No exception", "No exception"},
    {zWindows::c_uExceptionDatatypeMisalignment, "EXCEPTION_DATATYPE_MISALIGNMENT",
     "The thread tried to read or write data that is misaligned on hardware that does not provide alignment"},
    {zWindows::c_uExceptionBreakpoint, "EXCEPTION_BREAKPOINT", "A breakpoint was encountered"},
    {zWindows::c_uExceptionSingleStep, "EXCEPTION_SINGLE_STEP",
     "A trace trap or other single-instruction mechanism signaled that one instruction has been executed"},
    {zWindows::c_uExceptionAccessViolation, "EXCEPTION_ACCESS_VIOLATION",
     "The thread tried to read from or write to a virtual address for which it does not have the appropriate "
     "access"},
    {zWindows::c_uExceptionInPageError, "EXCEPTION_IN_PAGE_ERROR",
     "The thread tried to access a page that was not present, and the system was unable to load the page"},
    {zWindows::c_uExceptionIllegalInstruction, "EXCEPTION_ILLEGAL_INSTRUCTION",
     "The thread tried to execute an invalid instruction"},
    {zWindows::c_uExceptionNoncontinuableException, "EXCEPTION_NONCONTINUABLE_EXCEPTION",
     "The thread tried to continue execution after a noncontinuable exception occurred"},
    {zWindows::c_uExceptionInvalidDisposition, "EXCEPTION_INVALID_DISPOSITION",
     "An exception handler returned an invalid disposition to the exception dispatcher"},
    {zWindows::c_uExceptionArrayBoundsExceeded, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED",
     "The thread tried to access an array element that is out of bounds and the underlying hardware supports "
     "bounds checking"},
    {zWindows::c_uExceptionFltDenormalOperand, "EXCEPTION_FLT_DENORMAL_OPERAND",
     "One of the operands in a floating-point operation is denormal. A denormal value is one that is too small to "
     "represent as a standard floating-point value"},
    {zWindows::c_uExceptionFltDivideByZero, "EXCEPTION_FLT_DIVIDE_BY_ZERO",
     "The thread tried to divide a floating-point value by a floating-point divisor of zero"},
    {zWindows::c_uExceptionFltInexactResult, "EXCEPTION_FLT_INEXACT_RESULT",
     "The result of a floating-point operation cannot be represented exactly as a decimal fraction"},
    {zWindows::c_uExceptionFltInvalidOperation, "EXCEPTION_FLT_INVALID_OPERATION",
     "Miscellaneous floating-point exception"},
    {zWindows::c_uExceptionFltOverflow, "EXCEPTION_FLT_OVERFLOW",
     "The exponent of a floating-point operation is greater than the magnitude allowed by the corresponding type"},
    {zWindows::c_uExceptionFltStackCheck, "EXCEPTION_FLT_STACK_CHECK",
     "The stack overflowed or underflowed as the result of a floating-point operation"},
    {zWindows::c_uExceptionFltUnderflow, "EXCEPTION_FLT_UNDERFLOW",
     "The exponent of a floating-point operation is less than the magnitude allowed by the corresponding type"},
    {zWindows::c_uExceptionIntDivideByZero, "EXCEPTION_INT_DIVIDE_BY_ZERO",
     "The thread tried to divide an integer value by an integer divisor of zero"},
    {zWindows::c_uExceptionIntOverflow, "EXCEPTION_INT_OVERFLOW",
     "The result of an integer operation caused a carry out of the most significant bit of the result"},
    {zWindows::c_uExceptionPrivInstruction, "EXCEPTION_PRIV_INSTRUCTION",
     "The thread tried to execute an instruction whose operation is not allowed in the current machine mode"},
    {zWindows::c_uExceptionStackOverflow, "EXCEPTION_STACK_OVERFLOW", "The thread used up its stack"},
};
constexpr zCTStrLiteral<char> c_sUnknownException("Unknown exception");

const zSExceptionText* _FindExceptionText(zUInt32 a_uCode)
{
    for (const zSExceptionText& rText : c_aoExceptionTexts)
    {
        if (rText.m_uCode == a_uCode)
            return &rText;
    }
    return nullptr;
}

// The Visual Studio versions the tooling knows, newest first.
constexpr zCVersion c_aoVisualStudioVersions[] = {{11, 0}, {10, 0}, {9, 0}, {8, 0}, {7, 1}, {7, 0}, {6, 0}, {5, 0}};

// The value of "VS<major><minor>COMNTOOLS", or null.
const char* _GetVisualStudioEnvVar(const zCVersion& a_rVersion)
{
    char acName[32];
    std::snprintf(acName, sizeof(acName), "VS%d%dCOMNTOOLS", int(a_rVersion.m_u16Major), int(a_rVersion.m_u16Minor));
    return std::getenv(acName);
}

bool _StartAndWaitMail(const zCTStr<char>& a_sProgramName,
                       void (*a_pfGetArguments)(const zCMailSend&, zWindows::zCArgs&), const zCMailSend& a_rMail)
{
    zCTString<char> sDirectory;
    zPlatform::GetExecutableDirectory(sDirectory);
    const zCTString<char> sProgram(sDirectory, a_sProgramName);
    if (!_IsRegularFile(sProgram))
    {
        zLOG_ERROR("Could not find mailing exe file '{0}'", sProgram);
        return false;
    }
    zWindows::zCArgs vArgs;
    vArgs.AddCopy(sProgram);
    a_pfGetArguments(a_rMail, vArgs);
    return zWindows::_RunProcessAndWait(vArgs, zWindows::_ToSystemPath(sDirectory).GetBuffer(), 5000);
}

void _AddArgs(zWindows::zCArgs& a_rvArgs, std::initializer_list<zCTStr<char>> a_lsArgs)
{
    for (const zCTStr<char>& rsArg : a_lsArgs)
        a_rvArgs.AddCopy(zCTString<char>(rsArg));
}

// The recipients as one argument, separated by ','.
zCTString<char> _JoinRecipients(const zCMailSend& a_rMail)
{
    zCTString<char> sRecipients;
    for (zUInt uIndex = 0; uIndex < a_rMail.m_uRecipientsCount; ++uIndex)
    {
        if (uIndex != 0)
            sRecipients += ',';
        sRecipients += a_rMail.m_asRecipients[uIndex];
    }
    return sRecipients;
}
} // namespace

int zWindows::Main(int a_iArgc, const char* const* a_aszArgv)
{
    // High priority needs privileges here; when refused the program carries on at
    // its normal priority.
    ::setpriority(PRIO_PROCESS, 0, -10);

    if (zIWinEntryPoint* pEntryPoint = zIWinEntryPoint::GetSinglePtr())
        return pEntryPoint->Main(a_iArgc, a_aszArgv);

    zCDefaultWinEntryPoint oDefaultEntry;
    return oDefaultEntry.Main(a_iArgc, a_aszArgv);
}

void zWindows::_SplitCommandLine(const char* a_szCommandLine, zCArgs& a_rvArgs)
{
    const char* pChar = a_szCommandLine != nullptr ? a_szCommandLine : "";
    bool bFirst = true;
    for (;;)
    {
        while (*pChar == ' ' || *pChar == '\t')
            ++pChar;
        if (*pChar == 0)
            return;
        zCTString<char> sArg;
        bool bQuoted = false;
        while (*pChar != 0 && (bQuoted || (*pChar != ' ' && *pChar != '\t')))
        {
            if (bFirst)
            {
                // The program name: quotes group, backslashes are plain characters.
                if (*pChar == '"')
                    bQuoted = !bQuoted;
                else
                    sArg += *pChar;
                ++pChar;
                continue;
            }
            zUInt uBackslashes = 0;
            while (*pChar == '\\')
            {
                ++uBackslashes;
                ++pChar;
            }
            if (*pChar != '"')
            {
                for (; uBackslashes != 0; --uBackslashes)
                    sArg += '\\';
                if (*pChar != 0 && (bQuoted || (*pChar != ' ' && *pChar != '\t')))
                    sArg += *pChar++;
                continue;
            }
            // Backslashes before a quote: each pair gives one; an odd one escapes it.
            for (zUInt uPair = 0; uPair < uBackslashes / 2; ++uPair)
                sArg += '\\';
            if ((uBackslashes & 1) != 0)
                sArg += '"';
            else if (bQuoted && pChar[1] == '"')
            {
                sArg += '"';
                ++pChar;
            }
            else
                bQuoted = !bQuoted;
            ++pChar;
        }
        a_rvArgs.AddCopy(sArg);
        bFirst = false;
    }
}

zWindows::zTHandle zWindows::_StartChildProcess(const zCArgs& a_rvArgs, const char* a_szWorkingDirectory,
                                                const zSChildStreams& a_rStreams, const zCArgs* a_pvEnvironment)
{
    if (a_rvArgs.GetLength() == 0)
    {
        errno = EINVAL;
        return 0;
    }
    zCTVector<const char*> vszArgs;
    for (zUInt uIndex = 0; uIndex < a_rvArgs.GetLength(); ++uIndex)
        vszArgs.AddCopy(a_rvArgs[uIndex].GetBuffer());
    vszArgs.AddCopy(nullptr);
    posix_spawn_file_actions_t oActions;
    ::posix_spawn_file_actions_init(&oActions);
    for (int iStream = 0; iStream < 3; ++iStream)
    {
        const int iSource = a_rStreams.m_aiStreams[iStream];
        if (iSource == zSChildStreams::c_iNull)
            ::posix_spawn_file_actions_addopen(&oActions, iStream, "/dev/null", iStream == 0 ? O_RDONLY : O_WRONLY, 0);
        else if (iSource >= 0)
            ::posix_spawn_file_actions_adddup2(&oActions, iSource, iStream);
    }
    zCTString<char> sDirectory;
    if (a_szWorkingDirectory != nullptr && a_szWorkingDirectory[0] != 0)
    {
        sDirectory = _ToSystemPath(zCTStr<char>(a_szWorkingDirectory));
        ::posix_spawn_file_actions_addchdir_np(&oActions, sDirectory.GetBuffer());
    }

    // Additions replace an entry of the same name, so that they take effect.
    zCTVector<const char*> vszEnvironment;
    if (a_pvEnvironment != nullptr)
    {
        for (char** pszEntry = environ; *pszEntry != nullptr; ++pszEntry)
        {
            const char* szEquals = std::strchr(*pszEntry, '=');
            const zSizeT stNameLength = szEquals != nullptr ? zSizeT(szEquals - *pszEntry) : std::strlen(*pszEntry);
            bool bReplaced = false;
            for (zUInt uIndex = 0; uIndex < a_pvEnvironment->GetLength() && !bReplaced; ++uIndex)
            {
                const char* szAddition = (*a_pvEnvironment)[uIndex].GetBuffer();
                bReplaced = std::strncmp(szAddition, *pszEntry, stNameLength + 1) == 0;
            }
            if (!bReplaced)
                vszEnvironment.AddCopy(*pszEntry);
        }
        for (zUInt uIndex = 0; uIndex < a_pvEnvironment->GetLength(); ++uIndex)
        {
            if ((*a_pvEnvironment)[uIndex].GetLength() != 0)
                vszEnvironment.AddCopy((*a_pvEnvironment)[uIndex].GetBuffer());
        }
        vszEnvironment.AddCopy(nullptr);
    }

    const zCTString<char> sProgram = _ToSystemPath(a_rvArgs[0]);
    pid_t iProcess = 0;
    const int iError = ::posix_spawnp(
        &iProcess, sProgram.GetBuffer(), &oActions, nullptr, const_cast<char* const*>(vszArgs.GetBuffer()),
        a_pvEnvironment != nullptr ? const_cast<char* const*>(vszEnvironment.GetBuffer()) : environ);
    ::posix_spawn_file_actions_destroy(&oActions);
    if (iError != 0)
    {
        errno = iError;
        return 0;
    }
    return zTHandle(iProcess);
}

zWindows::zTHandle zWindows::_StartChildProcess(const char* a_szCommandLine, const char* a_szWorkingDirectory,
                                                const zSChildStreams& a_rStreams, const zCArgs* a_pvEnvironment)
{
    zCArgs vArgs;
    _SplitCommandLine(a_szCommandLine, vArgs);
    return _StartChildProcess(vArgs, a_szWorkingDirectory, a_rStreams, a_pvEnvironment);
}

bool zWindows::_StartDetachedProcess(const zCArgs& a_rvArgs, const char* a_szWorkingDirectory)
{
    // A shell starts the program in the background and ends at once, so the program
    // is nobody's child; the shell answers 127 when the program cannot be found.
    zCArgs vArgs;
    _AddArgs(vArgs,
             {"/bin/sh", "-c", "command -v \"$0\" >/dev/null 2>&1 || exit 127; \"$0\" \"$@\" >/dev/null 2>&1 &"});
    for (zUInt uIndex = 0; uIndex < a_rvArgs.GetLength(); ++uIndex)
        vArgs.AddCopy(a_rvArgs[uIndex]);
    zSChildStreams oStreams;
    oStreams.m_aiStreams[0] = zSChildStreams::c_iNull;
    const zTHandle hShell = _StartChildProcess(vArgs, a_szWorkingDirectory, oStreams, nullptr);
    zUInt32 uExitCode = 0;
    int iError = 0;
    return hShell != 0 && _WaitChildProcess(hShell, -1, uExitCode, iError) && uExitCode == 0;
}

bool zWindows::_RunProcessAndWait(const zCArgs& a_rvArgs, const char* a_szWorkingDirectory, zInt64 a_i64TimeOutMs)
{
    const zTHandle hProcess = _StartChildProcess(a_rvArgs, a_szWorkingDirectory, zSChildStreams(), nullptr);
    if (hProcess == 0)
    {
        const int iError = errno;
        zCTString<char> sError;
        sError.AddPrint("Error sending email (%d) %s", iError, std::strerror(iError));
        zLOG_ERROR("{0}", sError);
        return false;
    }
    zUInt32 uExitCode = 0;
    int iError = 0;
    return _WaitChildProcess(hProcess, a_i64TimeOutMs, uExitCode, iError);
}

bool zWindows::_WaitChildProcess(zTHandle a_hProcess, zInt64 a_i64TimeOutMs, zUInt32& a_ruExitCode, int& a_riError)
{
    a_riError = 0;
    const zInt64 i64Deadline = a_i64TimeOutMs >= 0 ? _GetMonotonicMs() + a_i64TimeOutMs : -1;
    // Without a process descriptor a timed wait looks again every millisecond.
    const int iDescriptor = a_i64TimeOutMs >= 0 ? _OpenProcessDescriptor(a_hProcess) : -1;
    int iStatus = 0;
    bool bEnded = false;
    for (;;)
    {
        const pid_t iEnded = ::waitpid(pid_t(a_hProcess), &iStatus, a_i64TimeOutMs >= 0 ? WNOHANG : 0);
        if (iEnded == pid_t(a_hProcess))
        {
            bEnded = true;
            break;
        }
        if (iEnded < 0 && errno != EINTR)
        {
            a_riError = errno;
            break;
        }
        const int iRemaining = _GetRemainingMs(i64Deadline);
        if (iEnded == 0 && iRemaining == 0)
            break;
        if (iEnded == 0)
        {
            pollfd oPoll = {iDescriptor, POLLIN, 0};
            ::poll(&oPoll, iDescriptor >= 0 ? 1 : 0, iDescriptor >= 0 ? iRemaining : 1);
        }
    }
    if (iDescriptor >= 0)
        ::close(iDescriptor);
    if (bEnded)
        a_ruExitCode = _GetExitCode(a_hProcess, iStatus);
    return bEnded;
}

bool zWindows::_TerminateChildProcess(zTHandle a_hProcess)
{
    ::pthread_mutex_lock(&g_oTerminatedMutex);
    const bool bKilled = ::kill(pid_t(a_hProcess), SIGKILL) == 0;
    if (bKilled)
        g_vTerminated.AddUnique(a_hProcess);
    ::pthread_mutex_unlock(&g_oTerminatedMutex);
    return bKilled;
}

bool zWindows::RunSynchronousChildProcessAndGetOutput(const char* a_szCommandLine, zUInt32& a_ruExitCode,
                                                      zCTString<char>& a_rsStdOut, zCTString<char>& a_rsStdErr,
                                                      const char* a_szWorkingDirectory, zInt64 a_i64TimeOut)
{
    a_rsStdOut.Clear();
    a_rsStdErr.Clear();
    zASSERT(a_szCommandLine != nullptr);
    if (a_szCommandLine == nullptr) [[unlikely]]
        return false;
    zASSERT(a_szCommandLine[0] != 0);

    int aiStdErr[2];
    if (::pipe2(aiStdErr, O_CLOEXEC) != 0)
    {
        zLOG_WARN("CreatePipe failed. LastError {}", GetLastErrorText());
        return false;
    }
    int aiStdOut[2];
    if (::pipe2(aiStdOut, O_CLOEXEC) != 0)
    {
        ::close(aiStdErr[0]);
        ::close(aiStdErr[1]);
        return false;
    }
    zSChildStreams oStreams;
    oStreams.m_aiStreams[0] = zSChildStreams::c_iNull;
    oStreams.m_aiStreams[1] = aiStdOut[1];
    oStreams.m_aiStreams[2] = aiStdErr[1];
    const zTHandle hProcess = _StartChildProcess(a_szCommandLine, a_szWorkingDirectory, oStreams, nullptr);
    ::close(aiStdOut[1]);
    ::close(aiStdErr[1]);
    if (hProcess == 0)
    {
        ::close(aiStdOut[0]);
        ::close(aiStdErr[0]);
        return false;
    }

    // The output is read while the child runs, so that a child writing more than a
    // pipe holds never blocks. The reading stops when both streams end, or when
    // the child ended (what it left in the pipes is still read: a program it
    // started in the background may keep the streams open).
    const zInt64 i64Deadline = a_i64TimeOut > 0 ? _GetMonotonicMs() + a_i64TimeOut / 1000 : -1;
    const int iDescriptor = _OpenProcessDescriptor(hProcess);
    int aiPipes[2] = {aiStdOut[0], aiStdErr[0]};
    zCTString<char>* apsOutputs[2] = {&a_rsStdOut, &a_rsStdErr};
    for (int iPipe = 0; iPipe < 2; ++iPipe)
        ::fcntl(aiPipes[iPipe], F_SETFL, ::fcntl(aiPipes[iPipe], F_GETFL) | O_NONBLOCK);
    bool bEnded = false;
    while ((aiPipes[0] >= 0 || aiPipes[1] >= 0) && !bEnded)
    {
        pollfd aoPoll[3] = {{aiPipes[0], POLLIN, 0}, {aiPipes[1], POLLIN, 0}, {iDescriptor, POLLIN, 0}};
        const int iReady = ::poll(aoPoll, 3, _GetRemainingMs(i64Deadline));
        if (iReady == 0)
            break;
        if (iReady < 0 && errno != EINTR)
            break;
        bEnded = (aoPoll[2].revents & POLLIN) != 0;
        for (int iPipe = 0; iPipe < 2; ++iPipe)
        {
            if (aiPipes[iPipe] >= 0 && (aoPoll[iPipe].revents != 0 || bEnded) &&
                !_ReadPipeToString(aiPipes[iPipe], *apsOutputs[iPipe]))
            {
                ::close(aiPipes[iPipe]);
                aiPipes[iPipe] = -1;
            }
        }
    }
    if (iDescriptor >= 0)
        ::close(iDescriptor);
    for (int iPipe = 0; iPipe < 2; ++iPipe)
    {
        if (aiPipes[iPipe] >= 0)
            ::close(aiPipes[iPipe]);
    }

    int iError = 0;
    if (!_WaitChildProcess(hProcess, i64Deadline < 0 ? -1 : _GetRemainingMs(i64Deadline), a_ruExitCode, iError))
    {
        // Out of time: the child is ended and reports 0.
        _TerminateChildProcess(hProcess);
        _WaitChildProcess(hProcess, -1, a_ruExitCode, iError);
        a_ruExitCode = 0;
    }
    return true;
}

void zWindows::ShowFileInExplorer(const zCTStr<char>& a_sPath)
{
    // No file manager here selects a file: its folder is opened.
    const zCTString<char> sFolder = _ToSystemPath(zFilePath::GetDirectory(a_sPath));
    zCArgs vArgs;
    _AddArgs(vArgs, {"xdg-open", sFolder.GetLength() != 0 ? sFolder : zCTStr<char>(".")});
    _StartDetachedProcess(vArgs, nullptr);
}

void zWindows::AddToRecentDocuments(const char*)
{
}

void zWindows::GetCursorPosition(zInt32& a_riX, zInt32& a_riY)
{
    a_riX = g_aiCursorPosition[0];
    a_riY = g_aiCursorPosition[1];
}

void zWindows::_SetCursorPosition(zInt32 a_iX, zInt32 a_iY)
{
    g_aiCursorPosition[0] = a_iX;
    g_aiCursorPosition[1] = a_iY;
}

zCStatus zWindows::ReadRegistry(zTRegistryKey a_hRootKey, const char* a_szKeyPath, const char* a_szValueName,
                                zCTString<char>&)
{
    return _zStartError(zCODE_REF, zCTString<char>("Error reading key {0} {1} with name \"{2}\"",
                                                   GetRootKeyName(a_hRootKey), a_szKeyPath, a_szValueName));
}

zCStatus zWindows::WriteRegistry(zTRegistryKey a_hRootKey, const char* a_szKeyPath, const char*, const zCTStr<char>&)
{
    return _zStartError(
        zCODE_REF, zCTString<char>("Error creating registry key {0} {1}", GetRootKeyName(a_hRootKey), a_szKeyPath));
}

const char* zWindows::GetRootKeyName(zTRegistryKey a_hRootKey)
{
    switch (a_hRootKey)
    {
    case c_hKeyClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case c_hKeyCurrentConfig:
        return "HKEY_CURRENT_CONFIG";
    case c_hKeyCurrentUser:
        return "HKEY_CURRENT_USER";
    case c_hKeyLocalMachine:
        return "HKEY_LOCAL_MACHINE";
    default:
        return "HKEY_USERS";
    }
}

bool zWindows::SetClipboard(const zCTStr<char>& a_sText)
{
    g_sClipboard = a_sText;
    g_bClipboardHasText = true;
    return true;
}

bool zWindows::GetClipboard(zCTString<char>& a_rsOut)
{
    if (!g_bClipboardHasText)
        return false;
    a_rsOut = g_sClipboard;
    return true;
}

bool zWindows::HasClipboardText()
{
    return g_bClipboardHasText;
}

const zCVersion& zWindows::GetVersion()
{
    static constexpr zCVersion c_oVersion{6, 2};
    return c_oVersion;
}

bool zWindows::IsXp()
{
    return GetVersion().m_u16Major == 5;
}

zCStatus zWindows::GetUserName(zCTString<char>& a_rsOut)
{
    passwd oEntry;
    passwd* pEntry = nullptr;
    char acBuffer[1024];
    if (::getpwuid_r(::geteuid(), &oEntry, acBuffer, sizeof(acBuffer), &pEntry) == 0 && pEntry != nullptr)
    {
        a_rsOut += pEntry->pw_name;
        return zSuccess;
    }
    if (const char* szUser = std::getenv("USER"); szUser != nullptr && szUser[0] != 0)
    {
        a_rsOut += szUser;
        return zSuccess;
    }
    return _zStartError(zCODE_REF, GetLastErrorText());
}

bool zWindows::IsComInitialized()
{
    return g_bComInitialized;
}

const zCVersion& zWindows::GetCompilerVisualStudioVersion()
{
    static constexpr zCVersion c_oVersion{14, 0};
    return c_oVersion;
}

void zWindows::GetVisualStudioRegistryKey(const zCVersion& a_rVersion, zCTString<char>& a_rsOut)
{
    a_rsOut += "Software\\Wow6432Node\\Microsoft\\VisualStudio\\";
    _AppendVersion(a_rsOut, a_rVersion);
}

void zWindows::GetVisualStudioStepOverRegistryKey(const zCVersion& a_rVersion, zCTString<char>& a_rsOut)
{
    GetVisualStudioRegistryKey(a_rVersion, a_rsOut);
    a_rsOut += "\\NativeDE\\StepOver";
}

void zWindows::GetVisualStudioDirectory(const zCVersion& a_rVersion, zCTString<char>& a_rsOut)
{
    if (const char* szValue = _GetVisualStudioEnvVar(a_rVersion))
    {
        static constexpr zCTStrLiteral<char> sVsEnvVarEnd("\\Common7\\Tools\\");
        const zCTStr<char> sEnvVarValue(szValue);
        const bool bEndsWith =
            sEnvVarValue.GetLength() >= sVsEnvVarEnd.GetLength() &&
            zStrCmp(szValue + sEnvVarValue.GetLength() - sVsEnvVarEnd.GetLength(), sVsEnvVarEnd.GetBuffer()) == 0;
        if (!bEndsWith) [[unlikely]]
            zAssertion::_Fail("sEnvVarValue.EndsWith(sVsEnvVarEnd)", "sEnvVarValue.EndsWith(sVsEnvVarEnd)", zCODE_REF);
        // Keeps the installation folder's own trailing separator.
        const zUInt uKeep = sEnvVarValue.GetLength() > 14 ? sEnvVarValue.GetLength() - 14 : 0;
        a_rsOut += zCTStr<char>(szValue, uKeep, 0, 1);
        return;
    }
    zCTString<char> sKey;
    GetVisualStudioRegistryKey(a_rVersion, sKey);
    if (ReadRegistry(c_hKeyLocalMachine, sKey.GetBuffer(), "InstallDir", a_rsOut).IsSuccess())
        return;
    _zAddErrorLine(zCODE_REF, "Error reading visual studio installation directory from registry");
    _zSilentError();
    a_rsOut += "C:\\Program Files (x86)\\Microsoft Visual Studio ";
    _AppendVersion(a_rsOut, a_rVersion);
}

const zCVersion& zWindows::FindLatestVisualStudioVersion()
{
    for (const zCVersion& rVersion : c_aoVisualStudioVersions)
    {
        const char* szValue = _GetVisualStudioEnvVar(rVersion);
        if (szValue != nullptr && szValue[0] != 0)
            return rVersion;
        zCTString<char> sKey;
        zCTString<char> sDirectory;
        GetVisualStudioRegistryKey(rVersion, sKey);
        if (ReadRegistry(c_hKeyLocalMachine, sKey.GetBuffer(), "InstallDir", sDirectory).IsSuccess())
            return rVersion;
        _zSilentError();
    }
    static constexpr zCVersion c_oNullVersion;
    return c_oNullVersion;
}

zCStatus zWindows::GetHResultStatus(zInt32 a_iResult)
{
    if (a_iResult >= 0)
        return zSuccess;
    return _zStartError(zCODE_REF, "HRESULT failed");
}

void zWindows::AppendErrorText(zCTString<char>& a_rsOut, zInt32 a_iErrorCode)
{
    a_rsOut.AddPrint("%u", unsigned(a_iErrorCode));
    // strerrordesc_np knows only the system's own numbers (and touches no locale).
    const char* szText = ::strerrordesc_np(a_iErrorCode);
    if (szText == nullptr)
    {
        a_rsOut += " Could not retrieve error text";
        return;
    }
    a_rsOut += ' ';
    a_rsOut += szText;
}

void zWindows::AppendLastErrorText(zCTString<char>& a_rsOut)
{
    AppendErrorText(a_rsOut, errno);
}

zCTString<char> zWindows::GetLastErrorText()
{
    const int iError = errno;
    zCTString<char> sText;
    AppendErrorText(sText, iError);
    return sText;
}

const char* zWindows::GetLastErrorCodeText()
{
    const int iError = errno;
    g_sLastErrorCodeText.Clear();
    g_sLastErrorCodeText.AddPrint("code %d", iError);
    return g_sLastErrorCodeText.GetBuffer();
}

const zCTStr<char>& zWindows::GetExceptionName(zUInt32 a_uCode)
{
    const zSExceptionText* pText = _FindExceptionText(a_uCode);
    return pText != nullptr ? pText->m_sName : c_sUnknownException;
}

const zCTStr<char>& zWindows::GetExceptionDescription(zUInt32 a_uCode)
{
    const zSExceptionText* pText = _FindExceptionText(a_uCode);
    return pText != nullptr ? pText->m_sDescription : c_sUnknownException;
}

bool zWindows::WriteMiniDump(const zSExceptionPointers* a_pExceptionPointers, const char* a_szFileName)
{
    // The name is converted on the stack: a fault handler must not allocate.
    char acFileName[4096];
    zSizeT stLength = 0;
    for (; a_szFileName != nullptr && a_szFileName[stLength] != 0 && stLength + 1 < sizeof(acFileName); ++stLength)
        acFileName[stLength] = a_szFileName[stLength] == '\\' ? '/' : a_szFileName[stLength];
    acFileName[stLength] = 0;
    const int iFile = ::open(acFileName, O_CREAT | O_TRUNC | O_RDWR | O_CLOEXEC, 0644);
    if (iFile < 0)
        return false;
    zCDumpWriter oDump(iFile);
    oDump.Text("Process ");
    oDump.Decimal(::getpid());
    oDump.Text(", thread ");
    oDump.Decimal(::gettid());
    oDump.Text("\n");
    if (a_pExceptionPointers != nullptr)
    {
        oDump.Text("Signal ");
        oDump.Decimal(a_pExceptionPointers->m_iSignal);
        if (const char* szName = ::sigabbrev_np(a_pExceptionPointers->m_iSignal))
        {
            oDump.Text(" (SIG");
            oDump.Text(szName);
            oDump.Text(")");
        }
        oDump.Text("\n");
        if (const siginfo_t* pInfo = static_cast<const siginfo_t*>(a_pExceptionPointers->m_pSignalInfo))
        {
            oDump.Text("Code ");
            oDump.Decimal(pInfo->si_code);
            oDump.Text(", address ");
            oDump.Hex(zUInt64(zPtrInt(pInfo->si_addr)));
            oDump.Text("\n");
        }
#if defined(__x86_64__)
        if (const ucontext_t* pContext = static_cast<const ucontext_t*>(a_pExceptionPointers->m_pContext))
        {
            static const char* const c_aszRegisters[] = {
                "R8",  "R9",  "R10", "R11", "R12", "R13", "R14",    "R15", "RDI",    "RSI",     "RBP", "RBX",
                "RDX", "RAX", "RCX", "RSP", "RIP", "EFL", "CSGSFS", "ERR", "TRAPNO", "OLDMASK", "CR2"};
            oDump.Text("Registers\n");
            for (int iRegister = 0; iRegister < NGREG; ++iRegister)
            {
                oDump.Text("  ");
                oDump.Text(c_aszRegisters[iRegister]);
                oDump.Text(" ");
                oDump.Hex(zUInt64(pContext->uc_mcontext.gregs[iRegister]));
                oDump.Text("\n");
            }
        }
#endif
    }
    oDump.Text("Stack\n");
    void* apFrames[128];
    const int iFrames = ::backtrace(apFrames, 128);
    ::backtrace_symbols_fd(apFrames, iFrames, iFile);
    oDump.Text("Memory map\n");
    oDump.CopyFile("/proc/self/maps");
    ::close(iFile);
    return true;
}

void zWindows::InstallSilentExceptionFilter()
{
    // Its own stack lets the handler run after a stack overflow.
    static char s_acAlternateStack[65536];
    stack_t oStack = {};
    oStack.ss_sp = s_acAlternateStack;
    oStack.ss_size = sizeof(s_acAlternateStack);
    ::sigaltstack(&oStack, nullptr);
    struct sigaction oAction = {};
    oAction.sa_handler = &_SilentExceptionHandler;
    oAction.sa_flags = SA_ONSTACK;
    ::sigemptyset(&oAction.sa_mask);
    for (const int iSignal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP})
        ::sigaction(iSignal, &oAction, nullptr);
}

bool zCMailSend::IsValidAddress(const zCTStr<char>& a_sAddress)
{
    if (a_sAddress.GetLength() <= 2)
        return false;
    for (zUInt uIndex = 1; uIndex < a_sAddress.GetLength(); ++uIndex)
    {
        if (a_sAddress.GetBuffer()[uIndex] == '@')
            return true;
    }
    return false;
}

void _zWindows_GetMailSendArguments(const zCMailSend& a_rMail, zWindows::zCArgs& a_rvArgs)
{
    _AddArgs(a_rvArgs, {"-from", a_rMail.m_sSenderAddress, "-ssl", "-port", a_rMail.m_sPort, "-auth-plain", "+cc",
                        "+bc", "-smtp", a_rMail.m_sSmtpServer, "-user", a_rMail.m_sUser, "-pass", a_rMail.m_sPassword,
                        "-sub", a_rMail.m_sSubject, "-to", _JoinRecipients(a_rMail)});
    if (a_rMail.m_sMessage.GetLength() != 0)
        _AddArgs(a_rvArgs, {"-M", a_rMail.m_sMessage});
    else if (a_rMail.m_sMessageFile.GetLength() != 0)
        _AddArgs(a_rvArgs, {"-mime-type", "text/plain", "-msg-body", a_rMail.m_sMessageFile});
}

void _zWindows_GetBlatArguments(const zCMailSend& a_rMail, zWindows::zCArgs& a_rvArgs)
{
    _AddArgs(a_rvArgs, {"-f", a_rMail.m_sSenderAddress, "-ssl", "-port", a_rMail.m_sPort, "-server",
                        a_rMail.m_sSmtpServer, "-u", a_rMail.m_sUser, "-pw", a_rMail.m_sPassword, "-subject",
                        a_rMail.m_sSubject, "-to", _JoinRecipients(a_rMail)});
    if (a_rMail.m_sMessage.GetLength() != 0)
        _AddArgs(a_rvArgs, {"-body", a_rMail.m_sMessage});
    else if (a_rMail.m_sMessageFile.GetLength() != 0)
        _AddArgs(a_rvArgs, {"-attachi", a_rMail.m_sMessageFile});
}

bool _zWindows_SendMail_MailSend(const zCMailSend& a_rMail)
{
    return _StartAndWaitMail(zCTStrLiteral<char>("mailsend1.18.exe"), &_zWindows_GetMailSendArguments, a_rMail);
}

bool _zWindows_SendMail_Blat(const zCMailSend& a_rMail)
{
    return _StartAndWaitMail(zCTStrLiteral<char>("blat.exe"), &_zWindows_GetBlatArguments, a_rMail);
}

bool zWindows::RegisterApplicationSingleInstance(const zCTStr<char>& a_sName)
{
    if (g_bSingleInstanceCalled) [[unlikely]]
    {
        zAssertion::_Fail("m_dwLastError == 0", "m_dwLastError == 0", zCODE_REF);
        return g_iSingleInstanceError != EWOULDBLOCK;
    }
    g_bSingleInstanceCalled = true;
    // A lock file in the temporary folder stands for the named mutex; separators in
    // the name become underscores.
    zCTString<char> sFile;
    _GetTempPath(sFile);
    for (zUInt uIndex = 0; uIndex < a_sName.GetLength(); ++uIndex)
    {
        const char cChar = a_sName.GetBuffer()[uIndex];
        sFile += (cChar == '\\' || cChar == '/') ? '_' : cChar;
    }
    sFile += ".lock";
    // The descriptor stays open, and the lock held, for the life of the process.
    const int iFile = ::open(_ToSystemPath(sFile).GetBuffer(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (iFile < 0 || ::flock(iFile, LOCK_EX | LOCK_NB) != 0)
    {
        g_iSingleInstanceError = errno != 0 ? errno : EWOULDBLOCK;
        if (iFile >= 0)
            ::close(iFile);
        return g_iSingleInstanceError != EWOULDBLOCK;
    }
    return true;
}

bool zWindows::SaveScreenToBmp(const char*)
{
    return false;
}

bool zWindows::SetProcessDpiAware()
{
    return false;
}

void zWindows::PumpMessages()
{
}

void zWindows::SetMainWindowHandle(zTWindowHandle a_hWindow)
{
    g_hMainWindow = a_hWindow;
}

zWindows::zTWindowHandle zWindows::GetMainWindowHandle()
{
    return g_hMainWindow;
}

zCTString<char> zWindows::_ToSystemPath(const zCTStr<char>& a_sPath)
{
    zCTString<char> sPath;
    sPath.PredictLength(a_sPath.GetLength());
    for (zUInt uIndex = 0; uIndex < a_sPath.GetLength(); ++uIndex)
    {
        const char cChar = a_sPath.GetBuffer()[uIndex];
        sPath += cChar == zFilePath::c_cSeparator ? zFilePath::c_cUnixSeparator : cChar;
    }
    return sPath;
}

zCTString<char> zWindows::_FromSystemPath(const char* a_szPath)
{
    zCTString<char> sPath(a_szPath);
    zFilePath::ToNativeSeparators(sPath);
    return sPath;
}

void zWindows::_GetTempPath(zCTString<char>& a_rsOut)
{
    const char* szFolder = std::getenv("TMPDIR");
    a_rsOut = _FromSystemPath(szFolder != nullptr && szFolder[0] != 0 ? szFolder : "/tmp");
    zFilePath::AppendSeparator(a_rsOut);
}

namespace
{
struct zSLocaleCountry
{
    char m_acCountry[3];
    zUInt16 m_uSubLangId;
};

struct zSLocaleLanguage
{
    const char* m_szLanguage;
    zUInt16 m_uPrimaryLangId;
    zUInt16 m_uDefaultSubLangId;
    const zSLocaleCountry* m_aCountries;
    zUInt m_uCountriesCount;
};

// Only the languages whose sub-language the engine reads have a country table.
constexpr zSLocaleCountry c_aChineseCountries[] = {{"TW", 1}, {"CN", 2}, {"HK", 3}, {"SG", 4}, {"MO", 5}};
constexpr zSLocaleCountry c_aEnglishCountries[] = {{"US", 1},  {"GB", 2},  {"AU", 3},  {"CA", 4},  {"NZ", 5},
                                                   {"IE", 6},  {"ZA", 7},  {"JM", 8},  {"BZ", 10}, {"TT", 11},
                                                   {"ZW", 12}, {"PH", 13}, {"IN", 16}, {"MY", 17}, {"SG", 18}};
// Spain is the sub-language 1 (the traditional sort), the one the engine reads as
// the Spanish of Spain.
constexpr zSLocaleCountry c_aSpanishCountries[] = {
    {"ES", 1},  {"MX", 2},  {"GT", 4},  {"CR", 5},  {"PA", 6},  {"DO", 7},  {"VE", 8},
    {"CO", 9},  {"PE", 10}, {"AR", 11}, {"EC", 12}, {"CL", 13}, {"UY", 14}, {"PY", 15},
    {"BO", 16}, {"SV", 17}, {"HN", 18}, {"NI", 19}, {"PR", 20}, {"US", 21}, {"CU", 23}};
constexpr zSLocaleCountry c_aFrenchCountries[] = {{"FR", 1}, {"BE", 2}, {"CA", 3}, {"CH", 4}, {"LU", 5}, {"MC", 6}};
constexpr zSLocaleCountry c_aPortugueseCountries[] = {{"BR", 1}, {"PT", 2}};

template <zSizeT N>
constexpr zSLocaleLanguage _Language(const char* a_szLanguage, zUInt16 a_uPrimary, zUInt16 a_uDefaultSub,
                                     const zSLocaleCountry (&a_aCountries)[N])
{
    return {a_szLanguage, a_uPrimary, a_uDefaultSub, a_aCountries, zUInt(N)};
}
constexpr zSLocaleLanguage _Language(const char* a_szLanguage, zUInt16 a_uPrimary)
{
    return {a_szLanguage, a_uPrimary, 1, nullptr, 0};
}

constexpr zSLocaleLanguage c_aLocaleLanguages[] = {
    _Language("bg", 0x02),
    _Language("zh", 0x04, 2, c_aChineseCountries),
    _Language("cs", 0x05),
    _Language("da", 0x06),
    _Language("de", 0x07),
    _Language("el", 0x08),
    _Language("en", 0x09, 1, c_aEnglishCountries),
    _Language("es", 0x0A, 1, c_aSpanishCountries),
    _Language("fi", 0x0B),
    _Language("fr", 0x0C, 1, c_aFrenchCountries),
    _Language("hu", 0x0E),
    _Language("it", 0x10),
    _Language("ja", 0x11),
    _Language("ko", 0x12),
    _Language("nl", 0x13),
    _Language("nb", 0x14),
    _Language("nn", 0x14),
    _Language("no", 0x14),
    _Language("pl", 0x15),
    _Language("pt", 0x16, 2, c_aPortugueseCountries),
    _Language("ro", 0x18),
    _Language("ru", 0x19),
    _Language("sk", 0x1B),
    _Language("sv", 0x1D),
    _Language("th", 0x1E),
    _Language("tr", 0x1F),
    _Language("uk", 0x22),
};

// The characters of a_szText up to the first of the stop characters (or the end),
// when they fit the output.
bool _ReadLocalePart(const char*& a_rszText, const char* a_szStops, char (&a_acOut)[4])
{
    zUInt uLength = 0;
    for (; *a_rszText != 0 && std::strchr(a_szStops, *a_rszText) == nullptr; ++a_rszText, ++uLength)
    {
        if (uLength + 1 >= sizeof(a_acOut))
            return false;
        a_acOut[uLength] = *a_rszText;
    }
    a_acOut[uLength] = 0;
    return true;
}
} // namespace

zUInt16 zWindows::_GetLanguageIdFromLocaleName(const char* a_szLocale)
{
    if (a_szLocale == nullptr)
        return 0;
    // language[_COUNTRY][.codeset][@modifier]
    char acLanguage[4] = {};
    char acCountry[4] = {};
    const char* szText = a_szLocale;
    if (!_ReadLocalePart(szText, "_.@", acLanguage))
        return 0;
    if (*szText == '_' && !_ReadLocalePart(++szText, ".@", acCountry))
        acCountry[0] = 0;
    for (const zSLocaleLanguage& rLanguage : c_aLocaleLanguages)
    {
        if (std::strcmp(rLanguage.m_szLanguage, acLanguage) != 0)
            continue;
        zUInt16 uSubLangId = rLanguage.m_uDefaultSubLangId;
        for (zUInt uCountry = 0; uCountry < rLanguage.m_uCountriesCount; ++uCountry)
            if (std::strcmp(rLanguage.m_aCountries[uCountry].m_acCountry, acCountry) == 0)
                uSubLangId = rLanguage.m_aCountries[uCountry].m_uSubLangId;
        return zUInt16(rLanguage.m_uPrimaryLangId | (uSubLangId << 10));
    }
    return 0;
}

zUInt16 zWindows::GetUserDefaultUILanguage()
{
    for (const char* szVariable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* szLocale = std::getenv(szVariable);
        if (szLocale != nullptr && szLocale[0] != 0)
            return _GetLanguageIdFromLocaleName(szLocale);
    }
    return 0;
}
