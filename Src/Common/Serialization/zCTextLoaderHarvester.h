#pragma once

// Matches an object's live class chain with the chain that a text file older than
// version 1.10 spells out on the object's first line: name, optional "[id]",
// "(major.minor)" and one separator character per class.

#include "Serialization/zIClassInfoHarvester.h"

class zISerializer;
class zISerializable;

class zCTextLoaderHarvester : public zIClassInfoHarvester
{
public:
    zCTextLoaderHarvester(zISerializer& a_rSerializer, zISerializable& a_rObject, const char* a_szLine)
        : m_szLine(a_szLine), m_rSerializer(a_rSerializer), m_rObject(a_rObject)
    {
    }
    zCStatus OnNewClass(const zCTStr<char>& a_rsName, zUInt32 a_uId, zUInt32 a_uMajor, zUInt32 a_uMinor) override;

    const char* m_szLine;
    zISerializer& m_rSerializer;
    zISerializable& m_rObject;
    bool m_bDone = false;
    zInt m_iSkipCount = 0;
};
