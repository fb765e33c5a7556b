#pragma once

// A stack of at most t_uSizeMax entries held inline; entry 0 is the bottom. All
// entries exist for the stack's whole life: a popped entry is reset to the
// default value rather than destroyed, so a later Push() hands it back as such.

#include "Kernel/zAssert.h"
#include "Kernel/zCTBuffer.h"

template <class t_Object, zUInt t_uSizeMax>
class zCTStack
{
    static_assert(t_uSizeMax >= 1, "a stack holds at least one entry");

public:
    // Entries are value-initialised so that an unused pointer entry is null, as a
    // popped one is.
    zCTStack() : m_uSize(0), m_atObjects() {}

    bool IsNotEmpty() const { return m_uSize != 0; }

    const t_Object& GetTop() const
    {
        zASSERT(m_uSize > 0);
        return m_atObjects[m_uSize > 0 ? m_uSize - 1 : 0];
    }

    t_Object& GetTop()
    {
        zASSERT(m_uSize > 0);
        return m_atObjects[m_uSize > 0 ? m_uSize - 1 : 0];
    }

    t_Object& GetBottom()
    {
        zASSERT(m_uSize > 0);
        return m_atObjects[0];
    }

    // The new top keeps the value its entry holds.
    t_Object& Push()
    {
        zASSERT(m_uSize < t_uSizeMax);
        if (m_uSize >= t_uSizeMax) [[unlikely]]
            return m_atObjects[t_uSizeMax - 1];
        return m_atObjects[m_uSize++];
    }

    t_Object& Push(const t_Object& a_rtValue)
    {
        zASSERT(m_uSize < t_uSizeMax);
        if (m_uSize >= t_uSizeMax) [[unlikely]]
            return m_atObjects[t_uSizeMax - 1];
        m_atObjects[m_uSize] = a_rtValue;
        return m_atObjects[m_uSize++];
    }

    void Pop()
    {
        zASSERT(m_uSize > 0);
        if (m_uSize == 0) [[unlikely]]
            return;
        --m_uSize;
        m_atObjects[m_uSize] = t_Object();
    }

    t_Object& operator[](zUInt a_uIndex)
    {
        zASSERT(a_uIndex < m_uSize);
        return m_atObjects[a_uIndex < t_uSizeMax ? a_uIndex : t_uSizeMax - 1];
    }

    const t_Object& operator[](zUInt a_uIndex) const
    {
        zASSERT(a_uIndex < m_uSize);
        return m_atObjects[a_uIndex < t_uSizeMax ? a_uIndex : t_uSizeMax - 1];
    }

    bool Find(const t_Object& a_rtValue) const
    {
        return zCTBuffer<const t_Object>(m_atObjects, m_uSize).Contains(a_rtValue);
    }

    zUInt m_uSize;
    t_Object m_atObjects[t_uSizeMax];
};
