#pragma once

// The meta-class of a pair (zCTPair<K, V>, id 17615399), named after its two
// member types when it is built: "zCTPair<K, V>", "Pair of K and V". Its full id
// is the pair id, then K's parts, then V's. A pair is a value: it is default
// constructed, copied and destroyed through its meta-class.

#include "Kernel/zCTMap.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zIBufferMetaClass.h"

class zIPairMetaClass : public zCMetaClass
{
public:
    zIPairMetaClass(const zIMetaType& a_rFirstType, const zIMetaType& a_rSecondType);

    // The base's, then both name buffers.
    void Clear() override;

    const zIMetaType* GetFirstType() const { return m_pFirstType; }
    const zIMetaType* GetSecondType() const { return m_pSecondType; }

protected:
    zCTString<char> m_sNameBuffer;
    zCTString<char> m_sLabelBuffer;
    const zIMetaType* m_pFirstType;
    const zIMetaType* m_pSecondType;
};

// The meta-type of T, its getter run first when it has not run yet: a composite
// names its arguments when it is built.
template <class T>
const zIMetaType& _zGrabArgumentMetaType()
{
    if constexpr (std::is_pointer_v<T> && !requires { zSTNativeType<T>::c_uId; })
        return *_zGetElementMetaType<T>();
    else
    {
        if (_zBuiltMetaClass(zSTMetaClassOf<T>::GrabPointer()) == nullptr)
            zSTMetaClassOf<T>::InitializeMetaClass();
        return *zSTMetaClassOf<T>::GrabPointer();
    }
}

template <class K, class V>
class zCTPairMetaClass : public zIPairMetaClass
{
public:
    using zTPair = zCTPair<K, V>;

    zCTPairMetaClass() : zIPairMetaClass(_zGrabArgumentMetaType<K>(), _zGrabArgumentMetaType<V>())
    {
        _zSetValueObjectFunctions<zTPair>(*this);
    }

    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override { zAppendTypeParts<zTPair>(a_rFullId); }

    static void InitializeMetaClass()
    {
        _zInitializeCompositeMetaClass<zCTPairMetaClass, zTPair>(ms_pMetaClass, nullptr);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
    static inline const zSMetaClassRegistration ms_oMetaClassRegistration{&InitializeMetaClass, &ms_pMetaClass};
};

template <class K, class V>
struct zSTMetaClassOf<zCTPair<K, V>> : _zSTOwnMetaClassOf<zCTPairMetaClass<K, V>>
{
    static void AppendTypeParts(zCMetaTypeFullId& a_rFullId)
    {
        a_rFullId.Append(c_uPairClassId, false);
        zAppendTypeParts<K>(a_rFullId);
        zAppendTypeParts<V>(a_rFullId);
    }
};
