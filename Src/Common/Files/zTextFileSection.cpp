#include "Files/zTextFileSection.h"

#include "Files/zDirectory.h"
#include "Files/zFile.h"
#include "Kernel/zApplication.h"
#include "Kernel/zAssert.h"
#include "Kernel/zDebugger.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zFilePath.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zWindows.h"

namespace
{
constexpr zCTStrLiteral<char> c_sVisualizerInsertBefore(
    "; This section lets you define your own errors for the HRESULT display");
// The engine's rules for the debugger, and the label of their section.
constexpr zCTStrLiteral<char> c_sVisualizerRulesFileName("..\\..\\VisualStudio\\zEngineAutoExp.dat");
constexpr zCTStrLiteral<char> c_sVisualizerSectionName(";zEngineVisualizers");

zCTStr<char> _Part(const zCTStr<char>& a_sText, zUInt a_uStart, zUInt a_uEnd)
{
    return zCTStr<char>(a_sText.GetBuffer() + a_uStart, a_uEnd - a_uStart, 0, 1);
}

zCStatus _WriteSection(const zCTStr<char>& a_sFileName, const zCTStr<char>& a_sText, bool a_bForceWritable)
{
    if (zFileIsReadOnly(a_sFileName))
    {
        if (!a_bForceWritable)
            return _zStartError(zCODE_REF,
                                zCTString<char>("File '{0}' is read-only, and it should not be bypassed", a_sFileName));
        if (zSetFileReadOnly(a_sFileName, false).IsFailure())
            return _zAddErrorLine(zCODE_REF, zCTString<char>("Could not change file '{0}' to writable", a_sFileName));
    }
    return zWriteTextFile(a_sFileName, a_sText);
}

// While a debugger is attached, its visualizer file follows the engine's rules.
void _InitTermVisualizerRules(bool a_bInit)
{
    if (!a_bInit || zIApplication::GetSinglePtr() == nullptr || !zDebugger::IsAttached())
        return;
    zCTString<char> sFileName;
    zPlatform::GetExecutableDirectory(sFileName);
    sFileName += c_sVisualizerRulesFileName;
    zCTString<char> sRules;
    if (zGetTextFileContentS(sFileName, sRules).IsFailure() ||
        zWindows::SetAutoExpandVisualizerSection(c_sVisualizerSectionName, sRules).IsFailure())
        _zSilentError();
}

zCGlobalFunction g_oVisualizerRulesFunction(&_InitTermVisualizerRules, 3000);
} // namespace

zCStatus zInsertTextFileSection(const zCTStr<char>& a_sFileName, const zCTStr<char>& a_sSectionStart,
                                const zCTStr<char>& a_sSectionEnd, const zCTStr<char>& a_sContent,
                                const zCTStr<char>& a_sInsertBefore, bool a_bForceWritable)
{
    zASSERT(a_sFileName.IsNotEmpty() && a_sFileName.GetLast() != zFilePath::c_cSeparator);
    zASSERT(a_sSectionStart.IsNotEmpty() && a_sSectionEnd.IsNotEmpty() && a_sSectionStart != a_sSectionEnd);
    zCTString<char> sOld;
    if (zGetTextFileContentS(a_sFileName, sOld).IsFailure())
    {
        zCTString<char> sLine;
        sLine.AddPrint("Error reading text file old content from '%s'", zCTString<char>(a_sFileName).GetBuffer());
        return _zAddErrorLine(zCODE_REF, sLine);
    }
    const zUInt uStart = sOld.FindFirstIndex(a_sSectionStart);
    const zUInt uEnd = sOld.FindFirstIndex(a_sSectionEnd);
    // The file comes from outside: markers that do not make one section are an
    // error, not a broken precondition.
    if ((uStart == zCt::uMax) != (uEnd == zCt::uMax) || (uStart != zCt::uMax && uEnd < uStart))
        return _zStartError(zCODE_REF,
                            zCTString<char>("File '{0}' holds a broken section '{1}'", a_sFileName, a_sSectionStart));
    zUInt uBefore = sOld.GetLength();
    zUInt uAfter = sOld.GetLength();
    if (uStart != zCt::uMax)
    {
        uBefore = uStart;
        uAfter = uEnd + a_sSectionEnd.GetLength();
    }
    else if (a_sInsertBefore.IsNotEmpty())
    {
        // An insert-before text that the file lacks puts the section at the end.
        const zUInt uInsert = sOld.FindFirstIndex(a_sInsertBefore);
        if (uInsert != zCt::uMax)
            uBefore = uAfter = uInsert;
    }
    zCTString<char> sNew(_Part(sOld, 0, uBefore));
    sNew += a_sSectionStart;
    sNew += a_sContent;
    sNew += a_sSectionEnd;
    sNew += _Part(sOld, uAfter, sOld.GetLength());
    if (uStart != zCt::uMax && sNew == sOld)
        return zSuccess;
    return _WriteSection(a_sFileName, sNew, a_bForceWritable);
}

