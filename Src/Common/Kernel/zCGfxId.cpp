#include "Kernel/zCGfxId.h"

namespace
{
// The CRC-32 of the Ethernet and zlib: reflected polynomial 0xEDB88320, register
// starting with all bits set, complemented at the end.
struct zSCrc32Table
{
    zUInt32 m_auEntries[256];
};
constexpr zSCrc32Table BuildCrc32Table()
{
    zSCrc32Table oTable{};
    for (zUInt32 uIndex = 0; uIndex < 256; ++uIndex)
    {
        zUInt32 uVal = uIndex;
        for (zUInt uBit = 0; uBit < 8; ++uBit)
            uVal = (uVal & 1) ? (uVal >> 1) ^ 0xEDB88320u : (uVal >> 1);
        oTable.m_auEntries[uIndex] = uVal;
    }
    return oTable;
}
constexpr zSCrc32Table c_oCrc32Table = BuildCrc32Table();

zUInt32 _ComputeCrc32(const zUInt8* a_pu8Bytes, zUInt a_uLength)
{
    zUInt32 uCrc = 0xFFFFFFFFu;
    for (zUInt uIndex = 0; uIndex < a_uLength; ++uIndex)
        uCrc = (uCrc >> 8) ^ c_oCrc32Table.m_auEntries[(uCrc ^ a_pu8Bytes[uIndex]) & 0xFF];
    return ~uCrc;
}

// Folds a value into a running checksum: the CRC-32 of the eight bytes that
// alternate between the two, each from its least significant byte up.
zUInt32 _CombineChecksum(zUInt32 a_uChecksum, zUInt32 a_uVal)
{
    zUInt8 au8Bytes[8];
    for (zUInt uByte = 0; uByte < 4; ++uByte)
    {
        au8Bytes[uByte * 2] = zUInt8(a_uChecksum >> (uByte * 8));
        au8Bytes[uByte * 2 + 1] = zUInt8(a_uVal >> (uByte * 8));
    }
    return _ComputeCrc32(au8Bytes, 8);
}
} // namespace

zUInt32 zCGfxId::BuildId(const zCTStr<char>& a_rsName)
{
    if (a_rsName.IsEmpty())
        return 0;
    const zUInt32 uId =
        _CombineChecksum(0, _ComputeCrc32(reinterpret_cast<const zUInt8*>(a_rsName.GetBuffer()), a_rsName.GetLength()));
    zASSERT_OP_AS(uId, !=, zUInt(0), "uId", "zUInt(0)");
    return uId;
}
