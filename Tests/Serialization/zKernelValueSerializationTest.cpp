// Kernel value types (colours, unique ids, full type ids, dates, versions, hash
// ids, bit vectors, shared strings, variants) and the easing enumeration saved
// and loaded through both formats, their layouts and their load errors.

#include "zSerializationTestRoundTrip.h"

#include "Serialization/zSTSerialize.h"

#include "Files/zCMemoryBinaryStream.h"
#include "Kernel/zErrorStatus.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

class zCTestKernelValues : public zISerializable
{
    zMETA_CLASS(zCTestKernelValues, zISerializable, 4200130) public : zCStatus
                                                                      Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_oColor, "color").IsFailure() ||
            a_rSerializer.SerializeValue(m_oColor4u, "color4u").IsFailure() ||
            a_rSerializer.SerializeValue(m_oUniqueId, "id").IsFailure() ||
            a_rSerializer.SerializeValue(m_oFullId, "fullid").IsFailure() ||
            a_rSerializer.SerializeValue(m_iAfter, "after").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }

    zCColor m_oColor;
    zCColor4u m_oColor4u;
    zCUniqueId m_oUniqueId;
    zCMetaTypeFullId m_oFullId;
    zInt32 m_iAfter = 0;
};

TEST(KernelValueSerializationTest, ValuesComeBackEqualInBothFormats)
{
    zCTestKernelValues oSaved;
    oSaved.m_oColor = zCColor(0.25f, 0.5f, 0.75f, 1.0f);
    oSaved.m_oColor4u = zCColor4u(1, 2, 254, 255);
    oSaved.m_oUniqueId = zCUniqueId(0x12345678u, 0xFFFFFFFFu, 0, 42);
    oSaved.m_oFullId.Append(77, false);
    oSaved.m_oFullId.Append(0xFFFFFFF0u, true);
    oSaved.m_iAfter = -9;
    const auto fCheck = [&](const zCTestKernelValues& a_rLoaded)
    {
        EXPECT_TRUE(a_rLoaded.m_oColor == oSaved.m_oColor);
        EXPECT_EQ(a_rLoaded.m_oColor4u.GetPacked(), oSaved.m_oColor4u.GetPacked());
        EXPECT_TRUE(a_rLoaded.m_oUniqueId == oSaved.m_oUniqueId);
        EXPECT_TRUE(a_rLoaded.m_oFullId == oSaved.m_oFullId);
        EXPECT_EQ(a_rLoaded.m_oFullId.GetLength(), 2u);
        EXPECT_EQ(a_rLoaded.m_iAfter, -9);
    };
    _zRoundTripBothFormats(oSaved, fCheck);
}

namespace
{
std::string _TakeError()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return sText.GetBuffer();
}
} // namespace

class zCTestKernelValues2 : public zISerializable
{
    zMETA_CLASS(zCTestKernelValues2, zISerializable, 4200131) public : zCStatus
                                                                       Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_oDate, "date").IsFailure() ||
            a_rSerializer.SerializeValue(m_oVersion, "version").IsFailure() ||
            a_rSerializer.SerializeValue(m_oHash, "hash").IsFailure() ||
            a_rSerializer.SerializeValue(m_oBits, "bits").IsFailure() ||
            a_rSerializer.SerializeValue(m_sShared, "shared").IsFailure() ||
            a_rSerializer.SerializeValue(m_sSharedWide, "sharedw").IsFailure() ||
            a_rSerializer.SerializeValue(m_vInt, "vint").IsFailure() ||
            a_rSerializer.SerializeValue(m_vText, "vtext").IsFailure() ||
            a_rSerializer.SerializeValue(m_vEmpty, "vempty").IsFailure() ||
            a_rSerializer.SerializeValue(m_eEase, "ease").IsFailure() ||
            a_rSerializer.SerializeValue(m_iAfter, "after").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }

    zCDate m_oDate;
    zCVersion m_oVersion{};
    zCHashId m_oHash;
    zCBitsVector m_oBits;
    zCTSharedString<char> m_sShared;
    zCTSharedString<wchar_t> m_sSharedWide;
    zCVariant m_vInt;
    zCVariant m_vText;
    zCVariant m_vEmpty;
    zSEase::EType m_eEase = zSEase::InSine;
    zInt32 m_iAfter = 0;
};

