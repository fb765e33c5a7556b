#include "Reflection/zCMetaClassLister.h"

#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zPendingMetaLabel.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zIBufferMetaClass.h"
#include "Reflection/zMetaLabels.h"

constinit zCMetaClassLister g_oMetaClassLister;

namespace
{
// Zero-initialised before any static initialiser runs, so that getters can be
// recorded from any of them.
constinit zCTVector<const zIMetaClass*>* g_pvpMetaClasses = nullptr;
constinit zCTVector<zTMetaClassInitFunc>* g_pvpInitMetaClasses = nullptr;
constinit zCTVector<zTStaticConstructor>* g_pvpStaticConstructors = nullptr;
constinit bool g_bMetaClassListerInitialized = false;

zIMetaClass& _Grab(const zIMetaClass* a_pMetaClass)
{
    // The registry owns its classes; the vector shows them read-only to others.
    return *const_cast<zIMetaClass*>(a_pMetaClass);
}

void _InitTermMetaClasses(bool a_bInit)
{
    if (a_bInit)
        zCMetaClassLister::GrabInstance().InitializeRegisteredMetaClasses();
    else
        zCMetaClassLister::GrabInstance().TerminateRegisteredMetaClasses();
}

void _InvokeStaticConstructors(bool a_bInit)
{
    if (a_bInit)
        zCMetaClassLister::GrabInstance().InvokeStaticConstructors();
}

void _GenerateDummyLabels(bool a_bInit)
{
    if (a_bInit)
        _zGenerateDummyLabels();
}

void _PropagateToDerived(bool a_bInit)
{
    if (!a_bInit)
        return;
    const zCTBuffer<const zIMetaClass*> apMetaClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
        if (apMetaClasses[uIndex]->GetSuperClass() == nullptr)
            _Grab(apMetaClasses[uIndex]).PropagateToDerived();
}

void _BuildClearNames(bool a_bInit)
{
    const zCTBuffer<const zIMetaClass*> apMetaClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
    {
        if (a_bInit)
            _Grab(apMetaClasses[uIndex]).BuildNames();
        else
            _Grab(apMetaClasses[uIndex]).ClearNames();
    }
}

zCGlobalFunction g_oMetaClassesGlobalFunction(&_InitTermMetaClasses, 7000);
zCGlobalFunction g_oStaticConstructorsGlobalFunction(&_InvokeStaticConstructors, 4000);
void _RegisterBufferObjectProperties(bool a_bInit)
{
    if (a_bInit)
        zIBufferMetaClass::RegisterBufferObjectProperties();
}

zCGlobalFunction g_oBufferObjectPropertiesGlobalFunction(&_RegisterBufferObjectProperties, 3900);
zCGlobalFunction g_oReflectionEmptyFunction3900(&zCGlobalFunction::EmptyFunction, 3900);
zCGlobalFunction g_oDummyLabelsGlobalFunction(&_GenerateDummyLabels, 3800);
zCGlobalFunction g_oPropagateGlobalFunction(&_PropagateToDerived, 3701);
zCGlobalFunction g_oNamesGlobalFunction(&_BuildClearNames, 3700);

// The registration-context texts, empty around each StaticConstructor.
void _ResetRegistrationContext()
{
    g_sPendingMetaLabel.SetEmpty();
    g_sPendingMetaLabel2.SetEmpty();
}

bool _IsClassNameEqual(const zIMetaClass& a_rMetaClass, const char* a_szName, bool a_bCaseSensitive)
{
    const char* szClassName = a_rMetaClass.GetName().GetBuffer();
    return a_bCaseSensitive ? zStrCmp(szClassName, a_szName) == 0 : zStrICmp(szClassName, a_szName) == 0;
}

// Every registered class other than the given one that is a kind of it.
template <class t_Func>
void _ForAllInherited(const zIMetaClass& a_rMetaClass, t_Func a_oFunc)
{
    for (zUInt uIndex = 0; uIndex < g_pvpMetaClasses->GetLength(); ++uIndex)
    {
        const zIMetaClass* pClass = (*g_pvpMetaClasses)[uIndex];
        if (pClass != &a_rMetaClass && pClass->IsKindOf(a_rMetaClass) && !a_oFunc(*pClass))
            return;
    }
}
} // namespace

