#pragma once

// Turns a shader source file into one text: include directives resolved against
// include folders, definitions recorded, conditional blocks evaluated with a
// small expression language, everything else passed through. Line based: no macro
// expansion inside lines and no function-like macros.

#include "Kernel/zCTMap.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zStatus.h"

class zCSourcePreprocessor
{
public:
    // A source line with its line end must fit.
    static constexpr zUInt c_uLineBufferSize = 8196;
    // Includes nest at most this deep; a file never includes itself, even through
    // others.
    static constexpr zUInt c_uIncludeDepthMax = 32;

    zCSourcePreprocessor();

    // Replaces the include folders (each ending with "\"), sets the conditional
    // processing, resets the definitions, conditions and errors, records every
    // "-D" argument (NAME or NAME=VALUE; a null-terminated list, may be null), then
    // appends the preprocessed file to the output. The result also goes to
    // a_rStatus.
    zCStatus Process(zCStatus& a_rStatus, const zCTStr<char>& a_sFile, zCTString<char>& a_rsOutput,
                     const zCTString<char>* a_asIncludeFolders, zUInt a_uIncludeFoldersCount,
                     const char* const* a_aszDefines, bool a_bConditional);
    // The file's own folder is the only include folder.
    zCStatus ProcessInFileFolder(zCStatus& a_rStatus, const zCTStr<char>& a_sFile, zCTString<char>& a_rsOutput,
                                 const char* const* a_aszDefines, bool a_bConditional);
    // Appends the preprocessed text of the file; a relative name is searched in the
    // include folders.
    zCStatus ParseShaderFile(const zCTStr<char>& a_sFile, zCTString<char>& a_rsOutput);

    // NAME=VALUE, or NAME with an empty value; the name must not be recorded yet.
    void AddDefine(const zCTStr<char>& a_sDefine);
    bool IsDefined(const zCTStr<char>& a_sName) const;
    // Logs "Error : <message> at <where>" and collects it; the run fails at its end.
    void LogErrorAtCurrentLine(const zCTStr<char>& a_sMessage, const zCTStr<char>& a_sWhere);

    const zCTString<char>& GetErrorText() const { return m_sErrorText; }

    bool _EvaluateCondition(const zCTStr<char>& a_sExpression);
    zCTString<char> _ResolveValue(const zCTStr<char>& a_sValue);

private:
    struct zSCondition
    {
        zUInt8 m_bElif = 0;
        zUInt8 m_bValue = 0;
        zCTString<char> m_sExpression;
    };

    zCStatus _ParseFile(const zCTStr<char>& a_sFile, zCTString<char>& a_rsOutput, bool a_bIncluded);
    zCStatus _ResolveFileName(const zCTStr<char>& a_sFile, bool a_bIncluded, zCTString<char>& a_rsResolved) const;
    // Handles one directive line (the text after "#"); false with an error started
    // when the run must stop.
    zCStatus _ProcessDirective(const zCTStr<char>& a_sText, const zCTStr<char>& a_sDirective,
                               const zCTStr<char>& a_sLine, zUInt a_uLineNumber, zCTString<char>& a_rsOutput);
    void _Echo(const zCTStr<char>& a_sText, const zCTStr<char>& a_sName, zCTString<char>& a_rsOutput) const;
    void _PushCondition(bool a_bElif, bool a_bValue, const zCTStr<char>& a_sExpression);
    bool _IsHandled(const zCTStr<char>& a_sName) const;
    bool _IsActive() const;
    bool _ScanInteger(const zCTStr<char>& a_sText, zInt64& a_ri64Value);

    zCTVector<zCTString<char>> m_vIncludeFolders;
    zCTMap<zCTString<char>, zCTString<char>> m_oDefines;
    zCTVector<zSCondition> m_vConditions;
    zCTString<char> m_sErrorText;
    bool m_bConditional = false;
    bool m_bInclude = true;
    zCTVector<zCTString<char>> m_vHandledPrefixes;
    // The files being parsed, outermost first: an include of one of them is a cycle.
    zCTVector<zCTString<char>> m_vFileStack;
};
