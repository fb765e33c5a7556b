// Containers saved and loaded through both formats: the entry names, the
// legacy block form, size limits, and hand-made or forged data.

#include "zSerializationTestRoundTrip.h"

#include "Files/zCMemoryBinaryStream.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zSTSerialize.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

class zCTestContainers : public zISerializable
{
    zMETA_CLASS(zCTestContainers, zISerializable, 4200140) public : zCStatus
                                                                    Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_vfValues, "values").IsFailure() ||
            a_rSerializer.SerializeValue(m_mRamp, "ramp").IsFailure() ||
            a_rSerializer.SerializeValue(m_aoColors, "colors").IsFailure() ||
            a_rSerializer.SerializeValue(m_iAfter, "after").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }

    zCTVector<float> m_vfValues;
    zCTIndexVector<float, zCColor> m_mRamp;
    zCColor m_aoColors[3];
    zInt32 m_iAfter = 0;
};

namespace
{
std::string _TakeError()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return sText.GetBuffer();
}

void _Fill(zCTestContainers& a_rObject)
{
    a_rObject.m_vfValues.AddCopy(1.5f);
    a_rObject.m_vfValues.AddCopy(-2.0f);
    a_rObject.m_mRamp.AddCopy(0.25f, zCColor(0.0f, 0.5f, 1.0f, 1.0f));
    a_rObject.m_mRamp.AddCopy(0.75f, zCColor(1.0f, 0.0f, 0.0f, 0.5f));
    a_rObject.m_aoColors[1] = zCColor(0.0f, 0.0f, 0.0f, 0.0f);
    a_rObject.m_iAfter = 7;
}
} // namespace

// Saving writes the fixed entry names; pairs and colour channels are unnamed, and
// a comment follows each native array element.
TEST(ContainerSerializationTest, SavedEntriesCarryTheirFixedNames)
{
    zCTestContainers oSaved;
    _Fill(oSaved);
    _zExpectSavedTextParts(
        oSaved, {
                    "{\nu|Vector.Length=2\nf|Vector[0]=1.5\nf|Vector[1]=-2\n",
                    "\nu|Vector.Length=2\nf|=0.25\nf|=0\nf|=0.5\nf|=1\nf|=1\nf|=0.75\nf|=1\nf|=0\nf|=0\nf|=0.5\n",
                    "\nu|Array.Length=3\nf|=1\nf|=1\nf|=1\nf|=1\n//",
                    "//\ni|after=7\n}",
                });
    _zRoundTripBothFormats(oSaved,
                           [&](const zCTestContainers& a_rLoaded)
                           {
                               ASSERT_EQ(a_rLoaded.m_vfValues.GetLength(), 2u);
                               EXPECT_EQ(a_rLoaded.m_vfValues[1], -2.0f);
                               ASSERT_EQ(a_rLoaded.m_mRamp.GetLength(), 2u);
                               EXPECT_TRUE(a_rLoaded.m_mRamp[1].m_tValue == oSaved.m_mRamp[1].m_tValue);
                               EXPECT_TRUE(a_rLoaded.m_aoColors[1] == oSaved.m_aoColors[1]);
                               EXPECT_EQ(a_rLoaded.m_iAfter, 7);
                           });
}

namespace
{
constexpr const char* c_szWhite = "f|=1\nf|=1\nf|=1\nf|=1\n";

// Hand-made text of one zCTestContainers: the three containers' entries as given.
std::string _Text(const std::string& a_sVector, const std::string& a_sRamp, const std::string& a_sArray)
{
    return "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=2\n*Class0=zISerializable[1941868](1.0)\n"
           "*Class1=zCTestContainers[4200140](1.0)<[1941868]\n*Objects=0\nObject=C1\n{\n" +
           a_sVector + a_sRamp + a_sArray + "i|after=9\n}\n";
}
} // namespace

