#pragma once

// The typed members: a stored attribute of value type V (written with V's
// assignment), a native array of V, and a property read and written through a
// getter and a setter of the class (or no setter: getter-only).

#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaProperty.h"
#include "Reflection/zITMetaProperty.h"

#include <cstring>
#include <new>

template <class V>
class zCTMetaAttribute : public zIMetaAttribute
{
public:
    zCTMetaAttribute() = default;

    // A new attribute from the general allocator, every field zero but those the
    // constructors set.
    static zCTMetaAttribute* Create() { return ConstructZeroed(operator new(sizeof(zCTMetaAttribute))); }
    // Zero-fills the storage, then constructs the attribute there; null storage
    // does nothing.
    static zCTMetaAttribute* ConstructZeroed(void* a_pStorage)
    {
        if (a_pStorage == nullptr)
            return nullptr;
        std::memset(a_pStorage, 0, sizeof(zCTMetaAttribute));
        return ::new (a_pStorage) zCTMetaAttribute();
    }
    // Constructs the attribute on the storage as it is.
    static zCTMetaAttribute* Construct(void* a_pStorage) { return ::new (a_pStorage) zCTMetaAttribute(); }
    // Destroys the attribute, and frees its storage only when asked: storage
    // given to Construct stays with its owner.
    void Destroy(bool a_bFree)
    {
        this->~zCTMetaAttribute();
        if (a_bFree)
            operator delete(this);
    }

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

// G: a const member function of C returning V or a const V reference; S: a
// member function of C taking V (by value or reference), or zCNullClass::NullSetter
// (or nullptr) for a getter-only property. Both are called through the typed
// member call. A read hands out an owned copy; a write reads the variant as V
// (nothing is converted) and hands the setter that value.
template <class C, class G, class S>
class zCTMetaProperty : public zITMetaProperty<G, S>
{
public:
    using zCBase = zITMetaProperty<G, S>;
    using typename zCBase::zTSetter;
    using typename zCBase::zTValue;
    using zTResult = typename zSTPropertyAccessor<G>::zTResult;
    static constexpr bool c_bHasSetter = !zCBase::c_bGetterOnly;

    zCTMetaProperty(G a_pfGetter, S a_pfSetter) : zCBase(a_pfGetter, _Setter(a_pfSetter)) {}
    static zCTMetaProperty* Create(G a_pfGetter, S a_pfSetter) { return new zCTMetaProperty(a_pfGetter, a_pfSetter); }

    void _GetValue(void* a_pObject, zCVariant& a_rValue, zUInt32 a_uFieldIndex, zUInt32 a_uAspectIndex) const override
    {
        if (!this->_CheckWholeValue(a_uFieldIndex, a_uAspectIndex)) [[unlikely]]
            return;
        if (this->m_oGetter == nullptr) [[unlikely]]
            return this->_FailNull("(*this).m_oGetter.IsNull() == false");
        decltype(auto) rResult = zCTMethodCall<const C, zTResult, void, void, void, void>::Call(
            this->m_oGetter, *static_cast<const C*>(a_pObject), zCTArgsList<>());
        // A class value handed out by reference keeps its own class; a value
        // returned by copy is typed as declared.
        a_rValue.SetCopy<zTValue>(rResult, std::is_reference_v<zTResult>);
    }
    void _SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                   zUInt32 a_uAspectIndex) const override
    {
        if (!this->_CheckWholeValue(a_uFieldIndex, a_uAspectIndex)) [[unlikely]]
            return;
        if (this->m_oSetter == nullptr) [[unlikely]]
            return this->_FailNull("(*this).m_oSetter.IsNull() == false");
        // A value of another type is reported by the read and never reaches the setter.
        void* pValue = a_rValue.GetCheckedValuePtr(zGetMetaType<zTValue>());
        if (pValue == nullptr) [[unlikely]]
            return;
        if constexpr (c_bHasSetter)
        {
            using zTArg = typename zSTPropertyAccessor<zTSetter>::zTArg;
            using zTCall = zCTMethodCall<C, void, zTArg, void, void, void>;
            zTValue& rValue = *static_cast<zTValue*>(pValue);
            if constexpr (std::is_same_v<std::remove_cvref_t<zTArg>, zTValue>)
                zTCall::Call(this->m_oSetter, *static_cast<C*>(a_pObject), zCTArgsList<zTArg>(rValue));
            else
            {
                // A setter that takes another type than the getter gives: converted as a call would.
                std::remove_cvref_t<zTArg> tArg(rValue);
                zTCall::Call(this->m_oSetter, *static_cast<C*>(a_pObject), zCTArgsList<zTArg>(tArg));
            }
        }
    }

private:
    static zTSetter _Setter(S a_pfSetter)
    {
        if constexpr (std::is_same_v<S, std::nullptr_t>)
            return &zCNullClass::NullSetter;
        else
            return a_pfSetter;
    }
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
