#pragma once

// Text-to-value readers: base-10 numbers read from the start of the text with the
// C library's rules; text after the value is ignored. Success goes to the flag.

#include "Kernel/zTypes.h"

zInt zStrToInt(const char* a_szBuff, bool& a_rbSuccess);
// Fails for nothing read, a range error, or a value outside 0..4294967295
// (a minus sign included).
zUInt zStrToUInt(const char* a_szBuff, bool& a_rbSuccess);
