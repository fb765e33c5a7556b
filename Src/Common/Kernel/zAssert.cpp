#include "Kernel/zAssert.h"

#include "Kernel/zCAssertSkipEntry.h"
#include "Kernel/zCTNodeList.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zCommandLine.h"
#include "Kernel/zConsole.h"
#include "Kernel/zDebugger.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zString.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
zAssertion::zTFailureFunc g_pfAssertFailure = &zAssertion::DefaultFailure;
volatile bool g_bInAssertFailure = false;
bool g_bAssertSilent = false;

zCTVector<zCAssertSkipEntry> g_vAssertSkipEntries;

const char* _OrEmpty(const char* a_szText)
{
    return a_szText != nullptr ? a_szText : "";
}

// The four console lines of a failure in silent mode.
void _PrintSilent(const zCAssertParam& a_rParam)
{
    zCTString<char> sText;
    sText.AddPrint("Assertion failed at %s(%d)\n", a_rParam.m_oCodeRef.GetShortFileName(),
                   int(a_rParam.m_oCodeRef.GetLine()));
    sText += zCTStr<char>(_OrEmpty(a_rParam.m_oCodeRef.GetFunction()));
    sText += "\n";
    sText += zCTStr<char>(_OrEmpty(a_rParam.m_szExpanded));
    sText += "\n";
    sText += zCTStr<char>(_OrEmpty(a_rParam.m_szWritten));
    sText += "\n";
    zConsole::Print(sText.GetBuffer());
}

zCGlobalFunction g_oAssertionOptionsFunction(&zCDefaultAssertionHandler::_RegisterGlobal, 9999);

zCTNodeList<zIAssertionHandler, 0>& _GetHandlers()
{
    static zCTNodeList<zIAssertionHandler, 0> s_lHandlers;
    return s_lHandlers;
}

bool _IsBefore(const zIAssertionHandler& a_rA, const zIAssertionHandler& a_rB)
{
    return a_rA.GetPriority() > a_rB.GetPriority();
}

char* _CopyText(const char* a_szValue, zUInt a_uLength)
{
    char* szCopy = static_cast<char*>(std::malloc(zSizeT(a_uLength) + 1));
    if (szCopy == nullptr)
        return nullptr;
    std::memcpy(szCopy, a_szValue, a_uLength);
    szCopy[a_uLength] = 0;
    return szCopy;
}

zCAssertValue* _NewValue(zCAssertValue*& a_rpSlot, const char* a_szName, const char* a_szValue, zUInt a_uLength)
{
    zCAssertValue* pValue = new zCAssertValue;
    pValue->m_szName = a_szName;
    pValue->m_szValue = _CopyText(a_szValue, a_uLength);
    pValue->m_pNext = a_rpSlot;
    a_rpSlot = pValue;
    return pValue;
}
} // namespace

const char* zSAssertionKind::GetName(EType a_eKind)
{
    static const char* const c_aszNames[] = {"Assertion", "Warning"};
    if (zUInt(a_eKind) >= zUInt(_Count)) [[unlikely]]
    {
        zAssertion::_Fail("a_uVal < zUInt(t_EnumStruct::_Count)", "a_uVal < zUInt(t_EnumStruct::_Count)", zCODE_REF);
        return "";
    }
    return c_aszNames[a_eKind];
}

zCAssertParam::zCAssertParam(const char* a_szExpanded, const char* a_szWritten, const zCCodeRef& a_rCodeRef,
                             zSAssertionKind::EType a_eKind)
    : m_szExpanded(a_szExpanded), m_szWritten(a_szWritten), m_oCodeRef(a_rCodeRef), m_eKind(a_eKind)
{
}

zCAssertParam::~zCAssertParam()
{
    zCAssertValue* pValue = m_pFirstValue;
    while (pValue != nullptr)
    {
        zCAssertValue* pNext = pValue->m_pNext;
        std::free(pValue->m_szValue);
        delete pValue;
        pValue = pNext;
    }
}

zCAssertValue* zCAssertParam::AddValue(zCAssertParam& a_rParam, const char* a_szName, const char* a_szValue,
                                       zUInt a_uLength)
{
    zCAssertValue** ppSlot = &a_rParam.m_pFirstValue;
    while (*ppSlot)
        ppSlot = &(*ppSlot)->m_pNext;
    return _NewValue(*ppSlot, a_szName, a_szValue, a_uLength);
}

