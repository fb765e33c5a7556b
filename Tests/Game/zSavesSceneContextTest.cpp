// Attaching the saves scene context to a scene: the saved objects it creates
// through the classes its queries name, their save helpers' file names, and its
// update step on the scene's scaled scheduler.

#include "Basis/zIGameScene.h"
#include "Game/zCKrPlayerProfile.h"
#include "Game/zCKrPlayerSaveData.h"
#include "Game/zCKrSavesSceneContext.h"
#include "Game/zCKrSettingsProfile.h"
#include "Serialization/zCMetaClassSaveInfo.h"
#include "Support/zTestAssert.h"
#include "Support/zTestLogCapture.h"

#include <gtest/gtest.h>

#include <string>

class zCTestNoSlotsSavesContext : public zCSavesSceneContext
{
    zMETA_CLASS(zCTestNoSlotsSavesContext, zCSavesSceneContext, 4937001) public
        : const zIMetaClass& GetProgressionSlotMetaClass() const override
    {
        return zGetMetaClass<zCKrPlayerProfile>();
    }
    zUInt32 GetProgressionSlotsCount() const override { return 0; }
};

// Classes that no object can be made of: abstract, and not serializable.
class zCTestUncreatableSavesContext : public zCSavesSceneContext
{
    zMETA_CLASS(zCTestUncreatableSavesContext, zCSavesSceneContext, 4937002) public
        : const zIMetaClass& GetProfileMetaClass() const override
    {
        return zGetMetaClass<zIGameSceneContext>();
    }
    const zIMetaClass& GetSettingsMetaClass() const override { return zGetMetaClass<zIGameScene>(); }
    const zIMetaClass& GetProgressionSlotMetaClass() const override { return zGetMetaClass<zCKrPlayerSaveData>(); }
};

