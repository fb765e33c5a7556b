#include "Kernel/zCRegExp.h"

#include "Kernel/zLog.h"
#include "Kernel/zString.h"

zCRegExp::zCRegExp(const char* a_szPattern) : m_pProgram(nullptr)
{
    zASSERT_NOT_NULL(a_szPattern);
    if (a_szPattern == nullptr) [[unlikely]]
        return;
    // The library's own reason is not passed on: the pattern says enough.
    const char* szError = nullptr;
    m_pProgram = zRegExpCompile(a_szPattern, &szError);
    if (m_pProgram == nullptr)
    {
        zCLogData oData(&g_oLogChannelGeneral);
        oData.SetLevel(zSLogLevel::Warn)
            .SetCodeRef(zCODE_REF)
            .SetTextPrint("Invalid regular expression pattern '%s'", a_szPattern);
        zLog::_Log(oData);
    }
}

zCRegExp::~zCRegExp()
{
    zRegExpRelease(m_pProgram);
}

bool zCRegExp::Match(const char* a_szText)
{
    zASSERT_NOT_NULL(a_szText);
    if (m_pProgram == nullptr || a_szText == nullptr)
        return false;
    m_pProgram->m_pSubjectStart = a_szText;
    m_pProgram->m_pSubjectEnd = a_szText + zStrLen(a_szText);
    return zRegExpExecute(m_pProgram, a_szText) != nullptr;
}

bool zRegExpMatch(const char* a_szPattern, const char* a_szText)
{
    zCRegExp oRegExp(a_szPattern);
    return oRegExp.IsValid() && oRegExp.Match(a_szText);
}
