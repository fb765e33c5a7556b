#include "Kernel/zCCodeRef.h"

#include "Kernel/zCTString.h"
#include "Kernel/zLog.h"

#include <cstring>

namespace
{
void _RemoveAll(zCTString<char>& a_rsText, const char* a_szPattern)
{
    const zUInt uPatternLength = zUInt(std::strlen(a_szPattern));
    zCTString<char> sResult;
    const char* szText = a_rsText.GetBuffer();
    while (const char* szFound = std::strstr(szText, a_szPattern))
    {
        if (szFound != szText)
            sResult += zCTStr<char>(szText, zUInt(szFound - szText), 0, 1);
        szText = szFound + uPatternLength;
    }
    if (*szText != 0)
        sResult += zCTStr<char>(szText);
    a_rsText = sResult;
}
} // namespace

const char* zCCodeRef::GetShortFileName() const
{
    const char* szName = m_szFile ? m_szFile : "";
    if (const char* szBackslash = std::strrchr(szName, '\\'))
        szName = szBackslash + 1;
    if (const char* szSlash = std::strrchr(szName, '/'))
        szName = szSlash + 1;
    return szName;
}

const char* zCCodeRef::GetPathAfter(const char* a_szText) const
{
    const char* szPath = m_szFile ? m_szFile : "";
    const char* szFound = std::strstr(szPath, a_szText);
    return szFound ? szFound + std::strlen(a_szText) : szPath;
}

const char* zCCodeRef::GetPathAfter(const zCTStr<char>& a_rsText) const
{
    const zCTString<char> sText(a_rsText);
    return GetPathAfter(sText.GetBuffer());
}

const char* zCCodeRef::GetPathAfterSrc() const
{
    const char* szPath = m_szFile ? m_szFile : "";
    if (std::strstr(szPath, "\\Src\\"))
        return GetPathAfter("\\Src\\");
    if (std::strncmp(szPath, "Src/", 4) == 0)
        return szPath + 4;
    return GetPathAfter("/Src/");
}

void zCCodeRef::SimplifySignature(zCTString<char>& a_rsSignature)
{
    _RemoveAll(a_rsSignature, "__thiscall ");
    _RemoveAll(a_rsSignature, "__cdecl ");
    _RemoveAll(a_rsSignature, "class ");
    zCTString<char> sResult;
    const char* szText = a_rsSignature.GetBuffer();
    while (const char* szFound = std::strstr(szText, "(void)"))
    {
        if (szFound != szText)
            sResult += zCTStr<char>(szText, zUInt(szFound - szText), 0, 1);
        sResult += "()";
        szText = szFound + 6;
    }
    if (*szText != 0)
        sResult += zCTStr<char>(szText);
    a_rsSignature = sResult;
}

void zCCodeRef::AppendSimplifiedSignature(zCTString<char>& a_rsOut, const char* a_szSignature)
{
    zCTString<char> sSignature(a_szSignature ? a_szSignature : "");
    SimplifySignature(sSignature);
    a_rsOut += sSignature;
}

void zCCodeRef::AppendSimplifiedSignature(zCTString<char>& a_rsOut, const zCTStr<char>& a_rsSignature)
{
    zCTString<char> sSignature(a_rsSignature);
    SimplifySignature(sSignature);
    a_rsOut += sSignature;
}

void zCCodeRef::Log(zSLogLevel::EType a_eLevel) const
{
    zCLogData oData;
    zCTString<char> sText("<coderef> ");
    AppendText(sText);
    oData.SetLevel(a_eLevel).SetCodeRef(zCODE_REF).SetText(sText);
    zLog::_Log(oData);
}

void zCCodeRef::AppendText(zCTString<char>& a_rsOut) const
{
    a_rsOut += GetShortFileName();
    a_rsOut.AddPrint("(%u)", unsigned(m_uLine));
    AppendSimplifiedSignature(a_rsOut, m_szFunction);
}

void zCCodeRef::AppendText(zCTString<wchar_t>& a_rsOut) const
{
    zCTString<char> sText;
    AppendText(sText);
    for (zUInt uIndex = 0; uIndex < sText.GetLength(); ++uIndex)
        a_rsOut += wchar_t(zUInt8(sText.GetBuffer()[uIndex]));
}

bool zCCodeRef::AppendClassName(zCTString<char>& a_rsOut) const
{
    const char* szSignature = m_szFunction ? m_szFunction : "";
    const char* szColons = std::strstr(szSignature, "::");
    if (szColons == nullptr || szColons == szSignature)
        return false;
    const char* szBlank = szColons;
    while (szBlank > szSignature && szBlank[-1] != ' ')
        --szBlank;
    if (szBlank == szSignature || szBlank == szColons)
        return false;
    a_rsOut += zCTStr<char>(szBlank, zUInt(szColons - szBlank), 0, 1);
    return true;
}
