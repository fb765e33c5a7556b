#pragma once

// The text of the calling thread's top error, every line, newest first; the error
// is silenced, so that the test goes on with an empty error stack.

#include "Kernel/zErrorStatus.h"

#include <string>

inline std::string zTakeErrorText()
{
    zCTString<char> sError;
    zErrorStatus::AppendErrorText(sError);
    _zSilentError();
    return std::string(sError.GetBuffer(), sError.GetLength());
}
