// The quantizers in both formats: each quantizer on its own, buffers of vectors
// as codes of a given or a fitted quantizer, and the data a load refuses.

#include "zSerializationTestRoundTrip.h"

#include "Math/zCA16B15NormalQuantizer.h"
#include "Math/zCVecLinearQuantizer.h"
#include "Serialization/zISerializer.h"
#include "Support/zTestErrorText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The three quantizers, each on its own.
class zCTestQuantizers : public zISerializable
{
    zMETA_CLASS(zCTestQuantizers, zISerializable, 4200510) public : zCStatus
                                                                    Serialize(zISerializer& a_rSerializer) override
    {
        if (m_oFloat.Serialize(a_rSerializer, "").IsFailure() || m_oVec2.Serialize(a_rSerializer, "").IsFailure() ||
            m_oVec3.Serialize(a_rSerializer, "").IsFailure())
            return zFailure;
        return m_oNormal.Serialize(a_rSerializer, "");
    }

    zCFloatQuantizer m_oFloat;
    zCVec2LinearQuantizer m_oVec2;
    zCVec3LinearQuantizer m_oVec3;
    zCA16B15NormalQuantizer m_oNormal;
};

// A count, then the vectors as codes: of the given quantizer, or fitted to them.
template <class t_Vec, class T, bool t_bAutoCalibrated>
class zCTTestCodes : public zISerializable
{
public:
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        zUInt32 uCount = m_vVectors.GetLength();
        if (a_rSerializer.Serialize(uCount, "count").IsFailure())
            return zFailure;
        if (a_rSerializer.IsLoading())
            m_vVectors.Resize(uCount);
        if constexpr (t_bAutoCalibrated)
            return zCTVecLinearQuantizer<t_Vec>::template SerializeQuantizedAutoCalibrated<T>(a_rSerializer,
                                                                                              m_vVectors);
        else
            return m_oQuantizer.template SerializeQuantized<T>(a_rSerializer, m_vVectors);
    }

    zCTVecLinearQuantizer<t_Vec> m_oQuantizer;
    zCTVector<t_Vec> m_vVectors;
};

// While m_bLayout is set, reads and writes field by field what a fitted 2D buffer of
// 16-bit codes stores.
class zCTestAutoCodes16 : public zCTTestCodes<zCVec2, zUInt16, true>
{
    zMETA_CLASS(zCTestAutoCodes16, zISerializable, 4200511) public : zCStatus
                                                                     Serialize(zISerializer& a_rSerializer) override
    {
        if (!m_bLayout)
            return zCTTestCodes::Serialize(a_rSerializer);
        // Saving writes what was read, whatever its quantizer says.
        zUInt32 uCount = m_vu16Codes.GetLength() / 2;
        if (a_rSerializer.Serialize(uCount, "count").IsFailure() ||
            m_oQuantizer.Serialize(a_rSerializer, "").IsFailure())
            return zFailure;
        m_vu16Codes.Resize(uCount * 2);
        return a_rSerializer.Serialize(m_vu16Codes.GetBuffer(), uCount * 2 * 2, "Buff");
    }

    bool m_bLayout = false;
    zCTVector<zUInt16> m_vu16Codes;
};
class zCTestAutoCodes8 : public zCTTestCodes<zCVec3, zUInt8, true>
{
    zMETA_CLASS(zCTestAutoCodes8, zISerializable, 4200512)
};
class zCTestAutoCodes32 : public zCTTestCodes<zCVec3, zUInt32, true>
{
    zMETA_CLASS(zCTestAutoCodes32, zISerializable, 4200513)
};
class zCTestCodes8 : public zCTTestCodes<zCVec2, zUInt8, false>
{
    zMETA_CLASS(zCTestCodes8, zISerializable, 4200514)
};

