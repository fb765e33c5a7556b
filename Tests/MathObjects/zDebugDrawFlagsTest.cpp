#include "MathObjects/zCDebugDrawFlagsMgr.h"

#include "../Serialization/zSerializationTestRoundTrip.h"
#include "Reflection/zCRecSubject.h"
#include "Reflection/zIBufferMetaClass.h"
#include "Reflection/zICollectionAccess.h"
#include "Reflection/zIMetaAdapter.h"
#include "Reflection/zIMetaAttribute.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrorText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string Str(const zCTString<char>& a_rsVal)
{
    return std::string(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}

constexpr zInt c_iA = 11, c_iB = 22, c_iC = 33;
} // namespace

TEST(DebugDrawFlags, RegisterFindAndQuery)
{
    zCDebugDrawFlagsMgr oMgr;
    EXPECT_FALSE(oMgr.IsFlagActive(c_iA));
    EXPECT_EQ(oMgr.FindFlag(c_iA), nullptr);
    zUInt uIndex = 77;
    EXPECT_EQ(oMgr._FindFlag(c_iA, uIndex), nullptr);
    EXPECT_EQ(uIndex, 77u);

    zCDebugDrawFlag& rFlag = oMgr.RegisterFlag(c_iA, zCTStr<char>("Light"), zCTStr<char>("Editor\\Icon\\x.png"));
    EXPECT_FALSE(rFlag.m_bActive);
    EXPECT_EQ(Str(rFlag.m_sLabel), "Light");
    EXPECT_EQ(Str(rFlag.m_sIcon), "Editor\\Icon\\x.png");
    EXPECT_TRUE(oMgr.IsFlagRegistered(c_iA));
    EXPECT_FALSE(oMgr.IsFlagActive(c_iA));
    rFlag.m_bActive = true;
    EXPECT_TRUE(oMgr.IsFlagActive(c_iA));

    oMgr.RegisterFlag(c_iB, zCTStr<char>("Sound"), zCTStr<char>(""));
    EXPECT_EQ(oMgr._FindFlag(c_iB, uIndex), &oMgr.m_vFlags[1]);
    EXPECT_EQ(uIndex, 1u);
    EXPECT_EQ(oMgr.GetFlagId(oMgr.m_vFlags[1]), c_iB);

    // A topic is registered once.
    zCExpectAssertions oExpect;
    oMgr.RegisterFlag(c_iA, zCTStr<char>("Light"), zCTStr<char>("Editor\\Icon\\x.png"));
    EXPECT_TRUE(oExpect.Has("rFlag.m_sLabel.IsEmpty()"));
    EXPECT_TRUE(oExpect.Has("rFlag.m_sIcon.IsEmpty()"));
    EXPECT_EQ(oMgr.m_vFlags.GetLength(), 2u);
}

namespace
{
// The states of a user's settings: A on, B off.
std::string _SavedSettings(zCTVector<zUInt8>* a_pvBinary = nullptr)
{
    zCDebugDrawFlagsMgr oSaved;
    oSaved.RegisterFlag(c_iA, zCTStr<char>("A"), zCTStr<char>("a.png")).m_bActive = true;
    oSaved.RegisterFlag(c_iB, zCTStr<char>("B"), zCTStr<char>("b.png"));
    if (a_pvBinary != nullptr)
    {
        EXPECT_TRUE(zISerializable::CopyInstanceToMemory(oSaved, *a_pvBinary).IsSuccess());
    }
    zCTString<char> sText;
    EXPECT_TRUE(zISerializable::CopyInstanceToString(oSaved, sText).IsSuccess());
    return sText.GetBuffer();
}

} // namespace

TEST(DebugDrawFlags, LoadedStatesMergeWithTheRegistrationsBeforeOrAfter)
{
    zCTVector<zUInt8> vBinary;
    const std::string sText = _SavedSettings(&vBinary);
    for (const bool bBinary : {false, true})
    {
        SCOPED_TRACE(bBinary ? "binary" : "text");
        zCDebugDrawFlagsMgr oMgr;
        oMgr.RegisterFlag(c_iB, zCTStr<char>("B"), zCTStr<char>("b.png")).m_bActive = true;
        oMgr.RegisterFlag(c_iC, zCTStr<char>("C"), zCTStr<char>("")).m_bActive = true;
        ASSERT_TRUE((bBinary ? zISerializable::PasteInstanceFromMemory(vBinary, oMgr)
                             : zISerializable::PasteInstanceFromString(zCTStr<char>(sText.c_str()), oMgr))
                        .IsSuccess());
        // B keeps its registration and takes the saved state; C, not in the data,
        // keeps its own; A waits unlabelled for its registration.
        ASSERT_EQ(oMgr.m_viFlagIdentifiers.GetLength(), 3u);
        EXPECT_EQ(Str(oMgr.FindFlag(c_iB)->m_sLabel), "B");
        EXPECT_EQ(Str(oMgr.FindFlag(c_iB)->m_sIcon), "b.png");
        EXPECT_FALSE(oMgr.IsFlagActive(c_iB));
        EXPECT_TRUE(oMgr.IsFlagActive(c_iC));
        EXPECT_EQ(oMgr.m_viFlagIdentifiers[2], c_iA);
        EXPECT_TRUE(oMgr.IsFlagActive(c_iA));
        EXPECT_FALSE(oMgr.IsFlagRegistered(c_iA));

        oMgr.RegisterFlag(c_iA, zCTStr<char>("A"), zCTStr<char>("a.png"));
        EXPECT_TRUE(oMgr.IsFlagRegistered(c_iA));
        EXPECT_TRUE(oMgr.IsFlagActive(c_iA));
        EXPECT_EQ(oMgr.m_vFlags.GetLength(), 3u);
    }
}

