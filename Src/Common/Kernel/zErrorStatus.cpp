#include "Kernel/zErrorStatus.h"

#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zCThreadFunction.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Kernel/zThread.h"

#include <new>

zCStatusThreadContext g_oStatusMainThreadContext;

namespace
{
thread_local zCStatusThreadContext* t_pStatusThreadContext = nullptr;

zCStatusThreadContext& _GetContext()
{
    zCStatusThreadContext* pContext = t_pStatusThreadContext;
    if (pContext == nullptr) [[unlikely]]
    {
        // The thread was started without its per-thread functions.
        zASSERT(zErrorStatus::HasThreadContext());
        zErrorStatus::ThreadInitialize();
        pContext = t_pStatusThreadContext;
    }
    return *pContext;
}

zCErrorStack& _GetStack()
{
    return _GetContext().m_oErrorStack;
}

// Checks that there is a top error to end; false (after the failed checks) when
// there is none.
bool _AssertTopError(zCErrorStack& rStack)
{
    zASSERT(rStack.IsNotEmpty());
    zASSERT_NOT_NULLPTR(rStack.GetTopError());
    return rStack.GetTopError() != nullptr;
}

void _LogLine(zSLogLevel::EType a_eLevel, const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_rsText)
{
    zCLogData oData;
    oData.SetLevel(a_eLevel).SetCodeRef(a_rCodeRef).SetText(a_rsText);
    zLog::_Log(oData);
}

void _InitTermMainThreadStatus(bool a_bInit)
{
    if (a_bInit)
        zErrorStatus::ThreadInitialize();
    else
        zErrorStatus::ThreadTerminate();
}

void _ThreadLog(bool a_bBegin)
{
    if (a_bBegin)
        zLog::ThreadInitialize();
    else
        zLog::ThreadTerminate();
}

void _ThreadStatus(bool a_bBegin)
{
    if (a_bBegin)
        zErrorStatus::ThreadInitialize();
    else
        zErrorStatus::ThreadTerminate();
}

zCGlobalFunction g_oStatusMainThreadFunction(&_InitTermMainThreadStatus, 9999);

// Per-thread functions run from the last registered to the first, at a thread's
// begin and at its end alike. The log's is registered first so that the error
// stack ends while the thread can still log what is left on it.
zCThreadFunction g_oLogThreadFunction(&_ThreadLog);
zCThreadFunction g_oStatusThreadFunction(&_ThreadStatus);
} // namespace

void _zTerminateErrorStack()
{
    zCErrorStack& rStack = _GetStack();
    zUInt uCounter = 0;
    while (rStack.IsNotEmpty())
    {
        zCTString<char> sText;
        zStringFormat(sText, "Error {} in stack :", uCounter);
        for (const zCErrorLine& rLine : rStack.GetTopError()->GetLines())
        {
            sText += "\n";
            rLine.m_oCodeRef.AppendText(sText);
            sText += ":";
            sText += rLine.m_sText;
        }
        rStack.PopError();
        _LogLine(zSLogLevel::Error, zCODE_REF, sText);
        ++uCounter;
    }
}

zCStatusThreadContext::zCStatusThreadContext() : m_pfErrorStopped(&zErrorStatus::DefaultErrorStopped)
{
}

void zErrorStatus::SetErrorStoppedFunction(zTErrorStoppedFunc a_pfVal)
{
    zASSERT_NOT_NULL(a_pfVal);
    if (a_pfVal != nullptr)
        _GetContext().m_pfErrorStopped = a_pfVal;
}

zErrorStatus::zTErrorStoppedFunc zErrorStatus::GetErrorStoppedFunction()
{
    return _GetContext().m_pfErrorStopped;
}

void zErrorStatus::DefaultErrorStopped(const zCErrorEntry* a_pError)
{
    if (a_pError == nullptr)
    {
        _LogLine(zSLogLevel::Error, zCODE_REF, zCTStrLiteral<char>("******** Error caugth (not data) ********"));
        return;
    }
    const zSLogLevel::EType eLevel = a_pError->GetLogLevel();
    const zCErrorEntry::zCLines& rLines = a_pError->GetLines();
    zCLogData oData;
    oData.SetLevel(eLevel).SetCodeRef(zCODE_REF);
    if (rLines.IsEmpty())
        oData.SetText(zCTStrLiteral<char>("******** Error caugth ********"));
    else
        oData.SetText(rLines.GetFirst().m_sText);
    const zCLogScope oScope(oData);
    for (const zCErrorLine& rLine : rLines)
    {
        zLog::IncMargin(1);
        _LogLine(eLevel, rLine.m_oCodeRef, rLine.m_sText);
        zLog::DecMargin(1);
    }
}

