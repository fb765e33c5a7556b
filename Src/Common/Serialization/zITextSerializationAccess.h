#pragma once

// The text-serialization access of a value type: reads or writes the subject's
// value through a serializer under a name. Scalars and engine strings get one at
// start-up, in the default aspect of their meta-classes; a class may carry the
// meta-fields access, which writes its reflected attributes.

#include "Reflection/zCSubject.h"
#include "Reflection/zCTAccessAdapter.h"
#include "Reflection/zIAccess.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

class zITextSerializationAccess
{
    zACCESS_CLASS(zITextSerializationAccess, zCNullClass, 1856087) public
        : virtual ~zITextSerializationAccess() = default;
    virtual zCStatus Serialize(zISerializer& a_rSerializer, const zCSubject& a_rSubject,
                               const char* a_szName) const = 0;
};

// A value of T through its per-type serializer (for scalars and engine strings,
// the serializer's own slot).
template <class T>
class zCTProcessTextSerializationAccess : public zITextSerializationAccess
{
public:
    zCStatus Serialize(zISerializer& a_rSerializer, const zCSubject& a_rSubject, const char* a_szName) const override
    {
        return a_rSerializer.SerializeValue(a_rSubject.GetVariant().GrabValue<T>(), a_szName);
    }
};

// An object as the records of its reflected attributes.
class zCMetaFieldsTextSerializationAccess : public zITextSerializationAccess
{
public:
    zCStatus Serialize(zISerializer& a_rSerializer, const zCSubject& a_rSubject, const char* a_szName) const override;
};

using zCMetaFieldsTextSerializationAdapter =
    zCTAccessAdapter<zCMetaFieldsTextSerializationAccess, zITextSerializationAccess>;

// The type's text-serialization access in its default aspect; null when it has none.
zITextSerializationAccess* zFindTextSerializationAccess(const zIMetaType& a_rType);