TEST(ContainerSerializationTest, HandMadeTextLoadsOrFailsWithItsLines)
{
    struct zSCase
    {
        const char* m_szTrace;
        std::string m_sText;
        const char* m_szError; // null: loads
        std::vector<float> m_vfValues;
    };
    const std::string sRamp0 = "u|=0\n", sArray0 = "u|=0\n";
    const zSCase aCases[] = {
        {"legacy block",
         _Text("u|=2864386321\ns|=zISerializable\nu|=1\nu|=0\nu|=2\nf|=3\nf|=4\nu|=2864390690\n", sRamp0, sArray0),
         nullptr,
         {3.0f, 4.0f}},
        {"legacy block of a class",
         _Text("u|=2864386321\ns|=zCFoo\nu|=1\nu|=0\ns|=zISerializable\nu|=1\nu|=0\nu|=1\nf|=5\nu|=2864390690\n",
               sRamp0, sArray0),
         nullptr,
         {5.0f}},
        {"empty", _Text("u|=0\n", sRamp0, sArray0), nullptr, {}},
        {"missing entry", _Text("u|=3\nf|=1\nf|=2\nf|=x\n", sRamp0, sArray0), "Error loading vector, entry 2/3", {}},
        {"too big",
         _Text("u|=1000001\n", sRamp0, sArray0),
         "Error loading vector : Size too big (1000001 > 1000000)",
         {}},
        {"all bits", _Text("u|=4294967295\n", sRamp0, sArray0), "Size too big (4294967295 > 1000000)", {}},
        {"negative", _Text("u|=-1\n", sRamp0, sArray0), "", {}},
        {"no count", _Text("u|=x\nu|=y\n", sRamp0, sArray0), "Error loading length", {}},
        {"pair without value", _Text("u|=0\n", "u|=1\nf|=0.5\n", sArray0), "Error 0 attribute loading", {}},
        {"array entry missing",
         _Text("u|=0\n", sRamp0, std::string("u|=3\n") + c_szWhite),
         "Error loading indexed object 1/3",
         {}},
        {"surplus entry missing",
         _Text("u|=0\n", sRamp0, std::string("u|=4\n") + c_szWhite + c_szWhite + c_szWhite),
         "Error skipping indexed object 3/4",
         {}},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szTrace);
        zCTestContainers oLoaded;
        _Fill(oLoaded);
        const zCStatus oStatus = zISerializable::PasteInstanceFromString(zCTStr<char>(rCase.m_sText.c_str()), oLoaded);
        EXPECT_EQ(oStatus.IsSuccess(), rCase.m_szError == nullptr)
            << (oStatus.IsFailure() && rCase.m_szError == nullptr ? _TakeError() : "");
        if (rCase.m_szError != nullptr)
        {
            const std::string sError = _TakeError();
            EXPECT_NE(sError.find(rCase.m_szError), std::string::npos) << sError;
            EXPECT_LE(oLoaded.m_vfValues.m_uAlloc, 3u);
            continue;
        }
        ASSERT_EQ(oLoaded.m_vfValues.GetLength(), rCase.m_vfValues.size());
        EXPECT_EQ(oLoaded.m_vfValues.m_uAlloc, rCase.m_vfValues.size());
        for (zUInt uIndex = 0; uIndex < rCase.m_vfValues.size(); ++uIndex)
            EXPECT_EQ(oLoaded.m_vfValues[uIndex], rCase.m_vfValues[uIndex]);
        EXPECT_EQ(oLoaded.m_mRamp.GetLength(), 0u);
        EXPECT_EQ(oLoaded.m_iAfter, 9);
    }
}

