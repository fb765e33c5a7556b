#include "Files/zCDirectoryContent.h"

const zCTString<char>& zSDirectoryContentEntry::GetAbsolute() const
{
    zASSERT(m_sAbsolute.IsNotEmpty());
    return m_sAbsolute;
}

const zCTString<char>& zCDirectoryContent::GetAbsolute(zUInt a_uIndex) const
{
    zASSERT_LT(a_uIndex, m_uLength);
    if (a_uIndex >= m_uLength) [[unlikely]]
        return _zGetNullRefT<zCTString<char>>();
    return (*this)[a_uIndex].GetAbsolute();
}