void zEmptyStaticConstructor(zIMetaClass&)
{
}

zCMetaClassLister::~zCMetaClassLister()
{
    if (g_pvpMetaClasses != nullptr)
        TerminateRegisteredMetaClasses();
}

zCMetaClassLister& zCMetaClassLister::GrabInstance()
{
    zASSERT(g_bMetaClassListerInitialized == (g_pvpMetaClasses != 0));
    if (!g_bMetaClassListerInitialized)
    {
        g_pvpMetaClasses =
            new (zCBasicAllocator::Allocate(sizeof(zCTVector<const zIMetaClass*>), 8)) zCTVector<const zIMetaClass*>();
        g_pvpInitMetaClasses = new (zCBasicAllocator::Allocate(sizeof(zCTVector<zTMetaClassInitFunc>), 8))
            zCTVector<zTMetaClassInitFunc>();
        g_pvpStaticConstructors = new (zCBasicAllocator::Allocate(sizeof(zCTVector<zTStaticConstructor>), 8))
            zCTVector<zTStaticConstructor>();
        g_bMetaClassListerInitialized = true;
    }
    return g_oMetaClassLister;
}

bool zCMetaClassLister::IsCreated()
{
    return g_pvpMetaClasses != nullptr;
}

void zCMetaClassLister::RegisterMetaClassInit(zTMetaClassInitFunc a_pfInit)
{
    zASSERT(g_pvpInitMetaClasses != 0);
    if (g_pvpInitMetaClasses == nullptr) [[unlikely]]
        return;
    g_pvpInitMetaClasses->AddCopy(a_pfInit);
}

void zCMetaClassLister::RegisterMetaClass(const zIMetaClass& a_rMetaClass, zTStaticConstructor a_pfStaticConstructor)
{
    zASSERT(g_pvpMetaClasses != 0);
    zASSERT(g_pvpStaticConstructors != 0);
    if (g_pvpMetaClasses == nullptr || g_pvpStaticConstructors == nullptr) [[unlikely]]
        return;
    g_pvpMetaClasses->AddCopy(&a_rMetaClass);
    g_pvpStaticConstructors->AddCopy(a_pfStaticConstructor == &zEmptyStaticConstructor ? nullptr
                                                                                       : a_pfStaticConstructor);
}

void zCMetaClassLister::InitializeRegisteredMetaClasses()
{
    zASSERT(g_bMetaClassListerInitialized);
    zASSERT(g_pvpMetaClasses != 0);
    zASSERT(g_pvpInitMetaClasses != 0);
    zASSERT(g_pvpStaticConstructors != 0);
    if (g_pvpMetaClasses == nullptr || g_pvpInitMetaClasses == nullptr || g_pvpStaticConstructors == nullptr)
        [[unlikely]]
        return;

    // A getter registers its bases' classes before its own, so bases come first.
    const zUInt uInitCount = g_pvpInitMetaClasses->GetLength();
    for (zUInt uIndex = 0; uIndex < uInitCount; ++uIndex)
        (*g_pvpInitMetaClasses)[uIndex]();

    const zUInt uClassCount = g_pvpMetaClasses->GetLength();
    for (zUInt uIndex = 0; uIndex < uClassCount; ++uIndex)
    {
        zIMetaClass& rMetaClass = _Grab((*g_pvpMetaClasses)[uIndex]);
        if (!rMetaClass.IsInitialized())
            rMetaClass.Initialize();
    }
}

void zCMetaClassLister::InvokeStaticConstructors()
{
    if (g_pvpMetaClasses == nullptr || g_pvpStaticConstructors == nullptr || g_pvpInitMetaClasses == nullptr)
        [[unlikely]]
    {
        zASSERT(g_pvpMetaClasses != 0);
        return;
    }
    const zCTVector<const zIMetaClass*>& rapMetaClasses = *g_pvpMetaClasses;
    zCTVector<zTStaticConstructor>& rvpStaticConstructors = *g_pvpStaticConstructors;
    const zUInt uClassCount = rapMetaClasses.GetLength();
    const zUInt uStaticConstructorCount = rvpStaticConstructors.GetLength();
    zASSERT_OP_AS(uClassCount, ==, uStaticConstructorCount, "rapMetaClasses.GetLength()",
                  "rvpStaticConstructors.GetLength()");
    if (uClassCount != uStaticConstructorCount) [[unlikely]]
        return;

    // Classes registered by a StaticConstructor wait for a later start-up.
    for (zUInt uIndex = 0; uIndex < uClassCount; ++uIndex)
    {
        _ResetRegistrationContext();
        if (rvpStaticConstructors[uIndex] != nullptr)
            rvpStaticConstructors[uIndex](_Grab(rapMetaClasses[uIndex]));
    }
    _ResetRegistrationContext();
    g_pvpInitMetaClasses->Clear();
    rvpStaticConstructors.Clear();
}

