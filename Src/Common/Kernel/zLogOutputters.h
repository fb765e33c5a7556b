#pragma once

// The outputters: debugger (standard error), console, text file "zLog.txt" and
// log4j XML file "zLog4J.txt", the four defaults chosen at kernel start-up.

#include "Kernel/zLog.h"

class zCDebuggerLogOutputter : public zILogOutputter
{
public:
    zCDebuggerLogOutputter() : zILogOutputter(zSLogLevel::Info, false) {}
    void Log(const zCLogData& a_rData, zUInt a_uMargin) override;
    void SetWithTime(bool a_bWithTime) { m_bWithTime = a_bWithTime; }

private:
    bool m_bWithTime = false;
};

class zCConsoleLogOutputter : public zILogOutputter
{
public:
    zCConsoleLogOutputter();
    void Log(const zCLogData& a_rData, zUInt a_uMargin) override;
    void Release() override;
    void SetWithTime(bool a_bWithTime) { m_bWithTime = a_bWithTime; }
    void AcceptConsoleOnly() { m_bAcceptConsoleOnly = true; }

private:
    bool m_bWithTime = false;
    zSLogLevel::EType m_eCodeRefLevel = zSLogLevel::Error;
    zCTString<char> m_sCodeRefPrefix;
};

// Opens, appends to and closes its file for each record, so that the file is
// complete after every line.
class zCTextFileLogOutputter : public zILogOutputter
{
public:
    explicit zCTextFileLogOutputter(const zCTStr<char>& a_rsFileName = zCTStrLiteral<char>("zLog.txt"));
    void Log(const zCLogData& a_rData, zUInt a_uMargin) override;
    void Release() override;
    void SetWithTime(bool a_bWithTime) { m_bWithTime = a_bWithTime; }
    void SetTruncateOnNextOpen() { m_bTruncate = true; }
    const zCTString<char>& GetFileName() const { return m_sFileName; }

private:
    zCTString<char> m_sFileName;
    bool m_bTruncate = false;
    bool m_bWithTime = false;
};

// Writes each record as a log4j event element.
class zCL4jFileLogOutputter : public zILogOutputter
{
public:
    explicit zCL4jFileLogOutputter(const zCTStr<char>& a_rsFileName = zCTStrLiteral<char>("zLog4J.txt"));
    void Log(const zCLogData& a_rData, zUInt a_uMargin) override;
    void Release() override;
    void SetTruncateOnNextOpen() { m_bTruncate = true; }
    const zCTString<char>& GetFileName() const { return m_sFileName; }

private:
    zCTString<char> m_sFileName;
    bool m_bTruncate = false;
};

// The four static default outputters.
namespace zCDefaultLogOutputters
{
zCDebuggerLogOutputter& GetDebugger();
zCConsoleLogOutputter& GetConsole();
zCTextFileLogOutputter& GetTextFile();
zCL4jFileLogOutputter& GetL4jFile();
void Release();
} // namespace zCDefaultLogOutputters
