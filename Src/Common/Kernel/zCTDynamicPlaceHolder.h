#pragma once

// A typed view on Size bytes of in-place storage aligned to Align, or on an
// external buffer. While an external buffer is attached, the first two 32-bit
// words of the in-place storage hold its available size and alignment. The holder
// neither constructs nor destroys what it holds: its owner knows the type there.

#include "Kernel/zAssert.h"

#pragma push_macro("rThis")
#undef rThis
#define rThis (*this)

struct zSSizeAlign
{
    template <class t_Type>
    bool Fits() const
    {
        return sizeof(t_Type) <= m_stSize && alignof(t_Type) <= m_stAlign;
    }

    zSizeT m_stSize;
    zSizeT m_stAlign;
};

template <zUInt t_uSize = 8, zUInt t_uAlign = 8>
class zCTDynamicPlaceHolder
{
public:
    static_assert(t_uSize >= 8, "the in-place storage holds an external buffer's size and alignment");

    zSSizeAlign GetAvailableSizeAlign() const
    {
        if (m_pExternal == nullptr)
            return {t_uSize, t_uAlign};
        return {m_auSizeAlign[0], m_auSizeAlign[1]};
    }

    // A buffer of the owner's, announcing what it can hold; null returns in place.
    void SetExternalBuffer(void* a_pBuffer, zUInt32 a_uSize, zUInt32 a_uAlign)
    {
        m_pExternal = a_pBuffer;
        m_auSizeAlign[0] = a_pBuffer != nullptr ? a_uSize : 0;
        m_auSizeAlign[1] = a_pBuffer != nullptr ? a_uAlign : 0;
    }
    void* GetExternalBuffer() const { return m_pExternal; }

    // A type that does not fit is reported and read from zeroed scratch memory.
    template <class t_Type>
    t_Type& GrabObject()
    {
        zASSERT(rThis.GetAvailableSizeAlign().template Fits<t_Type>());
        if (!GetAvailableSizeAlign().template Fits<t_Type>()) [[unlikely]]
            return _zGetNullRefT<t_Type>();
        return *static_cast<t_Type*>(m_pExternal != nullptr ? m_pExternal : static_cast<void*>(m_acStorage));
    }
    template <class t_Type>
    const t_Type& GetObject() const
    {
        zASSERT(rThis.GetAvailableSizeAlign().template Fits<t_Type>());
        if (!GetAvailableSizeAlign().template Fits<t_Type>()) [[unlikely]]
            return _zGetNullRefT<t_Type>();
        return *static_cast<const t_Type*>(m_pExternal != nullptr ? m_pExternal
                                                                  : static_cast<const void*>(m_acStorage));
    }

private:
    void* m_pExternal = nullptr;
    union
    {
        alignas(t_uAlign) unsigned char m_acStorage[t_uSize] = {};
        zUInt32 m_auSizeAlign[2];
    };
};

#pragma pop_macro("rThis")
