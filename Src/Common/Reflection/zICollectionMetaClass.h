#pragma once

// The meta-classes of the other containers, set up by one initialiser per kind:
//   map              zCTMap<K, V>            17615400, then K's and V's parts
//   node list        zCTNodeList<T, Id>      17615401, then T's parts and Id
//   tiny node list   zCTTinyNodeList<T, Id>  17615497, then T's parts and Id
//   fixed array      zCTArrayBase<T, N>      17615501, then T's parts and N
// Maps and node lists hang under the collection base class. Maps and arrays are
// values (built, copied and destroyed through their meta-class); node lists own
// no objects and are only described.

#include "Kernel/zCTArrayBase.h"
#include "Kernel/zCTNodeList.h"
#include "Kernel/zCTTinyNodeList.h"
#include "Reflection/zIPairMetaClass.h"

class zICollectionMetaClass : public zCMetaClass
{
public:
    zICollectionMetaClass() = default;

    // The base's, then both name buffers.
    void Clear() override;

    // Where the initialisers build the names before copying them to the class.
    zCTString<char> m_sNameBuffer;
    zCTString<char> m_sLabelBuffer;
};

// a_rPairType is the meta-class of the map's pair type.
void _zInitMapMetaClass(zICollectionMetaClass& a_rMapClass, const zIMetaType& a_rPairType);
void _zInitNodeListMetaClass(zICollectionMetaClass& a_rNodeListClass, const zIMetaType& a_rElementType);
void _zInitTinyNodeListMetaClass(zICollectionMetaClass& a_rListClass, const zIMetaType& a_rElementType,
                                 zUInt32 a_uCount, zUInt64 a_stSize, zUInt64 a_stAlign);
void _zInitArrayMetaClass(zIMetaClass& a_rArrayClass, const zIMetaType& a_rElementType, zUInt32 a_uCount,
                          zUInt64 a_stSize, zUInt64 a_stAlign);

template <class K, class V>
class zCTMapMetaClass : public zICollectionMetaClass
{
public:
    using zTMap = zCTMap<K, V>;

    zCTMapMetaClass()
    {
        // Containers carry no version of their own.
        SetVersion(0, 0);
        _zInitMapMetaClass(*this, _zGrabArgumentMetaType<zCTPair<K, V>>());
        _zSetValueObjectFunctions<zTMap>(*this);
    }

    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override { zAppendTypeParts<zTMap>(a_rFullId); }

    static void InitializeMetaClass()
    {
        _zInitializeCompositeMetaClass<zCTMapMetaClass, zTMap>(ms_pMetaClass, nullptr);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
    static inline const zSMetaClassRegistration ms_oMetaClassRegistration{&InitializeMetaClass, &ms_pMetaClass};
};

template <class T, zUInt t_uId>
class zCTNodeListMetaClass : public zICollectionMetaClass
{
public:
    using zTList = zCTNodeList<T, t_uId>;

    zCTNodeListMetaClass()
    {
        _zInitNodeListMetaClass(*this, _zGrabArgumentMetaType<T>());
        SetObjectSizeAndAlign(sizeof(zTList), alignof(zTList));
    }

    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override { zAppendTypeParts<zTList>(a_rFullId); }

    static void InitializeMetaClass()
    {
        _zInitializeCompositeMetaClass<zCTNodeListMetaClass, zTList>(ms_pMetaClass, nullptr);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
    static inline const zSMetaClassRegistration ms_oMetaClassRegistration{&InitializeMetaClass, &ms_pMetaClass};
};

template <class T, zUInt t_uId>
class zCTTinyNodeListMetaClass : public zICollectionMetaClass
{
public:
    using zTList = zCTTinyNodeList<T, t_uId>;

    zCTTinyNodeListMetaClass()
    {
        _zInitTinyNodeListMetaClass(*this, _zGrabArgumentMetaType<T>(), t_uId, sizeof(zTList), alignof(zTList));
    }

    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override { zAppendTypeParts<zTList>(a_rFullId); }

    static void InitializeMetaClass()
    {
        _zInitializeCompositeMetaClass<zCTTinyNodeListMetaClass, zTList>(ms_pMetaClass, nullptr);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
    static inline const zSMetaClassRegistration ms_oMetaClassRegistration{&InitializeMetaClass, &ms_pMetaClass};
};

template <class T, zUInt t_uLength>
class zCTArrayMetaClass : public zCMetaClass
{
public:
    using zTArray = zCTArrayBase<T, t_uLength>;

    zCTArrayMetaClass()
    {
        _zInitArrayMetaClass(*this, _zGrabArgumentMetaType<T>(), t_uLength, sizeof(zTArray), alignof(zTArray));
        _zSetValueObjectFunctions<zTArray>(*this);
    }

    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override { zAppendTypeParts<zTArray>(a_rFullId); }

    static void InitializeMetaClass()
    {
        _zInitializeCompositeMetaClass<zCTArrayMetaClass, zTArray>(ms_pMetaClass, nullptr);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
    static inline const zSMetaClassRegistration ms_oMetaClassRegistration{&InitializeMetaClass, &ms_pMetaClass};
};

template <class K, class V>
struct zSTMetaClassOf<zCTMap<K, V>> : _zSTOwnMetaClassOf<zCTMapMetaClass<K, V>>
{
    static void AppendTypeParts(zCMetaTypeFullId& a_rFullId)
    {
        a_rFullId.Append(c_uMapClassId, false);
        zAppendTypeParts<K>(a_rFullId);
        zAppendTypeParts<V>(a_rFullId);
    }
};

template <class T, zUInt t_uId>
struct zSTMetaClassOf<zCTNodeList<T, t_uId>> : _zSTOwnMetaClassOf<zCTNodeListMetaClass<T, t_uId>>
{
    static void AppendTypeParts(zCMetaTypeFullId& a_rFullId)
    {
        a_rFullId.Append(c_uNodeListClassId, false);
        zAppendTypeParts<T>(a_rFullId);
        a_rFullId.Append(zUInt32(t_uId), false);
    }
};

template <class T, zUInt t_uId>
struct zSTMetaClassOf<zCTTinyNodeList<T, t_uId>> : _zSTOwnMetaClassOf<zCTTinyNodeListMetaClass<T, t_uId>>
{
    static void AppendTypeParts(zCMetaTypeFullId& a_rFullId)
    {
        a_rFullId.Append(c_uTinyNodeListClassId, false);
        zAppendTypeParts<T>(a_rFullId);
        a_rFullId.Append(zUInt32(t_uId), false);
    }
};

template <class T, zUInt t_uLength>
struct zSTMetaClassOf<zCTArrayBase<T, t_uLength>> : _zSTOwnMetaClassOf<zCTArrayMetaClass<T, t_uLength>>
{
    static void AppendTypeParts(zCMetaTypeFullId& a_rFullId)
    {
        a_rFullId.Append(c_uArrayClassId, false);
        zAppendTypeParts<T>(a_rFullId);
        a_rFullId.Append(zUInt32(t_uLength), false);
    }
};