void zCMetaClassLister::TerminateRegisteredMetaClasses()
{
    zASSERT(this == &g_oMetaClassLister);
    zASSERT(g_pvpMetaClasses != 0);
    zASSERT(g_pvpInitMetaClasses != 0);
    zASSERT(g_pvpStaticConstructors != 0);
    if (g_pvpMetaClasses != nullptr)
    {
        for (zUInt uIndex = 0; uIndex < g_pvpMetaClasses->GetLength(); ++uIndex)
            delete &_Grab((*g_pvpMetaClasses)[uIndex]);
        g_pvpMetaClasses->~zCTVector();
        zCBasicAllocator::Free(g_pvpMetaClasses);
        g_pvpMetaClasses = nullptr;
    }
    if (g_pvpInitMetaClasses != nullptr)
    {
        g_pvpInitMetaClasses->~zCTVector();
        zCBasicAllocator::Free(g_pvpInitMetaClasses);
        g_pvpInitMetaClasses = nullptr;
    }
    if (g_pvpStaticConstructors != nullptr)
    {
        g_pvpStaticConstructors->~zCTVector();
        zCBasicAllocator::Free(g_pvpStaticConstructors);
        g_pvpStaticConstructors = nullptr;
    }
}

zCTBuffer<const zIMetaClass*> zCMetaClassLister::GetMetaClasses() const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return zCTBuffer<const zIMetaClass*>();
    return zCTBuffer<const zIMetaClass*>(g_pvpMetaClasses->GetBuffer(), g_pvpMetaClasses->GetLength());
}

bool zCMetaClassLister::HasMetaClass(const zIMetaClass& a_rMetaClass) const
{
    zASSERT(g_pvpMetaClasses != 0);
    return g_pvpMetaClasses != nullptr && g_pvpMetaClasses->Contains(&a_rMetaClass);
}

void zCMetaClassLister::IterateInheritedClasses(const zIMetaClass& a_rMetaClass,
                                                const zTMetaClassVisitor& a_rVisitor) const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return;
    for (zUInt uIndex = 0; uIndex < g_pvpMetaClasses->GetLength(); ++uIndex)
    {
        const zIMetaClass* pClass = (*g_pvpMetaClasses)[uIndex];
        if (pClass->GetSuperClass() == &a_rMetaClass && a_rVisitor.Call(*pClass) != zIteration::Continue)
            return;
    }
}

void zCMetaClassLister::IterateAllInheritedClasses(const zIMetaClass& a_rMetaClass,
                                                   const zTMetaClassVisitor& a_rVisitor) const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return;
    _ForAllInherited(a_rMetaClass, [&a_rVisitor](const zIMetaClass& a_rClass)
                     { return a_rVisitor.Call(a_rClass) == zIteration::Continue; });
}

void zCMetaClassLister::ComputeInheritedClasses(const zIMetaClass& a_rMetaClass,
                                                zCTVector<const zIMetaClass*>& a_rvpClasses) const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return;
    for (zUInt uIndex = 0; uIndex < g_pvpMetaClasses->GetLength(); ++uIndex)
        if ((*g_pvpMetaClasses)[uIndex]->GetSuperClass() == &a_rMetaClass)
            a_rvpClasses.AddCopy((*g_pvpMetaClasses)[uIndex]);
}

void zCMetaClassLister::ComputeAllInheritedClasses(const zIMetaClass& a_rMetaClass,
                                                   zCTVector<const zIMetaClass*>& a_rvpClasses,
                                                   bool a_bIncludeAbstract) const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return;
    _ForAllInherited(a_rMetaClass,
                     [&](const zIMetaClass& a_rClass)
                     {
                         if (a_bIncludeAbstract || !a_rClass.IsAbstract())
                             a_rvpClasses.AddCopy(&a_rClass);
                         return true;
                     });
}

