#include "Kernel/zLog.h"

#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zLogChannels.h"

#include "Kernel/zCommandLine.h"
#include "Kernel/zConsole.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLogOutputters.h"
#include "Kernel/zThread.h"

#include <chrono>
#include <new>

#include <unistd.h>

zDEFINE_GLOBAL_NODE_LIST(zCLogChannel, 0)

    namespace
{
    constexpr zCTStrLiteral<char> c_asLevelNames[] = {"Trace", "Debug", "Info", "Warn", "Error", "Fatal"};
    constexpr zCTStrLiteral<char> c_asLevelPrefixes[] = {"TRACE   ", "DEBUG   ", "INFO    ",
                                                         "WARN *  ", "ERROR **", "FATAL *!"};
    constexpr zCTStrLiteral<char> c_asLevelL4jNames[] = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
    constexpr zCTStrLiteral<char> c_asEndOfLines[] = {"", "\r", "\r\n", "\n"};

    template <class T, zSizeT N>
    const T& _EnumRow(const T(&a_atTable)[N], zUInt a_uVal)
    {
        if (a_uVal >= N) [[unlikely]]
        {
            zAssertion::_Fail("a_uVal < zUInt(t_EnumStruct::_Count)", "a_uVal < zUInt(t_EnumStruct::_Count)",
                              zCODE_REF);
            return a_atTable[0];
        }
        return a_atTable[a_uVal];
    }

    bool g_bLogEnabled = true;
    bool g_bDefaultDebuggerOutputter = true;
    bool g_bDefaultConsoleOutputter = false;
    bool g_bDefaultTextFileOutputter = true;
    bool g_bDefaultL4jFileOutputter = false;
    bool g_bDefaultTimeStamp = false;

    thread_local _zCLogThreadContext* t_pLogThreadContext = &g_oLogMainThreadContext;

    // The kernel's log entries in the init/terminate list: an init step that has no
    // work here, the release of the outputters' strings, and an empty entry.
    zCGlobalFunction g_oLogInitFunction(&zCGlobalFunction::EmptyFunction, 3000);
    zCGlobalFunction g_oLogReleaseFunction(
        [](bool a_bInit)
        {
            if (!a_bInit)
                zCDefaultLogOutputters::Release();
        },
        9999);
    zCGlobalFunction g_oLogEmptyFunction(&zCGlobalFunction::EmptyFunction, 9999);

    // An argument decides a switch when its first seven characters are the switch
    // and the eighth ends it or is "="; "=N..." or "=n..." means off.
    bool _ReadSwitch(const char* a_szSwitch, bool a_bDefault)
    {
        const zCCommandLine* pCommandLine = zCCommandLine::GetSinglePtr();
        if (pCommandLine == nullptr)
            return a_bDefault;
        for (zUInt uIndex = 0; uIndex < pCommandLine->GetArgCount(); ++uIndex)
        {
            const char* szArg = (*pCommandLine)[uIndex];
            if (zStrNCmp(szArg, a_szSwitch, 7) != 0)
                continue;
            if (szArg[7] == 0)
                return true;
            if (szArg[7] == '=')
                return szArg[8] != 'N' && szArg[8] != 'n';
        }
        return a_bDefault;
    }
} // namespace

_zCLogThreadContext g_oLogMainThreadContext;

const zCTStrLiteral<char>& zSLogLevel::GetName(EType a_eLevel)
{
    return _EnumRow(c_asLevelNames, zUInt(a_eLevel));
}

const zCTStrLiteral<char>& zSLogLevel::GetPrefix(EType a_eLevel)
{
    return _EnumRow(c_asLevelPrefixes, zUInt(a_eLevel));
}

const zCTStrLiteral<char>& zSLogLevel::GetL4jName(EType a_eLevel)
{
    return _EnumRow(c_asLevelL4jNames, zUInt(a_eLevel));
}

zSLogLevel::EType zSLogLevel::FindFromName(const zCTStr<char>& a_rsName)
{
    for (zUInt uLevel = 0; uLevel < _Count; ++uLevel)
        if (c_asLevelNames[uLevel] == a_rsName)
            return EType(uLevel);
    return _Count;
}

const zCTStrLiteral<char>& zSLogEndOfLine::GetText(EType a_eEndOfLine)
{
    return _EnumRow(c_asEndOfLines, zUInt(a_eEndOfLine));
}

