#pragma once

// The reflection declaration of a class: one macro in the class body gives the
// class its meta-class, built at start-up and reached through a cached pointer.
//
//     #include "Reflection/zMetaClassDeclaration.h"
//
//     class zCShape                                  // a root class
//     {
//         zMETA_CLASS(zCShape, zCNullClass, 4100001)
//     public:
//         virtual ~zCShape() = default;
//         virtual float GetArea() const = 0;          // abstract: no objects built
//     };
//
//     class zCDisc : public zCShape
//     {
//         zMETA_CLASS(zCDisc, zCShape, 4100002)
//     public:
//         static void StaticConstructor(zCMetaClass& a_rMetaClass); // optional: declares members
//         float GetArea() const override;
//         float m_fRadius = 1.0f;
//     };
//
//     zGetMetaClass<zCDisc>()                         // the meta-class, after start-up
//     zCMetaClassLister::GrabInstance().FindMetaClassByName("zCDisc")->CreateObjectPtrT<zCShape>()
//
// The macros, written first in the class body (they leave the access public):
// - zMETA_CLASS(Class, Base, Id): a class with virtual functions. Adds the virtual
//   GetMetaClass() (the object's own class), through which the meta-class finds an
//   object's best class and checks typed creation.
// - zMETA_VALUE_CLASS(Class, Base, Id): a class without virtual functions; the
//   static type is the best class. Destroying one does nothing when it is
//   trivially destructible.
// - zMETA_KIND(Class, Base, Id): an interface declared as a kind only: a plain
//   kind meta-class, always abstract, without size, object routines or members.
// - zMETA_CLASS_NAMED(Class, Base, Id, Name): zMETA_CLASS with a registered name
//   given as a constant C string, for the instances of a class template.
// - zMETA_CLASS_ABSTRACT(Class, Base, Id): zMETA_CLASS registered as abstract
//   although code builds objects of the class: reflection creates and copies
//   none (the meta-class has no routines for it).
// Base is the reflected class that Class derives from, as its first base (objects
// are reached by their address), or zCNullClass for a root class. Id is the fixed
// 32-bit type id, distinct from every other type's. Whether the class is abstract
// is read from the class. A class that declares its own static
// StaticConstructor(zCMetaClass&) has it run at start-up, after every meta-class
// exists; one that only inherits its base's has none.
//
// Each declared class records its getter before main (one registration per class;
// a class template registers the instances that are explicitly instantiated or
// whose ms_oMetaClassRegistration is used). At start-up the getter finds the class
// by its full id or builds it, after its base's, so bases always register first.

#include "Reflection/zCMetaClass.h"
#include "Reflection/zCTNativeMetaClass.h"

#include <new>

// The registered name of a declared class: a view of the declaration's literal.
template <class T>
const zCTStr<char>& zGetMetaClassName()
{
    static const zCTStr<char> s_sName(T::_GetMetaClassNameText(), zStrLen(T::_GetMetaClassNameText()), 1, 1);
    return s_sName;
}

// Where a base part sits in T; the meta-classes need 0.
template <class T, class t_Base>
__attribute__((no_sanitize("vptr"))) zPtrInt _zGetBaseOffset()
{
    alignas(T) unsigned char acObject[sizeof(T)];
    T* ptObject = reinterpret_cast<T*>(acObject);
    return reinterpret_cast<const unsigned char*>(static_cast<t_Base*>(ptObject)) - acObject;
}

// What the declaration macros generate, kept out of the classes.
template <class T>
struct _zSTMetaClassDeclaration
{
    using zTBase = typename T::zTMetaClassBase;
    static constexpr bool c_bRoot = std::is_same_v<zTBase, zCNullClass>;

    // The getter of a class: its registered class, or a new one, set up after its
    // base's getter has run.
    static void InitializeClass()
    {
        zCMetaClass* pMetaClass = _zCreateMetaClassIfMissing<zCMetaClass>(_FindRegistered(), T::ms_pMetaClass);
        if (pMetaClass == nullptr)
            return;
        zSTMetaClassOf<zTBase>::InitializeMetaClass();
        T::_SetupMetaClass(*pMetaClass);
    }

