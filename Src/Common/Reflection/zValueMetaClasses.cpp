#include "Reflection/zValueMetaClasses.h"

#include "Reflection/zCStringMetaClass.h"
#include "Reflection/zCTMetaAttribute.h"
#include "Reflection/zMetaRegistration.h"

#include <cstddef>

namespace
{
struct zSValueClassDesc
{
    zUInt32 m_uId;
    const char* m_szFoundText;
    const char* m_szName;
    const char* m_szLabel;
    zUInt64 m_stSize;
    zUInt64 m_stAlign;
    zCMetaClass::zTDefaultConstructFunc m_pfDefaultConstruct;
    zCMetaClass::zTCopyConstructFunc m_pfCopyConstruct;
    zCMetaClass::zTDestructFunc m_pfDestruct;
    zTStaticConstructor m_pfStaticConstructor;
};

void _InitializeValueClass(zIMetaClass*& a_rpMetaClass, const zSValueClassDesc& a_rDesc)
{
    zCMetaClassLister& rClassLister = zCMetaClassLister::GrabInstance();
    if (const zIMetaClass* pFound = rClassLister.TryFindMetaClass(a_rDesc.m_uId))
    {
        zAssertion::_Fail(a_rDesc.m_szFoundText, a_rDesc.m_szFoundText, zCODE_REF);
        a_rpMetaClass = const_cast<zIMetaClass*>(pFound);
        return;
    }
    zCMetaClass* pMetaClass = new zCMetaClass();
    a_rpMetaClass = pMetaClass;
    zCMetaClass& rMetaClass = *pMetaClass;
    zASSERT(rMetaClass.IsNative() == false);
    zASSERT(rMetaClass.IsAbstract() == false);
    rMetaClass.SetName(zCTStr<char>(a_rDesc.m_szName));
    rMetaClass.SetLabel(zCTStr<char>(a_rDesc.m_szLabel));
    rMetaClass.SetId(a_rDesc.m_uId);
    rMetaClass.SetObjectSizeAndAlign(a_rDesc.m_stSize, a_rDesc.m_stAlign);
    rMetaClass.SetDefaultConstructFunction(a_rDesc.m_pfDefaultConstruct);
    rMetaClass.SetCopyConstructFunction(a_rDesc.m_pfCopyConstruct);
    rMetaClass.SetDestructFunction(a_rDesc.m_pfDestruct);
    zCMetaClassLister::GrabInstance().RegisterMetaClass(rMetaClass, a_rDesc.m_pfStaticConstructor);
}

template <class T>
void _Construct(void* a_pVal)
{
    if (a_pVal != nullptr)
        ::new (a_pVal) T();
}
template <class T>
void _CopyConstruct(void* a_pDst, const void* a_pSrc)
{
    if (a_pDst != nullptr)
        ::new (a_pDst) T(*static_cast<const T*>(a_pSrc));
}
template <class T>
void _Destruct(void* a_pVal)
{
    if (a_pVal != nullptr)
        static_cast<T*>(a_pVal)->~T();
}
void _ZeroConstruct16(void* a_pVal)
{
    if (a_pVal != nullptr)
        zMemZero(a_pVal, 16);
}
void _Copy16(void* a_pDst, const void* a_pSrc)
{
    if (a_pDst != nullptr)
        zMemCopy(a_pDst, 16, a_pSrc, 16);
}
void _DestructNothing(void*)
{
}

template <void (*t_pfStaticConstructor)(zCMetaClass&)>
void _StaticConstructor(zIMetaClass& a_rMetaClass)
{
    // Registered by _InitializeValueClass with the zCMetaClass it built.
    t_pfStaticConstructor(static_cast<zCMetaClass&>(a_rMetaClass));
}

// A float or unsigned attribute of a value class.
template <class T>
zIMetaAttribute& _RegisterAttribute(const zCCodeRef& a_rCodeRef, zCMetaClass& a_rMetaClass, zUInt32 a_uId,
                                    const char* a_szName, zSizeT a_stOffset)
{
    zCTMetaAttribute<T>& rAttribute = *zCTMetaAttribute<T>::Create();
    __zRegisterAttribute(a_rCodeRef, a_rMetaClass, rAttribute, a_uId, zCTStr<char>(a_szName), zUInt32(a_stOffset));
    rAttribute.SetType(&zGetMetaClass<T>());
    return rAttribute;
}

} // namespace

template <>
void zCTRegisterClass<zCHashId>::InitializeMetaClass()
{
    _InitializeValueClass(ms_pMetaClass, {c_uHashIdClassId, "rClassLister.TryFindMetaClass(c_uHashIdClassId) == NULL",
                                          "zCHashId", "HashId", sizeof(zCHashId), alignof(zCHashId),
                                          &_Construct<zCHashId>, &_CopyConstruct<zCHashId>, &_Destruct<zCHashId>,
                                          &_StaticConstructor<&zCHashId_StaticConstructor>});
}

