#pragma once

// A resource reference with a 128-bit unique id: the identity of an object that
// lives in a resource file (a game level, for one).

#include "Kernel/zCUniqueId.h"
#include "Resource/zCResourceRef.h"

class zCResourceUniqueId
{
    zMETA_VALUE_CLASS(zCResourceUniqueId, zCNullClass, 105465753) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // Version 1, the reference, then the id's four words.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);
    // A fresh id for the reference.
    void Set(const zCResourceRef& a_rRef);
    void Clear();

    bool operator==(const zCResourceUniqueId&) const = default;

    zCResourceRef m_oRef;
    zCUniqueId m_oId;
};