TEST(QuantizerSerialization, EachQuantizerComesBackWithItsStepsRebuilt)
{
    zCTestQuantizers oSaved;
    oSaved.m_oFloat.Set(zCFloatQuantizerCalibration(0.0f, 1.0f), 256);
    oSaved.m_oVec2.Set(zCVec2QuantizerCalibration(zCVec2(0.0f, -1.0f), zCVec2(10.0f, 1.0f)), 11, 3);
    oSaved.m_oVec3.Set(zCVec3QuantizerCalibration(zCVec3(-1.0f, -2.0f, 3.0f), zCVec3(1.0f, 2.0f, 3.0f)), 1000);
    oSaved.m_oNormal.Set(2, 0);
    _zRoundTripBothFormats(oSaved,
                           [](const zCTestQuantizers& a_rLoaded)
                           {
                               EXPECT_EQ(a_rLoaded.m_oFloat.GetValMax(), 255u);
                               EXPECT_FLOAT_EQ(a_rLoaded.m_oFloat.GetQuantum(), 1.0f / 255.0f);
                               EXPECT_EQ(a_rLoaded.m_oFloat.GetInvQuantum(), 255.0f);
                               EXPECT_EQ(a_rLoaded.m_oFloat.Quantize(0.5f), 128u);
                               EXPECT_EQ(a_rLoaded.m_oVec2.GetAxis(0).GetQuantum(), 1.0f);
                               EXPECT_EQ(a_rLoaded.m_oVec2.GetAxis(1).GetValMax(), 2u);
                               EXPECT_EQ(a_rLoaded.m_oVec2.GetAxis(1).GetRangeMin(), -1.0f);
                               EXPECT_EQ(a_rLoaded.m_oVec3.GetAxis(1).GetRangeMax(), 2.0f);
                               // A flat axis has no step.
                               EXPECT_EQ(a_rLoaded.m_oVec3.GetAxis(2).GetQuantum(), 0.0f);
                               EXPECT_EQ(a_rLoaded.m_oVec3.GetAxis(2).GetValMax(), 999u);
                               EXPECT_EQ(a_rLoaded.m_oNormal.GetAComponent(), 2u);
                               EXPECT_EQ(a_rLoaded.m_oNormal.GetBComponent(), 0u);
                               EXPECT_EQ(a_rLoaded.m_oNormal.GetCComponent(), 1u);
                           });
    // Positional: a version byte, then the fields, no names.
    _zExpectSavedTextParts(oSaved,
                           {"{\nuc|=0\nf|=0\nf|=1\nu|=255\nuc|=0\nuc|=0\nf|=0\nf|=10\n", "uc|=0\nuc|=2\nuc|=0\n}"});
}

TEST(QuantizerSerialization, AFittedBufferStoresItsRangesAndTheExtremeCodes)
{
    zCTestAutoCodes16 oSaved;
    oSaved.m_vVectors.AddCopy(zCVec2(0.0f, 0.0f));
    oSaved.m_vVectors.AddCopy(zCVec2(1.0f, 2.0f));
    _zRoundTripBothFormats(oSaved,
                           [](const zCTestAutoCodes16& a_rLoaded)
                           {
                               ASSERT_EQ(a_rLoaded.m_vVectors.GetLength(), 2u);
                               EXPECT_EQ(a_rLoaded.m_vVectors[0], zCVec2(0.0f, 0.0f));
                               EXPECT_EQ(a_rLoaded.m_vVectors[1], zCVec2(1.0f, 2.0f));
                           });
    zCMemoryBinaryStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oSaved, oStream).IsSuccess());
    zCTestAutoCodes16 oLayout;
    oLayout.m_bLayout = true;
    ASSERT_TRUE(zISerializable::LoadContentFromBinaryStream(oLayout, oStream).IsSuccess());
    EXPECT_EQ(oLayout.m_oQuantizer.GetAxis(0).GetRangeMax(), 1.0f);
    EXPECT_EQ(oLayout.m_oQuantizer.GetAxis(1).GetRangeMin(), 0.0f);
    EXPECT_EQ(oLayout.m_oQuantizer.GetAxis(1).GetRangeMax(), 2.0f);
    EXPECT_EQ(oLayout.m_oQuantizer.GetAxis(1).GetValMax(), 65534u);
    const std::vector<zUInt16> vCodes(oLayout.m_vu16Codes.GetBuffer(), oLayout.m_vu16Codes.GetBuffer() + 4);
    EXPECT_EQ(vCodes, (std::vector<zUInt16>{0, 0, 65534, 65534}));
}