zCAssertValue* zCAssertParam::AddValue(zCAssertValue& a_rPrevious, const char* a_szName, const char* a_szValue,
                                       zUInt a_uLength)
{
    return _NewValue(a_rPrevious.m_pNext, a_szName, a_szValue, a_uLength);
}

zCAssertValue* zCAssertParam::_AddFormatted(zCAssertValue*& a_rpSlot, const char* a_szName, const void* a_pValue,
                                            zTStringFormatFunc<char> a_pfFormat)
{
    zCTString<char> sValue;
    const void* apArgs[1] = {a_pValue};
    const zTStringFormatFunc<char> apfFormat[1] = {a_pfFormat};
    __zStringBlindFormat<char, char>(sValue, "{0}", apArgs, apfFormat, 1, zCBoolNotifyCall::GetEmpty());
    return _NewValue(a_rpSlot, a_szName, sValue.GetBuffer(), sValue.GetLength());
}

bool zAssertion::Failure(const zCAssertParam& a_rParam)
{
    if (g_bInAssertFailure)
    {
        // A failure while another is handled is never reported.
        zDebugger::Break();
        return false;
    }
    g_bInAssertFailure = true;
    bool bResult = false;
    if (g_bAssertSilent)
    {
        _PrintSilent(a_rParam);
        bResult = a_rParam.m_eKind == zSAssertionKind::Warning;
    }
    else
    {
        if (g_pfAssertFailure == nullptr)
            zDebugger::Break();
        bool bSkipped = false;
        for (zUInt uIndex = 0; uIndex < g_vAssertSkipEntries.GetLength() && !bSkipped; ++uIndex)
            bSkipped = g_vAssertSkipEntries[uIndex].Matches(a_rParam);
        if (bSkipped)
            bResult = true;
        else if (g_pfAssertFailure != nullptr)
            bResult = g_pfAssertFailure(a_rParam);
    }
    g_bInAssertFailure = false;
    return bResult;
}

void zAssertion::ExitOnFailure()
{
    std::fflush(nullptr);
    std::_Exit(1000);
}

void zAssertion::FailureOrExit(const zCAssertParam& a_rParam)
{
    if (!Failure(a_rParam))
        ExitOnFailure();
}

void zAssertion::SetFailureFunction(zTFailureFunc a_pfVal)
{
    if (a_pfVal == nullptr)
    {
        const zCAssertParam oParam("a_pfVal == 0", "Given assertion failure function pointer is null", zCODE_REF);
        DefaultFailure(oParam);
        return;
    }
    g_pfAssertFailure = a_pfVal;
}

zAssertion::zTFailureFunc zAssertion::GetFailureFunction()
{
    return g_pfAssertFailure;
}

bool zAssertion::IsInFailure()
{
    return g_bInAssertFailure;
}

bool zAssertion::DefaultFailure(const zCAssertParam& a_rParam)
{
    if (a_rParam.m_eKind == zSAssertionKind::Warning)
        return true;
    const zCCodeRef& rRef = a_rParam.m_oCodeRef;
    zLOG_FATAL("Assertion failed at {0} {1}({2})", _OrEmpty(rRef.GetFunction()), _OrEmpty(rRef.GetFile()),
               rRef.GetLine());
    zLOG_FATAL("{0}", _OrEmpty(a_rParam.m_szExpanded));
    zLOG_FATAL("{0}", _OrEmpty(a_rParam.m_szWritten));
    zPlatform::MessageBoxOk(zCTStrLiteral<char>("A fatal error occurred"), zCTStrLiteral<char>("Fatal error"), nullptr,
                            zPlatform::eMessageBoxIcon_Information);
    return false;
}

bool zAssertion::HandlersFailure(const zCAssertParam& a_rParam)
{
    // Title: the kind; message: the expression as written (or the message); log
    // text: the place and both expressions.
    const zCAssertInfo oInfo;
    const zCCodeRef& rRef = a_rParam.m_oCodeRef;
    zCTString<char> sLogText;
    zStringFormat(sLogText, "Assertion failed at {0} {1}({2})\n{3}\n{4}", _OrEmpty(rRef.GetFunction()),
                  _OrEmpty(rRef.GetFile()), rRef.GetLine(), _OrEmpty(a_rParam.m_szExpanded),
                  _OrEmpty(a_rParam.m_szWritten));
    const zCTStr<char> sTitle(zSAssertionKind::GetName(a_rParam.m_eKind));
    const zCTStr<char> sMessage(_OrEmpty(a_rParam.m_szWritten));
    zCTNodeList<zIAssertionHandler, 0>& rHandlers = _GetHandlers();
    for (zIAssertionHandler* pHandler = rHandlers.Begin(); pHandler != rHandlers.End();
         pHandler = zCTNodeList<zIAssertionHandler, 0>::Next(pHandler))
    {
        if (pHandler->OnAssertionFailed(a_rParam, oInfo, sTitle, sMessage, sLogText))
            return true;
    }
    return false;
}

