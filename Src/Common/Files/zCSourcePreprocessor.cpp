#include "Files/zCSourcePreprocessor.h"

#include "Files/zCFileTextStream.h"
#include "Files/zFile.h"
#include "Files/zFilePathHelpers.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Kernel/zStrScan.h"

#include <cstring>

namespace
{
bool _IsSpaceOrTab(char a_cChar)
{
    return a_cChar == ' ' || a_cChar == '\t';
}

zCTString<char> _SkipLeading(const zCTStr<char>& a_sText)
{
    zUInt uStart = 0;
    while (uStart < a_sText.GetLength() && _IsSpaceOrTab(a_sText.GetBuffer()[uStart]))
        ++uStart;
    return zCTString<char>(a_sText + uStart);
}

// Trailing spaces, then trailing tabs (a space before a final tab stays).
void _TrimTrailing(zCTString<char>& a_rsText)
{
    zUInt uLength = a_rsText.GetLength();
    while (uLength > 0 && a_rsText.GetBuffer()[uLength - 1] == ' ')
        --uLength;
    while (uLength > 0 && a_rsText.GetBuffer()[uLength - 1] == '\t')
        --uLength;
    a_rsText.Truncate(uLength);
}

zCTString<char> _Head(const zCTStr<char>& a_sText, zUInt a_uLength)
{
    return zCTString<char>(zCTStr<char>(a_sText.GetBuffer(), a_uLength, 0, 1));
}

// The text after the directive word when it starts with it, the separator included.
bool _StartsWithWord(const zCTStr<char>& a_sText, const char* a_szWord)
{
    return a_sText.StartsWith(a_szWord);
}
bool _StartsWithWordAndBlank(const zCTStr<char>& a_sText, const char* a_szWord)
{
    const zUInt uLength = zStrLen(a_szWord);
    return a_sText.StartsWith(a_szWord) && a_sText.GetLength() > uLength && _IsSpaceOrTab(a_sText.GetBuffer()[uLength]);
}

zCTString<char> _After(const zCTStr<char>& a_sText, zUInt a_uCount)
{
    return a_uCount >= a_sText.GetLength() ? zCTString<char>() : zCTString<char>(a_sText + a_uCount);
}

void _AddLine(zCTString<char>& a_rsOutput, const zCTStr<char>& a_sText)
{
    a_rsOutput += a_sText;
    a_rsOutput += '\n';
}

// Whether the normalised path lies inside the normalised folder.
bool _IsInside(const zCTStr<char>& a_sPath, const zCTStr<char>& a_sFolder)
{
    zCTString<char> sPath(a_sPath);
    zCTString<char> sFolder(a_sFolder);
    zFilePath::NormalizePath(sPath, true);
    zFilePath::NormalizePath(sFolder, true);
    return sFolder.IsNotEmpty() && sPath.GetLength() > sFolder.GetLength() && sPath.StartsWithInsensitive(sFolder);
}
} // namespace

zCSourcePreprocessor::zCSourcePreprocessor() = default;

zCStatus zCSourcePreprocessor::Process(zCStatus& a_rStatus, const zCTStr<char>& a_sFile, zCTString<char>& a_rsOutput,
                                       const zCTString<char>* a_asIncludeFolders, zUInt a_uIncludeFoldersCount,
                                       const char* const* a_aszDefines, bool a_bConditional)
{
    m_vIncludeFolders.Assign(a_asIncludeFolders, a_asIncludeFolders != nullptr ? a_uIncludeFoldersCount : 0);
    m_bConditional = a_bConditional;
    m_sErrorText.Clear();
    m_vConditions.Clear();
    m_oDefines.Clear();
    m_vFileStack.Clear();
    for (const char* const* pszDefine = a_aszDefines; pszDefine != nullptr && *pszDefine != nullptr; ++pszDefine)
    {
        if (zCTStr<char>(*pszDefine).StartsWith("-D"))
            AddDefine(zCTStr<char>(*pszDefine + 2));
    }
    a_rStatus = ParseShaderFile(a_sFile, a_rsOutput);
    return a_rStatus;
}

