#pragma once

// What the ".ot" and ".ob" reader targets load of the game basis: a record that
// holds the editor memories, fog settings, a noise camera modifier and settings
// groups by value, with settings classes for the groups to hold. The data decides
// which settings a group names, of its own family or not. The loaders' table owns
// every object in the fuzz runs, so the record's groups forget their settings
// instead of destroying them.

#include "zSerializationFuzzClasses.h"

#include "Basis/zCEditorMemoCamera.h"
#include "Basis/zCEditorMemoTreeViewStatus.h"
#include "Basis/zCFlagSetPerformanceProfileValue.h"
#include "Basis/zCObjectFlags.h"
#include "Basis/zCameraModifiers.h"
#include "Basis/zIAchievementProgression.h"
#include "Basis/zIGameVar.h"
#include "Basis/zIGoState.h"
#include "Basis/zILiveStatValue.h"
#include "Physics/zCPhysicUserFlagsMgr.h"
#include "Render/zC3dParticleEffect.h"
#include "Render/zCLensFlareSettingsGroup.h"
#include "Render/zIVisualEffect.h"

class zCFuzzEffector : public zI3dParticleEffector
{
    zMETA_CLASS(zCFuzzEffector, zI3dParticleEffector, 4300005) public : zCFuzzEffector() = default;
};

class zCFuzzEffectorSettings : public zI3dParticleEffectorSetting
{
    zMETA_CLASS(zCFuzzEffectorSettings, zI3dParticleEffectorSetting, 4300006) public
        : zCStatus Serialize(zISerializer& a_rSerializer) override;
    const zIMetaClass& GetRuntimeMetaClass() const override { return zGetMetaClass<zCFuzzEffector>(); }

    float m_fStrength = 0.0f;
};

class zCFuzzVisualEffectSetting : public zIVisualEffectSetting
{
    zMETA_CLASS(zCFuzzVisualEffectSetting, zIVisualEffectSetting, 4300007) public
        : zCStatus Serialize(zISerializer& a_rSerializer) override;
    const zIMetaClass& GetRuntimeMetaClass() const override { return zGetMetaClass<zIVisualEffect>(); }

    zCTString<char> m_sName;
};

class zCFuzzBasisRecord : public zCFuzzRecord
{
    zMETA_CLASS(zCFuzzBasisRecord, zCFuzzRecord, 4300004) public : zCFuzzBasisRecord() = default;
    zCFuzzBasisRecord(const zCFuzzBasisRecord&) = delete;
    ~zCFuzzBasisRecord() override;
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCEditorMemoCamera m_oCameraMemo;
    zCEditorMemoTreeViewStatus m_oTreeViewMemo;
    zCFogSettings m_oFog;
    zCNoiseCameraModifier m_oNoise;
    zCParticleModifiersSettings m_oEffectors;
    zCVisualEffectSettings m_oEffects;
    zCLensFlareSettingsGroup m_oFlares;
};

// A basis record linked from the main one, with settings in both groups, for the
// seed files; with a_bStray one of them also sits in the other family's group.
void zFuzzBuildBasisSample(zCFuzzRecord& a_rMain, bool a_bStray);

// A progression of three achievements: a flag, a counter of 2 and a float of 1.5.
class zCFuzzProgression : public zIAchievementProgression
{
    zMETA_CLASS(zCFuzzProgression, zIAchievementProgression, 4300008) public : void CreateAchievements() override;
    zUInt32 GetAchievementLimitsUInt(zUInt) const override { return 2; }
    float GetAchievementLimitsFloat(zUInt) const override { return 1.5f; }
    zCTStr<char> GetAchievementName(zUInt a_uIndex) const override;
};

// What the ".ot" and ".ob" reader targets load of the saved basis values: flag
// managers and sets, game variables, a live statistic, an achievement, a
// progression and a vector of game-object states (the data names their classes).
// The loaders' table owns the progression's values and the states: the record
// forgets them. A loaded progression is registered, checked and unregistered
// while its values live.
class zCFuzzSavedValuesRecord : public zCFuzzRecord
{
    zMETA_CLASS(zCFuzzSavedValuesRecord, zCFuzzRecord, 4300009) public : zCFuzzSavedValuesRecord() = default;
    zCFuzzSavedValuesRecord(const zCFuzzSavedValuesRecord&) = delete;
    ~zCFuzzSavedValuesRecord() override;
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCObjectFlagsMgr m_oFlagsMgr;
    zCObjectFlagSet m_oObjectFlags;
    zCPhysicUserFlagSet m_oPhysicFlags;
    zCFlagSetPerformanceProfileValue m_oProfileFlags;
    zCFloatGameVar m_oFloatVar;
    zCUIntGameVar m_oUIntVar;
    zCDelayGameVar m_oDelay;
    zCLiveStatFloat m_oStat{zCTStrLiteral<char>("STAT_FUZZ"), 1};
    zCAchievement m_oAchievement;
    zCFuzzProgression m_oProgression;
    zCTVector<zIGoState*> m_vpStates;
};

// A saved-values record linked from the main one, with values in every member and
// states of the three script-value kinds, for the seed files.
void zFuzzBuildSavedValuesSample(zCFuzzRecord& a_rMain);
