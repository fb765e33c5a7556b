#pragma once

// The library of the resource type T: a static object, one per type, whose
// resources come from the shared fixed-size pool of T's size.

#include "Kernel/zCFreeAllocator.h"
#include "Resource/zILibrary.h"

#include <new>

template <class T>
class zCTLibrary : public zILibrary
{
public:
    zCTLibrary() = default;
    ~zCTLibrary() override = default;

    const zIMetaClass& GetResourceMetaClass() const override { return zGetMetaClass<T>(); }
    void RequestResource(const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest,
                         zCTResourcePtr<zIResource>& a_rPtrOut) override
    {
        _RequestResource(a_rRef, a_rRequest, a_rPtrOut);
    }
    const zCRscRequest& GetDefaultRequest() const override
    {
        static const zCRscRequest s_oRequest(zCRscRequest::InstallAfterLoad);
        return s_oRequest;
    }
    zIResource& CreateResource() override
    {
        if (m_pAllocator == nullptr || m_pAllocator->GetObjectSize() != m_uObjectSize) [[unlikely]]
            m_pAllocator = &zCFreeAllocator::GetOrRequest(m_uObjectSize);
        T* ptResource = ::new (m_pAllocator->Allocate()) T();
        ptResource->SetOwner(this);
        ptResource->m_pLibrary = this;
        return *ptResource;
    }
    void DestroyResource(zIResource& a_rResource) override
    {
        a_rResource.~zIResource();
        m_pAllocator->Deallocate(&a_rResource);
    }

    // Typed requests.
    zCTResourcePtr<T> RequestResource(const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest)
    {
        zCTResourcePtr<zIResource> oPtr;
        _RequestResource(a_rRef, a_rRequest, oPtr);
        return zCTResourcePtr<T>(static_cast<T*>(oPtr.Get()));
    }
    zCTResourcePtr<T> RequestResource(const zCResourceRef& a_rRef)
    {
        return RequestResource(a_rRef, GetDefaultRequest());
    }
    // A new dynamic resource.
    zCTResourcePtr<T> CreateDynamicResource() { return RequestResource(zCResourceRef::GetDynamicRef()); }

    zCFreeAllocator* m_pAllocator = nullptr;
    // Pool objects sit at multiples of 8 bytes.
    zUInt32 m_uObjectSize = zUInt32((sizeof(T) + 7) & ~zSizeT(7));
    static_assert(alignof(T) <= 8, "resources come from pools of 8-byte aligned objects");
};