zCStatus zCSourcePreprocessor::ProcessInFileFolder(zCStatus& a_rStatus, const zCTStr<char>& a_sFile,
                                                   zCTString<char>& a_rsOutput, const char* const* a_aszDefines,
                                                   bool a_bConditional)
{
    const zCTString<char> sFolder = zFilePath::GetDirectory(a_sFile);
    return Process(a_rStatus, zFilePath::GetFileName(a_sFile), a_rsOutput, &sFolder, 1, a_aszDefines, a_bConditional);
}

zCStatus zCSourcePreprocessor::ParseShaderFile(const zCTStr<char>& a_sFile, zCTString<char>& a_rsOutput)
{
    return _ParseFile(a_sFile, a_rsOutput, false);
}

void zCSourcePreprocessor::AddDefine(const zCTStr<char>& a_sDefine)
{
    const zUInt uEquals = a_sDefine.FindFirstIndex('=');
    if (uEquals == zCt::uMax)
    {
        m_oDefines.Add(zCTString<char>(a_sDefine), zCTString<char>());
        return;
    }
    m_oDefines.Add(_Head(a_sDefine, uEquals), _After(a_sDefine, uEquals + 1));
}

bool zCSourcePreprocessor::IsDefined(const zCTStr<char>& a_sName) const
{
    return m_oDefines.ContainsKey(zCTString<char>(a_sName));
}

void zCSourcePreprocessor::LogErrorAtCurrentLine(const zCTStr<char>& a_sMessage, const zCTStr<char>& a_sWhere)
{
    const zCTString<char> sError("Error : {0} at {1}", a_sMessage, a_sWhere);
    zLOG_ERROR("{}", sError);
    m_sErrorText += sError;
    m_sErrorText += '\n';
}

zCStatus zCSourcePreprocessor::_ResolveFileName(const zCTStr<char>& a_sFile, bool a_bIncluded,
                                                zCTString<char>& a_rsResolved) const
{
    zCTString<char> sName(a_sFile);
    sName.Replace('/', '\\');
    const bool bRelative = !sName.StartsWith("\\") && !sName.Contains(':');
    if (!bRelative)
    {
        // An include reads only inside the include folders.
        bool bInside = !a_bIncluded;
        for (zUInt uIndex = 0; uIndex < m_vIncludeFolders.GetLength() && !bInside; ++uIndex)
            bInside = _IsInside(sName, m_vIncludeFolders[uIndex]);
        if (!bInside)
            return _zStartError(zCODE_REF, zCTString<char>("Error, {0} is outside the include folders", sName));
        a_rsResolved = sName;
        return zSuccess;
    }
    bool bOutside = false;
    for (zUInt uIndex = 0; uIndex < m_vIncludeFolders.GetLength(); ++uIndex)
    {
        const zCTString<char>& rsFolder = m_vIncludeFolders[uIndex];
        zASSERT(zFilePath::IsDirectorySyntax(rsFolder));
        const zCTString<char> sCandidate(rsFolder, sName);
        // ".." may not climb out of the folder.
        if (a_bIncluded && !_IsInside(sCandidate, rsFolder))
        {
            bOutside = true;
            continue;
        }
        if (zFile::GetFileExists(sCandidate))
        {
            a_rsResolved = sCandidate;
            return zSuccess;
        }
    }
    if (bOutside)
        return _zStartError(zCODE_REF, zCTString<char>("Error, {0} is outside the include folders", sName));
    return _zStartError(zCODE_REF, zCTString<char>("Error, {0} cannot be found", sName));
}

