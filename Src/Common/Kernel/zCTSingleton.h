#pragma once

// Gives a class one registered instance reachable from anywhere. The slot holds
// the address of the complete t_Type object and is a plain static, null before
// any constructor runs, so statics may register from their constructors.

#include "Kernel/zAssert.h"

template <class t_Type, zUInt t_uId = 0>
class zCTSingleton
{
public:
    void SetAsSingle()
    {
        t_Type*& rpSingle = _GetSingleSlot();
        // A refused registration leaves the registered object in place.
        if (rpSingle != nullptr) [[unlikely]]
        {
            zAssertion::_Fail("rpSingle == 0", "rpSingle == NULL", zCODE_REF);
            return;
        }
        rpSingle = _This();
    }

    void UnsetAsSingle()
    {
        t_Type*& rpSingle = _GetSingleSlot();
        // Only the registered object may leave the slot.
        if (rpSingle != _This()) [[unlikely]]
        {
            zAssertion::_Fail("rpSingle == static_cast<t_Type*>(this)", "rpSingle == static_cast<t_Type*>(this)",
                              zCODE_REF);
            return;
        }
        rpSingle = nullptr;
    }

    // Unregisters this object when it is the registered one; asserts nothing.
    void UnsetAsSingleIfSet()
    {
        t_Type*& rpSingle = _GetSingleSlot();
        if (rpSingle == _This())
            rpSingle = nullptr;
    }

    bool IsSingle() const { return _GetSingleSlot() == _This(); }
    bool IsSetAsSingle() const { return IsSingle(); }

    static t_Type& GetSingle() { return *_GetSingleSlot(); }
    static t_Type& GrabSingle() { return *_GetSingleSlot(); }
    static t_Type* GetSinglePtr() { return _GetSingleSlot(); }
    static bool HasSingle() { return _GetSingleSlot() != nullptr; }

    static t_Type*& _GetSingleSlot()
    {
        static constinit t_Type* s_pSingle = nullptr;
        return s_pSingle;
    }

private:
    __attribute__((no_sanitize("vptr"))) t_Type* _This() const
    {
        return static_cast<t_Type*>(const_cast<zCTSingleton*>(this));
    }
};
