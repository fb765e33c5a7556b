#pragma once

// What to start a thread with: a value record, copied field by field (the name
// as a view: its characters are not duplicated).

#include "Kernel/zCTStr.h"

struct zThreadPriority
{
    enum EType : zInt32
    {
        Idle,
        Lowest,
        BelowNormal,
        Normal,
        AboveNormal,
        Highest,
        TimeCritical,
        _Count
    };
};

class zCThreadStart
{
public:
    using zTProc = void (*)(void* a_pUserData);

    static constexpr zUInt64 c_u64DefaultStackSize = 65536;

    zCThreadStart() = default;
    explicit zCThreadStart(const zCTStr<char>& a_rsName) : m_sName(a_rsName) {}

    // Runs the function between the begin and end thread functions when asked.
    void Run() const;

    zCTStr<char> m_sName = zCTStrLiteral<char>("zThread"); // must run to a terminator; empty: unnamed
    zUInt64 m_u64StackSize = c_u64DefaultStackSize;
    zUInt32 m_uAffinityMask = 0; // applied by the new thread to itself when not 0
    zThreadPriority::EType m_ePriority = zThreadPriority::Normal;
    bool m_bStartSuspended = false; // not honoured: threads here cannot be resumed, so they start at once
    bool m_bInvokeThreadFunctions = false;
    zTProc m_pfProc = nullptr;
    void* m_pUserData = nullptr;
};
