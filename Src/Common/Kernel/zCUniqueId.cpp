#include "Kernel/zCUniqueId.h"

#include "Kernel/zStrScan.h"
#include "Kernel/zStringFormat.h"

#include <cerrno>
#include <sys/random.h>

namespace
{
// The same printf format for either character type.
template <class t_Char>
const t_Char* _Format(const char* a_szNarrow, const wchar_t* a_szWide)
{
    if constexpr (std::is_same_v<t_Char, char>)
        return a_szNarrow;
    else
        return a_szWide;
}

template <class t_Char>
void _AppendText(const zCUniqueId& a_rId, zCTString<t_Char>& a_rsOut, bool a_bBraced)
{
    if (!a_bBraced)
    {
        a_rsOut.AddPrint(_Format<t_Char>("%08x-%08x-%08x-%08x", L"%08x-%08x-%08x-%08x"), unsigned(a_rId.m_u32Val1),
                         unsigned(a_rId.m_u32Val2), unsigned(a_rId.m_u32Val3), unsigned(a_rId.m_u32Val4));
        return;
    }
    unsigned auLast[8];
    for (zUInt uIndex = 0; uIndex < 8; ++uIndex)
        auLast[uIndex] = a_rId.GetLastPartByte(uIndex);
    a_rsOut.AddPrint(_Format<t_Char>("{%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}",
                                     L"{%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}"),
                     unsigned(a_rId.GetFirstPart()), unsigned(a_rId.GetSecondPart()), unsigned(a_rId.GetThirdPart()),
                     auLast[0], auLast[1], auLast[2], auLast[3], auLast[4], auLast[5], auLast[6], auLast[7]);
}
} // namespace

void zCUniqueId::Generate()
{
    zUInt8 auBytes[16];
    zSizeT stRead = 0;
    int hResult = 0;
    while (stRead < sizeof(auBytes))
    {
        const ssize_t iRead = ::getrandom(auBytes + stRead, sizeof(auBytes) - stRead, 0);
        if (iRead < 0 && errno == EINTR)
            continue;
        if (iRead <= 0)
        {
            hResult = errno != 0 ? errno : -1;
            break;
        }
        stRead += zSizeT(iRead);
    }
    constexpr int S_OK = 0; // the success code the check names
    zASSERT(hResult == S_OK);
    if (hResult != S_OK) [[unlikely]]
        return;
    // A version-4 UUID: the version in the high nibble of the third part, the
    // variant bits 10 at the top of the last part's first byte.
    auBytes[7] = zUInt8((auBytes[7] & 0x0F) | 0x40);
    auBytes[8] = zUInt8((auBytes[8] & 0x3F) | 0x80);
    const auto oWord = [&auBytes](zUInt a_uIndex)
    {
        return zUInt32(auBytes[a_uIndex]) | (zUInt32(auBytes[a_uIndex + 1]) << 8) |
               (zUInt32(auBytes[a_uIndex + 2]) << 16) | (zUInt32(auBytes[a_uIndex + 3]) << 24);
    };
    m_u32Val1 = oWord(0);
    m_u32Val2 = oWord(4);
    m_u32Val3 = oWord(8);
    m_u32Val4 = oWord(12);
}

zUInt8 zCUniqueId::GetLastPartByte(zUInt a_uIndex) const
{
    zASSERT(a_uIndex < 8);
    const zUInt32 u32Word = (a_uIndex & 4) != 0 ? m_u32Val4 : m_u32Val3;
    return zUInt8(u32Word >> ((a_uIndex & 3) * 8));
}

void zCUniqueId::GetText(zCTString<char>& a_rsOut, bool a_bBraced) const
{
    _AppendText(*this, a_rsOut, a_bBraced);
}

void zCUniqueId::GetText(zCTString<wchar_t>& a_rsOut, bool a_bBraced) const
{
    _AppendText(*this, a_rsOut, a_bBraced);
}

bool zCUniqueId::Scan(const char* a_szVal)
{
    zASSERT_NOT_NULL(a_szVal);
    if (a_szVal == nullptr) [[unlikely]]
        return false;
    // Each field lands at the width of its part; the parts not reached keep their
    // values.
    zUInt32 u32First = GetFirstPart();
    zUInt16 u16Second = GetSecondPart();
    zUInt16 u16Third = GetThirdPart();
    zUInt8 auLast[8];
    for (zUInt uIndex = 0; uIndex < 8; ++uIndex)
        auLast[uIndex] = GetLastPartByte(uIndex);
    const zInt32 iRead =
        zStrScan(a_szVal, "{%8x-%4hx-%4hx-%2hhx%2hhx-%2hhx%2hhx%2hhx%2hhx%2hhx%2hhx}", &u32First, &u16Second, &u16Third,
                 &auLast[0], &auLast[1], &auLast[2], &auLast[3], &auLast[4], &auLast[5], &auLast[6], &auLast[7]);
    m_u32Val1 = u32First;
    m_u32Val2 = zUInt32(u16Second) | (zUInt32(u16Third) << 16);
    m_u32Val3 =
        zUInt32(auLast[0]) | (zUInt32(auLast[1]) << 8) | (zUInt32(auLast[2]) << 16) | (zUInt32(auLast[3]) << 24);
    m_u32Val4 =
        zUInt32(auLast[4]) | (zUInt32(auLast[5]) << 8) | (zUInt32(auLast[6]) << 16) | (zUInt32(auLast[7]) << 24);
    return iRead == 11;
}

template <class t_Char>
void _zStringFormatUniqueId(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const zCTStr<t_Char>& rsCode = a_rParam.As<zCTTextTypeFormatParam<t_Char>>().m_rsCode;
    const bool bWords = rsCode.GetLength() == 1 && rsCode.GetBuffer()[0] == t_Char('b');
    _AppendText(*static_cast<const zCUniqueId*>(a_pValue), a_rsOut, !bWords);
}

template void _zStringFormatUniqueId<char>(const void*, zCTString<char>&, zITypeFormatParam&);
template void _zStringFormatUniqueId<wchar_t>(const void*, zCTString<wchar_t>&, zITypeFormatParam&);