    // The getter of a kind-only interface.
    static void InitializeKind()
    {
        zCKindMetaClass* pMetaClass = _zCreateMetaClassIfMissing<zCKindMetaClass>(_FindRegistered(), T::ms_pMetaClass);
        if (pMetaClass == nullptr)
            return;
        zSTMetaClassOf<zTBase>::InitializeMetaClass();
        T::_RegisterMetaClass(*pMetaClass, nullptr);
        _SetSuperClass(*pMetaClass);
        pMetaClass->SetObjectBestMetaClassFunction(&_GetObjectMetaClass);
    }

    static void SetupClass(zCMetaClass& a_rMetaClass)
    {
        static_assert(c_bRoot || std::is_base_of_v<zTBase, T>, "the reflected base must be a base of the class");
        if constexpr (!c_bRoot)
            zASSERT_MSG((_zGetBaseOffset<T, zTBase>() == 0), "The reflected base must be the first base");
        a_rMetaClass.SetObjectSizeAndAlign(sizeof(T), alignof(T));
        // A class registered abstract gets no routines: it builds no object by name.
        constexpr bool bBuildable = !std::is_abstract_v<T> && !T::c_bMetaRegisteredAbstract;
        if constexpr (bBuildable && std::is_default_constructible_v<T>)
            a_rMetaClass.SetDefaultConstructFunction(&_DefaultConstruct);
        if constexpr (bBuildable && std::is_copy_constructible_v<T>)
            a_rMetaClass.SetCopyConstructFunction(&_CopyConstruct);
        if constexpr (std::is_polymorphic_v<T> || !std::is_trivially_destructible_v<T>)
            a_rMetaClass.SetDestructFunction(&_Destruct);
        else
            a_rMetaClass.SetDestructFunction(&_DestructNothing);
        T::_RegisterMetaClass(a_rMetaClass, GetStaticConstructor());
        _SetSuperClass(a_rMetaClass);
        if constexpr (std::is_polymorphic_v<T>)
            a_rMetaClass.SetObjectBestMetaClassFunction(&_GetObjectMetaClass);
        else
            a_rMetaClass.SetObjectBestMetaClassFunction(&_GetStaticMetaClass);
    }

    // Name, id, flags and declaration place; then the registry takes the class.
    static void Register(zCKindMetaClass& a_rMetaClass, zTStaticConstructor a_pfStaticConstructor)
    {
        a_rMetaClass.SetName(zGetMetaClassName<T>());
        a_rMetaClass.SetId(T::c_uMetaClassId);
        a_rMetaClass.SetNative(false);
        a_rMetaClass.SetAbstract(std::is_abstract_v<T> || T::c_bMetaKindOnly || T::c_bMetaRegisteredAbstract);
        a_rMetaClass.SetCodeRef(zCCodeRef("", T::_GetMetaClassFile(), T::_GetMetaClassLine()));
        zCMetaClassLister::GrabInstance().RegisterMetaClass(a_rMetaClass, a_pfStaticConstructor);
    }

    // T's own StaticConstructor, or none when T declares none of its own.
    static zTStaticConstructor GetStaticConstructor()
    {
        if constexpr (requires { &T::StaticConstructor; })
        {
            if constexpr (requires { &zTBase::StaticConstructor; })
                if (&T::StaticConstructor == &zTBase::StaticConstructor)
                    return nullptr;
            return &_StaticConstructor;
        }
        else
        {
            return nullptr;
        }
    }

private:
    static const zIMetaClass* _FindRegistered()
    {
        zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
        zCMetaTypeFullId oFullId;
        oFullId.Append(T::c_uMetaClassId, false);
        const zIMetaClass* pFound = rLister.TryFindMetaClassByFullId(oFullId);
        // Another declaration under the same id would hand this class's objects
        // the other class's size and callbacks.
        zASSERT_MSG(pFound == nullptr || _IsDeclaredHere(*pFound), "Two classes are declared with one id");
        return pFound;
    }

