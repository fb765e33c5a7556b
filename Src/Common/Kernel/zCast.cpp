#include "Kernel/zCast.h"

void _zSTChildCastDynamicCheck_Assert(const void* a_pVal, const char* a_szValName, const char* a_szChildName,
                                      const char* a_szParentName)
{
    if (a_pVal != nullptr) [[likely]]
        return;
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_szValName", a_szValName),
                                               _zASSERT_OPERAND("a_szChildName", a_szChildName),
                                               _zASSERT_OPERAND("a_szParentName", a_szParentName)};
    zAssertion::_FailWithOperands("a_pVal != 0", "a_pVal != NULL", zCODE_REF, aOperands, 3);
}
