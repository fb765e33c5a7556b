#include "Kernel/zCBasicAllocator.h"

#include "Kernel/zAssert.h"

#include <malloc.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace
{
// What the plain heap guarantees by itself.
constexpr zSizeT c_stMallocAlignment = alignof(std::max_align_t);
// The largest blocks the heap keeps per thread.
constexpr zSizeT c_stSmallBlockSize = 1024;

bool _IsValidAlignment(zSizeT a_stAlign)
{
    return a_stAlign != 0 && (a_stAlign & (a_stAlign - 1)) == 0 && a_stAlign <= zAlignMax;
}

// Null only for an invalid alignment; exhaustion goes to the failure handler, as
// the heap's new mode does.
void* _AllocateAligned(zSizeT a_stSize, zSizeT a_stAlign)
{
    if (!_IsValidAlignment(a_stAlign)) [[unlikely]]
        return nullptr;
    if (a_stSize == 0)
        a_stSize = 1;
    void* pBytes = nullptr;
    if (a_stAlign <= c_stMallocAlignment)
        pBytes = std::malloc(a_stSize);
    else if (const int iError = posix_memalign(&pBytes, a_stAlign, a_stSize); iError != 0)
    {
        errno = iError;
        pBytes = nullptr;
    }
    if (pBytes == nullptr) [[unlikely]]
        _zAllocFailureHandler(a_stSize);
    return pBytes;
}
} // namespace

void* zCBasicAllocator::_Allocate(zSizeT a_stSize, zSizeT a_stAlign)
{
    void* const pBytes = _AllocateAligned(a_stSize, a_stAlign);
    if (pBytes == nullptr) [[unlikely]]
    {
        const zSizeT stBytes = zSizeT(pBytes);
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("zSizeT(pBytes)", stBytes),
                                                   _zASSERT_OPERAND("a_stSize", a_stSize),
                                                   _zASSERT_OPERAND("a_stAlign", a_stAlign)};
        zAssertion::_FailWithOperands("pBytes != nullptr", "pBytes != nullptr", zCODE_REF, aOperands, 3);
    }
    return pBytes;
}

namespace
{
// Null only for an invalid alignment.
void* _ReallocateAligned(void* a_pOldBuff, zSizeT a_stNewSize, zSizeT a_stAlign)
{
    if (a_pOldBuff == nullptr)
        return _AllocateAligned(a_stNewSize, a_stAlign);
    if (!_IsValidAlignment(a_stAlign)) [[unlikely]]
        return nullptr;
    if (a_stAlign <= c_stMallocAlignment)
    {
        const zSizeT stNewSize = a_stNewSize != 0 ? a_stNewSize : 1;
        const zSizeT stOldUsable = malloc_usable_size(a_pOldBuff);
        // Small blocks grow by moving through the heap's per-thread cache, which
        // realloc passes by; larger ones may grow in place, and shrinking stays
        // with realloc, which gives the tail back.
        void* pBytes = nullptr;
        if (stNewSize > stOldUsable && stOldUsable <= c_stSmallBlockSize)
        {
            pBytes = std::malloc(stNewSize);
            if (pBytes == nullptr) [[unlikely]]
                _zAllocFailureHandler(stNewSize);
            std::memcpy(pBytes, a_pOldBuff, stOldUsable);
            std::free(a_pOldBuff);
        }
        else
        {
            pBytes = std::realloc(a_pOldBuff, stNewSize);
            if (pBytes == nullptr) [[unlikely]]
                _zAllocFailureHandler(stNewSize);
        }
        return pBytes;
    }
    // The heap cannot keep a large alignment while it resizes: move the block.
    // The copy takes what the old block really holds, whatever size the caller
    // believes it has.
    void* const pBytes = _AllocateAligned(a_stNewSize, a_stAlign);
    const zSizeT stOldUsable = malloc_usable_size(a_pOldBuff);
    std::memcpy(pBytes, a_pOldBuff, stOldUsable < a_stNewSize ? stOldUsable : a_stNewSize);
    std::free(a_pOldBuff);
    return pBytes;
}
} // namespace

void* zCBasicAllocator::Reallocate(void* a_pOldBuff, zSizeT a_stNewSize, zSizeT a_stAlign)
{
    void* const pBytes = _ReallocateAligned(a_pOldBuff, a_stNewSize, a_stAlign);
    if (pBytes == nullptr) [[unlikely]]
    {
        const zSizeT stBytes = zSizeT(pBytes);
        const zAssertion::zSOperand aOperands[] = {
            _zASSERT_OPERAND("zSizeT(pBytes)", stBytes), _zASSERT_OPERAND("a_pOldBuff", a_pOldBuff),
            _zASSERT_OPERAND("a_stNewSize", a_stNewSize), _zASSERT_OPERAND("a_stAlign", a_stAlign)};
        zAssertion::_FailWithOperands("pBytes != nullptr", "pBytes != nullptr", zCODE_REF, aOperands, 4);
    }
    return pBytes;
}

void* zCBasicAllocator::Reallocate(void* a_pOldBuff, zSizeT a_stOldSize, zSizeT a_stNewSize, zSizeT a_stAlign)
{
    void* const pBytes = _ReallocateAligned(a_pOldBuff, a_stNewSize, a_stAlign);
    if (pBytes == nullptr) [[unlikely]]
    {
        const zSizeT stBytes = zSizeT(pBytes);
        const zAssertion::zSOperand aOperands[] = {
            _zASSERT_OPERAND("zSizeT(pBytes)", stBytes), _zASSERT_OPERAND("a_pOldBuff", a_pOldBuff),
            _zASSERT_OPERAND("a_stOldSize", a_stOldSize), _zASSERT_OPERAND("a_stNewSize", a_stNewSize),
            _zASSERT_OPERAND("a_stAlign", a_stAlign)};
        zAssertion::_FailWithOperands("pBytes != nullptr", "pBytes != nullptr", zCODE_REF, aOperands, 5);
    }
    return pBytes;
}
