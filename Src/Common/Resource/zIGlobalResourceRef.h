#pragma once

// A static reference to a resource that some code always needs (a post-effect
// shader, the editor's icons): registered in one global list that the engine walks
// at module start (to give every reference its type) and at shutdown (to release
// the resources).

#include "Kernel/zCTGlobalListNode.h"
#include "Resource/zCTResourceRef.h"

class zIGlobalResourceRef;
zDECLARE_GLOBAL_NODE_LIST(zIGlobalResourceRef, 0)

    class zIGlobalResourceRef : public zCTGlobalListNode<zIGlobalResourceRef, 0>
{
public:
    using zCGlobalRefList = zCTNodeList<zIGlobalResourceRef, 0>;

    zIGlobalResourceRef(zUInt32 a_uGroupId, const zIMetaClass* a_pType);
    zIGlobalResourceRef(const zIGlobalResourceRef& a_rOther, const zCRscRequest* a_pRequest);
    // Untyped until UpdateResourceType.
    zIGlobalResourceRef(zUInt32 a_uGroupId, const zCTStr<char>& a_sArchive, const zCTStr<char>& a_sStream,
                        const zCRscRequest* a_pRequest);
    virtual ~zIGlobalResourceRef() = default;

    virtual const zIMetaClass& UpdateResourceType() = 0;
    virtual void Unload() = 0;
    virtual void Load(const zCRscRequest* a_pRequest) = 0;
    virtual void LoadWithOwnRequest() = 0;
    virtual void ReleaseResource() = 0;

    static void UpdateAllResourceTypes();
    static void UnloadAll();
    static void UnloadGroup(zUInt32 a_uGroupId);
    // Loads the group's non-empty references, each with its own request when it has
    // one; log lines written meanwhile carry the reference's stream.
    static void LoadGroup(zUInt32 a_uGroupId, const zCRscRequest* a_pRequest);
    static zCGlobalRefList* GetGlobalList() { return GetBuiltGlobalList(); }

    const zCResourceRef& GetRef() const { return m_oRef; }

    zCResourceRef m_oRef;
    zUInt32 m_uGroupId = 0;
    const zCRscRequest* m_pRequest = nullptr;
};

template <class T, zUInt32 t_uGroupId = 0>
class zCTGlobalResourceRef : public zIGlobalResourceRef
{
public:
    zCTGlobalResourceRef(const zCTStr<char>& a_sArchive, const zCTStr<char>& a_sStream,
                         const zCRscRequest* a_pRequest = nullptr)
        : zIGlobalResourceRef(t_uGroupId, a_sArchive, a_sStream, a_pRequest)
    {
    }
    ~zCTGlobalResourceRef() override { ReleaseResource(); }

    const zIMetaClass& UpdateResourceType() override
    {
        m_oRef.Set(m_oRef.GetArchiveId(), m_oRef.GetStreamId(), &zGetMetaClass<T>());
        return zGetMetaClass<T>();
    }
    void Unload() override { ReleaseResource(); }
    void Load(const zCRscRequest* a_pRequest) override
    {
        zCTResourcePtr<zIResource> oPtr(m_pResource.Get());
        _zLoadResourceByType(m_oRef, zGetMetaClass<T>(), oPtr, a_pRequest);
        m_pResource = static_cast<T*>(oPtr.Get());
    }
    void LoadWithOwnRequest() override { Load(m_pRequest); }
    void ReleaseResource() override { m_pResource.Reset(); }

    const zCTResourcePtr<T>& GetResource() const { return m_pResource; }

    zCTResourcePtr<T> m_pResource;
};
