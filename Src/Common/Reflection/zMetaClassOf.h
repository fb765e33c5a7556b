#pragma once

// How code reaches the meta-class of a static type T: zGetMetaClass<T>() reads
// T's cached meta-class pointer, which T's getter filled during start-up (no
// check: before the getter has run it holds the all-ones "not built" marker).
// The trait zSTMetaClassOf<T> says where that pointer and that getter are: in T
// itself for reflected classes (zMetaClassDeclaration.h), in the native
// meta-class template for the built-in types (zCTNativeMetaClass.h). The class
// named "void" is found or created by zGetMetaClass<void>() itself.

#include "Reflection/zCMetaClassLister.h"

template <class T>
struct zSTMetaClassOf
{
    static zIMetaClass*& GrabPointer() { return T::ms_pMetaClass; }
    static void InitializeMetaClass() { T::InitializeMetaClass(); }
    static const zIMetaClass& Get() { return *T::ms_pMetaClass; }
};

// The trait of a type whose meta-class lives in a class template of its own (the
// containers, typed pointers and references): naming the type uses the template's
// registration, so its getter is recorded before main.
template <class t_MetaClass>
struct _zSTOwnMetaClassOf
{
    using zTMetaClass = t_MetaClass;
    static zIMetaClass*& GrabPointer()
    {
        (void)&zTMetaClass::ms_oMetaClassRegistration;
        return zTMetaClass::ms_pMetaClass;
    }
    static void InitializeMetaClass() { zTMetaClass::InitializeMetaClass(); }
    static const zIMetaClass& Get() { return *GrabPointer(); }
};

// The class named "void" (type id 2): the registered one, or a new native class
// without size, registered without StaticConstructor.
template <>
struct zSTMetaClassOf<void>
{
    static zIMetaClass*& GrabPointer();
    static void InitializeMetaClass();
    static const zIMetaClass& Get();
};

template <class T>
decltype(auto) zGetMetaClass()
{
    return zSTMetaClassOf<T>::Get();
}

// Records a type's getter with the registry and marks its cached pointer as not
// built; one such object per reflected type, built before main.
struct zSMetaClassRegistration
{
    zSMetaClassRegistration(zTMetaClassInitFunc a_pfInit, zIMetaClass** a_ppMetaClass);
};

// Stores the class a getter found, or creates (with the arguments) and stores a new
// one of the getter's kind; returns the new class (null when one was found) for the
// getter to set up.
template <class t_MetaClass, class... t_Args>
t_MetaClass* _zCreateMetaClassIfMissing(const zIMetaClass* a_pFound, zIMetaClass*& a_rpMetaClass,
                                        const t_Args&... a_rArgs)
{
    if (a_pFound != nullptr)
    {
        // The registry owns its classes and shows them read-only.
        a_rpMetaClass = const_cast<zIMetaClass*>(a_pFound);
        return nullptr;
    }
    t_MetaClass* pMetaClass = new t_MetaClass(a_rArgs...);
    a_rpMetaClass = pMetaClass;
    return pMetaClass;
}
