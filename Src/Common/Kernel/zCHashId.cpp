#include "Kernel/zCHashId.h"

#include "Kernel/zCChecksumBuilder.h"

namespace
{
// Folds the CRC-32 of the lower-cased bytes, as AddBuffer folds plain ones. The
// bytes go through a stack buffer; the CRC runs on, so a name longer than the
// buffer is hashed in pieces with the same result.
void _AddLowerCased(zCChecksumBuilder& a_rBuilder, const char* a_pcChars, zUInt32 a_uLength)
{
    zASSERT(a_uLength > 0);
    zUInt32 uCrc = 0xFFFFFFFFu;
    char acBuffer[Z_MAX_HASHID_LENGTH];
    for (zUInt32 uDone = 0; uDone < a_uLength;)
    {
        const zUInt32 uCount = (a_uLength - uDone < sizeof(acBuffer)) ? a_uLength - uDone : zUInt32(sizeof(acBuffer));
        for (zUInt32 uIndex = 0; uIndex < uCount; ++uIndex)
        {
            const char cChar = a_pcChars[uDone + uIndex];
            acBuffer[uIndex] = (cChar >= 'A' && cChar <= 'Z') ? char(cChar - 'A' + 'a') : cChar;
        }
        uCrc = _zCrc32::Update(uCrc, reinterpret_cast<const zUInt8*>(acBuffer), uCount);
        uDone += uCount;
    }
    a_rBuilder.AddUInt(~uCrc);
}
} // namespace

zUInt32 zCHashId::_ComputeId(const zCTStr<char>& a_sName, zUInt32 a_uFlags)
{
    if (a_sName.GetBuffer()[0] == 0)
        return 0;
    zCChecksumBuilder oBuilder;
    if ((a_uFlags & c_uFlagCaseInsensitive) == 0)
        oBuilder.AddBuffer(a_sName.GetBuffer(), a_sName.GetLength());
    else
        _AddLowerCased(oBuilder, a_sName.GetBuffer(), a_sName.GetLength());
    return oBuilder.m_uChecksum;
}

zUInt32 zCHashId::BuildId(const zCTStr<char>& a_sName, zUInt32 a_uFlags)
{
    if (a_sName.GetBuffer()[0] == 0)
        return 0;
    const zUInt32 uId = _ComputeId(a_sName, a_uFlags);
    zASSERT(uId != zUInt(0));
    return uId;
}

void zCHashId::SetName(const zCTStr<char>& a_sName)
{
    zASSERT(a_sName.GetLength() <= Z_MAX_HASHID_LENGTH);
    m_uId = BuildId(a_sName, 0);
    m_sName = a_sName;
}

void zCHashId::SetNameInsensitive(const zCTStr<char>& a_sName)
{
    m_uId = BuildId(a_sName, c_uFlagCaseInsensitive);
    m_sName = a_sName;
}

void zCHashId::Reset()
{
    m_uId = 0;
    m_sName.Clear();
}