TEST(DebugDrawFlags, SavingKeepsIdsAndStatesOnly)
{
    const std::string sText = _SavedSettings();
    EXPECT_EQ(sText.find("a.png"), std::string::npos) << sText;
    EXPECT_EQ(sText.find("\"A\""), std::string::npos) << sText;
    EXPECT_NE(sText.find("=11\n"), std::string::npos) << sText;
    EXPECT_NE(sText.find("=22\n"), std::string::npos) << sText;
    zCDebugDrawFlagsMgr oEmpty;
    _zRoundTripBothFormats(oEmpty,
                           [](const zCDebugDrawFlagsMgr& a_rLoaded)
                           {
                               EXPECT_EQ(a_rLoaded.m_viFlagIdentifiers.GetLength(), 0u);
                               EXPECT_EQ(a_rLoaded.m_vFlags.GetLength(), 0u);
                           });
}

TEST(DebugDrawFlags, DataThatPairsNoFlagWithAnIdIsRefusedWhole)
{
    std::string sText = _SavedSettings();
    // The second vector loses its second flag.
    const std::size_t stLength = sText.rfind("Vector.Length=2");
    ASSERT_NE(stLength, std::string::npos) << sText;
    sText[stLength + 14] = '1';
    zCDebugDrawFlagsMgr oMgr;
    oMgr.RegisterFlag(c_iB, zCTStr<char>("B"), zCTStr<char>("")).m_bActive = true;
    EXPECT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(sText.c_str()), oMgr).IsFailure());
    EXPECT_NE(zTakeErrorText().find("Debug draw flags: 2 ids for 1 flags"), std::string::npos);
    EXPECT_EQ(oMgr.m_vFlags.GetLength(), 1u);
    EXPECT_TRUE(oMgr.IsFlagActive(c_iB));

    // An id stored twice takes its last state, once.
    std::string sTwice = _SavedSettings();
    const std::size_t stB = sTwice.find("=22\n");
    ASSERT_NE(stB, std::string::npos);
    sTwice.replace(stB, 4, "=11\n");
    zCDebugDrawFlagsMgr oTwice;
    ASSERT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(sTwice.c_str()), oTwice).IsSuccess());
    EXPECT_EQ(oTwice.m_vFlags.GetLength(), 1u);
    EXPECT_FALSE(oTwice.IsFlagActive(c_iA));
}

TEST(DebugDrawFlags, ReflectedWithTheirVectorsAndTheChangeListener)
{
    // Ids, labels and versions are in the registration table of the module.
    const zIMetaClass& rFlag = zGetMetaClass<zCDebugDrawFlag>();
    const zIMetaClass& rMgr = zGetMetaClass<zCDebugDrawFlagsMgr>();
    ASSERT_NE(rFlag.FindAttribute(264420867, false), nullptr);
    EXPECT_EQ(Str(zCTString<char>(rFlag.FindAttribute(264420867, false)->GetName())), "m_bActive");
    const zIMetaAttribute* pFlags = rMgr.FindAttribute(264504211, false);
    ASSERT_NE(pFlags, nullptr);
    EXPECT_EQ(Str(zCTString<char>(pFlags->GetName())), "m_vFlags");

    // The buffer class of the flags and the vector's collection adapter.
    const zIMetaClass& rBuffer = zGetMetaClass<zCTBuffer<zCDebugDrawFlag>>();
    EXPECT_EQ(zCTBufferMetaClass<zCDebugDrawFlag>::ms_pMetaClass, &rBuffer);
    zCMetaTypeFullId oFullId;
    rBuffer.AppendFullId(oFullId);
    ASSERT_EQ(oFullId.GetLength(), 2u);
    EXPECT_EQ(oFullId.GetValue(0), 17615495u);
    EXPECT_EQ(oFullId.GetValue(1), 264420754u);
    const zIMetaClass& rVector = zGetMetaClass<zCTVector<zCDebugDrawFlag>>();
    ASSERT_NE(rVector.GetAdapters().GetLength(), 0u);
    const zIMetaAdapter* pAdapter = rVector.GetAdapters().GetFirstNode();
    EXPECT_EQ(pAdapter->GetAccessClass(), &zGetMetaClass<zICollectionAccess>());
    EXPECT_EQ(Str(zCTString<char>(pAdapter->GetName())), "<unnamed meta adapter>");

    // An edit of the flags through reflection reaches the singleton's listener.
    zCDebugDrawFlagsMgr& rSingle = zCDebugDrawFlagsMgr::GrabSingle();
    zUInt32 uCode = 0;
    auto oListener = [&uCode](const zCRecSubject&, const zCRecSubject&, zUInt32 a_uCode) { uCode = a_uCode; };
    rSingle.m_oOnFlagsChanged = zCDebugDrawFlagsMgr::zCFlagsChangedCall::FromFunctor(oListener);
    zCRecSubject oRoot;
    oRoot.Set(&rSingle, rMgr, nullptr, nullptr, zIMetaField::mc_uInvalidIndex);
    zCRecSubject oFlags;
    oFlags.Set(zCVariant(), nullptr, const_cast<zIMetaAttribute*>(pFlags), zIMetaField::mc_uInvalidIndex);
    oRoot.BuildFieldChild(oFlags);
    oFlags.NotifyChange(7);
    EXPECT_EQ(uCode, 7u);
    rSingle.m_oOnFlagsChanged = zCDebugDrawFlagsMgr::zCFlagsChangedCall();
    oFlags.NotifyChange(8);
    EXPECT_EQ(uCode, 7u);
    oRoot.RemoveAllChildren();
}

