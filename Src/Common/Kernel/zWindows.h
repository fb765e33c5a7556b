#pragma once

// The layer that stands in for what the engine asks of Windows: the process entry,
// child processes, the shell, the registry, the clipboard, error texts, crash
// support, mail programs, the single-instance lock and the main window handle.
// Everything above it keeps the engine's own conventions; paths keep their
// backslashes until the system call.

#include "Kernel/zCTCall2.h"
#include "Kernel/zCTSignal2.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zCVersion.h"
#include "Kernel/zStatus.h"

// The parameters of one mail sent through a command-line mail program.
class zCMailSend
{
public:
    zCTStr<char> m_sSmtpServer;
    zCTStr<char> m_sPort;
    zCTStr<char> m_sUser;
    zCTStr<char> m_sPassword;
    const zCTStr<char>* m_asRecipients = nullptr;
    zUInt m_uRecipientsCount = 0;
    zCTStr<char> m_sSenderAddress;
    zCTStr<char> m_sSubject;
    zCTStr<char> m_sMessage;
    zCTStr<char> m_sMessageFile;

    // Longer than 2 characters, with an at sign that is not the first character.
    static bool IsValidAddress(const zCTStr<char>& a_sAddress);
};

namespace zWindows
{
// System handles: a process id or a file descriptor kept one up, so that 0 is
// always "no handle".
using zTHandle = zPtrInt;
constexpr zTHandle FileHandle(int a_iDescriptor)
{
    return zTHandle(a_iDescriptor) + 1;
}
constexpr int FileDescriptor(zTHandle a_hFile)
{
    return int(a_hFile - 1);
}

// The process entry: raises the process priority (best effort), then runs the
// registered entry point, or the registered application's init/step/terminate
// cycle. Returns the process exit code.
int Main(int a_iArgc, const char* const* a_aszArgv);

// Child processes. A command line is split as the Windows C run time splits it;
// its program is looked up in PATH when it has no folder.
// Runs the command and waits for it (a_i64TimeOut in microseconds, 0 without
// limit), collecting what it writes. A child that outlives the wait is ended and
// reports exit code 0; one killed by a signal reports 128 + the signal.
bool RunSynchronousChildProcessAndGetOutput(const char* a_szCommandLine, zUInt32& a_ruExitCode,
                                            zCTString<char>& a_rsStdOut, zCTString<char>& a_rsStdErr,
                                            const char* a_szWorkingDirectory, zInt64 a_i64TimeOut);
// Opens the folder of the file in the desktop's file manager.
void ShowFileInExplorer(const zCTStr<char>& a_sPath);
// No recent-documents list here: does nothing.
void AddToRecentDocuments(const char* a_szPath);
// The pointer position last set (there is no desktop pointer to read).
void GetCursorPosition(zInt32& a_riX, zInt32& a_riY);
void _SetCursorPosition(zInt32 a_iX, zInt32 a_iY);

// The registry: nothing is stored here, so reads find nothing and writes fail.
using zTRegistryKey = zPtrInt;
constexpr zTRegistryKey c_hKeyClassesRoot = zTRegistryKey(0x80000000);
constexpr zTRegistryKey c_hKeyCurrentUser = zTRegistryKey(0x80000001);
constexpr zTRegistryKey c_hKeyLocalMachine = zTRegistryKey(0x80000002);
constexpr zTRegistryKey c_hKeyUsers = zTRegistryKey(0x80000003);
constexpr zTRegistryKey c_hKeyCurrentConfig = zTRegistryKey(0x80000005);
zCStatus ReadRegistry(zTRegistryKey a_hRootKey, const char* a_szKeyPath, const char* a_szValueName,
                      zCTString<char>& a_rsOut);
zCStatus WriteRegistry(zTRegistryKey a_hRootKey, const char* a_szKeyPath, const char* a_szValueName,
                       const zCTStr<char>& a_sValue);
const char* GetRootKeyName(zTRegistryKey a_hRootKey);

// The clipboard holds text inside this process.
bool SetClipboard(const zCTStr<char>& a_sText);
bool GetClipboard(zCTString<char>& a_rsOut);
bool HasClipboardText();

// A modern system: 6.2, never XP.
const zCVersion& GetVersion();
bool IsXp();
zCStatus GetUserName(zCTString<char>& a_rsOut);
bool IsComInitialized();
const zCVersion& GetCompilerVisualStudioVersion();
// Developer tooling: the environment variable "VS<major><minor>COMNTOOLS", else the
// registry (which finds nothing), else the default installation folder.
void GetVisualStudioRegistryKey(const zCVersion& a_rVersion, zCTString<char>& a_rsOut);
void GetVisualStudioStepOverRegistryKey(const zCVersion& a_rVersion, zCTString<char>& a_rsOut);
void GetVisualStudioDirectory(const zCVersion& a_rVersion, zCTString<char>& a_rsOut);
const zCVersion& FindLatestVisualStudioVersion();

// Errors: the system's error numbers (errno) play the part of Windows error codes.
zCStatus GetHResultStatus(zInt32 a_iResult);
// The code in decimal, a space and the system's text; " Could not retrieve error
// text" after the code when the system has none.
void AppendErrorText(zCTString<char>& a_rsOut, zInt32 a_iErrorCode);
void AppendLastErrorText(zCTString<char>& a_rsOut);
zCTString<char> GetLastErrorText();
// "code <last error>", valid until the next call.
const char* GetLastErrorCodeText();

// Structured-exception codes, and the signals that raise the same faults here.
constexpr zUInt32 c_uExceptionAccessViolation = 0xC0000005;
constexpr zUInt32 c_uExceptionDatatypeMisalignment = 0x80000002;
constexpr zUInt32 c_uExceptionBreakpoint = 0x80000003;
constexpr zUInt32 c_uExceptionSingleStep = 0x80000004;
constexpr zUInt32 c_uExceptionArrayBoundsExceeded = 0xC000008C;
constexpr zUInt32 c_uExceptionFltDenormalOperand = 0xC000008D;
constexpr zUInt32 c_uExceptionFltDivideByZero = 0xC000008E;
constexpr zUInt32 c_uExceptionFltInexactResult = 0xC000008F;
constexpr zUInt32 c_uExceptionFltInvalidOperation = 0xC0000090;
constexpr zUInt32 c_uExceptionFltOverflow = 0xC0000091;
constexpr zUInt32 c_uExceptionFltStackCheck = 0xC0000092;
constexpr zUInt32 c_uExceptionFltUnderflow = 0xC0000093;
constexpr zUInt32 c_uExceptionIntDivideByZero = 0xC0000094;
constexpr zUInt32 c_uExceptionIntOverflow = 0xC0000095;
constexpr zUInt32 c_uExceptionPrivInstruction = 0xC0000096;
constexpr zUInt32 c_uExceptionInPageError = 0xC0000006;
constexpr zUInt32 c_uExceptionIllegalInstruction = 0xC000001D;
constexpr zUInt32 c_uExceptionNoncontinuableException = 0xC0000025;
constexpr zUInt32 c_uExceptionInvalidDisposition = 0xC0000026;
constexpr zUInt32 c_uExceptionStackOverflow = 0xC00000FD;
const zCTStr<char>& GetExceptionName(zUInt32 a_uCode);
const zCTStr<char>& GetExceptionDescription(zUInt32 a_uCode);

// What a fault hands to its handler: the signal, its information and the
// interrupted context (siginfo_t and ucontext_t; both may be null).
struct zSExceptionPointers
{
    int m_iSignal = 0;
    const void* m_pSignalInfo = nullptr;
    const void* m_pContext = nullptr;
};
// Writes a dump file: the signal, the registers, the stack trace and the memory
// map of the process. Safe to call from a signal handler.
bool WriteMiniDump(const zSExceptionPointers* a_pExceptionPointers, const char* a_szFileName);
// Faults end the process quietly, with exit code 128 + the signal.
void InstallSilentExceptionFilter();

// Only answers; what to do with a second instance is the caller's decision.
bool RegisterApplicationSingleInstance(const zCTStr<char>& a_sName);
// There is no desktop to capture here: false.
bool SaveScreenToBmp(const char* a_szFileName);
// Nothing to ask here: false (not called).
bool SetProcessDpiAware();
// There is no system message queue here: does nothing.
void PumpMessages();

using zTWindowHandle = void*;
void SetMainWindowHandle(zTWindowHandle a_hWindow);
zTWindowHandle GetMainWindowHandle();

// The user's interface language as a Windows language id: the primary language in
// the low 10 bits, the sub-language in the high 6. Read from the locale of the
// environment (the first of LC_ALL, LC_MESSAGES and LANG that is set); 0 for the
// "C" and "POSIX" locales and for languages without an id.
zUInt16 GetUserDefaultUILanguage();
// The language id of a locale name such as "fr_CA.UTF-8" or "pt_BR@euro": the
// country picks the sub-language where the engine tells them apart, otherwise the
// language's default one.
zUInt16 _GetLanguageIdFromLocaleName(const char* a_szLocale);

// The system's side of engine paths: backslashes become slashes and back.
zCTString<char> _ToSystemPath(const zCTStr<char>& a_sPath);
zCTString<char> _FromSystemPath(const char* a_szPath);
// The system's temporary folder in engine form, with its trailing separator.
void _GetTempPath(zCTString<char>& a_rsOut);

// The standard streams of a child: a descriptor to give it, or -1 to inherit this
// process's stream (-2: the null device).
struct zSChildStreams
{
    static constexpr int c_iInherit = -1;
    static constexpr int c_iNull = -2;
    int m_aiStreams[3] = {c_iInherit, c_iInherit, c_iInherit};
};
// A program's arguments, the program first.
using zCArgs = zCTVector<zCTString<char>>;
// Starts the program (looked up in PATH when it has no folder); environment
// entries "NAME=value" replace or extend this process's environment. The process
// id, 0 when it could not be started (errno tells why).
zTHandle _StartChildProcess(const zCArgs& a_rvArgs, const char* a_szWorkingDirectory, const zSChildStreams& a_rStreams,
                            const zCArgs* a_pvEnvironment);
// The same with a command line to split.
zTHandle _StartChildProcess(const char* a_szCommandLine, const char* a_szWorkingDirectory,
                            const zSChildStreams& a_rStreams, const zCArgs* a_pvEnvironment);
// Starts a program that nobody waits for; false when it could not be found.
bool _StartDetachedProcess(const zCArgs& a_rvArgs, const char* a_szWorkingDirectory);
// Starts the program with this process's streams and waits for it (a negative
// time-out in milliseconds waits without limit); true when it ended within the
// wait. A program that cannot start is logged as an Error.
bool _RunProcessAndWait(const zCArgs& a_rvArgs, const char* a_szWorkingDirectory, zInt64 a_i64TimeOutMs);
// Waits for a child (a negative time-out in milliseconds waits without limit).
// Ended: reads the exit code and releases the process. Not ended in time: false,
// the process keeps running. A_riError gets errno when the wait itself failed.
bool _WaitChildProcess(zTHandle a_hProcess, zInt64 a_i64TimeOutMs, zUInt32& a_ruExitCode, int& a_riError);
// Ends a child; its exit code then reads 0.
bool _TerminateChildProcess(zTHandle a_hProcess);
// Splits a command line by the Windows C run time's rules.
void _SplitCommandLine(const char* a_szCommandLine, zCArgs& a_rvArgs);
} // namespace zWindows

// Fired by the render window with the two parameters of every device-change
// message (a pad or a display plugged in or out).
extern zCTCallSignal2<zUInt64, zInt64, void> g_oDeviceChangeSignal;

// Starts a command-line mail program from the executable's folder and waits at
// most 5 seconds for it; false when it is missing, cannot start or does not end.
bool _zWindows_SendMail_MailSend(const zCMailSend& a_rMail);
bool _zWindows_SendMail_Blat(const zCMailSend& a_rMail);
// The arguments of each program, one field per argument.
void _zWindows_GetMailSendArguments(const zCMailSend& a_rMail, zWindows::zCArgs& a_rvArgs);
void _zWindows_GetBlatArguments(const zCMailSend& a_rMail, zWindows::zCArgs& a_rvArgs);
