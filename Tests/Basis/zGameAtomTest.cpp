// Game atoms, composites and leaves: the guarded life cycle, the order in which a
// composite forwards it, leaves' parents, and the sync fields of loaded atoms.

#include "../Serialization/zSerializationTestRoundTrip.h"
#include "../Serialization/zSerializationTestScript.h"
#include "Kernel/zSTime.h"
#include "Support/zTestAssert.h"
#include "zBasisTestClasses.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Leaves the atom unregistered, whatever state the case left it in.
void _Reset(zIGameAtom& a_rAtom)
{
    if (a_rAtom.IsGameStarted())
        a_rAtom.GameStop();
    if (a_rAtom.IsGameRegistered())
        a_rAtom.OnGameUnregister();
}
} // namespace

TEST(GameAtom, EveryStepOutOfOrderFailsItsGuardAndChangesNothing)
{
    struct zSCase
    {
        const char* m_szName;
        std::function<void(zCTestAtom&)> m_fSetUp;
        std::function<void(zCTestAtom&)> m_fMisuse;
        const char* m_szExpression;
        bool m_bRegisteredAfter;
        bool m_bStartedAfter;
    };
    zCGameReport oReport;
    const auto fRegister = [](zCTestAtom& a_rAtom) { a_rAtom.OnGameRegister(); };
    const auto fStart = [](zCTestAtom& a_rAtom)
    {
        a_rAtom.OnGameRegister();
        a_rAtom.GameStart();
    };
    const zSCase aCases[] = {
        {"second register", fRegister, [](zCTestAtom& a_rAtom) { a_rAtom.OnGameRegister(); },
         "IsGameRegistered() == false", true, false},
        {"start before register", nullptr, [](zCTestAtom& a_rAtom) { a_rAtom.GameStart(); }, "IsGameRegistered()",
         false, false},
        {"second start", fStart, [](zCTestAtom& a_rAtom) { a_rAtom.GameStart(); }, "IsGameStarted() == false", true,
         true},
        {"stop unstarted", fRegister, [](zCTestAtom& a_rAtom) { a_rAtom.GameStop(); }, "IsGameStarted()", true, false},
        {"unregister unregistered", nullptr, [](zCTestAtom& a_rAtom) { a_rAtom.OnGameUnregister(); },
         "IsGameRegistered()", false, false},
        {"scene change unregistered", nullptr, [](zCTestAtom& a_rAtom) { a_rAtom.OnSceneChanged(); },
         "IsGameRegistered()", false, false},
        {"pre-start check when started", fStart,
         [&oReport](zCTestAtom& a_rAtom) { a_rAtom.GameCheck(zSGameCheck::PreStart, oReport); },
         "m_bIsGameStarted == false", true, true},
        {"post-start check unstarted", fRegister,
         [&oReport](zCTestAtom& a_rAtom) { a_rAtom.GameCheck(zSGameCheck::PostStart, oReport); }, "m_bIsGameStarted",
         true, false},
        {"check unregistered", nullptr,
         [&oReport](zCTestAtom& a_rAtom) { a_rAtom.GameCheck(zSGameCheck::SaveGame, oReport); }, "m_bIsRegistered",
         false, false},
        {"base update when not updatable", fRegister,
         [](zCTestAtom& a_rAtom) { a_rAtom.zIGameAtom::GameUpdate(zSTime(0.1f, 1.0f)); }, "IsGameUpdatable()", true,
         false},
    };
    for (const zSCase& rCase : aCases)
    {
        zCTestAtom oAtom("atom");
        if (rCase.m_fSetUp)
            rCase.m_fSetUp(oAtom);
        {
            zCExpectAssertions oExpect;
            rCase.m_fMisuse(oAtom);
            ASSERT_EQ(oExpect.Count(), 1u) << rCase.m_szName;
            EXPECT_EQ(oExpect[0].m_sWritten, rCase.m_szExpression) << rCase.m_szName;
        }
        EXPECT_EQ(oAtom.IsGameRegistered(), rCase.m_bRegisteredAfter) << rCase.m_szName;
        EXPECT_EQ(oAtom.IsGameStarted(), rCase.m_bStartedAfter) << rCase.m_szName;
        _Reset(oAtom);
    }
    EXPECT_TRUE(oReport.GetEntries().IsEmpty());
}