namespace
{
void _Fill(zCTestKernelValues2& a_rObject)
{
    a_rObject.m_oDate = zCDate(2026, 12, 17, 4, 13, 45, 59, 999);
    a_rObject.m_oVersion = zCVersion{1, 16};
    a_rObject.m_oHash.SetName("Some/Hashed Name");
    a_rObject.m_oBits.AddT(zUInt32(0x1A5), 9);
    a_rObject.m_sShared = zCTSharedString<char>(zCTStr<char>("shared text"));
    a_rObject.m_sSharedWide = zCTSharedString<wchar_t>(zCTStr<wchar_t>(L"wide \u00e9 text"));
    a_rObject.m_vInt.SetCopy(zInt32(-77));
    a_rObject.m_vText.SetCopy(zCTString<char>("in a variant"));
    a_rObject.m_eEase = zSEase::Linear;
    a_rObject.m_iAfter = 5;
}
} // namespace

TEST(KernelValueSerializationTest, DatesVersionsHashIdsBitsSharedStringsVariantsAndEasingsComeBack)
{
    zCTestKernelValues2 oSaved;
    _Fill(oSaved);
    const auto fCheck = [&](const zCTestKernelValues2& a_rLoaded)
    {
        EXPECT_EQ(zMemEq(&a_rLoaded.m_oDate.m_u16Year, &oSaved.m_oDate.m_u16Year, 8 * sizeof(zUInt16)), true);
        EXPECT_EQ(a_rLoaded.m_oVersion.m_u16Major, 1);
        EXPECT_EQ(a_rLoaded.m_oVersion.m_u16Minor, 16);
        EXPECT_STREQ(a_rLoaded.m_oHash.GetName().GetBuffer(), "Some/Hashed Name");
        EXPECT_EQ(a_rLoaded.m_oHash.GetId(), oSaved.m_oHash.GetId());
        EXPECT_EQ(a_rLoaded.m_oBits.GetBitsCount(), 9u);
        EXPECT_EQ(a_rLoaded.m_oBits.GetT<zUInt32>(0, 9), 0x1A5u);
        EXPECT_TRUE(a_rLoaded.m_sShared == oSaved.m_sShared);
        EXPECT_EQ(a_rLoaded.m_sShared.GetData(), oSaved.m_sShared.GetData()) << "interned again";
        EXPECT_TRUE(a_rLoaded.m_sSharedWide == oSaved.m_sSharedWide);
        ASSERT_TRUE(a_rLoaded.m_vInt.IsConstructed());
        EXPECT_TRUE(a_rLoaded.m_vInt.IsCopy());
        EXPECT_EQ(a_rLoaded.m_vInt.GetValue<zInt32>(), -77);
        ASSERT_TRUE(a_rLoaded.m_vText.IsConstructed());
        EXPECT_STREQ(a_rLoaded.m_vText.GetValue<zCTString<char>>().GetBuffer(), "in a variant");
        EXPECT_FALSE(a_rLoaded.m_vEmpty.IsConstructed());
        EXPECT_EQ(a_rLoaded.m_eEase, zSEase::Linear);
        EXPECT_EQ(a_rLoaded.m_iAfter, 5);
    };
    _zRoundTripBothFormats(oSaved, fCheck);
}

TEST(KernelValueSerializationTest, TextLayoutOfTheValues)
{
    zCTestKernelValues2 oSaved;
    _Fill(oSaved);
    _zExpectSavedTextParts(oSaved, {
                                       "{\nu|=2026\nu|=12\nu|=4\nu|=17\nu|=13\nu|=45\nu|=59\nu|=999\n",
                                       "u|m_u16Major=1\nu|m_u16Minor=16\ns|=Some/Hashed Name\n",
                                       "// zCBitsVector\nu|BitsCount=9\nBytes(bin)=LEN 2 ",
                                       "u|=0\nu|=11\nu|=",
                                       "s|Buffer=shared text\nu|=0\nu|=11\nu|=",
                                       "zCStringW|Buffer\n",
                                       // Version, has-value, the full id (1 part: int, flag off), the value.
                                       "u|=0\nb|=1\nu|=1\nu|=8\nb|=0\ni|Value=-77\n",
                                       // The empty variant, then the easing kind as an int.
                                       "u|=0\nb|=0\ni|=30\ni|after=5\n",
                                   });
}

