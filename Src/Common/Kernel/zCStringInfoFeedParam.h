#pragma once

// Writes the values of information feeds as lines of text into a string it does
// not own: " * name : 'text'" for a text, " * name : value" for a rendered value.

#include "Kernel/zCTString.h"
#include "Kernel/zIInfoFeedParam.h"

class zCStringInfoFeedParam : public zIInfoFeedParam
{
public:
    explicit zCStringInfoFeedParam(zCTString<char>& a_rsOut) : m_psOut(&a_rsOut) {}
    // Shares the other parameter's output.
    explicit zCStringInfoFeedParam(const zCStringInfoFeedParam& a_rOther) : m_psOut(a_rOther.m_psOut) {}

    void AddString(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue) override;
    void AddValue(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue) override;

private:
    zCTString<char>* m_psOut;
};
