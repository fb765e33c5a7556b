#pragma once

// The base of every object the serializers read or write, and the whole-object
// operations that pack the usual uses of a saver or loader into one call.

#include "Kernel/zCTBuffer.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zStatus.h"
#include "Reflection/zMetaClassDeclaration.h"

class zISerializer;
class zISerializerPostLoad;
class zCSerializationChangeInfo;
class zIClassInfoHarvester;
class zIReadBinaryStream;
class zIWriteBinaryStream;
class zIReadTextStream;
class zIWriteTextStream;

class zISerializable
{
    zMETA_CLASS(zISerializable, zCNullClass, 1941868) public : zISerializable() = default;
    zISerializable(const zISerializable&) = default;
    zISerializable& operator=(const zISerializable&) = default;
    virtual ~zISerializable() = default;

    static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The fixed type id of the object's own class.
    virtual zUInt32 GetMetaClassId() const { return GetMetaClass().GetId(); }
    // The name under which the object is held stays with the serializer.
    virtual zCStatus Serialize(zISerializer& a_rSerializer);
    // Knows the one rename of "zIObject" 1.0 to "zIApiObject".
    virtual bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo);
    virtual void OnPostLoad(zISerializerPostLoad& a_rSerializer);
    virtual bool GetHasPostLoad() const { return false; }
    // Appends the display name of the class, or its name.
    virtual void GetDebugName(zCTString<char>& a_rsOut) const;

    zCStatus HarvestClassInfo(zIClassInfoHarvester& a_rHarvester) const;

    static zCStatus LoadContentFromFile(zISerializable& a_rObject, const zCTStr<char>& a_sPath, bool a_bBinary);
    static zCStatus SaveContentToFile(const zISerializable& a_rObject, const zCTStr<char>& a_sPath, bool a_bBinary);
    static zCStatus LoadContentFromBinaryStream(zISerializable& a_rObject, zIReadBinaryStream& a_rStream);
    static zCStatus LoadContentFromTextStream(zISerializable& a_rObject, zIReadTextStream& a_rStream);
    static zCStatus SaveContentToBinaryStream(const zISerializable& a_rObject, zIWriteBinaryStream& a_rStream);
    static zCStatus SaveContentToTextStream(const zISerializable& a_rObject, zIWriteTextStream& a_rStream);
    static zCStatus CopyValues(zISerializable& a_rDst, const zISerializable& a_rSrc);
    static zCStatus CloneObject(const zISerializable& a_rSrc, zUInt a_uInstancesCount,
                                zCTBuffer<zISerializable*>& a_rvDest);
    static zCStatus CloneObject(const zISerializable& a_rSrc, zISerializable*& a_rpDest);
    // The clone is made by the source's class; on failure a_rptDest is untouched.
    template <class T>
    static zCStatus CloneObjectT(const T& a_rtSrc, T*& a_rptDest)
    {
        zISerializable* pClone = nullptr;
        if (CloneObject(a_rtSrc, pClone).IsFailure())
            return zFailure;
        a_rptDest = static_cast<T*>(pClone);
        return zSuccess;
    }
    static zCStatus CopyInstanceToString(const zISerializable& a_rObject, zCTString<char>& a_rsText);
    static zCStatus CopyInstanceToMemory(const zISerializable& a_rObject, zCTVector<zUInt8>& a_rvBytes);
    static zCStatus PasteInstanceFromString(const zCTStr<char>& a_sText, zISerializable& a_rObject);
    static zCStatus PasteInstanceFromMemory(const zCTVector<zUInt8>& a_rvBytes, zISerializable& a_rObject);
    static zCStatus CopyValuesToString(const zISerializable& a_rObject, zCTString<char>& a_rsText);
    static zCStatus CopyValuesFromString(zISerializable& a_rObject, const zCTStr<char>& a_sText);
};

// The abstract base of collections: no members.
class zICollection : public zISerializable
{
    zMETA_CLASS(zICollection, zISerializable, 6728412) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;

protected:
    zICollection() = default;
};
