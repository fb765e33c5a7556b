#pragma once

// What the callables of every argument count share (zCTCall0 .. zCTCall3 derive
// from it and add nothing). A callable is two words: the bound object and a stub
// called with it and the arguments. It owns nothing, is copied and compared by
// value and moves as raw memory. Both words null is the empty callable.

#include "Kernel/zAssert.h"
#include "Kernel/zStatus.h"

#include <type_traits>
#include <utility>

// The class that declares a member: &Derived::Method names Base::Method when Base
// declares it.
template <class t_Member>
struct _zSTMemberOwner;
template <class t_Function, class C>
struct _zSTMemberOwner<t_Function C::*>
{
    using Type = C;
};

// What Call hands back when there was nothing to call.
template <class R>
R _zGetEmptyCallResult()
{
    if constexpr (std::is_void_v<R>)
        return;
    else if constexpr (std::is_reference_v<R>)
        return _zGetNullRefT<std::remove_reference_t<R>>();
    else if constexpr (std::is_same_v<R, zCStatus>)
        return zFailure; // nothing was done: never report success
    else
        return R();
}

template <class t_Call, class R, class... t_Args>
class _zCTCallBase
{
public:
    using zTStub = R (*)(void*, t_Args...);

    struct zSImpl
    {
        void* m_pInstance = nullptr;
        zTStub m_pfStub = nullptr;

        constexpr bool empty() const { return m_pInstance == nullptr && m_pfStub == nullptr; }
        constexpr bool operator==(const zSImpl&) const = default;
    };

    // Binds a member of the object's class or of one of its bases, const or not,
    // virtual or not (a virtual member is dispatched at each call). The object word
    // is the object as seen from the declaring class, so the same object and member
    // always give the same two words.
    template <auto t_pfMethod, class C>
    static t_Call FromMethod(C& a_rObject)
    {
        using zTOwner = typename _zSTMemberOwner<decltype(t_pfMethod)>::Type;
        static_assert(std::is_invocable_v<decltype(t_pfMethod), C&, t_Args...>,
                      "the member cannot be called with this signature on this object");
        t_Call oCall;
        oCall.m_oImpl.m_pInstance =
            const_cast<void*>(static_cast<const void*>(static_cast<const zTOwner*>(&a_rObject)));
        oCall.m_oImpl.m_pfStub = &_MethodStub<zTOwner, t_pfMethod>;
        return oCall;
    }

    // An object with a call operator; only its address is kept, so it must outlive
    // every use of the callable.
    template <class C>
    static t_Call FromFunctor(C& a_rObject)
    {
        return FromMethod<&C::operator()>(a_rObject);
    }

    // A null function gives the empty callable.
    static t_Call FromFunction(R (*a_pfFunction)(t_Args...))
    {
        t_Call oCall;
        if (a_pfFunction != nullptr)
        {
            oCall.m_oImpl.m_pInstance = reinterpret_cast<void*>(a_pfFunction);
            oCall.m_oImpl.m_pfStub = &_FunctionStub;
        }
        return oCall;
    }

    // The empty callable of this signature.
    static const t_Call& GetEmpty()
    {
        static constexpr t_Call c_oEmpty;
        return c_oEmpty;
    }

    bool IsNull() const { return m_oImpl.empty(); }
    bool IsNotNull() const { return !m_oImpl.empty(); }
    friend bool operator==(const t_Call& a_rCallA, const t_Call& a_rCallB)
    {
        return a_rCallA.m_oImpl == a_rCallB.m_oImpl;
    }

    // Arguments go on exactly as received. A callable with an object but no stub is
    // not empty, yet is never called through.
    R Call(t_Args... a_tArgs) const
    {
        if (m_oImpl.m_pfStub == nullptr) [[unlikely]]
        {
            zASSERT(m_oImpl.empty() == false);
            return _zGetEmptyCallResult<R>();
        }
        return m_oImpl.m_pfStub(m_oImpl.m_pInstance, std::forward<t_Args>(a_tArgs)...);
    }

    zSImpl m_oImpl;

private:
    template <class C, auto t_pfMethod>
    static R _MethodStub(void* a_pInstance, t_Args... a_tArgs)
    {
        return (static_cast<C*>(a_pInstance)->*t_pfMethod)(std::forward<t_Args>(a_tArgs)...);
    }

    // One per signature, so that binding the same function twice gives equal words.
    static R _FunctionStub(void* a_pInstance, t_Args... a_tArgs)
    {
        return reinterpret_cast<R (*)(t_Args...)>(a_pInstance)(std::forward<t_Args>(a_tArgs)...);
    }
};
