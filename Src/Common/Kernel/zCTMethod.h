#pragma once

// Unbound member-function delegates: zCTMethod holds a pointer to one member
// function of C and calls it on whatever instance it is given, the arguments
// arriving as a list of pointers (zCTArgsList), so that the reflection layer can
// pass the values its variants hold without copying them. C is const-qualified
// for a const member function. Unused trailing argument types are void.
//
// The result slot of a call (Ret) is R for a value result, zCTReferableRef<T> for
// a result that is a reference to T, and zCNullClass for void.

#include "Kernel/zAssert.h"
#include "Kernel/zCNullClass.h"

#include <type_traits>

// Stands for a reference result: points at the referenced object, owns nothing.
template <class T>
class zCTReferableRef
{
public:
    zCTReferableRef() = default;
    explicit zCTReferableRef(T* a_ptRef) : m_ptRef(a_ptRef) {}

    T& Get() const { return *m_ptRef; }

    T* m_ptRef = nullptr;
};

namespace _zCTMethod
{
// The parameter type of an argument-list constructor; void arguments take a
// placeholder so that every constructor can be declared.
struct zCNoArg
{
};
template <class A>
using zTArgRef = std::conditional_t<std::is_void_v<A>, zCNoArg, std::remove_reference_t<A>>&;
// The slot of an argument: a pointer to the value with any reference removed.
template <class A>
using zTArgPtr = std::add_pointer_t<std::remove_reference_t<A>>;

template <class A1, class A2, class A3, class A4>
constexpr zUInt c_uArgsCount = zUInt(!std::is_void_v<A1>) + !std::is_void_v<A2> + !std::is_void_v<A3> +
                               !std::is_void_v<A4>;

template <class C, class R, class... t_Args>
struct zSTMethodPtr
{
    using zTType = R (C::*)(t_Args...);
};
template <class C, class R, class... t_Args>
struct zSTMethodPtr<const C, R, t_Args...>
{
    using zTType = R (C::*)(t_Args...) const;
};

// The member-function pointer over the used argument types only.
template <zUInt t_uCount, class C, class R, class A1, class A2, class A3, class A4>
struct zSTMethodPtrN;
template <class C, class R, class A1, class A2, class A3, class A4>
struct zSTMethodPtrN<0, C, R, A1, A2, A3, A4> : zSTMethodPtr<C, R>
{
};
template <class C, class R, class A1, class A2, class A3, class A4>
struct zSTMethodPtrN<1, C, R, A1, A2, A3, A4> : zSTMethodPtr<C, R, A1>
{
};
template <class C, class R, class A1, class A2, class A3, class A4>
struct zSTMethodPtrN<2, C, R, A1, A2, A3, A4> : zSTMethodPtr<C, R, A1, A2>
{
};
template <class C, class R, class A1, class A2, class A3, class A4>
struct zSTMethodPtrN<3, C, R, A1, A2, A3, A4> : zSTMethodPtr<C, R, A1, A2, A3>
{
};
template <class C, class R, class A1, class A2, class A3, class A4>
struct zSTMethodPtrN<4, C, R, A1, A2, A3, A4> : zSTMethodPtr<C, R, A1, A2, A3, A4>
{
};

template <class R>
struct zSTRet
{
    using zTType = R;
};
template <class T>
struct zSTRet<T&>
{
    using zTType = zCTReferableRef<T>;
};
template <>
struct zSTRet<void>
{
    using zTType = zCNullClass;
};

// What a call refused by a continued assertion yields.
template <class R>
R NullResult()
{
    if constexpr (std::is_void_v<R>)
        return;
    else if constexpr (std::is_reference_v<R>)
        return _zGetNullRefT<std::remove_reference_t<R>>();
    else
        return R();
}
} // namespace _zCTMethod

// The arguments of one call, by address; the caller keeps the values alive for the
// duration of the call. The slots of void arguments are null.
template <class A1 = void, class A2 = void, class A3 = void, class A4 = void>
class zCTArgsList
{
public:
    zCTArgsList() = default;
    explicit zCTArgsList(_zCTMethod::zTArgRef<A1> a_rArg1) : m_pArg1(_Address<A1>(a_rArg1)) {}
    zCTArgsList(_zCTMethod::zTArgRef<A1> a_rArg1, _zCTMethod::zTArgRef<A2> a_rArg2)
        : m_pArg1(_Address<A1>(a_rArg1)), m_pArg2(_Address<A2>(a_rArg2))
    {
    }
    zCTArgsList(_zCTMethod::zTArgRef<A1> a_rArg1, _zCTMethod::zTArgRef<A2> a_rArg2, _zCTMethod::zTArgRef<A3> a_rArg3)
        : m_pArg1(_Address<A1>(a_rArg1)), m_pArg2(_Address<A2>(a_rArg2)), m_pArg3(_Address<A3>(a_rArg3))
    {
    }
    zCTArgsList(_zCTMethod::zTArgRef<A1> a_rArg1, _zCTMethod::zTArgRef<A2> a_rArg2, _zCTMethod::zTArgRef<A3> a_rArg3,
                _zCTMethod::zTArgRef<A4> a_rArg4)
        : m_pArg1(_Address<A1>(a_rArg1)), m_pArg2(_Address<A2>(a_rArg2)), m_pArg3(_Address<A3>(a_rArg3)),
          m_pArg4(_Address<A4>(a_rArg4))
    {
    }

    _zCTMethod::zTArgPtr<A1> m_pArg1 = nullptr;
    _zCTMethod::zTArgPtr<A2> m_pArg2 = nullptr;
    _zCTMethod::zTArgPtr<A3> m_pArg3 = nullptr;
    _zCTMethod::zTArgPtr<A4> m_pArg4 = nullptr;

private:
    template <class A>
    static _zCTMethod::zTArgPtr<A> _Address(_zCTMethod::zTArgRef<A> a_rArg)
    {
        if constexpr (std::is_void_v<A>)
            return nullptr;
        else
            return &a_rArg;
    }
};

