#include "Resource/zILibrary.h"

#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zResourceCommon.h"

zDEFINE_GLOBAL_NODE_LIST(zILibrary, 0)

    namespace
{
    // The resources whose load is running, innermost last: a resource whose loading
    // asks for itself again (a reference cycle in the data) is handed out as it stands
    // instead of being loaded once more.
    zCTVector<zIResource*> g_vpLoadingResources;

    // Override chains come from the command line; a chain that loops stops here.
    constexpr zUInt c_uOverrideChainMax = 64;

    zIResource* _FindLoading(const zCArchiveEntry& a_rEntry, zUInt32 a_uRequestFlags)
    {
        for (zUInt uIndex = 0; uIndex < g_vpLoadingResources.GetLength(); ++uIndex)
        {
            zIResource* pResource = g_vpLoadingResources[uIndex];
            if (pResource->m_pEntry == &a_rEntry && pResource->m_uRequestFlags == a_uRequestFlags)
                return pResource;
        }
        return nullptr;
    }

    zCTString<char> _RefText(const zCResourceRef& a_rRef)
    {
        zCTString<char> sText;
        a_rRef.AppendDebugText(sText);
        return sText;
    }
} // namespace

zILibrary::~zILibrary()
{
    auto LogLeft = [](const zCResourceList& a_rList, const char* a_szWhat)
    {
        for (zIResource* pResource = a_rList.Begin(); pResource != a_rList.End(); pResource = a_rList.Next(pResource))
            zLOG_ERROR("{0} resource left in destroying library : {1} '{2}' '{3}'", a_szWhat,
                       pResource->GetMetaClass().GetName(), pResource->GetArchiveId(), pResource->GetStreamId());
    };
    LogLeft(m_lFileResources, "File");
    LogLeft(m_lDynamicResources, "Dynamic");
    LogLeft(m_lFlushResources, "Flush");
    zASSERT(m_lFlushResources.IsEmpty());
    zASSERT(m_lDynamicResources.IsEmpty());
    zASSERT(m_lFileResources.IsEmpty());
}

zILibrary* zILibrary::GetLibraryOfClass(const zIMetaClass& a_rClass)
{
    zILibrary** ppLibrary = a_rClass.FindUserDataValue<zILibrary*>(c_uLibraryMetaItemUserDataId);
    return ppLibrary != nullptr ? *ppLibrary : nullptr;
}

void zILibrary::ObjectRefCountReachedZero(zCRefCountObject& a_rObject)
{
    zIResource& rRsc = static_cast<zIResource&>(a_rObject);
    zASSERT(rRsc.GetMetaClass().IsKindOf(zGetMetaClass<zIResource>()));
    if (rRsc.GetList() == &m_lDynamicResources)
    {
        m_lDynamicResources.Remove(rRsc);
        m_lFlushResources.InsertFirst(rRsc);
        return;
    }
    zASSERT(rRsc.GetList() == &m_lFileResources);
    if (rRsc.GetList() != &m_lFileResources) [[unlikely]]
        return;
    if (rRsc.m_uReleaseMode == 1)
    {
        m_lFileResources.Remove(rRsc);
        m_lFlushResources.InsertFirst(rRsc);
    }
}

void zILibrary::_HandOut(zIResource* a_pResource, zCTResourcePtr<zIResource>& a_rPtrOut)
{
    a_rPtrOut = a_pResource;
}

bool zILibrary::_ShouldLoadFromCooking(const zIResource& a_rResource)
{
    // Cooked copies are read only while the cooked entries are in use
    // ("-UseCookEntries", "[Resource] LoadCooking"): otherwise a cookable type
    // would never be read from its source.
    const zCArchiveManager* pManager = zCArchiveManager::GetSinglePtr();
    if (pManager != nullptr && !pManager->m_bLoadCooking)
        return false;
    return (a_rResource.m_uRequestFlags & zCRscRequest::NoCooking) == 0 && a_rResource.CanLoadFromCooking();
}

