#include "Kernel/zMemory.h"

#include "Kernel/zAssert.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"

#include <sys/sysinfo.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
// The memory module's place in the start-up order; it has no work there.
zCGlobalFunction g_oMemoryGlobalFunction(&zCGlobalFunction::EmptyFunction, 3000);

void _zNewHandler()
{
    _zAllocFailureHandler(0);
}

// A failed operator new goes to the failure handler instead of throwing.
[[maybe_unused]] const bool g_bNewHandlerInstalled = (std::set_new_handler(&_zNewHandler), true);
} // namespace

void zMemCopy(void* a_pDst, zSizeT a_sDstSize, const void* a_pSrc, zSizeT a_sSrcSize)
{
    zASSERT_NOT_NULL(a_pDst);
    zASSERT_NOT_NULL(a_pSrc);
    zASSERT(a_sDstSize >= a_sSrcSize);
    // The bounded copy: a refused copy clears the destination.
    if (a_pDst == nullptr || a_pSrc == nullptr || a_sDstSize < a_sSrcSize) [[unlikely]]
    {
        if (a_pDst != nullptr)
            std::memset(a_pDst, 0, a_sDstSize);
        return;
    }
    if (a_sSrcSize != 0)
        std::memcpy(a_pDst, a_pSrc, a_sSrcSize);
}

void zMemMove(void* a_pDst, const void* a_pSrc, zSizeT a_stSize)
{
    zASSERT_NOT_NULL(a_pDst);
    zASSERT_NOT_NULL(a_pSrc);
    if (a_pDst == nullptr || a_pSrc == nullptr) [[unlikely]]
        return;
    std::memmove(a_pDst, a_pSrc, a_stSize);
}

bool zMemEq(const void* a_pSrc1, const void* a_pSrc2, zSizeT a_stSize)
{
    zASSERT_NOT_NULL(a_pSrc1);
    zASSERT_NOT_NULL(a_pSrc2);
    if (a_pSrc1 == nullptr || a_pSrc2 == nullptr) [[unlikely]]
        return false;
    return a_stSize == 0 || std::memcmp(a_pSrc1, a_pSrc2, a_stSize) == 0;
}

void zMemSet(void* a_pDst, zSizeT a_stSize, zUInt8 a_u8Value)
{
    zASSERT_NOT_NULL(a_pDst);
    if (a_pDst == nullptr) [[unlikely]]
        return;
    std::memset(a_pDst, a_u8Value, a_stSize);
}

void zMemZero(void* a_pDst, zSizeT a_stSize)
{
    zASSERT_NOT_NULLPTR(a_pDst);
    if (a_pDst == nullptr) [[unlikely]]
        return;
    std::memset(a_pDst, 0, a_stSize);
}

bool zIsAligned(const void* a_pPtr, zSizeT a_stAlign)
{
    zASSERT(a_stAlign <= zAlignMax);
    return (reinterpret_cast<zPtrInt>(a_pPtr) % zPtrInt(a_stAlign)) == 0;
}

void zMemCopyBits(zUInt a_uBitsCount, zUInt8& a_ru8Dst, zUInt a_uDstFirstBitIndex, zUInt8 a_u8Src,
                  zUInt a_uSrcFirstBitIndex)
{
    zASSERT(a_uBitsCount + a_uDstFirstBitIndex <= 8);
    zASSERT(a_uBitsCount + a_uSrcFirstBitIndex <= 8);
    if (a_uBitsCount + a_uDstFirstBitIndex > 8 || a_uBitsCount + a_uSrcFirstBitIndex > 8) [[unlikely]]
        return;
    const zUInt uMask = 0xFFu >> (8 - a_uBitsCount);
    const zUInt uBits = ((zUInt(a_u8Src) >> a_uSrcFirstBitIndex) & uMask) << a_uDstFirstBitIndex;
    a_ru8Dst = zUInt8((zUInt(a_ru8Dst) & ~(uMask << a_uDstFirstBitIndex)) | uBits);
}