bool zCAssertSkipEntry::Matches(const zCAssertParam& a_rParam) const
{
    if (m_iLine != -1 && zUInt(m_iLine) != a_rParam.m_oCodeRef.GetLine())
        return false;
    const char* szFile = a_rParam.m_oCodeRef.GetFile();
    return m_sText.IsNotEmpty() && szFile != nullptr && zStrIStr(szFile, m_sText.GetBuffer()) != nullptr;
}

void zAssertion::AddSkipEntry(const zCTStr<char>& a_rsText, zInt a_iLine)
{
    zCAssertSkipEntry& rEntry = g_vAssertSkipEntries.Add();
    rEntry.m_sText = a_rsText;
    rEntry.m_iLine = a_iLine;
}

zUInt zAssertion::GetSkipEntryCount()
{
    return g_vAssertSkipEntries.GetLength();
}

bool zCDefaultAssertionHandler::OnAssertionFailed(const zCAssertParam& a_rParam, const zCAssertInfo&,
                                                  const zCTStr<char>& a_rsTitle, const zCTStr<char>& a_rsMessage,
                                                  const zCTStr<char>& a_rsLogText)
{
    if (a_rParam.m_eKind == zSAssertionKind::Warning)
    {
        zLOG_ERROR("{0}", a_rsLogText);
        if (zPlatform::MessageBoxYesNo(a_rsMessage, a_rsTitle, zCTStrLiteral<char>("Skip all"),
                                       zCTStrLiteral<char>("Ok"), nullptr, zPlatform::zSMessageBoxIcon::Warning))
            zAssertion::AddSkipEntry(zCTStr<char>(a_rParam.m_oCodeRef.GetShortFileName()),
                                     zInt(a_rParam.m_oCodeRef.GetLine()));
        return true;
    }
    zLOG_FATAL("{0}", a_rsLogText);
    zDebugger::Break();
    return true;
}

zCDefaultAssertionHandler& zCDefaultAssertionHandler::GetInstance()
{
    static zCDefaultAssertionHandler s_oInstance;
    return s_oInstance;
}

void zCDefaultAssertionHandler::_RegisterGlobal(bool a_bInit)
{
    zCDefaultAssertionHandler& rHandler = GetInstance();
    if (!a_bInit)
    {
        if (rHandler.IsInList())
            zAssertion::UnregisterHandler(rHandler);
        g_vAssertSkipEntries.Clear();
        return;
    }
    if (const zCCommandLine* pCommandLine = zCCommandLine::GetSinglePtr())
    {
        if (pCommandLine->Has(zCTStrLiteral<char>("-assertsilent")))
            g_bAssertSilent = true;
        for (zUInt uIndex = 0; uIndex < pCommandLine->GetArgCount(); ++uIndex)
        {
            const char* szArg = (*pCommandLine)[uIndex];
            if (zStrNCmp(szArg, "-skipassert=", 12) == 0 && zStrLen(szArg) > 12)
                zAssertion::AddSkipEntry(zCTStr<char>(szArg + 12), -1);
        }
    }
    zAssertion::RegisterHandler(rHandler);
}

void zAssertion::RegisterHandler(zIAssertionHandler& a_rHandler)
{
    _GetHandlers().InsertSortedT<&_IsBefore>(a_rHandler);
}

void zAssertion::UnregisterHandler(zIAssertionHandler& a_rHandler)
{
    _GetHandlers().Remove(a_rHandler);
}

zIAssertionHandler* zAssertion::GetFirstHandler()
{
    zCTNodeList<zIAssertionHandler, 0>& rHandlers = _GetHandlers();
    return rHandlers.IsEmpty() ? nullptr : rHandlers.Begin();
}

