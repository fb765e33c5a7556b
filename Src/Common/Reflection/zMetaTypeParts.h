#pragma once

// The parts one type contributes to the full id of a composite type built on it,
// all with a clear flag: a native type, an enumeration or a reflected class its
// fixed id; a pointer to a class c_uPointerMetaTypeId, then the class's parts; a
// composite type its own full id. The parts are compile-time constants, not read
// from meta-types, so a composite's full id exists before any meta-class does.
// Composite and enumeration types give theirs through zSTMetaClassOf<T>::AppendTypeParts.

#include "Reflection/zCMetaClass.h"
#include "Reflection/zCTNativeMetaClass.h"

#include <new>

template <class T>
void zAppendTypeParts(zCMetaTypeFullId& a_rFullId)
{
    using zTType = std::remove_cv_t<T>;
    if constexpr (requires { zSTNativeType<zTType>::c_uId; })
        a_rFullId.Append(zSTNativeType<zTType>::c_uId, false);
    else if constexpr (std::is_pointer_v<zTType>)
    {
        a_rFullId.Append(c_uPointerMetaTypeId, false);
        zAppendTypeParts<std::remove_pointer_t<zTType>>(a_rFullId);
    }
    else if constexpr (requires { zSTMetaClassOf<zTType>::AppendTypeParts(a_rFullId); })
        zSTMetaClassOf<zTType>::AppendTypeParts(a_rFullId);
    else
        a_rFullId.Append(zTType::c_uMetaClassId, false);
}

template <class T>
zCMetaTypeFullId zGetTypeFullId()
{
    zCMetaTypeFullId oFullId;
    zAppendTypeParts<T>(oFullId);
    return oFullId;
}

// The shape of every composite getter: the class registered under the full id,
// or a new one of the kind, stored at once and registered with the kind's
// StaticConstructor.
template <class t_MetaClass, class T>
void _zInitializeCompositeMetaClass(zIMetaClass*& a_rpMetaClass, zTStaticConstructor a_pfStaticConstructor)
{
    zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    const zCMetaTypeFullId oFullId = zGetTypeFullId<T>();
    t_MetaClass* pMetaClass =
        _zCreateMetaClassIfMissing<t_MetaClass>(rLister.TryFindMetaClassByFullId(oFullId), a_rpMetaClass);
    if (pMetaClass == nullptr)
        return;
    zCMetaClassLister::GrabInstance().RegisterMetaClass(*pMetaClass, a_pfStaticConstructor);
}

// The in-place object routines of a value type T, each doing nothing for null storage.
template <class T>
void _zSetValueObjectFunctions(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetObjectSizeAndAlign(sizeof(T), alignof(T));
    a_rMetaClass.SetDefaultConstructFunction(
        [](void* a_pVal)
        {
            if (a_pVal != nullptr)
                ::new (a_pVal) T();
        });
    a_rMetaClass.SetCopyConstructFunction(
        [](void* a_pDst, const void* a_pSrc)
        {
            if (a_pDst != nullptr)
                ::new (a_pDst) T(*static_cast<const T*>(a_pSrc));
        });
    a_rMetaClass.SetDestructFunction([](void* a_pVal) { static_cast<T*>(a_pVal)->~T(); });
}
