#pragma once

// The meta-classes of typed game-object pointers (zCTGoPtr<C>, id 17615506) and
// typed resource references (zCTResourceRef<R>, id 17615505): each keeps the id
// of its target class and, once its StaticConstructor has run, the class itself
// and the final names ("zCTGoPtr<C>", "Pointer to ..."; "zCTResourceRef<R>",
// "Reference to ..."). Their full ids are the kind id, then the target's id.
//
// The typed pointer and reference templates belong to the game-object model and
// the resource system; naming one of their instances reaches its meta-class here.

#include "Reflection/zCMetaClass.h"
#include "Reflection/zMetaTypeParts.h"

template <class C>
class zCTGoPtr;
template <class R>
class zCTResourceRef;

class zIGoPtrMetaClass : public zCMetaClass
{
public:
    explicit zIGoPtrMetaClass(zUInt32 a_uPointedGoClassId);

    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override;
    // Finds the target class (which must be registered) and sets the final names.
    static void StaticConstructor(zIMetaClass& a_rMetaClass);

    const zIMetaClass* m_pPointedGoClass = nullptr;
    zUInt32 m_uPointedGoClassId;
};

class zIResourceRefMetaClass : public zCMetaClass
{
public:
    void Init(zUInt32 a_uResourceClassId);

    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override;
    static void StaticConstructor(zIMetaClass& a_rMetaClass);

    const zIMetaClass* m_pResourceClass = nullptr;
    zUInt32 m_uResourceClassId = 0;
};

// The game-object model gives a typed pointer its size, object routines and base
// class through an overload for its target classes, found when the getter is
// instantiated; other targets keep the bare class.
inline void _zSetupGoPtrMetaClass(zIGoPtrMetaClass&, const void*)
{
}

template <class C>
class zCTGoPtrMetaClass : public zIGoPtrMetaClass
{
public:
    zCTGoPtrMetaClass() : zIGoPtrMetaClass(C::c_uMetaClassId) {}

    static void InitializeMetaClass()
    {
        zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
        zCTGoPtrMetaClass* pMetaClass = _zCreateMetaClassIfMissing<zCTGoPtrMetaClass>(
            rLister.TryFindMetaClassByFullId(zGetTypeFullId<zCTGoPtr<C>>()), ms_pMetaClass);
        if (pMetaClass == nullptr)
            return;
        _zSetupGoPtrMetaClass(*pMetaClass, static_cast<const C*>(nullptr));
        rLister.RegisterMetaClass(*pMetaClass, &zIGoPtrMetaClass::StaticConstructor);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
    static inline const zSMetaClassRegistration ms_oMetaClassRegistration{&InitializeMetaClass, &ms_pMetaClass};
};

// The resource system gives a typed reference its size, object routines and base
// class through an overload for its resource types, found when the getter is
// instantiated; other targets keep the bare class.
inline void _zSetupResourceRefMetaClass(zIResourceRefMetaClass&, const void*)
{
}

template <class R>
class zCTResourceRefMetaClass : public zIResourceRefMetaClass
{
public:
    zCTResourceRefMetaClass() { Init(R::c_uMetaClassId); }

    static void InitializeMetaClass()
    {
        zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
        zCTResourceRefMetaClass* pMetaClass = _zCreateMetaClassIfMissing<zCTResourceRefMetaClass>(
            rLister.TryFindMetaClassByFullId(zGetTypeFullId<zCTResourceRef<R>>()), ms_pMetaClass);
        if (pMetaClass == nullptr)
            return;
        _zSetupResourceRefMetaClass(*pMetaClass, static_cast<const R*>(nullptr));
        rLister.RegisterMetaClass(*pMetaClass, &zIResourceRefMetaClass::StaticConstructor);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
    static inline const zSMetaClassRegistration ms_oMetaClassRegistration{&InitializeMetaClass, &ms_pMetaClass};
};

template <class C>
struct zSTMetaClassOf<zCTGoPtr<C>> : _zSTOwnMetaClassOf<zCTGoPtrMetaClass<C>>
{
    static void AppendTypeParts(zCMetaTypeFullId& a_rFullId)
    {
        a_rFullId.Append(c_uGoPtrClassId, false);
        a_rFullId.Append(C::c_uMetaClassId, false);
    }
};

template <class R>
struct zSTMetaClassOf<zCTResourceRef<R>> : _zSTOwnMetaClassOf<zCTResourceRefMetaClass<R>>
{
    static void AppendTypeParts(zCMetaTypeFullId& a_rFullId)
    {
        a_rFullId.Append(c_uResourceRefClassId, false);
        a_rFullId.Append(R::c_uMetaClassId, false);
    }
};
