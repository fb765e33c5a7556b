#include "Reflection/zCVariant.h"

#include "Reflection/zCVariantValueMetaProperty.h"
#include "Reflection/zMetaRegistration.h"

#include <new>

namespace
{
void _CheckBothOrNeither(const void* a_pValue, const void* a_pType, const zCCodeRef& a_rCodeRef)
{
    const bool bNoValue = a_pValue == nullptr;
    const bool bNoType = a_pType == nullptr;
    if (bNoValue == bNoType) [[likely]]
        return;
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("m_pValue == NULL", bNoValue),
                                               _zASSERT_OPERAND("m_pType == NULL", bNoType)};
    zAssertion::_FailWithOperands("(m_pValue == NULL) == (m_pType == NULL)", "(m_pValue == NULL) == (m_pType == NULL)",
                                  a_rCodeRef, aOperands, 2);
}
} // namespace

zCVariant& zCVariant::operator=(const zCVariant& a_rVal)
{
    const bool bNoType = a_rVal.m_pType == 0;
    const bool bNoValue = a_rVal.m_pValue == 0;
    if (bNoType != bNoValue) [[unlikely]]
    {
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("(a_rVal.m_pType == 0)", bNoType),
                                                   _zASSERT_OPERAND("(a_rVal.m_pValue == 0)", bNoValue)};
        zAssertion::_FailWithOperands("(a_rVal.m_pType == 0) == (a_rVal.m_pValue == 0)",
                                      "(a_rVal.m_pType == 0) == (a_rVal.m_pValue == 0)", zCODE_REF, aOperands, 2);
    }
    Clear();
    if (a_rVal.m_pValue == nullptr || a_rVal.m_pType == nullptr)
        return *this;
    m_pType = a_rVal.m_pType;
    m_bIsCopy = a_rVal.m_bIsCopy;
    if (!m_bIsCopy)
    {
        m_pValue = a_rVal.m_pValue;
        return *this;
    }
    m_pValue = m_pType->CreateObjectCopy(a_rVal.m_pValue);
    if (m_pValue == nullptr) [[unlikely]]
        m_pType = nullptr; // nothing could be copied: stay consistent, empty
    return *this;
}

bool zCVariant::IsConstructed() const
{
    _CheckBothOrNeither(m_pValue, m_pType, zCODE_REF);
    return m_pType != nullptr && m_pValue != nullptr;
}

bool zCVariant::IsCopy() const
{
    zASSERT(m_pType != NULL);
    zASSERT(m_pValue != NULL);
    return m_bIsCopy;
}

void zCVariant::Set(void* a_pValue, const zIMetaType* a_pType, bool a_bCopy)
{
    Clear();
    m_pValue = a_pValue;
    m_pType = a_pType;
    m_bIsCopy = a_bCopy;
}

void zCVariant::Clear()
{
    if (m_pValue != nullptr)
    {
        if (m_bIsCopy && m_pType != nullptr)
            m_pType->DeleteObject(m_pValue);
        m_pValue = nullptr;
    }
    m_pType = nullptr;
}

void zCVariant::CopyFrom(const zCVariant& a_rVal)
{
    // Copying from itself would destroy the source first: copy, then release.
    if (&a_rVal == this)
    {
        const zCVariant vCopy(*this);
        CopyFrom(vCopy);
        return;
    }
    Clear();
    if (a_rVal.m_pType != nullptr)
        _SetCopy(*a_rVal.m_pType, a_rVal.m_pValue);
}

void zCVariant::_SetCopy(const zIMetaType& a_rType, const void* a_pValue)
{
    Clear();
    void* pValue = a_rType.CreateObjectCopy(a_pValue);
    if (pValue == nullptr) [[unlikely]]
        return;
    m_pType = &a_rType;
    m_pValue = pValue;
    m_bIsCopy = true;
}

void zCVariant::SetType(const zIMetaType& a_rType)
{
    m_pType = &a_rType;
    _CheckBothOrNeither(m_pValue, m_pType, zCODE_REF);
}

