#pragma once

// A resource reference whose type is fixed to the resource class T and which
// caches the loaded resource. Copy assignment never carries the source's resource
// over: the target loads again.

#include "Reflection/zIGoPtrMetaClass.h"
#include "Resource/zCLibraryManager.h"

template <class T>
class zCTResourceRef : public zCResourceRef
{
public:
    zCTResourceRef() : zCResourceRef(&zGetMetaClass<T>()) {}
    zCTResourceRef(const zCTStr<char>& a_sArchive, const zCTStr<char>& a_sStream)
        : zCResourceRef(a_sArchive, a_sStream, zGetMetaClass<T>(), ComputeEmptyFlag(a_sArchive, a_sStream))
    {
    }
    zCTResourceRef(const zCTResourceRef& a_rVal) : zCResourceRef(a_rVal), m_pPtr(a_rVal.m_pPtr)
    {
        zASSERT(m_pMetaClass == &zGetMetaClass<T>());
    }
    explicit zCTResourceRef(const zCResourceRef& a_rVal)
        : zCResourceRef(a_rVal.GetArchiveId(), a_rVal.GetStreamId(), zGetMetaClass<T>(), a_rVal.IsRefEmpty())
    {
        _AssertSourceType(a_rVal);
        zASSERT(a_rVal.IsRefEmpty() == ComputeEmptyFlag(a_rVal.GetArchiveId(), a_rVal.GetStreamId()));
    }
    ~zCTResourceRef() { m_pPtr.Reset(); }

    zCTResourceRef& operator=(const zCTResourceRef& a_rVal)
    {
        if (this != &a_rVal)
        {
            m_pPtr.Reset();
            zCResourceRef::operator=(a_rVal);
        }
        return *this;
    }
    zCTResourceRef& operator=(const zCResourceRef& a_rVal)
    {
        if (!_AssertSourceType(a_rVal)) [[unlikely]]
            return *this;
        m_pPtr.Reset();
        m_sArchive = a_rVal.GetArchiveId();
        m_sStream = a_rVal.GetStreamId();
        m_bRefEmpty = a_rVal.IsRefEmpty();
        m_pMetaClass = &zGetMetaClass<T>();
        return *this;
    }

    // False, loading nothing, for an empty reference.
    bool Load()
    {
        if (IsRefEmpty())
            return false;
        LoadAlways();
        return true;
    }
    void LoadAlways()
    {
        zCTResourcePtr<zIResource> oPtr(m_pPtr.Get());
        _zLoadResourceByType(*this, zGetMetaClass<T>(), oPtr);
        m_pPtr = static_cast<T*>(oPtr.Get());
    }
    void Release() { m_pPtr.Reset(); }
    bool IsReady() const { return m_pPtr.IsReady(); }
    const zCTResourcePtr<T>& GetPtr() const { return m_pPtr; }
    T* operator->() const
    {
        zASSERT_NOT_NULLPTR(m_pPtr.Get());
        return m_pPtr.Get();
    }

    zCTResourcePtr<T> m_pPtr;

private:
    static bool _AssertSourceType(const zCResourceRef& a_rVal)
    {
        const bool bGood = (a_rVal.GetResourceTypeMetaClass() == nullptr) ||
                           (a_rVal.GetResourceTypeMetaClass() == &zGetMetaClass<T>());
        if (!bGood) [[unlikely]]
            zAssertion::_Fail("(a_rVal.GetResourceTypeMetaClass() == 0) || (a_rVal.GetResourceTypeMetaClass() == "
                              "&zGetMetaClass<t_Resource>())",
                              "(a_rVal.GetResourceTypeMetaClass() == 0) || (a_rVal.GetResourceTypeMetaClass() == "
                              "&zGetMetaClass<t_Resource>())",
                              zCODE_REF);
        return bGood;
    }
};

// The value routines of a typed reference's meta-class, and its base class: the
// plain reference, whose getter runs first.
template <class R>
requires std::is_base_of_v<zIResource, R>
void _zSetupResourceRefMetaClass(zIResourceRefMetaClass& a_rMetaClass, const R*)
{
    using zTRef = zCTResourceRef<R>;
    zSTMetaClassOf<zCResourceRef>::InitializeMetaClass();
    a_rMetaClass.SetObjectSizeAndAlign(sizeof(zTRef), alignof(zTRef));
    a_rMetaClass.SetDefaultConstructFunction(
        [](void* a_pVal)
        {
            if (a_pVal != nullptr)
                ::new (a_pVal) zTRef();
        });
    a_rMetaClass.SetCopyConstructFunction(
        [](void* a_pDst, const void* a_pSrc)
        {
            if (a_pDst != nullptr)
                ::new (a_pDst) zTRef(*static_cast<const zTRef*>(a_pSrc));
        });
    a_rMetaClass.SetDestructFunction([](void* a_pVal) { static_cast<zTRef*>(a_pVal)->~zTRef(); });
    a_rMetaClass.SetSuperClass(*zSTMetaClassOf<zCResourceRef>::GrabPointer());
}
