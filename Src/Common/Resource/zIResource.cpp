#include "Resource/zIResource.h"

#include "Files/zDirectory.h"
#include "Files/zFilePathHelpers.h"
#include "Kernel/zApplication.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Resource/zCArchive.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCResourceCookingInfo.h"

zIResource::~zIResource() = default;

void zIResource::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Resource"));
    a_rMetaClass.SetVersion(1, 1);
    a_rMetaClass.AddFileExtensions(zCTStrLiteral<char>("*.*"));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 22892710, "Ui_GetName", nullptr, &zIResource::Ui_GetName, nullptr)
        .SetLabel(zCTStrLiteral<char>("Resource name"));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 22890428, "Ui_GetLocked", "Ui_SetLocked", &zIResource::Ui_GetLocked,
                        &zIResource::Ui_SetLocked)
        .SetLabel(zCTStrLiteral<char>("Lock"));
}

zCStatus zIResource::Serialize(zISerializer&)
{
    return zSuccess;
}

void zIResource::GetDebugName(zCTString<char>& a_rsOut) const
{
    if (IsDynamic())
    {
        a_rsOut += zCTStrLiteral<char>("[dynamic ");
        a_rsOut += GetTypeDisplayName();
        a_rsOut += ']';
        return;
    }
    a_rsOut += GetStreamId();
}

void zIResource::Lock()
{
    zASSERT(m_bLocked == false);
    m_bLocked = true;
}

void zIResource::ClearModified(zUInt32)
{
    // Only types that track modified parts may be asked.
    zASSERT_MSG(false, "ClearModified on a type that does not track modified parts");
}

void zIResource::Unlock()
{
    zASSERT(m_bLocked == true);
    m_bLocked = false;
}

void zIResource::ComputeMemoryUsage(zUInt64& a_ruMemory, zUInt64&) const
{
    a_ruMemory += GetMetaClass().GetSizeAlign().m_stSize;
}

zCStatus zIResource::ReinstallAfterHardwareContextRestored()
{
    zASSERT(m_bHardwareContextLost);
    m_bHardwareContextLost = false;
    return zSuccess;
}

void zIResource::CollectResourceRefs(zCTVector<zCResourceRef>& a_rvRefs) const
{
    if (IsDynamic())
        return;
    zCResourceRef oRef;
    GetResourceRef(oRef);
    if (!a_rvRefs.Find(oRef))
        a_rvRefs.AddCopy(oRef);
}

zCStatus zIResource::LoadFromEntry()
{
    return _zStartError(zCODE_REF, "Not implemented");
}

void zIResource::Unload()
{
    zASSERT(GetResourceState() != ELoadState::Unloaded || m_bLoadedDefault);
    m_eResourceState = ELoadState::Unloaded;
    m_bLoadedDefault = false;
}

