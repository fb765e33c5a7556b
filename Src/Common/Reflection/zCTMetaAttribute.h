#pragma once

// The typed members: a stored attribute of value type V (written with V's
// assignment), a native array of V, and a property read and written through a
// getter and a setter of the class (or no setter: read-only).

#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaProperty.h"

template <class V>
class zCTMetaAttribute : public zIMetaAttribute
{
public:
    static zCTMetaAttribute* Create() { return new zCTMetaAttribute(); }

    // The variant must hold a kind of V; the element index is not examined.
    void _SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32, zUInt32) const override
    {
        *reinterpret_cast<V*>(static_cast<unsigned char*>(a_pObject) + m_u64Offset) = a_rValue.GetValue<V>();
    }
};

template <class V>
class zCTNativeArrayMetaAttribute : public zINativeArrayMetaAttribute
{
public:
    explicit zCTNativeArrayMetaAttribute(zUInt32 a_uElementCount) : zINativeArrayMetaAttribute(a_uElementCount) {}
    static zCTNativeArrayMetaAttribute* Create(zUInt32 a_uElementCount)
    {
        return new zCTNativeArrayMetaAttribute(a_uElementCount);
    }
};

// What an accessor of a property takes or gives, without reference and const.
template <class F>
struct zSTPropertyAccessor;
template <class C, class R>
struct zSTPropertyAccessor<R (C::*)() const>
{
    using zTClass = C;
    using zTValue = std::remove_cvref_t<R>;
};
template <class C, class A>
struct zSTPropertyAccessor<void (C::*)(A)>
{
    using zTValue = std::remove_cvref_t<A>;
};

// G: a const member function of C returning V or a const V reference; S: a
// member function of C taking V (by value or reference), or std::nullptr_t for a
// read-only property.
template <class C, class G, class S>
class zCTMetaProperty : public zIMetaProperty
{
public:
    using zTValue = typename zSTPropertyAccessor<G>::zTValue;
    static constexpr bool c_bHasSetter = !std::is_same_v<S, std::nullptr_t>;

    zCTMetaProperty(G a_pfGetter, S a_pfSetter) : m_pfGetter(a_pfGetter), m_pfSetter(a_pfSetter)
    {
        zASSERT(a_pfGetter != 0);
        SetType(&zGetMetaType<zTValue>());
    }
    static zCTMetaProperty* Create(G a_pfGetter, S a_pfSetter) { return new zCTMetaProperty(a_pfGetter, a_pfSetter); }

    bool HasGetter() const override { return true; }
    bool HasSetter() const override
    {
        if constexpr (c_bHasSetter)
            return m_pfSetter != nullptr;
        else
            return false;
    }

    void _GetValue(void* a_pObject, zCVariant& a_rValue, zUInt32 a_uFieldIndex, zUInt32 a_uAspectIndex) const override
    {
        if (!_CheckWholeValue(a_uFieldIndex, a_uAspectIndex)) [[unlikely]]
            return;
        if (m_pfGetter == nullptr) [[unlikely]]
            return _FailNull("(*this).m_oGetter.IsNull() == false");
        a_rValue.SetCopy<zTValue>((static_cast<const C*>(a_pObject)->*m_pfGetter)());
    }
    void _SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                   zUInt32 a_uAspectIndex) const override
    {
        if (!_CheckWholeValue(a_uFieldIndex, a_uAspectIndex)) [[unlikely]]
            return;
        if constexpr (c_bHasSetter)
            if (m_pfSetter != nullptr) [[likely]]
                return (static_cast<C*>(a_pObject)->*m_pfSetter)(a_rValue.GrabValue<zTValue>());
        _FailNull("(*this).m_oSetter.IsNull() == false");
    }

private:
    void _FailNull(const char* a_szText) const
    {
        const zUInt32 uId = GetId();
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("rThis.GetId()", uId)};
        zAssertion::_FailWithOperands(a_szText, a_szText, zCODE_REF, aOperands, 1);
    }

    G m_pfGetter;
    S m_pfSetter;
};