// Fewer stored array entries keep the elements after them, more are read and
// dropped; index vectors keep the stored order.
TEST(ContainerSerializationTest, ArraysOfOtherCountsAndUnsortedIndexVectors)
{
    const std::string sRamp = "u|=2\nf|=0.75\nf|=0\nf|=0\nf|=0\nf|=0\nf|=0.25\n" + std::string(c_szWhite);
    for (const zUInt uStored : {1u, 5u})
    {
        SCOPED_TRACE(uStored);
        std::string sArray = "u|=" + std::to_string(uStored) + "\nf|=0\nf|=0\nf|=1\nf|=0\n";
        for (zUInt uIndex = 1; uIndex < uStored; ++uIndex)
            sArray += "f|=0.5\nf|=0.5\nf|=0.5\nf|=0.5\n";
        zCTestContainers oLoaded;
        _Fill(oLoaded);
        ASSERT_TRUE(
            zISerializable::PasteInstanceFromString(zCTStr<char>(_Text("u|=0\n", sRamp, sArray).c_str()), oLoaded)
                .IsSuccess())
            << _TakeError();
        EXPECT_TRUE(oLoaded.m_aoColors[0] == zCColor(0.0f, 0.0f, 1.0f, 0.0f));
        const zCColor oSecond = uStored == 1 ? zCColor(0.0f, 0.0f, 0.0f, 0.0f) : zCColor(0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_TRUE(oLoaded.m_aoColors[1] == oSecond);
        EXPECT_EQ(oLoaded.m_iAfter, 9);
        ASSERT_EQ(oLoaded.m_mRamp.GetLength(), 2u);
        EXPECT_EQ(oLoaded.m_mRamp[0].m_tKey, 0.75f);
        EXPECT_EQ(oLoaded.m_mRamp[1].m_tKey, 0.25f);
    }
}

// A legacy block whose end marker is wrong fails the load with the marker found.
TEST(ContainerSerializationTest, WrongLegacyEndMarkerFailsTheLoad)
{
    zCTestContainers oLoaded;
    EXPECT_TRUE(
        zISerializable::PasteInstanceFromString(
            zCTStr<char>(
                _Text("u|=2864386321\ns|=zISerializable\nu|=1\nu|=0\nu|=1\nf|=3\nu|=7\n", "u|=0\n", "u|=0\n").c_str()),
            oLoaded)
            .IsFailure());
    const std::string sError = _TakeError();
    EXPECT_NE(sError.find("Error loading vector : end marker 7 instead of 2864390690"), std::string::npos) << sError;
}

// The binary limit is exact: 1000000 values load into a block of that count, one
// more fails before allocating; every cut of a small save fails cleanly.
TEST(ContainerSerializationTest, BinaryCountsAtTheLimitAndCutData)
{
    zCTestContainers oBig;
    oBig.m_vfValues.Resize(c_uSerializedElementsMax);
    oBig.m_vfValues[c_uSerializedElementsMax - 1] = 3.0f;
    zCMemoryBinaryStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oBig, oStream).IsSuccess());
    const zCTBuffer<const zUInt8> vBytes = oStream.GetUnreadContent();
    std::string sBytes(reinterpret_cast<const char*>(vBytes.GetBuffer()), vBytes.GetLength());
    {
        zCMemoryBinaryStream oCopy;
        oCopy.Write(sBytes.data(), sBytes.size());
        zCTestContainers oLoaded;
        ASSERT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oCopy).IsSuccess());
        ASSERT_EQ(oLoaded.m_vfValues.GetLength(), c_uSerializedElementsMax);
        EXPECT_EQ(oLoaded.m_vfValues.m_uAlloc, c_uSerializedElementsMax);
        EXPECT_EQ(oLoaded.m_vfValues[c_uSerializedElementsMax - 1], 3.0f);
    }
    const zUInt32 uCount = c_uSerializedElementsMax;
    const std::size_t uAt = sBytes.find(std::string(reinterpret_cast<const char*>(&uCount), 4));
    ASSERT_NE(uAt, std::string::npos);
    const zUInt32 uForged = c_uSerializedElementsMax + 1;
    std::memcpy(&sBytes[uAt], &uForged, 4);
    zCMemoryBinaryStream oForged;
    oForged.Write(sBytes.data(), sBytes.size());
    zCTestContainers oLoaded;
    EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oForged).IsFailure());
    EXPECT_NE(_TakeError().find("Error loading vector : Size too big (1000001 > 1000000)"), std::string::npos);
    EXPECT_EQ(oLoaded.m_vfValues.m_uAlloc, 0u);

    zCTestContainers oSmall;
    _Fill(oSmall);
    zCMemoryBinaryStream oGood;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oSmall, oGood).IsSuccess());
    const zCTBuffer<const zUInt8> vGood = oGood.GetUnreadContent();
    for (zUInt uLength = 0; uLength < vGood.GetLength(); ++uLength)
    {
        zCMemoryBinaryStream oCut;
        oCut.Write(vGood.GetBuffer(), uLength);
        zCTestContainers oCutLoaded;
        EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oCutLoaded, oCut).IsFailure()) << uLength;
        _TakeError();
    }
}
