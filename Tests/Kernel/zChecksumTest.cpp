#include "Kernel/zCChecksumBuilder.h"
#include "Kernel/zCGfxId.h"
#include "Kernel/zCHashId.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>
#include <vector>
#include <zlib.h>

namespace
{
std::vector<zUInt8> _RandomBytes(zSizeT a_stCount, zUInt32 a_uSeed)
{
    std::mt19937 oRandom(a_uSeed);
    std::vector<zUInt8> vu8Bytes(a_stCount);
    for (zUInt8& ru8Byte : vu8Bytes)
        ru8Byte = zUInt8(oRandom());
    return vu8Bytes;
}

zUInt32 _ZlibCrc32(const zUInt8* a_pu8Bytes, zSizeT a_stLength)
{
    return zUInt32(crc32(0, a_pu8Bytes, uInt(a_stLength)));
}
} // namespace

TEST(Crc32, MatchesZlibOnRandomBuffers)
{
    const std::vector<zUInt8> vu8Bytes = _RandomBytes(1 << 20, 7);
    std::mt19937 oRandom(11);
    // Short lengths walk every tail of the sliced and the folded paths; long ones
    // every alignment of the folded blocks.
    for (zUInt uCase = 0; uCase < 1200; ++uCase)
    {
        const zUInt32 uOffset = oRandom() % 64;
        const zUInt32 uLength = uCase < 1000 ? uCase % 300 : oRandom() % (vu8Bytes.size() - 64);
        const zUInt8* pu8Start = vu8Bytes.data() + uOffset;
        const zUInt32 uExpected = _ZlibCrc32(pu8Start, uLength);
        ASSERT_EQ(zComputeCrc32(pu8Start, uLength), uExpected) << uOffset << " " << uLength;
        ASSERT_EQ(~_zCrc32::UpdateSliced(~0u, pu8Start, uLength), uExpected) << uOffset << " " << uLength;
        if (_zCrc32::HasFolding())
        {
            ASSERT_EQ(~_zCrc32::UpdateFolded(~0u, pu8Start, uLength), uExpected) << uOffset << " " << uLength;
        }
    }
    // A running register continues across pieces.
    const zUInt32 uFirst = _zCrc32::Update(~0u, vu8Bytes.data(), 1000);
    EXPECT_EQ(~_zCrc32::Update(uFirst, vu8Bytes.data() + 1000, 5000), _ZlibCrc32(vu8Bytes.data(), 6000));
}

TEST(Crc32, CheckValuesAndTheFirstBuildFromManyThreads)
{
    // Threads race for the tables before anything else in this test computes.
    std::vector<zUInt32> vuResults(8);
    std::vector<std::thread> voThreads;
    for (zUInt uThread = 0; uThread < vuResults.size(); ++uThread)
        voThreads.emplace_back([&vuResults, uThread] { vuResults[uThread] = zComputeCrc32("123456789", 9); });
    for (std::thread& rThread : voThreads)
        rThread.join();
    for (const zUInt32 uResult : vuResults)
        EXPECT_EQ(uResult, 0xCBF43926u);
    EXPECT_EQ(zComputeCrc32("abc", 3), 0x352441C2u);
    EXPECT_EQ(zComputeCrc32("", 0), 0u);
}

TEST(ChecksumBuilder, FoldsBuffersAndValues)
{
    zCChecksumBuilder oBuilder;
    EXPECT_EQ(oBuilder.m_uChecksum, 0u);
    oBuilder.AddString(zCTStr<char>(""));
    EXPECT_EQ(oBuilder.m_uChecksum, 0u);
    oBuilder.AddString(zCTStr<char>("abc"));
    EXPECT_EQ(oBuilder.m_uChecksum, 0x32C40A2Du);
    EXPECT_EQ(oBuilder.m_uChecksum, zChecksumCombine(0, 0x352441C2u));

    // The combination interleaves the bytes of the state and of the value.
    const zUInt8 au8Interleaved[8] = {0x78, 0xEF, 0x56, 0xCD, 0x34, 0xAB, 0x12, 0x89};
    EXPECT_EQ(zChecksumCombine(0x12345678u, 0x89ABCDEFu), _ZlibCrc32(au8Interleaved, 8));
    oBuilder.AddUInt(42);
    EXPECT_EQ(oBuilder.m_uChecksum, zChecksumCombine(0x32C40A2Du, 42));

    zCExpectAssertions oExpect;
    zCChecksumBuilder oEmpty;
    oEmpty.AddBuffer("x", 0);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uLength > 0");
}

