#pragma once

// The kernel's list of init/terminate functions. Each module defines static
// zCGlobalFunction objects; kernel start-up sorts them by descending priority and
// calls them with true from the highest priority down, and the application's
// terminate calls them with false from the lowest priority up.

#include "Kernel/zCTGlobalListNode.h"

class zCGlobalFunction;
zDECLARE_GLOBAL_NODE_LIST(zCGlobalFunction, 0)

    class zCGlobalFunction : public zCTGlobalListNode<zCGlobalFunction, 0>
{
public:
    using zTFunc = void (*)(bool a_bInit);

    zCGlobalFunction(zTFunc a_pfFunction, zUInt a_uPriority);

    // The placeholder of entries that keep their place but have no work.
    static void EmptyFunction(bool a_bInit);

    bool HasFunction() const { return m_pfFunction != nullptr && m_pfFunction != &EmptyFunction; }
    zUInt GetPriority() const { return m_uPriority; }
    bool IsInitialized() const { return m_bInitialized != 0; }

    // Calls the function when it is not already in the requested state; false when
    // the entry has no function.
    bool Invoke(bool a_bInit);

    static void SortAll();
    // Calls every entry with a function: with true from the head (highest priority)
    // down, with false from the tail up. Returns the number of entries that carry a
    // function, called or not.
    static zUInt InvokeAll(bool a_bInit, zUInt a_uReserved1 = 0, zUInt a_uReserved2 = 0);

    static zCGlobalFunction* GetCurrent() { return ms_pCurrent; }
    static bool IsInvokingAll() { return ms_bInvokingAll; }

private:
    static void _InsertSorted(zCGlobalList& a_rList, zCGlobalFunction& a_rFunction);

    zTFunc m_pfFunction;
    zUInt m_uPriority;
    zUInt8 m_bInitialized;

    static zCGlobalFunction* ms_pCurrent;
    static bool ms_bInvokingAll;
};
