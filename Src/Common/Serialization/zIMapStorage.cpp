#include "Serialization/zIMapStorage.h"

#include "Serialization/zCSerializationChangeInfo.h"

bool zIMapStorage::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    *a_rInfo.m_psRecordedClassName = zCTStrLiteral<char>("zIMapStorage");
    ++*a_rInfo.m_puSkipCount;
    return true;
}
