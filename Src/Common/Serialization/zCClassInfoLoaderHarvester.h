#pragma once

// Matches an object's live class chain with the chain a file's class table gives
// (each row names its parent) and records the saved version of every live class.

#include "Serialization/zCMetaClassSaveInfo.h"
#include "Serialization/zIClassInfoHarvester.h"

class zISerializer;
class zISerializable;

class zCClassInfoLoaderHarvester : public zIClassInfoHarvester
{
public:
    zCClassInfoLoaderHarvester(zISerializer& a_rSerializer, zISerializable& a_rObject, zUInt32 a_uFileClassId);
    zCStatus OnNewClass(const zCTStr<char>& a_rsName, zUInt32 a_uId, zUInt32 a_uMajor, zUInt32 a_uMinor) override;

    zISerializer& m_rSerializer;
    zISerializable& m_rObject;
    bool m_bDone = false;
    zInt m_iSkipCount = 0;
    zUInt32 m_uFileClassId;
};

// The checks both text harvesters and the binary one make once the file class is
// known: the change handling and the version comparison.
zCStatus _zHandleClassChange(zISerializer& a_rSerializer, zISerializable& a_rObject, zCTString<char>& a_rsFileName,
                             zUInt32& a_ruFileId, zSClassInfo& a_rFileVersion, const zCTStr<char>& a_rsLiveName,
                             zUInt32 a_uLiveId, zInt& a_riSkipCount, bool& a_rbDone);
zCStatus _zCheckClassVersion(const zCTStr<char>& a_rsFileName, const zSClassInfo& a_rFileVersion, zUInt32 a_uLiveMajor,
                             zUInt32 a_uLiveMinor);