    static bool _IsDeclaredHere(const zIMetaClass& a_rMetaClass)
    {
        const zCCodeRef& rCodeRef = a_rMetaClass.GetCodeRef();
        return rCodeRef.GetLine() == T::_GetMetaClassLine() && rCodeRef.GetFile() != nullptr &&
               zStrCmp(rCodeRef.GetFile(), T::_GetMetaClassFile()) == 0;
    }

    // A root class has no super class: the null class is nobody's.
    static void _SetSuperClass(zCKindMetaClass& a_rMetaClass)
    {
        if constexpr (!c_bRoot)
            if (zIMetaClass* pSuperClass = zSTMetaClassOf<zTBase>::GrabPointer())
                a_rMetaClass.SetSuperClass(*pSuperClass);
    }

    static void _StaticConstructor(zIMetaClass& a_rMetaClass)
    {
        // Registered with the zCMetaClass that _SetupMetaClass set up.
        T::StaticConstructor(static_cast<zCMetaClass&>(a_rMetaClass));
    }
    static void _DefaultConstruct(void* a_pVal)
    {
        if (a_pVal != nullptr)
            ::new (a_pVal) T();
    }
    static void _CopyConstruct(void* a_pDst, const void* a_pSrc)
    {
        if (a_pDst != nullptr)
            ::new (a_pDst) T(*static_cast<const T*>(a_pSrc));
    }
    // Virtual for polymorphic classes: the object's own destructor runs.
    static void _Destruct(void* a_pVal) { static_cast<T*>(a_pVal)->~T(); }
    static void _DestructNothing(void*) {}
    static const zIMetaClass& _GetObjectMetaClass(const void* a_pVal)
    {
        return static_cast<const T*>(a_pVal)->GetMetaClass();
    }
    static const zIMetaClass& _GetStaticMetaClass(const void*) { return *T::ms_pMetaClass; }
};

#define _zMETA_DECLARATION(Class, Base, Id, NameText, Getter, KindOnly, RegisteredAbstract)                            \
public:                                                                                                                \
    using zTMetaClassBase = Base;                                                                                      \
    using zTMetaThis = Class;                                                                                          \
    static constexpr zUInt32 c_uMetaClassId = Id;                                                                      \
    static constexpr bool c_bMetaKindOnly = KindOnly;                                                                  \
    static constexpr bool c_bMetaRegisteredAbstract = RegisteredAbstract;                                              \
    static inline zIMetaClass* ms_pMetaClass = nullptr;                                                                \
    static const zIMetaClass& MetaClass()                                                                              \
    {                                                                                                                  \
        return *ms_pMetaClass;                                                                                         \
    }                                                                                                                  \
    static void InitializeMetaClass()                                                                                  \
    {                                                                                                                  \
        _zSTMetaClassDeclaration<Class>::Getter();                                                                     \
    }                                                                                                                  \
    static void _SetupMetaClass(zCMetaClass& a_rMetaClass)                                                             \
    {                                                                                                                  \
        _zSTMetaClassDeclaration<Class>::SetupClass(a_rMetaClass);                                                     \
    }                                                                                                                  \
    static void _RegisterMetaClass(zCKindMetaClass& a_rMetaClass, zTStaticConstructor a_pfStaticConstructor)           \
    {                                                                                                                  \
        _zSTMetaClassDeclaration<Class>::Register(a_rMetaClass, a_pfStaticConstructor);                                \
    }                                                                                                                  \
    static void _AppendTypeId(zCMetaTypeFullId& a_rFullId)                                                             \
    {                                                                                                                  \
        a_rFullId.Append(Id, false);                                                                                   \
    }                                                                                                                  \
    static constexpr const char* _GetMetaClassNameText()                                                               \
    {                                                                                                                  \
        return NameText;                                                                                               \
    }                                                                                                                  \
    static constexpr const char* _GetMetaClassFile()                                                                   \
    {                                                                                                                  \
        return __FILE__;                                                                                               \
    }                                                                                                                  \
    static constexpr zUInt _GetMetaClassLine()                                                                         \
    {                                                                                                                  \
        return __LINE__;                                                                                               \
    }                                                                                                                  \
    static zTStaticConstructor _GetMetaClassStaticConstructor()                                                        \
    {                                                                                                                  \
        return _zSTMetaClassDeclaration<Class>::GetStaticConstructor();                                                \
    }                                                                                                                  \
    static inline const zSMetaClassRegistration ms_oMetaClassRegistration{&Class::InitializeMetaClass, &ms_pMetaClass};

