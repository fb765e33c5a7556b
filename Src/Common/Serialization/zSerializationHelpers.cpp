#include "Serialization/zSerializationHelpers.h"

void _zToUtf16(const wchar_t* a_szText, zUInt a_uLength, zCTVector<zUInt16>& a_rvUnits)
{
    a_rvUnits.Clear();
    for (zUInt uIndex = 0; uIndex < a_uLength; ++uIndex)
    {
        const zUInt32 uCode = zUInt32(a_szText[uIndex]);
        if constexpr (sizeof(wchar_t) > 2)
        {
            if (uCode > 0x10FFFF)
            {
                a_rvUnits.AddCopy(0xFFFD);
                continue;
            }
            if (uCode > 0xFFFF)
            {
                const zUInt32 uValue = uCode - 0x10000;
                a_rvUnits.AddCopy(zUInt16(0xD800 + (uValue >> 10)));
                a_rvUnits.AddCopy(zUInt16(0xDC00 + (uValue & 0x3FF)));
                continue;
            }
        }
        a_rvUnits.AddCopy(zUInt16(uCode));
    }
}

void zCUtf16Collector::_Append(wchar_t a_cChar)
{
    // An engine string holds no zero character.
    m_rsOut += a_cChar != 0 ? a_cChar : wchar_t(0xFFFD);
}

void zCUtf16Collector::Add(zUInt16 a_uUnit)
{
    if constexpr (sizeof(wchar_t) > 2)
    {
        if (m_uPendingHigh != 0)
        {
            if (a_uUnit >= 0xDC00 && a_uUnit <= 0xDFFF)
            {
                _Append(wchar_t(0x10000 + ((zUInt32(m_uPendingHigh) - 0xD800) << 10) + (a_uUnit - 0xDC00)));
                m_uPendingHigh = 0;
                return;
            }
            _Append(wchar_t(m_uPendingHigh));
            m_uPendingHigh = 0;
        }
        if (a_uUnit >= 0xD800 && a_uUnit <= 0xDBFF)
        {
            m_uPendingHigh = a_uUnit;
            return;
        }
    }
    _Append(wchar_t(a_uUnit));
}

void zCUtf16Collector::End()
{
    if (m_uPendingHigh != 0)
        _Append(wchar_t(m_uPendingHigh));
    m_uPendingHigh = 0;
}
