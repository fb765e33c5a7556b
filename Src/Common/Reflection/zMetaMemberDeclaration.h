#pragma once

// The declaration of members, one line each, in the StaticConstructor of a class
// declared with zMETA_CLASS or zMETA_VALUE_CLASS (zMetaClassDeclaration.h):
//
//     void zCMover::StaticConstructor(zCMetaClass& a_rMetaClass)
//     {
//         zMETA_ATTRIBUTE(1001, m_fSpeed).AddConstraint(zCTMaxMetaConstraint<float>::Create(10.0f));
//         zMETA_ATTRIBUTE(1002, m_afWeights);          // a C array: indexed, element by element
//         zMETA_PROPERTY(1003, Size);                  // _GetSize() const and _SetSize(V)
//         zMETA_PROPERTY_READ_ONLY(1004, Count);       // _GetCount() const
//         zMETA_INDEXED_PROPERTY(1007, Flag, 3);       // _GetFlag(zUInt32) const, _SetFlag(V, zUInt32)
//         zMETA_FUNCTIONS_PROPERTY(1008, "Mass", GetMass, SetMass); // free functions, see below
//         zMETA_METHOD(1005, Reset);
//         zMETA_METHOD(1006, MoveBy, "a_fX", "a_fY");  // one name per argument
//     }
//
// Ids are the fixed member ids (0 for an automatic one); names are the data
// member's, the property's and the method's. Each macro answers the new member
// for further settings (label, unit, constraints, read-only flag). The macros use
// the StaticConstructor's parameter a_rMetaClass and the declared class.

#include "Reflection/zCTMetaAttribute.h"
#include "Reflection/zCTMetaMethod.h"
#include "Reflection/zMetaClassDeclaration.h"
#include "Reflection/zMetaConstraints.h"
#include "Reflection/zMetaRegistration.h"

#include <initializer_list>

// Where a data member sits in C.
template <class C, class V>
zUInt64 _zGetMemberOffset(V C::*a_pMember)
{
    alignas(C) unsigned char acObject[sizeof(C)];
    const C* pObject = reinterpret_cast<const C*>(acObject);
    return zUInt64(reinterpret_cast<const unsigned char*>(&(pObject->*a_pMember)) - acObject);
}

template <class C, class V>
zIMetaAttribute& _zRegisterAttributeT(const zCCodeRef& a_rCodeRef, zCMetaClass& a_rMetaClass, zUInt32 a_uId,
                                      const char* a_szName, V C::*a_pMember)
{
    const zUInt64 u64Offset = _zGetMemberOffset(a_pMember);
    if constexpr (std::is_array_v<V>)
    {
        using zTElement = std::remove_extent_t<V>;
        auto& rAttribute = *zCTNativeArrayMetaAttribute<zTElement>::Create(zUInt32(std::extent_v<V>));
        __zRegisterAttribute(a_rCodeRef, a_rMetaClass, rAttribute, a_uId, zCTStr<char>(a_szName), u64Offset);
        rAttribute.SetType(&zGetMetaType<zTElement>());
        rAttribute._CheckSize(sizeof(zTElement));
        return rAttribute;
    }
    else
    {
        auto& rAttribute = *zCTMetaAttribute<V>::Create();
        __zRegisterAttribute(a_rCodeRef, a_rMetaClass, rAttribute, a_uId, zCTStr<char>(a_szName), u64Offset);
        rAttribute.SetType(&zGetMetaType<V>());
        return rAttribute;
    }
}

template <class G, class S>
zIMetaProperty& _zRegisterPropertyT(const zCCodeRef& a_rCodeRef, zCMetaClass& a_rMetaClass, zUInt32 a_uId,
                                    const char* a_szName, const char* a_szSetterName, G a_pfGetter, S a_pfSetter)
{
    using zTClass = typename zSTPropertyAccessor<G>::zTClass;
    auto& rProperty = *zCTMetaProperty<zTClass, G, S>::Create(a_pfGetter, a_pfSetter);
    __zRegisterProperty(a_rCodeRef, a_rMetaClass, rProperty, a_uId, zCTStr<char>(a_szName),
                        zGetRegistrationContextFirst());
    if (a_szSetterName != nullptr)
        rProperty.SetSetterFunctionName(zCTStr<char>(a_szSetterName));
    return rProperty;
}

