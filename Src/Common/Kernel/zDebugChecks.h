#pragma once

// Debug checks that containers and strings run before they use an index or a
// pointer. Each failure is an assertion whose operands carry the offending values.

#include "Kernel/zTypes.h"

// "a_stSize > a_stIndex".
void _zCheckArrayIndex(zUInt64 a_stSize, zUInt64 a_stIndex);
// Fails for a null pointer ("NULL pointer") and the all-ones one ("Invalid pointer").
void __zCheckPtrAddress(const void* a_pVal, const char* a_szValueName);
// Values below 128, 0xFEEEFEEE and the all-ones value never point at an object.
bool __zIsSpecialAddress(const void* a_pVal);
// Fails when the pointer is special, or when the 64 bits it points at hold one of
// the fill patterns of freed, fence, dead, padding or bookkeeping memory.
void __zCheckPtrTarget(const void* a_pVal);