void* zCVariant::_CheckedValue(const zIMetaType& a_rRequestedType, const zCCodeRef& a_rCodeRef) const
{
    if (m_pType == nullptr) [[unlikely]]
    {
        zAssertion::_Fail("m_pType != 0", "m_pType != NULL", a_rCodeRef);
        return nullptr;
    }
    if (m_pValue == nullptr) [[unlikely]]
    {
        zAssertion::_Fail("m_pValue != 0", "m_pValue != NULL", a_rCodeRef);
        return nullptr;
    }
    const zIMetaType& rRequestedType = a_rRequestedType;
    if (m_pType != &rRequestedType && !m_pType->IsKindOf(rRequestedType)) [[unlikely]]
    {
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("*m_pType", *m_pType),
                                                   _zASSERT_OPERAND("rRequestedType", rRequestedType)};
        zAssertion::_FailWithOperands("m_pType->IsKindOf(rRequestedType)", "m_pType->IsKindOf(rRequestedType)",
                                      a_rCodeRef, aOperands, 2);
        return nullptr;
    }
    return m_pValue;
}

template <class t_Char>
void _zStringFormatVariant(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const zCVariant& rVariant = *static_cast<const zCVariant*>(a_pValue);
    a_rsOut += t_Char('{');
    if (rVariant.GetValuePtr() != nullptr)
        a_rsOut += rVariant.GetType().GetLabel();
    else
        for (const char* pChar = "empty"; *pChar != 0; ++pChar)
            a_rsOut += t_Char(*pChar);
    a_rsOut += t_Char('}');
}

template void _zStringFormatVariant<char>(const void*, zCTString<char>&, zITypeFormatParam&);
template void _zStringFormatVariant<wchar_t>(const void*, zCTString<wchar_t>&, zITypeFormatParam&);

namespace
{
zIMetaClass* g_pVariantMetaClass = nullptr;

void _VariantStaticConstructor(zIMetaClass& a_rMetaClass)
{
    zCVariantValueMetaProperty* pProperty = new zCVariantValueMetaProperty();
    __zRegisterProperty(zCODE_REF, static_cast<zCMetaClass&>(a_rMetaClass), *pProperty, 1810,
                        zCTStrLiteral<char>("Value"), zGetRegistrationContextFirst());
}

const zSMetaClassRegistration g_oVariantRegistration{&zSTMetaClassOf<zCVariant>::InitializeMetaClass,
                                                     &g_pVariantMetaClass};
} // namespace

zIMetaClass*& zSTMetaClassOf<zCVariant>::GrabPointer()
{
    return g_pVariantMetaClass;
}

void zSTMetaClassOf<zCVariant>::InitializeMetaClass()
{
    zCMetaClassLister& rClassLister = zCMetaClassLister::GrabInstance();
    if (const zIMetaClass* pFound = rClassLister.TryFindMetaClass(c_uVariantClassId))
    {
        zAssertion::_Fail("rClassLister.TryFindMetaClass(c_uVariantClassId) == NULL",
                          "rClassLister.TryFindMetaClass(c_uVariantClassId) == NULL", zCODE_REF);
        g_pVariantMetaClass = const_cast<zIMetaClass*>(pFound);
        return;
    }
    zCMetaClass* pMetaClass = new zCMetaClass(c_uVariantClassId, false);
    g_pVariantMetaClass = pMetaClass;
    zASSERT(pMetaClass->IsNative() == false);
    zASSERT(pMetaClass->IsAbstract() == false);
    pMetaClass->SetName(zCTStrLiteral<char>("zCVariant"));
    pMetaClass->SetLabel(zCTStrLiteral<char>("Variant"));
    pMetaClass->SetObjectSizeAndAlign(sizeof(zCVariant), alignof(zCVariant));
    pMetaClass->SetDefaultConstructFunction([](void* a_pVal) { ::new (a_pVal) zCVariant(); });
    pMetaClass->SetCopyConstructFunction([](void* a_pDst, const void* a_pSrc)
                                         { ::new (a_pDst) zCVariant(*static_cast<const zCVariant*>(a_pSrc)); });
    pMetaClass->SetDestructFunction([](void* a_pVal) { static_cast<zCVariant*>(a_pVal)->~zCVariant(); });
    rClassLister.RegisterMetaClass(*pMetaClass, &_VariantStaticConstructor);
}
