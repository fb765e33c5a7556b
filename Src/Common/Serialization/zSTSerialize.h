#pragma once

// The per-type serializers: one zSTSerialize<T>::Serialize (serializer, value,
// name) per member type, chosen at compile time. Each hands the value to one slot
// of the serializer, to the type's own Serialize (serializer, name), or, for
// containers, turns it into a fixed sequence of element calls, which is the
// container's layout in both formats. Containers pass fixed names when saving and
// the empty name when loading.

#include "Files/zIReadBinaryStream.h"
#include "Kernel/zCColor.h"
#include "Kernel/zCColor4u.h"
#include "Kernel/zCTArrayBase.h"
#include "Kernel/zCTBitField.h"
#include "Kernel/zCTIndexVector.h"
#include "Kernel/zCTNodeList.h"
#include "Kernel/zCTSortedVector.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zCTVector2.h"
#include "Kernel/zCUniqueId.h"
#include "Kernel/zErrorStatus.h"
#include "Math/zCCylinder.h"
#include "Math/zCIntRect.h"
#include "Math/zCMatrix4.h"
#include "Math/zCSphere.h"
#include "Math/zCUInt2.h"
#include "Math/zCVec2.h"
#include "Math/zCVec3.h"
#include "Math/zCVec4.h"
#include "Reflection/zCEnumMetaClass.h"
#include "Reflection/zCMetaTypeFullId.h"
#include "Reflection/zMetaClassOf.h"
#include "Serialization/zISerializable.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSerializationHelpers.h"

#include <bit>
#include <type_traits>

constexpr zUInt c_uSerializedElementsMax = 1000000;
// The most a loaded count may allocate before the data backs it: objects held by
// value are allocated at once, values in one block up to the smaller size and
// then as they are read.
constexpr zUInt64 c_u64SerializedObjectsBytesMax = 16ull << 20;
constexpr zUInt64 c_u64SerializedValuesPreallocMax = 64ull << 10;

// Scalars and engine strings: one slot each.
template <class T>
requires std::is_same_v<T, bool> || std::is_same_v<T, zInt32> || std::is_same_v<T, zUInt32> ||
    std::is_same_v<T, float> || std::is_same_v<T, zUInt64> || std::is_same_v<T, zInt64> || std::is_same_v<T, zInt16> ||
    std::is_same_v<T, zUInt16> || std::is_same_v<T, zCTString<char>> || std::is_same_v<T, zCTString<wchar_t>>
struct zSTSerialize<T>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, T& a_rtVal, const char* a_szName)
    {
        return a_rSerializer.Serialize(a_rtVal, a_szName);
    }
};

// Always unnamed; the empty name stands for no name, which every slot accepts.
template <>
struct zSTSerialize<zUInt8>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zUInt8& a_ruVal, const char*)
    {
        return a_rSerializer.Serialize(a_ruVal, "");
    }
};

// A serializable object held by value: an object block.
template <class T>
requires std::is_base_of_v<zISerializable, T>
struct zSTSerialize<T>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, T& a_rtVal, const char* a_szName)
    {
        return a_rSerializer.Serialize(static_cast<zISerializable&>(a_rtVal), a_szName);
    }
};

zCStatus _zSerializeObjectPointer(zISerializer& a_rSerializer, zISerializable*& a_rpObject,
                                  const zIMetaClass& a_rExpectedClass, const char* a_szName);

// A pointer to a serializable class. A loaded object that is not of the pointer's
// class is refused, so that bad data cannot make a pointer lie about its target.
template <class T>
requires std::is_base_of_v<zISerializable, T>
struct zSTSerialize<T*>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, T*& a_rptVal, const char* a_szName)
    {
        zISerializable* pObject = a_rptVal;
        const zCStatus oStatus = _zSerializeObjectPointer(a_rSerializer, pObject, T::MetaClass(), a_szName);
        if (oStatus.IsSuccess() && a_rSerializer.IsLoading())
            a_rptVal = static_cast<T*>(pObject);
        return oStatus;
    }
};