// The call itself for one combination of class, result and argument types.
// t_iVoid is 1 when R is void; the call then yields a zCNullClass.
template <class C, class R, class A1, class A2, class A3, class A4, int t_iVoid = std::is_void_v<R> ? 1 : 0>
class zCTMethodCall
{
public:
    static constexpr zUInt c_uArgsCount = _zCTMethod::c_uArgsCount<A1, A2, A3, A4>;
    using zTPfMethod = typename _zCTMethod::zSTMethodPtrN<c_uArgsCount, C, R, A1, A2, A3, A4>::zTType;
    using zTResult = std::conditional_t<t_iVoid == 1, zCNullClass, R>;

    // A null method or a null slot of a used argument is reported and the call is
    // not made.
    static zTResult Call(zTPfMethod a_pfMethod, C& a_rObject, const zCTArgsList<A1, A2, A3, A4>& a_rArgs)
    {
        zASSERT_NOT_NULL(a_pfMethod);
        bool bCallable = a_pfMethod != nullptr;
        if constexpr (c_uArgsCount >= 1)
        {
            zASSERT_NOT_NULL(a_rArgs.m_pArg1);
            bCallable = bCallable && a_rArgs.m_pArg1 != nullptr;
        }
        if constexpr (c_uArgsCount >= 2)
        {
            zASSERT_NOT_NULL(a_rArgs.m_pArg2);
            bCallable = bCallable && a_rArgs.m_pArg2 != nullptr;
        }
        if constexpr (c_uArgsCount >= 3)
        {
            zASSERT_NOT_NULL(a_rArgs.m_pArg3);
            bCallable = bCallable && a_rArgs.m_pArg3 != nullptr;
        }
        if constexpr (c_uArgsCount >= 4)
        {
            zASSERT_NOT_NULL(a_rArgs.m_pArg4);
            bCallable = bCallable && a_rArgs.m_pArg4 != nullptr;
        }
        if (!bCallable) [[unlikely]]
        {
            if constexpr (t_iVoid == 1)
                return zCNullClass();
            else
                return _zCTMethod::NullResult<R>();
        }
        if constexpr (t_iVoid == 1)
        {
            _Call(a_pfMethod, a_rObject, a_rArgs);
            return zCNullClass();
        }
        else
        {
            return _Call(a_pfMethod, a_rObject, a_rArgs);
        }
    }

private:
    static R _Call(zTPfMethod a_pfMethod, C& a_rObject, const zCTArgsList<A1, A2, A3, A4>& a_rArgs)
    {
        if constexpr (c_uArgsCount == 0)
            return (a_rObject.*a_pfMethod)();
        else if constexpr (c_uArgsCount == 1)
            return (a_rObject.*a_pfMethod)(*a_rArgs.m_pArg1);
        else if constexpr (c_uArgsCount == 2)
            return (a_rObject.*a_pfMethod)(*a_rArgs.m_pArg1, *a_rArgs.m_pArg2);
        else if constexpr (c_uArgsCount == 3)
            return (a_rObject.*a_pfMethod)(*a_rArgs.m_pArg1, *a_rArgs.m_pArg2, *a_rArgs.m_pArg3);
        else
            return (a_rObject.*a_pfMethod)(*a_rArgs.m_pArg1, *a_rArgs.m_pArg2, *a_rArgs.m_pArg3, *a_rArgs.m_pArg4);
    }
};

template <class C, class R, class A1 = void, class A2 = void, class A3 = void, class A4 = void>
class zCTMethod
{
public:
    using zCCall = zCTMethodCall<C, R, A1, A2, A3, A4>;
    using zTPfMethod = typename zCCall::zTPfMethod;
    using zTRet = typename _zCTMethod::zSTRet<R>::zTType;
    using zCArgsList = zCTArgsList<A1, A2, A3, A4>;

    zCTMethod(zTPfMethod a_pfMethod = nullptr) : m_pfMethod(a_pfMethod) {}

    bool IsNull() const { return m_pfMethod == nullptr; }
    static constexpr zUInt GetArgsCount() { return zCCall::c_uArgsCount; }

    // Stores the result through a_ptReturn, which must not be null, not even for a
    // void method.
    void Invoke(C& a_rObject, zTRet* a_ptReturn, const zCArgsList& a_rArgs) const
    {
        zASSERT_NOT_NULL(a_ptReturn);
        if (a_ptReturn == nullptr) [[unlikely]]
            return;
        CallReturnOut(m_pfMethod, a_rObject, a_ptReturn, a_rArgs);
    }

    static void CallReturnOut(zTPfMethod a_pfMethod, C& a_rObject, zTRet* a_ptReturn, const zCArgsList& a_rArgs)
    {
        zASSERT_NOT_NULL(a_ptReturn);
        if (a_ptReturn == nullptr) [[unlikely]]
            return;
        *a_ptReturn = _Wrap(a_pfMethod, a_rObject, a_rArgs);
    }

    zTRet Call(C& a_rObject, const zCArgsList& a_rArgs) const { return _Wrap(m_pfMethod, a_rObject, a_rArgs); }

    zTPfMethod m_pfMethod;

private:
    static zTRet _Wrap(zTPfMethod a_pfMethod, C& a_rObject, const zCArgsList& a_rArgs)
    {
        if constexpr (std::is_reference_v<R>)
            return zTRet(&zCCall::Call(a_pfMethod, a_rObject, a_rArgs));
        else
            return zCCall::Call(a_pfMethod, a_rObject, a_rArgs);
    }
};
