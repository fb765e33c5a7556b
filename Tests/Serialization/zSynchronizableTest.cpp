// Synchronised fields: which fields follow a sync parent and in what mode, values
// flowing down a tree of objects, the source of a value up a chain, the guarded
// links, and the sync state saved and loaded.

#include "zSerializationTestRoundTrip.h"
#include "zSerializationTestScript.h"

#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISynchronizable.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

namespace
{
constexpr zUInt32 c_uSyncedId = 4200191;
constexpr zUInt32 c_uDisabledId = 4200192;
constexpr zUInt32 c_uReadOnlyId = 4200193;
constexpr zUInt32 c_uIndexedId = 4200194;
constexpr zUInt32 c_uDerivedId = 4200198;
constexpr zUInt32 c_uPlainId = 4200199;
constexpr zUInt32 c_uDesyncId = 4200200;
constexpr zUInt32 c_uCountId = 4200201;
} // namespace

// A value class that declares Desync for every field of its type.
struct zCTestSyncValue
{
    zMETA_VALUE_CLASS(zCTestSyncValue, zCNullClass, 4200195) static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        zSetSyncMode(a_rMetaClass, zSSyncMode::Desync);
    }
    float m_fX = 0.0f;
};

struct zCTestSyncValueDerived : public zCTestSyncValue
{
    zMETA_VALUE_CLASS(zCTestSyncValueDerived, zCTestSyncValue, 4200196)
};

struct zCTestSyncPlainValue
{
    zMETA_VALUE_CLASS(zCTestSyncPlainValue, zCNullClass, 4200197) float m_fY = 0.0f;
};

class zCTestSync : public zISynchronizable
{
    zMETA_CLASS(zCTestSync, zISynchronizable, 4200190) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    zInt32 _GetCount() const { return 3; }

    float m_fSynced = 0.0f;
    float m_fDisabled = 0.0f;
    float m_fReadOnly = 0.0f;
    float m_afIndexed[2] = {};
    zCTestSyncValueDerived m_oDerived;
    zCTestSyncPlainValue m_oPlain;
    zInt32 m_iDesync = 0;
};

void zCTestSync::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(c_uSyncedId, m_fSynced);
    zSetSyncMode(zMETA_ATTRIBUTE(c_uDisabledId, m_fDisabled), zSSyncMode::Disabled);
    zMETA_ATTRIBUTE(c_uReadOnlyId, m_fReadOnly)._SetFlagTrue(zIMetaItem::eFlagReadOnly);
    zMETA_ATTRIBUTE(c_uIndexedId, m_afIndexed);
    zMETA_ATTRIBUTE(c_uDerivedId, m_oDerived);
    zMETA_ATTRIBUTE(c_uPlainId, m_oPlain);
    zSetSyncMode(zMETA_ATTRIBUTE(c_uDesyncId, m_iDesync), zSSyncMode::Desync);
    zMETA_PROPERTY_READ_ONLY(c_uCountId, Count);
}

namespace
{
const zIMetaField& _Field(zUInt32 a_uId)
{
    return *zGetMetaClass<zCTestSync>().FindField(a_uId, true);
}

std::vector<std::pair<zUInt32, zUInt32>> _Entries(const zISynchronizable& a_rObject)
{
    std::vector<std::pair<zUInt32, zUInt32>> vEntries;
    for (zUInt uIndex = 0; uIndex < a_rObject.GetSyncFields().GetLength(); ++uIndex)
        vEntries.emplace_back(a_rObject.GetSyncFields()[uIndex].m_pField->GetId(),
                              a_rObject.GetSyncFields()[uIndex].m_uMode);
    return vEntries;
}

// Detaches the objects, children first, so that they can be destroyed.
void _Detach(std::initializer_list<zISynchronizable*> a_lpObjects)
{
    for (zISynchronizable* pObject : a_lpObjects)
        if (pObject->HasSyncParent())
            pObject->ClearSyncParent();
}
} // namespace