zUInt zErrorStatus::GetErrorCount()
{
    return _GetStack().GetCount();
}

bool zErrorStatus::IsErrorStackEmpty()
{
    return _GetStack().IsEmpty();
}

void zErrorStatus::AppendErrorText(zCTString<char>& a_rsOut)
{
    const zCErrorEntry* pError = _GetStack().GetTopError();
    if (pError == nullptr)
        return;
    for (const zCErrorLine& rLine : pError->GetLines())
    {
        a_rsOut += rLine.m_sText;
        a_rsOut += "\n";
    }
}

zCStatusThreadContext* zErrorStatus::GetThreadContext()
{
    return t_pStatusThreadContext;
}

bool zErrorStatus::HasThreadContext()
{
    return t_pStatusThreadContext != nullptr;
}

void zErrorStatus::ThreadInitialize()
{
    if (zThread::IsMain())
    {
        t_pStatusThreadContext = &g_oStatusMainThreadContext;
        return;
    }
    void* pMemory = zCBasicAllocator::Allocate(sizeof(zCStatusThreadContext), alignof(zCStatusThreadContext));
    t_pStatusThreadContext = new (pMemory) zCStatusThreadContext();
}

void zErrorStatus::ThreadTerminate()
{
    zCStatusThreadContext* pOldTlsCtxt = t_pStatusThreadContext;
    if (pOldTlsCtxt == nullptr)
        return;
    _zTerminateErrorStack();
    if (zThread::IsMain())
    {
        zASSERT_EQ(pOldTlsCtxt, &g_oStatusMainThreadContext);
    }
    else
    {
        zASSERT_NE(pOldTlsCtxt, &g_oStatusMainThreadContext);
        if (pOldTlsCtxt != &g_oStatusMainThreadContext)
        {
            pOldTlsCtxt->~zCStatusThreadContext();
            zCBasicAllocator::Free(pOldTlsCtxt);
        }
    }
    t_pStatusThreadContext = nullptr;
}

zCStatus _zStartError()
{
    _GetStack().PushError();
    return zFailure;
}

zCStatus _zStartError(const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_rsText)
{
    _GetStack().PushError();
    return _zAddErrorLine(a_rCodeRef, a_rsText);
}

zCStatus _zAddErrorLine(const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_rsText)
{
    zCErrorStack& rStack = _GetStack();
    zASSERT(rStack.IsNotEmpty());
    zCErrorEntry* pError = rStack.GetTopError();
    if (pError == nullptr) [[unlikely]]
        return zFailure;
    zCErrorLine& rLine = pError->GetLines().AddFirst();
    rLine.m_oCodeRef = a_rCodeRef;
    rLine.m_sText = a_rsText;
    return zFailure;
}

void _zStopError(const zCErrorEntry*)
{
    zCStatusThreadContext& rContext = _GetContext();
    zCErrorStack& rStack = rContext.m_oErrorStack;
    if (!_AssertTopError(rStack))
        return;
    if (rContext.m_pfErrorStopped != nullptr)
        rContext.m_pfErrorStopped(rStack.GetTopError());
    rStack.PopError();
}

void _zSilentError(const zCErrorEntry*)
{
    zCErrorStack& rStack = _GetStack();
    if (_AssertTopError(rStack))
        rStack.PopError();
}

void _zSetErrorLogLevel(zSLogLevel::EType a_eLevel, const zCErrorEntry*)
{
    zCErrorStack& rStack = _GetStack();
    zASSERT(rStack.IsNotEmpty());
    if (zCErrorEntry* pError = rStack.GetTopError())
        pError->SetLogLevel(a_eLevel);
}

bool _zStopErrorOnFailure(const zCStatus& a_rStatus, const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_rsText)
{
    if (a_rStatus.IsSuccess())
        return true;
    _zAddErrorLine(a_rCodeRef, a_rsText);
    _zStopError();
    return false;
}

bool _zSilentErrorOnFailure(const zCStatus& a_rStatus)
{
    if (a_rStatus.IsSuccess())
        return true;
    _zSilentError();
    return false;
}
