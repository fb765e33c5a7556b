#pragma once

// The meta-type of a type with members: every reflected class, value class,
// enumeration and native type. It adds to the meta-type the class flags
// (initialised, native, abstract), the access to the member lists, the super
// class and the derived classes, a version and an initialisation step. The member
// lists of this base are the shared empty ones; zCMetaClass holds real ones.

#include "Kernel/zCTCall1.h"
#include "Kernel/zCTNodeList.h"
#include "Kernel/zCTTinyNodeList.h"
#include "Kernel/zIteration.h"
#include "Reflection/zIMetaType.h"

class zIDocWriter;
class zCKindMetaClass;
class zIMetaMember;
class zIMetaField;
class zIMetaAttribute;
class zIMetaProperty;
class zIMetaMethod;
class zIMetaFunction;

using zTMetaClassVisitor = zCTCall1<const zIMetaClass&, zIteration::EType>;

class zIMetaClass : public zIMetaType
{
public:
    zIMetaClass(zUInt32 a_uId, bool a_bNative);

    zUInt GetItemType() const override { return Class; }
    // A class's name is a key of the registry's name index: a change is told to it.
    void SetName(const zCTStr<char>& a_sName) override;
    void ClearNames() override;

    bool IsInitialized() const { return _GetFlag(eFlagInitialized); }
    bool IsNative() const { return _GetFlag(eFlagNative); }
    bool IsAbstract() const { return _GetFlag(eFlagAbstract); }
    void SetNative(bool a_bVal) { SetFlag(eFlagNative, a_bVal); }
    void SetAbstract(bool a_bVal) { SetFlag(eFlagAbstract, a_bVal); }

    // Only the same object.
    bool IsSameType(const zIMetaType& a_rType) const override { return this == &a_rType; }
    // The default aspect of the root class.
    zIMetaAspect& GetDefaultAspect() const override;
    // The first adapter of the list with that aspect and access type, then the
    // super class's when a_bRecursive is set.
    zIMetaAdapter* FindAdapter(const zIMetaClass* a_pAccessType, const zIMetaAspect* a_pAspect,
                               bool a_bRecursive) const override;
    // The class's icon data, else that of the nearest super class that has one.
    zIMetaItemUserData* GetIconData() const override;

    // Reports a second initialisation.
    virtual void Initialize();
    virtual void SetObjectSizeAndAlign(zUInt64 /*a_stSize*/, zUInt64 /*a_stAlign*/) {}
    // The memory layout of one object: which class level and which attribute
    // covers each byte, and the padding.
    virtual void PrintLayout(zIDocWriter& a_rWriter) const;
    virtual const zCTTinyNodeList<zIMetaField, 0>& GetFieldList() const;
    // Appends the fields in registration order, the super classes' first when
    // a_bRecursive is set.
    virtual void GetFields(zCTVector<const zIMetaField*>& /*a_rvpFields*/, bool /*a_bRecursive*/) const {}
    virtual const zCTVector<zIMetaAttribute*>& GetAttributes() const;
    virtual const zCTVector<zIMetaProperty*>& GetProperties() const;
    virtual const zCTVector<zIMetaMethod*>& GetMethods() const;
    virtual void CollectMethods(zCTVector<const zIMetaMethod*>& /*a_rvpMethods*/, bool /*a_bRecursive*/) const {}
    virtual const zCTVector<zIMetaFunction*>& GetFunctions() const;
    virtual const zCTVector<zIMetaAspect*>& GetAspects() const;
    virtual const zCTNodeList<zIMetaAdapter, 0>& GetAdapters() const;
    // Hands inherited data down the class tree, depth first; recursion only here.
    virtual void PropagateToDerived();
    virtual const zCTNodeList<zCKindMetaClass, 0>& GetDerivedClasses() const;
    virtual zIMetaClass* GetSuperClass() const { return nullptr; }
    virtual const zSMetaClassVersion& GetVersion() const { return GetNullVersion(); }

    // A strict ancestor: the class itself does not count.
    bool InheritsFrom(const zIMetaClass& a_rClass) const;
    const zIMetaClass& GetRootClass() const;

    // Member searches by id: the class, then its super classes (for the first two
    // only when a_bRecursive is set); null when absent.
    zIMetaAttribute* FindAttribute(zUInt32 a_uId, bool a_bRecursive) const;
    zIMetaProperty* FindProperty(zUInt32 a_uId, bool a_bRecursive) const;
    zIMetaMethod* FindMethod(zUInt32 a_uId) const;
    zIMetaFunction* FindFunction(zUInt32 a_uId) const;
    zIMetaAspect* FindAspect(zUInt32 a_uId) const;
    zIMetaAdapter* FindAdapterById(zUInt32 a_uId) const;
    // Attributes, properties, methods, adapters, then aspects, each through the
    // super classes when a_bRecursive is set.
    zIMetaMember* FindMember(zUInt32 a_uId, bool a_bRecursive) const;
    zIMetaField* FindField(zUInt32 a_uId, bool a_bRecursive) const;
    // The user data under the key on the class, else on the nearest super class.
    zIMetaItemUserData* FindInheritedUserData(zUInt32 a_uId) const;

    // The aspects of the class and of every super class, the class first.
    void CollectAspects(zCTVector<zIMetaAspect*>& a_rvpAspects) const;
    // The aspects of the adapters of the class and of every super class, each once.
    void CollectAdapterAspects(zCTVector<zIMetaAspect*>& a_rvpAspects) const;
    // The same into an array of a_uCapacity entries; returns how many were written.
    zUInt CollectAdapterAspects(zIMetaAspect** a_apAspects, zUInt a_uCapacity) const;

    // The registered descendants (registry, registration order).
    void ComputeAllInheritedClasses(zCTVector<const zIMetaClass*>& a_rvpClasses) const;
    void ComputeAllInheritedClassesWithAbstract(zCTVector<const zIMetaClass*>& a_rvpClasses) const;
    void IterateAllInheritedClasses(const zTMetaClassVisitor& a_rVisitor) const;

    // An object of this class as a T (this class must be T or derive from it),
    // default-constructed or copied; null, with nothing allocated, when it cannot
    // be built. The caller releases it with DeleteObject. Defined with
    // zGetMetaClass (zMetaClassDeclaration.h).
    template <class T>
    T* CreateObjectPtrT() const;
    template <class T>
    T* CreateObjectCopyPtrT(const T& a_rtSource) const;

    // The derived-class list of the kinds that have one.
    virtual zCTNodeList<zCKindMetaClass, 0>* _GrabDerivedClassList() { return nullptr; }

private:
    template <class T>
    T* _CheckCreatedObject(void* a_pVal) const;
};

// Fails "a_rThisActualClass.IsKindOf(a_rTestClass)", naming the three classes,
// when the actual class is not a kind of the test class; answers the test.
bool __zCheckIsKindOf(const zIMetaClass& a_rThisVisibleClass, const zIMetaClass& a_rThisActualClass,
                      const zIMetaClass& a_rTestClass);
