#pragma once

// The engine's growable array: one heap block from t_Allocator, grown from 8 slots
// by doubling and shrunk only when at least half of it would go unused, so that a
// length moving up and down around one value does not reallocate each time.
//
// Elements are relocated as raw memory (the block is reallocated, the tail moved
// with zMemMove) and never through a copy or move constructor: every element type
// must tolerate a bitwise move. Indexing and index arguments are not tested.
//
// Invariants: m_uLength <= m_uAlloc; m_atBuff is null exactly when m_uAlloc is 0;
// the first m_uLength slots hold constructed elements, the others are raw. A
// vector of length 0 holds no block. The all-zero state is the empty vector, so a
// vector in zeroed static storage is usable before its constructor runs.
//
// t_iN is part of the type's name only; it selects nothing.

#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zCTBuffer.h"
#include "Kernel/zMemory.h"

#include <new>
#include <type_traits>

template <class t_Object, class t_Allocator = zCBasicAllocator, zInt t_iN = 0>
class zCTVector : public zCTBuffer<t_Object>
{
public:
    using _zCBuffer = zCTBuffer<t_Object>;
    using _zCBuffer::m_atBuff;
    using _zCBuffer::m_uLength;

    static constexpr zUInt c_uAllocMin = 8;

    constexpr zCTVector() : m_uAlloc(0) {}
    zCTVector(const zCTVector& a_rVal) : _zCBuffer(), m_uAlloc(0) { Assign(a_rVal.m_atBuff, a_rVal.m_uLength); }
    template <class t_Other>
    requires std::is_same_v<std::remove_const_t<t_Other>, t_Object>
    explicit zCTVector(const zCTBuffer<t_Other>& a_rVal) : _zCBuffer(), m_uAlloc(0)
    {
        Assign(a_rVal.m_atBuff, a_rVal.m_uLength);
    }
    zCTVector(zCTVector&& a_rVal) : _zCBuffer(a_rVal.m_atBuff, a_rVal.m_uLength), m_uAlloc(a_rVal.m_uAlloc)
    {
        a_rVal._Forget();
    }
    ~zCTVector() { Clear(); }

    zCTVector& operator=(const zCTVector& a_rVal)
    {
        Assign(a_rVal.m_atBuff, a_rVal.m_uLength);
        return *this;
    }
    template <class t_Other>
    requires std::is_same_v<std::remove_const_t<t_Other>, t_Object> zCTVector& operator=(
        const zCTBuffer<t_Other>& a_rVal)
    {
        Assign(a_rVal.m_atBuff, a_rVal.m_uLength);
        return *this;
    }
    zCTVector& operator=(zCTVector&& a_rVal)
    {
        if (this != &a_rVal)
        {
            Clear();
            m_atBuff = a_rVal.m_atBuff;
            m_uLength = a_rVal.m_uLength;
            m_uAlloc = a_rVal.m_uAlloc;
            a_rVal._Forget();
        }
        return *this;
    }

    // Destroys the elements and releases the block.
    void Clear()
    {
        if (m_atBuff == nullptr)
            return;
        _Destroy(m_atBuff, m_uLength);
        m_uLength = 0;
        _Reallocate(0);
    }

    // Makes the vector a copy of a_uCount elements from a_ptSrc: the common prefix
    // is assigned, the rest appended or destroyed.
    void Assign(const t_Object* a_ptSrc, zUInt a_uCount)
    {
        const zUInt uOldLength = m_uLength;
        const zUInt uCommon = a_uCount < uOldLength ? a_uCount : uOldLength;
        for (zUInt uIndex = 0; uIndex < uCommon; ++uIndex)
            m_atBuff[uIndex] = a_ptSrc[uIndex];
        if (a_uCount > uOldLength)
        {
            InsertCopies(uOldLength, a_ptSrc + uOldLength, a_uCount - uOldLength);
        }
        else if (a_uCount < uOldLength)
        {
            _Destroy(m_atBuff + a_uCount, uOldLength - a_uCount);
            _SetLength(a_uCount);
        }
    }