void zILibrary::_RequestResource(const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest,
                                 zCTResourcePtr<zIResource>& a_rPtrOut)
{
    zASSERT(a_rRef.IsRefEmpty() == false);
    zASSERT_MSG(a_rRef.GetResourceTypeMetaClass() == nullptr ||
                    a_rRef.GetResourceTypeMetaClass() == &GetResourceMetaClass(),
                "You requested a given type, but the library handles another type.");
    if (a_rRef.IsRefEmpty()) [[unlikely]]
    {
        _HandOut(nullptr, a_rPtrOut);
        return;
    }

    if (a_rRef.IsDynamic())
    {
        zASSERT(a_rRequest.GetAsynchronous() == false);
        zIResource& rResource = CreateResource();
        rResource.m_uRequestFlags = a_rRequest.m_uFlags;
        rResource.SetResourceState(zIResource::ELoadState::Loaded);
        if (a_rRequest.Has(zCRscRequest::InstallAfterLoad))
            _zSilentErrorOnFailure(rResource.InstallResource());
        m_lDynamicResources.InsertFirst(rResource);
        _HandOut(&rResource, a_rPtrOut);
        return;
    }

    const zCTString<char>& sStreamId = a_rRef.GetStreamId();
    if (sStreamId.IsNotEmpty() && sStreamId.GetLast() == '\\')
    {
        _HandOut(&LoadAndReturnDefaultRessource(), a_rPtrOut);
        return;
    }
    // Names come from data: one that would leave the resource root is never turned
    // into a path.
    if (!zIsSafeStreamId(sStreamId) || !zIsSafeArchiveId(a_rRef.GetArchiveId())) [[unlikely]]
    {
        zLOG_WARN("Resource reference {0} leaves the resource folder. Loading default {1}.", _RefText(a_rRef),
                  GetTypeDisplayName());
        _HandOut(&LoadAndReturnDefaultRessource(), a_rPtrOut);
        return;
    }

    if (zIResource* pFound = FindResource(a_rRef, a_rRequest))
    {
        _HandOut(pFound, a_rPtrOut);
        return;
    }

    zCArchive* pArchive = zCArchiveManager::GetSingle().FindArchive(a_rRef.GetArchiveId(), true);
    if (pArchive == &zCArchiveManager::GetDefaultArchive())
    {
        _HandOut(&LoadAndReturnDefaultRessource(), a_rPtrOut);
        return;
    }
    if (pArchive == nullptr)
    {
        zLOG_WARN("{0}", zStringPrint("Archive <%s> not found (filename <%s>). Loading default %s.",
                                      a_rRef.GetArchiveId().GetBuffer(), sStreamId.GetBuffer(),
                                      zCTString<char>(GetTypeDisplayName()).GetBuffer()));
        _HandOut(&LoadAndReturnDefaultRessource(), a_rPtrOut);
        return;
    }
    _RequestResource(*pArchive, a_rRef, a_rRequest, a_rPtrOut, 0);
}

