#include "Files/zCFileOpen.h"

#include "Kernel/zAssert.h"

namespace
{
constexpr zUInt c_uModesCount =
    zUInt(zSFileOpenTarget::_Count) * zUInt(zSFileOpenRights::_Count) * zUInt(zSFileOpenPosition::_Count);

// Index target * 6 + rights * 2 + position.
constexpr const char* c_aszBinaryModes[c_uModesCount] = {
    "",   "", "wb", "ab", "wb+", "wb+", // New
    "rb", "", "wb", "ab", "rb+", "",    // Existing
    "",   "", "wb", "ab", "wb+", "ab+", // Any
};
constexpr const char* c_aszTextModes[c_uModesCount] = {
    "",   "", "wt", "at", "wt+", "wt+", // New
    "rt", "", "wt", "at", "rt+", "",    // Existing
    "",   "", "wt", "at", "wt+", "at+", // Any
};
constexpr const wchar_t* c_aszBinaryModesW[c_uModesCount] = {
    L"",   L"", L"wb", L"ab", L"wb+", L"wb+", // New
    L"rb", L"", L"wb", L"ab", L"rb+", L"",    // Existing
    L"",   L"", L"wb", L"ab", L"wb+", L"ab+", // Any
};
constexpr const wchar_t* c_aszTextModesW[c_uModesCount] = {
    L"",   L"", L"wt", L"at", L"wt+", L"wt+", // New
    L"rt", L"", L"wt", L"at", L"rt+", L"",    // Existing
    L"",   L"", L"wt", L"at", L"wt+", L"at+", // Any
};

// The mode of a combination; out-of-range values and empty entries are reported
// and give the empty string.
template <class t_Char>
const t_Char* _GetMode(const t_Char* const (&a_aszModes)[c_uModesCount], zUInt a_uTarget, zUInt a_uRights,
                       zUInt a_uPosition)
{
    const bool bInRange = a_uTarget < zUInt(zSFileOpenTarget::_Count) && a_uRights < zUInt(zSFileOpenRights::_Count) &&
                          a_uPosition < zUInt(zSFileOpenPosition::_Count);
    const t_Char* szMode = bInRange ? a_aszModes[a_uTarget * 6 + a_uRights * 2 + a_uPosition] : a_aszModes[1];
    const zCTStr<t_Char> sMode(szMode);
    if (sMode.IsEmpty()) [[unlikely]]
    {
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_eTarget", a_uTarget),
                                                   _zASSERT_OPERAND("a_eRights", a_uRights),
                                                   _zASSERT_OPERAND("a_ePosition", a_uPosition)};
        zAssertion::_FailWithOperands("sMode.IsNotEmpty()", "sMode.IsNotEmpty()", zCODE_REF, aOperands, 3);
    }
    return szMode;
}
} // namespace

zCFileOpen::zCFileOpen(zSFileOpenTarget::EType a_eTarget, zSFileOpenRights::EType a_eRights,
                       zSFileOpenPosition::EType a_ePosition, bool a_bBinary)
    : m_eTarget(a_eTarget), m_eRights(a_eRights), m_ePosition(a_ePosition), m_bBinary(a_bBinary)
{
    zASSERT_OP_AS(zUInt(a_eTarget), <, zUInt(zSFileOpenTarget::_Count), "zUInt(a_eTarget)",
                  "zUInt(zSFileOpenTarget::_Count)");
    zASSERT_OP_AS(zUInt(a_eRights), <, zUInt(zSFileOpenRights::_Count), "zUInt(a_eRights)",
                  "zUInt(zSFileOpenRights::_Count)");
}

const char* zCFileOpen::BinaryFileMode(zUInt a_uTarget, zUInt a_uRights, zUInt a_uPosition)
{
    return _GetMode(c_aszBinaryModes, a_uTarget, a_uRights, a_uPosition);
}

const char* zCFileOpen::TextFileMode(zUInt a_uTarget, zUInt a_uRights, zUInt a_uPosition)
{
    return _GetMode(c_aszTextModes, a_uTarget, a_uRights, a_uPosition);
}

const wchar_t* zCFileOpen::BinaryFileModeW(zUInt a_uTarget, zUInt a_uRights, zUInt a_uPosition)
{
    return _GetMode(c_aszBinaryModesW, a_uTarget, a_uRights, a_uPosition);
}

const wchar_t* zCFileOpen::TextFileModeW(zUInt a_uTarget, zUInt a_uRights, zUInt a_uPosition)
{
    return _GetMode(c_aszTextModesW, a_uTarget, a_uRights, a_uPosition);
}

const char* zCFileOpen::FileMode() const
{
    return m_bBinary ? BinaryFileMode(m_eTarget, m_eRights, m_ePosition)
                     : TextFileMode(m_eTarget, m_eRights, m_ePosition);
}

const wchar_t* zCFileOpen::FileModeW() const
{
    return m_bBinary ? BinaryFileModeW(m_eTarget, m_eRights, m_ePosition)
                     : TextFileModeW(m_eTarget, m_eRights, m_ePosition);
}

zCFileOpen::zSCreationRule::EType zCFileOpen::GetCreationRule() const
{
    // Reading or appending keeps the content; any other write starts afresh.
    const bool bKeepContent = m_eRights == zSFileOpenRights::Read || m_ePosition == zSFileOpenPosition::End;
    switch (m_eTarget)
    {
    case zSFileOpenTarget::New:
        return zSCreationRule::CreateNew;
    case zSFileOpenTarget::Existing:
        return bKeepContent ? zSCreationRule::OpenExisting : zSCreationRule::CreateAlways;
    default:
        return bKeepContent ? zSCreationRule::OpenAlways : zSCreationRule::CreateAlways;
    }
}

zSFileOpenRights::EType zCFileOpen::GetAccess() const
{
    return m_eRights;
}

template <class t_Char>
void zCFileOpen::AppendText(zCTString<t_Char>& a_rsOut) const
{
    a_rsOut += t_Char('[');
    a_rsOut += zSFileOpenTarget::GetName(m_eTarget);
    a_rsOut += t_Char('|');
    a_rsOut += zSFileOpenRights::GetName(m_eRights);
    a_rsOut += t_Char('|');
    a_rsOut += zSFileOpenPosition::GetName(m_ePosition);
    a_rsOut += t_Char(']');
}
template void zCFileOpen::AppendText<char>(zCTString<char>&) const;
template void zCFileOpen::AppendText<wchar_t>(zCTString<wchar_t>&) const;

template <class t_Char>
void _zStringFormatFileOpen(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    static_cast<const zCFileOpen*>(a_pValue)->AppendText(a_rsOut);
}
template void _zStringFormatFileOpen<char>(const void*, zCTString<char>&, zITypeFormatParam&);
template void _zStringFormatFileOpen<wchar_t>(const void*, zCTString<wchar_t>&, zITypeFormatParam&);