    // A new value-initialised element at the end (zero for plain types).
    t_Object& Add()
    {
        t_Object* ptNew = _OpenLast();
        if (ptNew == nullptr) [[unlikely]]
            return _zGetNullRefT<t_Object>();
        _ValueInit(ptNew, 1);
        return *ptNew;
    }

    t_Object& AddCopy(const t_Object& a_rtValue)
    {
        // Without growth nothing moves: a_rtValue may be one of our elements.
        if (m_uLength < m_uAlloc) [[likely]]
        {
            t_Object* ptNew = m_atBuff + m_uLength;
            ::new (static_cast<void*>(ptNew)) t_Object(a_rtValue);
            ++m_uLength;
            return *ptNew;
        }
        return InsertCopy(m_uLength, a_rtValue);
    }

    // The first element equal to the value, appended when there is none.
    t_Object& AddUnique(const t_Object& a_rtValue)
    {
        zUInt uIndex;
        if (_zCBuffer::Find(a_rtValue, &uIndex))
            return m_atBuff[uIndex];
        return AddCopy(a_rtValue);
    }

    t_Object& Insert(zUInt a_uIndex)
    {
        t_Object* ptNew = _InsertAt(a_uIndex, 1);
        if (ptNew == nullptr) [[unlikely]]
            return _zGetNullRefT<t_Object>();
        _ValueInit(ptNew, 1);
        return *ptNew;
    }

    // a_rtValue may be an element of this vector.
    t_Object& InsertCopy(zUInt a_uIndex, const t_Object& a_rtValue)
    {
        t_Object* ptNew = InsertFill(a_uIndex, 1, a_rtValue);
        return ptNew != nullptr ? *ptNew : _zGetNullRefT<t_Object>();
    }

    // Copies a_uCount elements from a_ptSrc, which may lie in this vector, into new
    // slots at a_uIndex. Returns the first new element (the block when a_uCount is 0).
    t_Object* InsertCopies(zUInt a_uIndex, const t_Object* a_ptSrc, zUInt a_uCount)
    {
        if (a_uCount == 0)
            return m_atBuff;
        const zUInt uSrcIndex = _GetOwnIndex(a_ptSrc);
        t_Object* ptNew = _InsertAt(a_uIndex, a_uCount);
        if (ptNew == nullptr) [[unlikely]]
            return nullptr;
        if (uSrcIndex == zCt::uMax)
        {
            _CopyConstruct(ptNew, a_ptSrc, a_uCount);
            return ptNew;
        }
        // Our own elements: those at or after the insertion point have moved up.
        for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
        {
            const zUInt uFrom = uSrcIndex + uIndex;
            ::new (static_cast<void*>(ptNew + uIndex)) t_Object(m_atBuff[uFrom < a_uIndex ? uFrom : uFrom + a_uCount]);
        }
        return ptNew;
    }

    // a_uCount copies of one value at a_uIndex; the value may be an element of this
    // vector. It is copied aside before any slot opens, as growth and the tail move
    // relocate our elements, and the copy is then relocated into the first slot.
    t_Object* InsertFill(zUInt a_uIndex, zUInt a_uCount, const t_Object& a_rtValue)
    {
        if (a_uCount == 0)
            return m_atBuff;
        alignas(t_Object) unsigned char acValue[sizeof(t_Object)];
        t_Object* ptValue = ::new (static_cast<void*>(acValue)) t_Object(a_rtValue);
        t_Object* ptNew = _InsertAt(a_uIndex, a_uCount);
        if (ptNew == nullptr) [[unlikely]]
        {
            _Destroy(ptValue, 1);
            return nullptr;
        }
        zMemCopy(ptNew, sizeof(t_Object), ptValue, sizeof(t_Object));
        for (zUInt uIndex = 1; uIndex < a_uCount; ++uIndex)
            ::new (static_cast<void*>(ptNew + uIndex)) t_Object(*ptNew);
        return ptNew;
    }