// Value types with their own Serialize (serializer, name).
template <class T>
requires(!std::is_base_of_v<zISerializable, T>) && requires(T& a_rtVal, zISerializer& a_rSerializer)
{
    {
        a_rtVal.Serialize(a_rSerializer, "")
        } -> std::same_as<zCStatus>;
}
struct zSTSerialize<T>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, T& a_rtVal, const char* a_szName)
    {
        return a_rtVal.Serialize(a_rSerializer, a_szName);
    }
};

// The math values, whose module sits below this one: their components in order.
zCStatus _zSerializeFloats(zISerializer& a_rSerializer, float* a_pfValues, zUInt a_uCount, const char* a_szName);

// Colours send their channels in storage order, unique ids their four named
// values.
template <>
struct zSTSerialize<zCColor>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCColor& a_rVal, const char* a_szName);
};
template <>
struct zSTSerialize<zCColor4u>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCColor4u& a_rVal, const char* a_szName);
};
template <>
struct zSTSerialize<zCUniqueId>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCUniqueId& a_rVal, const char* a_szName);
};

// The part count, then each part's id and flag, all unnamed; loading empties
// the full id first and keeps the parts appended before a failed read.
template <>
struct zSTSerialize<zCMetaTypeFullId>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCMetaTypeFullId& a_rVal, const char* a_szName);
};

template <>
struct zSTSerialize<zCVec2>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCVec2& a_rVal, const char* a_szName)
    {
        return _zSerializeFloats(a_rSerializer, &a_rVal.m_fX, 2, a_szName);
    }
};
template <>
struct zSTSerialize<zCVec3>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCVec3& a_rVal, const char* a_szName)
    {
        return _zSerializeFloats(a_rSerializer, &a_rVal.m_fX, 3, a_szName);
    }
};
template <>
struct zSTSerialize<zCVec4>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCVec4& a_rVal, const char* a_szName)
    {
        return _zSerializeFloats(a_rSerializer, &a_rVal.m_fX, 4, a_szName);
    }
};
template <>
struct zSTSerialize<zCMatrix4>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCMatrix4& a_rVal, const char* a_szName)
    {
        return _zSerializeFloats(a_rSerializer, a_rVal.m_afValues, 16, a_szName);
    }
};
template <>
struct zSTSerialize<zCUInt2>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCUInt2& a_rVal, const char* a_szName);
};
template <>
struct zSTSerialize<zCIntRect>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCIntRect& a_rVal, const char* a_szName);
};
// The centre with the caller's name, then the unnamed floats.
template <>
struct zSTSerialize<zCSphere>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCSphere& a_rVal, const char* a_szName);
};
template <>
struct zSTSerialize<zCCylinder>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCCylinder& a_rVal, const char* a_szName);
};

// An int with the valid range [a_iMin..a_iMax[, through the int slot. Saving a
// value out of range is a program error (asserted); loading one is a load error.
zCStatus _zSaveEnumValue(zISerializer& a_rSerializer, zInt32& a_riVal, const char* a_szName, zInt32 a_iMin,
                         zInt32 a_iMax);
zCStatus _zLoadEnumValue(zISerializer& a_rSerializer, zInt32& a_riVal, const char* a_szName, zInt32 a_iMin,
                         zInt32 a_iMax);
// The enumeration's part of the error line, once the range call failed.
zCStatus _zAddEnumErrorLine(const zISerializer& a_rSerializer, const zIMetaClass& a_rEnumClass);

