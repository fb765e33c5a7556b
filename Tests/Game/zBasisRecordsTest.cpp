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

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct zSRecord
{
    zUInt m_uPlace;
    const char* m_szName;
    zUInt32 m_uId;
    const char* m_szSuperName; // null for a root class
    bool m_bAbstract;
    bool m_bCopyable; // for concrete classes
    void (*m_pfGetter)();
    zIMetaClass** m_ppMetaClass;
};

template <class T>
zSRecord _Record(zUInt a_uPlace, const char* a_szName, zUInt32 a_uId, const char* a_szSuperName, bool a_bAbstract,
                 bool a_bCopyable)
{
    return {a_uPlace,         a_szName, a_uId, a_szSuperName, a_bAbstract, a_bCopyable, &T::InitializeMetaClass,
            &T::ms_pMetaClass};
}

const std::vector<zSRecord>& _Records()
{
    static const std::vector<zSRecord> s_vRecords = {
        _Record<zIGameVar>(1, "zIGameVar", 0x02B678FE, "zISerializable", false, false),
        _Record<zCFloatGameVar>(2, "zCFloatGameVar", 0x02B67CE7, "zIGameVar", false, false),
        _Record<zCUIntGameVar>(3, "zCUIntGameVar", 0x02B67CE9, "zISerializable", false, false),
        _Record<zCDelayGameVar>(4, "zCDelayGameVar", 0x02B67912, "zIGameVar", false, false),
        _Record<zIGameAtom>(5, "zIGameAtom", 0x0000B174, "zISynchronizable", true, false),
        _Record<zIGameComposite>(8, "zIGameComposite", 0x0000B173, "zIGameAtom", true, false),
        _Record<zIGameObject>(9, "zIGameObject", 0x00001791, "zIGameComposite", true, false),
        _Record<zIFlagSet>(10, "zIFlagSet", 0x110C833F, nullptr, true, false),
        _Record<zCFlagDef>(11, "zCFlagDef", 0x143C5E1E, "zISerializable", false, true),
        _Record<zIFlagsMgr>(12, "zIFlagsMgr", 0x143C422D, "zISerializable", false, true),
        _Record<zCObjectFlagsMgr>(13, "zCObjectFlagsMgr", 0x143C533A, "zIFlagsMgr", false, true),
        _Record<zCObjectFlagSet>(14, "zCObjectFlagSet", 0x14F4E4E4, "zIFlagSet", false, true),
        _Record<zIGoState>(22, "zIGoState", 0x06AD6A40, "zISerializable", true, false),
        _Record<zIGameSceneContext>(25, "zIGameSceneContext", 0x03641989, nullptr, true, false),
        _Record<zIGameScene>(26, "zIGameScene", 0x0146FD51, nullptr, false, false),
        _Record<zIRsRuntime>(27, "zIRsRuntime", 0x04BEC1F0, nullptr, true, false),
        _Record<zIRsSettings>(28, "zIRsSettings", 0x04BEBF2C, "zISerializable", true, false),
        _Record<zIRsSettingsGroup>(29, "zIRsSettingsGroup", 0x04BEC305, "zISerializable", true, false),
        _Record<zCVisualEffectSettings>(30, "zCVisualEffectSettings", 0x081D3E4D, "zIRsSettingsGroup", false, false),
        _Record<zIAchievementProgression>(33, "zIAchievementProgression", 0x1354919D, "zISerializable", true, false),
        _Record<zCFogSettings>(39, "zCFogSettings", 0x00001691, nullptr, false, true),
        _Record<zCClearSettings>(40, "zCClearSettings", 0x0446F184, nullptr, false, true),
        _Record<zCCamera>(41, "zCCamera", 0x0000168F, nullptr, false, true),
        _Record<zCCameraModifier>(43, "zCCameraModifier", 0x069BFE38, nullptr, true, false),
        _Record<zCNoiseCameraModifier>(44, "zCNoiseCameraModifier", 0x069BFE4E, "zCCameraModifier", false, true),
        _Record<zCPositionCameraModifier>(45, "zCPositionCameraModifier", 0x06E6646F, "zCCameraModifier", false, true),
        _Record<zCNearFarCameraModifier>(46, "zCNearFarCameraModifier", 0x0A5013B5, "zCCameraModifier", false, true),
        _Record<zCFogCameraModifier>(47, "zCFogCameraModifier", 0x0C09DECC, "zCCameraModifier", false, true),
        _Record<zCTransformCameraModifier>(48, "zCTransformCameraModifier", 0x10943AFD, "zCCameraModifier", false,
                                           true),
        _Record<zCDecalCameraModifier>(49, "zCDecalCameraModifier", 0x06E8498E, "zCCameraModifier", false, true),
        _Record<zCPanToLookAtCameraModifier>(50, "zCPanToLookAtCameraModifier", 0x06E22F0F, "zCCameraModifier", false,
                                             true),
        _Record<zCZoomCameraModifier>(51, "zCZoomCameraModifier", 0x115FA237, "zCCameraModifier", false, true),
        _Record<zCFovCameraModifier>(52, "zCFovCameraModifier", 0x118059E5, "zCCameraModifier", false, true),
        _Record<zCPhysicUserFlagSet>(53, "zCPhysicUserFlagSet", 0x14F64B10, "zIFlagSet", false, true),
        _Record<zIAchievedValue>(56, "zIAchievedValue", 0x08E01510, "zISerializable", true, false),
        _Record<zCAchievedBool>(57, "zCAchievedBool", 0x08E01513, "zIAchievedValue", false, true),
        _Record<zCAchievedFloat>(58, "zCAchievedFloat", 0x08E01511, "zIAchievedValue", false, true),
        _Record<zCAchievedUInt>(59, "zCAchievedUInt", 0x08E01512, "zIAchievedValue", false, true),
        _Record<zCFlagSetPerformanceProfileValue>(62, "zCFlagSetPerformanceProfileValue", 0x14F3D89B, "zISerializable",
                                                  false, true),
        _Record<zCParticleEmittersSettings>(84, "zCParticleEmittersSettings", 0x04BCC42B, "zIRsSettingsGroup", false,
                                            false),
        _Record<zCParticleModifiersSettings>(85, "zCParticleModifiersSettings", 0x04BC3640, "zIRsSettingsGroup", false,
                                             false),
        _Record<zCParticleRenderersSettings>(86, "zCParticleRenderersSettings", 0x04BF47AA, "zIRsSettingsGroup", false,
                                             false),
        _Record<zCTrailEmittersSettings>(87, "zCTrailEmittersSettings", 0x114F6964, "zIRsSettingsGroup", false, false),
        _Record<zCTrailModifiersSettings>(88, "zCTrailModifiersSettings", 0x114F6968, "zIRsSettingsGroup", false,
                                          false),
        _Record<zCTrailRenderersSettings>(89, "zCTrailRenderersSettings", 0x13A8F132, "zIRsSettingsGroup", false,
                                          false),
        _Record<zCBeamEmittersSettings>(90, "zCBeamEmittersSettings", 0x1245EE4E, "zIRsSettingsGroup", false, false),
        _Record<zCBeamModifiersSettings>(91, "zCBeamModifiersSettings", 0x1245EE53, "zIRsSettingsGroup", false, false),
        _Record<zCBeamRenderersSettings>(92, "zCBeamRenderersSettings", 0x124FC437, "zIRsSettingsGroup", false, false),
        _Record<zCEditorMemoCameraSlot>(93, "zCEditorMemoCameraSlot", 0x01ED95A9, "zISerializable", false, true),
        _Record<zCEditorMemoCamera>(94, "zCEditorMemoCamera", 0x01ED95A8, "zISerializable", false, true),
        _Record<zCEditorMemoTreeViewStatus>(95, "zCEditorMemoTreeViewStatus", 0x03656CD9, "zISerializable", false,
                                            true),
        _Record<zILiveStatValue>(96, "zILiveStatValue", 0x08F5929D, "zISerializable", true, false),
        _Record<zCLiveStatFloat>(97, "zCLiveStatFloat", 0x08F59298, "zILiveStatValue", false, true),
        _Record<zCLiveStatUInt>(98, "zCLiveStatUInt", 0x08F59294, "zILiveStatValue", false, true),
        _Record<zIGameLeaf>(99, "zIGameLeaf", 0x0000B17E, "zIGameAtom", true, false),
        _Record<zIUniqueNameAccess>(100, "zIUniqueNameAccess", 0x002837C2, "zIAccess", true, false),
        _Record<zIResourceAction>(101, "zIResourceAction", 0x06F05897, nullptr, true, false),
        _Record<zCBoolScriptValueGOState>(102, "zCBoolScriptValueGOState", 0x0E17EA54, "zCTScriptValueGOState", false,
                                          true),
        _Record<zCIntScriptValueGOState>(103, "zCIntScriptValueGOState", 0x0E17F185, "zCTScriptValueGOState", false,
                                         true),
        _Record<zCFloatScriptValueGOState>(104, "zCFloatScriptValueGOState", 0x0E17F1B8, "zCTScriptValueGOState", false,
                                           true),
    };
    return s_vRecords;
}

