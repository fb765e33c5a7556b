#pragma once

// The portable face of the platform layer: run modes, the executable's name and
// folders, the application name and version label, the environment, message
// boxes, the cursor, child processes, dynamic modules, progress notifications,
// the clipboard and the default palettes. Paths are in the engine's form
// (backslash separators).

#include "Kernel/zCColor.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zStatus.h"
#include "Kernel/zWindows.h"

// The parameters of an asynchronous process.
class zCAsyncProcessArg
{
public:
    zCAsyncProcessArg() = default;
    zCAsyncProcessArg(const zCTStr<char>& a_sCommandLine, const zCTStr<char>& a_sWorkingDirectory,
                      bool a_bUseOwnStdHandles);

    // All three handles (file handles, zWindows::FileHandle) replace the child's
    // standard streams.
    void ForceStdHandles(zWindows::zTHandle a_pOut, zWindows::zTHandle a_pErr, zWindows::zTHandle a_pIn);
    // Adds "name=value" to the child's environment.
    void AddEnvironmentVariable(const zCTStr<char>& a_sName, const zCTStr<char>& a_sVal);
    void AddEnvironmentVariable(const zCTStr<char>& a_sNameValue);

    zCTString<char> m_sCommandLine;
    // Empty for the current one.
    zCTString<char> m_sWorkingDirectory;
    zCTVector<zCTString<char>> m_vEnvironmentAdditions;
    // Console windows do not exist here: both modes are kept and not used.
    zUInt32 m_uWindowMode = 0;
    zUInt32 m_uShowMode = 0;
    // The child writes to this process's standard output and error (and reads
    // nothing).
    bool m_bUseOwnStdHandles = true;
    zWindows::zTHandle m_pForcedStdOut = 0;
    zWindows::zTHandle m_pForcedStdErr = 0;
    zWindows::zTHandle m_pForcedStdIn = 0;
};