TEST(ChecksumBuilder, Crc64AndScrambler)
{
    // The catalogued check value of CRC-64/REDIS, and the shared strings' key.
    EXPECT_EQ(zComputeCrc64("123456789", 9), 0xE9C6D914C4B8D9CAull);
    EXPECT_EQ(zComputeCrc64("shared", 6), zCTStr<char>("shared").ComputeCrc64());
    EXPECT_EQ(zComputeCrc64("", 0), 0u);

    std::vector<zUInt8> vu8Bytes = _RandomBytes(600, 3);
    const std::vector<zUInt8> vu8Original = vu8Bytes;
    EXPECT_EQ(zScrambleBuffer(vu8Bytes.data(), 600, 0x1FE), 600u);
    for (zUInt uIndex = 0; uIndex < 600; ++uIndex)
        ASSERT_EQ(vu8Bytes[uIndex], zUInt8(vu8Original[uIndex] ^ zUInt8(0x1FE + uIndex))) << uIndex;
    zScrambleBuffer(vu8Bytes.data(), 600, 0x1FE);
    EXPECT_EQ(vu8Bytes, vu8Original);
}

// Ids are stored in data and compared across runs: these must never change.
// (References computed with zlib's CRC-32.)
TEST(HashId, KnownIdsAreStable)
{
    struct zSCase
    {
        const char* m_szName;
        zUInt32 m_uId;
        zUInt32 m_uInsensitiveId;
    };
    const zSCase aCases[] = {
        {"abc", 0x32C40A2D, 0x32C40A2D},
        {"a", 0xD1F68427, 0xD1F68427},
        {"General", 0xA27C5E7D, 0xE0782AA0},
        {"zCHashId", 0x40390C4F, 0xCD44C939},
        {"Idle", 0xC3D0DFF9, 0x38C29BA7},
        {"Position", 0x173256D3, 0x20D8F029},
        {"DiffuseColor", 0x7797F667, 0x233649F7},
        {"Speed", 0xF2278BE2, 0x39F71975},
        {"EngineSettings.ini", 0xF9506E57, 0x8F3879EC},
        {"KrumbsResources\\Levels\\Hub.level.ot", 0x9CDC5241, 0x2822F598},
    };
    for (const zSCase& rCase : aCases)
    {
        const zCTStr<char> sName(rCase.m_szName);
        EXPECT_EQ(zCHashId::BuildId(sName, 0), rCase.m_uId) << rCase.m_szName;
        EXPECT_EQ(zCHashId::BuildId(sName, 1), rCase.m_uInsensitiveId) << rCase.m_szName;
        EXPECT_EQ(zCGfxId::BuildId(sName), rCase.m_uId) << rCase.m_szName;
    }
    EXPECT_EQ(zCHashId::BuildId(zCTStr<char>("Abc"), 1), 0x32C40A2Du);
    EXPECT_EQ(zCHashId::BuildId(zCTStr<char>("ABC"), 1), 0x32C40A2Du);
}

