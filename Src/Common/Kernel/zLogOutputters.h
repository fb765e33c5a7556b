#pragma once

// The outputters: debugger (standard error), console, text file "zLog.txt" and
// log4j XML file "zLog4J.txt", the four defaults chosen at kernel start-up, and
// the count outputter, which only counts records by level.

#include "Kernel/zLog.h"

class zCDebuggerLogOutputter : public zILogOutputter
{
public:
    zCDebuggerLogOutputter() : zILogOutputter(zSLogLevel::Info, false) {}
    void Log(const zCLogData& a_rData, zUInt a_uMargin) override;
};

class zCConsoleLogOutputter : public zILogOutputter
{
public:
    zCConsoleLogOutputter();
    void Log(const zCLogData& a_rData, zUInt a_uMargin) override;
    void Release() override;
    // Also takes the records marked for the selected outputters only.
    void EnableSelectedRecords() { m_bAcceptConsoleOnly = true; }

private:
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
    void SetTruncateOnNextOpen() { m_bTruncate = true; }
    const zCTString<char>& GetFileName() const { return m_sFileName; }

private:
    zCTString<char> m_sFileName;
    bool m_bTruncate = false;
};

// Writes each record as a log4j event element. The file is a sequence of event
// elements without a root, for a reader that includes it in its own document.
// Every text is made safe for XML: invalid UTF-8 and characters XML cannot hold
// become U+FFFD, attribute texts are escaped, and a "]]>" in a message is split
// across two CDATA sections.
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

// Counts the records of each level; records for the console only are not counted.
class zCCountLogOutputter : public zILogOutputter
{
public:
    zCCountLogOutputter() = default;
    void Log(const zCLogData& a_rData, zUInt a_uMargin) override;
    zUInt GetCount(zSLogLevel::EType a_eLevel) const { return m_auCounts[zUInt(a_eLevel) % zSLogLevel::_Count]; }
    void Reset();

private:
    zUInt m_auCounts[zSLogLevel::_Count] = {};
};

class zIDocWriter;

// Writes the Warn, Error and Fatal records of the calling thread into a document
// while it lives (registered on construction, removed on destruction). The
// writer must outlive it.
class zCHtmlDocWriterLogOutputter : public zILogOutputter
{
public:
    explicit zCHtmlDocWriterLogOutputter(zIDocWriter& a_rDocWriter);
    ~zCHtmlDocWriterLogOutputter() override;
    zCHtmlDocWriterLogOutputter(const zCHtmlDocWriterLogOutputter&) = delete;
    zCHtmlDocWriterLogOutputter& operator=(const zCHtmlDocWriterLogOutputter&) = delete;
    void Log(const zCLogData& a_rData, zUInt a_uMargin) override;

private:
    zIDocWriter* m_pDocWriter;
};

// Appends a text as XML character data (a_bAttribute false: for a CDATA section)
// or as an attribute value.
void _zAppendXmlSafeText(zCTString<char>& a_rsOut, const zCTStr<char>& a_rsText, bool a_bAttribute);

// The four static default outputters.
namespace zCDefaultLogOutputters
{
zCDebuggerLogOutputter& GetDebugger();
zCConsoleLogOutputter& GetConsole();
zCTextFileLogOutputter& GetTextFile();
zCL4jFileLogOutputter& GetL4jFile();
void Release();
} // namespace zCDefaultLogOutputters