namespace zPlatform
{
constexpr zUInt c_uApplicationNameLengthMax = 64;

struct zSMessageBoxIcon
{
    enum EType : zInt32
    {
        Information = 0,
        Warning = 1,
        Error = 2,
        Question = 3
    };
};
constexpr zSMessageBoxIcon::EType eMessageBoxIcon_Information = zSMessageBoxIcon::Information;

struct zSMessageBoxSelect
{
    enum EType : zInt32
    {
        Cancel = 1,
        Yes = 2,
        No = 3
    };
};

// The standard cursors.
struct zCursor
{
    enum EType : zInt32
    {
        Arrow,
        Hand,
        Move,
        SizeWE,
        SizeNS,
        Help,
        Wait,
        No,
        SizeNWSE,
        SizeNESW,
        _Count
    };
};
// A cursor loaded from a file, for the window layer to show.
struct zCustomCursor
{
    zCTString<char> m_sFileName;
};

using zTProcessHandle = zWindows::zTHandle;
using zTModuleHandle = void*;

// Progress notifications of long operations.
struct EProcessMsg
{
    enum Type : zInt32
    {
        Begin = 0,
        Update = 1,
        End = 2
    };
};
struct EProcessReturnMsg
{
    enum Type : zInt32
    {
        Continue = 0,
        // The engine is stopping: loaders stop.
        Stop = 2
    };
};
struct zSProcessNotifyData
{
    float m_fRange;
    float m_fStep;
    float m_fProgress;
};
using zTNotifyProcessFunc = EProcessReturnMsg::Type (*)(EProcessMsg::Type a_eMsg, const zSProcessNotifyData& a_rData);
// The engine stores its own function here at start-up; the default answers 0.
extern zTNotifyProcessFunc g_pfNotifyProcess;

// 1 for a demo run, 0 for a development run; 1 at start when no debugger is attached.
zUInt IsDemoMode();
void SetDemoMode(zUInt a_uDemoMode);
// No interactive dialogs: message boxes are written to the log and answered Yes.
bool IsCommandLineMode();
void SetCommandLineMode(bool a_bCommandLineMode);

// The running executable's full path; its folder with the trailing separator.
void GetExecutableFileName(zCTString<char>& a_rsOut);
void GetExecutableDirectory(zCTString<char>& a_rsOut);
// The current folder with a trailing separator.
void GetCurrentDirectory(zCTString<char>& a_rsOut);
// Appends the configuration name: the one set, else the executable path without
// its extension.
void GetConfigFileName(zCTString<char>& a_rsOut);
void SetConfigFileName(const zCTStr<char>& a_sName);
bool IsConfigFileNameDefault();
// The executable path without extension, '_', the folder name ("Out" when empty)
// and a separator.
void GetOutputDirectory(zCTString<char>& a_rsOut, const zCTStr<char>& a_sFolderName);
bool IsEditorExecutable();

// A literal name is kept by reference, any other is copied (at most 64 characters).
void SetApplicationName(const zCTStr<char>& a_rsName);
const zCTStr<char>& GetApplicationName();

// "<product>.<version>  Master[ <branch> <build>]", appended.
void GetVersionLabel(zCTString<char>& a_rsOut);
// "<product>.<version>", appended.
void GetShortVersionLabel(zCTString<char>& a_rsOut);
void SetProductName(const zCTStr<char>& a_sName);
void SetVersionNumber(zInt32 a_iVersion);
void SetBranch(const zCTStr<char>& a_sBranch);
void SetBuildNumber(zInt32 a_iBuild);
const zCTString<char>& GetProductName();
zInt32 GetVersionNumber();
const zCTString<char>& GetBranch();
zInt32 GetBuildNumber();
// The build information: every line of the text starting with "Z_BUILD_LABEL "
// (the product name) or "Z_BUILD_JOB_NAME " (the branch) sets that text, trailing
// blanks removed; "Z_BUILD_CODE_VERSION %d" and "Z_BUILD_JOB_NUMBER %d" set the
// version and build numbers. Logs the resulting version label.
void ReadBuildInfo(const zCTStr<char>& a_sText, const zCTStr<char>& a_sFileName);

// A null value removes the variable.
bool SetEnvVariable(const char* a_szVar, const char* a_szValue);
// Appends the value; false when the variable is not set or longer than 249 characters.
bool GetEnvVariable(const char* a_szVar, zCTString<char>& a_rsOut);
void GetOsHostName(zCTString<char>& a_rsOut);
void GetOsUserName(zCTString<char>& a_rsOut);
void GetOsName(zCTString<char>& a_rsOut);
zWindows::zTWindowHandle FindMainWindow();

// The identifier that asks a box to be shown again whatever was answered before.
constexpr const char* c_szPlatformMessageBoxAlwaysAskIdentifier = "<always ask again>";

// No user can answer a box here: each box is written to the log at level Info,
// one line each (banner, title, buttons, message), and given its default answer
// (Yes), as in command-line mode. The identifier is not used.
void MessageBoxOk(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle, const char* a_szIdentifier,
                  zSMessageBoxIcon::EType a_eIcon);
bool MessageBoxYesNo(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle, const zCTStr<char>& a_rsTxtYes,
                     const zCTStr<char>& a_rsTxtNo, const char* a_szIdentifier, zSMessageBoxIcon::EType a_eIcon);
zSMessageBoxSelect::EType MessageBoxYesNoCancel(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle,
                                                const zCTStr<char>& a_rsTxtYes, const zCTStr<char>& a_rsTxtNo,
                                                const zCTStr<char>& a_rsTxtCancel, const char* a_szIdentifier,
                                                zSMessageBoxIcon::EType a_eIcon);

// Where a user would answer: a function that gives the answer of each box after it
// was logged (tests set one; null restores the default answer).
using zTMessageBoxAnswerFunc = zSMessageBoxSelect::EType (*)(const zCTStr<char>& a_rsMessage,
                                                             const zCTStr<char>& a_rsTitle);
void SetMessageBoxAnswerFunction(zTMessageBoxAnswerFunc a_pfAnswer);

// The cursor the window layer shows: a standard type, or a custom cursor that
// replaces every standard one while it is set.
void SetCursorType(zCursor::EType a_eType);
zCursor::EType GetCursorType();
void SetCustomCursor(zCustomCursor* a_pCursor);
zCustomCursor* GetCustomCursor();
void DestroyCustomCursor(zCustomCursor* a_pCursor);
// Null when the file does not exist.
zCustomCursor* LoadCursorFromFile(const char* a_szFileName);
void ShowCursor(bool a_bShow);
bool IsCursorShown();
// The cursor mode: 0 shows the cursor, any other mode hides it.
void SetCursorHidden(zInt32 a_iHidden);
zInt32 GetCursorHidden();
bool IsCursorHidden();
// Ignored in command-line mode.
void ClipCursor(zInt32 a_iLeft, zInt32 a_iTop, zInt32 a_iRight, zInt32 a_iBottom);
void ReleaseCursorClip();
// The clip rectangle (left, top, right, bottom); false when the cursor is free.
bool GetCursorClip(zInt32 (&a_aiRect)[4]);
bool SetCursorPosition(zInt32 a_iX, zInt32 a_iY);

// Runs "<file> <arguments>" and waits (a_i64TimeOut in microseconds, 0 or less
// without limit); true when it ended within the wait.
bool RunSynchronousProcess(const zCTStr<char>& a_sFileName, const zCTStr<char>& a_sArguments, zInt64 a_i64TimeOut);
zCStatus StartAsynchronousProcess(const zCAsyncProcessArg& a_rArgs, zTProcessHandle& a_rhProcess);
// Opens the file as the desktop does: a program is started with the parameters
// (split as a command line) in its own folder, any other file is opened with
// its associated application.
bool StartAsynchronousProcess(const zCTStr<char>& a_sFileName, const char* a_szParameters = nullptr);
zCStatus TerminateAsynchronousProcess(zTProcessHandle a_hProcess);
// The wait that sees the end releases the process: its handle is then spent.
zCStatus WaitForAsynchronousProcessEnd(zTProcessHandle a_hProcess, zUInt32* a_puExitCode);
zCStatus WaitForAsynchronousProcessEnd(zTProcessHandle a_hProcess, zInt64 a_i64TimeOut, bool& a_rbEnded,
                                       zUInt32* a_puExitCode);
// Whether the opener could be started.
bool OpenWithDefaultApplication(const char* a_szPath);

zCStatus LoadDynamicModule(const char* a_szModuleName, zTModuleHandle& a_rhModule);
void UnloadDynamicModule(zTModuleHandle a_hModule);
// The one extra folder where modules named without a folder are looked for.
zCStatus AddDynamicModuleSearchPath(const char* a_szPath);

// Keeping the display on is the window layer's business; the mode is recorded.
void StartInteractiveMode();
void StopInteractiveMode();
bool IsInteractiveMode();
bool IsScreenSaverRunning();

EProcessReturnMsg::Type NotifyProcessBegin(float a_fRange);
EProcessReturnMsg::Type NotifyProcessUpdate(float a_fStep);
EProcessReturnMsg::Type NotifyProcessEnd();
zTNotifyProcessFunc GetNotifyProcessFunction();
float GetProcessRange();
float GetProcessProgress();

bool SetClipboardText(const zCTStr<char>& a_sText);
bool GetClipboardText(zCTString<char>& a_rsOut);
bool HasClipboardText();

// Ends the process at once with the exit code of a failed assertion.
[[noreturn]] void AbortProcess();

using zTUserCallback = bool (*)(void* a_pArg1, void* a_pArg2, void* a_pArg3);
void SetUserCallback(zTUserCallback a_pfCallback);
// True without a callback.
bool CallUserCallback(void* a_pArg1, void* a_pArg2, void* a_pArg3);

// The dark and light presets of the colour scheme (zColorScheme.h): 28 entries;
// magenta beyond.
const zCColor& GetDarkPaletteColor(zUInt a_uIndex);
const zCColor& GetLightPaletteColor(zUInt a_uIndex);
} // namespace zPlatform

// The global function of priority 10001: logs the system, the executable and its
// arguments.
void _zLogPlatformInfo(bool a_bInit);