TEST(DebugDrawFlags, UnregisterAndClear)
{
    zCDebugDrawFlagsMgr oMgr;
    oMgr.RegisterFlag(c_iA, zCTStr<char>("A"), zCTStr<char>(""));
    oMgr.RegisterFlag(c_iB, zCTStr<char>("B"), zCTStr<char>(""));
    oMgr.RegisterFlag(c_iC, zCTStr<char>("C"), zCTStr<char>("c.png")).m_bActive = true;

    oMgr.UnregisterFlag(c_iB);
    oMgr.UnregisterFlag(99); // absent: ignored
    ASSERT_EQ(oMgr.m_viFlagIdentifiers.GetLength(), 2u);
    EXPECT_EQ(oMgr.m_viFlagIdentifiers[0], c_iA);
    EXPECT_EQ(oMgr.m_viFlagIdentifiers[1], c_iC);
    EXPECT_EQ(Str(oMgr.m_vFlags[1].m_sLabel), "C");
    EXPECT_EQ(Str(oMgr.m_vFlags[1].m_sIcon), "c.png");
    EXPECT_TRUE(oMgr.IsFlagActive(c_iC));
    EXPECT_FALSE(oMgr.IsFlagActive(c_iB));

    oMgr.Clear();
    EXPECT_EQ(oMgr.m_viFlagIdentifiers.GetLength(), 0u);
    EXPECT_EQ(oMgr.m_vFlags.GetLength(), 0u);
    EXPECT_FALSE(oMgr.IsFlagActive(c_iA));
}

TEST(DebugDrawFlags, UnequalLengthsAreReportedAndNotReadPast)
{
    zCDebugDrawFlagsMgr oMgr;
    oMgr.m_viFlagIdentifiers.AddCopy(c_iA);
    zCExpectAssertions oExpect;
    EXPECT_EQ(oMgr.FindFlag(c_iA), nullptr);
    ASSERT_GE(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_viFlagIdentifiers.GetLength() == m_vFlags.GetLength()");
    EXPECT_EQ(oExpect[0].Operand("m_viFlagIdentifiers.GetLength()"), "1");
}

TEST(DebugDrawFlags, BuiltInTopicsInTheSingleton)
{
    ASSERT_TRUE(zCDebugDrawFlagsMgr::HasSingle());
    zCDebugDrawFlagsMgr& rMgr = zCDebugDrawFlagsMgr::GrabSingle();
    rMgr.Clear();
    zInitTermBuiltInDebugDrawFlags(true);
    ASSERT_EQ(rMgr.m_vFlags.GetLength(), 12u);
    EXPECT_EQ(rMgr.m_viFlagIdentifiers[0], zDebugDrawFlagIds::WorldOBox);
    EXPECT_EQ(Str(rMgr.m_vFlags[0].m_sLabel), "WorldOBox");
    EXPECT_TRUE(rMgr.m_vFlags[0].m_sIcon.IsEmpty());
    const zCDebugDrawFlag* pLight = rMgr.FindFlag(264442689);
    ASSERT_NE(pLight, nullptr);
    EXPECT_EQ(Str(pLight->m_sLabel), "Light");
    EXPECT_EQ(Str(pLight->m_sIcon), "Editor\\Icon\\icon_omnilight.png");
    EXPECT_EQ(rMgr.m_viFlagIdentifiers[11], 347379273);
    EXPECT_EQ(Str(rMgr.m_vFlags[11].m_sLabel), "HeightMap Limiter");
    EXPECT_FALSE(rMgr.IsFlagActive(zDebugDrawFlagIds::Detector));

    zInitTermBuiltInDebugDrawFlags(false);
    EXPECT_EQ(rMgr.m_vFlags.GetLength(), 0u);
    EXPECT_EQ(rMgr.m_viFlagIdentifiers.GetLength(), 0u);
}