zCLogChannel g_oLogChannelGeneral(nullptr, zCTStrLiteral<char>("General"), true);
zCLogChannel g_oLogChannelKrQuests(zCTStrLiteral<char>("KrQuests"), true);
zCLogChannel g_oLogChannelKrCheckPoints(zCTStrLiteral<char>("KrCheckPoints"), true);
zCLogChannel g_oLogChannelKrDeathCircle(zCTStrLiteral<char>("KrDeathCircle"), true);
zCLogChannel g_oLogChannelAudio(zCTStrLiteral<char>("Audio"), true);
zCLogChannel g_oLogChannelGameNamedEvent(zCTStrLiteral<char>("GameNamedEvent"), true);
zCLogChannel g_oLogChannelInputs(zCTStrLiteral<char>("Inputs"), true);
zCLogChannel g_oLogChannelLocalization(zCTStrLiteral<char>("Localization"), true);
zCLogChannel g_oLogChannelVfx(zCTStrLiteral<char>("Vfx"), true);
zCLogChannel g_oLogChannelSaves(zCTStrLiteral<char>("Saves"), true);
zCLogChannel g_oLogChannelGraphic(zCTStrLiteral<char>("Graphic"), true);
zCLogChannel g_oLogChannelGameStreamer(zCTStrLiteral<char>("GameStreamer"), false);
zCLogChannel g_oLogChannelAchievements(zCTStrLiteral<char>("Achievements"), false);
zCLogChannel g_oLogChannelDelegateCall(zCTStrLiteral<char>("DelegateCall"), false);
zCLogChannel g_oLogChannelCinematicGo(zCTStrLiteral<char>("CinematicGo"), false);
zCLogChannel g_oLogChannelEntityActivation(zCTStrLiteral<char>("EntityActivation"), false);
zCLogChannel g_oLogChannelNavMesh(zCTStrLiteral<char>("NavMesh"), false);

zCLogChannel::zCLogChannel(const zCTStr<char>& a_rsName, bool a_bActive)
    : zCLogChannel(&g_oLogChannelGeneral, a_rsName, a_bActive)
{
}

zCLogChannel::zCLogChannel(zCLogChannel* a_pParent, const zCTStr<char>& a_rsName, bool a_bActive)
    : m_pParent(a_pParent), m_sName(a_rsName), m_bActive(a_bActive)
{
}

void zCLogChannel::GetFullName(zCTString<char>& a_rsOut) const
{
    if (m_pParent == nullptr)
        return;
    m_pParent->GetFullName(a_rsOut);
    a_rsOut += m_sName;
}

zCLogChannel& zCLogChannel::GetGeneral()
{
    return g_oLogChannelGeneral;
}

zCLogData::zCLogData() : m_pChannel(&g_oLogChannelGeneral), m_oCodeRef(zCODE_REF)
{
}

zCLogData::zCLogData(zCLogChannel* a_pChannel) : m_pChannel(a_pChannel), m_oCodeRef(nullptr, nullptr, 0)
{
}

zCLogData::zCLogData(const zCLogData& a_rData)
    : m_pChannel(a_rData.m_pChannel), m_eLevel(a_rData.m_eLevel), m_eEndOfLine(a_rData.m_eEndOfLine),
      m_bConsoleOnly(false), m_oCodeRef(a_rData.m_oCodeRef), m_sText(a_rData.m_sText)
{
}

zCLogData& zCLogData::SetTextPrint(const char* a_szFormat, ...)
{
    va_list oArgs;
    va_start(oArgs, a_szFormat);
    m_sOwnedText._FormatV(a_szFormat, oArgs);
    va_end(oArgs);
    m_sText = m_sOwnedText;
    return *this;
}