    // a_uCount value-initialised elements at a_uIndex.
    t_Object* InsertDefaultAt(zUInt a_uIndex, zUInt a_uCount = 1)
    {
        if (a_uCount == 0)
            return m_atBuff;
        t_Object* ptNew = _InsertAt(a_uIndex, a_uCount);
        if (ptNew != nullptr) [[likely]]
            _ValueInit(ptNew, a_uCount);
        return ptNew;
    }

    // Other spellings of the appenders above, kept for the callers that use them.
    t_Object& AddDefault() { return Add(); }
    t_Object& AddLast(const t_Object& a_rtValue) { return AddCopy(a_rtValue); }
    t_Object& InsertCopyAt(zUInt a_uIndex, const t_Object& a_rtValue) { return InsertCopy(a_uIndex, a_rtValue); }

    void RemoveAt(zUInt a_uIndex)
    {
        const zUInt uNewLength = m_uLength - 1;
        _Destroy(m_atBuff + a_uIndex, 1);
        if (a_uIndex < uNewLength)
            zMemMove(m_atBuff + a_uIndex, m_atBuff + a_uIndex + 1, zSizeT(uNewLength - a_uIndex) * sizeof(t_Object));
        _SetLength(uNewLength);
    }

    // Removes the first element equal to the value; false when there is none.
    bool Remove(const t_Object& a_rtValue)
    {
        zUInt uIndex;
        if (!_zCBuffer::Find(a_rtValue, &uIndex))
            return false;
        RemoveAt(uIndex);
        return true;
    }

    // Exact resizing: the block ends up holding exactly a_uLength slots unless it
    // already had room to grow into. New elements are value-initialised.
    void Resize(zUInt a_uLength)
    {
        const zUInt uOldLength = m_uLength;
        if (a_uLength > uOldLength)
        {
            if (m_uAlloc < a_uLength && !_Reallocate(a_uLength)) [[unlikely]]
                return;
            m_uLength = a_uLength;
            _ValueInit(m_atBuff + uOldLength, a_uLength - uOldLength);
            return;
        }
        _Destroy(m_atBuff + a_uLength, uOldLength - a_uLength);
        m_uLength = a_uLength;
        if (a_uLength < m_uAlloc)
            _Reallocate(a_uLength);
    }

    // Reads every allocated slot, so that a corrupted block shows up here.
    void SelfCheck() const
    {
        if (_zCBuffer::m_atBuff != nullptr)
            zASSERT(zMemEqT(_zCBuffer::m_atBuff, _zCBuffer::m_atBuff, m_uAlloc));
        else
            zASSERT(m_uAlloc == 0);
    }

    // Opens a_uCount raw slots at a_uIndex (growth rule, later elements moved up)
    // and returns the first. Null when the block could not be grown (the allocator
    // has reported it and nothing changed) or when nothing was opened in an empty vector.
    t_Object* _InsertAt(zUInt a_uIndex, zUInt a_uCount)
    {
        const zUInt uOldLength = m_uLength;
        const zUInt uNewLength = uOldLength + a_uCount;
        if (uNewLength > m_uAlloc && !_Reallocate(_GetGrownAlloc(uNewLength))) [[unlikely]]
            return nullptr;
        m_uLength = uNewLength;
        if (a_uIndex < uOldLength)
            zMemMove(m_atBuff + a_uIndex + a_uCount, m_atBuff + a_uIndex,
                     zSizeT(uOldLength - a_uIndex) * sizeof(t_Object));
        return m_atBuff + a_uIndex;
    }

