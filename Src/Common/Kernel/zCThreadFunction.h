#pragma once

// Per-thread init and terminate functions: static objects that give each new
// thread its own contexts. A thread whose start record asks for them runs every
// one with true before its function and with false after it.

#include "Kernel/zCTGlobalListNode.h"

class zCThreadFunction;
zDECLARE_GLOBAL_NODE_LIST(zCThreadFunction, 0)

    class zCThreadFunction : public zCTGlobalListNode<zCThreadFunction, 0>
{
public:
    using zTFunc = void (*)(bool a_bBegin);

    // Registers at the head: the list runs in reverse order of registration.
    explicit zCThreadFunction(zTFunc a_pfFunction) : m_pfFunction(a_pfFunction) {}

    // Calls every function from head to tail with the flag (true: a thread
    // begins, false: it ends); returns how many were called.
    static zUInt InvokeAll(bool a_bInit);
    // Whether the calling thread ran the begin functions and not yet the end ones.
    static bool GetLocalInitialized();
    static zCGlobalList& GetList() { return GetGlobalList(); }

private:
    zTFunc m_pfFunction;
};
