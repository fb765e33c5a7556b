#pragma once

// The crash report. A fatal signal (SIGSEGV, SIGFPE, SIGILL, SIGBUS, SIGABRT, and
// SIGTRAP, the breakpoint of a requested dump) that nothing else handles leaves a
// folder under the dump root, named "Minidump-<host>-<user>-<local date-time>\",
// holding a copy of the executable, the information text ("<name>_info.txt", with
// the fault and the stack at its end) and a dump file ("<name>.dmp": signal,
// registers, stack and memory map). The process then dies of the signal.
//
// The handler allocates nothing and uses no buffered output: paths, the
// information text and the start of the folder name are prepared beforehand
// (install, dump directory change, UpdateInfoText), it writes with write(2) to
// files it opens itself, and it runs on an alternate stack, one per thread, so
// that a stack overflow is reported too. Its log lines go to standard error.
//
// The dump root is the temporary folder's "CorvaneCrashReport\" by default; as on
// a machine without the root, no report is written when that folder is missing.

#include "Kernel/zAssert.h"
#include "Kernel/zCTString.h"

class _zCWinMiniDumpExceptionFilter
{
public:
    static void Install();
    static void Uninstall();
    static bool IsInstalled();

    // a_sDirectory must end with a separator: names are appended to it directly.
    static void SetDumpDirectory(const zCTStr<char>& a_sDirectory);
    static const zCTString<char>& GetDumpDirectory() { return ms_sDumpDirectory; }

    // Takes a new copy of the information text the next report writes: the
    // assertion text when one requested the dump, else the information feeds.
    static void UpdateInfoText();

    // The global init/terminate function (priority 9999). It installs the filter
    // only for a registered application: test executables keep their own handling.
    static void _RegisterGlobal(bool a_bInit);

    // Writes a_szPrefix then the local time a_i64LocalSeconds (seconds since
    // 1970-01-01 in local time) as "2016-05-04_17h-03m-09s" and a_cSeparator into
    // a_pOut; returns the length, or 0 when it does not fit. Signal-safe.
    static zUInt _AppendDumpFolderName(char* a_pOut, zUInt a_uSize, const char* a_szPrefix, zInt64 a_i64LocalSeconds,
                                       char a_cSeparator);

    // The handler itself (siginfo_t and ucontext_t pointers).
    static void _Filter(int a_iSignal, void* a_pSignalInfo, void* a_pContext);

    static zCTString<char> ms_sDumpDirectory;
    static zCTString<char> ms_sAssertionText;
};

// Offers a dump, once per run, for a failed assertion that may not continue.
class _zCWinMiniDumpAssertionHandler : public zIAssertionHandler
{
public:
    _zCWinMiniDumpAssertionHandler() : zIAssertionHandler(0) {}
    ~_zCWinMiniDumpAssertionHandler() override;
    bool OnAssertionFailed(const zCAssertParam& a_rParam, const zCAssertInfo& a_rInfo, const zCTStr<char>& a_rsTitle,
                           const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsLogText) override;

    static _zCWinMiniDumpAssertionHandler& GetInstance();
    static bool ms_bDumpOffered;
};