TEST(SynchronizableTest, FieldsFollowTheirDeclaredOrDefaultModeOnceBuilt)
{
    zCTestSync oObject;
    EXPECT_EQ(oObject.GetSyncFieldMode(_Field(c_uSyncedId)), zUInt32(zSSyncMode::_Count));
    EXPECT_TRUE(oObject.GetSyncFields().IsEmpty());
    oObject.SetSyncAllowed(true);
    using zTEntries = std::vector<std::pair<zUInt32, zUInt32>>;
    const zTEntries vExpected{{c_uSyncedId, zSSyncMode::Sync},
                              {c_uDerivedId, zSSyncMode::Desync},
                              {c_uPlainId, zSSyncMode::Sync},
                              {c_uDesyncId, zSSyncMode::Desync}};
    EXPECT_EQ(_Entries(oObject), vExpected);
    EXPECT_EQ(oObject.GetSyncFieldMode(c_uDisabledId), zUInt32(zSSyncMode::Disabled));
    EXPECT_EQ(oObject.GetSyncFieldMode(c_uCountId), zUInt32(zSSyncMode::Disabled));
    EXPECT_EQ(zISynchronizable::GetDeclaredSyncMode(_Field(c_uDerivedId)), zUInt32(zSSyncMode::Desync));
    EXPECT_EQ(zISynchronizable::GetDeclaredSyncMode(_Field(c_uPlainId)), zUInt32(zSSyncMode::_Count));
    EXPECT_FALSE(zISynchronizable::IsSyncFieldAllowed(_Field(c_uReadOnlyId)));
    EXPECT_FALSE(zISynchronizable::IsSyncFieldAllowed(_Field(c_uIndexedId)));

    // Built once: a new default changes nothing until synchronisation restarts.
    oObject.m_uDefaultSyncMode = zSSyncMode::Desync;
    oObject.RefreshSyncFieldModes();
    EXPECT_EQ(_Entries(oObject), vExpected);
    oObject.SetSyncAllowed(false);
    EXPECT_TRUE(oObject.GetSyncFields().IsEmpty());
    oObject.SetSyncAllowed(true);
    EXPECT_EQ(oObject.GetSyncFieldMode(c_uSyncedId), zUInt32(zSSyncMode::Desync));
    EXPECT_EQ(oObject.GetSyncFieldMode(c_uPlainId), zUInt32(zSSyncMode::Desync));

    const zSSyncFieldInfo& rInfo = oObject.GetSyncFields()[0];
    EXPECT_TRUE(rInfo.Ui_GetFieldLabel() == _Field(c_uSyncedId).GetLabel());
    EXPECT_EQ(rInfo.GetMode(), zSSyncMode::Desync);
    EXPECT_STREQ(zGetSyncModeName(zSSyncMode::Disabled), "Disabled");
}

TEST(SynchronizableTest, ValuesFlowDownTheTreeUntilAFieldIsDesync)
{
    zCTestSync oA, oB, oC;
    for (zCTestSync* pObject : {&oA, &oB, &oC})
        pObject->SetSyncAllowed(true);
    oA.m_fSynced = 1.0f;
    oA.m_fDisabled = 2.0f;
    oA.m_oPlain.m_fY = 3.0f;
    oA.m_iDesync = 4;
    oB.m_fSynced = 10.0f;
    oC.SetSyncParent(oB);
    EXPECT_EQ(oC.m_fSynced, 10.0f);

    // B takes A's values, then C takes B's new ones.
    oB.SetSyncParent(oA);
    for (zCTestSync* pObject : {&oB, &oC})
    {
        EXPECT_EQ(pObject->m_fSynced, 1.0f);
        EXPECT_EQ(pObject->m_oPlain.m_fY, 3.0f);
        EXPECT_EQ(pObject->m_fDisabled, 0.0f);
        EXPECT_EQ(pObject->m_iDesync, 0);
    }
    EXPECT_TRUE(oC.IsSyncAncestor(oA));
    EXPECT_FALSE(oA.IsSyncAncestor(oC));
    EXPECT_FALSE(oC.IsSyncAncestor(oC));

    const zIMetaField& rSynced = _Field(c_uSyncedId);
    oA.m_fSynced = 5.0f;
    oA.SyncFieldApplyToChildren(rSynced);
    EXPECT_EQ(oC.m_fSynced, 5.0f);
    oB.SetSyncFieldMode(rSynced, zSSyncMode::Desync);
    oA.m_fSynced = 6.0f;
    oA.SyncFieldApplyToChildren(rSynced);
    oB.SyncFieldApplyAllFromParent();
    EXPECT_EQ(oB.m_fSynced, 5.0f);
    EXPECT_EQ(oC.m_fSynced, 5.0f);

    // C follows B, B keeps its own value: B is where C's value comes from.
    EXPECT_EQ(&oC.GetSyncFieldSource(c_uSyncedId), &oB);
    EXPECT_EQ(&oC.GetSyncFieldSource(c_uPlainId), &oA);
    EXPECT_EQ(&oA.GetSyncFieldSource(c_uPlainId), &oA);

    oA.ClearSyncChildren();
    EXPECT_FALSE(oB.HasSyncParent());
    EXPECT_EQ(oB.m_fSynced, 5.0f);
    EXPECT_EQ(oA.GetSyncChildren().GetLength(), 0u);
    _Detach({&oC});
}

