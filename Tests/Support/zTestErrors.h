#pragma once

// The calling thread's top error in tests: its text, taken off the stack.

#include "Kernel/zCTString.h"
#include "Kernel/zErrorStatus.h"

#include <string>

// Every line of the top error, newest first; the error is silenced. Empty when
// the stack is empty.
inline std::string zTakeErrorText()
{
    if (zErrorStatus::IsErrorStackEmpty())
        return std::string();
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return std::string(sText.GetBuffer(), sText.GetLength());
}