TEST(HashId, ConstructionAndNames)
{
    const char* szLiteralText = "DiffuseColor";
    const zCHashId oLiteral("DiffuseColor");
    EXPECT_EQ(oLiteral.GetId(), 0x7797F667u);
    EXPECT_TRUE(oLiteral.GetName().IsConst()); // references the literal
    EXPECT_EQ(oLiteral.GetName(), zCTStr<char>(szLiteralText));

    const zCGfxId oGfx("DiffuseColor");
    EXPECT_EQ(oGfx.GetId(), 0x7797F667u);
    EXPECT_TRUE(oGfx.GetName().IsConst());
    EXPECT_EQ(zCGfxId("").GetId(), 0u);

    std::string sPath = "Levels\\HUB.level.ot";
    const zCHashId oInsensitive{zCTStr<char>(sPath.c_str())};
    sPath[0] = 'X'; // the name was copied
    EXPECT_EQ(oInsensitive.GetName(), zCTStr<char>("Levels\\HUB.level.ot"));
    EXPECT_EQ(oInsensitive.GetId(), zCHashId::BuildId(zCTStr<char>("levels\\hub.level.ot"), 0));

    zCHashId oId;
    EXPECT_EQ(oId.GetId(), 0u);
    oId.SetName(zCTStr<char>("Idle"));
    EXPECT_EQ(oId.GetId(), 0xC3D0DFF9u);
    EXPECT_FALSE(oId.GetName().IsConst());
    oId.SetNameInsensitive(zCTStr<char>("IDLE"));
    EXPECT_EQ(oId.GetId(), 0x38C29BA7u);
    oId.Reset();
    EXPECT_EQ(oId.GetId(), 0u);
    EXPECT_EQ(oId.GetName().GetLength(), 0u);
    EXPECT_TRUE(oId.GetName().IsConst());
}

TEST(HashId, LengthLimitsAndLongInsensitiveNames)
{
    const std::string sMax(Z_MAX_HASHID_LENGTH, 'n');
    const std::string sOver(Z_MAX_HASHID_LENGTH + 1, 'n');
    zCHashId oId;
    oId.SetName(zCTStr<char>(sMax.c_str()));
    EXPECT_EQ(oId.GetId(), zChecksumCombine(0, _ZlibCrc32(reinterpret_cast<const zUInt8*>(sMax.data()), sMax.size())));

    {
        zCExpectAssertions oExpect;
        oId.SetName(zCTStr<char>(sOver.c_str()));
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "a_sName.GetLength() <= Z_MAX_HASHID_LENGTH");
        EXPECT_EQ(oExpect[0].m_sExpanded, "a_sName.GetLength() <= 1024");
        EXPECT_EQ(oId.GetName().GetLength(), Z_MAX_HASHID_LENGTH + 1); // hashed anyway
    }

    // Longer than the lower-casing buffer: still the id of the lower-cased bytes.
    std::string sLong;
    for (zUInt uIndex = 0; uIndex < 3000; ++uIndex)
        sLong += char('A' + uIndex % 26);
    std::string sLower = sLong;
    for (char& rcChar : sLower)
        rcChar = char(rcChar - 'A' + 'a');
    EXPECT_EQ(zCHashId::BuildId(zCTStr<char>(sLong.c_str()), 1), zCHashId::BuildId(zCTStr<char>(sLower.c_str()), 0));
}

TEST(HashId, EmptyAndZeroIds)
{
    zCExpectAssertions oExpect;
    EXPECT_EQ(zCHashId::BuildId(zCTStr<char>(""), 0), 0u);
    EXPECT_EQ(zCHashId::BuildId(zCTStr<char>(), 1), 0u);
    EXPECT_EQ(zCGfxId::BuildId(zCTStr<char>()), 0u);
    EXPECT_EQ(oExpect.Count(), 0u);

    // A name forged so that its checksum comes out 0.
    const zCTStr<char> sZero("zero150_[,Es");
    EXPECT_EQ(zCHashId::BuildId(sZero, 0), 0u);
    EXPECT_EQ(zCGfxId::BuildId(sZero), 0u);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "uId != zUInt(0)");
    EXPECT_EQ(oExpect[1].m_sExpanded, "(uId) != (zUInt(0))");
    EXPECT_EQ(oExpect[1].Operand("uId"), "0");
    EXPECT_EQ(oExpect[1].Operand("zUInt(0)"), "0");
}

TEST(HashId, UnterminatedLiteralIsRefused)
{
    const char acName[4] = {'a', 'b', 'c', 'd'};
    zCExpectAssertions oExpect;
    const zCHashId oId(acName);
    const zCGfxId oGfx(acName);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_acBuffer[t_stLength - 1] == 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_acBuffer[t_stLength - 1] == 0");
    EXPECT_EQ(oId.GetId(), 0u);
    EXPECT_EQ(oGfx.GetName().GetLength(), 0u);
}