template <>
void zCTRegisterClass<zCUniqueId>::InitializeMetaClass()
{
    _InitializeValueClass(
        ms_pMetaClass, {c_uUniqueIdClassId, "rClassLister.TryFindMetaClass(c_uUniqueIdClassId) == NULL", "zCUniqueId",
                        "Unique identifier", sizeof(zCUniqueId), alignof(zCUniqueId), &_ZeroConstruct16, &_Copy16,
                        &_DestructNothing, &_StaticConstructor<&zCUniqueId_StaticConstructor>});
}

template <>
void zCTRegisterClass<zCUnitConvert>::InitializeMetaClass()
{
    _InitializeValueClass(ms_pMetaClass,
                          {c_uUnitConvertClassId, "rClassLister.TryFindMetaClass(c_uUnitConvertClassId) == NULL",
                           "zCUnitConvert", "Unit", sizeof(zCUnitConvert), alignof(zCUnitConvert), &_ZeroConstruct16,
                           &_Copy16, &_DestructNothing, &_StaticConstructor<&zCUnitConvert_StaticConstructor>});
}

template <>
void zCTRegisterClass<zCColor>::InitializeMetaClass()
{
    _InitializeValueClass(ms_pMetaClass,
                          {c_uColorClassId, "rClassLister.TryFindMetaClass(c_uColorClassId) == NULL", "zCColor",
                           "Color", sizeof(zCColor), alignof(zCColor), &_Construct<zCColor>, &_Copy16,
                           &_DestructNothing, &_StaticConstructor<&zCColor_StaticConstructor>});
}

void zCHashId_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    using zTGetter = const zCTString<char>& (zCHashId::*)() const;
    using zTSetter = void (zCHashId::*)(const zCTStr<char>&);
    auto* pProperty = new zCTMetaProperty<zCHashId, zTGetter, zTSetter>(&zCHashId::GetName, &zCHashId::SetName);
    __zRegisterProperty(zCODE_REF, a_rMetaClass, *pProperty, 272726271,
                        zCTStrLiteral<char>("GetNameString/SetNameString"), zCTStr<char>());
    pProperty->SetType(&zGetMetaClass<zCTString<char>>());
    pProperty->SetLabel(zCTStrLiteral<char>("Name"));
}

void zCUniqueId_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    const struct
    {
        zUInt32 m_uId;
        const char* m_szName;
        zSizeT m_stOffset;
    } aAttributes[] = {{17852, "m_u32Val1", offsetof(zCUniqueId, m_u32Val1)},
                       {17853, "m_u32Val2", offsetof(zCUniqueId, m_u32Val2)},
                       {17854, "m_u32Val3", offsetof(zCUniqueId, m_u32Val3)},
                       {17855, "m_u32Val4", offsetof(zCUniqueId, m_u32Val4)}};
    for (const auto& rDesc : aAttributes)
    {
        zIMetaAttribute& rAttribute =
            _RegisterAttribute<unsigned int>(zCODE_REF, a_rMetaClass, rDesc.m_uId, rDesc.m_szName, rDesc.m_stOffset);
        // A label of one space: the label generator leaves it.
        rAttribute.SetLabel(zCTStrLiteral<char>(" "));
        rAttribute._SetFlagTrue(zIMetaItem::eFlagReadOnly);
    }
}

void zCUnitConvert_StaticConstructor(zCMetaClass&)
{
}

void zCColor_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    const struct
    {
        zUInt32 m_uId;
        const char* m_szName;
        zSizeT m_stOffset;
    } aAttributes[] = {{17842, "m_fR", offsetof(zCColor, m_fR)},
                       {17843, "m_fG", offsetof(zCColor, m_fG)},
                       {17844, "m_fB", offsetof(zCColor, m_fB)},
                       {17845, "m_fA", offsetof(zCColor, m_fA)}};
    for (const auto& rDesc : aAttributes)
        _RegisterAttribute<float>(zCODE_REF, a_rMetaClass, rDesc.m_uId, rDesc.m_szName, rDesc.m_stOffset)
            ._SetFlagFalse(zIMetaItem::eFlagConstruction1);
}

namespace
{
const zSMetaClassRegistration g_aValueMetaClassRegistrations[] = {
    {&zCTRegisterClass<zCHashId>::InitializeMetaClass, &zCTRegisterClass<zCHashId>::ms_pMetaClass},
    {&zCTRegisterClass<zCUniqueId>::InitializeMetaClass, &zCTRegisterClass<zCUniqueId>::ms_pMetaClass},
    {&zCTRegisterClass<zCUnitConvert>::InitializeMetaClass, &zCTRegisterClass<zCUnitConvert>::ms_pMetaClass},
    {&zCTRegisterClass<zCColor>::InitializeMetaClass, &zCTRegisterClass<zCColor>::ms_pMetaClass},
};
} // namespace
