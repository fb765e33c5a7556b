// The operations of a library on resources already loaded: reloads, the graphics
// context, memory statistics and the report lines.

#include "Kernel/zErrorStatus.h"
#include "Resource/zCArchive.h"
#include "Resource/zILibrary.h"
#include "Resource/zResourceCommon.h"
#include "Serialization/zISerializer.h"

void zILibrary::ReloadResource(zIResource& a_rResource)
{
    a_rResource.NotifyReloading();
    const bool bWasDefault = a_rResource.IsLoadedDefault();
    const bool bWasLoaded = a_rResource.IsLoaded();
    const bool bWasInstalled = a_rResource.IsInstalled();
    if (bWasInstalled && a_rResource.UninstallResource(false).IsFailure())
    {
        _zAddErrorLine(zCODE_REF, "Cannot uninstall resource");
        _zStopError();
    }
    if (bWasLoaded || bWasDefault)
    {
        a_rResource.Unload();
        if (a_rResource.LoadResource(_ShouldLoadFromCooking(a_rResource)).IsSuccess())
        {
            a_rResource.SetResourceState(zIResource::ELoadState::Loaded);
        }
        else
        {
            _zAddErrorLine(zCODE_REF, "Cannot reload resource");
            _zStopError();
            a_rResource.LoadDefault();
        }
    }
    if (bWasInstalled && a_rResource.InstallResource().IsFailure())
    {
        _zAddErrorLine(zCODE_REF, "Cannot reinstall resource");
        _zStopError();
    }
    a_rResource.NotifyReloaded();
}

void zILibrary::ReloadAllResources()
{
    for (zIResource* pResource = m_lFileResources.Begin(); pResource != m_lFileResources.End();
         pResource = m_lFileResources.Next(pResource))
        if (!pResource->IsLoadedDefault())
            ReloadResource(*pResource);
}

void zILibrary::ReloadResourceByRef(const zCResourceRef& a_rRef)
{
    for (zIResource* pResource = m_lFileResources.Begin(); pResource != m_lFileResources.End();
         pResource = m_lFileResources.Next(pResource))
    {
        if (zStrICmp(pResource->GetStreamId().GetBuffer(), a_rRef.GetStreamId().GetBuffer()) == 0 &&
            zStrICmp(pResource->GetArchiveId().GetBuffer(), a_rRef.GetArchiveId().GetBuffer()) == 0)
        {
            ReloadResource(*pResource);
            return;
        }
    }
}

void zILibrary::UninstallUnloadAll(zCTVector<zIResource*>& a_rvResources)
{
    for (zIResource* pResource = m_lFileResources.Begin(); pResource != m_lFileResources.End();
         pResource = m_lFileResources.Next(pResource))
    {
        zIResource& rRes = *pResource;
        if (!rRes.IsLoaded() || rRes.IsLoadedDefault())
            continue;
        zASSERT(rRes.IsInstalled());
        if (rRes.IsInstalled() && rRes.UninstallResource(false).IsFailure())
        {
            _zStopError();
            zAssertion::_Fail("rRes.UninstallResource()", "rRes.UninstallResource()", zCODE_REF);
        }
        rRes.Unload();
        rRes.SetResourceState(zIResource::ELoadState::Unloaded);
        a_rvResources.AddCopy(&rRes);
    }
}

void zILibrary::ReloadInstall(const zCTBuffer<zIResource*>& a_rvResources)
{
    for (zUInt uIndex = 0; uIndex < a_rvResources.GetLength(); ++uIndex)
    {
        zIResource& rRes = *a_rvResources[uIndex];
        zASSERT(rRes.IsLoaded() == false);
        zASSERT(rRes.IsInstalled() == false);
        if (rRes.LoadResource(_ShouldLoadFromCooking(rRes)).IsFailure())
        {
            _zAddErrorLine(zCODE_REF, "Cannot reload resource");
            _zStopError();
        }
        rRes.SetResourceState(zIResource::ELoadState::Loaded);
        if (rRes.InstallResource().IsFailure())
        {
            _zStopError();
            zAssertion::_Fail("rRes.InstallResource()", "rRes.InstallResource()", zCODE_REF);
        }
    }
}