// Enumerations with a meta-class: an unnamed int in [0..number of values[. A
// loaded value out of range leaves the enumeration as it was.
template <class T>
requires std::is_enum_v<T>
struct zSTSerialize<T>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, T& a_rtVal, const char*)
    {
        const zCEnumMetaClass& rEnumClass = static_cast<const zCEnumMetaClass&>(zGetMetaClass<T>());
        const zInt32 iMax = zInt32(rEnumClass.GetEnumValuesCount());
        zInt32 iVal = zInt32(a_rtVal);
        if (a_rSerializer.IsSaving())
        {
            if (_zSaveEnumValue(a_rSerializer, iVal, "", 0, iMax).IsFailure())
                return _zAddEnumErrorLine(a_rSerializer, rEnumClass);
            return zSuccess;
        }
        if (_zLoadEnumValue(a_rSerializer, iVal, "", 0, iMax).IsFailure())
            return _zAddEnumErrorLine(a_rSerializer, rEnumClass);
        a_rtVal = T(iVal);
        return zSuccess;
    }
};

// The count read of a growable vector, with its old embedded-object header.
// a_rbEndMarker: an end marker follows the elements.
zCStatus _zReadVectorCount(zISerializer& a_rSerializer, zUInt32& a_ruCount, bool& a_rbEndMarker);
void _zReadVectorEndMarker(zISerializer& a_rSerializer);
zCStatus _zSaveCount(zISerializer& a_rSerializer, zUInt a_uCount, const char* a_szName);

// Numbers whose bytes on file are their bytes in memory on this little-endian
// host: a serializer reading from a byte stream takes a vector of them in blocks.
template <class E>
constexpr bool c_bIsPlainSerialValue =
    std::is_same_v<E, float> || std::is_same_v<E, zInt32> || std::is_same_v<E, zUInt32> || std::is_same_v<E, zInt64> ||
    std::is_same_v<E, zUInt64>;
static_assert(std::endian::native == std::endian::little);

// Reads up to a_uCount elements in blocks of the preallocation size, the vector
// growing block by block, and returns how many were read. A block the stream
// cannot give is not read (the memory stream reads all or nothing): the rest is
// left to the element-by-element reads, which report the failure.
template <class E, class t_Allocator, zInt t_iN>
zUInt _zReadPlainValues(zISerializer& a_rSerializer, zCTVector<E, t_Allocator, t_iN>& a_rvVal, zUInt a_uCount)
{
    zIReadBinaryStream* pStream = a_rSerializer._GetPlainValueStream();
    if (pStream == nullptr)
        return 0;
    constexpr zUInt c_uBlockCount = zUInt(c_u64SerializedValuesPreallocMax / sizeof(E));
    const zUInt uPrealloc = a_rvVal.GetLength();
    zUInt uRead = 0;
    while (uRead < a_uCount)
    {
        const zUInt uBlock = a_uCount - uRead < c_uBlockCount ? a_uCount - uRead : c_uBlockCount;
        if (a_rvVal.GetLength() < uRead + uBlock && a_rvVal._InsertAt(uRead, uBlock) == nullptr) [[unlikely]]
            break;
        if (pStream->Read(&a_rvVal[uRead], zUInt64(uBlock) * sizeof(E)).IsFailure())
        {
            _zSilentError();
            break;
        }
        uRead += uBlock;
    }
    // Back to what the caller had allocated, so that a count the data does not
    // back leaves no block of its size.
    const zUInt uKept = uRead > uPrealloc ? uRead : uPrealloc;
    if (a_rvVal.GetLength() > uKept)
        a_rvVal.Resize(uKept);
    if (a_rvVal.GetLength() > uRead)
        zMemZero(&a_rvVal[uRead], zSizeT(a_rvVal.GetLength() - uRead) * sizeof(E));
    return uRead;
}