TEST(GameAtom, ChecksInTheRightStatePassAndReportNothing)
{
    zCTestAtom oAtom("atom");
    zCGameReport oReport;
    oAtom.OnGameRegister();
    oAtom.GameCheck(zSGameCheck::PreStart, oReport);
    oAtom.GameStart();
    oAtom.GameCheck(zSGameCheck::PostStart, oReport);
    oAtom.GameCheck(zSGameCheck::SaveGame, oReport);
    EXPECT_TRUE(oReport.GetEntries().IsEmpty());
    _Reset(oAtom);
}

TEST(GameAtom, UnregisteringAStartedAtomKeepsItStarted)
{
    zCTestAtom oAtom("atom");
    oAtom.OnGameRegister();
    oAtom.GameStart();
    oAtom.OnGameUnregister();
    EXPECT_TRUE(oAtom.IsGameStarted());
    oAtom.OnGameRegister();
    {
        zCExpectAssertions oExpect;
        oAtom.GameStart();
        EXPECT_TRUE(oExpect.Has("IsGameStarted() == false"));
    }
    _Reset(oAtom);
}

TEST(GameComposite, StepsReachTheCompositeAndItsSubAtomsNewestFirstStopsInReverse)
{
    zCTestGameObject oComposite("G");
    zCTestAtom oA("A"), oB("B");
    oComposite.AddSubAtom(oA);
    oComposite.AddSubAtom(oB);
    zBasisTestEvents().clear();
    oComposite.OnGameRegister();
    EXPECT_TRUE(oA.IsGameRegistered() && oB.IsGameRegistered());
    oComposite.OnSceneChanged();
    oComposite.OnGameBoundary();
    oComposite.GameStart();
    oComposite.GameStop();
    oComposite.OnGameUnregister();
    EXPECT_FALSE(oA.IsGameRegistered() || oB.IsGameRegistered() || oComposite.IsGameRegistered());
    const std::vector<std::string> vExpected{"B.boundary", "A.boundary", "G.start", "B.start",
                                             "A.start",    "B.stop",     "A.stop",  "G.stop"};
    EXPECT_EQ(zBasisTestEvents(), vExpected);
    oComposite.RemoveSubAtom(oA);
    oComposite.RemoveSubAtom(oB);

    // Alone, a composite goes through the cycle by itself.
    zCTestGameObject oAlone("alone");
    oAlone.OnGameRegister();
    oAlone.GameStart();
    oAlone.GameStop();
    oAlone.OnGameUnregister();
    EXPECT_FALSE(oAlone.IsGameRegistered());
}

TEST(GameComposite, SubAtomsJoinUnregisteredAndLeaveInTheCompositesState)
{
    zCTestGameObject oComposite("G");
    zCTestAtom oRegistered("R"), oFresh("F");
    oRegistered.OnGameRegister();
    {
        zCExpectAssertions oExpect;
        oComposite.AddSubAtom(oRegistered);
        EXPECT_TRUE(oExpect.Has("a_rVal.IsGameRegistered() == false"));
    }
    EXPECT_FALSE(oRegistered.zCTinyNodeBase::IsInList());
    oRegistered.OnGameUnregister();

    oComposite.AddSubAtom(oFresh);
    oComposite.OnGameRegister();
    oFresh.OnGameUnregister();
    {
        zCExpectAssertions oExpect;
        oComposite.RemoveSubAtom(oFresh);
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "a_rVal.IsGameRegistered() == (*this).IsGameRegistered()");
        EXPECT_EQ(oExpect[0].Operand("a_rVal.IsGameRegistered()"), "false");
        EXPECT_EQ(oExpect[0].Operand("(*this).IsGameRegistered()"), "true");
    }
    EXPECT_FALSE(oFresh.zCTinyNodeBase::IsInList());
    oComposite.OnGameUnregister();
}