TEST(QuantizerSerialization, BuffersComeBackWithinHalfAStepForEveryCodeSize)
{
    zCTestAutoCodes8 oBytes;
    zCTestAutoCodes32 oWords;
    for (int iIndex = 0; iIndex < 50; ++iIndex)
    {
        const zCVec3 v3Val(float(iIndex) * 0.37f, -float(iIndex % 7), 100.0f + float(iIndex * iIndex));
        oBytes.m_vVectors.AddCopy(v3Val);
        oWords.m_vVectors.AddCopy(v3Val);
    }
    auto Check = [](const zCTVector<zCVec3>& a_rvSaved, const zCTVector<zCVec3>& a_rvLoaded, float a_fSteps)
    {
        ASSERT_EQ(a_rvLoaded.GetLength(), a_rvSaved.GetLength());
        for (zUInt uIndex = 0; uIndex < a_rvSaved.GetLength(); ++uIndex)
        {
            EXPECT_NEAR(a_rvLoaded[uIndex].m_fX, a_rvSaved[uIndex].m_fX, 49.0f * 0.37f / a_fSteps) << uIndex;
            EXPECT_NEAR(a_rvLoaded[uIndex].m_fY, a_rvSaved[uIndex].m_fY, 6.0f / a_fSteps) << uIndex;
            EXPECT_NEAR(a_rvLoaded[uIndex].m_fZ, a_rvSaved[uIndex].m_fZ, 2401.0f / a_fSteps) << uIndex;
        }
    };
    _zRoundTripBothFormats(oBytes, [&](const zCTestAutoCodes8& a_rLoaded)
                           { Check(oBytes.m_vVectors, a_rLoaded.m_vVectors, 2.0f * 254.0f); });
    // 32-bit codes are as exact as the floats that compute them.
    _zRoundTripBothFormats(oWords, [&](const zCTestAutoCodes32& a_rLoaded)
                           { Check(oWords.m_vVectors, a_rLoaded.m_vVectors, 1.0e5f); });

    // An empty buffer stores an all-zero quantizer and no codes.
    zCTestAutoCodes32 oEmpty;
    _zRoundTripBothFormats(oEmpty,
                           [](const zCTestAutoCodes32& a_rLoaded) { EXPECT_EQ(a_rLoaded.m_vVectors.GetLength(), 0u); });
}

TEST(QuantizerSerialization, AGivenQuantizerStoresClampedCodes)
{
    zCTestCodes8 oSaved;
    oSaved.m_oQuantizer.Set(zCVec2QuantizerCalibration(zCVec2(0.0f, 0.0f), zCVec2(1.0f, 1.0f)), 256);
    oSaved.m_vVectors.AddCopy(zCVec2(0.5f, -5.0f));
    oSaved.m_vVectors.AddCopy(zCVec2(2.0f, 0.25f));
    auto Check = [](const zCTestCodes8& a_rLoaded)
    {
        ASSERT_EQ(a_rLoaded.m_vVectors.GetLength(), 2u);
        EXPECT_FLOAT_EQ(a_rLoaded.m_vVectors[0].m_fX, 128.0f / 255.0f);
        EXPECT_EQ(a_rLoaded.m_vVectors[0].m_fY, 0.0f);
        EXPECT_EQ(a_rLoaded.m_vVectors[1].m_fX, 1.0f);
        EXPECT_FLOAT_EQ(a_rLoaded.m_vVectors[1].m_fY, 64.0f / 255.0f);
    };
    // The quantizer is not stored: the loader reads with its own, set the same way.
    {
        zCMemoryTextStream oStream;
        ASSERT_TRUE(zISerializable::SaveContentToTextStream(oSaved, oStream).IsSuccess());
        zCTestCodes8 oLoaded;
        oLoaded.m_oQuantizer = oSaved.m_oQuantizer;
        ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oStream).IsSuccess());
        Check(oLoaded);
    }
    {
        zCMemoryBinaryStream oStream;
        ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oSaved, oStream).IsSuccess());
        zCTestCodes8 oLoaded;
        oLoaded.m_oQuantizer = oSaved.m_oQuantizer;
        ASSERT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oStream).IsSuccess());
        Check(oLoaded);
    }
}