std::string _Name(const zIMetaClass& a_rClass)
{
    return std::string(a_rClass.GetName().GetBuffer(), a_rClass.GetName().GetLength());
}

// The place of the class in the registry, or -1.
zInt _RegistryIndex(const zIMetaClass& a_rClass)
{
    const zCTBuffer<const zIMetaClass*> vpClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    for (zUInt uIndex = 0; uIndex < vpClasses.GetLength(); ++uIndex)
        if (vpClasses[uIndex] == &a_rClass)
            return zInt(uIndex);
    return -1;
}
} // namespace

TEST(BasisRecords, EveryRecordHasItsIdNameSuperClassKindAndCopyAndRegistersInItsPlace)
{
    zInt iPrevious = -1;
    for (const zSRecord& rRecord : _Records())
    {
        SCOPED_TRACE(rRecord.m_szName);
        const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(rRecord.m_uId);
        ASSERT_NE(pClass, nullptr);
        EXPECT_EQ(pClass, *rRecord.m_ppMetaClass);
        EXPECT_EQ(_Name(*pClass), rRecord.m_szName);
        EXPECT_FALSE(pClass->IsNative());
        EXPECT_EQ(pClass->IsAbstract(), rRecord.m_bAbstract);
        if (rRecord.m_szSuperName == nullptr)
            EXPECT_EQ(pClass->GetSuperClass(), nullptr);
        else
        {
            ASSERT_NE(pClass->GetSuperClass(), nullptr);
            EXPECT_EQ(_Name(*pClass->GetSuperClass()), rRecord.m_szSuperName);
        }
        if (!rRecord.m_bAbstract)
        {
            const zCMetaClass* pConcrete = dynamic_cast<const zCMetaClass*>(pClass);
            ASSERT_NE(pConcrete, nullptr);
            EXPECT_EQ(pConcrete->GetCopyConstructFunction() != nullptr, rRecord.m_bCopyable);
        }
        const zInt iIndex = _RegistryIndex(*pClass);
        EXPECT_GT(iIndex, iPrevious) << "place " << rRecord.m_uPlace;
        iPrevious = iIndex;
    }
}

TEST(BasisRecords, GettersRunAgainBuildNothingNew)
{
    const zUInt uCount = zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength();
    for (const zSRecord& rRecord : _Records())
    {
        const zIMetaClass* pBefore = *rRecord.m_ppMetaClass;
        rRecord.m_pfGetter();
        rRecord.m_pfGetter();
        EXPECT_EQ(*rRecord.m_ppMetaClass, pBefore) << rRecord.m_szName;
    }
    EXPECT_EQ(zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength(), uCount);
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
    EXPECT_EQ(_Name(*pShared), "zCTScriptValueGOState");
    EXPECT_EQ(pShared->GetId(), 0x0E17E65Eu);
    EXPECT_FALSE(pShared->IsAbstract());
    EXPECT_EQ(pShared->GetSuperClass(), &zGetMetaClass<zIGoState>());
}
