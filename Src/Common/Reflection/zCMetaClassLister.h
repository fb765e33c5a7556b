#pragma once

// The process's one class registry. Before main, every reflected type records its
// meta-class getter here (zSMetaClassRegistration); at start-up the registry runs
// the getters, which build the meta-classes and register them with their
// StaticConstructors, initialises every meta-class, runs every StaticConstructor
// (which declares the class's members), generates missing labels, hands inherited
// data down and builds derived names. At shutdown it destroys every meta-class.
//
// Start-up steps, in the kernel's list of init and terminate functions:
//   7000  build and initialise every registered class / destroy every class
//   4000  run every StaticConstructor
//   3900  register the properties of buffers of objects (with the containers)
//   3800  generate missing member labels
//   3701  hand inherited data down from every root class
//   3700  build every class's names / free them
//
// Lookups return the first match in registration order; each comes in a form
// that returns null (TryFind...) and one that asserts. They go through hash
// indexes of the ids, full ids and names, which follow the classes as they are
// registered and are rebuilt when a registered class changes its name.
// Everything here runs on the main thread; after start-up the registry is
// read-only.

#include "Kernel/zCTVector.h"
#include "Reflection/zIMetaClass.h"

class zCMetaClass;

// A meta-class getter: builds (or finds) one type's meta-class.
using zTMetaClassInitFunc = void (*)();
// A StaticConstructor as the registry stores it.
using zTStaticConstructor = void (*)(zIMetaClass& a_rMetaClass);

// The shared empty StaticConstructor: registered as none.
void zEmptyStaticConstructor(zIMetaClass& a_rMetaClass);

class zCMetaClassLister
{
public:
    constexpr zCMetaClassLister() = default;
    ~zCMetaClassLister();
    zCMetaClassLister(const zCMetaClassLister&) = delete;
    zCMetaClassLister& operator=(const zCMetaClassLister&) = delete;

    // The registry, created on first use (from any static initialiser). After
    // termination it is gone for good: a later call is reported.
    static zCMetaClassLister& GrabInstance();
    static bool IsCreated();

    void RegisterMetaClassInit(zTMetaClassInitFunc a_pfInit);
    // The registry owns the class from now on. A null or the shared empty
    // StaticConstructor is stored as none.
    void RegisterMetaClass(const zIMetaClass& a_rMetaClass, zTStaticConstructor a_pfStaticConstructor);

    void InitializeRegisteredMetaClasses();
    void InvokeStaticConstructors();
    void TerminateRegisteredMetaClasses();

    // Every registered class in registration order; empty when there is no registry.
    zCTBuffer<const zIMetaClass*> GetMetaClasses() const;
    // By address.
    bool HasMetaClass(const zIMetaClass& a_rMetaClass) const;
    // The StaticConstructor the class was registered with (kept after start-up
    // ran it), or null for none or an unregistered class.
    zTStaticConstructor GetRegisteredStaticConstructor(const zIMetaClass& a_rMetaClass) const;

    // The direct derived classes, in registration order, until a visitor answers
    // other than Continue.
    void IterateInheritedClasses(const zIMetaClass& a_rMetaClass, const zTMetaClassVisitor& a_rVisitor) const;
    // Every registered class other than the given one that is a kind of it.
    void IterateAllInheritedClasses(const zIMetaClass& a_rMetaClass, const zTMetaClassVisitor& a_rVisitor) const;
    void ComputeInheritedClasses(const zIMetaClass& a_rMetaClass, zCTVector<const zIMetaClass*>& a_rvpClasses) const;
    void ComputeAllInheritedClasses(const zIMetaClass& a_rMetaClass, zCTVector<const zIMetaClass*>& a_rvpClasses,
                                    bool a_bIncludeAbstract) const;

    // Removes '&' and '*', then names the scalar types plainly ("zSz" is
    // "string", "zInt" and "zUInt" are "int", "zFloat" "float", "zBool" "bool").
    static void SimplifyTypeName(zCTString<char>& a_rsName);

    // By the class's type id.
    const zIMetaClass* TryFindMetaClass(zUInt32 a_uId) const;
    const zIMetaClass* FindMetaClass(zUInt32 a_uId) const;
    // By the class's name (not its label); case-sensitive or ignoring ASCII case.
    const zIMetaClass* TryFindMetaClassByName(const char* a_szName, bool a_bCaseSensitive) const;
    const zIMetaClass* FindMetaClassByName(const char* a_szName) const;
    // By the full id the class appends (AppendFullId).
    const zIMetaClass* TryFindMetaClassByFullId(const zCMetaTypeFullId& a_rFullId) const;
    const zIMetaClass* FindMetaClassByFullId(const zCMetaTypeFullId& a_rFullId) const;

    // A registered class changed its name: the name indexes are rebuilt before
    // the next lookup by name.
    static void _OnClassNamesChanged();

    // An empty meta-class that stands for none; never registered.
    static const zCMetaClass& GetEmptyMetaClass();
    static bool IsEmptyMetaClass(const zIMetaClass* a_pMetaClass);
};

extern zCMetaClassLister g_oMetaClassLister;