zCStatus zCSourcePreprocessor::_ParseFile(const zCTStr<char>& a_sFile, zCTString<char>& a_rsOutput, bool a_bIncluded)
{
    zCTString<char> sFileName;
    if (_ResolveFileName(a_sFile, a_bIncluded, sFileName).IsFailure())
        return zFailure;
    zCTString<char> sNormalized(sFileName);
    zFilePath::NormalizePath(sNormalized, true);
    for (zUInt uIndex = 0; uIndex < m_vFileStack.GetLength(); ++uIndex)
    {
        if (zStrICmp(m_vFileStack[uIndex].GetBuffer(), sNormalized.GetBuffer()) == 0)
            return _zStartError(zCODE_REF, zCTString<char>("Error, include cycle on {0}", sFileName));
    }
    if (m_vFileStack.GetLength() >= c_uIncludeDepthMax)
        return _zStartError(zCODE_REF, zCTString<char>("Error, includes nested deeper than {0} levels at {1}",
                                                       c_uIncludeDepthMax, sFileName));

    zCFileTextStream oStream;
    if (oStream.OpenAsRead(sFileName.GetBuffer()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error, file {0} cannot be opened", sFileName));
    m_vFileStack.AddCopy(sNormalized);
    zCTString<char> sLineBuffer;
    char* acLine = sLineBuffer.Resize(c_uLineBufferSize);
    zUInt uLineNumber = 0;
    zCStatus oStatus;
    while (oStatus.IsSuccess() && !oStream.IsEof())
    {
        const zUInt32 uLength = oStream.ReadLine(acLine, c_uLineBufferSize);
        ++uLineNumber;
        if (uLength == zIReadTextStream::c_uReadLineError)
        {
            oStatus = _zStartError(
                zCODE_REF, zCTString<char>("Error, line too large, max harcoded line limit : {0}", c_uLineBufferSize));
            break;
        }
        if (uLength == 0)
            continue;
        const zCTStr<char> sLine(acLine, uLength, 0, 1);
        if (uLength >= 4 && zUInt8(acLine[0]) == 0xEF && zUInt8(acLine[1]) == 0xBB && zUInt8(acLine[2]) == 0xBF &&
            acLine[3] == '#')
        {
            oStatus =
                _zStartError(zCODE_REF, zCTString<char>("Error, UTF8 BOM header found, cannot process {0}", sFileName));
            break;
        }
        zCTString<char> sText = _SkipLeading(sLine);
        const zUInt uComment = sText.IsEmpty() ? zCt::uMax : sText.FindFirstIndex(zCTStrLiteral<char>("//"));
        if (uComment != zCt::uMax)
            sText = _Head(sText, uComment);
        if (sText.StartsWith("#"))
        {
            const zCTString<char> sDirective = _SkipLeading(sText + 1u);
            oStatus = _ProcessDirective(sText, sDirective, sLine, uLineNumber, a_rsOutput);
        }
        else if (sText.IsNotEmpty() && _IsActive())
        {
            _AddLine(a_rsOutput, sText);
        }
    }
    m_vFileStack.RemoveAt(m_vFileStack.GetLength() - 1);
    if (oStatus.IsFailure())
        return oStatus;
    if (m_sErrorText.IsNotEmpty())
    {
        _zStartError(zCODE_REF, zCTString<char>("Parsing errors on file {0}", sFileName));
        return _zAddErrorLine(zCODE_REF, m_sErrorText);
    }
    return zSuccess;
}

zCStatus zCSourcePreprocessor::_ProcessDirective(const zCTStr<char>& a_sText, const zCTStr<char>& a_sDirective,
                                                 const zCTStr<char>& a_sLine, zUInt a_uLineNumber,
                                                 zCTString<char>& a_rsOutput)
{
    if (_StartsWithWord(a_sDirective, "include "))
    {
        if (!_IsActive())
            return zSuccess;
        if (!m_bInclude)
        {
            _AddLine(a_rsOutput, a_sText);
            return zSuccess;
        }
        // The word, its space and the opening quote.
        zCTString<char> sName = _After(a_sDirective, 9);
        _TrimTrailing(sName);
        zUInt uLength = sName.GetLength();
        while (uLength > 0 && sName.GetBuffer()[uLength - 1] == '"')
            --uLength;
        sName.Truncate(uLength);
        if (_ParseFile(sName, a_rsOutput, true).IsFailure())
            return _zAddErrorLine(zCODE_REF, zCTString<char>("Error, include {0} cannot be opened", a_sLine));
        return zSuccess;
    }
    if (!m_bConditional)
    {
        if (_IsActive())
            _AddLine(a_rsOutput, zCTString<char>(zCTStrLiteral<char>("#"), a_sDirective));
        return zSuccess;
    }
    if (_StartsWithWord(a_sDirective, "undef "))
    {
        if (!_IsActive())
            return zSuccess;
        const zCTString<char> sName = _SkipLeading(a_sDirective + 6u);
        m_oDefines.Remove(sName);
        _Echo(a_sText, sName, a_rsOutput);
        return zSuccess;
    }
    if (_StartsWithWordAndBlank(a_sDirective, "define"))
    {
        if (!_IsActive())
            return zSuccess;
        const zUInt uSpace = a_sDirective.FindFirstIndex(' ');
        const zUInt uParenthesis = a_sDirective.FindFirstIndex('(');
        if (uSpace != zCt::uMax && uParenthesis != zCt::uMax && uParenthesis < uSpace)
        {
            _AddLine(a_rsOutput, zCTString<char>(zCTStrLiteral<char>("#"), a_sDirective));
            return zSuccess;
        }
        const zCTString<char> sDefinition = _SkipLeading(a_sDirective + 7u);
        const zUInt uNameEnd = sDefinition.FindFirstIndex(' ');
        const zCTString<char> sName = uNameEnd == zCt::uMax ? sDefinition : _Head(sDefinition, uNameEnd);
        zCTString<char> sValue = uNameEnd == zCt::uMax ? zCTString<char>() : _SkipLeading(sDefinition + uNameEnd);
        _TrimTrailing(sValue);
        m_oDefines.Set(sName, sValue);
        if (m_vHandledPrefixes.IsEmpty() || !_IsHandled(sDefinition))
            _AddLine(a_rsOutput, zCTString<char>(zCTStrLiteral<char>("#define "), sDefinition));
        return zSuccess;
    }
    if (_StartsWithWordAndBlank(a_sDirective, "if"))
    {
        const zCTString<char> sExpression = _After(a_sDirective, 3);
        _PushCondition(false, _EvaluateCondition(sExpression), sExpression);
        _Echo(a_sText, sExpression, a_rsOutput);
        return zSuccess;
    }
    if (_StartsWithWordAndBlank(a_sDirective, "elif"))
    {
        // Without an open if there is nothing to chain to.
        if (m_vConditions.IsEmpty())
            return _zStartError(
                zCODE_REF,
                zCTString<char>("Error: an #elif was found at line {0}, but there are no #if before!", a_uLineNumber));
        m_vConditions.GetLast().m_bValue ^= 1;
        const zCTString<char> sExpression = _After(a_sDirective, 5);
        _PushCondition(true, _EvaluateCondition(sExpression), sExpression);
        _Echo(a_sText, sExpression, a_rsOutput);
        return zSuccess;
    }
    if (_StartsWithWordAndBlank(a_sDirective, "ifdef") || _StartsWithWordAndBlank(a_sDirective, "ifndef"))
    {
        const bool bNot = a_sDirective.StartsWith("ifndef");
        const zCTString<char> sName = _After(a_sDirective, bNot ? 7 : 6);
        _PushCondition(false, IsDefined(sName) != bNot, sName);
        _Echo(a_sText, sName, a_rsOutput);
        return zSuccess;
    }
    if (_StartsWithWord(a_sDirective, "else"))
    {
        if (m_vConditions.IsEmpty())
            return _zStartError(
                zCODE_REF,
                zCTString<char>("Error: an #else was found at line {0}, but there are no #if before!", a_uLineNumber));
        m_vConditions.GetLast().m_bValue ^= 1;
        _Echo(a_sText, m_vConditions.GetLast().m_sExpression, a_rsOutput);
        return zSuccess;
    }
    if (_StartsWithWord(a_sDirective, "endif"))
    {
        if (m_vConditions.IsEmpty())
            return _zStartError(
                zCODE_REF,
                zCTString<char>("Error: an #endif was found at line {0}, but there are no #if before!", a_uLineNumber));
        _Echo(a_sText, m_vConditions.GetLast().m_sExpression, a_rsOutput);
        // An elif closes its whole chain: the elifs, then the if that opened it.
        const bool bElif = m_vConditions.GetLast().m_bElif != 0;
        m_vConditions.RemoveAt(m_vConditions.GetLength() - 1);
        if (bElif)
        {
            while (m_vConditions.IsNotEmpty() && m_vConditions.GetLast().m_bElif != 0)
                m_vConditions.RemoveAt(m_vConditions.GetLength() - 1);
            if (m_vConditions.IsNotEmpty())
                m_vConditions.RemoveAt(m_vConditions.GetLength() - 1);
        }
        return zSuccess;
    }
    if (_IsActive())
        _AddLine(a_rsOutput, zCTString<char>(zCTStrLiteral<char>("#"), a_sDirective));
    return zSuccess;
}

void zCSourcePreprocessor::_Echo(const zCTStr<char>& a_sText, const zCTStr<char>& a_sName,
                                 zCTString<char>& a_rsOutput) const
{
    if (!_IsHandled(a_sName))
        _AddLine(a_rsOutput, a_sText);
}

void zCSourcePreprocessor::_PushCondition(bool a_bElif, bool a_bValue, const zCTStr<char>& a_sExpression)
{
    zSCondition& rCondition = m_vConditions.Add();
    rCondition.m_bElif = a_bElif ? 1 : 0;
    rCondition.m_bValue = a_bValue ? 1 : 0;
    rCondition.m_sExpression = a_sExpression;
}

bool zCSourcePreprocessor::_IsHandled(const zCTStr<char>& a_sName) const
{
    if (!m_bConditional)
        return false;
    if (m_vHandledPrefixes.IsEmpty())
        return true;
    for (zUInt uIndex = 0; uIndex < m_vHandledPrefixes.GetLength(); ++uIndex)
        if (a_sName.StartsWith(m_vHandledPrefixes[uIndex]))
            return true;
    return false;
}

bool zCSourcePreprocessor::_IsActive() const
{
    if (!m_bConditional)
        return true;
    for (zUInt uIndex = 0; uIndex < m_vConditions.GetLength(); ++uIndex)
    {
        const zSCondition& rCondition = m_vConditions[uIndex];
        if (rCondition.m_bValue == 0 && _IsHandled(rCondition.m_sExpression))
            return false;
    }
    return true;
}

bool zCSourcePreprocessor::_ScanInteger(const zCTStr<char>& a_sText, zInt64& a_ri64Value)
{
    bool bSuccess = false;
    a_ri64Value = zStrToInt(zCTString<char>(a_sText).GetBuffer(), bSuccess);
    if (!bSuccess)
        LogErrorAtCurrentLine(zCTStrLiteral<char>("Value is not an integer"), a_sText);
    return bSuccess;
}

bool zCSourcePreprocessor::_EvaluateCondition(const zCTStr<char>& a_sExpression)
{
    if (a_sExpression.Contains('('))
    {
        LogErrorAtCurrentLine(zCTStrLiteral<char>("#if does not handle defined() function"), a_sExpression);
        return false;
    }
    if (a_sExpression.Contains(')'))
    {
        LogErrorAtCurrentLine(zCTStrLiteral<char>("#if does not handle parenthesis"), a_sExpression);
        return false;
    }
    const zCTString<char> sExpression = _SkipLeading(a_sExpression);
    zCTVector<zCTString<char>> vPieces;
    if (sExpression.Contains("||"))
    {
        sExpression.Split('|', vPieces, false);
        for (zUInt uIndex = 0; uIndex < vPieces.GetLength(); ++uIndex)
            if (_EvaluateCondition(vPieces[uIndex]))
                return true;
        return false;
    }
    if (sExpression.Contains("&&"))
    {
        sExpression.Split('&', vPieces, false);
        for (zUInt uIndex = 0; uIndex < vPieces.GetLength(); ++uIndex)
            if (!_EvaluateCondition(vPieces[uIndex]))
                return false;
        return true;
    }
    static constexpr const char* c_aszOperators[] = {"==", "!=", ">=", "<=", "<", ">"};
    for (zUInt uOperator = 0; uOperator < zArrayLength(c_aszOperators); ++uOperator)
    {
        const zCTStr<char> sOperator(c_aszOperators[uOperator]);
        const zUInt uIndex = sExpression.FindFirstIndex(sOperator);
        if (uIndex == zCt::uMax)
            continue;
        zCTString<char> sLeft = _Head(sExpression, uIndex);
        _TrimTrailing(sLeft);
        zCTString<char> sRight = _SkipLeading(_After(sExpression, uIndex + sOperator.GetLength()));
        _TrimTrailing(sRight);
        const zCTString<char> sLeftValue = _ResolveValue(sLeft);
        const zCTString<char> sRightValue = _ResolveValue(sRight);
        if (uOperator == 0)
            return sLeftValue == sRightValue;
        if (uOperator == 1)
            return sLeftValue != sRightValue;
        zInt64 i64Left = 0;
        zInt64 i64Right = 0;
        if (!_ScanInteger(sLeftValue, i64Left) || !_ScanInteger(sRightValue, i64Right))
            return false;
        switch (uOperator)
        {
        case 2:
            return i64Left >= i64Right;
        case 3:
            return i64Left <= i64Right;
        case 4:
            return i64Left < i64Right;
        default:
            return i64Left > i64Right;
        }
    }
    const zCTString<char> sValue = _ResolveValue(sExpression);
    if (sValue.IsEmpty())
    {
        LogErrorAtCurrentLine(zCTStrLiteral<char>("#if does not references a value"), a_sExpression);
        return false;
    }
    if (IsDefined(sExpression))
    {
        LogErrorAtCurrentLine(zCTStrLiteral<char>("Use #ifdef instead of #if for defines"), a_sExpression);
        return false;
    }
    zInt64 i64Value = 0;
    return _ScanInteger(sValue, i64Value) && i64Value != 0;
}

zCTString<char> zCSourcePreprocessor::_ResolveValue(const zCTStr<char>& a_sValue)
{
    if (a_sValue.Contains('(') || a_sValue.Contains(')') || a_sValue.Contains('*') || a_sValue.Contains('/') ||
        a_sValue.Contains('-'))
    {
        LogErrorAtCurrentLine(zCTStrLiteral<char>("Value cannot contain * / - ( )"), a_sValue);
        return zCTString<char>();
    }
    zCTString<char> sValue = _SkipLeading(a_sValue);
    _TrimTrailing(sValue);
    if (sValue.Contains('+'))
    {
        zCTVector<zCTString<char>> vPieces;
        sValue.Split('+', vPieces, false);
        zInt64 i64Sum = 0;
        for (zUInt uIndex = 0; uIndex < vPieces.GetLength(); ++uIndex)
        {
            zInt64 i64Piece = 0;
            if (!_ScanInteger(_ResolveValue(vPieces[uIndex]), i64Piece))
                return zCTString<char>();
            // Wraps around rather than overflowing on huge values.
            i64Sum = zInt64(zUInt64(i64Sum) + zUInt64(i64Piece));
        }
        return zStringPrint("%lld", static_cast<long long>(i64Sum));
    }
    const zCTString<char>* psValue = m_oDefines.FindByKey(sValue);
    return psValue != nullptr ? *psValue : sValue;
}