#define _zMETA_CLASS_DECLARATION(Class, Base, Id, Name, RegisteredAbstract)                                            \
    _zMETA_DECLARATION(Class, Base, Id, Name, InitializeClass, false, RegisteredAbstract) virtual const zIMetaClass&   \
    GetMetaClass() const                                                                                               \
    {                                                                                                                  \
        return *ms_pMetaClass;                                                                                         \
    }

#define zMETA_CLASS_NAMED(Class, Base, Id, Name) _zMETA_CLASS_DECLARATION(Class, Base, Id, Name, false)

#define zMETA_CLASS(Class, Base, Id) zMETA_CLASS_NAMED(Class, Base, Id, #Class)

#define zMETA_CLASS_ABSTRACT(Class, Base, Id) _zMETA_CLASS_DECLARATION(Class, Base, Id, #Class, true)

#define zMETA_VALUE_CLASS(Class, Base, Id) _zMETA_DECLARATION(Class, Base, Id, #Class, InitializeClass, false, false)

#define zMETA_KIND(Class, Base, Id)                                                                                    \
    _zMETA_DECLARATION(Class, Base, Id, #Class, InitializeKind, true, false) virtual const zIMetaClass& GetMetaClass() \
        const                                                                                                          \
    {                                                                                                                  \
        return *ms_pMetaClass;                                                                                         \
    }

// Typed creation through a meta-class: the class must be T or derive from it, and
// the object built must say so through its own GetMetaClass.
template <class T>
T* zIMetaClass::_CheckCreatedObject(void* a_pVal) const
{
    if (a_pVal == nullptr)
        return nullptr;
    T* pTypedVal = static_cast<T*>(a_pVal);
    if constexpr (requires { pTypedVal->GetMetaClass(); })
        if (!pTypedVal->GetMetaClass().IsKindOf(zGetMetaClass<T>())) [[unlikely]]
            zAssertion::_Fail("pTypedVal->GetMetaClass().IsKindOf(zGetMetaClass<t_Type>())",
                              "pTypedVal->GetMetaClass().IsKindOf(zGetMetaClass<t_Type>())", zCODE_REF);
    return pTypedVal;
}

template <class T>
T* zIMetaClass::CreateObjectPtrT() const
{
    if (!IsKindOf(zGetMetaClass<T>())) [[unlikely]]
    {
        zAssertion::_Fail("(*this).IsKindOf(zGetMetaClass<t_Type>())", "(*this).IsKindOf(zGetMetaClass<t_Type>())",
                          zCODE_REF);
        return nullptr;
    }
    return _CheckCreatedObject<T>(CreateObject());
}

template <class T>
T* zIMetaClass::CreateObjectCopyPtrT(const T& a_rtSource) const
{
    if (!IsKindOf(zGetMetaClass<T>())) [[unlikely]]
    {
        zAssertion::_Fail("(*this).IsKindOf(zGetMetaClass<t_Type>())", "(*this).IsKindOf(zGetMetaClass<t_Type>())",
                          zCODE_REF);
        return nullptr;
    }
    return _CheckCreatedObject<T>(CreateObjectCopy(&a_rtSource));
}