void zAssertion::TestIntEq(zInt a_iValA, zInt a_iValB, bool a_bExpectedEqual, const char* a_szValAName,
                           const char* a_szValBName, const zCCodeRef& a_rCodeRef)
{
    if ((a_iValA == a_iValB) == a_bExpectedEqual)
        return;
    zCTString<char> sWritten;
    zStringFormat(sWritten, "{0}{1}{2}", a_szValAName, a_bExpectedEqual ? " == " : " != ", a_szValBName);
    // The record keeps its texts by pointer; this one lives for the failure only.
    zCAssertParam oParam("((a_iValA == a_iValB) == a_bExpectedEqual)", sWritten.GetBuffer(), a_rCodeRef);
    zCAssertValue* pValue = zCAssertParam::AddValueT(oParam, "a_iValA", a_iValA);
    zCAssertParam::AddValueT(*pValue, "a_iValB", a_iValB);
    FailureOrExit(oParam);
}

void zAssertion::TestUIntEq(zUInt a_uValA, zUInt a_uValB, bool a_bExpectedEqual, const char* a_szValAName,
                            const char* a_szValBName, const zCCodeRef& a_rCodeRef)
{
    if ((a_uValA == a_uValB) == a_bExpectedEqual)
        return;
    zCTString<char> sWritten;
    zStringFormat(sWritten, "{0}{1}{2}", a_szValAName, a_bExpectedEqual ? " == " : " != ", a_szValBName);
    zCAssertParam oParam("((a_uValA == a_uValB) == a_bExpectedEqual)", sWritten.GetBuffer(), a_rCodeRef);
    zCAssertValue* pValue = zCAssertParam::AddValueT(oParam, "a_uValA", a_uValA);
    zCAssertParam::AddValueT(*pValue, "a_uValB", a_uValB);
    FailureOrExit(oParam);
}

void zAssertion::TestPtrEq(const void* a_pValA, const void* a_pValB, bool a_bExpectedEqual, const char* a_szValAName,
                           const char* a_szValBName, const zCCodeRef& a_rCodeRef)
{
    const bool bEqual = (a_pValA == a_pValB);
    if (bEqual == a_bExpectedEqual)
        return;
    zCAssertParam oParam("((a_pValA == a_pValB)) == (a_bExpectedEqual)", "(a_pValA == a_pValB) == a_bExpectedEqual",
                         zCODE_REF);
    zCTString<char> sCodeRef;
    a_rCodeRef.AppendText(sCodeRef);
    zCAssertValue* pValue = zCAssertParam::AddValueT(oParam, "(a_pValA == a_pValB)", bEqual);
    pValue = zCAssertParam::AddValueT(*pValue, "a_bExpectedEqual", a_bExpectedEqual);
    pValue = zCAssertParam::AddValueT(*pValue, "a_pValA", a_pValA);
    pValue = zCAssertParam::AddValueT(*pValue, "a_szValAName", a_szValAName);
    pValue = zCAssertParam::AddValueT(*pValue, "a_pValB", a_pValB);
    pValue = zCAssertParam::AddValueT(*pValue, "a_szValBName", a_szValBName);
    zCAssertParam::AddValueT(*pValue, "a_rCodeRef", sCodeRef);
    FailureOrExit(oParam);
}

namespace
{
template <class T>
void _FailOrdering(const char* a_szExpanded, const char* a_szWritten, const char* a_szGreaterName,
                   const char* a_szLesserName, T a_tGreater, T a_tLesser, const char* a_szGreaterValueName,
                   const char* a_szLesserValueName, const zCCodeRef& a_rCodeRef, const zCCodeRef& a_rOwnCodeRef)
{
    zCAssertParam oParam(a_szExpanded, a_szWritten, a_rOwnCodeRef);
    zCTString<char> sCodeRef;
    a_rCodeRef.AppendText(sCodeRef);
    zCAssertValue* pValue = zCAssertParam::AddValueT(oParam, a_szGreaterName, a_tGreater);
    pValue = zCAssertParam::AddValueT(*pValue, a_szLesserName, a_tLesser);
    pValue = zCAssertParam::AddValueT(*pValue, "a_szGreaterValueName", a_szGreaterValueName);
    pValue = zCAssertParam::AddValueT(*pValue, "a_szLesserValueName", a_szLesserValueName);
    zCAssertParam::AddValueT(*pValue, "a_rCodeRef", sCodeRef);
    zAssertion::FailureOrExit(oParam);
}
} // namespace

