#pragma once

// Owning pointers read from a file: the binary format lets two pointers name one
// object, which two owners would then free. The first owner to claim a loaded
// object keeps it; a second owner, or one that would close a cycle, fails the load
// and the object goes back to the loader's table, which frees what nobody took.

#include "Kernel/zCTVector.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

// One that no owner took goes back to the table.
inline void _zReturnRefusedObject(zISerializer& a_rSerializer, const zISerializable* a_pObject)
{
    if (a_pObject != a_rSerializer.m_pMainObject && !a_rSerializer.IsOwnedObject(a_pObject))
        a_rSerializer.UnmarkObjectHandedOut(a_pObject);
}

// The error line names what was refused: a_szRefusal is followed by ", error loading".
inline zCStatus _zRefuseSharedOwnedObject(zISerializer& a_rSerializer, const zISerializable* a_pObject,
                                          const char* a_szRefusal)
{
    _zReturnRefusedObject(a_rSerializer, a_pObject);
    return _zStartError(zCODE_REF, zCTString<char>("{0}, error {1}", a_szRefusal, a_rSerializer.GetDirectionText()));
}

constexpr const char* c_szOwnedObjectRefusal = "Object owned twice or in a cycle";

template <class T>
zCStatus zSerializeOwnedObject(zISerializer& a_rSerializer, T*& a_rpObject, const zISerializable& a_rOwner,
                               const char* a_szRefusal = c_szOwnedObjectRefusal)
{
    if (a_rSerializer.SerializeValue(a_rpObject, "").IsFailure())
        return zFailure;
    if (a_rSerializer.IsLoading() && a_rpObject != nullptr && !a_rSerializer.ClaimOwnedObject(a_rpObject, &a_rOwner))
    {
        const zISerializable* pObject = a_rpObject;
        a_rpObject = nullptr;
        return _zRefuseSharedOwnedObject(a_rSerializer, pObject, a_szRefusal);
    }
    return zSuccess;
}

// The refused elements leave the vector, and so do null ones; the others stay with
// the owner. Where the elements are slots (their places count, a null one is an
// empty slot), a_bKeepSlots keeps every place and empties the refused ones.
template <class T>
zCStatus zSerializeOwnedObjects(zISerializer& a_rSerializer, zCTVector<T*>& a_rvpObjects,
                                const zISerializable& a_rOwner, bool a_bKeepSlots = false,
                                const char* a_szRefusal = c_szOwnedObjectRefusal)
{
    zCStatus oStatus = a_rSerializer.SerializeValue(a_rvpObjects, "");
    if (a_rSerializer.IsSaving())
        return oStatus;
    for (zUInt uIndex = 0; uIndex < a_rvpObjects.GetLength();)
    {
        T* pObject = a_rvpObjects[uIndex];
        if ((pObject == nullptr && a_bKeepSlots) ||
            (pObject != nullptr && a_rSerializer.ClaimOwnedObject(pObject, &a_rOwner)))
        {
            ++uIndex;
            continue;
        }
        if (pObject != nullptr && oStatus.IsSuccess())
            oStatus = _zRefuseSharedOwnedObject(a_rSerializer, pObject, a_szRefusal);
        else if (pObject != nullptr)
            _zReturnRefusedObject(a_rSerializer, pObject);
        if (a_bKeepSlots)
            a_rvpObjects[uIndex++] = nullptr;
        else
            a_rvpObjects.RemoveAt(uIndex);
    }
    return oStatus;
}
