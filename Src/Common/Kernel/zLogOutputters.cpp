#include "Kernel/zLogOutputters.h"

#include "Kernel/zCColor.h"
#include "Kernel/zIDocWriter.h"

#include "Kernel/zConsole.h"
#include "Kernel/zDebugger.h"
#include "Kernel/zSUnicode.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace
{
zCDebuggerLogOutputter g_oDebuggerLogOutputter;
zCConsoleLogOutputter g_oConsoleLogOutputter;
zCTextFileLogOutputter g_oTextFileLogOutputter;
zCL4jFileLogOutputter g_oL4jFileLogOutputter;

const zCColor c_aoLevelColors[zSLogLevel::_Count] = {
    zCColor(1.0f, 1.0f, 1.0f, 1.0f), zCColor(0.0f, 1.0f, 1.0f, 1.0f), zCColor(0.0f, 1.0f, 0.0f, 1.0f),
    zCColor(1.0f, 1.0f, 0.0f, 1.0f), zCColor(1.0f, 0.0f, 0.0f, 1.0f), zCColor(1.0f, 0.0f, 0.0f, 1.0f),
};
const zCColor c_oCodeRefColor(0.5f, 0.5f, 0.5f, 1.0f);

// Records of the error-stack reports already tell their places in their lines.
bool _IsErrorStatusFunction(const char* a_szFunction)
{
    // The first form is the one the system was written for; the second is this
    // compiler's spelling of the same functions.
    return zStrNCmp(a_szFunction, "void __cdecl zErrorStatus::", 27) == 0 ||
           zStrNCmp(a_szFunction, "void zErrorStatus::", 19) == 0;
}

void _AppendXmlCodepoint(zCTString<char>& a_rsOut, zUInt32 a_u32Codepoint, bool a_bAttribute)
{
    const bool bXmlChar = a_u32Codepoint == 0x9 || a_u32Codepoint == 0xA || a_u32Codepoint == 0xD ||
                          (a_u32Codepoint >= 0x20 && a_u32Codepoint <= 0xD7FF) ||
                          (a_u32Codepoint >= 0xE000 && a_u32Codepoint <= 0xFFFD) ||
                          (a_u32Codepoint >= 0x10000 && a_u32Codepoint <= 0x10FFFF);
    if (!bXmlChar)
    {
        zSUnicode::EncodeToUtf8(a_rsOut, 0xFFFD);
        return;
    }
    if (a_bAttribute)
    {
        switch (a_u32Codepoint)
        {
        case '&':
            a_rsOut += "&amp;";
            return;
        case '<':
            a_rsOut += "&lt;";
            return;
        case '>':
            a_rsOut += "&gt;";
            return;
        case '"':
            a_rsOut += "&quot;";
            return;
        case '\'':
            a_rsOut += "&apos;";
            return;
        case '\t':
            a_rsOut += "&#9;";
            return;
        case '\n':
            a_rsOut += "&#10;";
            return;
        case '\r':
            a_rsOut += "&#13;";
            return;
        default:
            break;
        }
    }
    else if (a_u32Codepoint == '>')
    {
        // "]]>" would end the section: close it before the ">" and open another.
        const zUInt uLength = a_rsOut.GetLength();
        if (uLength >= 2 && a_rsOut.GetBuffer()[uLength - 1] == ']' && a_rsOut.GetBuffer()[uLength - 2] == ']')
            a_rsOut += "]]><![CDATA[";
    }
    if (a_u32Codepoint < 0x80)
        a_rsOut += char(a_u32Codepoint);
    else
        zSUnicode::EncodeToUtf8(a_rsOut, a_u32Codepoint);
}

FILE* _OpenLogFile(const zCTString<char>& a_rsFileName, bool& a_rbTruncate)
{
    if (a_rsFileName.IsEmpty())
        return nullptr;
    FILE* pFile = std::fopen(a_rsFileName.GetBuffer(), a_rbTruncate ? "w+" : "a");
    a_rbTruncate = false;
    return pFile;
}

void _ReplaceAll(zCTString<char>& a_rsText, const char* a_szPattern, const char* a_szBy)
{
    const zUInt uPatternLength = zUInt(std::strlen(a_szPattern));
    zCTString<char> sResult;
    const char* szText = a_rsText.GetBuffer();
    while (const char* szFound = std::strstr(szText, a_szPattern))
    {
        if (szFound != szText)
            sResult += zCTStr<char>(szText, zUInt(szFound - szText), 0, 1);
        sResult += zCTStr<char>(a_szBy);
        szText = szFound + uPatternLength;
    }
    if (*szText != 0)
        sResult += zCTStr<char>(szText);
    a_rsText = sResult;
}

// The logger name of a source path: what follows "\src\", without unity-build
// folders and extensions, separators turned into points.
void _BuildLoggerName(const char* a_szFile, zCTString<char>& a_rsOut)
{
    const char* szFile = a_szFile ? a_szFile : "";
    const char* szSrc = std::strstr(szFile, "\\src\\");
    if (szSrc == nullptr)
    {
        a_rsOut = zCTStr<char>(szFile);
        return;
    }
    a_rsOut = zCTStr<char>(szSrc + 5);
    _ReplaceAll(a_rsOut, "_ubercpp\\", "");
    _ReplaceAll(a_rsOut, "\\..", "");
    _ReplaceAll(a_rsOut, ".cxx", "");
    _ReplaceAll(a_rsOut, ".cpp", "");
    _ReplaceAll(a_rsOut, ".h", "");
    _ReplaceAll(a_rsOut, ".hpp", "");
    _ReplaceAll(a_rsOut, "\\", ".");
    _ReplaceAll(a_rsOut, "/", ".");
}
} // namespace

