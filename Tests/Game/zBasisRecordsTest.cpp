// The reflection records of the basis types, those the modules above carry
// included: ids, names, super-classes, abstract flags and the order in which
// start-up registers them; the shared record of the script-value states.

#include "Basis/zCCamera.h"
#include "Basis/zCEditorMemoCamera.h"
#include "Basis/zCEditorMemoTreeViewStatus.h"
#include "Basis/zCFlagSetPerformanceProfileValue.h"
#include "Basis/zCFogSettings.h"
#include "Basis/zCObjectFlags.h"
#include "Basis/zCameraModifiers.h"
#include "Basis/zIAchievementProgression.h"
#include "Basis/zIGameLeaf.h"
#include "Basis/zIGameObject.h"
#include "Basis/zIGameScene.h"
#include "Basis/zIGameVar.h"
#include "Basis/zIGoState.h"
#include "Basis/zILiveStatValue.h"
#include "Basis/zIResourceAction.h"
#include "Basis/zIRsRuntime.h"
#include "Basis/zIRsSettingsGroup.h"
#include "Basis/zIUniqueNameAccess.h"
#include "Game/zIScriptValueGo.h"
#include "Physics/zCPhysicUserFlagsMgr.h"
#include "Render/zC3dBeamEffect.h"
#include "Render/zC3dParticleEffect.h"
#include "Render/zC3dTrailEffect.h"
#include "Render/zIVisualEffect.h"
#include "Support/zTestMetaRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::vector<zSTestMetaRecord>& _Records()
{
    static const std::vector<zSTestMetaRecord> s_vRecords = {
        zTestMetaRecord<zIGameVar>(1, "zIGameVar", 0x02B678FE, "zISerializable", false, false),
        zTestMetaRecord<zCFloatGameVar>(2, "zCFloatGameVar", 0x02B67CE7, "zIGameVar", false, false),
        zTestMetaRecord<zCUIntGameVar>(3, "zCUIntGameVar", 0x02B67CE9, "zISerializable", false, false),
        zTestMetaRecord<zCDelayGameVar>(4, "zCDelayGameVar", 0x02B67912, "zIGameVar", false, false),
        zTestMetaRecord<zIGameAtom>(5, "zIGameAtom", 0x0000B174, "zISynchronizable", true, false),
        zTestMetaRecord<zIGameComposite>(8, "zIGameComposite", 0x0000B173, "zIGameAtom", true, false),
        zTestMetaRecord<zIGameObject>(9, "zIGameObject", 0x00001791, "zIGameComposite", true, false),
        zTestMetaRecord<zIFlagSet>(10, "zIFlagSet", 0x110C833F, nullptr, true, false),
        zTestMetaRecord<zCFlagDef>(11, "zCFlagDef", 0x143C5E1E, "zISerializable", false, true),
        zTestMetaRecord<zIFlagsMgr>(12, "zIFlagsMgr", 0x143C422D, "zISerializable", false, true),
        zTestMetaRecord<zCObjectFlagsMgr>(13, "zCObjectFlagsMgr", 0x143C533A, "zIFlagsMgr", false, true),
        zTestMetaRecord<zCObjectFlagSet>(14, "zCObjectFlagSet", 0x14F4E4E4, "zIFlagSet", false, true),
        zTestMetaRecord<zIGoState>(22, "zIGoState", 0x06AD6A40, "zISerializable", true, false),
        zTestMetaRecord<zIGameSceneContext>(25, "zIGameSceneContext", 0x03641989, nullptr, true, false),
        zTestMetaRecord<zIGameScene>(26, "zIGameScene", 0x0146FD51, nullptr, false, false),
        zTestMetaRecord<zIRsRuntime>(27, "zIRsRuntime", 0x04BEC1F0, nullptr, true, false),
        zTestMetaRecord<zIRsSettings>(28, "zIRsSettings", 0x04BEBF2C, "zISerializable", true, false),
        zTestMetaRecord<zIRsSettingsGroup>(29, "zIRsSettingsGroup", 0x04BEC305, "zISerializable", true, false),
        zTestMetaRecord<zCVisualEffectSettings>(30, "zCVisualEffectSettings", 0x081D3E4D, "zIRsSettingsGroup", false,
                                                false),
        zTestMetaRecord<zIAchievementProgression>(33, "zIAchievementProgression", 0x1354919D, "zISerializable", true,
                                                  false),
        zTestMetaRecord<zCFogSettings>(39, "zCFogSettings", 0x00001691, nullptr, false, true),
        zTestMetaRecord<zCClearSettings>(40, "zCClearSettings", 0x0446F184, nullptr, false, true),
        zTestMetaRecord<zCCamera>(41, "zCCamera", 0x0000168F, nullptr, false, true),
        zTestMetaRecord<zCCameraModifier>(43, "zCCameraModifier", 0x069BFE38, nullptr, true, false),
        zTestMetaRecord<zCNoiseCameraModifier>(44, "zCNoiseCameraModifier", 0x069BFE4E, "zCCameraModifier", false,
                                               true),
        zTestMetaRecord<zCPositionCameraModifier>(45, "zCPositionCameraModifier", 0x06E6646F, "zCCameraModifier", false,
                                                  true),
        zTestMetaRecord<zCNearFarCameraModifier>(46, "zCNearFarCameraModifier", 0x0A5013B5, "zCCameraModifier", false,
                                                 true),
        zTestMetaRecord<zCFogCameraModifier>(47, "zCFogCameraModifier", 0x0C09DECC, "zCCameraModifier", false, true),
        zTestMetaRecord<zCTransformCameraModifier>(48, "zCTransformCameraModifier", 0x10943AFD, "zCCameraModifier",
                                                   false, true),
        zTestMetaRecord<zCDecalCameraModifier>(49, "zCDecalCameraModifier", 0x06E8498E, "zCCameraModifier", false,
                                               true),
        zTestMetaRecord<zCPanToLookAtCameraModifier>(50, "zCPanToLookAtCameraModifier", 0x06E22F0F, "zCCameraModifier",
                                                     false, true),
        zTestMetaRecord<zCZoomCameraModifier>(51, "zCZoomCameraModifier", 0x115FA237, "zCCameraModifier", false, true),
        zTestMetaRecord<zCFovCameraModifier>(52, "zCFovCameraModifier", 0x118059E5, "zCCameraModifier", false, true),
        zTestMetaRecord<zCPhysicUserFlagSet>(53, "zCPhysicUserFlagSet", 0x14F64B10, "zIFlagSet", false, true),
        zTestMetaRecord<zIAchievedValue>(56, "zIAchievedValue", 0x08E01510, "zISerializable", true, false),
        zTestMetaRecord<zCAchievedBool>(57, "zCAchievedBool", 0x08E01513, "zIAchievedValue", false, true),
        zTestMetaRecord<zCAchievedFloat>(58, "zCAchievedFloat", 0x08E01511, "zIAchievedValue", false, true),
        zTestMetaRecord<zCAchievedUInt>(59, "zCAchievedUInt", 0x08E01512, "zIAchievedValue", false, true),
        zTestMetaRecord<zCFlagSetPerformanceProfileValue>(62, "zCFlagSetPerformanceProfileValue", 0x14F3D89B,
                                                          "zISerializable", false, true),
        zTestMetaRecord<zCParticleEmittersSettings>(84, "zCParticleEmittersSettings", 0x04BCC42B, "zIRsSettingsGroup",
                                                    false, false),
        zTestMetaRecord<zCParticleModifiersSettings>(85, "zCParticleModifiersSettings", 0x04BC3640, "zIRsSettingsGroup",
                                                     false, false),
        zTestMetaRecord<zCParticleRenderersSettings>(86, "zCParticleRenderersSettings", 0x04BF47AA, "zIRsSettingsGroup",
                                                     false, false),
        zTestMetaRecord<zCTrailEmittersSettings>(87, "zCTrailEmittersSettings", 0x114F6964, "zIRsSettingsGroup", false,
                                                 false),
        zTestMetaRecord<zCTrailModifiersSettings>(88, "zCTrailModifiersSettings", 0x114F6968, "zIRsSettingsGroup",
                                                  false, false),
        zTestMetaRecord<zCTrailRenderersSettings>(89, "zCTrailRenderersSettings", 0x13A8F132, "zIRsSettingsGroup",
                                                  false, false),
        zTestMetaRecord<zCBeamEmittersSettings>(90, "zCBeamEmittersSettings", 0x1245EE4E, "zIRsSettingsGroup", false,
                                                false),
        zTestMetaRecord<zCBeamModifiersSettings>(91, "zCBeamModifiersSettings", 0x1245EE53, "zIRsSettingsGroup", false,
                                                 false),
        zTestMetaRecord<zCBeamRenderersSettings>(92, "zCBeamRenderersSettings", 0x124FC437, "zIRsSettingsGroup", false,
                                                 false),
        zTestMetaRecord<zCEditorMemoCameraSlot>(93, "zCEditorMemoCameraSlot", 0x01ED95A9, "zISerializable", false,
                                                true),
        zTestMetaRecord<zCEditorMemoCamera>(94, "zCEditorMemoCamera", 0x01ED95A8, "zISerializable", false, true),
        zTestMetaRecord<zCEditorMemoTreeViewStatus>(95, "zCEditorMemoTreeViewStatus", 0x03656CD9, "zISerializable",
                                                    false, true),
        zTestMetaRecord<zILiveStatValue>(96, "zILiveStatValue", 0x08F5929D, "zISerializable", true, false),
        zTestMetaRecord<zCLiveStatFloat>(97, "zCLiveStatFloat", 0x08F59298, "zILiveStatValue", false, true),
        zTestMetaRecord<zCLiveStatUInt>(98, "zCLiveStatUInt", 0x08F59294, "zILiveStatValue", false, true),
        zTestMetaRecord<zIGameLeaf>(99, "zIGameLeaf", 0x0000B17E, "zIGameAtom", true, false),
        zTestMetaRecord<zIUniqueNameAccess>(100, "zIUniqueNameAccess", 0x002837C2, "zIAccess", true, false),
        zTestMetaRecord<zIResourceAction>(101, "zIResourceAction", 0x06F05897, nullptr, true, false),
        zTestMetaRecord<zCBoolScriptValueGOState>(102, "zCBoolScriptValueGOState", 0x0E17EA54, "zCTScriptValueGOState",
                                                  false, true),
        zTestMetaRecord<zCIntScriptValueGOState>(103, "zCIntScriptValueGOState", 0x0E17F185, "zCTScriptValueGOState",
                                                 false, true),
        zTestMetaRecord<zCFloatScriptValueGOState>(104, "zCFloatScriptValueGOState", 0x0E17F1B8,
                                                   "zCTScriptValueGOState", false, true),
    };
    return s_vRecords;
}

} // namespace

