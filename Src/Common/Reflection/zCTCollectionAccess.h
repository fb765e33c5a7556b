#pragma once

// The collection accesses of one container type, V a zCTVector and B a zCTBuffer
// of some element type: they answer the element type and make a variant refer to
// one element in place. Every vector and buffer meta-class carries one of them in
// a collection adapter, added by its StaticConstructor without hooks.

#include "Kernel/zCTVector.h"
#include "Reflection/zCTAccessAdapter.h"
#include "Reflection/zICollectionAccess.h"
#include "Reflection/zMetaTypeOf.h"

template <class V>
class zCTVectorCollectionAccess : public zIVectorCollectionAccess
{
public:
    using zTElement = std::remove_cvref_t<decltype(std::declval<V&>()[0])>;

    const zIMetaType& GetObjectType() const override { return zGetMetaType<zTElement>(); }
    void GetObject(const zCVariant& a_rvCollection, zUInt32 a_uIndex, zCVariant& a_rvObject) const override
    {
        _GetObject(a_rvCollection, a_uIndex, a_rvObject, zGetMetaType<V>(), sizeof(zTElement), true);
    }
};

template <class B>
class zCTBufferCollectionAccess : public zIBufferCollectionAccess
{
public:
    using zTElement = std::remove_cvref_t<decltype(std::declval<B&>()[0])>;

    const zIMetaType& GetObjectType() const override { return zGetMetaType<zTElement>(); }
    void GetObject(const zCVariant& a_rvCollection, zUInt32 a_uIndex, zCVariant& a_rvObject) const override
    {
        _GetObject(a_rvCollection, a_uIndex, a_rvObject, zGetMetaType<B>(), sizeof(zTElement), false);
    }
};

// The adapter is the access: one allocation.
template <class t_Access>
using zCTCollectionAdapter = zCTAccessAdapter<t_Access, zICollectionAccess>;

// Adds the container's collection adapter to its class, in the default aspect,
// with an automatic id and no name; the class owns it.
template <class t_Access>
zIMetaAdapter* _zAddCollectionAdapter(zIMetaClass& a_rMetaClass)
{
    zIMetaAdapter* pAdapter = new zCTCollectionAdapter<t_Access>();
    static_cast<zCMetaClass&>(a_rMetaClass).AddAdapter(*pAdapter, nullptr, 0, zCTStr<char>());
    return pAdapter;
}
