#pragma once

// The log. A record (channel, level, line end, code reference, text) goes to
// zLog::_Log, which drops it when the log is off or its channel is inactive, and
// otherwise hands it to every outputter of the calling thread's context whose
// minimum level it reaches.

#include "Kernel/zCContextStack.h"
#include "Kernel/zCTGlobalListNode.h"
#include "Kernel/zSLogLevel.h"
#include "Kernel/zStringFormat.h"

class zCLogChannel;
zDECLARE_GLOBAL_NODE_LIST(zCLogChannel, 0)

    // A named switch every record names; records of an inactive channel are dropped.
    class zCLogChannel : public zCTGlobalListNode<zCLogChannel, 0>
{
public:
    // Registered at the front of the global channel list; the parent is "General".
    zCLogChannel(const zCTStr<char>& a_rsName, bool a_bActive);
    zCLogChannel(zCLogChannel* a_pParent, const zCTStr<char>& a_rsName, bool a_bActive);
    zCLogChannel(const zCLogChannel&) = delete;
    zCLogChannel& operator=(const zCLogChannel&) = delete;

    const zCTString<char>& GetName() const { return m_sName; }
    zCLogChannel* GetParent() const { return m_pParent; }
    bool IsActive() const { return m_bActive; }
    void SetActive(bool a_bActive) { m_bActive = a_bActive; }
    // The names of the ancestors below the root, then its own, without separator.
    void GetFullName(zCTString<char>& a_rsOut) const;

    // The root channel, "General".
    static zCLogChannel& GetGeneral();

private:
    zCLogChannel* m_pParent;
    zCTString<char> m_sName;
    zCTString<char> m_sSecondName;
    bool m_bActive;
};

extern zCLogChannel g_oLogChannelGeneral;

class zCLogData
{
public:
    zCLogData();
    explicit zCLogData(zCLogChannel* a_pChannel);
    zCLogData(const zCLogData& a_rData);
    zCLogData& operator=(const zCLogData&) = delete;

    zCLogData& SetChannel(zCLogChannel* a_pChannel)
    {
        m_pChannel = a_pChannel;
        return *this;
    }
    zCLogData& SetLevel(zSLogLevel::EType a_eLevel)
    {
        m_eLevel = a_eLevel;
        return *this;
    }
    zCLogData& SetCodeRef(const zCCodeRef& a_rCodeRef)
    {
        m_oCodeRef = a_rCodeRef;
        return *this;
    }
    zCLogData& SetText(const zCTStr<char>& a_rsText)
    {
        m_sText = a_rsText;
        return *this;
    }
    template <zSizeT t_stLength>
    zCLogData& SetText(const char (&a_acBuffer)[t_stLength])
    {
        zASSERT(a_acBuffer[t_stLength - 1] == 0);
        m_sText = zCTStrLiteral<char>(a_acBuffer);
        return *this;
    }
    zCLogData& SetTextPrint(const char* a_szFormat, ...);
    zCLogData& SetConsoleOnly()
    {
        m_bConsoleOnly = true;
        return *this;
    }
    zCLogData& SetEndOfLineCr()
    {
        m_eEndOfLine = zSLogEndOfLine::Cr;
        return *this;
    }

    zCLogChannel* GetChannel() const { return m_pChannel; }
    zSLogLevel::EType GetLevel() const { return m_eLevel; }
    zSLogEndOfLine::EType GetEndOfLine() const { return m_eEndOfLine; }
    bool IsConsoleOnly() const { return m_bConsoleOnly; }
    const zCCodeRef& GetCodeRef() const { return m_oCodeRef; }
    const zCTStr<char>& GetText() const { return m_sText; }
    zCTString<char>& GetOwnedText() { return m_sOwnedText; }

    zCLogChannel* m_pChannel;
    zSLogLevel::EType m_eLevel = zSLogLevel::_Count;
    zSLogEndOfLine::EType m_eEndOfLine = zSLogEndOfLine::Lf;
    bool m_bConsoleOnly = false;
    zCCodeRef m_oCodeRef;
    zCTStr<char> m_sText;
    zCTString<char> m_sOwnedText;
};

// Writes records somewhere. The log calls Log only for records that pass the
// outputter's minimum level and console-only acceptance.
class zILogOutputter
{
public:
    zILogOutputter() = default;
    zILogOutputter(zSLogLevel::EType a_eMinLevel, bool a_bAcceptConsoleOnly)
        : m_eMinLevel(a_eMinLevel), m_bAcceptConsoleOnly(a_bAcceptConsoleOnly)
    {
    }
    virtual ~zILogOutputter() = default;
    virtual void Log(const zCLogData& a_rData, zUInt a_uMargin) = 0;
    // Gives back the memory of the outputter's strings.
    virtual void Release() {}

    zSLogLevel::EType GetMinLevel() const { return m_eMinLevel; }
    void SetMinLevel(zSLogLevel::EType a_eMinLevel) { m_eMinLevel = a_eMinLevel; }
    bool AcceptsConsoleOnly() const { return m_bAcceptConsoleOnly; }
    // Each line starts with the time (the outputters that write lines).
    void SetTimeStamp(bool a_bTimeStamp) { m_bTimeStamp = a_bTimeStamp; }
    bool HasTimeStamp() const { return m_bTimeStamp; }

