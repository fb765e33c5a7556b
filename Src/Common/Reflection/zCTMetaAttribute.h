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

    // The variant must hold a kind of V; the element index is not examined. A type
    // without assignment is replaced through its meta-class; a type without copy
    // is refused with an error line before anything is destroyed. A value of
    // another type is reported and leaves the member as it was: read as a V it
    // could be smaller, or hold no V at all.
    void _SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                   zUInt32 a_uAspectIndex) const override
    {
        if constexpr (std::is_copy_assignable_v<V>)
        {
            const zIMetaType& rType = zGetMetaType<V>();
            const void* pValue = a_rValue.GetCheckedValuePtr(rType);
            if (pValue == nullptr || (&a_rValue.GetType() != &rType && !a_rValue.GetType().IsKindOf(rType)))
                [[unlikely]]
                return;
            *reinterpret_cast<V*>(static_cast<unsigned char*>(a_pObject) + m_u64Offset) =
                *static_cast<const V*>(pValue);
        }
        else if constexpr (std::is_copy_constructible_v<V>)
            zIMetaAttribute::_SetValue(a_pObject, a_rValue, a_uFieldIndex, a_uAspectIndex);
        else
            _RefuseValueWithoutCopy();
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

template <class F>
struct zSTIndexedPropertyAccessor;
template <class C, class R>
struct zSTIndexedPropertyAccessor<R (C::*)(zUInt32) const>
{
    using zTClass = C;
    using zTValue = std::remove_cvref_t<R>;
};

// A property with one value per index below a fixed count: G is a const member
// function of C taking the index and returning the element, S a member function
// taking the value, then the index. The whole-value index is not accepted.
template <class C, class G, class S>
class zCTIndexedMetaProperty : public zIMetaProperty
{
public:
    using zTValue = typename zSTIndexedPropertyAccessor<G>::zTValue;

    zCTIndexedMetaProperty(G a_pfGetter, S a_pfSetter, zUInt32 a_uIndexMax)
        : m_pfGetter(a_pfGetter), m_pfSetter(a_pfSetter), m_uIndexMax(a_uIndexMax)
    {
        zASSERT(a_pfGetter != 0);
        zASSERT(a_pfSetter != 0);
        SetType(&zGetMetaType<zTValue>());
    }
    static zCTIndexedMetaProperty* Create(G a_pfGetter, S a_pfSetter, zUInt32 a_uIndexMax)
    {
        return new zCTIndexedMetaProperty(a_pfGetter, a_pfSetter, a_uIndexMax);
    }

    bool HasGetter() const override { return true; }
    bool HasSetter() const override { return m_pfSetter != nullptr; }
    bool IsIndexed() const override { return true; }
    zUInt32 _GetIndexMax(const void*) const override { return m_uIndexMax; }

    void _GetValue(void* a_pObject, zCVariant& a_rValue, zUInt32 a_uFieldIndex, zUInt32 a_uAspectIndex) const override
    {
        if (_CheckIndex(a_uFieldIndex) && _CheckAspectIndex(a_uAspectIndex) && m_pfGetter != nullptr)
            a_rValue.SetCopy<zTValue>((static_cast<const C*>(a_pObject)->*m_pfGetter)(a_uFieldIndex));
    }
    void _SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                   zUInt32 a_uAspectIndex) const override
    {
        if (_CheckIndex(a_uFieldIndex) && _CheckAspectIndex(a_uAspectIndex) && m_pfSetter != nullptr)
            (static_cast<C*>(a_pObject)->*m_pfSetter)(a_rValue.GrabValue<zTValue>(), a_uFieldIndex);
    }

private:
    bool _CheckIndex(zUInt32 a_uFieldIndex) const
    {
        if (a_uFieldIndex < m_uIndexMax) [[likely]]
            return true;
        const zUInt32 uId = GetId();
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_uFieldIndex", a_uFieldIndex),
                                                   _zASSERT_OPERAND("m_uIndexMax", m_uIndexMax),
                                                   _zASSERT_OPERAND("rThis.GetId()", uId)};
        zAssertion::_FailWithOperands("(a_uFieldIndex) < (m_uIndexMax)", "a_uFieldIndex < m_uIndexMax", zCODE_REF,
                                      aOperands, 3);
        return false;
    }

    G m_pfGetter;
    S m_pfSetter;
    zUInt32 m_uIndexMax;
};

// What the functions of a functions property learn about the access.
struct zSFunctionsMetaPropertyInfo
{
    zUInt32 m_uMemberId;
    zUInt32 m_uFieldIndex;
    zUInt32 m_uAspectIndex;
};

// A property of C read and written by free functions; a null setter makes it read-only.
template <class C, class T>
class zCTFunctionsMetaProperty : public zIMetaProperty
{
public:
    using zTGetter = T (*)(const zSFunctionsMetaPropertyInfo& a_rInfo, const C& a_rObject);
    using zTSetter = void (*)(const zSFunctionsMetaPropertyInfo& a_rInfo, C& a_rObject, const T& a_rtValue);

    zCTFunctionsMetaProperty(zTGetter a_pfGetter, zTSetter a_pfSetter) : m_pfGetter(a_pfGetter), m_pfSetter(a_pfSetter)
    {
        SetType(&zGetMetaType<T>());
    }
    static zCTFunctionsMetaProperty* Create(zTGetter a_pfGetter, zTSetter a_pfSetter)
    {
        return new zCTFunctionsMetaProperty(a_pfGetter, a_pfSetter);
    }

    bool HasGetter() const override { return m_pfGetter != nullptr; }
    bool HasSetter() const override { return m_pfSetter != nullptr; }

    void _GetValue(void* a_pObject, zCVariant& a_rValue, zUInt32 a_uFieldIndex, zUInt32 a_uAspectIndex) const override
    {
        zASSERT(m_pfGetter != 0);
        if (m_pfGetter != nullptr)
            a_rValue.SetCopy<T>(
                m_pfGetter({GetId(), a_uFieldIndex, a_uAspectIndex}, *static_cast<const C*>(a_pObject)));
    }
    void _SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                   zUInt32 a_uAspectIndex) const override
    {
        zASSERT(m_pfSetter != 0);
        if (m_pfSetter != nullptr)
            m_pfSetter({GetId(), a_uFieldIndex, a_uAspectIndex}, *static_cast<C*>(a_pObject), a_rValue.GetValue<T>());
    }

private:
    zTGetter m_pfGetter;
    zTSetter m_pfSetter;
};
