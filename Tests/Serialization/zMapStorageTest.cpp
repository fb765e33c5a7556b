// Key/value maps held by value in serialized objects: the pairs in list order,
// loading into a map that held pairs, a map whose data ends early, and the one
// class all map storages save as.

#include "zSerializationTestRoundTrip.h"

#include "Kernel/zErrorStatus.h"
#include "Serialization/zCSerializationChangeInfo.h"
#include "Serialization/zCTMapStorage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

class zCTestMapHolder : public zISerializable
{
    zMETA_CLASS(zCTestMapHolder, zISerializable, 4200300) public : zCStatus
                                                                   Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_mFloats, "floats").IsFailure() ||
            a_rSerializer.SerializeValue(m_mVectors, "vectors").IsFailure() ||
            a_rSerializer.SerializeValue(m_mColors, "colors").IsFailure() ||
            a_rSerializer.SerializeValue(m_mNames, "names").IsFailure() ||
            a_rSerializer.SerializeValue(m_mIds, "ids").IsFailure() ||
            a_rSerializer.SerializeValue(m_iAfter, "after").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }

    zCTMapStorage<float, float> m_mFloats;
    zCTMapStorage<float, zCVec2> m_mVectors;
    zCTMapStorage<float, zCColor> m_mColors;
    zCTMapStorage<zCTString<char>, bool> m_mNames;
    zCTMapStorage<zUInt32, bool> m_mIds;
    zInt32 m_iAfter = 0;
};

namespace
{
template <class K, class V>
std::vector<std::pair<K, V>> _Pairs(const zCTMap<K, V>& a_rMap)
{
    std::vector<std::pair<K, V>> vPairs;
    for (const auto& rPair : a_rMap.GetPairs())
        vPairs.emplace_back(rPair.m_tKey, rPair.m_tValue);
    return vPairs;
}

// Pairs appended in the order given, whatever the key order.
template <class K, class V>
void _Append(zCTMap<K, V>& a_rMap, const K& a_rtKey, const V& a_rtValue)
{
    auto& rPair = a_rMap._AddLastUnordered();
    rPair.m_tKey = a_rtKey;
    rPair.m_tValue = a_rtValue;
}

std::string _TakeError()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return sText.GetBuffer();
}
} // namespace

TEST(MapStorageTest, PairsComeBackInListOrderAndReplaceThoseHeld)
{
    zCTestMapHolder oSaved;
    _Append(oSaved.m_mFloats, 1.0f, 2.0f);
    _Append(oSaved.m_mFloats, 0.5f, 3.0f);
    _Append(oSaved.m_mVectors, 0.25f, zCVec2(1.5f, -2.0f));
    _Append(oSaved.m_mColors, -1.0f, zCColor(0.25f, 0.5f, 0.75f, 1.0f));
    _Append(oSaved.m_mNames, zCTString<char>("open"), true);
    _Append(oSaved.m_mNames, zCTString<char>(""), false);
    oSaved.m_iAfter = 17;
    const auto fCheck = [&](const zCTestMapHolder& a_rLoaded)
    {
        const std::vector<std::pair<float, float>> vExpected{{1.0f, 2.0f}, {0.5f, 3.0f}};
        EXPECT_EQ(_Pairs(a_rLoaded.m_mFloats), vExpected);
        ASSERT_EQ(a_rLoaded.m_mVectors.GetCount(), 1u);
        EXPECT_EQ(a_rLoaded.m_mVectors.FindByKey(0.25f)->m_fY, -2.0f);
        ASSERT_EQ(a_rLoaded.m_mColors.GetCount(), 1u);
        EXPECT_TRUE(*a_rLoaded.m_mColors.FindByKey(-1.0f) == zCColor(0.25f, 0.5f, 0.75f, 1.0f));
        ASSERT_EQ(a_rLoaded.m_mNames.GetCount(), 2u);
        EXPECT_TRUE(*a_rLoaded.m_mNames.FindByKey(zCTString<char>("open")));
        EXPECT_FALSE(*a_rLoaded.m_mNames.FindByKey(zCTString<char>("")));
        EXPECT_TRUE(a_rLoaded.m_mIds.IsEmpty());
        EXPECT_EQ(a_rLoaded.m_iAfter, 17);
    };
    _zRoundTripBothFormats(oSaved, fCheck);

    // A map that holds pairs before loading ends with the saved ones alone.
    zCMemoryBinaryStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oSaved, oStream).IsSuccess());
    zCTestMapHolder oLoaded;
    _Append(oLoaded.m_mFloats, 9.0f, 9.0f);
    oLoaded.m_mIds.Add(4, true);
    ASSERT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oStream).IsSuccess());
    fCheck(oLoaded);
}

TEST(MapStorageTest, DataEndingInsideThePairsLeavesTheMapEmpty)
{
    zCTestMapHolder oSaved;
    _Append(oSaved.m_mIds, 0x11111111u, true);
    _Append(oSaved.m_mIds, 0x22222222u, false);
    _Append(oSaved.m_mIds, 0x33333333u, true);
    zCMemoryBinaryStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oSaved, oStream).IsSuccess());
    // Cut the data where the third key starts.
    const zUInt32 uThirdKey = 0x33333333u;
    const auto& rvContent = oStream.m_vContent;
    zUInt32 uCut = 0;
    while (uCut + 4 <= rvContent.GetLength() && std::memcmp(&rvContent[uCut], &uThirdKey, 4) != 0)
        ++uCut;
    ASSERT_LT(uCut + 4, rvContent.GetLength());
    oStream._SetContentLength(uCut);

    zCTestMapHolder oLoaded;
    oLoaded.m_mIds.Add(5, true);
    EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oStream).IsFailure());
    EXPECT_NE(_TakeError().find("Error reading key of element 2/3"), std::string::npos);
    EXPECT_TRUE(oLoaded.m_mIds.IsEmpty());
}

TEST(MapStorageTest, EveryInstanceSavesAsTheOneMapStorageClass)
{
    zCTMapStorage<float, float> mFloats;
    zCTMapStorage<zCTString<char>, bool> mNames;
    EXPECT_EQ(mFloats.GetMetaClassId(), 32651106u);
    EXPECT_EQ(mNames.GetMetaClassId(), 32651106u);
    EXPECT_EQ(&mNames.GetMetaClass(), &zGetMetaClass<zIMapStorage>());
    EXPECT_STREQ(mFloats.GetMetaClass().GetName().GetBuffer(), "zIMapStorage");

    zCTString<char> sRecorded("zCTMapStorageOfSomethingElse");
    const zCTStr<char> sExpected("zIMapStorage");
    zSClassInfo oVersion{3, 4};
    zInt iSkip = 2;
    zCSerializationChangeInfo oInfo(nullptr, &sRecorded, &sExpected, &oVersion, &iSkip);
    EXPECT_TRUE(mFloats.HandleSerializationChange(oInfo));
    EXPECT_STREQ(sRecorded.GetBuffer(), "zIMapStorage");
    EXPECT_EQ(iSkip, 3);
}
