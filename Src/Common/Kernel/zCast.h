#pragma once

// Checked conversions: integers to enumeration values and the failure report of
// checked down-casts.

#include "Kernel/zAssert.h"

// The value as an enumerator of the struct; it must lie in [0, _Count).
template <class t_EnumStruct, class T>
typename t_EnumStruct::EType zEnumStructCast(T a_tVal)
{
    zAssertion::TestIntGt(zInt(a_tVal), -1, "zInt(a_tVal)", "-1", zCODE_REF);
    zAssertion::TestIntGt(zInt(t_EnumStruct::_Count), zInt(a_tVal), "zInt(t_EnumStruct::_Count)", "zInt(a_tVal)",
                          zCODE_REF);
    return typename t_EnumStruct::EType(a_tVal);
}

// The range checks of a value about to index an enumeration's table.
inline void _zEnumStructAssertValue(zInt a_iVal, zUInt a_uEnumStructCount)
{
    zASSERT_GE(a_iVal, zInt(0));
    zASSERT_LT(zUInt(a_iVal), a_uEnumStructCount);
}
inline void _zEnumStructAssertValue(zUInt a_uVal, zUInt a_uEnumStructCount)
{
    zASSERT_LT(a_uVal, a_uEnumStructCount);
}

// Reports a checked down-cast that gave null, with the names of the value and of
// both classes.
void _zSTChildCastDynamicCheck_Assert(const void* a_pVal, const char* a_szValName, const char* a_szChildName,
                                      const char* a_szParentName);
