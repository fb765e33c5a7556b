#include "Kernel/zDebugChecks.h"

#include "Kernel/zAssert.h"

#include <cstring>

void _zCheckArrayIndex(zUInt64 a_stSize, zUInt64 a_stIndex)
{
    if (a_stSize > a_stIndex) [[likely]]
        return;
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_stSize", a_stSize),
                                               _zASSERT_OPERAND("a_stIndex", a_stIndex)};
    zAssertion::_FailWithOperands("a_stSize > a_stIndex", "a_stSize > a_stIndex", zCODE_REF, aOperands, 2);
}

void __zCheckPtrAddress(const void* a_pVal, const char* a_szValueName)
{
    const zSizeT stMemValue = zSizeT(a_pVal);
    if (a_pVal != nullptr && stMemValue != ~zSizeT(0)) [[likely]]
        return;
    const char* const szName = a_szValueName != nullptr ? a_szValueName : "";
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_pVal", a_pVal),
                                               _zASSERT_OPERAND("a_szValueName", szName),
                                               _zASSERT_OPERAND("stMemValue", stMemValue)};
    zAssertion::_FailWithOperands("false", a_pVal == nullptr ? "NULL pointer" : "Invalid pointer", zCODE_REF, aOperands,
                                  3);
}

bool __zIsSpecialAddress(const void* a_pVal)
{
    const zSizeT stVal = zSizeT(a_pVal);
    return stVal < 128 || stVal == 0xFEEEFEEE || stVal == ~zSizeT(0);
}

void __zCheckPtrTarget(const void* a_pVal)
{
    if (__zIsSpecialAddress(a_pVal))
    {
        const zSizeT stVal = zSizeT(a_pVal);
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("(zSizeT)a_pVal", stVal)};
        zAssertion::_FailWithOperands("__zIsSpecialAddress(a_pVal) == false", "__zIsSpecialAddress(a_pVal) == false",
                                      zCODE_REF, aOperands, 1);
        return;
    }
    static const struct
    {
        zUInt64 m_u64Pattern;
        const char* m_szMessage;
    } c_aoPatterns[] = {
        {0xFEEEFEEEFEEEFEEEull, "0xFEEEFEEEFEEEFEEE : Freed memory"},
        {0xFDFDFDFDFDFDFDFDull, "0xFDFDFDFDFDFDFDFD : Fence memory"},
        {0xDDDDDDDDDDDDDDDDull, "0xDDDDDDDDDDDDDDDD : Dead memory"},
        {0xBAADF00DBAADF00Dull, "0xBAADF00DBAADF00D : Alloc padding memory"},
        {0xABABABABABABABABull, "0xABABABABABABABAB : Bookkeeping memory"},
    };
    zUInt64 stMemValue;
    std::memcpy(&stMemValue, a_pVal, sizeof(stMemValue));
    for (const auto& rPattern : c_aoPatterns)
    {
        if (stMemValue == rPattern.m_u64Pattern)
        {
            const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_pVal", a_pVal),
                                                       _zASSERT_OPERAND("stMemValue", stMemValue)};
            zAssertion::_FailWithOperands("false", rPattern.m_szMessage, zCODE_REF, aOperands, 2);
            return;
        }
    }
}