template <class F>
zIMetaMethod& _zRegisterMethodT(const zCCodeRef& a_rCodeRef, zCMetaClass& a_rMetaClass, zUInt32 a_uId,
                                const char* a_szName, F a_pfMethod, std::initializer_list<const char*> a_lszArgs)
{
    zIMetaMethod& rMethod = *zCreateMetaMethod(a_pfMethod);
    zCTStr<char> asArgs[4];
    zUInt uIndex = 0;
    for (const char* szArg : a_lszArgs)
        if (uIndex < 4)
            asArgs[uIndex++] = zCTStr<char>(szArg);
    __zRegisterMethod(a_rCodeRef, rMethod, a_uId, zCTStr<char>(a_szName), asArgs[0], asArgs[1], asArgs[2], asArgs[3],
                      zUInt(a_lszArgs.size()));
    a_rMetaClass.AddMethod(rMethod);
    return rMethod;
}

#define zMETA_ATTRIBUTE(Id, Member) _zRegisterAttributeT(zCODE_REF, a_rMetaClass, Id, #Member, &zTMetaThis::Member)
#define zMETA_PROPERTY(Id, Name)                                                                                       \
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, Id, #Name, "_Set" #Name, &zTMetaThis::_Get##Name,                     \
                        &zTMetaThis::_Set##Name)
#define zMETA_PROPERTY_READ_ONLY(Id, Name)                                                                             \
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, Id, #Name, nullptr, &zTMetaThis::_Get##Name, nullptr)
template <class G, class S>
zIMetaProperty& _zRegisterIndexedPropertyT(const zCCodeRef& a_rCodeRef, zCMetaClass& a_rMetaClass, zUInt32 a_uId,
                                           const char* a_szName, const char* a_szSetterName, G a_pfGetter, S a_pfSetter,
                                           zUInt32 a_uIndexMax)
{
    using zTClass = typename zSTIndexedPropertyAccessor<G>::zTClass;
    auto& rProperty = *zCTIndexedMetaProperty<zTClass, G, S>::Create(a_pfGetter, a_pfSetter, a_uIndexMax);
    __zRegisterProperty(a_rCodeRef, a_rMetaClass, rProperty, a_uId, zCTStr<char>(a_szName),
                        zGetRegistrationContextFirst());
    rProperty.SetSetterFunctionName(zCTStr<char>(a_szSetterName));
    return rProperty;
}

// The getter is T (*)(const zSFunctionsMetaPropertyInfo&, const C&), the setter
// void (*)(const zSFunctionsMetaPropertyInfo&, C&, const T&) or null.
template <class C, class T>
zIMetaProperty& _zRegisterFunctionsPropertyT(const zCCodeRef& a_rCodeRef, zCMetaClass& a_rMetaClass, zUInt32 a_uId,
                                             const char* a_szName,
                                             typename zCTFunctionsMetaProperty<C, T>::zTGetter a_pfGetter,
                                             typename zCTFunctionsMetaProperty<C, T>::zTSetter a_pfSetter)
{
    auto& rProperty = *zCTFunctionsMetaProperty<C, T>::Create(a_pfGetter, a_pfSetter);
    __zRegisterProperty(a_rCodeRef, a_rMetaClass, rProperty, a_uId, zCTStr<char>(a_szName),
                        zGetRegistrationContextFirst());
    return rProperty;
}

#define zMETA_INDEXED_PROPERTY(Id, Name, Count)                                                                        \
    _zRegisterIndexedPropertyT(zCODE_REF, a_rMetaClass, Id, #Name, "_Set" #Name, &zTMetaThis::_Get##Name,              \
                               &zTMetaThis::_Set##Name, Count)
#define zMETA_FUNCTIONS_PROPERTY(Id, NameText, Getter, Setter)                                                         \
    _zRegisterFunctionsPropertyT<zTMetaThis, decltype(Getter({}, std::declval<const zTMetaThis&>()))>(                 \
        zCODE_REF, a_rMetaClass, Id, NameText, Getter, Setter)
#define zMETA_METHOD(Id, Method, ...)                                                                                  \
    _zRegisterMethodT(zCODE_REF, a_rMetaClass, Id, #Method, &zTMetaThis::Method, {__VA_ARGS__})