TEST(SynchronizableTest, LinksThatBreakTheTreeAreRefused)
{
    zCTestSync oA, oB, oOff;
    oA.SetSyncAllowed(true);
    oB.SetSyncAllowed(true);
    oB.SetSyncParent(oA);
    {
        zCExpectAssertions oExpect;
        oB.SetSyncParent(oA);
        EXPECT_TRUE(oExpect.Has("(m_pSyncParent) == nullptr"));
        oA.SetSyncParent(oA);
        EXPECT_TRUE(oExpect.Has("&a_rParent != this"));
        oA.SetSyncParent(oB);
        EXPECT_TRUE(oExpect.Has("!a_rParent.IsSyncAncestor(*this)"));
        oOff.SetSyncParent(oA);
        EXPECT_TRUE(oExpect.Has("m_bSyncAllowed"));
        oB.SetSyncFieldMode(_Field(c_uSyncedId), zSSyncMode::Disabled);
        EXPECT_EQ(oExpect.Count(), 5u);
    }
    EXPECT_EQ(oB.GetSyncFieldMode(c_uSyncedId), zUInt32(zSSyncMode::Sync));
    EXPECT_EQ(oA.GetSyncChildren().GetLength(), 1u);
    EXPECT_FALSE(oA.HasSyncParent());

    // Switching off detaches too.
    oB.SetSyncAllowed(false);
    EXPECT_TRUE(oA.GetSyncChildren().IsEmpty());
    EXPECT_FALSE(oB.HasSyncParent());
}

TEST(SynchronizableTest, TheSyncStateComesBackAndFollowsTheClassAsItIsNow)
{
    zCTestSync oSaved;
    oSaved.SetSyncAllowed(true);
    oSaved.SetSyncFieldMode(_Field(c_uSyncedId), zSSyncMode::Desync);
    _zRoundTripBothFormats(oSaved,
                           [&](const zCTestSync& a_rLoaded)
                           {
                               EXPECT_TRUE(a_rLoaded.GetSyncAllowed());
                               EXPECT_EQ(_Entries(a_rLoaded), _Entries(oSaved));
                           });

    // Entries of fields that are gone, repeated or in no mode a field can take
    // are dropped; the others come after the loaded ones.
    zCTestSync oLoaded;
    zCTestScriptSerializer oScript(false, {1, 1, 5, 4200999, 0, double(c_uPlainId), 0, double(c_uPlainId), 1,
                                           double(c_uSyncedId), 7, double(c_uDisabledId), 0});
    oScript.PushLoadIdInfoMap();
    oScript.SetLoadedClassInfo(zISynchronizable::c_uMetaClassId, zSClassInfo{1, 1});
    ASSERT_TRUE(oLoaded.Serialize(oScript).IsSuccess());
    using zTEntries = std::vector<std::pair<zUInt32, zUInt32>>;
    EXPECT_EQ(_Entries(oLoaded), (zTEntries{{c_uPlainId, zSSyncMode::Desync},
                                            {c_uSyncedId, zSSyncMode::Sync},
                                            {c_uDerivedId, zSSyncMode::Desync},
                                            {c_uDesyncId, zSSyncMode::Desync}}));

    // Data of version 1.0 holds no sync state.
    zCTestSync oOld;
    zCTestScriptSerializer oOldScript(false, {1, 1, 0});
    oOldScript.PushLoadIdInfoMap();
    oOldScript.SetLoadedClassInfo(zISynchronizable::c_uMetaClassId, zSClassInfo{1, 0});
    ASSERT_TRUE(oOld.Serialize(oOldScript).IsSuccess());
    EXPECT_FALSE(oOld.GetSyncAllowed());
    EXPECT_EQ(oOldScript.m_vValues.size(), 3u);

    // A count the data does not back ends at the first missing entry.
    zCTestSync oShort;
    zCTestScriptSerializer oShortScript(false, {1, 1, 4000000000.0, double(c_uSyncedId), 0});
    oShortScript.PushLoadIdInfoMap();
    oShortScript.SetLoadedClassInfo(zISynchronizable::c_uMetaClassId, zSClassInfo{1, 1});
    EXPECT_TRUE(oShort.Serialize(oShortScript).IsFailure());
    _zSilentError();
}