void zCMetaClassLister::SimplifyTypeName(zCTString<char>& a_rsName)
{
    a_rsName.RemoveAny('&');
    a_rsName.RemoveAny('*');
    if (a_rsName == zCTStrLiteral<char>("zSz"))
        a_rsName = zCTStrLiteral<char>("string");
    else if (a_rsName == zCTStrLiteral<char>("zInt") || a_rsName == zCTStrLiteral<char>("zUInt"))
        a_rsName = zCTStrLiteral<char>("int");
    else if (a_rsName == zCTStrLiteral<char>("zFloat"))
        a_rsName = zCTStrLiteral<char>("float");
    else if (a_rsName == zCTStrLiteral<char>("zBool"))
        a_rsName = zCTStrLiteral<char>("bool");
}

const zIMetaClass* zCMetaClassLister::TryFindMetaClass(zUInt32 a_uId) const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return nullptr;
    for (zUInt uIndex = 0; uIndex < g_pvpMetaClasses->GetLength(); ++uIndex)
        if ((*g_pvpMetaClasses)[uIndex]->GetId() == a_uId)
            return (*g_pvpMetaClasses)[uIndex];
    return nullptr;
}

const zIMetaClass* zCMetaClassLister::FindMetaClass(zUInt32 a_uId) const
{
    const zIMetaClass* pMetaClass = TryFindMetaClass(a_uId);
    if (pMetaClass == nullptr) [[unlikely]]
    {
        const zCTString<char> sMessage = zStringPrint("Metaclass with id %u not found", a_uId);
        zAssertion::_Fail("pMetaClass != 0", sMessage.GetBuffer(), zCODE_REF);
    }
    return pMetaClass;
}

const zIMetaClass* zCMetaClassLister::TryFindMetaClassByName(const char* a_szName, bool a_bCaseSensitive) const
{
    zASSERT(g_pvpMetaClasses != 0);
    zASSERT_NOT_NULL(a_szName);
    if (g_pvpMetaClasses == nullptr || a_szName == nullptr) [[unlikely]]
        return nullptr;
    for (zUInt uIndex = 0; uIndex < g_pvpMetaClasses->GetLength(); ++uIndex)
        if (_IsClassNameEqual(*(*g_pvpMetaClasses)[uIndex], a_szName, a_bCaseSensitive))
            return (*g_pvpMetaClasses)[uIndex];
    return nullptr;
}

const zIMetaClass* zCMetaClassLister::FindMetaClassByName(const char* a_szName) const
{
    const zIMetaClass* pMetaClass = TryFindMetaClassByName(a_szName, true);
    if (pMetaClass == nullptr) [[unlikely]]
    {
        const zCTString<char> sMessage = zStringPrint("Metaclass '%s' not found", a_szName ? a_szName : "(null)");
        zAssertion::_Fail("pMetaClass != 0", sMessage.GetBuffer(), zCODE_REF);
    }
    return pMetaClass;
}

const zIMetaClass* zCMetaClassLister::TryFindMetaClassByFullId(const zCMetaTypeFullId& a_rFullId) const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return nullptr;
    zCMetaTypeFullId oClassFullId;
    for (zUInt uIndex = 0; uIndex < g_pvpMetaClasses->GetLength(); ++uIndex)
    {
        oClassFullId.Clear();
        (*g_pvpMetaClasses)[uIndex]->AppendFullId(oClassFullId);
        if (oClassFullId == a_rFullId)
            return (*g_pvpMetaClasses)[uIndex];
    }
    return nullptr;
}

const zIMetaClass* zCMetaClassLister::FindMetaClassByFullId(const zCMetaTypeFullId& a_rFullId) const
{
    const zIMetaClass* pMetaClass = TryFindMetaClassByFullId(a_rFullId);
    zASSERT(pMetaClass != 0);
    return pMetaClass;
}

const zCMetaClass& zCMetaClassLister::GetEmptyMetaClass()
{
    static const zCMetaClass s_oEmptyMetaClass;
    return s_oEmptyMetaClass;
}

bool zCMetaClassLister::IsEmptyMetaClass(const zIMetaClass* a_pMetaClass)
{
    return a_pMetaClass == &GetEmptyMetaClass();
}