// Loads the saved text of a default object after one edit, and hands the result
// and the error to a check.
template <class F>
void _LoadEdited(const char* a_szFind, const char* a_szReplace, const F& a_fCheck)
{
    zCTestKernelValues2 oSaved;
    _Fill(oSaved);
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oSaved, sText).IsSuccess());
    std::string sEdited = sText.GetBuffer();
    const std::size_t uAt = sEdited.find(a_szFind);
    ASSERT_NE(uAt, std::string::npos) << a_szFind;
    sEdited.replace(uAt, std::strlen(a_szFind), a_szReplace);
    zCTestKernelValues2 oLoaded;
    _Fill(oLoaded);
    oLoaded.m_eEase = zSEase::OutBounce;
    const bool bLoaded = zISerializable::PasteInstanceFromString(zCTStr<char>(sEdited.c_str()), oLoaded).IsSuccess();
    a_fCheck(oLoaded, bLoaded, bLoaded ? std::string() : _TakeError());
}

TEST(KernelValueSerializationTest, BadValuesInTextFailOrLoadAsTold)
{
    struct zSCase
    {
        const char* m_szFind;
        const char* m_szReplace;
        const char* m_szError; // null: loads
    };
    const zSCase aCases[] = {
        {"i|=30\n", "i|=31\n", "Enum loaded value (31) is out of enum range [0..31["},
        {"i|=30\n", "i|=-1\n", "Error loading enum value for zSEase::EType"},
        {"i|=30\n", "i|=29\n", nullptr},
        // A full id no class has.
        {"u|=1\nu|=8\nb|=0\ni|Value", "u|=1\nu|=4242\nb|=0\ni|Value", "No metaclass found for full id 4242"},
        // Composite ids that match no registered type: a vector without its
        // second part, a buffer of an unknown element, a flag the class lacks.
        {"u|=1\nu|=8\nb|=0\ni|Value", "u|=2\nu|=17615500\nb|=0\nu|=8\nb|=0\ni|Value",
         "No metaclass found for full id 17615500 8"},
        {"u|=1\nu|=8\nb|=0\ni|Value", "u|=3\nu|=17615495\nb|=0\nu|=17615506\nb|=0\nu|=4242\nb|=0\ni|Value",
         "No metaclass found for full id 17615495 17615506 4242"},
        {"u|=1\nu|=8\nb|=0\ni|Value", "u|=1\nu|=8\nb|=1\ni|Value", "No metaclass found for full id"},
        {"u|=1\nu|=8\nb|=0\ni|Value", "u|=9\nu|=8\nb|=0\ni|Value", "Error loading full id"},
        {"u|=1\nu|=8\nb|=0\ni|Value", "u|=0\ni|Value", "No metaclass found for full id \n"},
        {"u|BitsCount=9\n", "u|BitsCount=4000000000\n", "Error loading bits vector : Size too big (4000000000 > "},
        {"u|=0\nu|=11\nu|=", "u|=0\nu|=4294967295\nu|=", "Error loading shared string : Size too big"},
        {"s|Buffer=shared text\n", "s|Buffer=shared text that is longer\n", "Error loading buffer"},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szReplace);
        _LoadEdited(rCase.m_szFind, rCase.m_szReplace,
                    [&](const zCTestKernelValues2& a_rLoaded, bool a_bLoaded, const std::string& a_sError)
                    {
                        EXPECT_EQ(a_bLoaded, rCase.m_szError == nullptr);
                        if (rCase.m_szError != nullptr)
                        {
                            EXPECT_NE(a_sError.find(rCase.m_szError), std::string::npos) << a_sError;
                        }
                        if (std::strcmp(rCase.m_szFind, "i|=30\n") == 0)
                        {
                            EXPECT_EQ(a_rLoaded.m_eEase, a_bLoaded ? zSEase::InOutBounce : zSEase::OutBounce);
                        }
                    });
    }
}

