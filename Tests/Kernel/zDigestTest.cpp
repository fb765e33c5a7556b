#include "Kernel/zCMd5Context.h"
#include "Kernel/zCTString.h"
#include "Kernel/zSha256.h"
#include "Support/zTestAssert.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
std::string _Md5(const std::string& a_sText)
{
    zCTString<char> sOut;
    zComputeMd5Hexa(zCTStr<char>(a_sText.data(), zUInt(a_sText.size()), 0, 1), sOut);
    return std::string(sOut.GetBuffer(), sOut.GetLength());
}

// Through the compression given, or the one zComputeSha256 picks.
std::string _Sha256(const void* a_pBuffer, zSizeT a_stLength, _zSha256::zTCompress a_pfCompress = nullptr)
{
    zUInt8 au8Digest[32];
    if (a_pfCompress != nullptr)
        _zSha256::Compute(a_pBuffer, zInt32(a_stLength), au8Digest, a_pfCompress);
    else
        zComputeSha256(a_pBuffer, zInt32(a_stLength), au8Digest);
    std::string sHexa;
    char acByte[3];
    for (const zUInt8 u8Byte : au8Digest)
    {
        std::snprintf(acByte, sizeof(acByte), "%02x", u8Byte);
        sHexa += acByte;
    }
    return sHexa;
}

std::string _Sha256(const std::string& a_sText, _zSha256::zTCompress a_pfCompress = nullptr)
{
    return _Sha256(a_sText.data(), a_sText.size(), a_pfCompress);
}

// Every compression this processor can run: the portable one always, the one on
// the SHA extensions where they exist.
std::vector<std::pair<const char*, _zSha256::zTCompress>> _Sha256Paths()
{
    std::vector<std::pair<const char*, _zSha256::zTCompress>> vPaths = {{"portable", &_zSha256::CompressPortable}};
    if (_zSha256::HasShaExtensions())
        vPaths.emplace_back("extensions", &_zSha256::CompressShaExtensions);
    return vPaths;
}

// The first word of the command's output on the file.
std::string _RunDigestCommand(const char* a_szCommand, const std::string& a_sPath)
{
    const std::string sCommand = std::string(a_szCommand) + " '" + a_sPath + "'";
    FILE* pPipe = popen(sCommand.c_str(), "r");
    if (pPipe == nullptr)
        return "<no pipe>";
    char acLine[256] = {};
    const bool bRead = std::fgets(acLine, sizeof(acLine), pPipe) != nullptr;
    pclose(pPipe);
    if (!bRead)
        return "<no output>";
    std::string sLine(acLine);
    return sLine.substr(0, sLine.find(' '));
}
} // namespace

// RFC 1321, appendix A.5.
TEST(Md5, RfcTestSuite)
{
    struct zSCase
    {
        const char* m_szText;
        const char* m_szDigest;
    };
    const zSCase aCases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(_Md5(rCase.m_szText), rCase.m_szDigest) << rCase.m_szText;

    // 56 bytes: the padding needs a second block.
    EXPECT_EQ(_Md5(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
    // The output is assigned, not appended to.
    zCTString<char> sOut("previous");
    zComputeMd5Hexa(zCTStr<char>("abc"), sOut);
    EXPECT_EQ(sOut, zCTStr<char>("900150983cd24fb0d6963f7d28e17f72"));
}

TEST(Md5, PiecewiseContextMatchesOneCall)
{
    std::mt19937 oRandom(5);
    std::string sText(5000, ' ');
    for (char& rcChar : sText)
        rcChar = char(oRandom());
    zCMd5Context oContext;
    for (zSizeT stDone = 0; stDone < sText.size();)
    {
        const zSizeT stPiece = std::min<zSizeT>(oRandom() % 150, sText.size() - stDone);
        oContext.AddBytes(sText.data() + stDone, zUInt32(stPiece));
        stDone += stPiece;
    }
    char acText[33];
    oContext.FinishHexa(acText);
    EXPECT_EQ(std::string(acText), _Md5(sText));
}

// FIPS 180-4 examples and the NIST long-message vector, through every path.
TEST(Sha256, FipsVectors)
{
    struct zSCase
    {
        std::string m_sText;
        const char* m_szDigest;
    };
    const zSCase aCases[] = {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrs"
         "mnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        // 55, 56 and 64 bytes: the count fits the last block, spills, and follows a full block.
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    };
    for (const auto& [szPath, pfCompress] : _Sha256Paths())
        for (const zSCase& rCase : aCases)
            EXPECT_EQ(_Sha256(rCase.m_sText, pfCompress), rCase.m_szDigest)
                << szPath << ", " << rCase.m_sText.size() << " bytes";
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(_Sha256(rCase.m_sText), rCase.m_szDigest) << rCase.m_sText.size() << " bytes";
}

TEST(Sha256, NegativeLengthIsRefused)
{
    zUInt8 au8Digest[32];
    std::fill(std::begin(au8Digest), std::end(au8Digest), zUInt8(0xAB));
    zCExpectAssertions oExpect;
    zComputeSha256("abc", -1, au8Digest);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_iLength >= 0");
    for (const zUInt8 u8Byte : au8Digest)
        EXPECT_EQ(u8Byte, 0);
}

// A few megabytes of random bytes against the system's own tools, run on a
// temporary file.
TEST(Digests, MatchCoreutilsOnALargeBuffer)
{
    std::mt19937 oRandom(17);
    std::string sData(5 * 1024 * 1024 + 37, ' ');
    for (char& rcChar : sData)
        rcChar = char(oRandom());

    const char* szTemp = std::getenv("TMPDIR");
    std::string sFolder = std::string(szTemp != nullptr && szTemp[0] != 0 ? szTemp : "/tmp") + "/zDigestTestXXXXXX";
    ASSERT_NE(mkdtemp(sFolder.data()), nullptr);
    const std::string sPath = sFolder + "/data.bin";
    FILE* pFile = std::fopen(sPath.c_str(), "wb");
    ASSERT_NE(pFile, nullptr);
    const bool bWritten = std::fwrite(sData.data(), 1, sData.size(), pFile) == sData.size();
    std::fclose(pFile);
    const std::string sMd5 = _RunDigestCommand("md5sum", sPath);
    const std::string sSha256 = _RunDigestCommand("sha256sum", sPath);
    std::remove(sPath.c_str());
    rmdir(sFolder.c_str());
    ASSERT_TRUE(bWritten);

    EXPECT_EQ(_Md5(sData), sMd5);
    EXPECT_EQ(_Sha256(sData), sSha256);
    for (const auto& [szPath, pfCompress] : _Sha256Paths())
        EXPECT_EQ(_Sha256(sData, pfCompress), sSha256) << szPath;
}