void _zAppendXmlSafeText(zCTString<char>& a_rsOut, const zCTStr<char>& a_rsText, bool a_bAttribute)
{
    const char* pcText = a_rsText.GetBuffer();
    const zUInt uLength = a_rsText.GetLength();
    zUInt32 u32State = zSUnicode::UTF8_ACCEPT;
    zUInt32 u32Codepoint = 0;
    for (zUInt uIndex = 0; uIndex < uLength; ++uIndex)
    {
        const zUInt32 u32PreviousState = u32State;
        zSUnicode::DecodeUtf8Step(u32State, u32Codepoint, zUInt8(pcText[uIndex]));
        if (u32State == zSUnicode::UTF8_ACCEPT)
        {
            _AppendXmlCodepoint(a_rsOut, u32Codepoint, a_bAttribute);
        }
        else if (u32State == zSUnicode::UTF8_REJECT)
        {
            zSUnicode::EncodeToUtf8(a_rsOut, 0xFFFD);
            u32State = zSUnicode::UTF8_ACCEPT;
            // A byte that broke a sequence may start the next one.
            if (u32PreviousState != zSUnicode::UTF8_ACCEPT)
                --uIndex;
        }
    }
    if (u32State != zSUnicode::UTF8_ACCEPT)
        zSUnicode::EncodeToUtf8(a_rsOut, 0xFFFD);
}

void zCDebuggerLogOutputter::Log(const zCLogData& a_rData, zUInt a_uMargin)
{
    zCTString<char> sLine;
    _BuildLine(a_rData, a_uMargin, m_bTimeStamp, true, sLine);
    zDebugger::PrintCodeRef(a_rData.GetCodeRef(), false);
    zDebugger::Print(sLine.GetBuffer());
}

zCConsoleLogOutputter::zCConsoleLogOutputter()
    : zILogOutputter(zSLogLevel::Debug, true), m_sCodeRefPrefix(zCTStrLiteral<char>("            <coderef> "))
{
}

void zCConsoleLogOutputter::Log(const zCLogData& a_rData, zUInt a_uMargin)
{
    zCTString<char> sLine;
    _BuildLine(a_rData, a_uMargin, m_bTimeStamp, true, sLine);
    const char* szFunction = a_rData.GetCodeRef().GetFunction() ? a_rData.GetCodeRef().GetFunction() : "";
    const zUInt uLevel = zUInt(a_rData.GetLevel());
    // Both lines of a record stay together: the console lock is recursive.
    zConsole::Lock();
    zConsole::Print(c_aoLevelColors[uLevel < zSLogLevel::_Count ? uLevel : 0], sLine.GetBuffer());
    if (a_rData.GetLevel() >= m_eCodeRefLevel && !_IsErrorStatusFunction(szFunction))
    {
        zCTString<char> sCodeRef;
        const zUInt uBlanks = 2 * a_uMargin < 152 ? 2 * a_uMargin : 152;
        for (zUInt uBlank = 0; uBlank < uBlanks; ++uBlank)
            sCodeRef += ' ';
        sCodeRef += m_sCodeRefPrefix;
        a_rData.GetCodeRef().AppendText(sCodeRef);
        sCodeRef += '\n';
        zConsole::Print(c_oCodeRefColor, sCodeRef.GetBuffer());
    }
    zConsole::Unlock();
}

void zCConsoleLogOutputter::Release()
{
    m_sCodeRefPrefix.Clear();
}

zCTextFileLogOutputter::zCTextFileLogOutputter(const zCTStr<char>& a_rsFileName)
    : zILogOutputter(zSLogLevel::Info, false), m_sFileName(a_rsFileName)
{
}

void zCTextFileLogOutputter::Log(const zCLogData& a_rData, zUInt a_uMargin)
{
    zCTString<char> sLine;
    _BuildLine(a_rData, a_uMargin, m_bTimeStamp, true, sLine);
    if (FILE* pFile = _OpenLogFile(m_sFileName, m_bTruncate))
    {
        std::fputs(sLine.GetBuffer(), pFile);
        std::fclose(pFile);
    }
}

