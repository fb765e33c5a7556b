#pragma once

// The method of a class C (const-qualified for a const method) returning R and
// taking the arguments t_Args: it stores the member-function pointer, and types
// its argument items and its result from the signature (the null class for a
// method that returns nothing).

#include "Kernel/zCNullClass.h"
#include "Kernel/zLog.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaMethod.h"

#include <utility>

template <class C, class R, class... t_Args>
class zCTMetaMethod : public zIMetaMethod
{
public:
    using zTClass = std::remove_const_t<C>;
    using zTMethod = std::conditional_t<std::is_const_v<C>, R (zTClass::*)(t_Args...) const, R (zTClass::*)(t_Args...)>;
    static constexpr zUInt c_uArgsCount = sizeof...(t_Args);

    explicit zCTMetaMethod(zTMethod a_pfMethod) : m_pfMethod(a_pfMethod)
    {
        (AddArgument(&zGetMetaType<t_Args>()), ...);
        if constexpr (std::is_void_v<R>)
            m_oResult.SetType(&zGetMetaType<zCNullClass>());
        else
            m_oResult.SetType(&zGetMetaType<R>());
    }
    static zCTMetaMethod* Create(zTMethod a_pfMethod) { return new zCTMetaMethod(a_pfMethod); }

    bool IsConst() const override { return std::is_const_v<C>; }

    void Invoke(void* a_pObject, const zCTBuffer<zCVariant>& a_rvArguments, zCVariant* a_pResult) const override
    {
        if (m_pfMethod == nullptr) [[unlikely]]
            return zAssertion::_Fail("m_oMethod.IsNull() == false", "m_oMethod.IsNull() == false", zCODE_REF);
        if constexpr (c_uArgsCount > 0)
        {
            const zUInt uLength = a_rvArguments.GetLength();
            zASSERT_OP_AS(uLength, >=, c_uArgsCount, "a_rvArguments.GetLength()", "m_oMethod.GetArgsCount()");
            if (uLength < c_uArgsCount) [[unlikely]]
                return;
            if (!_CheckArgs(a_rvArguments) || !_CheckArgTypes(a_rvArguments)) [[unlikely]]
                return;
        }
        _Invoke(static_cast<C*>(a_pObject), a_rvArguments, a_pResult, std::index_sequence_for<t_Args...>());
    }

private:
    // Every argument the call takes must be held.
    static bool _CheckArgs(const zCTBuffer<zCVariant>& a_rvArguments)
    {
        static constexpr const char* c_aszTexts[] = {"a_rArgs.m_pArg1 != 0", "a_rArgs.m_pArg2 != 0",
                                                     "a_rArgs.m_pArg3 != 0", "a_rArgs.m_pArg4 != 0"};
        for (zUInt uIndex = 0; uIndex < c_uArgsCount; ++uIndex)
            if (a_rvArguments[uIndex].GetValuePtr() == nullptr) [[unlikely]]
            {
                const char* szText = c_aszTexts[uIndex < 3 ? uIndex : 3];
                zAssertion::_Fail(szText, szText, zCODE_REF);
                return false;
            }
        return true;
    }

    // A variant of another type would be read as the argument's type: the
    // arguments come from stored delegates, which a changed signature or a forged
    // file can make wrong, so a mismatch is refused with an error line and no call.
    bool _CheckArgTypes(const zCTBuffer<zCVariant>& a_rvArguments) const
    {
        for (zUInt uIndex = 0; uIndex < c_uArgsCount; ++uIndex)
        {
            const zIMetaType* pArgType = m_vpArgs[uIndex]->GetType();
            const zIMetaType& rHeld = a_rvArguments[uIndex].GetType();
            if (pArgType == nullptr || &rHeld == pArgType || rHeld.IsKindOf(*pArgType)) [[likely]]
                continue;
            zCTString<char> sHeld;
            zCTString<char> sExpected;
            rHeld.AppendName(sHeld);
            pArgType->AppendName(sExpected);
            zLOG_ERROR("Argument {0} of {1} holds a {2} where a {3} is expected: the method is not called", uIndex + 1,
                       GetName(), sHeld, sExpected);
            return false;
        }
        return true;
    }

    template <zSizeT... t_stIndex>
    void _Invoke(C* a_pObject, const zCTBuffer<zCVariant>& a_rvArguments, zCVariant* a_pResult,
                 std::index_sequence<t_stIndex...>) const
    {
        if constexpr (std::is_void_v<R>)
            (a_pObject->*m_pfMethod)(
                *static_cast<std::remove_reference_t<t_Args>*>(a_rvArguments[t_stIndex].GetValuePtr())...);
        else
        {
            decltype(auto) rResult = (a_pObject->*m_pfMethod)(
                *static_cast<std::remove_reference_t<t_Args>*>(a_rvArguments[t_stIndex].GetValuePtr())...);
            // Even a reference result is copied: the caller keeps the value past
            // any later change of the object.
            if (a_pResult != nullptr)
                a_pResult->SetCopy<std::remove_cvref_t<R>>(rResult);
        }
    }

    zTMethod m_pfMethod;
};

// The method kind of a member-function pointer.
template <class C, class R, class... t_Args>
zCTMetaMethod<C, R, t_Args...>* zCreateMetaMethod(R (C::*a_pfMethod)(t_Args...))
{
    return zCTMetaMethod<C, R, t_Args...>::Create(a_pfMethod);
}
template <class C, class R, class... t_Args>
zCTMetaMethod<const C, R, t_Args...>* zCreateMetaMethod(R (C::*a_pfMethod)(t_Args...) const)
{
    return zCTMetaMethod<const C, R, t_Args...>::Create(a_pfMethod);
}
