#include "Reflection/zMetaClassOf.h"

#include "Reflection/zCMetaClass.h"

namespace
{
constinit zIMetaClass* g_pVoidMetaClass = nullptr;

const zSMetaClassRegistration g_oVoidMetaClassRegistration(&zSTMetaClassOf<void>::InitializeMetaClass,
                                                           &g_pVoidMetaClass);
} // namespace

zSMetaClassRegistration::zSMetaClassRegistration(zTMetaClassInitFunc a_pfInit, zIMetaClass** a_ppMetaClass)
{
    zCMetaClassLister::GrabInstance().RegisterMetaClassInit(a_pfInit);
    *a_ppMetaClass = zInvalidPtr(zIMetaClass);
}

zIMetaClass*& zSTMetaClassOf<void>::GrabPointer()
{
    return g_pVoidMetaClass;
}

void zSTMetaClassOf<void>::InitializeMetaClass()
{
    zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    zCMetaClass* pMetaClass =
        _zCreateMetaClassIfMissing<zCMetaClass>(rLister.TryFindMetaClassByName("void", true), g_pVoidMetaClass);
    if (pMetaClass == nullptr)
        return;
    pMetaClass->SetName(zCTStrLiteral<char>("void"));
    pMetaClass->SetId(zuVoidClassId);
    pMetaClass->SetNative(true);
    pMetaClass->SetObjectSizeAndAlign(0, 0);
    rLister.RegisterMetaClass(*pMetaClass, nullptr);
}

const zIMetaClass& zSTMetaClassOf<void>::Get()
{
    if (g_pVoidMetaClass == nullptr || g_pVoidMetaClass == zInvalidPtr(zIMetaClass))
        InitializeMetaClass();
    return *g_pVoidMetaClass;
}
