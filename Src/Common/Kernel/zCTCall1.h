#pragma once

// A callable of one argument: two words, the bound object and a stub called with
// it. Empty when both are null; copied and compared by value.

#include "Kernel/zAssert.h"

#include <utility>

template <class A1, class R>
class zCTCall1
{
public:
    using zTStub = R (*)(void*, A1);

    struct zSImpl
    {
        void* m_pInstance = nullptr;
        zTStub m_pfStub = nullptr;
        bool empty() const { return m_pInstance == nullptr && m_pfStub == nullptr; }
        bool operator==(const zSImpl&) const = default;
    };

    constexpr zCTCall1() = default;

    template <auto t_pfMethod, class C>
    static zCTCall1 FromMethod(C& a_rObject)
    {
        zCTCall1 oCall;
        oCall.m_oImpl.m_pInstance = const_cast<void*>(static_cast<const void*>(&a_rObject));
        oCall.m_oImpl.m_pfStub = &_MethodStub<C, t_pfMethod>;
        return oCall;
    }

    // An object with a call operator; it must outlive every use of the callable.
    template <class C>
    static zCTCall1 FromFunctor(C& a_rObject)
    {
        return FromMethod<&C::operator()>(a_rObject);
    }

    static zCTCall1 FromFunction(R (*a_pfFunction)(A1))
    {
        zCTCall1 oCall;
        if (a_pfFunction != nullptr)
        {
            oCall.m_oImpl.m_pInstance = reinterpret_cast<void*>(a_pfFunction);
            oCall.m_oImpl.m_pfStub = &_FunctionStub;
        }
        return oCall;
    }

    bool IsNull() const { return m_oImpl.empty(); }
    bool IsNotNull() const { return !m_oImpl.empty(); }
    bool operator==(const zCTCall1& a_rCall) const { return m_oImpl == a_rCall.m_oImpl; }
    bool operator!=(const zCTCall1& a_rCall) const { return !(m_oImpl == a_rCall.m_oImpl); }

    R Call(A1 a_tArg1) const
    {
        zASSERT(m_oImpl.empty() == false);
        if (m_oImpl.m_pfStub == nullptr) [[unlikely]]
            return R();
        return m_oImpl.m_pfStub(m_oImpl.m_pInstance, std::forward<A1>(a_tArg1));
    }

    // The process-wide empty callable of this signature.
    static const zCTCall1& GetEmpty()
    {
        static constexpr zCTCall1 c_oEmpty;
        return c_oEmpty;
    }

    zSImpl m_oImpl;

private:
    template <class C, auto t_pfMethod>
    static R _MethodStub(void* a_pInstance, A1 a_tArg1)
    {
        return (static_cast<C*>(a_pInstance)->*t_pfMethod)(std::forward<A1>(a_tArg1));
    }

    static R _FunctionStub(void* a_pInstance, A1 a_tArg1)
    {
        return reinterpret_cast<R (*)(A1)>(a_pInstance)(std::forward<A1>(a_tArg1));
    }
};