void zCTextFileLogOutputter::Release()
{
    m_sFileName.Clear();
}

zCL4jFileLogOutputter::zCL4jFileLogOutputter(const zCTStr<char>& a_rsFileName)
    : zILogOutputter(zSLogLevel::Info, false), m_sFileName(a_rsFileName)
{
}

void zCL4jFileLogOutputter::Log(const zCLogData& a_rData, zUInt)
{
    FILE* pFile = _OpenLogFile(m_sFileName, m_bTruncate);
    if (pFile == nullptr)
        return;
    const zCCodeRef& rCodeRef = a_rData.GetCodeRef();
    zCTString<char> sLogger;
    _BuildLoggerName(rCodeRef.GetFile(), sLogger);
    zCTString<char> sMethod;
    zCCodeRef::AppendSimplifiedSignature(sMethod, rCodeRef.GetFunction());
    zCTString<char> sClass;
    rCodeRef.AppendClassName(sClass);
    const zCTStr<char> sFile(rCodeRef.GetFile() ? rCodeRef.GetFile() : "");

    zCTString<char> sEvent("<log4j:event logger=\"");
    _zAppendXmlSafeText(sEvent, sLogger, true);
    sEvent.AddPrint("\" timestamp=\"%d\" level=\"%s\" thread=\"main\">\n", int(std::time(nullptr)),
                    zSLogLevel::GetL4jName(a_rData.GetLevel()).GetBuffer());
    sEvent += "  <log4j:message><![CDATA[";
    _zAppendXmlSafeText(sEvent, a_rData.GetText(), false);
    sEvent += "]]></log4j:message>\n  <log4j:locationInfo class=\"";
    _zAppendXmlSafeText(sEvent, sClass, true);
    sEvent += "\" method=\"";
    _zAppendXmlSafeText(sEvent, sMethod, true);
    sEvent += "\" file=\"";
    _zAppendXmlSafeText(sEvent, sFile, true);
    sEvent.AddPrint("\" line=\"%u\"/>\n</log4j:event>\n", unsigned(rCodeRef.GetLine()));
    std::fputs(sEvent.GetBuffer(), pFile);
    std::fclose(pFile);
}

void zCL4jFileLogOutputter::Release()
{
    m_sFileName.Clear();
}

zCHtmlDocWriterLogOutputter::zCHtmlDocWriterLogOutputter(zIDocWriter& a_rDocWriter)
    : zILogOutputter(zSLogLevel::Info, false), m_pDocWriter(&a_rDocWriter)
{
    zLog::RegisterOutputter(*this);
}

zCHtmlDocWriterLogOutputter::~zCHtmlDocWriterLogOutputter()
{
    zLog::UnregisterOutputter(*this);
}

void zCHtmlDocWriterLogOutputter::Log(const zCLogData& a_rData, zUInt)
{
    // Info passes the minimum level but only warnings and worse go into documents.
    if (a_rData.GetLevel() < zSLogLevel::Warn)
        return;
    zCTString<char> sLine;
    _BuildLine(a_rData, 0, false, true, sLine);
    static const zCColor c_oErrorColor(0.5f, 0.0f, 0.0f, 1.0f);
    m_pDocWriter->Text(sLine, a_rData.GetLevel() >= zSLogLevel::Error ? &c_oErrorColor : nullptr);
}

void zCCountLogOutputter::Log(const zCLogData& a_rData, zUInt)
{
    if (a_rData.IsConsoleOnly())
        return;
    zASSERT(zUInt(a_rData.m_eLevel) < zUInt(zArrayLength(m_auCounts)));
    if (zUInt(a_rData.m_eLevel) < zArrayLength(m_auCounts))
        ++m_auCounts[a_rData.m_eLevel];
}

void zCCountLogOutputter::Reset()
{
    for (zUInt& ruCount : m_auCounts)
        ruCount = 0;
}

zCDebuggerLogOutputter& zCDefaultLogOutputters::GetDebugger()
{
    return g_oDebuggerLogOutputter;
}

zCConsoleLogOutputter& zCDefaultLogOutputters::GetConsole()
{
    return g_oConsoleLogOutputter;
}

zCTextFileLogOutputter& zCDefaultLogOutputters::GetTextFile()
{
    return g_oTextFileLogOutputter;
}

zCL4jFileLogOutputter& zCDefaultLogOutputters::GetL4jFile()
{
    return g_oL4jFileLogOutputter;
}

void zCDefaultLogOutputters::Release()
{
    g_oConsoleLogOutputter.Release();
    g_oTextFileLogOutputter.Release();
    g_oL4jFileLogOutputter.Release();
}
