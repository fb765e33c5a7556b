#pragma once

// The per-type serializers: one zSTSerialize<T>::Serialize (serializer, value,
// name) per member type, chosen at compile time. Each hands the value to one slot
// of the serializer, to the type's own Serialize (serializer, name), or, for
// containers, turns it into a fixed sequence of element calls, which is the
// container's layout in both formats. Containers pass fixed names when saving and
// the empty name when loading.

#include "Files/zIReadBinaryStream.h"
#include "Kernel/zCBitsVector.h"
#include "Kernel/zCColor.h"
#include "Kernel/zCColor4u.h"
#include "Kernel/zCDate.h"
#include "Kernel/zCHashId.h"
#include "Kernel/zCTArrayBase.h"
#include "Kernel/zCTBitField.h"
#include "Kernel/zCTIndexVector.h"
#include "Kernel/zCTNodeList.h"
#include "Kernel/zCTSharedString.h"
#include "Kernel/zCTSortedVector.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zCTVector2.h"
#include "Kernel/zCUniqueId.h"
#include "Kernel/zErrorStatus.h"
#include "Math/zCIntRect.h"
#include "Math/zCMatrix4.h"
#include "Math/zCUInt2.h"
#include "Math/zCVec2.h"
#include "Math/zCVec3.h"
#include "Math/zCVec4.h"
#include "Reflection/zCEnumMetaClass.h"
#include "Reflection/zCMetaTypeFullId.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zMetaClassOf.h"
#include "Reflection/zRegisteredEnums.h"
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

// The math values, whose module sits below this one: their components in order,
// each under the name given ("" for none).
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

// Dates send their eight fields in declaration order, versions their two named
// halves, each widened to 32 bits; a hash id is its name alone, the id being
// computed again on loading.
template <>
struct zSTSerialize<zCDate>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCDate& a_rVal, const char* a_szName);
};
template <>
struct zSTSerialize<zCVersion>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCVersion& a_rVal, const char* a_szName);
};
template <>
struct zSTSerialize<zCHashId>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCHashId& a_rVal, const char* a_szName);
};

// A bit count "BitsCount", then the (count + 7) / 8 bytes "Bytes". Loading 0 bits
// leaves the vector as it was.
zCStatus _zSerializeBitsVector(zISerializer& a_rSerializer, zCBitsVector& a_rVal, const char* a_szName);
template <>
struct zSTSerialize<zCBitsVector>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCBitsVector& a_rVal, const char* a_szName)
    {
        return _zSerializeBitsVector(a_rSerializer, a_rVal, a_szName);
    }
};

// A layout version (0), the length, the 64-bit value of the shared record, then
// the characters "Buffer"; a loaded text is interned again. Built for char and
// wchar_t.
template <class C>
zCStatus _zSerializeSharedString(zISerializer& a_rSerializer, zCTSharedString<C>& a_rsVal, const char* a_szName);
template <class C>
struct zSTSerialize<zCTSharedString<C>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCTSharedString<C>& a_rsVal, const char* a_szName)
    {
        return _zSerializeSharedString<C>(a_rSerializer, a_rsVal, a_szName);
    }
};

// A layout version (0), whether a value is held, then the value's full type id
// and the value "Value" through its type's text-serialization access. A loaded
// value is a new object the variant owns (zCVariantSerialization.cpp).
template <>
struct zSTSerialize<zCVariant>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCVariant& a_rVal, const char* a_szName);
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
    static zCStatus Serialize(zISerializer& a_rSerializer, zCVec2& a_rVal, const char*)
    {
        return _zSerializeFloats(a_rSerializer, &a_rVal.m_fX, 2, "");
    }
};
template <>
struct zSTSerialize<zCVec3>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCVec3& a_rVal, const char*)
    {
        return _zSerializeFloats(a_rSerializer, &a_rVal.m_fX, 3, "");
    }
};
template <>
struct zSTSerialize<zCVec4>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCVec4& a_rVal, const char*)
    {
        return _zSerializeFloats(a_rSerializer, &a_rVal.m_fX, 4, "");
    }
};
template <>
struct zSTSerialize<zCMatrix4>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCMatrix4& a_rVal, const char*)
    {
        return _zSerializeFloats(a_rSerializer, a_rVal.m_afValues, 16, "value[]");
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

#include "Serialization/zCTIndexVectorSerialization.h"
#include "Serialization/zCTSortedVectorSerialization.h"
#include "Serialization/zCTVectorSerialization.h"
#include "Serialization/zNativeArraySerialization.h"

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
            char acName[32] = {};
            const bool bNames = a_rSerializer._WritesNames();
            zUInt uIndex = 0;
            for (E* ptNode = a_rtList.GetFirstNode(); ptNode != a_rtList.End();
                 ptNode = a_rtList.Next(ptNode), ++uIndex)
            {
                if (bNames)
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
