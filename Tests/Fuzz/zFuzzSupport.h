#pragma once

// What every fuzz target shares: an assertion failure function that lets the
// checks a malformed input may raise by design go on, and stops the run on any
// other, so that libFuzzer reports the input.

#include "Kernel/zTypes.h"

#include <initializer_list>
#include <string>

// a_lsAccepted: written expressions of the assertions that bad input may raise.
void zFuzzSetUp(std::initializer_list<const char*> a_lsAccepted);

// The end of the text that starts at a_stBegin: the first zero byte, or the end
// of the input.
zSizeT zFuzzTextEnd(const zUInt8* a_pData, zSizeT a_stBegin, zSizeT a_stSize);

// A fresh folder of its own under $TMPDIR (else /tmp) for the files a target
// writes, with its final "/"; removed with all it holds when the run ends.
std::string zFuzzMakeTempFolder(const char* a_szPrefix);

// Stops the run with a message: a broken property is a finding like a crash.
[[noreturn]] void zFuzzFail(const char* a_szWhat);
#define zFUZZ_CHECK(expr)                                                                                              \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(expr))                                                                                                   \
            zFuzzFail(#expr);                                                                                          \
    } while (0)