void zILibrary::HardwareContextLost()
{
    for (const zCResourceList* pList : {&m_lFileResources, &m_lDynamicResources})
        for (zIResource* pResource = pList->Begin(); pResource != pList->End(); pResource = pList->Next(pResource))
            if (pResource->IsInstalled() && pResource->UninstallResource(true).IsFailure())
            {
                _zAddErrorLine(zCODE_REF, "");
                _zStopError();
            }
}

void zILibrary::HardwareContextRestored()
{
    for (const zCResourceList* pList : {&m_lFileResources, &m_lDynamicResources})
        for (zIResource* pResource = pList->Begin(); pResource != pList->End(); pResource = pList->Next(pResource))
        {
            if (!pResource->IsHardwareContextLost())
                continue;
            // Resources of the default archive keep their flag.
            if (pList == &m_lFileResources && pResource->GetArchiveId() == g_DefaultArchiveId)
                continue;
            if (pResource->ReinstallAfterHardwareContextRestored().IsFailure())
            {
                _zAddErrorLine(zCODE_REF, "");
                _zStopError();
            }
        }
}

void zILibrary::ComputeMemoryStat(zSLibraryMemoryStat& a_rStat) const
{
    a_rStat.m_uTypeId = GetResourceMetaClass().GetId();
    for (zIResource* pResource = m_lFileResources.Begin(); pResource != m_lFileResources.End();
         pResource = m_lFileResources.Next(pResource))
    {
        zUInt64 uMemory = 0;
        zUInt64 uGraphics = 0;
        pResource->ComputeMemoryUsage(uMemory, uGraphics);
        a_rStat.m_uFileMemory += uMemory;
        ++a_rStat.m_uFileCount;
        a_rStat.m_uGraphicsMemory += uGraphics;
    }
    for (zIResource* pResource = m_lDynamicResources.Begin(); pResource != m_lDynamicResources.End();
         pResource = m_lDynamicResources.Next(pResource))
    {
        zUInt64 uMemory = 0;
        zUInt64 uGraphics = 0;
        pResource->ComputeMemoryUsage(uMemory, uGraphics);
        a_rStat.m_uDynamicMemory += uMemory;
        ++a_rStat.m_uDynamicCount;
        a_rStat.m_uGraphicsMemory += uGraphics;
    }
}

void zILibrary::DumpResources(zCTString<char>& a_rsOut) const
{
    auto DumpList = [this, &a_rsOut](const zCResourceList& a_rList, bool a_bFile)
    {
        for (zIResource* pResource = a_rList.Begin(); pResource != a_rList.End(); pResource = a_rList.Next(pResource))
        {
            zUInt64 uMemory = 0;
            zUInt64 uGraphics = 0;
            pResource->ComputeMemoryUsage(uMemory, uGraphics);
            const zCTString<char> sPath = a_bFile ? zCTString<char>(pResource->GetArchiveId(),
                                                                    zCTStrLiteral<char>("\\"), pResource->GetStreamId())
                                                  : zCTString<char>();
            a_rsOut += zCTString<char>(a_bFile ? "FILE;{0};{1};{2};{3};{4};{5};" : "DYNA;{0};{1};{2};{3};{4};{5};",
                                       GetTypeDisplayName(), sPath, pResource->GetRefCount(), uMemory, uGraphics,
                                       pResource->GetInfoText());
            zCTString<char> sDebugName;
            pResource->GetDebugName(sDebugName);
            a_rsOut += sDebugName;
            a_rsOut += zCTStrLiteral<char>(";\n");
        }
    };
    DumpList(m_lFileResources, true);
    DumpList(m_lDynamicResources, false);
}

zCStatus zSLibraryMemoryStat::Serialize(zISerializer& a_rSerializer, const char*)
{
    const zCTString<char> sErrorLine(zCTStrLiteral<char>("Error "), zCTStrLiteral<char>("0 attribute "),
                                     zCTStr<char>(a_rSerializer.GetDirectionText()));
    zUInt32 uUnused = 0;
    if (a_rSerializer.Serialize(uUnused, "").IsFailure() || a_rSerializer.Serialize(m_uTypeId, "").IsFailure() ||
        a_rSerializer.Serialize(m_uFileCount, "").IsFailure() ||
        a_rSerializer.Serialize(m_uFileMemory, "").IsFailure() ||
        a_rSerializer.Serialize(m_uDynamicMemory, "").IsFailure() ||
        a_rSerializer.Serialize(m_uDynamicCount, "").IsFailure())
        return _zAddErrorLine(zCODE_REF, sErrorLine);
    return zSuccess;
}
