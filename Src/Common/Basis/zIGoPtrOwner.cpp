#include "Basis/zIGoPtrOwner.h"

#include <cstring>

void _zCGoPtrContextLoadedLister::AddContext(const zCTStr<char>& a_sContext)
{
    if (m_bFound)
        return;
    const zUInt uLength = a_sContext.GetLength();
    m_bFound = m_rsTargetName.GetLength() > uLength &&
               std::memcmp(m_rsTargetName.GetBuffer(), a_sContext.GetBuffer(), uLength) == 0 &&
               m_rsTargetName.GetBuffer()[uLength] == c_cGoPtrContextSeparator;
}
