#include "Kernel/zLogOutputters.h"

#include "Kernel/zConsole.h"
#include "Kernel/zDebugger.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace
{
zCDebuggerLogOutputter g_oDebuggerLogOutputter;
zCConsoleLogOutputter g_oConsoleLogOutputter;
zCTextFileLogOutputter g_oTextFileLogOutputter;
zCL4jFileLogOutputter g_oL4jFileLogOutputter;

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

void zCDebuggerLogOutputter::Log(const zCLogData& a_rData, zUInt a_uMargin)
{
    zCTString<char> sLine;
    _BuildLine(a_rData, a_uMargin, m_bWithTime, true, sLine);
    zCTString<char> sPlace;
    sPlace.AddPrint("%s(%d) ", a_rData.GetCodeRef().GetFile() ? a_rData.GetCodeRef().GetFile() : "",
                    int(a_rData.GetCodeRef().GetLine()));
    zDebugger::Print(sPlace.GetBuffer());
    zDebugger::Print(sLine.GetBuffer());
}

zCConsoleLogOutputter::zCConsoleLogOutputter()
    : zILogOutputter(zSLogLevel::Debug, true), m_sCodeRefPrefix(zCTStrLiteral<char>("            <coderef> "))
{
}

void zCConsoleLogOutputter::Log(const zCLogData& a_rData, zUInt a_uMargin)
{
    zCTString<char> sLine;
    _BuildLine(a_rData, a_uMargin, m_bWithTime, true, sLine);
    const char* szFunction = a_rData.GetCodeRef().GetFunction() ? a_rData.GetCodeRef().GetFunction() : "";
    const bool bWithCodeRef =
        a_rData.GetLevel() >= m_eCodeRefLevel && std::strstr(szFunction, "zErrorStatus::") == nullptr;
    zConsole::Lock();
    zConsole::Print(sLine.GetBuffer());
    if (bWithCodeRef)
    {
        zCTString<char> sCodeRef;
        for (zUInt uBlank = 0; uBlank < 2 * a_uMargin && uBlank < 152; ++uBlank)
            sCodeRef += ' ';
        sCodeRef += m_sCodeRefPrefix;
        a_rData.GetCodeRef().AppendText(sCodeRef);
        sCodeRef += '\n';
        zConsole::Print(sCodeRef.GetBuffer());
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
    _BuildLine(a_rData, a_uMargin, m_bWithTime, true, sLine);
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
    std::fprintf(pFile, "<log4j:event logger=\"%s\" timestamp=\"%d\" level=\"%s\" thread=\"main\">\n",
                 sLogger.GetBuffer(), int(std::time(nullptr)), zSLogLevel::GetL4jName(a_rData.GetLevel()).GetBuffer());
    zCTString<char> sText(a_rData.GetText());
    std::fprintf(pFile, "  <log4j:message><![CDATA[%s]]></log4j:message>\n", sText.GetBuffer());
    std::fprintf(pFile, "  <log4j:locationInfo class=\"%s\" method=\"%s\" file=\"%s\" line=\"%u\"/>\n",
                 sClass.GetBuffer(), sMethod.GetBuffer(), rCodeRef.GetFile() ? rCodeRef.GetFile() : "",
                 unsigned(rCodeRef.GetLine()));
    std::fputs("</log4j:event>\n", pFile);
    std::fclose(pFile);
}

void zCL4jFileLogOutputter::Release()
{
    m_sFileName.Clear();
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
