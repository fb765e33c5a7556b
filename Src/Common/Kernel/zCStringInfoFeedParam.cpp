#include "Kernel/zCStringInfoFeedParam.h"

void zCStringInfoFeedParam::AddString(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue)
{
    zStringFormat(*m_psOut, " * {0} : '{1}'\n", a_rsName, a_rsValue);
}

void zCStringInfoFeedParam::AddValue(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue)
{
    zStringFormat(*m_psOut, " * {0} : {1}\n", a_rsName, a_rsValue);
}
