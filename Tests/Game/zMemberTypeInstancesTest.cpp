// The reflected members whose value types are no reflected classes of their own:
// a game-stream reference, a game enumeration and a whole game save, set from
// variants; and the game enumerations' meta-classes.

#include "Engine/zCGameStream.h"
#include "Game/zCKrPlayerSaveData.h"
#include "Game/zSKrAbilities.h"
#include "Game/zSKrGamePauseSubMenus.h"
#include "Game/zSKrLevel.h"
#include "Game/zSKrVillageDistricts.h"
#include "Reflection/zCEnumMetaClass.h"
#include "Reflection/zCMetaEnumValue.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Resource/zCTResourceRef.h"
#include "Support/zTestAssert.h"
#include "Support/zTestLogCapture.h"

#include <gtest/gtest.h>

#include <string>

class zCTestLevelMembers
{
    zMETA_CLASS(zCTestLevelMembers, zCNullClass, 4937010) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    virtual ~zCTestLevelMembers() = default;

    zInt32 m_iBefore = -1;
    zSKrLevel::EType m_eLevel = zSKrLevel::Forest1_Forest;
    zInt32 m_iAfter = -1;
    zCTResourceRef<zCGameStream> m_rrStream;
};

void zCTestLevelMembers::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(4937011, m_eLevel);
    zMETA_ATTRIBUTE(4937012, m_rrStream);
}

namespace
{
std::string _Std(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

TEST(MemberTypeInstances, TheGameEnumerationsHaveTheirFixedIdsAndLabels)
{
    struct zSCase
    {
        const zIMetaClass& m_rClass;
        zUInt32 m_uId;
        const char* m_szName;
        zUInt m_uCount;
        const char* m_szLastLabel;
    };
    const zSCase aCases[] = {
        {zGetMetaClass<zSKrLevel::EType>(), 0x1446ECEF, "zSKrLevel", 22, "Cutscene7"},
        {zGetMetaClass<zSKrAbilities::EType>(), 0x14D1578B, "zSKrAbilities", 5, "MegaHeal"},
        {zGetMetaClass<zSKrVillageDistricts::EType>(), 0x14FCC7F6, "zSKrVillageDistricts", 4, "Village District 4"},
        {zGetMetaClass<zSKrGamePauseSubMenus::EType>(), 0x14FD277C, "zSKrGamePauseSubMenus", 4, "Menu Village"},
    };
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EQ(rCase.m_rClass.GetId(), rCase.m_uId);
        EXPECT_EQ(_Std(rCase.m_rClass.GetName()), rCase.m_szName);
        const zCEnumMetaClass& rEnum = static_cast<const zCEnumMetaClass&>(rCase.m_rClass);
        ASSERT_EQ(rEnum.GetEnumValuesCount(), rCase.m_uCount) << rCase.m_szName;
        const zCMetaEnumValue& rLast = rEnum.GetEnumValue(rCase.m_uCount - 1);
        EXPECT_EQ(rLast.GetValue(), zInt32(rCase.m_uCount - 1));
        EXPECT_EQ(rLast.GetId(), rCase.m_uId + rCase.m_uCount);
        EXPECT_EQ(_Std(rLast.GetLabel()), rCase.m_szLastLabel);
    }
    EXPECT_EQ(_Std(zSKrLevel::GetLabel(zSKrLevel::Village3_Dam)), "Village3 - Dam");
}

TEST(MemberTypeInstances, AnEnumerationMemberTakesExactlyItsValue)
{
    zCTestLevelMembers oObject;
    const zIMetaAttribute* pAttribute = zGetMetaClass<zCTestLevelMembers>().FindAttribute(4937011, true);
    ASSERT_NE(pAttribute, nullptr);
    zCVariant oValue;
    oValue.SetCopy(zSKrLevel::Cutscene7);
    pAttribute->SetValue(&oObject, oValue);
    EXPECT_EQ(oObject.m_eLevel, zSKrLevel::Cutscene7);
    EXPECT_EQ(oObject.m_iBefore, -1);
    EXPECT_EQ(oObject.m_iAfter, -1);
    // A value of another type is refused, the member kept.
    zCVariant oOther;
    oOther.SetCopy(zSKrAbilities::Vacuum);
    {
        zCExpectAssertions oExpect;
        pAttribute->SetValue(&oObject, oOther);
        EXPECT_TRUE(oExpect.Has("m_pType->IsKindOf(rRequestedType)"));
    }
    EXPECT_EQ(oObject.m_eLevel, zSKrLevel::Cutscene7);
}

TEST(MemberTypeInstances, AGameStreamReferenceMemberIsReplaced)
{
    zCTestLevelMembers oObject;
    const zIMetaAttribute* pAttribute = zGetMetaClass<zCTestLevelMembers>().FindAttribute(4937012, true);
    ASSERT_NE(pAttribute, nullptr);
    const zCTResourceRef<zCGameStream> rrStream(zCTStr<char>("Levels"), zCTStr<char>("Sample.ot"));
    zCVariant oValue;
    oValue.SetCopy(rrStream);
    pAttribute->SetValue(&oObject, oValue);
    EXPECT_EQ(oObject.m_rrStream.GetArchiveId(), rrStream.GetArchiveId());
    EXPECT_EQ(oObject.m_rrStream.GetStreamId(), rrStream.GetStreamId());
    EXPECT_EQ(oValue.GetValue<zCTResourceRef<zCGameStream>>().GetStreamId(), rrStream.GetStreamId());
}

TEST(MemberTypeInstances, AGameSaveMemberIsNeverSetFromAVariant)
{
    zCKrPlayerSaveData oData;
    zCGameSave oSource;
    oSource.m_vLoadedMasters.Add();
    zCVariant oValue;
    oValue.SetRef(oSource);
    const zIMetaAttribute* pAttribute = nullptr;
    const zCTVector<zIMetaAttribute*>& rvpAttributes = zGetMetaClass<zCKrPlayerSaveData>().GetAttributes();
    for (zUInt uIndex = 0; uIndex < rvpAttributes.GetLength(); ++uIndex)
        if (_Std(rvpAttributes[uIndex]->GetName()) == "m_oSceneSaveData")
            pAttribute = rvpAttributes[uIndex];
    ASSERT_NE(pAttribute, nullptr);
    zCTestLogCapture oLog;
    pAttribute->SetValue(&oData, oValue);
    EXPECT_EQ(oLog.Count("A value without copy cannot be set through a variant: member m_oSceneSaveData"), 1u);
    EXPECT_EQ(oData.m_oSceneSaveData.GetLoadedMasters().GetLength(), 0u);
    EXPECT_EQ(oSource.GetLoadedMasters().GetLength(), 1u);
    EXPECT_EQ(&oValue.GetValue<zCGameSave>(), &oSource);
}
} // namespace
