#include "Kernel/zCBitsVector.h"

#include "Kernel/zCBasicAllocator.h"

namespace
{
constexpr zUInt c_uAllocBytesMin = 8;
} // namespace

zCBitsVector::~zCBitsVector()
{
    _Free();
}

zCBitsVector& zCBitsVector::operator=(const zCBitsVector& a_rVal)
{
    if (this == &a_rVal)
        return *this;
    if (a_rVal.m_uBitsCount == 0)
    {
        _Free();
        m_uBitsCount = 0;
        return *this;
    }
    const zUInt uBytesCount = _GetBytesCount(a_rVal.m_uBitsCount);
    if (uBytesCount > m_uAllocBytesCount)
        _Grow(uBytesCount);
    zMemCopy(m_pu8Bytes, m_uAllocBytesCount, a_rVal.m_pu8Bytes, uBytesCount);
    m_uBitsCount = a_rVal.m_uBitsCount;
    return *this;
}

zCBitsVector& zCBitsVector::operator=(zCBitsVector&& a_rVal)
{
    if (this == &a_rVal)
        return *this;
    _Free();
    m_pu8Bytes = a_rVal.m_pu8Bytes;
    m_uAllocBytesCount = a_rVal.m_uAllocBytesCount;
    m_uBitsCount = a_rVal.m_uBitsCount;
    a_rVal.m_pu8Bytes = nullptr;
    a_rVal.m_uAllocBytesCount = 0;
    a_rVal.m_uBitsCount = 0;
    return *this;
}

void zCBitsVector::Add(const void* a_pSrc, zUInt a_uBitsCount)
{
    if (a_uBitsCount == 0)
        return;
    const zUInt uBytesCount = _GetBytesCount(m_uBitsCount + a_uBitsCount);
    if (uBytesCount > m_uAllocBytesCount)
        _Grow(uBytesCount);
    zMemCopyBits(m_pu8Bytes, m_uBitsCount, a_pSrc, a_uBitsCount);
    m_uBitsCount += a_uBitsCount;
}

void zCBitsVector::Get(void* a_pOut, zUInt a_uFirstBitIndex, zUInt a_uBitsCount) const
{
    zASSERT_NOT_NULLPTR(a_pOut);
    zASSERT_LE(a_uBitsCount, m_uBitsCount);
    if (a_pOut == nullptr || a_uBitsCount > m_uBitsCount) [[unlikely]]
        return;
    zASSERT_LE(a_uFirstBitIndex, m_uBitsCount - a_uBitsCount);
    if (a_uFirstBitIndex > m_uBitsCount - a_uBitsCount) [[unlikely]]
        return;
    zMemCopyBits(a_pOut, m_pu8Bytes, a_uFirstBitIndex, a_uBitsCount);
}

void zCBitsVector::GetLastBits(void* a_pOut, zUInt a_uBitsCount) const
{
    zASSERT_NOT_NULLPTR(a_pOut);
    zASSERT_LE(a_uBitsCount, m_uBitsCount);
    if (a_pOut == nullptr || a_uBitsCount > m_uBitsCount) [[unlikely]]
        return;
    zMemCopyBits(a_pOut, m_pu8Bytes, m_uBitsCount - a_uBitsCount, a_uBitsCount);
}

bool zCBitsVector::GetBit(zUInt a_uBitIndex) const
{
    zASSERT_LT(a_uBitIndex, m_uBitsCount);
    if (a_uBitIndex >= m_uBitsCount) [[unlikely]]
        return false;
    return zGetBit(m_pu8Bytes, a_uBitIndex);
}

void zCBitsVector::SetBitsCount(zUInt a_uBitsCount)
{
    const zUInt uBytesCount = _GetBytesCount(a_uBitsCount);
    if (uBytesCount > m_uAllocBytesCount)
        _Grow(uBytesCount);
    else if (uBytesCount < m_uAllocBytesCount)
        _Shrink(uBytesCount);
    m_uBitsCount = a_uBitsCount;
}

void zCBitsVector::_Grow(zUInt a_uNewRequiredAllocBytesCount)
{
    zASSERT_GT(a_uNewRequiredAllocBytesCount, m_uAllocBytesCount);
    if (a_uNewRequiredAllocBytesCount <= m_uAllocBytesCount) [[unlikely]]
        return;
    if (m_pu8Bytes == nullptr)
    {
        const zUInt uAlloc =
            a_uNewRequiredAllocBytesCount > c_uAllocBytesMin ? a_uNewRequiredAllocBytesCount : c_uAllocBytesMin;
        m_pu8Bytes = static_cast<zUInt8*>(zCBasicAllocator::Allocate(uAlloc, 1));
        m_uAllocBytesCount = uAlloc;
        return;
    }
    zUInt64 u64Alloc = m_uAllocBytesCount;
    do
        u64Alloc *= 2;
    while (u64Alloc < a_uNewRequiredAllocBytesCount);
    const zUInt uAlloc = u64Alloc > zCt::uMax ? zCt::uMax : zUInt(u64Alloc);
    m_pu8Bytes = static_cast<zUInt8*>(zCBasicAllocator::Reallocate(m_pu8Bytes, m_uAllocBytesCount, uAlloc, 1));
    m_uAllocBytesCount = uAlloc;
}

void zCBitsVector::_Shrink(zUInt a_uNewRequiredAllocBytesCount)
{
    zASSERT_LT(a_uNewRequiredAllocBytesCount, m_uAllocBytesCount);
    if (a_uNewRequiredAllocBytesCount >= m_uAllocBytesCount) [[unlikely]]
        return;
    if (a_uNewRequiredAllocBytesCount == 0)
    {
        _Free();
        return;
    }
    const zUInt uTarget =
        a_uNewRequiredAllocBytesCount > c_uAllocBytesMin ? a_uNewRequiredAllocBytesCount : c_uAllocBytesMin;
    if (uTarget > m_uAllocBytesCount / 2)
        return;
    m_pu8Bytes = static_cast<zUInt8*>(zCBasicAllocator::Reallocate(m_pu8Bytes, m_uAllocBytesCount, uTarget, 1));
    m_uAllocBytesCount = uTarget;
}

void zCBitsVector::_Free()
{
    zCBasicAllocator::Free(m_pu8Bytes);
    m_pu8Bytes = nullptr;
    m_uAllocBytesCount = 0;
}
