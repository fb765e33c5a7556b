#pragma once

// Failures and their descriptions. A function that detects a failure starts an
// error on the calling thread's error stack and returns the failure status that
// the start returns; each caller that passes the failure on adds a line of its
// own; the caller that handles it stops the error (reported through the thread's
// error-stopped function, by default into the log) or silences it.
//
//     if (!bOpened)
//         return _zStartError(zCODE_REF, "Can't open file");
//     ...
//     if (Load().IsFailure())
//         return _zAddErrorLine(zCODE_REF, "Error loading the level");

#include "Kernel/zCErrorStack.h"
#include "Kernel/zStatus.h"

// The status context of one thread.
class zCStatusThreadContext
{
public:
    using zTErrorStoppedFunc = void (*)(const zCErrorEntry* a_pError);

    zCStatusThreadContext();

    zTErrorStoppedFunc m_pfErrorStopped;
    zCErrorStack m_oErrorStack;
};

extern zCStatusThreadContext g_oStatusMainThreadContext;

namespace zErrorStatus
{
using zTErrorStoppedFunc = zCStatusThreadContext::zTErrorStoppedFunc;

void SetErrorStoppedFunction(zTErrorStoppedFunc a_pfVal);
zTErrorStoppedFunc GetErrorStoppedFunction();
// Logs the error: a scope titled with its newest line, then every line, newest
// first, each with its own code reference.
void DefaultErrorStopped(const zCErrorEntry* a_pError);

zUInt GetErrorCount();
bool IsErrorStackEmpty();
// The text of every line of the top error, newest first, each followed by "\n".
void AppendErrorText(zCTString<char>& a_rsOut);

zCStatusThreadContext* GetThreadContext();
bool HasThreadContext();
// The calling thread's context: the static one on the main thread, a new one on
// any other. Run by the kernel's init and per-thread functions.
void ThreadInitialize();
// Logs what is left on the stack and releases the context.
void ThreadTerminate();
} // namespace zErrorStatus

// Logs and pops every error left on the calling thread's stack, newest first;
// they are not passed to the error-stopped function.
void _zTerminateErrorStack();

zCStatus _zStartError();
zCStatus _zStartError(const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_rsText);
zCStatus _zAddErrorLine(const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_rsText);
// The literal forms keep constant texts by reference.
template <zSizeT t_stLength>
zCStatus _zStartError(const zCCodeRef& a_rCodeRef, const char (&a_acBuffer)[t_stLength])
{
    zASSERT(a_acBuffer[t_stLength - 1] == 0);
    return _zStartError(a_rCodeRef, zCTStrLiteral<char>(a_acBuffer));
}
template <zSizeT t_stLength>
zCStatus _zAddErrorLine(const zCCodeRef& a_rCodeRef, const char (&a_acBuffer)[t_stLength])
{
    zASSERT(a_acBuffer[t_stLength - 1] == 0);
    return _zAddErrorLine(a_rCodeRef, zCTStrLiteral<char>(a_acBuffer));
}
// The entry argument names the top error when the caller holds it; the top error
// is the one ended in any case.
void _zStopError(const zCErrorEntry* a_pError = nullptr);
void _zSilentError(const zCErrorEntry* a_pError = nullptr);
// Sets the level at which the top error will be reported (an expected error is
// lowered to Debug).
void _zSetErrorLogLevel(zSLogLevel::EType a_eLevel, const zCErrorEntry* a_pError = nullptr);
// True on success; otherwise adds the line, stops the error and returns false.
bool _zStopErrorOnFailure(const zCStatus& a_rStatus, const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_rsText);
// True on success; otherwise silences the top error and returns false.
bool _zSilentErrorOnFailure(const zCStatus& a_rStatus);
