#pragma once

// A copyable value of one native type and the tag saying which: 8 bytes of value,
// then the tag. The code that fills the union gives the tag its meaning.

#include "Kernel/zAssert.h"

struct zUNativeUnion
{
    enum EType : zInt32
    {
        Bool,
        Int8,
        UInt8,
        Int16,
        UInt16,
        Int32,
        UInt32,
        Int64,
        UInt64,
        Float,
        Double,
        Pointer,
        Sz,
        WSz,
        _Count
    };
};

class zCNativeUnion
{
public:
    zCNativeUnion() = default;
    zCNativeUnion(const zCNativeUnion&) = default;

    // A source with a tag out of range is reported and not copied.
    zCNativeUnion& operator=(const zCNativeUnion& a_rVal)
    {
        zASSERT(a_rVal.m_eType >= 0);
        zASSERT(a_rVal.m_eType < zUNativeUnion::_Count);
        if (a_rVal.m_eType < 0 || a_rVal.m_eType >= zUNativeUnion::_Count) [[unlikely]]
            return *this;
        m_u64Value = a_rVal.m_u64Value;
        m_eType = a_rVal.m_eType;
        return *this;
    }

    union
    {
        bool m_bValue;
        zInt8 m_i8Value;
        zUInt8 m_u8Value;
        zInt16 m_i16Value;
        zUInt16 m_u16Value;
        zInt32 m_i32Value;
        zUInt32 m_u32Value;
        zInt64 m_i64Value;
        zUInt64 m_u64Value = 0;
        float m_fValue;
        double m_dValue;
        void* m_pValue;
        const char* m_szValue;
        const wchar_t* m_wszValue;
    };
    zUNativeUnion::EType m_eType = zUNativeUnion::Bool;
};
