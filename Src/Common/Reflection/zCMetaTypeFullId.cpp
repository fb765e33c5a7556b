#include "Reflection/zCMetaTypeFullId.h"

#include "Kernel/zAssert.h"
#include "Kernel/zCTString.h"

void zCMetaTypeFullId::Append(zUInt32 a_uValue, bool a_bFlag)
{
    if (!(m_u8Length < mc_uValuesCountMax)) [[unlikely]]
    {
        zAssertion::_Fail("m_u8Length < mc_uValuesCountMax", "m_u8Length < mc_uValuesCountMax", zCODE_REF);
        return;
    }
    m_au32Values[m_u8Length] = a_uValue;
    m_oFlags.SetBit(m_u8Length, a_bFlag);
    ++m_u8Length;
}

void zCMetaTypeFullId::Append(const zCMetaTypeFullId& a_rFullId)
{
    const zUInt uLength = zUInt(m_u8Length) + a_rFullId.m_u8Length;
    zASSERT(uLength <= mc_uValuesCountMax);
    if (uLength > mc_uValuesCountMax) [[unlikely]]
        return;
    for (zUInt uIndex = 0; uIndex < a_rFullId.m_u8Length; ++uIndex)
    {
        m_au32Values[m_u8Length + uIndex] = a_rFullId.m_au32Values[uIndex];
        m_oFlags.SetBit(m_u8Length + uIndex, a_rFullId.m_oFlags.GetBit(uIndex));
    }
    m_u8Length = zUInt8(uLength);
}

zUInt32 zCMetaTypeFullId::GetValue(zUInt a_uIndex) const
{
    zASSERT(a_uIndex < m_u8Length);
    return a_uIndex < m_u8Length ? m_au32Values[a_uIndex] : 0;
}

bool zCMetaTypeFullId::GetFlag(zUInt a_uIndex) const
{
    zASSERT(a_uIndex < m_u8Length);
    return a_uIndex < m_u8Length && m_oFlags.GetBit(a_uIndex);
}

void zCMetaTypeFullId::Clear()
{
    for (zUInt uIndex = 0; uIndex < m_u8Length; ++uIndex)
        m_au32Values[uIndex] = 0;
    m_oFlags = zCTBitField<8>();
    m_u8Length = 0;
}

bool zCMetaTypeFullId::operator==(const zCMetaTypeFullId& a_rFullId) const
{
    for (zUInt uIndex = 0; uIndex < mc_uValuesCountMax; ++uIndex)
        if (m_au32Values[uIndex] != a_rFullId.m_au32Values[uIndex])
            return false;
    return m_oFlags == a_rFullId.m_oFlags;
}

template <class t_Char>
void _zStringFormatMetaTypeFullId(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const zCMetaTypeFullId& rFullId = *static_cast<const zCMetaTypeFullId*>(a_pValue);
    // The first part is read even when there is none, which reports the empty id.
    zUInt32 uValue = rFullId.GetValue(0);
    _zStringFormatInteger<zUInt32, t_Char>(&uValue, a_rsOut, a_rParam);
    for (zUInt uIndex = 1; uIndex < rFullId.GetLength(); ++uIndex)
    {
        a_rsOut += t_Char(' ');
        uValue = rFullId.GetValue(uIndex);
        _zStringFormatInteger<zUInt32, t_Char>(&uValue, a_rsOut, a_rParam);
    }
}

template void _zStringFormatMetaTypeFullId<char>(const void*, zCTString<char>&, zITypeFormatParam&);
template void _zStringFormatMetaTypeFullId<wchar_t>(const void*, zCTString<wchar_t>&, zITypeFormatParam&);