TEST(GameLeaf, AttachesToOneParentAndDetachesFromItOnly)
{
    zCTestLeaf oLeaf;
    zCTestAtom oParent("P"), oOther("O");
    EXPECT_EQ(oLeaf.GetParentAtom(), nullptr);
    oLeaf.OnAtomAttachedToParent(oParent);
    EXPECT_EQ(oLeaf.GetParentAtom(), &oParent);
    {
        zCExpectAssertions oExpect;
        oLeaf.OnAtomAttachedToParent(oOther);
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "m_pParent == 0");
        oLeaf.OnAtomDetachedFromParent(oOther);
        ASSERT_EQ(oExpect.Count(), 2u);
        EXPECT_EQ(oExpect[1].m_sWritten, "m_pParent == &a_rParent");
    }
    EXPECT_EQ(oLeaf.GetParentAtom(), &oParent);
    oLeaf.OnAtomDetachedFromParent(oParent);
    EXPECT_EQ(oLeaf.GetParentAtom(), nullptr);
}

TEST(GameAtom, SyncFieldsAreReadOnlyFromAtomsRecordedAtVersionOneOne)
{
    struct zSCase
    {
        zUInt32 m_uAtomMinor;
        bool m_bSyncAllowed;
    };
    for (const zSCase& rCase : {zSCase{0, false}, zSCase{1, true}})
    {
        zCTestAtom oAtom;
        // Sync allowed, default mode Sync, no field entry.
        zCTestScriptSerializer oScript(false, {1, 1, 0});
        oScript.PushLoadIdInfoMap();
        oScript.SetLoadedClassInfo(zIGameAtom::c_uMetaClassId, zSClassInfo{1, rCase.m_uAtomMinor});
        oScript.SetLoadedClassInfo(zISynchronizable::c_uMetaClassId, zSClassInfo{1, 1});
        ASSERT_TRUE(oAtom.Serialize(oScript).IsSuccess());
        EXPECT_EQ(oAtom.GetSyncAllowed(), rCase.m_bSyncAllowed) << rCase.m_uAtomMinor;
    }

    // Saved and loaded through both formats, the sync state comes back.
    zCTestAtom oSaved;
    oSaved.SetSyncAllowed(true);
    oSaved.m_uDefaultSyncMode = zSSyncMode::Desync;
    _zRoundTripBothFormats(oSaved,
                           [](const zCTestAtom& a_rLoaded)
                           {
                               EXPECT_TRUE(a_rLoaded.GetSyncAllowed());
                               EXPECT_EQ(a_rLoaded.m_uDefaultSyncMode, zUInt32(zSSyncMode::Desync));
                           });
}

TEST(GameAtom, ARecordedSerializableLevelReadsAsTheSynchronizableOne)
{
    zCTestAtom oAtom;
    const zCTStr<char>& rsExpected = zGetMetaClassName<zISynchronizable>();
    const zSTestClassChange oChange = zTestClassChange(oAtom, "zISerializable", rsExpected);
    EXPECT_TRUE(oChange.m_bHandled);
    EXPECT_EQ(oChange.m_sRecorded, "zISynchronizable");
    EXPECT_EQ(oChange.m_oVersion.m_uMinor, 0u);
    EXPECT_EQ(oChange.m_uRecordedId, zISynchronizable::c_uMetaClassId);
    EXPECT_EQ(oChange.m_iSkipCount, 1);

    // Any other record goes to the serializable base, which does not know it.
    const zSTestClassChange oOther = zTestClassChange(oAtom, "zIUnknown", rsExpected);
    EXPECT_FALSE(oOther.m_bHandled);
    EXPECT_EQ(oOther.m_iSkipCount, 0);
}
