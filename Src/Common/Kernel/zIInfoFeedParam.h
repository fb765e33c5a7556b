#pragma once

// The receiver of the named values that an information feed describes itself with.

#include "Kernel/zCTStr.h"

class zIInfoFeedParam
{
public:
    virtual ~zIInfoFeedParam() = default;
    // A value that is a text.
    virtual void AddString(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue) = 0;
    // A value already rendered as text: a number, a flag.
    virtual void AddValue(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue) = 0;
};
