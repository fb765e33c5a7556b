#include "Resource/zCLibraryManager.h"

#include "Kernel/zLog.h"
#include "Resource/zCArchive.h"
#include "Resource/zCArchiveManager.h"

#include <cstdlib>

namespace
{
zCLibraryManager g_oLibraryManager;

int _CompareSortOrder(const void* a_pVal1, const void* a_pVal2)
{
    const zInt32 iOrder1 = zInt32((*static_cast<zILibrary* const*>(a_pVal1))->m_uSortOrder);
    const zInt32 iOrder2 = zInt32((*static_cast<zILibrary* const*>(a_pVal2))->m_uSortOrder);
    return iOrder1 < iOrder2 ? -1 : (iOrder1 > iOrder2 ? 1 : 0);
}

bool _HasNames(const zIResource& a_rResource, const zCResourceRef& a_rRef)
{
    return zStrICmp(a_rResource.GetStreamId().GetBuffer(), a_rRef.GetStreamId().GetBuffer()) == 0 &&
           zStrICmp(a_rResource.GetArchiveId().GetBuffer(), a_rRef.GetArchiveId().GetBuffer()) == 0;
}
} // namespace

zCLibraryManager::zCLibraryManager()
{
    SetAsSingle();
}

zCLibraryManager::~zCLibraryManager()
{
    m_vpLibraries.Clear();
    UnsetAsSingleIfSet();
}

void zCLibraryManager::RegisterAllLibraries()
{
    if (zCTNodeList<zILibrary, 0>* plLibraries = zILibrary::GetBuiltGlobalList())
        for (zILibrary* pLibrary = plLibraries->Begin(); pLibrary != plLibraries->End();
             pLibrary = plLibraries->Next(pLibrary))
            RegisterLibrary(*pLibrary);
    for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
    {
        zILibrary* pLibrary = m_vpLibraries[uIndex];
        const zIMetaClass& rClass = pLibrary->GetResourceMetaClass();
        // Registered again after a ClearAllLibraries: the attachment stays.
        if (zILibrary::GetLibraryOfClass(rClass) != pLibrary)
            rClass.AddUserDataValue<zILibrary*>(zILibrary::c_uLibraryMetaItemUserDataId, pLibrary);
    }
    if (m_vpLibraries.GetLength() > 1)
        std::qsort(m_vpLibraries.GetBuffer(), m_vpLibraries.GetLength(), sizeof(zILibrary*), &_CompareSortOrder);
}

void zCLibraryManager::RegisterLibrary(zILibrary& a_rLibrary)
{
    zILibrary* pLibrary = &a_rLibrary;
    if (m_vpLibraries.Find(pLibrary)) [[unlikely]]
    {
        zAssertion::_Fail("m_vpLibraries.Find(&a_rLibrary) == false", "m_vpLibraries.Find(&a_rLibrary) == false",
                          zCODE_REF);
        return;
    }
    m_vpLibraries.AddCopy(pLibrary);
}

void zCLibraryManager::Update()
{
    for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
        m_vpLibraries[uIndex]->DestroyFlushedResources();
}

zUInt32 zCLibraryManager::_FlushPass()
{
    zUInt32 uCount = 0;
    for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
        uCount += m_vpLibraries[uIndex]->DestroyFlushedResources();
    return uCount;
}

zUInt32 zCLibraryManager::FlushUnusedResources()
{
    zUInt32 uTotal = 0;
    for (;;)
    {
        zUInt32 uPass = 0;
        for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
        {
            zILibrary& rLibrary = *m_vpLibraries[uIndex];
            uPass += rLibrary.DestroyUnreferencedFileResources();
            uPass += rLibrary.DestroyFlushedResources();
        }
        if (uPass == 0)
            return uTotal;
        uTotal += uPass;
    }
}

zUInt32 zCLibraryManager::FlushAllLibraries(bool a_bRepeat)
{
    zUInt32 uTotal = 0;
    for (;;)
    {
        const zUInt32 uPass = _FlushPass();
        uTotal += uPass;
        if (!a_bRepeat || uPass == 0)
            return uTotal;
    }
}

void zCLibraryManager::ClearAllLibraries()
{
    FlushUnusedResources();
    zCTNodeList<zILibrary, 0>* plLibraries = zILibrary::GetBuiltGlobalList();
    zASSERT_NE(plLibraries, nullptr);
    if (plLibraries != nullptr)
        zASSERT_MSG(plLibraries->GetLength() == m_vpLibraries.GetLength(),
                    zCTString<char>("plLibraries->GetLength() == m_vpLibraries.GetLength() ({0} != {1})",
                                    plLibraries->GetLength(), m_vpLibraries.GetLength())
                        .GetBuffer());
    for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
        m_vpLibraries[uIndex]->Clear();
    FlushUnusedResources();
    m_vpLibraries.Clear();
}

