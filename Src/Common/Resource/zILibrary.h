#pragma once

// The library of one resource type: it creates the resources of its type from a
// fixed-size pool, finds a loaded one again by reference and request word, loads
// new ones from the archives (with the type's default content when the file is
// missing or fails), keeps them in three intrusive lists (file, dynamic, flush)
// and destroys them when asked. Every library is a static object in one global
// list that the library manager takes at engine start.

#include "Kernel/zCTGlobalListNode.h"
#include "Kernel/zCTNodeList.h"
#include "Resource/zCTResourcePtr.h"

class zCArchive;
class zILibrary;
zDECLARE_GLOBAL_NODE_LIST(zILibrary, 0)

    // One library's counts and memory.
    struct zSLibraryMemoryStat
{
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    zUInt32 m_uTypeId = 0;
    zUInt32 m_uFileCount = 0;
    zUInt64 m_uFileMemory = 0;
    zUInt32 m_uDynamicCount = 0;
    zUInt64 m_uDynamicMemory = 0;
    zUInt64 m_uGraphicsMemory = 0;
};

class zILibrary : public zIRefCountOwner, public zCTGlobalListNode<zILibrary, 0>
{
public:
    using zCResourceList = zCTNodeList<zIResource, 0>;
    // The meta-class user data that attaches a library to its resource type.
    static constexpr zUInt32 c_uLibraryMetaItemUserDataId = 5486157;

    zILibrary() = default;
    ~zILibrary() override;

    void ObjectRefCountReachedZero(zCRefCountObject& a_rObject) override;
    virtual const zIMetaClass& GetResourceMetaClass() const = 0;
    virtual void RequestResource(const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest,
                                 zCTResourcePtr<zIResource>& a_rPtrOut) = 0;
    virtual const zCRscRequest& GetDefaultRequest() const = 0;
    virtual zIResource& CreateResource() = 0;
    virtual void DestroyResource(zIResource& a_rResource) = 0;

    static zILibrary* GetLibraryOfClass(const zIMetaClass& a_rClass);

    void _RequestResource(const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest,
                          zCTResourcePtr<zIResource>& a_rPtrOut);
    zIResource* FindResource(const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest) const;
    zIResource& LoadAndReturnDefaultRessource();
    zCStatus _AddResourceToInstall(zIResource& a_rResource);
    void _InstallResourceNow(zIResource& a_rResource);
    void _UnInstallResourceNow(zIResource& a_rResource);
    void _UninstallUnloadDestroyResource(zIResource& a_rResource);

    zUInt DestroyFlushedResources();
    zUInt DestroyUnreferencedFileResources();
    bool DestroyFileResourceIfUnreferenced(zIResource& a_rResource);
    bool DestroyDynamicResourceIfUnreferenced(zIResource& a_rResource);
    bool DestroyResourceIfUnreferenced(zIResource& a_rResource);
    void Clear();

    // Maintenance.
    void ReloadResource(zIResource& a_rResource);
    void ReloadAllResources();
    void ReloadResourceByRef(const zCResourceRef& a_rRef);
    void UninstallUnloadAll(zCTVector<zIResource*>& a_rvResources);
    void ReloadInstall(const zCTBuffer<zIResource*>& a_rvResources);
    void HardwareContextLost();
    void HardwareContextRestored();
    void ComputeMemoryStat(zSLibraryMemoryStat& a_rStat) const;
    void DumpResources(zCTString<char>& a_rsOut) const;

    const zCResourceList& GetFileResources() const { return m_lFileResources; }
    const zCResourceList& GetDynamicResources() const { return m_lDynamicResources; }
    const zCResourceList& GetFlushResources() const { return m_lFlushResources; }
    zIResource* GetDefaultResource() const { return m_pDefaultResource; }
    zCTStr<char> GetTypeDisplayName() const { return GetResourceMetaClass().GetLabel(); }

    zUInt32 m_uHardwareContext = 0;
    zUInt32 m_uSortOrder = 1;
    zCResourceRef m_oDefaultRef;
    zIResource* m_pDefaultResource = nullptr;
    zCResourceList m_lFileResources;
    zCResourceList m_lDynamicResources;
    zCResourceList m_lFlushResources;

private:
    void _RequestResource(zCArchive& a_rArchive, const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest,
                          zCTResourcePtr<zIResource>& a_rPtrOut, zUInt a_uDepth);
    static void _HandOut(zIResource* a_pResource, zCTResourcePtr<zIResource>& a_rPtrOut);
    static bool _ShouldLoadFromCooking(const zIResource& a_rResource);
    void _DestroyListed(zIResource& a_rResource);
};

// The request word of a resource of that class already loaded from the
// reference's archive and stream (names compared byte for byte); false when none is.
bool _zFindFirstMatchResourceRequest(const zCResourceRef& a_rRef, const zIMetaClass& a_rMetaClass,
                                     zCRscRequest& a_rRequest);