TEST(QuantizerSerialization, DataThatNoQuantizerCouldWriteIsRefused)
{
    // Codes above the largest code of the stored quantizer.
    zCTestAutoCodes16 oSaved;
    oSaved.m_vVectors.AddCopy(zCVec2(0.0f, 0.0f));
    oSaved.m_vVectors.AddCopy(zCVec2(1.0f, 1.0f));
    zCMemoryBinaryStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oSaved, oStream).IsSuccess());
    zCTestAutoCodes16 oLayout;
    oLayout.m_bLayout = true;
    ASSERT_TRUE(zISerializable::LoadContentFromBinaryStream(oLayout, oStream).IsSuccess());
    oLayout.m_oQuantizer.Set(zCVec2QuantizerCalibration(zCVec2(0.0f, 0.0f), zCVec2(1.0f, 1.0f)), 100);
    zCMemoryBinaryStream oForged;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oLayout, oForged).IsSuccess());
    zCTestAutoCodes16 oLoaded;
    EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oForged).IsFailure());
    const std::string sError = zTakeErrorText();
    EXPECT_NE(sError.find("Quantized code 65534 above the largest code 99 of its axis"), std::string::npos) << sError;
    EXPECT_NE(sError.find("Error loading buffer"), std::string::npos) << sError;

    // Normal components that name no third one.
    zCTestQuantizers oQuantizers;
    std::string sText = _zExpectSavedTextParts(oQuantizers, {});
    const std::size_t stB = sText.rfind("uc|=1\n");
    ASSERT_NE(stB, std::string::npos) << sText;
    sText[stB + 4] = '0';
    zCMemoryTextStream oText;
    oText.m_sBuffer = sText.c_str();
    zCTestQuantizers oLoadedQuantizers;
    EXPECT_TRUE(zISerializable::LoadContentFromTextStream(oLoadedQuantizers, oText).IsFailure());
    const std::string sNormalError = zTakeErrorText();
    EXPECT_NE(sNormalError.find("Normal quantizer components 0 and 0 are not two of x, y, z"), std::string::npos)
        << sNormalError;
    EXPECT_EQ(oLoadedQuantizers.m_oNormal.GetBComponent(), 1u);
}

TEST(QuantizerSerialization, AMissingBlockLeavesTheBufferAsItWas)
{
    zCTestAutoCodes16 oSaved;
    oSaved.m_vVectors.AddCopy(zCVec2(3.0f, 4.0f));
    oSaved.m_vVectors.AddCopy(zCVec2(5.0f, 6.0f));
    zCMemoryBinaryStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oSaved, oStream).IsSuccess());
    // Cut inside the block of codes 0, 0, 65534, 65534.
    const std::string sBytes(reinterpret_cast<const char*>(oStream.m_vContent.GetBuffer()), oStream.GetContentLength());
    const std::size_t stCodes = sBytes.find(std::string("\0\0\0\0\xFE\xFF\xFE\xFF", 8));
    ASSERT_NE(stCodes, std::string::npos);
    oStream._SetContentLength(zUInt32(stCodes + 6));
    zCTestAutoCodes16 oLoaded;
    EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oStream).IsFailure());
    EXPECT_NE(zTakeErrorText().find("Error loading buffer"), std::string::npos);
    ASSERT_EQ(oLoaded.m_vVectors.GetLength(), 2u);
    EXPECT_EQ(oLoaded.m_vVectors[0], zCVec2(0.0f, 0.0f));
    EXPECT_EQ(oLoaded.m_vVectors[1], zCVec2(0.0f, 0.0f));
}