namespace
{
// The record of the two buffer forms' null checks: the bit count and the pointer.
bool _CheckBitsPointer(zUInt32 a_uSrcBitsCount, const void* a_pPtr, const char* a_szExpression, const char* a_szPtrName,
                       const zCCodeRef& a_rCodeRef)
{
    if (a_uSrcBitsCount == 0 || a_pPtr != nullptr)
        return true;
    const zSizeT stPtr = zSizeT(a_pPtr);
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_uSrcBitsCount", a_uSrcBitsCount),
                                               _zASSERT_OPERAND(a_szPtrName, stPtr)};
    zAssertion::_FailWithOperands(a_szExpression, a_szExpression, a_rCodeRef, aOperands, 2);
    return false;
}
} // namespace

void zMemCopyBits(void* a_pDst, const void* a_pSrc, zUInt32 a_uSrcFirstBitIndex, zUInt32 a_uSrcBitsCount)
{
    const bool bDst =
        _CheckBitsPointer(a_uSrcBitsCount, a_pDst, "(a_uSrcBitsCount == 0) || (a_pDst != NULL)", "a_pDst", zCODE_REF);
    const bool bSrc =
        _CheckBitsPointer(a_uSrcBitsCount, a_pSrc, "(a_uSrcBitsCount == 0) || (a_pSrc != NULL)", "a_pSrc", zCODE_REF);
    if (!bDst || !bSrc || a_uSrcBitsCount == 0)
        return;

    zUInt8* const au8Dst = static_cast<zUInt8*>(a_pDst);
    const zUInt8* const au8Src = static_cast<const zUInt8*>(a_pSrc);
    const zUInt32 uSrcFirstBitIndex = a_uSrcFirstBitIndex;
    const zUInt8* const pu8Src = au8Src + (uSrcFirstBitIndex >> 3);
    const zUInt uShift = uSrcFirstBitIndex & 7;
    const zUInt32 uBytes = a_uSrcBitsCount >> 3;
    const zUInt uRemain = a_uSrcBitsCount & 7;

    if (uShift == 0)
    {
        std::memcpy(au8Dst, pu8Src, uBytes);
        if (uRemain != 0)
            zMemCopyBits(uRemain, au8Dst[uBytes], 0, pu8Src[uBytes], 0);
        return;
    }

    for (zUInt32 uIndex = 0; uIndex < uBytes; ++uIndex)
        au8Dst[uIndex] = zUInt8((pu8Src[uIndex] >> uShift) | (pu8Src[uIndex + 1] << (8 - uShift)));
    for (zUInt32 i = 0; i < uBytes * 8; ++i)
        zASSERT(zGetBit(au8Dst, i) == zGetBit(au8Src, i + uSrcFirstBitIndex));

    if (uRemain == 0)
        return;
    const zUInt uHigh = 8 - uShift; // bits left in the source byte from the shift on
    if (uHigh < uRemain)
    {
        zMemCopyBits(uHigh, au8Dst[uBytes], 0, pu8Src[uBytes], uShift);
        zMemCopyBits(uRemain - uHigh, au8Dst[uBytes], uHigh, pu8Src[uBytes + 1], 0);
    }
    else
    {
        zMemCopyBits(uRemain, au8Dst[uBytes], 0, pu8Src[uBytes], uShift);
    }
}

