#include "Kernel/zCTimeSingleMeasure.h"

#include "Kernel/zLog.h"
#include "Kernel/zTime.h"

zCTimeSingleMeasure::zCTimeSingleMeasure(const zCTStr<char>& a_rsName)
    : m_i64StartTime(zTime::GetSystemMicroTime()), m_psName(&a_rsName)
{
}

void zCTimeSingleMeasure::_Log() const
{
    const zInt64 i64Milliseconds = (zTime::GetSystemMicroTime() - m_i64StartTime) / 1000;
    zLOG_INFO("{0}{1}ms", *m_psName, i64Milliseconds);
}
