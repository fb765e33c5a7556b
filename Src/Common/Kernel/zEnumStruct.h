#pragma once

// Enumeration structs: a struct (zS<Name> or zE<Name>) holding an enum EType whose
// enumerators count from 0 and whose last one, _Count, is the number of values.
// Tables of one row per value are plain arrays read through zEnumStructArray.

#include "Kernel/zAssert.h"

// The row of a value. An index out of range is reported and reads the first row.
template <class t_EnumStruct, class T, zSizeT N>
const T& zEnumStructArray(zUInt a_uVal, const T (&a_atTable)[N])
{
    static_assert(N == zSizeT(t_EnumStruct::_Count), "one row per value");
    zASSERT_OP_AS(a_uVal, <, zUInt(t_EnumStruct::_Count), "a_uVal", "zUInt(t_EnumStruct::_Count)");
    return a_atTable[a_uVal < N ? a_uVal : 0];
}