template <class E, class t_Allocator, zInt t_iN>
struct zSTSerialize<zCTVector<E, t_Allocator, t_iN>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCTVector<E, t_Allocator, t_iN>& a_rvVal, const char*)
    {
        if (a_rSerializer.IsSaving())
        {
            const zUInt uCount = a_rvVal.GetLength();
            if (_zSaveCount(a_rSerializer, uCount, "Vector.Length").IsFailure())
                return zFailure;
            char acName[32];
            for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            {
                zStrPrint(acName, sizeof(acName), "Vector[%d]", zInt(uIndex));
                if (zSTSerialize<E>::Serialize(a_rSerializer, a_rvVal[uIndex], acName).IsFailure())
                    return _zAddErrorLinePrint(zCODE_REF, "Error saving indexed object %d/%d", zInt(uIndex),
                                               zInt(uCount));
            }
            return zSuccess;
        }
        a_rvVal.Clear();
        zUInt32 uCount = 0;
        bool bEndMarker = false;
        if (_zReadVectorCount(a_rSerializer, uCount, bEndMarker).IsFailure())
            return zFailure;
        if (uCount > c_uSerializedElementsMax)
            return _zStartError(zCODE_REF, zCTString<char>("Error loading vector : Size too big ({0} > {1})", uCount,
                                                           c_uSerializedElementsMax));
        if constexpr (std::is_base_of_v<zISerializable, E>)
        {
            // Objects held by value may register for post-load, so they must not
            // move once read: one block for all of them, of a bounded size, since
            // the count alone sizes it.
            if (zUInt64(uCount) * sizeof(E) > c_u64SerializedObjectsBytesMax)
                return _zStartError(zCODE_REF, zCTString<char>("Error loading vector : Size too big ({0} > {1})",
                                                               uCount, c_u64SerializedObjectsBytesMax / sizeof(E)));
            a_rvVal.Resize(uCount);
            for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
                if (zSTSerialize<E>::Serialize(a_rSerializer, a_rvVal[uIndex], "").IsFailure())
                    return _zAddErrorLine(zCODE_REF,
                                          zCTString<char>("Error loading vector, entry {0}/{1}", uIndex, uCount));
        }
        else
        {
            // Values grow the vector as they are read, so that a count the data
            // does not back allocates little more than the data read.
            if (zUInt64(uCount) * sizeof(E) <= c_u64SerializedValuesPreallocMax)
                a_rvVal.Resize(uCount);
            zUInt uRead = 0;
            if constexpr (c_bIsPlainSerialValue<E>)
                uRead = _zReadPlainValues(a_rSerializer, a_rvVal, uCount);
            for (zUInt uIndex = uRead; uIndex < uCount; ++uIndex)
            {
                E& rtElement = uIndex < a_rvVal.GetLength() ? a_rvVal[uIndex] : a_rvVal.Add();
                if (zSTSerialize<E>::Serialize(a_rSerializer, rtElement, "").IsFailure())
                    return _zAddErrorLine(zCODE_REF,
                                          zCTString<char>("Error loading vector, entry {0}/{1}", uIndex, uCount));
            }
        }
        if (bEndMarker)
            _zReadVectorEndMarker(a_rSerializer);
        return zSuccess;
    }
};

