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
#include "Reflection/zCTCollectionAccess.h"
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
    // The element's names go as well.
    void ClearNames() override;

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

// The collection base class (id 17615494), the super class of every buffer and
// map: the registered one, or a new one registered without StaticConstructor.
zIMetaClass& _zGrabCollectionBaseClass();

class zIVectorMetaClass : public zCMetaClass
{
public:
    zIVectorMetaClass();

    // The element is the one of the super class, the buffer meta-class.
    void BuildNames() override;
    void ClearNames() override;
    // The super class's.
    const zIMetaType* GetElementType() const;
    const zIBufferObjectMetaProperty* GetObjectsProperty() const;
};

// A cached meta-class pointer, null while the type's getter has not run.
inline zIMetaClass* _zBuiltMetaClass(zIMetaClass* a_pMetaClass)
{
    return a_pMetaClass == zInvalidPtr(zIMetaClass) ? nullptr : a_pMetaClass;
}

// The meta-type of an element as far as it exists: a pointer's meta-type is built
// (after its pointee's class), a value's meta-class may still be missing (null).
template <class E>
const zIMetaType* _zGetElementMetaType()
{
    if constexpr (std::is_pointer_v<E> && !requires { zSTNativeType<E>::c_uId; })
    {
        using zTPointee = std::remove_cv_t<std::remove_pointer_t<E>>;
        if (_zBuiltMetaClass(zSTMetaClassOf<zTPointee>::GrabPointer()) == nullptr)
            zSTMetaClassOf<zTPointee>::InitializeMetaClass();
        return &zGetMetaType<E>();
    }
    else
        return _zBuiltMetaClass(zSTMetaClassOf<E>::GrabPointer());
}

template <class E>
class zCTBufferMetaClass : public zIBufferMetaClass
{
public:
    zCTBufferMetaClass() : zIBufferMetaClass(_zGetElementMetaType<E>()) {}

    // The element's meta-class exists by now.
    void Initialize() override
    {
        zIBufferMetaClass::Initialize();
        m_pElementType = _zGetElementMetaType<E>();
    }
    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override { zAppendTypeParts<zCTBuffer<E>>(a_rFullId); }

    static void InitializeMetaClass()
    {
        _zInitializeCompositeMetaClass<zCTBufferMetaClass, zCTBuffer<E>>(ms_pMetaClass, &StaticConstructor);
    }
    static void StaticConstructor(zIMetaClass& a_rMetaClass)
    {
        _zAddCollectionAdapter<zCTBufferCollectionAccess<zCTBuffer<E>>>(a_rMetaClass);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
    static inline const zSMetaClassRegistration ms_oMetaClassRegistration{&InitializeMetaClass, &ms_pMetaClass};
};

// Destroys a vector as its destructor does (every element, then the block) and
// leaves the storage to the caller; answers the same pointer.
template <class V>
V* zDestructVectorInPlace(V* a_pVector)
{
    a_pVector->~V();
    return a_pVector;
}

template <class E>
class zCTVectorMetaClass : public zIVectorMetaClass
{
public:
    using zTVector = zCTVector<E>;

    zCTVectorMetaClass()
    {
        zCTBufferMetaClass<E>::InitializeMetaClass();
        if constexpr (std::is_pointer_v<E>)
            _zGetElementMetaType<E>();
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

    static void InitializeMetaClass()
    {
        _zInitializeCompositeMetaClass<zCTVectorMetaClass, zTVector>(ms_pMetaClass, &StaticConstructor);
    }
    static void StaticConstructor(zIMetaClass& a_rMetaClass)
    {
        _zAddCollectionAdapter<zCTVectorCollectionAccess<zTVector>>(a_rMetaClass);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
    static inline const zSMetaClassRegistration ms_oMetaClassRegistration{&InitializeMetaClass, &ms_pMetaClass};

private:
    static void _CopyConstruct(void* a_pDst, const void* a_pSrc)
    {
        static_assert(std::is_copy_constructible_v<E>, "a vector element needs a copy constructor");
        if (a_pDst != nullptr)
            ::new (a_pDst) zTVector(*static_cast<const zTVector*>(a_pSrc));
    }
    static void _Destruct(void* a_pVal) { zDestructVectorInPlace(static_cast<zTVector*>(a_pVal)); }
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