void zCLibraryManager::HardwareContextLost(zUInt32 a_uHardwareContext)
{
    for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
        if (m_vpLibraries[uIndex]->m_uHardwareContext == a_uHardwareContext)
            m_vpLibraries[uIndex]->HardwareContextLost();
}

void zCLibraryManager::HardwareContextRestored(zUInt32 a_uHardwareContext)
{
    for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
        if (m_vpLibraries[uIndex]->m_uHardwareContext == a_uHardwareContext)
            m_vpLibraries[uIndex]->HardwareContextRestored();
}

void zCLibraryManager::ReloadAllLibraries()
{
    for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
        m_vpLibraries[uIndex]->ReloadAllResources();
}

void zCLibraryManager::ReloadResourceByRef(const zCResourceRef& a_rRef)
{
    for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
    {
        zILibrary& rLibrary = *m_vpLibraries[uIndex];
        const zILibrary::zCResourceList& rList = rLibrary.GetFileResources();
        for (zIResource* pResource = rList.Begin(); pResource != rList.End(); pResource = rList.Next(pResource))
            if (_HasNames(*pResource, a_rRef))
            {
                rLibrary.ReloadResource(*pResource);
                break;
            }
    }
}

zILibrary& zCLibraryManager::GetLibrary(const zIMetaClass& a_rClass) const
{
    for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
        if (&m_vpLibraries[uIndex]->GetResourceMetaClass() == &a_rClass)
            return *m_vpLibraries[uIndex];
    zAssertion::_Fail("Null reference required", "Null reference required", zCODE_REF);
    return _zGetNullRefT<zILibrary>();
}

zUInt32 zCLibraryManager::GetFileResourceCount() const
{
    zUInt32 uCount = 0;
    for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
        uCount += m_vpLibraries[uIndex]->GetFileResources().GetLength();
    return uCount;
}

zUInt32 zCLibraryManager::GetDynamicResourceCount() const
{
    zUInt32 uCount = 0;
    for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
        uCount += m_vpLibraries[uIndex]->GetDynamicResources().GetLength();
    return uCount;
}

void zCLibraryManager::BuildResourceReport(zCTString<char>& a_rsOut) const
{
    a_rsOut += zCTStrLiteral<char>("F/D;Type;Path;Refs;Ram;VRam;Info;DbgName;\n");
    for (zUInt uIndex = 0; uIndex < m_vpLibraries.GetLength(); ++uIndex)
        m_vpLibraries[uIndex]->DumpResources(a_rsOut);
}

void zCLibraryManager::DumpAllLibraries() const
{
    zLOG_INFO("------ Resource dump ------");
}

void _zLoadResourceByType(const zCResourceRef& a_rRef, const zIMetaClass& a_rClass,
                          zCTResourcePtr<zIResource>& a_rPtrOut, const zCRscRequest* a_pRequest)
{
    if (a_rRef.IsRefEmpty())
    {
        a_rPtrOut.Reset();
        return;
    }
    zILibrary* pLibrary = zILibrary::GetLibraryOfClass(a_rClass);
    // Only the registered resource types carry a library.
    zASSERT_MSG(pLibrary != nullptr, "No library for this resource type");
    if (pLibrary == nullptr) [[unlikely]]
    {
        a_rPtrOut.Reset();
        return;
    }
    const zCRscRequest& rRequest = a_pRequest != nullptr ? *a_pRequest : pLibrary->GetDefaultRequest();
    pLibrary->RequestResource(a_rRef, rRequest, a_rPtrOut);
    if (a_rPtrOut.Get() == nullptr) [[unlikely]]
    {
        zAssertion::_Fail("false", "Resource pointer is null", zCODE_REF);
        return;
    }
    zASSERT_MSG(&a_rPtrOut->GetMetaClass() == &a_rClass, "Library description error");
}

void zIResource::ForceDiskReload()
{
    if (IsDynamic())
        return;
    zCArchive* pArchive = zCArchiveManager::GetSingle().FindArchive(GetArchiveId(), true);
    zASSERT_NOT_NULLPTR(pArchive);
    if (pArchive == nullptr || pArchive->FindEntry(GetStreamId()) == nullptr) [[unlikely]]
    {
        zASSERT_MSG(false, "The entry of a reloaded resource must exist");
        return;
    }
    zILibrary* pLibrary = zILibrary::GetLibraryOfClass(GetMetaClass());
    zASSERT_NOT_NULLPTR(pLibrary);
    if (pLibrary != nullptr)
        pLibrary->ReloadResource(*this);
}
