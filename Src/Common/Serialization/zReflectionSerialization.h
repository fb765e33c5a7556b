#pragma once

// Saves and loads an object through the attributes its meta-class registered,
// without a hand-written Serialize. Each attribute is a self-describing record
// (field id, full type id, element count, values), so a load tolerates fields
// added, removed or resized since the save: values the object no longer has room
// for are read into throw-away objects of their recorded type.

#include "Kernel/zStatus.h"

class zISerializer;
class zCSubject;
class zIMetaField;
class zIMetaAttribute;
class zIMetaType;

class zReflectionSerialization
{
public:
    static zCStatus SerializeFields(zISerializer& a_rSerializer, const zCSubject& a_rSubject);
    static zCStatus SaveFields(zISerializer& a_rSerializer, const zCSubject& a_rSubject);
    static zCStatus SaveField(zISerializer& a_rSerializer, const zCSubject& a_rSubject, const zIMetaField& a_rField);
    static zCStatus LoadFields(zISerializer& a_rSerializer, const zCSubject& a_rSubject);
    static zCStatus LoadField(zISerializer& a_rSerializer, const zCSubject& a_rSubject);
    static zCStatus LoadAttributeValues(zISerializer& a_rSerializer, const zIMetaAttribute& a_rAttribute,
                                        void* a_pObject, zUInt32 a_uSavedCount);
    static zCStatus LoadDummyValues(zISerializer& a_rSerializer, const zIMetaType& a_rType, zUInt32 a_uCount);
};