TEST(BasisRecords, EveryRecordHasItsIdNameSuperClassKindAndCopyAndRegistersInItsPlace)
{
    zExpectMetaRecords(_Records());
}

TEST(BasisRecords, GettersRunAgainBuildNothingNew)
{
    zExpectMetaGettersBuildNothingNew(_Records());
}

TEST(BasisRecords, KindsFollowTheRecordedSuperClasses)
{
    const zIMetaClass& rGameVar = zGetMetaClass<zIGameVar>();
    EXPECT_TRUE(zGetMetaClass<zCUIntGameVar>().IsKindOf(zGetMetaClass<zISerializable>()));
    EXPECT_FALSE(zGetMetaClass<zCUIntGameVar>().IsKindOf(rGameVar));
    EXPECT_TRUE(zGetMetaClass<zCFloatGameVar>().IsKindOf(rGameVar));
    EXPECT_TRUE(zGetMetaClass<zCDelayGameVar>().IsKindOf(rGameVar));
    // Root classes have no super-class; declaring them still built the null class.
    EXPECT_NE(zCMetaClassLister::GrabInstance().TryFindMetaClassByName("zCNullClass", true), nullptr);
}

TEST(BasisRecords, TheThreeScriptValueStatesShareOneTemplateRecord)
{
    const zIMetaClass* pShared = zGetMetaClass<zCBoolScriptValueGOState>().GetSuperClass();
    ASSERT_NE(pShared, nullptr);
    EXPECT_EQ(zGetMetaClass<zCIntScriptValueGOState>().GetSuperClass(), pShared);
    EXPECT_EQ(zGetMetaClass<zCFloatScriptValueGOState>().GetSuperClass(), pShared);
    EXPECT_EQ(&zGetMetaClass<zCTScriptValueGOState<float>>(), pShared);
    EXPECT_EQ(zTestClassName(*pShared), "zCTScriptValueGOState");
    EXPECT_EQ(pShared->GetId(), 0x0E17E65Eu);
    EXPECT_FALSE(pShared->IsAbstract());
    EXPECT_EQ(pShared->GetSuperClass(), &zGetMetaClass<zIGoState>());
}
