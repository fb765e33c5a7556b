#pragma once

// The base of every loadable object. A resource is created, found, released and
// destroyed by the library of its type; this class holds its state (load state,
// default content, installation, lock), the contract between the generic
// load/install code and the concrete types, and the resource event signal.

#include "Kernel/zCRefCountObject.h"
#include "Kernel/zCTNodeListNode.h"
#include "Kernel/zCTSafeSignal1.h"
#include "Resource/zCResourceRef.h"
#include "Serialization/zIApiObject.h"

class zCArchiveEntry;
class zILibrary;
class zIResource;

// The request flag word; the whole word is part of a resource's identity.
class zCRscRequest
{
public:
    enum EFlag : zUInt32
    {
        InstallAfterLoad = 1,
        Asynchronous = 2,
        NoDiskReload = 4,
        NoCooking = 8,
        FindByFileName = 16
    };

    constexpr zCRscRequest() = default;
    constexpr explicit zCRscRequest(zUInt32 a_uFlags) : m_uFlags(a_uFlags) {}

    bool Has(EFlag a_eFlag) const { return (m_uFlags & a_eFlag) != 0; }
    bool GetAsynchronous() const { return Has(Asynchronous); }
    bool operator==(const zCRscRequest&) const = default;

    zUInt32 m_uFlags = 0;
};

class zCRscEvent
{
public:
    enum EType : zUInt32
    {
        LoadingDone = 0,
        Reloading = 1,
        Unloading = 2,
        Reloaded = 3
    };

    zIResource* GetResource() const { return m_pResource; }
    EType GetType() const { return m_eType; }

    zIResource* m_pResource = nullptr;
    EType m_eType = LoadingDone;
};

class zIResource : public zIApiObject, public zCRefCountObject, public zCTNodeListNode<zIResource, 0>
{
    zMETA_CLASS(zIResource, zIApiObject, 6070) public : enum class ELoadState : zUInt32
    {
        Unloaded = 0,
        Loaded = 1
    };
    enum class EInstallationState : zUInt32
    {
        NotInstalled = 0,
        Installed = 1
    };
    using zTEventSignal = zCTCallSafeSignal1<const zCRscEvent&, void>;

    zIResource() = default;
    // Pure: only the concrete types are built.
    ~zIResource() override = 0;
    zIResource(const zIResource&) = delete;
    zIResource& operator=(const zIResource&) = delete;

    static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // The stream id; "[dynamic <type>]" for a dynamic resource.
    void GetDebugName(zCTString<char>& a_rsOut) const override;

    virtual void Lock();
    virtual void SetModified() {}
    virtual void ClearModified(zUInt32 a_uMask);
    virtual void Unlock();
    virtual void ComputeMemoryUsage(zUInt64& a_ruMemory, zUInt64& a_ruGraphicsMemory) const;
    virtual zCTString<char> GetInfoText() const { return zCTString<char>(); }
    virtual zCStatus ReinstallAfterHardwareContextRestored();
    virtual void CollectResourceRefs(zCTVector<zCResourceRef>& a_rvRefs) const;
    virtual zCStatus Install() { return zSuccess; }
    virtual zCStatus Uninstall() { return zSuccess; }
    virtual zCStatus LoadFromEntry();
    virtual void FreeCpuData() {}
    virtual void LoadDefault() { m_bLoadedDefault = true; }
    virtual void CancelLoading() { m_bLoadingCanceled = true; }
    virtual void Unload();
    virtual bool CanLoadFromCooking() const { return false; }
    virtual zCStatus LoadFromCooking(const zCTStr<char>& a_sCookedFilePath);

    // Reads the data from the entry's source, or through its cooking information.
    zCStatus LoadResource(bool a_bFromCooking);
    zCStatus InstallResource();
    zCStatus UninstallResource(bool a_bHardwareContextLost);
    void ForceDiskReload();

    ELoadState GetResourceState() const { return m_eResourceState; }
    void SetResourceState(ELoadState a_eState) { m_eResourceState = a_eState; }
    bool IsLoaded() const { return m_eResourceState == ELoadState::Loaded; }
    bool IsLoadedDefault() const { return m_bLoadedDefault; }
    bool IsInstalled() const { return m_eInstallationState == EInstallationState::Installed; }
    bool IsLocked() const { return m_bLocked; }
    bool IsDynamic() const { return m_pEntry == nullptr; }
    bool IsHardwareContextLost() const { return m_bHardwareContextLost; }
    bool IsLoadingCanceled() const { return m_bLoadingCanceled; }
    zUInt32 GetRequestFlags() const { return m_uRequestFlags; }
    zILibrary* GetLibrary() const { return m_pLibrary; }
    zCArchiveEntry* GetEntry() const { return m_pEntry; }
    zTEventSignal& GrabEventSignal() { return m_oEventSignal; }
    void SetReleaseMode(zUInt32 a_uReleaseMode) { m_uReleaseMode = a_uReleaseMode; }

    void NotifyLoadingDone() { _Notify(zCRscEvent::LoadingDone); }
    void NotifyReloading() { _Notify(zCRscEvent::Reloading); }
    void NotifyUnloading() { _Notify(zCRscEvent::Unloading); }
    void NotifyReloaded() { _Notify(zCRscEvent::Reloaded); }

    void GetResourceRef(zCResourceRef& a_rRef) const;
    // Empty for a dynamic resource.
    zCTStr<char> GetArchiveId() const;
    zCTStr<char> GetStreamId() const;
    zCTStr<char> GetSourcePath() const;
    // The label of the type's meta-class, or its name.
    zCTStr<char> GetTypeDisplayName() const;

    static bool _CreateCookingFolderIfNeeded(const zCTStr<char>& a_sCookedFilePath);

    zCTString<char> Ui_GetName() const;
    bool Ui_GetLocked() const { return m_bLocked; }
    void Ui_SetLocked(bool a_bLocked);

    zUInt32 m_uRequestFlags = 0;
    bool m_bLocked = false;
    bool m_bLoadedDefault = false;
    bool m_bLoadingCanceled = false;
    bool m_bHardwareContextLost = false;
    ELoadState m_eResourceState = ELoadState::Unloaded;
    EInstallationState m_eInstallationState = EInstallationState::NotInstalled;
    zUInt32 m_uReleaseMode = 0;
    zILibrary* m_pLibrary = nullptr;
    zCArchiveEntry* m_pEntry = nullptr;
    zTEventSignal m_oEventSignal;

private:
    void _Notify(zCRscEvent::EType a_eType);
};

// Locks a resource for the scope.
class zCRscLocker
{
public:
    zCRscLocker() = default;
    explicit zCRscLocker(zIResource& a_rRsc) : m_pRsc(&a_rRsc) { a_rRsc.Lock(); }
    ~zCRscLocker();
    zCRscLocker(const zCRscLocker&) = delete;
    zCRscLocker& operator=(const zCRscLocker&) = delete;

    void Lock(zIResource& a_rRsc);
    void Lock();
    void Unlock();
    zIResource* operator->() const;

    zIResource* m_pRsc = nullptr;
};
