#pragma once

// The accessor pair of a property: a getter, a const member function that
// returns the value (by value or by const reference), and a setter, a member
// function that takes it. A getter-only property has zCNullClass::NullSetter as
// its setter, which is never called; the getter must not be zCNullClass's own
// placeholder. The value type is the getter's, without reference and const.

#include "Kernel/zCNullClass.h"
#include "Kernel/zCTMethod.h"
#include "Reflection/zIMetaProperty.h"
#include "Reflection/zMetaTypeOf.h"

#include <cstddef>
#include <type_traits>

using zTNullGetter = zCNullClass (zCNullClass::*)() const;
using zTNullSetter = void (zCNullClass::*)(zCNullSetterParam);

// What an accessor of a property takes or gives, without reference and const.
template <class F>
struct zSTPropertyAccessor;
template <class C, class R>
struct zSTPropertyAccessor<R (C::*)() const>
{
    using zTClass = C;
    using zTResult = R;
    using zTValue = std::remove_cvref_t<R>;
};
template <class C, class A>
struct zSTPropertyAccessor<void (C::*)(A)>
{
    using zTArg = A;
    using zTValue = std::remove_cvref_t<A>;
};

template <class G, class S>
class zITMetaProperty : public zIMetaProperty
{
public:
    // A null setter (nullptr) is the getter-only form.
    using zTSetter = std::conditional_t<std::is_same_v<S, std::nullptr_t>, zTNullSetter, S>;
    using zTValue = typename zSTPropertyAccessor<G>::zTValue;
    static constexpr bool c_bGetterOnly = std::is_same_v<zTSetter, zTNullSetter>;
    enum : int
    {
        eNullGetter = 0
    };

    zITMetaProperty(G a_pfGetter, zTSetter a_pfSetter) : m_oGetter(a_pfGetter), m_oSetter(a_pfSetter)
    {
        zASSERT(a_pfGetter != 0);
        bool bNullGetter = false;
        if constexpr (std::is_same_v<G, zTNullGetter>)
            bNullGetter = a_pfGetter == zTNullGetter(&zCNullClass::NullGetter);
        if (bNullGetter != (eNullGetter == 1)) [[unlikely]]
            zAssertion::_Fail("(a_pfGetter == zPfGetter(&zCNullClass::NullGetter)) == (eNullGetter == 1)",
                              "(a_pfGetter == zPfGetter(&zCNullClass::NullGetter)) == (eNullGetter == 1)", zCODE_REF);
        zASSERT(a_pfSetter != 0);
        SetType(&zGetMetaType<zTValue>());
    }

    bool HasGetter() const override { return m_oGetter != nullptr; }
    // A getter-only property cannot be set.
    bool HasSetter() const override
    {
        if constexpr (c_bGetterOnly)
            return false;
        else
            return m_oSetter != nullptr;
    }

protected:
    void _FailNull(const char* a_szText) const
    {
        const zUInt32 uId = GetId();
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("rThis.GetId()", uId)};
        zAssertion::_FailWithOperands(a_szText, a_szText, zCODE_REF, aOperands, 1);
    }

    G m_oGetter;
    zTSetter m_oSetter;
};