void zILogOutputter::_BuildLine(const zCLogData& a_rData, zUInt a_uMargin, bool a_bWithTime, bool a_bWithLevel,
                                zCTString<char>& a_rsOut)
{
    if (a_bWithTime)
    {
        using zTClock = std::chrono::steady_clock;
        static const zTClock::time_point s_oStart = zTClock::now();
        const zUInt64 u64Seconds =
            zUInt64(std::chrono::duration_cast<std::chrono::seconds>(zTClock::now() - s_oStart).count());
        a_rsOut.AddPrint("%02lu-%02lu-%02lu ", (unsigned long)(u64Seconds / 3600),
                         (unsigned long)((u64Seconds / 60) % 60), (unsigned long)(u64Seconds % 60));
    }
    if (a_bWithLevel)
    {
        a_rsOut += zSLogLevel::GetPrefix(a_rData.GetLevel());
        a_rsOut += " | ";
    }
    if (t_pLogThreadContext->m_oContextStack.GetDepth() != 0)
        t_pLogThreadContext->m_oContextStack.AppendAll(a_rsOut, zCTStrLiteral<char>(" | "), zCContextStackLogContext());
    if (a_uMargin != 0)
    {
        static constexpr char c_acBlanks[] =
            "                                                                                                    "
            "                                                    ";
        static_assert(sizeof(c_acBlanks) - 1 == 152);
        const zUInt uBlanks = 2 * a_uMargin < 152 ? 2 * a_uMargin : 152;
        a_rsOut += zCTStr<char>(c_acBlanks + 152 - uBlanks, uBlanks, 1, 1);
    }
    a_rsOut += a_rData.GetText();
    a_rsOut += zSLogEndOfLine::GetText(a_rData.GetEndOfLine());
}

void zLog::_Log(const zCLogData& a_rData)
{
    zASSERT(a_rData.GetChannel() != nullptr);
    if (!g_bLogEnabled || a_rData.GetChannel() == nullptr || !a_rData.GetChannel()->IsActive())
        return;
    _zCLogThreadContext* pContext = t_pLogThreadContext;
    const bool bIsMain = zThread::IsMain();
    const bool bIsMainCtxt = pContext == &g_oLogMainThreadContext;
    zASSERT(bIsMainCtxt == bIsMain);
    if (!bIsMain && bIsMainCtxt)
    {
        zCTString<char> sText("LOG SKIPPED BECAUSE NO THREAD CONTEXT FOUND.\n");
        sText += a_rData.GetText();
        sText += "\n";
        zConsole::Print(sText.GetBuffer());
        return;
    }
    for (zUInt uIndex = 0; uIndex < pContext->m_uOutputtersCount; ++uIndex)
    {
        zILogOutputter* pOutputter = pContext->m_apOutputters[uIndex];
        if ((pOutputter->AcceptsConsoleOnly() || !a_rData.IsConsoleOnly()) &&
            a_rData.GetLevel() >= pOutputter->GetMinLevel())
            pOutputter->Log(a_rData, pContext->m_uMargin);
    }
}

bool zLog::_IsLogged(const zCLogChannel* a_pChannel, zSLogLevel::EType a_eLevel)
{
    if (!g_bLogEnabled || a_pChannel == nullptr || !a_pChannel->IsActive())
        return false;
    const _zCLogThreadContext* pContext = t_pLogThreadContext;
    for (zUInt uIndex = 0; uIndex < pContext->m_uOutputtersCount; ++uIndex)
        if (a_eLevel >= pContext->m_apOutputters[uIndex]->GetMinLevel())
            return true;
    // A thread without a context of its own reports the record on the console.
    return pContext == &g_oLogMainThreadContext && !zThread::IsMain();
}

_zCLogThreadContext& zLog::_zLogGetThreadContext()
{
    _zCLogThreadContext* pContext = t_pLogThreadContext;
    const bool bIsMainCtxt = pContext == &g_oLogMainThreadContext;
    const bool bIsMain = zThread::IsMain();
    zASSERT(bIsMainCtxt == bIsMain);
    return *pContext;
}

bool zLog::HasThreadContext()
{
    return zThread::IsMain() || t_pLogThreadContext != &g_oLogMainThreadContext;
}

void zLog::AppendContextStack(zCTString<char>& a_rsOut, const zCTStr<char>& a_rsSeparator,
                              const zCContextStackLogContext& a_rLogContext)
{
    t_pLogThreadContext->m_oContextStack.AppendAll(a_rsOut, a_rsSeparator, a_rLogContext);
}

