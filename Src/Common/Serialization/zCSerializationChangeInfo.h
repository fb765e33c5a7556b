#pragma once

// What a loader hands to an object's HandleSerializationChange when the class it
// recorded does not match the object's class at that level of its chain.

#include "Kernel/zCTString.h"
#include "Serialization/zCMetaClassSaveInfo.h"

class zISerializer;

class zCSerializationChangeInfo
{
public:
    zCSerializationChangeInfo(zISerializer* a_pSerializer, zCTString<char>* a_psRecordedClassName,
                              const zCTStr<char>* a_psExpectedClassName, zSClassInfo* a_pRecordedVersion,
                              zInt* a_puSkipCount)
        : m_pSerializer(a_pSerializer), m_psRecordedClassName(a_psRecordedClassName),
          m_psExpectedClassName(a_psExpectedClassName), m_pRecordedVersion(a_pRecordedVersion),
          m_puSkipCount(a_puSkipCount)
    {
    }

    bool HandleClassNameChange(const zCTStr<char>& a_sOld, const zCTStr<char>& a_sNew);
    // Also rewrites the version to 1.0, supplies the old class's information and,
    // unless told to keep it, lets the next class level through unmatched.
    bool HandleClassNameChange(const zCTStr<char>& a_sOld, const zCTStr<char>& a_sNew, bool a_bKeepCount);
    bool HandleClassKept(const zCTStr<char>& a_sName);
    void AddClassInfoToSerializer(const zCTStr<char>& a_sClassName);

    zISerializer* m_pSerializer;
    zCTString<char>* m_psRecordedClassName;
    const zCTStr<char>* m_psExpectedClassName;
    zUInt32 m_uRecordedClassId = 0;
    zUInt32 m_uExpectedClassId = 0;
    zSClassInfo* m_pRecordedVersion;
    zInt* m_puSkipCount;
};