void zMemCopyBits(void* a_pDst, zUInt32 a_uDstFirstBitIndex, const void* a_pSrc, zUInt32 a_uSrcBitsCount)
{
    const bool bDst =
        _CheckBitsPointer(a_uSrcBitsCount, a_pDst, "(a_uSrcBitsCount == 0) || (a_pDst != NULL)", "a_pDst", zCODE_REF);
    const bool bSrc =
        _CheckBitsPointer(a_uSrcBitsCount, a_pSrc, "(a_uSrcBitsCount == 0) || (a_pSrc != NULL)", "a_pSrc", zCODE_REF);
    if (!bDst || !bSrc || a_uSrcBitsCount == 0)
        return;

    zUInt8* const pu8Dst = static_cast<zUInt8*>(a_pDst) + (a_uDstFirstBitIndex >> 3);
    const zUInt8* const pu8Src = static_cast<const zUInt8*>(a_pSrc);
    const zUInt uShift = a_uDstFirstBitIndex & 7;
    const zUInt32 uBytes = a_uSrcBitsCount >> 3;
    const zUInt uRemain = a_uSrcBitsCount & 7;

    if (uShift == 0)
    {
        std::memcpy(pu8Dst, pu8Src, uBytes);
        if (uRemain != 0)
            zMemCopyBits(uRemain, pu8Dst[uBytes], 0, pu8Src[uBytes], 0);
        return;
    }

    const zUInt uLowMask = 0xFFu >> (8 - uShift);
    for (zUInt32 uIndex = 0; uIndex < uBytes; ++uIndex)
    {
        pu8Dst[uIndex] = zUInt8((pu8Dst[uIndex] & uLowMask) | (zUInt(pu8Src[uIndex]) << uShift));
        pu8Dst[uIndex + 1] = zUInt8((pu8Dst[uIndex + 1] & ~uLowMask) | (zUInt(pu8Src[uIndex]) >> (8 - uShift)));
    }

    if (uRemain == 0)
        return;
    const zUInt uHigh = 8 - uShift; // bits left in the destination byte from the shift on
    if (uHigh < uRemain)
    {
        zMemCopyBits(uHigh, pu8Dst[uBytes], uShift, pu8Src[uBytes], 0);
        zMemCopyBits(uRemain - uHigh, pu8Dst[uBytes + 1], 0, pu8Src[uBytes], uHigh);
    }
    else
    {
        zMemCopyBits(uRemain, pu8Dst[uBytes], uShift, pu8Src[uBytes], 0);
    }
}

zUInt64 zMemory::GetSystemTotalMemory()
{
    struct sysinfo oInfo;
    const bool bGet = ::sysinfo(&oInfo) == 0;
    if (!bGet) [[unlikely]]
    {
        zAssertion::_Fail("(bGet != 0)", std::strerror(errno), zCODE_REF);
        return 0;
    }
    return zUInt64(oInfo.totalram) * zUInt64(oInfo.mem_unit);
}

const zCTStr<char>& zEAllocator::GetName(Type a_eVal)
{
    static const zCTStrLiteral<char> s_asNames[] = {zCTStrLiteral<char>("Allocator"), zCTStrLiteral<char>("Basic"),
                                                    zCTStrLiteral<char>("Stack")};
    static_assert(sizeof(s_asNames) / sizeof(s_asNames[0]) == _Count);
    zASSERT(a_eVal < zEAllocator::_Count);
    if (zUInt(a_eVal) >= zUInt(_Count)) [[unlikely]]
        return g_sEmptyStr<char>;
    return s_asNames[a_eVal];
}

const zCTStr<char>& zEMemoryCategory::GetName(zInt32 a_eVal)
{
    static const zCTStrLiteral<char> s_asNames[] = {zCTStrLiteral<char>("Vector"), zCTStrLiteral<char>("Map"),
                                                    zCTStrLiteral<char>("Free-list"), zCTStrLiteral<char>("String")};
    return (a_eVal >= Vector && a_eVal < String) ? s_asNames[a_eVal] : s_asNames[String];
}

void _zAllocFailureHandler(zSizeT)
{
    const int iErrno = errno;
    zCLogData oData;
    oData.SetLevel(zSLogLevel::Error)
        .SetCodeRef(zCODE_REF)
        .SetTextPrint("Errno = %d : %s", iErrno, std::strerror(iErrno));
    zLog::_Log(oData);
    std::raise(SIGTRAP);
    // Only reached when the trap is ignored: the caller must not get a null block.
    std::abort();
}
