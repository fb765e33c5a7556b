#pragma once

// A small per-thread stack of entries that tell what the thread is doing. While an
// entry is on the stack, every log line of the thread is prefixed with its text,
// so nested work shows in every line logged beneath it. Texts are produced only
// when a line is logged; pushing and popping allocate nothing.

#include "Kernel/zCTString.h"

class zCLogData;

// What the log tells an entry about the line being built.
class zCContextStackLogContext
{
public:
    const zCLogData* m_pLogData = nullptr;
};

class zCContextStack
{
public:
    using zTAppendFunc = void (*)(zCTString<char>& a_rsOut, const void* a_pData,
                                  const zCContextStackLogContext& a_rLogContext);

    struct zSContextStackData
    {
        zTAppendFunc m_pfAppend;
        const void* m_pData;
    };

    static constexpr zUInt mc_uDepthMax = 256;

    zCContextStack() = default;
    zCContextStack(const zCContextStack&) = delete;
    zCContextStack& operator=(const zCContextStack&) = delete;

    void Push(zTAppendFunc a_pfAppend, const void* a_pData);
    void Pop();
    zUInt GetDepth() const { return m_uCurDepth; }
    const zSContextStackData& GetData(zUInt a_uDepth) const;

    // Lets the entry at that depth append its text; a line logged by an append
    // function shows "[Recursive context stack log]" in place of the stack.
    void Append(zCTString<char>& a_rsOut, zUInt a_uDepth, const zCContextStackLogContext& a_rLogContext);
    // Every entry's text from the bottom up, each non-empty one followed by the
    // separator; an entry equal to a lower one (same function and data) is skipped.
    void AppendAll(zCTString<char>& a_rsOut, const zCTStr<char>& a_rsSeparator,
                   const zCContextStackLogContext& a_rLogContext);

    // Append functions for entries whose data is a C string or a zCTStr<char>.
    static void AppendSz(zCTString<char>& a_rsOut, const void* a_pData, const zCContextStackLogContext& a_rLogContext);
    static void AppendStr(zCTString<char>& a_rsOut, const void* a_pData, const zCContextStackLogContext& a_rLogContext);

private:
    zUInt m_uCurDepth = 0;
    zSContextStackData m_aoData[mc_uDepthMax] = {};
    bool m_bInAppend = false;
};

// Pushes an entry that appends a text while the scope lives. The text must stay
// valid as long.
class zCContextStackScope
{
public:
    zCContextStackScope(zCContextStack& a_rStack, const zCTStr<char>& a_rsText);
    zCContextStackScope(zCContextStack& a_rStack, const char* a_szText);
    template <zSizeT t_stLength>
    zCContextStackScope(zCContextStack& a_rStack, const char (&a_acText)[t_stLength])
        : zCContextStackScope(a_rStack, zCTStrLiteral<char>(a_acText))
    {
    }
    ~zCContextStackScope();
    zCContextStackScope(const zCContextStackScope&) = delete;
    zCContextStackScope& operator=(const zCContextStackScope&) = delete;

private:
    zCContextStack& m_rStack;
    zCTStr<char> m_sText;
};
