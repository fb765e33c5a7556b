#pragma once

// A 128-bit unique id made by the system, laid out like a GUID: a 32-bit part, two
// 16-bit parts and 8 bytes, stored as four little-endian 32-bit words. All zero is
// the null id.

#include "Kernel/zCTString.h"

class zCUniqueId
{
public:
    constexpr zCUniqueId() = default;
    constexpr zCUniqueId(zUInt32 a_u32Val1, zUInt32 a_u32Val2, zUInt32 a_u32Val3, zUInt32 a_u32Val4)
        : m_u32Val1(a_u32Val1), m_u32Val2(a_u32Val2), m_u32Val3(a_u32Val3), m_u32Val4(a_u32Val4)
    {
    }

    // A new random (version 4) id.
    void Generate();

    // Braced: "{%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}" of the GUID parts;
    // otherwise the four words as eight hexadecimal digits each, joined by '-'.
    // Appends to the output.
    void GetText(zCTString<char>& a_rsOut, bool a_bBraced = true) const;
    void GetText(zCTString<wchar_t>& a_rsOut, bool a_bBraced = true) const;
    // Reads the braced form; true when all eleven fields were read. Fields read
    // before a mismatch are kept.
    bool Scan(const char* a_szVal);

    bool IsNull() const { return (m_u32Val1 | m_u32Val2 | m_u32Val3 | m_u32Val4) == 0; }
    void Clear() { *this = zCUniqueId(); }
    constexpr bool operator==(const zCUniqueId&) const = default;

    // The GUID parts.
    zUInt32 GetFirstPart() const { return m_u32Val1; }
    zUInt16 GetSecondPart() const { return zUInt16(m_u32Val2); }
    zUInt16 GetThirdPart() const { return zUInt16(m_u32Val2 >> 16); }
    // Byte 0 to 7 of the last part.
    zUInt8 GetLastPartByte(zUInt a_uIndex) const;

    zUInt32 m_u32Val1 = 0;
    zUInt32 m_u32Val2 = 0;
    zUInt32 m_u32Val3 = 0;
    zUInt32 m_u32Val4 = 0;
};
static_assert(sizeof(zCUniqueId) == 16 && alignof(zCUniqueId) == 4);

// In the "{}" formatter an id prints braced, or in the four-word form with the code b.
template <class t_Char>
void _zStringFormatUniqueId(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

template <class t_Char>
struct zSTStringFormat<zCUniqueId, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatUniqueId<t_Char>;
};
