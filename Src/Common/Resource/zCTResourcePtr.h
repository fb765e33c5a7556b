#pragma once

// The counted pointer through which code keeps a resource. Each non-null pointer
// owns one reference; when the last one goes, the resource's library decides
// whether it is destroyed at the next flush or stays loaded.

#include "Kernel/zCTRefCountPointer.h"
#include "Resource/zIResource.h"

template <class T>
class zCTResourcePtr : public zCTRefCountPointer<T, zIResource>
{
    using zTBase = zCTRefCountPointer<T, zIResource>;

public:
    zCTResourcePtr() = default;
    zCTResourcePtr(T* a_ptObject) : zTBase(a_ptObject) {}
    zCTResourcePtr(const zCTResourcePtr& a_rVal) = default;
    zCTResourcePtr& operator=(const zCTResourcePtr& a_rVal) = default;
    zCTResourcePtr& operator=(T* a_ptObject)
    {
        if (a_ptObject != this->Get())
            zTBase::operator=(a_ptObject);
        return *this;
    }

    T* operator->() const
    {
        if (this->Get() == nullptr) [[unlikely]]
            zAssertion::_Fail("false", "Resource pointer is null", zCODE_REF);
        return this->Get();
    }

    // Loaded with its own content.
    bool IsReady() const
    {
        const T* ptObject = this->Get();
        return ptObject != nullptr && ptObject->IsLoaded() && !ptObject->IsLoadedDefault();
    }
};

// "<null rsc ptr>", or the resource's stream id (nothing for a dynamic one).
template <class t_Char, class T>
void zAppendResourcePtrText(zCTString<t_Char>& a_rsOut, const zCTResourcePtr<T>& a_rPtr)
{
    if (a_rPtr.Get() == nullptr)
    {
        a_rsOut += zCTStrLiteral<char>("<null rsc ptr>");
        return;
    }
    a_rsOut += static_cast<const zIResource*>(a_rPtr.Get())->GetStreamId();
}