// The elements of a fixed set of N, with surplus entries read and dropped.
template <class E>
zCStatus _zSerializeArray(zISerializer& a_rSerializer, E* a_ptElements, zUInt a_uN, const char* a_szCountName,
                          const char* a_szElementFormat, bool a_bResetRest)
{
    if (a_rSerializer.IsSaving())
    {
        if (_zSaveCount(a_rSerializer, a_uN, a_szCountName).IsFailure())
            return zFailure;
        char acName[64];
        for (zUInt uIndex = 0; uIndex < a_uN; ++uIndex)
        {
            if (a_szElementFormat[0] == '%')
                zStrPrint(acName, sizeof(acName), a_szElementFormat, "<array>", zInt(uIndex));
            else
                zStrPrint(acName, sizeof(acName), a_szElementFormat, zInt(uIndex));
            if (zSTSerialize<E>::Serialize(a_rSerializer, a_ptElements[uIndex], acName).IsFailure())
                return _zAddErrorLinePrint(zCODE_REF, "Error saving indexed object %d/%d", zInt(uIndex), zInt(a_uN));
            a_rSerializer.AddDebug("\n");
        }
        return zSuccess;
    }
    zUInt32 uCount = 0;
    if (a_rSerializer.Serialize(uCount, "").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading length");
    const zUInt uRead = uCount < a_uN ? uCount : a_uN;
    for (zUInt uIndex = 0; uIndex < uRead; ++uIndex)
        if (zSTSerialize<E>::Serialize(a_rSerializer, a_ptElements[uIndex], "").IsFailure())
            return _zAddErrorLinePrint(zCODE_REF, "Error loading indexed object %d/%d", zInt(uIndex), zInt(a_uN));
    for (zUInt32 uIndex = a_uN; uIndex < uCount; ++uIndex)
    {
        E tScratch{};
        if (zSTSerialize<E>::Serialize(a_rSerializer, tScratch, "").IsFailure())
            return _zAddErrorLinePrint(zCODE_REF, "Error skipping indexed object %d/%d", zInt(uIndex), zInt(uCount));
    }
    if (a_bResetRest)
        for (zUInt uIndex = uCount; uIndex < a_uN; ++uIndex)
            a_ptElements[uIndex] = E{};
    return zSuccess;
}

template <class E, zSizeT t_stN>
struct zSTSerialize<E[t_stN]>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, E (&a_atVal)[t_stN], const char*)
    {
        return _zSerializeArray<E>(a_rSerializer, a_atVal, zUInt(t_stN), "Array.Length", "%s[%d]", false);
    }
};

template <class E, zUInt t_uN>
struct zSTSerialize<zCTArrayBase<E, t_uN>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCTArrayBase<E, t_uN>& a_rtVal, const char*)
    {
        a_rSerializer.AddDebug("typeof(_zCArray)");
        return _zSerializeArray<E>(a_rSerializer, &a_rtVal[0], t_uN, "Array.Length", "Array[%d]", true);
    }
};

template <>
struct zSTSerialize<zCTBitField<64>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCTBitField<64>& a_rVal, const char* a_szName);
};