zCStatus zIResource::LoadFromCooking(const zCTStr<char>& a_sCookedFilePath)
{
    if (zISerializable::LoadContentFromFile(*this, a_sCookedFilePath, true).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot load cooking from {0}", a_sCookedFilePath));
    return zSuccess;
}

zCStatus zIResource::LoadResource(bool a_bFromCooking)
{
    const zPlatform::EProcessReturnMsg::Type eAnswer = zPlatform::NotifyProcessUpdate(1.0f);
    if (eAnswer == zPlatform::EProcessReturnMsg::Stop)
    {
        CancelLoading();
        return _zStartError(zCODE_REF, "Engine want to stop loading");
    }
    if (zInt32(eAnswer) == 1 && zIApplication::HasSingle())
        zIApplication::GetSingle().OnLowMemory();

    zASSERT(IsDynamic() == false);
    if (IsDynamic()) [[unlikely]]
        return _zStartError(zCODE_REF, "Dynamic resources are not loaded");

    zCArchiveManager* pManager = zCArchiveManager::GetSinglePtr();
    if (pManager != nullptr && pManager->m_bUseRscCache && CanLoadFromCooking())
    {
        zCTString<char> sCookedFile;
        m_pEntry->BuildCookedFileNameUsingCache(GetMetaClass(), sCookedFile);
        if (sCookedFile.IsEmpty())
            return _zStartError(zCODE_REF, zCTString<char>("Cannot find cooked location for cooked file '{0}\\{1}'",
                                                           GetArchiveId(), GetStreamId()));
        if (LoadFromCooking(sCookedFile).IsSuccess())
        {
            SetModified();
            return zSuccess;
        }
        // Not an error by itself: the cooking information or the entry may still do.
        _zSilentError();
    }

    const zCResourceCookingInfo oCookingInfo(*m_pEntry, GetMetaClass(), zCTStrLiteral<char>(".gen"),
                                             zCTStrLiteral<char>("_Cooking"));
    if (a_bFromCooking)
    {
        if (LoadFromCooking(oCookingInfo.GetCookedFilePath()).IsFailure())
            return _zAddErrorLine(zCODE_REF,
                                  zCTString<char>("Cannot load cooking {0}", oCookingInfo.GetCookedFilePath()));
    }
    else if (LoadFromEntry().IsFailure())
    {
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot load entry {0}", GetSourcePath()));
    }
    SetModified();
    return zSuccess;
}

zCStatus zIResource::InstallResource()
{
    if (Install().IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("InstallResource failed for {} {}", GetTypeDisplayName(),
                                                         IsDynamic() ? zCTStr<char>("<no entry>") : GetSourcePath()));
    m_eInstallationState = EInstallationState::Installed;
    return zSuccess;
}

zCStatus zIResource::UninstallResource(bool a_bHardwareContextLost)
{
    zASSERT(IsInstalled());
    zASSERT(m_bHardwareContextLost == false);
    if (!IsInstalled() || m_bHardwareContextLost) [[unlikely]]
        return _zStartError(zCODE_REF, "UninstallResource failed");
    m_bHardwareContextLost = a_bHardwareContextLost;
    if (Uninstall().IsFailure())
        return _zAddErrorLine(zCODE_REF, "UninstallResource failed");
    m_eInstallationState = EInstallationState::NotInstalled;
    return zSuccess;
}

void zIResource::_Notify(zCRscEvent::EType a_eType)
{
    zCRscEvent oEvent;
    oEvent.m_pResource = this;
    oEvent.m_eType = a_eType;
    m_oEventSignal.Call(oEvent);
}

void zIResource::GetResourceRef(zCResourceRef& a_rRef) const
{
    a_rRef.Set(GetArchiveId(), GetStreamId(), &GetMetaClass());
}

zCTStr<char> zIResource::GetArchiveId() const
{
    return m_pEntry != nullptr ? zCTStr<char>(m_pEntry->GetArchive().GetArchiveId()) : zCTStr<char>();
}

zCTStr<char> zIResource::GetStreamId() const
{
    return m_pEntry != nullptr ? zCTStr<char>(m_pEntry->GetStreamId()) : zCTStr<char>();
}

zCTStr<char> zIResource::GetSourcePath() const
{
    return m_pEntry != nullptr ? zCTStr<char>(m_pEntry->GetFilePath()) : zCTStr<char>();
}

zCTStr<char> zIResource::GetTypeDisplayName() const
{
    const zIMetaClass& rClass = GetMetaClass();
    return rClass.GetLabel();
}

bool zIResource::_CreateCookingFolderIfNeeded(const zCTStr<char>& a_sCookedFilePath)
{
    const zCTString<char> sFolder = zFilePath::GetDirectory(a_sCookedFilePath);
    if (zCreateDirectory(sFolder, zSDirectoryCreate::AllowExisting, true).IsFailure())
    {
        _zSilentError();
        zLOG_ERROR("Cannot create cooking directory '{0}'", sFolder);
        return false;
    }
    return true;
}

zCTString<char> zIResource::Ui_GetName() const
{
    return zCTString<char>(GetStreamId());
}

void zIResource::Ui_SetLocked(bool a_bLocked)
{
    if (a_bLocked && !m_bLocked)
    {
        Lock();
        SetModified();
    }
    else if (!a_bLocked && m_bLocked)
    {
        Unlock();
    }
}

// ---------------------------------------------------------------------------------
// zCRscLocker

zCRscLocker::~zCRscLocker()
{
    if (m_pRsc != nullptr)
        Unlock();
    m_pRsc = nullptr;
}

void zCRscLocker::Lock(zIResource& a_rRsc)
{
    zASSERT(m_pRsc == nullptr);
    m_pRsc = &a_rRsc;
    a_rRsc.Lock();
}

void zCRscLocker::Lock()
{
    zASSERT(m_pRsc != nullptr);
    if (m_pRsc == nullptr) [[unlikely]]
        return;
    zASSERT(m_pRsc->IsLocked() == false);
    m_pRsc->Lock();
}

void zCRscLocker::Unlock()
{
    zASSERT(m_pRsc != nullptr);
    if (m_pRsc == nullptr) [[unlikely]]
        return;
    zASSERT(m_pRsc->IsLocked());
    m_pRsc->Unlock();
}

zIResource* zCRscLocker::operator->() const
{
    zASSERT(m_pRsc != nullptr);
    return m_pRsc;
}