    // One line: time stamp, level prefix and " | ", context-stack texts, margin,
    // text, line end.
    static void _BuildLine(const zCLogData& a_rData, zUInt a_uMargin, bool a_bWithTime, bool a_bWithLevel,
                           zCTString<char>& a_rsOut);

protected:
    zSLogLevel::EType m_eMinLevel = zSLogLevel::Info;
    bool m_bAcceptConsoleOnly = false;
    bool m_bTimeStamp = false;
};

// The log context of one thread: its context stack, its outputters (the first
// slots; the context does not own them) and its indentation.
class _zCLogThreadContext
{
public:
    static constexpr zUInt OutputtersCountMax = 8;

    zCContextStack m_oContextStack;
    zILogOutputter* m_apOutputters[OutputtersCountMax] = {};
    zUInt m_uOutputtersCount = 0;
    zUInt m_uMargin = 0;
};

extern _zCLogThreadContext g_oLogMainThreadContext;

namespace zLog
{
void _Log(const zCLogData& a_rData);
// Whether a record of that channel and level would reach an outputter of the
// calling thread; lets callers skip building texts nobody reads.
bool _IsLogged(const zCLogChannel* a_pChannel, zSLogLevel::EType a_eLevel);

void RegisterOutputter(zILogOutputter& a_rOutputter);
bool UnregisterOutputter(zILogOutputter& a_rOutputter);
void IncMargin(zUInt a_uDelta);
void DecMargin(zUInt a_uDelta);
zUInt GetMargin();
_zCLogThreadContext& _zLogGetThreadContext();
bool HasThreadContext();
// The calling thread's context-stack texts, each non-empty one followed by the
// separator.
void AppendContextStack(zCTString<char>& a_rsOut, const zCTStr<char>& a_rsSeparator,
                        const zCContextStackLogContext& a_rLogContext);
// A thread other than the main one gets its own context, starting with the
// outputters the main thread has at that moment.
_zCLogThreadContext& ThreadInitialize();
void ThreadTerminate();
// The program file's path followed by ".log.txt" and ".log.l4j"; either may be null.
void GetDefaultLogFileNames(zCTString<char>* a_psTextFileName, zCTString<char>* a_psL4jFileName);

void SetEnabled(bool a_bEnabled);
bool IsEnabled();
void SetDefaultDebuggerOutputter(bool a_bOn);
void SetDefaultConsoleOutputter(bool a_bOn);
void SetDefaultTextFileOutputter(bool a_bOn);
void SetDefaultL4jFileOutputter(bool a_bOn);
void SetDefaultTimeStamp(bool a_bOn);

// Kernel start-up and shutdown: the "-logtim" switch, then the default outputters
// chosen by "-logdbg", "-logcsl", "-logtxt" and "-logl4j".
void _ReadTimeStampOption();
void _RegisterDefaultOutputters();
void _UnregisterDefaultOutputters();

template <class... t_Args>
void _LogFormat(zCLogChannel* a_pChannel, zSLogLevel::EType a_eLevel, const zCCodeRef& a_rCodeRef,
                const char* a_szFormat, const t_Args&... a_rArgs)
{
    if (!_IsLogged(a_pChannel, a_eLevel))
        return;
    zCLogData oData(a_pChannel);
    oData.SetLevel(a_eLevel).SetCodeRef(a_rCodeRef);
    if constexpr (sizeof...(t_Args) == 0)
    {
        oData.SetText(zCTStr<char>(a_szFormat));
    }
    else
    {
        zStringFormat(oData.GetOwnedText(), a_szFormat, a_rArgs...);
        oData.SetText(oData.GetOwnedText());
    }
    _Log(oData);
}
} // namespace zLog

// Log a "{}" formatted line at the call site.
#define zLOG_CHANNEL(channel, level, ...) zLog::_LogFormat(&(channel), (level), zCODE_REF, __VA_ARGS__)
#define zLOG(level, ...) zLOG_CHANNEL(g_oLogChannelGeneral, level, __VA_ARGS__)
#define zLOG_TRACE(...) zLOG(zSLogLevel::Trace, __VA_ARGS__)
#define zLOG_DEBUG(...) zLOG(zSLogLevel::Debug, __VA_ARGS__)
#define zLOG_INFO(...) zLOG(zSLogLevel::Info, __VA_ARGS__)
#define zLOG_WARN(...) zLOG(zSLogLevel::Warn, __VA_ARGS__)
#define zLOG_ERROR(...) zLOG(zSLogLevel::Error, __VA_ARGS__)
#define zLOG_FATAL(...) zLOG(zSLogLevel::Fatal, __VA_ARGS__)

// Logs a begin line, indents everything logged inside by one level and logs the
// matching end line.
class zCLogScope
{
public:
    zCLogScope() : m_oData(nullptr) {}
    explicit zCLogScope(const zCLogData& a_rData);
    virtual ~zCLogScope();
    zCLogScope(const zCLogScope&) = delete;
    zCLogScope& operator=(const zCLogScope&) = delete;

    static constexpr zCTStrLiteral<char> c_sLogScopeBegin{"-> "};
    static constexpr zCTStrLiteral<char> c_sLogScopeEnd{"<- "};

private:
    zCLogData m_oData;
    zCTString<char> m_sLine;
};

// Indents what is logged while it lives.
class zCLogMargin
{
public:
    zCLogMargin();
    ~zCLogMargin();
    zCLogMargin(const zCLogMargin&) = delete;
    zCLogMargin& operator=(const zCLogMargin&) = delete;
    void Inc(zUInt a_uDelta);

private:
    zUInt m_uDelta;
    zUInt m_uMarginVal;
};