// No bits leave a bit vector as it was; an empty shared string clears the one
// loaded into; an empty variant leaves the variant as it was.
TEST(KernelValueSerializationTest, EmptyValuesLoadedIntoFilledOnes)
{
    zCTestKernelValues2 oEmpty;
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oEmpty, sText).IsSuccess());
    EXPECT_NE(std::string(sText.GetBuffer()).find("u|BitsCount=0\nu|=0\nu|=0\nu|=0\nu|=0\nu|=0\nb|=0\n"),
              std::string::npos)
        << sText.GetBuffer();
    zCTestKernelValues2 oLoaded;
    _Fill(oLoaded);
    ASSERT_TRUE(zISerializable::PasteInstanceFromString(sText, oLoaded).IsSuccess());
    EXPECT_EQ(oLoaded.m_oBits.GetBitsCount(), 9u);
    EXPECT_TRUE(oLoaded.m_sShared.IsEmpty());
    EXPECT_EQ(oLoaded.m_sShared.GetData(), nullptr);
    EXPECT_TRUE(oLoaded.m_sSharedWide.IsEmpty());
    EXPECT_EQ(oLoaded.m_vInt.GetValue<zInt32>(), -77);
    EXPECT_TRUE(oLoaded.m_oHash.GetName().IsEmpty());
    EXPECT_EQ(oLoaded.m_oHash.GetId(), 0u);
}

// Every cut of a binary save fails cleanly, and a forged bit count or shared
// string length fails before anything of its size is allocated.
TEST(KernelValueSerializationTest, CutAndForgedBinaryDataFails)
{
    zCTestKernelValues2 oSaved;
    _Fill(oSaved);
    zCMemoryBinaryStream oGood;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oSaved, oGood).IsSuccess());
    const zCTBuffer<const zUInt8> vBytes = oGood.GetUnreadContent();
    for (zUInt uLength = 0; uLength < vBytes.GetLength(); ++uLength)
    {
        zCMemoryBinaryStream oCut;
        oCut.Write(vBytes.GetBuffer(), uLength);
        zCTestKernelValues2 oLoaded;
        EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oCut).IsFailure()) << uLength;
        _TakeError();
    }
    const std::string sBytes(reinterpret_cast<const char*>(vBytes.GetBuffer()), vBytes.GetLength());
    const auto _Forge = [&](zUInt32 a_uFind, zUInt32 a_uReplace, const char* a_szError)
    {
        std::string sForged = sBytes;
        const std::size_t uAt = sForged.find(std::string(reinterpret_cast<const char*>(&a_uFind), 4));
        ASSERT_NE(uAt, std::string::npos);
        std::memcpy(&sForged[uAt], &a_uReplace, 4);
        zCMemoryBinaryStream oForged;
        oForged.Write(sForged.data(), sForged.size());
        zCTestKernelValues2 oLoaded;
        EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oForged).IsFailure());
        const std::string sError = _TakeError();
        EXPECT_NE(sError.find(a_szError), std::string::npos) << sError;
    };
    // The bit count 9 is the first 9 after the hash id; the shared length 11 the first 11.
    _Forge(9, 0xFFFFFFF0u, "Error loading bits vector : Size too big");
    _Forge(11, 0xFFFFFFF0u, "Error loading shared string : Size too big");
}

// A colour travels as its reflected channels; a type without a text-serialization
// access cannot be saved in a variant.
TEST(KernelValueSerializationTest, VariantsOfClassValues)
{
    zCTestKernelValues2 oSaved;
    oSaved.m_vInt.SetCopy(zCColor(0.5f, 0.25f, 0.125f, 1.0f));
    _zRoundTripBothFormats(oSaved,
                           [](const zCTestKernelValues2& a_rLoaded)
                           {
                               ASSERT_TRUE(a_rLoaded.m_vInt.IsConstructed());
                               EXPECT_TRUE(a_rLoaded.m_vInt.GetValue<zCColor>() == zCColor(0.5f, 0.25f, 0.125f, 1.0f));
                           });
    oSaved.m_vInt.SetCopy(zCUniqueId(1, 2, 3, 4));
    zCTString<char> sText;
    {
        // The dependency walk meets the failure first.
        zCExpectAssertions oExpect;
        EXPECT_TRUE(zISerializable::CopyInstanceToString(oSaved, sText).IsFailure());
        EXPECT_TRUE(oExpect.Has("Parsing of the main object failed"));
    }
    const std::string sError = _TakeError();
    EXPECT_NE(sError.find("No API zITextSerializationAccess found on type zCUniqueId"), std::string::npos) << sError;
}
