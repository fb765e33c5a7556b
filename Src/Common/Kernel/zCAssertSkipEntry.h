#pragma once

#include "Kernel/zAssert.h"
#include "Kernel/zCTString.h"

// A failure whose file path contains the text (letter case ignored) at the line
// (-1: any line) continues silently. An empty text matches nothing.
struct zCAssertSkipEntry
{
    zCTString<char> m_sText;
    zInt32 m_iLine = 0;

    bool Matches(const zCAssertParam& a_rParam) const;
};