void zAssertion::TestIntGt(zInt a_iGreaterValue, zInt a_iLesserValue, const char* a_szGreaterValueName,
                           const char* a_szLesserValueName, const zCCodeRef& a_rCodeRef)
{
    if (a_iGreaterValue > a_iLesserValue)
        return;
    _FailOrdering("(a_iGreaterValue) > (a_iLesserValue)", "a_iGreaterValue > a_iLesserValue", "a_iGreaterValue",
                  "a_iLesserValue", a_iGreaterValue, a_iLesserValue, a_szGreaterValueName, a_szLesserValueName,
                  a_rCodeRef, zCODE_REF);
}

void zAssertion::TestUIntGt(zUInt a_uGreaterValue, zUInt a_uLesserValue, const char* a_szGreaterValueName,
                            const char* a_szLesserValueName, const zCCodeRef& a_rCodeRef)
{
    if (a_uGreaterValue > a_uLesserValue)
        return;
    _FailOrdering("(a_uGreaterValue) > (a_uLesserValue)", "a_uGreaterValue > a_uLesserValue", "a_uGreaterValue",
                  "a_uLesserValue", a_uGreaterValue, a_uLesserValue, a_szGreaterValueName, a_szLesserValueName,
                  a_rCodeRef, zCODE_REF);
}

void zAssertion::TestFloatGt(float a_fGreaterValue, float a_fLesserValue, const char* a_szGreaterValueName,
                             const char* a_szLesserValueName, const zCCodeRef& a_rCodeRef)
{
    if (a_fGreaterValue > a_fLesserValue)
        return;
    _FailOrdering("(a_fGreaterValue) > (a_fLesserValue)", "a_fGreaterValue > a_fLesserValue", "a_fGreaterValue",
                  "a_fLesserValue", a_fGreaterValue, a_fLesserValue, a_szGreaterValueName, a_szLesserValueName,
                  a_rCodeRef, zCODE_REF);
}

void zAssertion::TestFloatGte(float a_fGreaterValue, float a_fLesserValue, const char* a_szGreaterValueName,
                              const char* a_szLesserValueName, const zCCodeRef& a_rCodeRef)
{
    if (a_fGreaterValue >= a_fLesserValue)
        return;
    _FailOrdering("(a_fGreaterValue) >= (a_fLesserValue)", "a_fGreaterValue >= a_fLesserValue", "a_fGreaterValue",
                  "a_fLesserValue", a_fGreaterValue, a_fLesserValue, a_szGreaterValueName, a_szLesserValueName,
                  a_rCodeRef, zCODE_REF);
}

void zAssertion::_FailWithOperands(const char* a_szExpanded, const char* a_szWritten, const zCCodeRef& a_rCodeRef,
                                   const zSOperand* a_aOperands, zUInt a_uCount, zSAssertionKind::EType a_eKind)
{
    zCAssertParam oParam(a_szExpanded, a_szWritten, a_rCodeRef, a_eKind);
    zCAssertValue** ppSlot = &oParam.m_pFirstValue;
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
    {
        zCAssertValue* pValue = zCAssertParam::_AddFormatted(
            *ppSlot, a_aOperands[uIndex].m_szName, a_aOperands[uIndex].m_pValue, a_aOperands[uIndex].m_pfFormat);
        ppSlot = &pValue->m_pNext;
    }
    FailureOrExit(oParam);
}

void zAssertion::_Fail(const char* a_szExpanded, const char* a_szWritten, const zCCodeRef& a_rCodeRef,
                       zSAssertionKind::EType a_eKind)
{
    const zCAssertParam oParam(a_szExpanded, a_szWritten, a_rCodeRef, a_eKind);
    FailureOrExit(oParam);
}

void* _zGetNullRefStorage(zSizeT a_stSize)
{
    zASSERT_MSG(false, "Null reference required");
    return _zGetZeroedScratch(a_stSize);
}

void* _zGetZeroedScratch(zSizeT a_stSize)
{
    // Zeroed scratch memory large enough for the small records looked up by
    // reference; bigger requests get a fresh zeroed block, never freed.
    alignas(64) static unsigned char s_aStorage[1024];
    if (a_stSize <= sizeof(s_aStorage))
    {
        std::memset(s_aStorage, 0, sizeof(s_aStorage));
        return s_aStorage;
    }
    return std::calloc(1, a_stSize);
}
