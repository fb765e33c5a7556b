#pragma once

// The full identification of a type: up to eight 32-bit parts, each with one flag
// bit. A class or native type is its type id alone; a composite type (pointer,
// reference, container) appends a marker part and then its components' parts.
// Built on the stack by every meta-class getter, so it holds no heap storage.

#include "Kernel/zCTBitField.h"
#include "Kernel/zTypeFormat.h"

class zCMetaTypeFullId
{
public:
    static constexpr zUInt mc_uValuesCountMax = 8;

    constexpr zCMetaTypeFullId() = default;

    // A full id without a free part is reported and left unchanged.
    void Append(zUInt32 a_uValue, bool a_bFlag);
    // A full id whose parts do not all fit is reported and nothing is appended.
    void Append(const zCMetaTypeFullId& a_rFullId);

    // An index at or beyond the length is reported and reads 0 or false.
    zUInt32 GetValue(zUInt a_uIndex) const;
    bool GetFlag(zUInt a_uIndex) const;
    zUInt GetLength() const { return m_u8Length; }

    void Clear();

    // The parts beyond the length are always 0, so the lengths need no comparison.
    bool operator==(const zCMetaTypeFullId& a_rFullId) const;
    bool operator!=(const zCMetaTypeFullId& a_rFullId) const { return !(*this == a_rFullId); }

    zUInt32 m_au32Values[mc_uValuesCountMax] = {};
    zCTBitField<8> m_oFlags;
    zUInt8 m_u8Length = 0;
};

// "{0}": the parts from the first to the last, each formatted with the
// placeholder's code as an unsigned integer, separated by one space.
template <class t_Char>
void _zStringFormatMetaTypeFullId(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

template <class t_Char>
struct zSTStringFormat<zCMetaTypeFullId, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatMetaTypeFullId<t_Char>;
};