    // Sets the length without constructing or destroying anything: up by the growth
    // rule, down by the shrink rule.
    void _SetLength(zUInt a_uLength)
    {
        if (a_uLength > m_uLength)
        {
            _InsertAt(m_uLength, a_uLength - m_uLength);
            return;
        }
        if (a_uLength == 0)
        {
            _Reallocate(0);
            m_uLength = 0;
            return;
        }
        const zUInt uTarget = a_uLength > c_uAllocMin ? a_uLength : c_uAllocMin;
        if (m_uAlloc / 2 >= uTarget)
            _Reallocate(uTarget);
        m_uLength = a_uLength;
    }

    // Gives the block exactly a_uAlloc slots (0 releases it); the length is not
    // touched. False when the allocator failed, the old block then being kept.
    bool _Reallocate(zUInt a_uAlloc)
    {
        if (a_uAlloc == 0)
        {
            t_Allocator::Free(m_atBuff);
            m_atBuff = nullptr;
            m_uAlloc = 0;
            return true;
        }
        const zSizeT stNewSize = zSizeT(a_uAlloc) * sizeof(t_Object);
        void* pBlock = (m_uAlloc == 0) ? t_Allocator::Allocate(stNewSize, alignof(t_Object))
                                       : t_Allocator::Reallocate(m_atBuff, zSizeT(m_uAlloc) * sizeof(t_Object),
                                                                 stNewSize, alignof(t_Object));
        if (pBlock == nullptr) [[unlikely]]
            return false;
        m_atBuff = static_cast<t_Object*>(pBlock);
        m_uAlloc = a_uAlloc;
        return true;
    }

    zUInt m_uAlloc;

private:
    t_Object* _OpenLast()
    {
        if (m_uLength < m_uAlloc) [[likely]]
            return m_atBuff + m_uLength++;
        return _InsertAt(m_uLength, 1);
    }

    // The capacity after growth: from at least 8, doubled until the length fits.
    zUInt _GetGrownAlloc(zUInt a_uLength) const
    {
        zUInt64 u64Alloc = m_uAlloc > c_uAllocMin ? m_uAlloc : c_uAllocMin;
        while (u64Alloc < a_uLength)
            u64Alloc *= 2;
        return u64Alloc > zCt::uMax ? zCt::uMax : zUInt(u64Alloc);
    }

    // The index of a_ptObject when it points at one of our elements, else zCt::uMax.
    zUInt _GetOwnIndex(const t_Object* a_ptObject) const
    {
        if (!(a_ptObject >= m_atBuff && a_ptObject < m_atBuff + m_uLength))
            return zCt::uMax;
        return zUInt(a_ptObject - m_atBuff);
    }

    void _Forget()
    {
        m_atBuff = nullptr;
        m_uLength = 0;
        m_uAlloc = 0;
    }

protected:
    static void _Destroy(t_Object* a_ptFirst, zUInt a_uCount)
    {
        if constexpr (!std::is_trivially_destructible_v<t_Object>)
            for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
                a_ptFirst[uIndex].~t_Object();
    }

    static void _ValueInit(t_Object* a_ptFirst, zUInt a_uCount)
    {
        if constexpr (std::is_trivially_default_constructible_v<t_Object>)
        {
            if (a_uCount != 0)
                zMemZero(a_ptFirst, zSizeT(a_uCount) * sizeof(t_Object));
        }
        else
        {
            for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
                ::new (static_cast<void*>(a_ptFirst + uIndex)) t_Object();
        }
    }

    static void _CopyConstruct(t_Object* a_ptDst, const t_Object* a_ptSrc, zUInt a_uCount)
    {
        if constexpr (std::is_trivially_copyable_v<t_Object>)
        {
            const zSizeT stSize = zSizeT(a_uCount) * sizeof(t_Object);
            zMemCopy(a_ptDst, stSize, a_ptSrc, stSize);
        }
        else
        {
            for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
                ::new (static_cast<void*>(a_ptDst + uIndex)) t_Object(a_ptSrc[uIndex]);
        }
    }
};
