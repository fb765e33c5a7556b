#pragma once

// The declaring routines of the members of a class C, one per member kind, for
// StaticConstructors that name the owner class rather than its meta-class
// parameter (value types reflected through a trait, such as the math types).
// Each builds the member, registers it on C's meta-class (already made by C's
// getter) and returns it, so that the caller can set its label and flags.

#include "Reflection/zIMetaAspect.h"
#include "Reflection/zMetaMemberDeclaration.h"

// A data member of type V at a byte offset in C.
template <class C, class V>
zCTMetaAttribute<V>& __zDeclareAttribute(const zCCodeRef& a_rCodeRef, zUInt32 a_uId, const zCTStr<char>& a_sName,
                                         zUInt64 a_u64Offset)
{
    zCTMetaAttribute<V>& rAttribute = *zCTMetaAttribute<V>::Create();
    __zRegisterAttribute(a_rCodeRef, static_cast<zCMetaClass&>(*zSTMetaClassOf<C>::GrabPointer()), rAttribute, a_uId,
                         a_sName, a_u64Offset);
    // The value type comes after the registration, which needs none.
    rAttribute.SetType(&zGetMetaType<V>());
    return rAttribute;
}

// A getter and setter pair of C, named "Getter/Setter".
template <class C, class G, class S>
zIMetaProperty& __zDeclareProperty(const zCCodeRef& a_rCodeRef, zUInt32 a_uId, const zCTStr<char>& a_sName,
                                   G a_pfGetter, S a_pfSetter)
{
    zIMetaProperty& rProperty = *zCTMetaProperty<C, G, S>::Create(a_pfGetter, a_pfSetter);
    __zRegisterProperty(a_rCodeRef, static_cast<zCMetaClass&>(*zSTMetaClassOf<C>::GrabPointer()), rProperty, a_uId,
                        a_sName, zCTStr<char>());
    return rProperty;
}

// A method of C with one name per parameter (registration asserts each is given).
template <class C, class F>
zIMetaMethod& __zDeclareMethod(const zCCodeRef& a_rCodeRef, zUInt32 a_uId, const zCTStr<char>& a_sName, F a_pfMethod,
                               const zCTStr<char>& a_sArg1 = zCTStr<char>(),
                               const zCTStr<char>& a_sArg2 = zCTStr<char>(),
                               const zCTStr<char>& a_sArg3 = zCTStr<char>(),
                               const zCTStr<char>& a_sArg4 = zCTStr<char>())
{
    zIMetaMethod& rMethod = *zCreateMetaMethod(a_pfMethod);
    rMethod.m_sExtraText = zCTStr<char>();
    __zRegisterMethod(a_rCodeRef, rMethod, a_uId, a_sName, a_sArg1, a_sArg2, a_sArg3, a_sArg4, rMethod.GetArgsCount());
    static_cast<zCMetaClass&>(*zSTMetaClassOf<C>::GrabPointer()).AddMethod(rMethod);
    return rMethod;
}

// A new aspect of C without name or id: it is called "<unnamed aspect>" and
// takes an automatic id; the caller labels it and binds it.
template <class C, class t_Aspect>
t_Aspect& __zDeclareAspect()
{
    t_Aspect& rAspect = *new t_Aspect();
    static_cast<zCMetaClass&>(*zSTMetaClassOf<C>::GrabPointer()).AddAspect(rAspect, 0, zCTStr<char>());
    return rAspect;
}