_zCLogThreadContext& zLog::ThreadInitialize()
{
    _zCLogThreadContext* pOldTlsCtxt = t_pLogThreadContext;
    if (zThread::IsMain())
    {
        zASSERT(pOldTlsCtxt == &g_oLogMainThreadContext);
        return g_oLogMainThreadContext;
    }
    // A second initialisation keeps the context the thread has.
    if (pOldTlsCtxt != &g_oLogMainThreadContext) [[unlikely]]
    {
        zASSERT(pOldTlsCtxt == &g_oLogMainThreadContext);
        return *pOldTlsCtxt;
    }
    void* pMemory = zCBasicAllocator::Allocate(sizeof(_zCLogThreadContext), 8);
    _zCLogThreadContext* pContext = new (pMemory) _zCLogThreadContext();
    for (zUInt uIndex = 0; uIndex < g_oLogMainThreadContext.m_uOutputtersCount; ++uIndex)
        pContext->m_apOutputters[uIndex] = g_oLogMainThreadContext.m_apOutputters[uIndex];
    pContext->m_uOutputtersCount = g_oLogMainThreadContext.m_uOutputtersCount;
    t_pLogThreadContext = pContext;
    return *pContext;
}

void zLog::ThreadTerminate()
{
    _zCLogThreadContext* pOldTlsCtxt = t_pLogThreadContext;
    if (zThread::IsMain())
    {
        zASSERT(pOldTlsCtxt == &g_oLogMainThreadContext);
        return;
    }
    zASSERT(pOldTlsCtxt != &g_oLogMainThreadContext);
    if (pOldTlsCtxt == &g_oLogMainThreadContext)
        return;
    pOldTlsCtxt->~_zCLogThreadContext();
    zCBasicAllocator::Free(pOldTlsCtxt);
    t_pLogThreadContext = &g_oLogMainThreadContext;
}

void zLog::GetDefaultLogFileNames(zCTString<char>* a_psTextFileName, zCTString<char>* a_psL4jFileName)
{
    char acPath[32000];
    const ssize_t iLength = readlink("/proc/self/exe", acPath, sizeof(acPath) - 1);
    const bool bResult = iLength > 0;
    if (!bResult) [[unlikely]]
        zAssertion::_Fail("bResult != FALSE", "bResult != FALSE", zCODE_REF);
    acPath[bResult ? iLength : 0] = 0;
    const zCTStr<char> sPath(acPath);
    if (a_psTextFileName != nullptr)
    {
        *a_psTextFileName += sPath;
        *a_psTextFileName += ".log.txt";
    }
    if (a_psL4jFileName != nullptr)
    {
        *a_psL4jFileName += sPath;
        *a_psL4jFileName += ".log.l4j";
    }
}

void zLog::RegisterOutputter(zILogOutputter& a_rOutputter)
{
    _zCLogThreadContext& rCtxt = _zLogGetThreadContext();
    zASSERT(rCtxt.m_uOutputtersCount < zUInt(_zCLogThreadContext::OutputtersCountMax));
    if (rCtxt.m_uOutputtersCount >= _zCLogThreadContext::OutputtersCountMax)
        return;
    zASSERT(rCtxt.m_apOutputters[rCtxt.m_uOutputtersCount] == 0);
    rCtxt.m_apOutputters[rCtxt.m_uOutputtersCount++] = &a_rOutputter;
}

bool zLog::UnregisterOutputter(zILogOutputter& a_rOutputter)
{
    _zCLogThreadContext& rCtxt = _zLogGetThreadContext();
    if (rCtxt.m_uOutputtersCount == 0)
        return false;
    const zUInt uLast = rCtxt.m_uOutputtersCount - 1;
    if (rCtxt.m_apOutputters[uLast] != &a_rOutputter)
    {
        // The last registered one takes the freed slot.
        zUInt uIndex = 0;
        while (uIndex < uLast && rCtxt.m_apOutputters[uIndex] != &a_rOutputter)
            ++uIndex;
        if (uIndex == uLast)
            return false;
        rCtxt.m_apOutputters[uIndex] = rCtxt.m_apOutputters[uLast];
    }
    rCtxt.m_apOutputters[uLast] = nullptr;
    rCtxt.m_uOutputtersCount = uLast;
    return true;
}

void zLog::IncMargin(zUInt a_uDelta)
{
    _zCLogThreadContext& rCtxt = _zLogGetThreadContext();
    zASSERT(rCtxt.m_uMargin < zCt::uMax - a_uDelta);
    rCtxt.m_uMargin += a_uDelta;
}

