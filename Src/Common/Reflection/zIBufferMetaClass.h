#pragma once

// The meta-classes of the reflected containers: buffers (zCTBuffer<E>) and
// vectors (zCTVector<E>), one of each per element type E, found and built by
// their getters like every meta-class and identified by full ids:
//   buffer of E   17615495, then E's parts
//   vector of E   17615500, 8456 (the basic allocator), then E's parts
// A buffer's super class is the collection base class (id 17615494), a vector's
// the buffer of the same element type, set when the classes are initialised.
// Until the names are built at start-up ("zCTBuffer<zFloat>", "Vector of ..."),
// the classes carry provisional names.

#include "Kernel/zCTVector.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zMetaTypeOf.h"
#include "Reflection/zMetaTypeParts.h"

#include <new>

class zIBufferObjectMetaProperty;

class zIBufferMetaClass : public zCMetaClass
{
public:
    // Makes sure the collection base class is registered.
    explicit zIBufferMetaClass(const zIMetaType* a_pElementType);

    // The collection base class becomes the super class.
    void Initialize() override;
    // Only while the name is provisional: the element's names first.
    void BuildNames() override;

    const zIMetaType* GetElementType() const { return m_pElementType; }
    // The "Objects" property: every element, by index; null for a buffer class
    // registered after start-up.
    const zIBufferObjectMetaProperty* GetObjectsProperty() const { return m_pObjectsProperty; }

    // Gives every registered buffer class its "Objects" property; once, at start-up.
    static void RegisterBufferObjectProperties();

protected:
    const zIMetaType* m_pElementType;
    const zIBufferObjectMetaProperty* m_pObjectsProperty = nullptr;
};

class zIVectorMetaClass : public zCMetaClass
{
public:
    zIVectorMetaClass();

    // The element is the one of the super class, the buffer meta-class.
    void BuildNames() override;
    // The super class's.
    const zIMetaType* GetElementType() const;
    const zIBufferObjectMetaProperty* GetObjectsProperty() const;
};

// The meta-type of an element, once the element's meta-class exists.
template <class E>
const zIMetaType* _zGetElementMetaType()
{
    if constexpr (std::is_pointer_v<E> && !requires { zSTNativeType<E>::c_uId; })
        return &zGetMetaType<E>();
    else
        return zSTMetaClassOf<E>::GrabPointer();
}

template <class E>
class zCTBufferMetaClass : public zIBufferMetaClass
{
public:
    zCTBufferMetaClass() : zIBufferMetaClass(nullptr) {}

    // The element's meta-class exists by now.
    void Initialize() override
    {
        m_pElementType = _zGetElementMetaType<E>();
        zIBufferMetaClass::Initialize();
    }
    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override { zAppendTypeParts<zCTBuffer<E>>(a_rFullId); }

    // The access adapter of a buffer comes with the container accesses.
    static void InitializeMetaClass()
    {
        _zInitializeCompositeMetaClass<zCTBufferMetaClass, zCTBuffer<E>>(ms_pMetaClass, nullptr);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
    static inline const zSMetaClassRegistration ms_oMetaClassRegistration{&InitializeMetaClass, &ms_pMetaClass};
};

template <class E>
class zCTVectorMetaClass : public zIVectorMetaClass
{
public:
    using zTVector = zCTVector<E>;

    zCTVectorMetaClass()
    {
        zCTBufferMetaClass<E>::InitializeMetaClass();
        SetObjectSizeAndAlign(sizeof(zTVector), alignof(zTVector));
        SetCopyConstructFunction(&_CopyConstruct);
        SetDestructFunction(&_Destruct);
    }

    void Initialize() override
    {
        if (zIMetaClass* pBuffer = zCTBufferMetaClass<E>::ms_pMetaClass)
            SetSuperClass(*pBuffer);
        zIVectorMetaClass::Initialize();
    }
    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override { zAppendTypeParts<zTVector>(a_rFullId); }

    // The access adapter of a vector comes with the container accesses.
    static void InitializeMetaClass()
    {
        _zInitializeCompositeMetaClass<zCTVectorMetaClass, zTVector>(ms_pMetaClass, nullptr);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
    static inline const zSMetaClassRegistration ms_oMetaClassRegistration{&InitializeMetaClass, &ms_pMetaClass};

private:
    static void _CopyConstruct(void* a_pDst, const void* a_pSrc)
    {
        if (a_pDst != nullptr)
            ::new (a_pDst) zTVector(*static_cast<const zTVector*>(a_pSrc));
    }
    static void _Destruct(void* a_pVal) { static_cast<zTVector*>(a_pVal)->~zTVector(); }
};

// Naming a container type's meta-class records its getter before main.
template <class E>
struct zSTMetaClassOf<zCTBuffer<E>> : _zSTOwnMetaClassOf<zCTBufferMetaClass<E>>
{
    static void AppendTypeParts(zCMetaTypeFullId& a_rFullId)
    {
        a_rFullId.Append(c_uBufferClassId, false);
        zAppendTypeParts<E>(a_rFullId);
    }
};

template <class E>
struct zSTMetaClassOf<zCTVector<E, zCBasicAllocator, 0>> : _zSTOwnMetaClassOf<zCTVectorMetaClass<E>>
{
    static void AppendTypeParts(zCMetaTypeFullId& a_rFullId)
    {
        a_rFullId.Append(c_uVectorClassId, false);
        a_rFullId.Append(c_uBasicAllocatorTypeId, false);
        zAppendTypeParts<E>(a_rFullId);
    }
};
