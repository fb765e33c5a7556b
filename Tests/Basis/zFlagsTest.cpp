// Flag definitions, managers and sets: names and look-ups, the program-wide list
// of managers, the stored forms of managers and sets, presets and the
// performance-profile flags.

#include "Basis/zCFlagSetPerformanceProfileValue.h"
#include "Basis/zCObjectFlags.h"
#include "Files/zCMemoryTextStream.h"
#include "Serialization/zSTSerialize.h"
#include "Serialization/zSerializationTestRoundTrip.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"

#include <gtest/gtest.h>

#include <string>

class zCTestFlagsHolder : public zISerializable
{
    zMETA_CLASS(zCTestFlagsHolder, zISerializable, 4930001) public : zCStatus
                                                                     Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_oSet, "set").IsFailure() ||
            a_rSerializer.SerializeValue(m_iAfter, "after").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }

    zCObjectFlagSet m_oSet;
    zInt32 m_iAfter = 0;
};

namespace
{
std::string _Std(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

zCStatus _Load(zISerializable& a_rObject, const std::string& a_sText)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = zCTString<char>(a_sText.c_str());
    return zISerializable::LoadContentFromTextStream(a_rObject, oStream);
}

// A hand-made object flags manager holding a_uCount definitions named
// "Stored <i>", each with its second option set.
std::string _ManagerText(zUInt64 a_u64Count, zUInt a_uWritten)
{
    std::string sText = "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=4\n*Class0=zISerializable[1941868](1.0)\n"
                        "*Class1=zIFlagsMgr[339493421](1.0)<[1941868]\n"
                        "*Class2=zCObjectFlagsMgr[339497786](1.0)<[339493421]\n"
                        "*Class3=zCFlagDef[339500574](1.0)<[1941868]\n*Objects=0\nObject=C2\n{\nu|Array.Length=" +
                        std::to_string(a_u64Count) + "\n";
    for (zUInt uIndex = 0; uIndex < a_uWritten; ++uIndex)
        sText += "<array>[" + std::to_string(uIndex) + "]=C3\n{\ns|=Stored " + std::to_string(uIndex) +
                 "\nb|=0\nb|=1\nf|=0.5\nf|=0\nf|=0\nf|=1\n}\n";
    return sText + "}\n";
}

// The managers' scope: the program-wide list is built while one exists.
class FlagsMgr : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(zIFlagsMgr::GetGlobalList(), nullptr); }
    void TearDown() override { EXPECT_EQ(zIFlagsMgr::GetGlobalList(), nullptr); }
};
} // namespace

