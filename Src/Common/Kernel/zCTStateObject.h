#pragma once

// The current state of an object whose states are member functions of its class
// (called with a state event and, when t_Arg is not void, an argument), and the
// signal of state changes with the previous and the next state. How states are
// entered and left belongs to the code that drives the object.

#include "Kernel/zCTSafeSignal2.h"

struct zStateEvent
{
    enum EType : zInt32
    {
        Enter,
        Exit,
        Update,
        _Count
    };
};

namespace _zCTStateObject
{
template <class t_Object, class t_Arg>
struct zSTState
{
    using zTPfState = void (t_Object::*)(zStateEvent::EType, t_Arg);
};
template <class t_Object>
struct zSTState<t_Object, void>
{
    using zTPfState = void (t_Object::*)(zStateEvent::EType);
};
} // namespace _zCTStateObject

// t_uId lets one class hold several state objects.
template <class t_Object, class t_Arg = void, zUInt t_uId = 0>
class zCTStateObject
{
public:
    using zTPfState = typename _zCTStateObject::zSTState<t_Object, t_Arg>::zTPfState;
    using zCStateChangedSignal = zCTCallSafeSignal2<zTPfState, zTPfState, void>;

    zCTStateObject() = default;
    zCTStateObject(const zCTStateObject&) = delete;
    zCTStateObject& operator=(const zCTStateObject&) = delete;
    // The object must have left its state.
    ~zCTStateObject() { zASSERT_IS_NULL(m_pCurrentState); }

    zTPfState GetCurrentState() const { return m_pCurrentState; }

    zTPfState m_pCurrentState = nullptr;
    zCStateChangedSignal m_oStateChanged;
};