template <class K, class V>
struct zSTSerialize<zSTIndexVectorPair<K, V>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zSTIndexVectorPair<K, V>& a_rVal, const char*)
    {
        if (zSTSerialize<K>::Serialize(a_rSerializer, a_rVal.m_tKey, "").IsFailure() ||
            zSTSerialize<V>::Serialize(a_rSerializer, a_rVal.m_tValue, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
};

template <class T, class t_Allocator, zInt t_iN1, zInt t_iN2, zTIsLessFunc<T> t_pfIsLess>
struct zSTSerialize<zCTSortedVector<T, t_Allocator, t_iN1, t_iN2, t_pfIsLess>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer,
                              zCTSortedVector<T, t_Allocator, t_iN1, t_iN2, t_pfIsLess>& a_rVal, const char* a_szName)
    {
        if (zSTSerialize<zCTVector<T, t_Allocator>>::Serialize(a_rSerializer, a_rVal.m_vObjects, a_szName).IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
};

template <class K, class V, class t_Allocator, zInt t_iN>
struct zSTSerialize<zCTIndexVector<K, V, t_Allocator, t_iN>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCTIndexVector<K, V, t_Allocator, t_iN>& a_rVal,
                              const char* a_szName)
    {
        using zCSorted = typename zCTIndexVector<K, V, t_Allocator, t_iN>::_zCSortedVector;
        if (zSTSerialize<zCSorted>::Serialize(a_rSerializer, static_cast<zCSorted&>(a_rVal), a_szName).IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
};

// A node list of serializable objects: a count, then object pointers, appended
// at the end when loading. A loaded null pointer has no node to append and is
// passed over; an object that is already in a list is refused.
template <class E, zUInt t_uId>
requires std::is_base_of_v<zISerializable, E>
struct zSTSerialize<zCTNodeList<E, t_uId>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCTNodeList<E, t_uId>& a_rtList, const char*)
    {
        a_rSerializer.AddDebug("typeof(_zCNodeList)");
        if (a_rSerializer.IsSaving())
        {
            const zUInt uCount = a_rtList.GetLength();
            if (_zSaveCount(a_rSerializer, uCount, "NodeList.Length").IsFailure())
                return zFailure;
            char acName[32];
            zUInt uIndex = 0;
            for (E* ptNode = a_rtList.GetFirstNode(); ptNode != a_rtList.End();
                 ptNode = a_rtList.Next(ptNode), ++uIndex)
            {
                zStrPrint(acName, sizeof(acName), "NodeList.Item[%d]", zInt(uIndex));
                E* ptObject = ptNode;
                if (zSTSerialize<E*>::Serialize(a_rSerializer, ptObject, acName).IsFailure())
                    return _zAddErrorLinePrint(zCODE_REF, "Error saving indexed object %d/%d", zInt(uIndex),
                                               zInt(uCount));
            }
            return zSuccess;
        }
        zASSERT(a_rtList.IsEmpty());
        zUInt32 uCount = 0;
        if (a_rSerializer.Serialize(uCount, "").IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error loading length");
        if (uCount > c_uSerializedElementsMax)
            return _zStartError(zCODE_REF, zCTString<char>("Error loading NodeList : Size too big ({0} > {1})", uCount,
                                                           c_uSerializedElementsMax));
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        {
            E* ptObject = nullptr;
            if (zSTSerialize<E*>::Serialize(a_rSerializer, ptObject, "").IsFailure())
                return _zAddErrorLinePrint(zCODE_REF, "Error loading NodeList, entry %d/%d", zInt(uIndex),
                                           zInt(uCount));
            if (ptObject == nullptr)
                continue;
            if (ptObject->zCTNodeListNode<E, t_uId>::IsInList())
            {
                _zStartError(zCODE_REF, "Object already in a node list");
                return _zAddErrorLinePrint(zCODE_REF, "Error loading NodeList, entry %d/%d", zInt(uIndex),
                                           zInt(uCount));
            }
            a_rtList.InsertLast(*ptObject);
        }
        return zSuccess;
    }
};

// A two-dimensional vector: its row length and row count, then its cells as a
// growable vector. Loaded cells that do not fill the dimensions are refused and
// leave the vector empty, and a failed load leaves it without rows, so that no
// row lies beyond the cells.
template <class E, class t_Allocator>
struct zSTSerialize<zCTVector2<E, t_Allocator>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCTVector2<E, t_Allocator>& a_rvVal, const char*)
    {
        zUInt32 uRowLength = zUInt32(a_rvVal.m_uRowLength);
        zUInt32 uRowsCount = zUInt32(a_rvVal.m_uRowsCount);
        if (a_rSerializer.Serialize(uRowLength, "").IsFailure() ||
            a_rSerializer.Serialize(uRowsCount, "").IsFailure() ||
            zSTSerialize<zCTVector<E, t_Allocator>>::Serialize(a_rSerializer, a_rvVal, "").IsFailure())
        {
            if (a_rSerializer.IsLoading())
            {
                a_rvVal.m_uRowLength = 0;
                a_rvVal.m_uRowsCount = 0;
            }
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        }
        if (a_rSerializer.IsSaving())
            return zSuccess;
        const zUInt uCells = a_rvVal.GetLength();
        if (zUInt64(uRowLength) * uRowsCount != uCells)
        {
            a_rvVal.Clear();
            a_rvVal.m_uRowLength = 0;
            a_rvVal.m_uRowsCount = 0;
            return _zStartError(zCODE_REF, zCTString<char>("Error loading 2D vector : {0} cells for {1} x {2}", uCells,
                                                           uRowLength, uRowsCount));
        }
        a_rvVal.m_uRowLength = uRowLength;
        a_rvVal.m_uRowsCount = uRowsCount;
        return zSuccess;
    }
};