TEST_F(FlagsMgr, NamesFlagsAndFindsExactNamesOnly)
{
    zCObjectFlagsMgr oMgr;
    EXPECT_EQ(_Std(oMgr.GetFlagDef(0).m_sName), "Flag 0");
    EXPECT_EQ(_Std(oMgr.GetFlagDef(63).m_sName), "Flag 63");
    EXPECT_TRUE(oMgr.GetFlagDef(5).m_cColor == zCColor(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(oMgr.FindFlagIndex(zCTStrLiteral<char>("Flag 3")), 3u);

    // Two of one name: the lower index; a name in another letter case: none.
    oMgr.GrabFlagDef(40).m_sName = "Ground";
    oMgr.GrabFlagDef(9).m_sName = "Ground";
    EXPECT_EQ(oMgr.FindFlagIndex(zCTStrLiteral<char>("Ground")), 9u);
    EXPECT_EQ(oMgr.FindFlagIndex(zCTStrLiteral<char>("ground")), 0xFFFFFFFFu);
    EXPECT_EQ(oMgr.FindFlagIndex(zCTStrLiteral<char>("Groun")), 0xFFFFFFFFu);

    oMgr.GrabFlagDef(3).m_bFirstOption = true;
    oMgr.ClearFlagNames();
    for (zUInt uIndex = 0; uIndex < zIFlagsMgr::c_uFlagsCount; ++uIndex)
        EXPECT_TRUE(oMgr.GetFlagDef(uIndex).m_sName.IsEmpty()) << uIndex;
    EXPECT_EQ(oMgr.FindFlagIndex(zCTStrLiteral<char>("Flag 3")), 0xFFFFFFFFu);
    EXPECT_TRUE(oMgr.GetFlagDef(3).m_bFirstOption);
}

TEST_F(FlagsMgr, ListIsBuiltWhileAManagerExistsAndShutdownClearsEveryName)
{
    {
        zCObjectFlagsMgr oFirst;
        oFirst.GrabFlagDef(2).m_sName = "Water";
        zCObjectFlagsMgr oCopy(oFirst);
        ASSERT_NE(zIFlagsMgr::GetGlobalList(), nullptr);
        EXPECT_EQ(zIFlagsMgr::GetGlobalList()->GetLength(), 2u);
        EXPECT_EQ(zIFlagsMgr::GetGlobalList()->GetFirstNode(), &oCopy);
        EXPECT_EQ(_Std(oCopy.GetFlagDef(2).m_sName), "Water");

        _zBasisGlobalFunction(true);
        EXPECT_EQ(_Std(oFirst.GetFlagDef(2).m_sName), "Water");
        _zBasisGlobalFunction(false);
        EXPECT_TRUE(oFirst.GetFlagDef(2).m_sName.IsEmpty());
        EXPECT_TRUE(oCopy.GetFlagDef(0).m_sName.IsEmpty());
    }
    EXPECT_EQ(zIFlagsMgr::GetGlobalList(), nullptr);
    // Nothing to clear and nothing built.
    _zBasisGlobalFunction(false);
    zCObjectFlagsMgr oLater;
    ASSERT_NE(zIFlagsMgr::GetGlobalList(), nullptr);
    EXPECT_EQ(zIFlagsMgr::GetGlobalList()->GetLength(), 1u);
}

TEST_F(FlagsMgr, TheRegisteredInstanceLeavesItsSlotWithItsDestruction)
{
    EXPECT_FALSE(zCObjectFlagsMgr::HasSingle());
    {
        zCObjectFlagsMgr oMgr;
        oMgr.SetAsSingle();
        zCObjectFlagsMgr oOther;
        zCExpectAssertions oExpect;
        oOther.SetAsSingle();
        EXPECT_TRUE(oExpect.Has("rpSingle == 0"));
        EXPECT_EQ(zCObjectFlagsMgr::GetSinglePtr(), &oMgr);
    }
    EXPECT_FALSE(zCObjectFlagsMgr::HasSingle());
}

TEST_F(FlagsMgr, StoredDefinitionsBeyondSixtyFourAreDroppedAndMissingOnesKeepTheirs)
{
    struct zSCase
    {
        zUInt m_uStored;
        zUInt m_uLoaded;
    };
    for (const zSCase& rCase : {zSCase{10, 10}, zSCase{70, 64}, zSCase{64, 64}})
    {
        SCOPED_TRACE(rCase.m_uStored);
        zCObjectFlagsMgr oMgr;
        ASSERT_TRUE(_Load(oMgr, _ManagerText(rCase.m_uStored, rCase.m_uStored)).IsSuccess()) << zTakeErrorText();
        for (zUInt uIndex = 0; uIndex < zIFlagsMgr::c_uFlagsCount; ++uIndex)
        {
            const zCFlagDef& rDef = oMgr.GetFlagDef(uIndex);
            const bool bLoaded = uIndex < rCase.m_uLoaded;
            EXPECT_EQ(_Std(rDef.m_sName), (bLoaded ? "Stored " : "Flag ") + std::to_string(uIndex));
            EXPECT_EQ(rDef.m_bProfileDependent, bLoaded);
        }
        EXPECT_EQ(oMgr.HasProfileDependentFlag(), true);
    }
    zCObjectFlagsMgr oFresh;
    EXPECT_FALSE(oFresh.HasProfileDependentFlag());
}

TEST_F(FlagsMgr, SavesSixtyFourNamedDefinitionsAndRoundTrips)
{
    zCObjectFlagsMgr oMgr;
    oMgr.GrabFlagDef(7).m_sName = "Ladder";
    oMgr.GrabFlagDef(7).m_bFirstOption = true;
    oMgr.GrabFlagDef(7).m_cColor = zCColor(0.25f, 0.5f, 0.75f, 1.0f);
    _zExpectSavedTextParts(oMgr, {"u|Array.Length=64\n<array>[0]=C3\n{\ns|=Flag 0\nb|=0\nb|=0\n",
                                  "<array>[7]=C3\n{\ns|=Ladder\nb|=1\nb|=0\nf|=0.25\nf|=0.5\nf|=0.75\nf|=1\n}",
                                  "<array>[63]=C3"});
    _zRoundTripBothFormats(oMgr,
                           [](const zCObjectFlagsMgr& a_rLoaded)
                           {
                               EXPECT_EQ(_Std(a_rLoaded.GetFlagDef(7).m_sName), "Ladder");
                               EXPECT_TRUE(a_rLoaded.GetFlagDef(7).m_bFirstOption);
                               EXPECT_TRUE(a_rLoaded.GetFlagDef(7).m_cColor == zCColor(0.25f, 0.5f, 0.75f, 1.0f));
                               EXPECT_EQ(_Std(a_rLoaded.GetFlagDef(8).m_sName), "Flag 8");
                           });
}

// Bad data: an absurd count or a missing definition fails with its lines, and a
// definition of another class is refused.
TEST_F(FlagsMgr, ForgedFilesFailWithTheirErrorLines)
{
    struct zSCase
    {
        const char* m_szTrace;
        std::string m_sText;
        const char* m_szError;
    };
    std::string sWrongField = _ManagerText(1, 1);
    sWrongField.replace(sWrongField.find("b|=1"), 4, "s|=x");
    const zSCase aCases[] = {
        {"absurd count", _ManagerText(4294967295u, 64), "Error skipping indexed object 64/-1"},
        {"missing definition", _ManagerText(12, 11), "Error loading indexed object 11/64"},
        {"mistyped field", sWrongField, "Error 0 attribute loading"},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szTrace);
        zCObjectFlagsMgr oMgr;
        EXPECT_TRUE(_Load(oMgr, rCase.m_sText).IsFailure());
        const std::string sError = zTakeErrorText();
        EXPECT_NE(sError.find(rCase.m_szError), std::string::npos) << sError;
        EXPECT_NE(sError.find("Error loading parent class zIFlagsMgr"), std::string::npos) << sError;
    }
}

TEST(FlagSet, SetsBitsComparesAndRefusesIndexSixtyFour)
{
    zCObjectFlagSet oSet;
    oSet.SetFlag(0, true);
    oSet.SetFlag(63, true);
    EXPECT_EQ(oSet.GetMask(), 0x8000000000000001ull);
    zCObjectFlagSet oCopy(oSet);
    EXPECT_TRUE(oCopy == oSet);
    oCopy.SetFlag(0, false);
    EXPECT_TRUE(oCopy != oSet);
    EXPECT_TRUE(zCObjectFlagSet(0x8000000000000000ull) == oCopy);

    zCExpectAssertions oExpect;
    oSet.SetFlag(64, true);
    EXPECT_TRUE(oExpect.Has("a_uIndex < t_uBitsCount"));
    EXPECT_EQ(oSet.GetMask(), 0x8000000000000001ull);
}

// Four values, the second the mask; the other three are written as 0 and
// ignored on loading, with or without a registered manager.
TEST(FlagSet, StoresFourValuesAndReadsOnlyTheMask)
{
    zCTestFlagsHolder oHolder;
    oHolder.m_oSet = zCObjectFlagSet(0x0000000100000005ull);
    oHolder.m_iAfter = 3;
    _zExpectSavedTextParts(oHolder, {"{\nu|=0\nu|=4294967301\nu|=0\nu|=0\ni|after=3\n}"});

    const std::string sForged =
        "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=2\n*Class0=zISerializable[1941868](1.0)\n"
        "*Class1=zCTestFlagsHolder[4930001](1.0)<[1941868]\n*Objects=0\nObject=C1\n{\nu|=7\nu|=6\nu|=99\nu|=5\n"
        "i|after=4\n}\n";
    for (const bool bRegistered : {false, true})
    {
        SCOPED_TRACE(bRegistered);
        zCObjectFlagsMgr oMgr;
        if (bRegistered)
            oMgr.SetAsSingle();
        zCTestFlagsHolder oLoaded;
        ASSERT_TRUE(_Load(oLoaded, sForged).IsSuccess()) << zTakeErrorText();
        EXPECT_EQ(oLoaded.m_oSet.GetMask(), 6u);
        EXPECT_EQ(oLoaded.m_iAfter, 4);
        _zRoundTripBothFormats(oHolder, [](const zCTestFlagsHolder& a_rLoaded)
                               { EXPECT_EQ(a_rLoaded.m_oSet.GetMask(), 0x0000000100000005ull); });
    }
}

TEST(FlagSetPreset, TakesItsValuesAndRefusesTheInvalidId)
{
    zCFlagSetPreset oPreset;
    oPreset.Set(zCTStrLiteral<char>("Walls"), zCTStrLiteral<char>("Static"), zCTStrLiteral<char>("Blocks"), 12, 0xF0);
    EXPECT_EQ(_Std(oPreset.m_sSecond), "Static");
    EXPECT_EQ(oPreset.m_uId, 12u);
    EXPECT_EQ(oPreset.m_u64Mask, 0xF0u);

    zCExpectAssertions oExpect;
    oPreset.Set(zCTStrLiteral<char>("A"), zCTStrLiteral<char>("B"), zCTStrLiteral<char>("C"),
                zIFlagSet::uInvalidPresetId, 1);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uId != zUInt(zIFlagSet::uInvalidPresetId)");
    EXPECT_EQ(oExpect[0].Operand("a_uId"), "4294967295");
    EXPECT_EQ(oPreset.m_uId, 12u);
}

TEST(FlagSetPerformanceProfileValue, ComputesEveryBitForTheCurrentProfileAndRoundTrips)
{
    zCFlagSetPerformanceProfileValue oAllOn(true);
    zCObjectFlagSet oSet(0x10);
    oAllOn.ComputeCurrentFlagSet(oSet);
    EXPECT_EQ(oSet.GetMask(), ~zUInt64(0));

    zCFlagSetPerformanceProfileValue oValue;
    oValue.m_aoValues[1].SetSingle(true);
    oValue.m_aoValues[62].SetSingle(true);
    oValue.ComputeCurrentFlagSet(oSet);
    EXPECT_EQ(oSet.GetMask(), (zUInt64(1) << 62) | 2u);
    _zRoundTripBothFormats(oValue,
                           [](const zCFlagSetPerformanceProfileValue& a_rLoaded)
                           {
                               zCObjectFlagSet oLoadedSet;
                               a_rLoaded.ComputeCurrentFlagSet(oLoadedSet);
                               EXPECT_EQ(oLoadedSet.GetMask(), (zUInt64(1) << 62) | 2u);
                           });
}