namespace
{
std::string _Std(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

bool _IsScheduled(zIGameScene& a_rScene, const zIScheduleStep& a_rStep)
{
    const zCTNodeList<zIScheduleStep>& rlSteps = a_rScene.GetScaledScheduler().GetSteps();
    for (const zIScheduleStep* pStep = rlSteps.Begin(); pStep != rlSteps.End(); pStep = rlSteps.Next(pStep))
        if (pStep == &a_rStep)
            return true;
    return false;
}

TEST(SavesSceneContext, WithoutClassesItCreatesNothingAndStillSchedulesItsStep)
{
    zIGameScene oScene;
    zCSavesSceneContext oContext;
    oScene.AddSceneContext(oContext);
    EXPECT_EQ(oContext.GetProfile(), nullptr);
    EXPECT_EQ(oContext.GetSettings(), nullptr);
    EXPECT_FALSE(oContext.GetProfileHelper().IsInitialized());
    EXPECT_EQ(oContext.GetProgressionSlots().GetLength(), 0u);
    EXPECT_EQ(oContext.GetProgressionSlotsHelpers().GetLength(), 0u);
    EXPECT_EQ(oContext.GetUpdateStep().GetPriority(), 7000);
    EXPECT_TRUE(_IsScheduled(oScene, oContext.GetUpdateStep()));
    // The step runs on the scene's scheduler, an empty queue doing nothing.
    oScene.GetScaledScheduler().Run(zSTime(0.1f, 0.1f));
    EXPECT_EQ(_Std(oContext.GetProgressionSlotFileName(4)), "GameSave");
    oScene.RemoveSceneContext(oContext);
    EXPECT_FALSE(_IsScheduled(oScene, oContext.GetUpdateStep()));
}

TEST(SavesSceneContext, TheGamesContextCreatesAProfileSettingsAndThreeSlots)
{
    zIGameScene oScene;
    zCKrSavesSceneContext oContext;
    EXPECT_EQ(oContext.GetProfile(), nullptr);
    oScene.AddSceneContext(oContext);
    ASSERT_NE(oContext.GetProfile(), nullptr);
    ASSERT_NE(oContext.GetSettings(), nullptr);
    EXPECT_EQ(&oContext.GetProfile()->GetMetaClass(), &zGetMetaClass<zCKrPlayerProfile>());
    EXPECT_EQ(&oContext.GetSettings()->GetMetaClass(), &zGetMetaClass<zCKrSettingsProfile>());
    EXPECT_EQ(&oContext.GetProfileHelper().GetSerializable(), oContext.GetProfile());
    EXPECT_EQ(_Std(oContext.GetProfileHelper().GetFileName()), "PlayerProfile");
    EXPECT_EQ(_Std(oContext.GetSettingsHelper().GetFileName()), "Settings");
    ASSERT_EQ(oContext.GetProgressionSlots().GetLength(), 3u);
    ASSERT_EQ(oContext.GetProgressionSlotsHelpers().GetLength(), 3u);
    const char* const aszNames[] = {"GameSave_1", "GameSave_2", "GameSave_3"};
    for (zUInt uIndex = 0; uIndex < 3; ++uIndex)
    {
        zISerializable* pSlot = oContext.GetProgressionSlots()[uIndex];
        ASSERT_NE(pSlot, nullptr);
        EXPECT_EQ(&pSlot->GetMetaClass(), &zGetMetaClass<zCKrPlayerSaveData>());
        const zCSaveHelper& rHelper = oContext.GetProgressionSlotsHelpers()[uIndex];
        EXPECT_EQ(&rHelper.GetSerializable(), pSlot);
        EXPECT_EQ(_Std(rHelper.GetFileName()), aszNames[uIndex]);
        EXPECT_NE(rHelper.GetValidateFunc(), nullptr);
        EXPECT_TRUE(rHelper.Validate(zCTVector<zCMetaClassSaveInfo>()).IsSuccess());
    }
    EXPECT_EQ(oContext.GetProfileHelper().GetValidateFunc(), nullptr);
    EXPECT_EQ(oContext.GetUpdateStep().GetPriority(), 7000);
    oScene.RemoveSceneContext(oContext);
}

TEST(SavesSceneContext, ZeroSlotsCreateNoSlot)
{
    zIGameScene oScene;
    zCTestNoSlotsSavesContext oContext;
    oScene.AddSceneContext(oContext);
    EXPECT_EQ(oContext.GetProgressionSlots().GetLength(), 0u);
    EXPECT_EQ(oContext.GetProgressionSlotsHelpers().GetLength(), 0u);
    oScene.RemoveSceneContext(oContext);
}

TEST(SavesSceneContext, AClassThatCannotBeCreatedIsReportedAndSkipped)
{
    zIGameScene oScene;
    zCTestUncreatableSavesContext oContext;
    zCTestLogCapture oLog;
    oScene.AddSceneContext(oContext);
    EXPECT_EQ(oContext.GetProfile(), nullptr);
    EXPECT_EQ(oContext.GetSettings(), nullptr);
    EXPECT_FALSE(oContext.GetProfileHelper().IsInitialized());
    EXPECT_FALSE(oContext.GetSettingsHelper().IsInitialized());
    EXPECT_EQ(oLog.Count("cannot create the profile of class zIGameSceneContext"), 1u);
    EXPECT_EQ(oLog.Count("cannot create the settings of class zIGameScene"), 1u);
    // The slot class is sound: its one slot is there.
    ASSERT_EQ(oContext.GetProgressionSlots().GetLength(), 1u);
    EXPECT_NE(oContext.GetProgressionSlots()[0], nullptr);
    EXPECT_TRUE(_IsScheduled(oScene, oContext.GetUpdateStep()));
    oScene.RemoveSceneContext(oContext);
}
} // namespace

namespace
{
TEST(SavesSceneContext, AttachingTwiceOrAgainCreatesNothingNew)
{
    zIGameScene oScene;
    zCKrSavesSceneContext oContext;
    oScene.AddSceneContext(oContext);
    zISerializable* const pProfile = oContext.GetProfile();
    zISerializable* const pSlot = oContext.GetProgressionSlots()[2];
    {
        zCExpectAssertions oExpect;
        oContext.AddToScene(oScene);
        EXPECT_TRUE(oExpect.Has("m_pScene == 0"));
    }
    oScene.RemoveSceneContext(oContext);
    EXPECT_FALSE(_IsScheduled(oScene, oContext.GetUpdateStep()));
    // Attached again, it keeps the objects it made and schedules its step once.
    oScene.AddSceneContext(oContext);
    EXPECT_EQ(oContext.GetProfile(), pProfile);
    ASSERT_EQ(oContext.GetProgressionSlots().GetLength(), 3u);
    EXPECT_EQ(oContext.GetProgressionSlots()[2], pSlot);
    EXPECT_TRUE(_IsScheduled(oScene, oContext.GetUpdateStep()));
    oScene.RemoveSceneContext(oContext);
}
} // namespace