void zLog::DecMargin(zUInt a_uDelta)
{
    _zCLogThreadContext& rCtxt = _zLogGetThreadContext();
    zASSERT(rCtxt.m_uMargin >= a_uDelta);
    rCtxt.m_uMargin -= a_uDelta;
}

zUInt zLog::GetMargin()
{
    return _zLogGetThreadContext().m_uMargin;
}

void zLog::SetEnabled(bool a_bEnabled)
{
    g_bLogEnabled = a_bEnabled;
}

bool zLog::IsEnabled()
{
    return g_bLogEnabled;
}

void zLog::SetDefaultDebuggerOutputter(bool a_bOn)
{
    g_bDefaultDebuggerOutputter = a_bOn;
}

void zLog::SetDefaultConsoleOutputter(bool a_bOn)
{
    g_bDefaultConsoleOutputter = a_bOn;
}

void zLog::SetDefaultTextFileOutputter(bool a_bOn)
{
    g_bDefaultTextFileOutputter = a_bOn;
}

void zLog::SetDefaultL4jFileOutputter(bool a_bOn)
{
    g_bDefaultL4jFileOutputter = a_bOn;
}

void zLog::SetDefaultTimeStamp(bool a_bOn)
{
    g_bDefaultTimeStamp = a_bOn;
}

void zLog::_ReadTimeStampOption()
{
    const bool bWithTime = _ReadSwitch("-logtim", g_bDefaultTimeStamp);
    zCDefaultLogOutputters::GetDebugger().SetTimeStamp(bWithTime);
    zCDefaultLogOutputters::GetConsole().SetTimeStamp(bWithTime);
    zCDefaultLogOutputters::GetTextFile().SetTimeStamp(bWithTime);
}

void zLog::_RegisterDefaultOutputters()
{
    if (_ReadSwitch("-logdbg", g_bDefaultDebuggerOutputter))
        RegisterOutputter(zCDefaultLogOutputters::GetDebugger());
    if (_ReadSwitch("-logcsl", g_bDefaultConsoleOutputter))
        RegisterOutputter(zCDefaultLogOutputters::GetConsole());
    if (_ReadSwitch("-logtxt", g_bDefaultTextFileOutputter))
        RegisterOutputter(zCDefaultLogOutputters::GetTextFile());
    if (_ReadSwitch("-logl4j", g_bDefaultL4jFileOutputter))
        RegisterOutputter(zCDefaultLogOutputters::GetL4jFile());
}

void zLog::_UnregisterDefaultOutputters()
{
    UnregisterOutputter(zCDefaultLogOutputters::GetDebugger());
    UnregisterOutputter(zCDefaultLogOutputters::GetConsole());
    UnregisterOutputter(zCDefaultLogOutputters::GetTextFile());
    UnregisterOutputter(zCDefaultLogOutputters::GetL4jFile());
}

zCLogScope::zCLogScope(const zCLogData& a_rData) : m_oData(a_rData)
{
    m_sLine = c_sLogScopeBegin;
    m_sLine += a_rData.GetText();
    m_oData.SetText(m_sLine);
    zLog::_Log(m_oData);
    zLog::IncMargin(1);
}

zCLogScope::~zCLogScope()
{
    if (m_sLine.IsEmpty())
        return;
    zLog::DecMargin(1);
    static_assert(c_sLogScopeBegin.GetLength() == c_sLogScopeEnd.GetLength());
    char* szLine = m_sLine._Size(m_sLine.GetLength());
    for (zUInt uIndex = 0; uIndex < c_sLogScopeEnd.GetLength(); ++uIndex)
        szLine[uIndex] = c_sLogScopeEnd.GetBuffer()[uIndex];
    m_oData.SetText(m_sLine);
    zLog::_Log(m_oData);
}

zCLogMargin::zCLogMargin() : m_uDelta(1), m_uMarginVal(zLog::GetMargin())
{
    zLog::IncMargin(1);
}

zCLogMargin::~zCLogMargin()
{
    zLog::DecMargin(m_uDelta);
    zASSERT(m_uMarginVal == zLog::GetMargin());
}

void zCLogMargin::Inc(zUInt a_uDelta)
{
    m_uDelta += a_uDelta;
    zLog::IncMargin(a_uDelta);
}