zCStatus zInsertTextFileNamedSection(const zCTStr<char>& a_sFileName, const zCTStr<char>& a_sSectionName,
                                     const zCTStr<char>& a_sContent, const zCTStr<char>& a_sInsertBefore,
                                     bool a_bForceWritable)
{
    zCTString<char> sStart(a_sSectionName);
    sStart += "Start\r\n";
    zCTString<char> sEnd(a_sSectionName);
    sEnd += "End\r\n";
    return zInsertTextFileSection(a_sFileName, sStart, sEnd, a_sContent, a_sInsertBefore, a_bForceWritable);
}

zCStatus zWindows::SetAutoExpandVisualizerSection(const zCTStr<char>& a_sSectionName, const zCTStr<char>& a_sContent)
{
    zCTString<char> sFileName;
    if (zPlatform::GetEnvVariable("VS140COMNTOOLS", sFileName))
    {
        // A value of another form names no known place: nothing to update.
        if (!sFileName.EndsWith(zCTStrLiteral<char>("\\Common7\\Tools\\")))
            return zSuccess;
        sFileName = zCTStr<char>(sFileName.GetBuffer(), sFileName.GetLength() - 6, 0, 1);
    }
    else
        sFileName = "C:\\Program Files (x86)\\Microsoft Visual Studio 14.0\\Common7\\";
    sFileName += "Packages\\Debugger\\autoexp.dat";
    if (!zFile::GetFileExists(sFileName))
        return zSuccess;
    return zInsertTextFileNamedSection(sFileName, a_sSectionName, a_sContent, c_sVisualizerInsertBefore, true);
}

zCStatus zWindows::SetVisualAssistHeaderSection(const zCTStr<char>& a_sSectionName, const zCTStr<char>& a_sContent)
{
    const bool bOld = GetVersion().m_u16Major < 6;
    zCTString<char> sFileName(bOld ? "C:\\Documents and Settings\\" : "C:\\Users\\");
    if (GetUserName(sFileName).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error getting Windows username");
    sFileName +=
        bOld ? "\\Application Data\\VisualAssist\\Misc\\StdAfx.h" : "\\AppData\\Roaming\\VisualAssist\\Misc\\StdAfx.h";
    if (!zFile::GetFileExists(sFileName))
    {
        constexpr zCTStrLiteral<char> c_sOriginal("C:\\Program Files (x86)\\Visual Assist X\\Misc\\StdAfx.h");
        if (!zFile::GetFileExists(c_sOriginal))
            return _zStartError(
                zCODE_REF, zCTString<char>("Could not find original Visual Assist header file at '{0}'", c_sOriginal));
        if (zFile::CopyFile(c_sOriginal, sFileName, false).IsFailure())
            return _zAddErrorLine(zCODE_REF, "Could not copy file Visual Assist header file");
    }
    zCTString<char> sStart("// ");
    sStart += a_sSectionName;
    sStart += "Start\r\n";
    zCTString<char> sEnd("// ");
    sEnd += a_sSectionName;
    sEnd += "End\r\n";
    return zInsertTextFileSection(sFileName, sStart, sEnd, a_sContent, zCTStr<char>(), true);
}