void zILibrary::_RequestResource(zCArchive& a_rArchive, const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest,
                                 zCTResourcePtr<zIResource>& a_rPtrOut, zUInt a_uDepth)
{
    zASSERT_MSG(a_rRef.IsDynamic() == false, "Dynamic resource should not pass here");
    zASSERT(a_rRef.GetStreamId().IsNotEmpty());
    const zCTString<char>& sStreamId = a_rRef.GetStreamId();

    zCArchive* pLastArchive = &a_rArchive;
    zCArchiveEntry* pEntry = a_rArchive.FindEntry(sStreamId);
    for (zUInt uStep = 0; pEntry == nullptr && uStep < c_uOverrideChainMax; ++uStep)
    {
        zCArchive* pOverridden = pLastArchive->m_pOverriddenArchive;
        if (pOverridden == nullptr || pOverridden == &a_rArchive)
            break;
        pLastArchive = pOverridden;
        pEntry = pOverridden->FindEntry(sStreamId);
    }

    bool bDefault = false;
    if (pEntry == nullptr)
    {
        if (a_rRequest.Has(zCRscRequest::FindByFileName))
        {
            const zCTStr<char> sFileName =
                a_rRef.GetFileName().IsNotEmpty() ? a_rRef.GetFileName() : zCTStr<char>(sStreamId);
            zCArchiveEntry* pFound = sFileName.IsNotEmpty()
                                         ? zCArchiveManager::GetSingle().FindArchiveEntryFromFileName(sFileName)
                                         : nullptr;
            if (pFound != nullptr && a_uDepth == 0)
            {
                zCArchive& rFoundArchive = pFound->GetArchive();
                zLOG_WARN("{0}",
                          zStringPrint("Entry <%s> not found in archive <%s>. 'Find by filename' fallback "
                                       "found entry <%s> in archive <%s>.",
                                       sStreamId.GetBuffer(), a_rRef.GetArchiveId().GetBuffer(),
                                       pFound->GetStreamId().GetBuffer(), rFoundArchive.GetArchiveId().GetBuffer()));
                const zCResourceRef oFoundRef(rFoundArchive.GetArchiveId(), pFound->GetStreamId(),
                                              a_rRef.GetResourceTypeMetaClass());
                _RequestResource(rFoundArchive, oFoundRef, a_rRequest, a_rPtrOut, a_uDepth + 1);
                return;
            }
            zLOG_WARN("Find by filename fallback : entry {0} not found. File may be missing. Loading default {1}.",
                      _RefText(a_rRef), GetTypeDisplayName());
        }
        else
        {
            zLOG_WARN("Entry {0} not found. File may be missing. Loading default {1}.", _RefText(a_rRef),
                      GetTypeDisplayName());
        }
        zASSERT(pLastArchive->GetMainDirectory().IsNotEmpty());
        pEntry = &pLastArchive->AddEntry(zCTString<char>(pLastArchive->GetMainDirectory(), sStreamId), sStreamId);
        bDefault = true;
    }
    else if (zIResource* pLoading = _FindLoading(*pEntry, a_rRequest.m_uFlags))
    {
        zLOG_WARN("Resource reference cycle through {0}: the resource is handed out before its load ends",
                  _RefText(a_rRef));
        _HandOut(pLoading, a_rPtrOut);
        return;
    }

    zIResource& rResource = CreateResource();
    rResource.m_pEntry = pEntry;
    rResource.m_uRequestFlags = a_rRequest.m_uFlags;
    if (!bDefault)
    {
        if (a_rRequest.GetAsynchronous())
            zLOG_WARN("Async load disabled. Resource {0}/{1} will be loaded synchronously",
                      pEntry->GetArchive().GetArchiveId(), pEntry->GetStreamId());
        g_vpLoadingResources.AddCopy(&rResource);
        const zCStatus oStatus = rResource.LoadResource(_ShouldLoadFromCooking(rResource));
        g_vpLoadingResources.RemoveAt(g_vpLoadingResources.GetLength() - 1);
        if (oStatus.IsFailure())
        {
            _zStopError();
            bDefault = true;
        }
        rResource.SetResourceState(zIResource::ELoadState::Loaded);
    }
    if (bDefault)
    {
        rResource.Lock();
        rResource.LoadDefault();
        rResource.SetModified();
    }
    zASSERT(rResource.m_pEntry != nullptr);
    m_lFileResources.InsertFirst(rResource);
    if (a_rRequest.Has(zCRscRequest::InstallAfterLoad) && _AddResourceToInstall(rResource).IsFailure())
    {
        _zStopError();
        zLOG_ERROR("Cannot install resource {0}/{1} of type {2}", a_rRef.GetArchiveId(), sStreamId,
                   GetTypeDisplayName());
    }
    if (bDefault)
        rResource.Unlock();
    _HandOut(&rResource, a_rPtrOut);
}

zIResource* zILibrary::FindResource(const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest) const
{
    zASSERT(a_rRef.IsDynamic() == false);
    zCTString<char> sStreamId(a_rRef.GetStreamId());
    sStreamId.Replace('/', '\\');
    for (zIResource* pResource = m_lFileResources.Begin(); pResource != m_lFileResources.End();
         pResource = m_lFileResources.Next(pResource))
    {
        if (pResource->m_uRequestFlags != a_rRequest.m_uFlags || pResource->m_pEntry == nullptr)
            continue;
        if (zStrICmp(pResource->GetStreamId().GetBuffer(), sStreamId.GetBuffer()) == 0 &&
            zStrICmp(pResource->GetArchiveId().GetBuffer(), a_rRef.GetArchiveId().GetBuffer()) == 0)
            return pResource;
    }
    return nullptr;
}

zIResource& zILibrary::LoadAndReturnDefaultRessource()
{
    if (m_pDefaultResource != nullptr)
        return *m_pDefaultResource;
    zIResource& rDefaultResource = CreateResource();
    m_pDefaultResource = &rDefaultResource;
    zCArchive& rDefaultArchive = zCArchiveManager::GetDefaultArchive();
    zCArchiveEntry* pEntry = rDefaultArchive.FindEntry(g_DefaultStreamId);
    if (pEntry == nullptr)
        pEntry = &rDefaultArchive.AddEntry(g_DefaultStreamId, g_DefaultStreamId);
    rDefaultResource.m_pEntry = pEntry;
    m_oDefaultRef.Set(g_DefaultArchiveId, g_DefaultStreamId);
    rDefaultResource.LoadDefault();
    rDefaultResource.SetModified();
    rDefaultResource.m_bLoadedDefault = true;
    const zCStatus oStatus = rDefaultResource.InstallResource();
    if (oStatus.IsFailure())
    {
        _zStopError();
        zAssertion::_Fail("rDefaultResource.InstallResource()", "rDefaultResource.InstallResource()", zCODE_REF);
    }
    m_lFileResources.InsertFirst(rDefaultResource);
    return rDefaultResource;
}

