#pragma once

// MD5 digests (RFC 1321). zComputeMd5Hexa digests one text in one call; the
// context form digests bytes handed over in any number of pieces.

#include "Kernel/zTypes.h"

template <class t_Char>
class zCTStr;
template <class t_Char>
class zCTString;

class zCMd5Context
{
public:
    zCMd5Context() { Init(); }

    void Init();
    void AddBytes(const void* a_pBuffer, zUInt32 a_uLength);
    // Both finishers pad the message; Init must run before the context is used again.
    void Finish(zUInt8 (&a_au8Digest)[16]);
    // 32 lower-case hexadecimal digits, two per digest byte, high nibble first,
    // and a terminating 0.
    void FinishHexa(char (&a_acText)[33]);

private:
    void _Transform(const zUInt8* a_pu8Block);

    zUInt32 m_auState[4];
    zUInt32 m_auBitCount[2]; // low word first
    zUInt8 m_au8Block[64];
};

// The digest of the text's bytes (no terminator) as 32 lower-case hexadecimal
// digits.
void zComputeMd5Hexa(const zCTStr<char>& a_sText, zCTString<char>& a_rsOut);