zCStatus zILibrary::_AddResourceToInstall(zIResource& a_rResource)
{
    if (a_rResource.InstallResource().IsFailure())
        return _zAddErrorLine(zCODE_REF, "Engine cannot install resource");
    return zSuccess;
}

void zILibrary::_InstallResourceNow(zIResource& a_rResource)
{
    zASSERT(a_rResource.IsInstalled() == false);
    if (a_rResource.InstallResource().IsSuccess())
        return;
    _zAddErrorLine(zCODE_REF, zCTString<char>("Error installing resource {0}. Loading default {1}.",
                                              a_rResource.GetStreamId(), GetTypeDisplayName()));
    _zStopError();
    a_rResource.Unload();
    a_rResource.LoadDefault();
    if (a_rResource.InstallResource().IsFailure())
    {
        _zSilentError();
        zLOG_ERROR("Error installing default resource {0}", GetTypeDisplayName());
    }
}

void zILibrary::_UnInstallResourceNow(zIResource& a_rResource)
{
    if (a_rResource.UninstallResource(false).IsSuccess())
        return;
    _zStopError();
    zLOG_ERROR("Cannot uninstall resource {0}/{1} of type {2}", a_rResource.GetArchiveId(), a_rResource.GetStreamId(),
               GetTypeDisplayName());
}

void zILibrary::_UninstallUnloadDestroyResource(zIResource& a_rResource)
{
    zASSERT(a_rResource.IsInList() == false);
    if (a_rResource.IsInstalled() && a_rResource.UninstallResource(false).IsFailure())
    {
        _zStopError();
        zAssertion::_Fail("a_rResource.UninstallResource()", "a_rResource.UninstallResource()", zCODE_REF);
    }
    if (&a_rResource == m_pDefaultResource)
        m_pDefaultResource = nullptr;
    if (a_rResource.IsLoaded() || a_rResource.IsLoadedDefault())
        a_rResource.Unload();
    a_rResource.SetOwner(nullptr);
    DestroyResource(a_rResource);
}

zUInt zILibrary::DestroyFlushedResources()
{
    const zUInt uCount = m_lFlushResources.GetLength();
    while (m_lFlushResources.IsNotEmpty())
        _UninstallUnloadDestroyResource(m_lFlushResources.RemoveFirst());
    return uCount;
}

zUInt zILibrary::DestroyUnreferencedFileResources()
{
    zUInt uCount = 0;
    zIResource* pResource = m_lFileResources.Begin();
    while (pResource != m_lFileResources.End())
    {
        zIResource* pNext = m_lFileResources.Next(pResource);
        if (pResource->GetRefCount() == 0)
        {
            m_lFileResources.Remove(*pResource);
            _UninstallUnloadDestroyResource(*pResource);
            ++uCount;
        }
        pResource = pNext;
    }
    return uCount;
}

void zILibrary::_DestroyListed(zIResource& a_rResource)
{
    a_rResource.GetList()->Remove(a_rResource);
    _UninstallUnloadDestroyResource(a_rResource);
}

bool zILibrary::DestroyFileResourceIfUnreferenced(zIResource& a_rResource)
{
    if (a_rResource.GetRefCount() != 0 || m_lFileResources.IsEmpty() || a_rResource.GetList() == nullptr)
        return false;
    _DestroyListed(a_rResource);
    return true;
}

bool zILibrary::DestroyDynamicResourceIfUnreferenced(zIResource& a_rResource)
{
    if (a_rResource.GetRefCount() != 0 || a_rResource.GetList() == nullptr)
        return false;
    _DestroyListed(a_rResource);
    return true;
}

bool zILibrary::DestroyResourceIfUnreferenced(zIResource& a_rResource)
{
    return a_rResource.IsDynamic() ? DestroyDynamicResourceIfUnreferenced(a_rResource)
                                   : DestroyFileResourceIfUnreferenced(a_rResource);
}

void zILibrary::Clear()
{
    while (m_lFileResources.IsNotEmpty())
    {
        zIResource& rResource = m_lFileResources.RemoveFirst();
        zLOG_WARN("Force freeing --> [{0}] {1}/{2} ({3} refs)", GetTypeDisplayName(), rResource.GetArchiveId(),
                  rResource.GetStreamId(), rResource.GetRefCount());
        _UninstallUnloadDestroyResource(rResource);
    }
    while (m_lDynamicResources.IsNotEmpty())
    {
        zIResource& rResource = m_lDynamicResources.RemoveFirst();
        zLOG_WARN("Force freeing --> Dynamic [{0}] ({1} refs)", GetTypeDisplayName(), rResource.GetRefCount());
        _UninstallUnloadDestroyResource(rResource);
    }
}
