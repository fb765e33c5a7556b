// The scene objects, cameras, components, sounds and effects of the game folder:
// their registration rows, the members reflection reaches on them (typed go
// pointer, follow-path properties and their constraints, the camera debug
// object's read-only names, sound descriptions and bone attachments set as a
// whole), the camera stagings and scheduled effects their lists keep, and the
// lookup of their scene contexts.

#include "Basis/zIGameScene.h"
#include "Files/zCMemoryTextStream.h"
#include "Game/zC3dTextGo.h"
#include "Game/zCAnimTesterGO.h"
#include "Game/zCBasicAnimatedMesh.h"
#include "Game/zCCameraGameObject.h"
#include "Game/zCCameraSceneContext.h"
#include "Game/zCCameraShakeCall.h"
#include "Game/zCCameraStagingGO.h"
#include "Game/zCCameraThirdPersonGo.h"
#include "Game/zCEditionNoteGo.h"
#include "Game/zCFuzzField.h"
#include "Game/zCGoBoneAttach.h"
#include "Game/zCGoCpt3dText.h"
#include "Game/zCGoCptAnim.h"
#include "Game/zCGoCptDetect.h"
#include "Game/zCGoCptFollowPath.h"
#include "Game/zCGoCptVirtualStick.h"
#include "Game/zCLocalTransformGo.h"
#include "Game/zCMultiGameObject.h"
#include "Game/zCPosRotSolidGO.h"
#include "Game/zCScheduledVfxPool.h"
#include "Game/zCScheduledVfxSettings.h"
#include "Game/zCSoundCall.h"
#include "Game/zCStaticMeshGO.h"
#include "Game/zCVFxGo.h"
#include "Game/zCVisualEffectSound.h"
#include "Game/zCWeatherSceneContext.h"
#include "Game/zCWeatherSettingsGo.h"
#include "Reflection/zIMetaProperty.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Support/zTestAssert.h"
#include "Support/zTestMetaRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
std::string _Std(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

TEST(SceneObjectClasses, EveryRowIsRegisteredUnderItsId)
{
    zExpectClassRows({
        {105202593, "zC3dTextGo", "zCPosRotGo", false, true},
        {85395920, "zCAnimTesterGO", "zCGameObject", false, true},
        {205162758, "zCBasicAnimatedMesh", nullptr, false, false},
        {205162755, "zCBasicAnimatedMeshSettings", "zISerializable", false, true},
        {279023367, "zCBasicCameraGo", "zICameraInterfaceGo", true, true},
        {5710, "zCCameraGameObject", "zICameraInterfaceGo", false, true},
        {56892339, "zCCameraSceneContext", "zIGameSceneContext", false, true},
        {131451729, "zCCameraShakeCall", "zIGameCall", false, true},
        {42242567, "zCCameraStagingGO", "zCGameObject", false, true},
        {321985215, "zCCameraThirdPersonGo", "zCBasicCameraGo", false, true},
        {105202594, "zCEditionNoteGo", "zCExtentGo", false, true},
        {5488628, "zCExtentGo", "zCMatrixGo", true, true},
        {314622167, "zCFuzzField", nullptr, false, false},
        {120078117, "zCGoBoneAttach", nullptr, false, true},
        {120078116, "zCGoBoneFollow", nullptr, false, true},
        {105202886, "zCGoCpt3dText", "zCGoComponent", false, true},
        {47380818, "zCGoCptAnimDic", "zCGoComponent", false, true},
        {5159821, "zCGoCptAnimTrack", "zCGoComponent", false, true},
        {18320, "zCGoCptDetect", "zCGoComponent", false, true},
        {3931749, "zCGoCptFollowPath", "zCGoComponent", false, true},
        {3862826, "zCGoCptGeometry", "zCGoComponent", false, true},
        {5159192, "zCGoCptGeometryAnim", "zCGoCptGeometry", false, true},
        {23535661, "zCGoCptVirtualStick", "zCGoComponent", false, true},
        {112459609, "zCGoStateStaticMesh", "zIGoState", false, true},
        {120071812, "zCLocalTransformGo", "zCDynPosRotGo", false, true},
        {5488629, "zCMatrixGo", "zCGameObject", true, true},
        {5720, "zCMultiGameObject", "zCGameObject", false, true},
        {137627945, "zCMultiGameObjectState", "zIGoState", false, true},
        {5488622, "zCPosRotGo", "zCGameObject", true, true},
        {11393117, "zCPosRotSolidGO", "zCPosRotGo", true, true},
        {51414162, "zCScheduledVfx", nullptr, false, false},
        {306162478, "zCScheduledVfxParam", nullptr, false, false},
        {51424163, "zCScheduledVfxPool", nullptr, false, false},
        {5413163, "zCScheduledVfxSettings", "zISerializable", false, true},
        {206885100, "zCSoundCall", "zIGameCall", false, true},
        {151943977, "zCSoundDesc", "zISerializable", false, true},
        {5722, "zCStaticMeshGO", "zCGameObject", false, true},
        {5413162, "zCVFxGo", "zCPosRotGo", false, true},
        {5413161, "zCVFxSettingsGo", "zCPosRotGo", false, true},
        {203875824, "zCVisualEffectSound", "zIVisualEffect", false, true},
        {203875827, "zCVisualEffectSoundSetting", "zIVisualEffectSetting", false, true},
        {295090907, "zCWeatherSceneContext", "zIGameSceneContext", false, false},
        {285518895, "zCWeatherSettingsGo", "zIImmaterialGo", false, true},
        {278954308, "zICameraInterfaceGo", "zCGameObject", true, true},
        // The base of the local transform, from the logic objects' table.
        {120071811, "zCDynPosRotGo", "zCPosRotGo", true, true},
        {134829093, "zCCameraSceneContextDebugObject", "zISerializable", false, true},
    });
}

TEST(SceneObjectClasses, TheEffectsSettingsPointerHasItsOwnTypeAndIsSetByName)
{
    zCMetaTypeFullId oFullId;
    oFullId.Append(17615506, false);
    oFullId.Append(5413161, false);
    const zIMetaClass* pPtrClass = zCMetaClassLister::GrabInstance().TryFindMetaClassByFullId(oFullId);
    ASSERT_NE(pPtrClass, nullptr);
    EXPECT_EQ(pPtrClass, &zGetMetaClass<zCTGoPtr<zCVFxSettingsGo>>());
    EXPECT_EQ(_Std(pPtrClass->GetName()), "zCTGoPtr<zCVFxSettingsGo>");

    const zIMetaAttribute* pAttribute = zGetMetaClass<zCVFxGo>().FindAttribute(zCVFxGo::c_uSettingsMemberId, false);
    ASSERT_NE(pAttribute, nullptr);
    EXPECT_EQ(_Std(pAttribute->GetName()), "m_pSettings");
    EXPECT_EQ(pAttribute->GetType(), pPtrClass);

    zCVFxGo oSource;
    zCVFxGo oTarget;
    oSource.m_pSettings.SetTargetName(zCTStr<char>("level:Sparks"));
    zCVariant vValue;
    pAttribute->GetValue(&oSource, vValue);
    EXPECT_EQ(vValue.GetValuePtr(), &oSource.m_pSettings);
    pAttribute->SetValue(&oTarget, vValue);
    EXPECT_EQ(_Std(oTarget.m_pSettings.GetTargetName()), "level:Sparks");
    EXPECT_FALSE(oTarget.m_pSettings.IsResolved());
    EXPECT_EQ(&oTarget.m_pSettings.GetTargetType(), &zGetMetaClass<zCVFxSettingsGo>());
}

TEST(SceneObjectClasses, AFreshTypedPointerIsEmptyAndUnresolved)
{
    zCTGoPtr<zCVFxSettingsGo> pSettings;
    EXPECT_FALSE(pSettings.IsResolved());
    EXPECT_TRUE(pSettings.IsEmpty());
    EXPECT_EQ(pSettings.GetResolved(), nullptr);
    EXPECT_EQ(pSettings.GetOwner(), nullptr);
}

TEST(SceneObjectClasses, PointersToStagingsAndPlacedObjectsTakeTheirOwnerAndCopyByName)
{
    zCCameraStagingGO oOwner;
    zCTGoPtrImpl<zCCameraStagingGO> pStaging(oOwner, zGoPtrTyper<zCCameraStagingGO>(), zSGoPtrContext::_Count);
    EXPECT_EQ(pStaging.GetOwner(), static_cast<zIGoPtrOwner*>(&oOwner));
    EXPECT_EQ(&pStaging.GetTargetType(), &zGetMetaClass<zCCameraStagingGO>());
    pStaging.SetTargetName(zCTStr<char>("level:Intro"));
    const zCTGoPtrImpl<zCCameraStagingGO> pCopy(pStaging);
    EXPECT_EQ(pCopy.GetOwner(), pStaging.GetOwner());
    EXPECT_EQ(_Std(pCopy.GetTargetName()), "level:Intro");
    EXPECT_FALSE(pCopy.IsResolved());
    EXPECT_FALSE(pCopy.HasTriedToResolve());

    zCLocalTransformGo oPlaced;
    zCTGoPtrImpl<zCPosRotGo> pPlaced(oPlaced, zGoPtrTyper<zCPosRotGo>(), zSGoPtrContext::_Count);
    EXPECT_EQ(pPlaced.GetOwner(), static_cast<zIGoPtrOwner*>(&oPlaced));
    EXPECT_EQ(&pPlaced.GetTargetType(), &zGetMetaClass<zCPosRotGo>());
}

const zIMetaProperty& _FollowPathProperty(zUInt32 a_uId)
{
    const zIMetaProperty* pProperty = zGetMetaClass<zCGoCptFollowPath>().FindProperty(a_uId, false);
    EXPECT_NE(pProperty, nullptr);
    return *pProperty;
}

TEST(SceneObjectClasses, TheFollowPathSpeedIsClampedBeforeItsSetterRuns)
{
    const zIMetaProperty& rSpeed = _FollowPathProperty(zCGoCptFollowPath::c_uSpeedId);
    EXPECT_EQ(_Std(rSpeed.GetName()), "GetSpeed/SetSpeed");
    EXPECT_EQ(_Std(rSpeed.GetLabel()), "Speed");
    zCGoCptFollowPath oPath;
    EXPECT_EQ(oPath.GetSpeed(), 2.0f);
    const struct
    {
        float m_fIn;
        float m_fStored;
    } aCases[] = {{150.0f, 100.0f},
                  {-3.0f, 0.0f},
                  {-1.0f, 0.0f},
                  {42.5f, 42.5f},
                  {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& rCase : aCases)
    {
        zCVariant vValue;
        vValue.SetCopy(rCase.m_fIn);
        rSpeed.SetValue(&oPath, vValue);
        EXPECT_EQ(oPath.GetSpeed(), rCase.m_fStored) << rCase.m_fIn;
    }
}

TEST(SceneObjectClasses, TheFollowPathFlagsGoThroughTheirOwnAccessors)
{
    zCGoCptFollowPath oPath;
    EXPECT_TRUE(oPath.GetLoop());
    EXPECT_TRUE(oPath.GetPingPong());
    const zIMetaProperty& rLoop = _FollowPathProperty(zCGoCptFollowPath::c_uLoopId);
    const zIMetaProperty& rPingPong = _FollowPathProperty(zCGoCptFollowPath::c_uPingPongId);
    EXPECT_EQ(_Std(rLoop.GetLabel()), "Loop");
    EXPECT_EQ(_Std(rPingPong.GetLabel()), "Ping-pong");
    zCVariant vFalse;
    vFalse.SetCopy(false);
    rPingPong.SetValue(&oPath, vFalse);
    EXPECT_TRUE(oPath.GetLoop());
    EXPECT_FALSE(oPath.GetPingPong());
    zCVariant vRead;
    rLoop.GetValue(&oPath, vRead);
    EXPECT_TRUE(vRead.GetValue<bool>());
}

TEST(SceneObjectClasses, TheFollowPathsPolylineIsReachedLive)
{
    const zIMetaAttribute* pPath =
        zGetMetaClass<zCGoCptFollowPath>().FindAttribute(zCGoCptFollowPath::c_uPathId, false);
    ASSERT_NE(pPath, nullptr);
    EXPECT_EQ(_Std(pPath->GetName()), "m_oPath");
    EXPECT_EQ(pPath->GetType()->GetId(), 2376391u);
    zCGoCptFollowPath oPath;
    zCVariant vPath;
    pPath->GetValue(&oPath, vPath);
    EXPECT_EQ(vPath.GetValuePtr(), &oPath.m_oPath);
    EXPECT_EQ(vPath.GetValue<zCLine3d>().GetPointsCount(), 3u);
}

TEST(SceneObjectClasses, TheFollowPathSpeedRefusesAnUnsignedValue)
{
    zCGoCptFollowPath oPath;
    zCVariant vValue;
    vValue.SetCopy(zUInt32(7));
    zCExpectAssertions oExpect;
    _FollowPathProperty(zCGoCptFollowPath::c_uSpeedId).SetValue(&oPath, vValue);
    EXPECT_TRUE(oExpect.Has("m_pType->IsKindOf(rRequestedType)"));
}

// A named camera and staging, in no scene.
class zCTestCameraScene
{
public:
    zCTestCameraScene()
    {
        m_oCamera.SetName(zCTStr<char>("MainCamera"));
        m_oLow.SetName(zCTStr<char>("Low"));
        m_oHigh.SetName(zCTStr<char>("High"));
        m_oHigh.m_iPriority = 5;
    }

    zIGameScene m_oScene;
    zCCameraGameObject m_oCamera;
    zCCameraStagingGO m_oLow;
    zCCameraStagingGO m_oHigh;
};

std::string _DebugText(const zCCameraSceneContext& a_rContext, zUInt32 a_uId)
{
    zISerializable* pDebug = a_rContext.GetDebugObject();
    const zIMetaProperty* pProperty = pDebug->GetMetaClass().FindProperty(a_uId, false);
    EXPECT_NE(pProperty, nullptr);
    zCVariant vValue;
    pProperty->GetValue(pDebug, vValue);
    return _Std(vValue.GetValue<zCTString<char>>());
}

TEST(SceneObjectClasses, TheCameraDebugObjectNamesTheCurrentCameraAndStagingAndIsNeverWritten)
{
    zCTestCameraScene oTest;
    zCCameraSceneContext& rContext = oTest.m_oScene.CreateSceneContext<zCCameraSceneContext>();
    ASSERT_NE(rContext.GetDebugObject(), nullptr);
    EXPECT_EQ(_DebugText(rContext, 239197781), "<no camera>");
    EXPECT_EQ(_DebugText(rContext, 134830118), "<no staging>");
    rContext.SetCurrentCamera(&oTest.m_oCamera);
    rContext.NofyStagingAdded(oTest.m_oLow);
    EXPECT_EQ(_DebugText(rContext, 239197781), "MainCamera");
    EXPECT_EQ(_DebugText(rContext, 134830118), "Low");

    zISerializable* pDebug = rContext.GetDebugObject();
    for (const zUInt32 uId : {239197781u, 134830118u})
    {
        const zIMetaProperty* pProperty = pDebug->GetMetaClass().FindProperty(uId, false);
        ASSERT_NE(pProperty, nullptr);
        EXPECT_FALSE(pProperty->CanSetValue());
        // Two reads are two strings: the second follows a change, the first not.
        zCVariant vFirst;
        zCVariant vSecond;
        pProperty->GetValue(pDebug, vFirst);
        const std::string sFirst = _Std(vFirst.GetValue<zCTString<char>>());
        rContext.NotifyCameraRemoved(oTest.m_oCamera);
        pProperty->GetValue(pDebug, vSecond);
        EXPECT_EQ(_Std(vFirst.GetValue<zCTString<char>>()), sFirst);
        rContext.SetCurrentCamera(&oTest.m_oCamera);
    }
    EXPECT_EQ(_Std(pDebug->GetMetaClass().FindProperty(239197781, false)->GetLabel()), "Current camera");

    rContext.NofyStagingRemoved(oTest.m_oLow);
    oTest.m_oScene.RemoveSceneContext(rContext);
    EXPECT_EQ(rContext.GetDebugObject(), nullptr);
    delete &rContext;
}

TEST(SceneObjectClasses, StagingsAreElectedByPriorityAndTheNewestWinsNothingOnATie)
{
    zCTestCameraScene oTest;
    zCCameraSceneContext oContext;
    oContext.NofyStagingAdded(oTest.m_oLow);
    EXPECT_EQ(oContext.GetCurrentStaging(), &oTest.m_oLow);
    oContext.NofyStagingAdded(oTest.m_oHigh);
    EXPECT_EQ(oContext.GetCurrentStaging(), &oTest.m_oHigh);
    EXPECT_EQ(oContext.GetActiveStagings().GetFirstNode(), &oTest.m_oHigh);
    EXPECT_EQ(oContext.GetActiveStagings().GetLength(), 2u);
    // Removing one that is not current changes nothing else.
    oContext.NofyStagingRemoved(oTest.m_oLow);
    EXPECT_EQ(oContext.GetCurrentStaging(), &oTest.m_oHigh);
    oContext.NofyStagingAdded(oTest.m_oLow);
    EXPECT_EQ(oContext.GetCurrentStaging(), &oTest.m_oHigh);
    oContext.NofyStagingRemoved(oTest.m_oHigh);
    EXPECT_EQ(oContext.GetCurrentStaging(), &oTest.m_oLow);
    oContext.NofyStagingRemoved(oTest.m_oLow);
    EXPECT_EQ(oContext.GetCurrentStaging(), nullptr);
    EXPECT_TRUE(oContext.GetActiveStagings().IsEmpty());

    zCExpectAssertions oExpect;
    oContext.NofyStagingAdded(oTest.m_oLow);
    oContext.NofyStagingAdded(oTest.m_oLow);
    EXPECT_TRUE(oExpect.Has("(a_rtObject.zCTNodeListNode<t_Object, t_uId>::GetList() == 0)"));
    oContext.NofyStagingRemoved(oTest.m_oLow);
}

TEST(SceneObjectClasses, EachSceneContextIsFoundByItsExactClassAndMadeOnce)
{
    zIGameScene oScene;
    EXPECT_EQ(oScene.FindSceneContextByTypeT<zCWeatherSceneContext>(), nullptr);
    zCWeatherSceneContext& rWeather = oScene.CreateSceneContext<zCWeatherSceneContext>();
    zCCameraSceneContext& rCamera = oScene.CreateSceneContext<zCCameraSceneContext>();
    EXPECT_EQ(oScene.FindSceneContextByTypeT<zCWeatherSceneContext>(), &rWeather);
    EXPECT_EQ(oScene.FindSceneContextByTypeT<zCCameraSceneContext>(), &rCamera);
    {
        zCExpectAssertions oExpect;
        EXPECT_EQ(&oScene.CreateSceneContext<zCWeatherSceneContext>(), &rWeather);
        EXPECT_TRUE(oExpect.Has("FindSceneContextByTypeT<t_GameContext>() == 0"));
    }
    oScene.RemoveSceneContext(rCamera);
    oScene.RemoveSceneContext(rWeather);
    delete &rCamera;
    delete &rWeather;
}

TEST(SceneObjectClasses, ASoundDescriptionAttributeIsTheLiveMemberAndIsSetAsAWhole)
{
    const zIMetaAttribute* pAttribute = zGetMetaClass<zCVisualEffectSoundSetting>().FindAttribute(
        zCVisualEffectSoundSetting::c_uSoundDescMemberId, false);
    ASSERT_NE(pAttribute, nullptr);
    EXPECT_EQ(_Std(pAttribute->GetName()), "m_oSoundDesc");
    zCVisualEffectSoundSetting oSetting;
    zCVariant vLive;
    pAttribute->GetValue(&oSetting, vLive);
    oSetting.m_oSoundDesc.m_fVolume = 0.75f;
    EXPECT_EQ(vLive.GetValue<zCSoundDesc>().m_fVolume, 0.75f);

    zCSoundDesc oNew;
    oNew.m_fPitch = 2.0f;
    oNew.m_fFadeIn = 0.5f;
    oNew.m_b2d = true;
    oNew.m_fLastPlayTime = 3.0f;
    zCVariant vNew;
    vNew.SetRef(oNew);
    pAttribute->SetValue(&oSetting, vNew);
    EXPECT_EQ(oSetting.m_oSoundDesc.m_fPitch, 2.0f);
    EXPECT_EQ(oSetting.m_oSoundDesc.m_fFadeIn, 0.5f);
    EXPECT_TRUE(oSetting.m_oSoundDesc.m_b2d);
    EXPECT_EQ(oSetting.m_oSoundDesc.m_fLastPlayTime, 3.0f);
    EXPECT_EQ(oSetting.m_oSoundDesc.m_fVolume, 0.5f);
    EXPECT_EQ(&oSetting.GetRuntimeMetaClass(), &zGetMetaClass<zCVisualEffectSound>());
}

// An owner of a bone attachment, as the bone-attach objects hold one.
class zCTestBoneAttachOwner
{
    zMETA_VALUE_CLASS(zCTestBoneAttachOwner, zCNullClass, 4951001) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        zMETA_ATTRIBUTE(4951002, m_oAttach);
    }
    zCGoBoneAttach m_oAttach;
};

TEST(SceneObjectClasses, ABoneAttachmentIsSetAsAWholeWithItsPointersByName)
{
    const zIMetaAttribute* pAttribute = zGetMetaClass<zCTestBoneAttachOwner>().FindAttribute(4951002, false);
    ASSERT_NE(pAttribute, nullptr);
    EXPECT_EQ(pAttribute->GetType(), &zGetMetaClass<zCGoBoneAttach>());
    zCGoBoneAttach oSource;
    oSource.m_pGo.SetTargetName(zCTStr<char>("level:Hero"));
    oSource.m_sBoneName = zCTStr<char>("Hand_R");
    oSource.m_pAttachedGo.SetTargetName(zCTStr<char>("level:Sword"));
    oSource.m_bFollowY = false;
    oSource.m_v3PositionOffset = zCVec3(1.0f, 2.0f, 3.0f);
    zCVariant vValue;
    vValue.SetRef(oSource);
    zCTestBoneAttachOwner oOwner;
    pAttribute->SetValue(&oOwner, vValue);
    EXPECT_EQ(_Std(oOwner.m_oAttach.m_pGo.GetTargetName()), "level:Hero");
    EXPECT_EQ(_Std(oOwner.m_oAttach.m_sBoneName), "Hand_R");
    EXPECT_EQ(_Std(oOwner.m_oAttach.m_pAttachedGo.GetTargetName()), "level:Sword");
    EXPECT_FALSE(oOwner.m_oAttach.m_bFollowY);
    EXPECT_TRUE(oOwner.m_oAttach.m_bFollowX);
    EXPECT_EQ(oOwner.m_oAttach.m_v3PositionOffset, zCVec3(1.0f, 2.0f, 3.0f));

    // Another class is refused before the member is touched.
    zCSoundDesc oSound;
    zCVariant vWrong;
    vWrong.SetRef(oSound);
    {
        zCExpectAssertions oExpect;
        pAttribute->SetValue(&oOwner, vWrong);
        EXPECT_TRUE(oExpect.Has("m_pType->IsKindOf(rRequestedType)"));
    }
    EXPECT_EQ(_Std(oOwner.m_oAttach.m_sBoneName), "Hand_R");
}

// A holder that stores a bone attachment the way its owners do.
class zCTestBoneAttachHolder : public zISerializable
{
    zMETA_CLASS(zCTestBoneAttachHolder, zISerializable, 4951003) public
        : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (zISerializable::Serialize(a_rSerializer).IsFailure())
            return zFailure;
        return m_oAttach.Serialize(a_rSerializer, "m_oAttach");
    }
    zCGoBoneAttach m_oAttach;
};

TEST(SceneObjectClasses, ABoneAttachmentAndASoundDescriptionRoundTripInText)
{
    zCTestBoneAttachHolder oSaved;
    oSaved.m_oAttach.m_pGo.SetTargetName(zCTStr<char>("level:Hero"));
    oSaved.m_oAttach.m_sBoneName = zCTStr<char>("Spine");
    oSaved.m_oAttach.m_pAttachedGo.SetTargetName(zCTStr<char>("level:Hat"));
    oSaved.m_oAttach.m_bApplyRotation = false;
    oSaved.m_oAttach.m_bFollowZ = false;
    oSaved.m_oAttach.m_v3LocalTranslation = zCVec3(0.0f, 0.5f, 0.0f);
    oSaved.m_oAttach.m_qRotationOffset = zCQuaternion(0.0f, 1.0f, 0.0f, 0.0f);
    zCMemoryTextStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToTextStream(oSaved, oStream).IsSuccess());
    zCTestBoneAttachHolder oLoaded;
    zCMemoryTextStream oRead;
    oRead.m_sBuffer = oStream.m_sBuffer;
    ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oRead).IsSuccess());
    const zCGoBoneAttach& rAttach = oLoaded.m_oAttach;
    EXPECT_EQ(_Std(rAttach.m_pGo.GetTargetName()), "level:Hero");
    EXPECT_EQ(_Std(rAttach.m_sBoneName), "Spine");
    EXPECT_EQ(_Std(rAttach.m_pAttachedGo.GetTargetName()), "level:Hat");
    EXPECT_FALSE(rAttach.m_bApplyRotation);
    EXPECT_FALSE(rAttach.m_bFollowZ);
    EXPECT_TRUE(rAttach.m_bFollowX);
    EXPECT_EQ(rAttach.m_v3LocalTranslation, zCVec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(rAttach.m_qRotationOffset.m_fY, 1.0f);

    // A fade of 0 or less reads back as none.
    zCSoundDesc oSound;
    oSound.m_fFadeIn = 0.0f;
    oSound.m_fFadeOut = 1.5f;
    oSound.m_bCanLoop = true;
    zCMemoryTextStream oSoundStream;
    ASSERT_TRUE(zISerializable::SaveContentToTextStream(oSound, oSoundStream).IsSuccess());
    zCSoundDesc oSoundLoaded;
    zCMemoryTextStream oSoundRead;
    oSoundRead.m_sBuffer = oSoundStream.m_sBuffer;
    ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oSoundLoaded, oSoundRead).IsSuccess());
    EXPECT_EQ(oSoundLoaded.m_fFadeIn, -1.0f);
    EXPECT_EQ(oSoundLoaded.m_fFadeOut, 1.5f);
    EXPECT_TRUE(oSoundLoaded.m_bCanLoop);
}

TEST(SceneObjectClasses, APoolListsItsPlayingEffectsAndTellsWhenOneEnds)
{
    struct zSEnded
    {
        void OnEnded(zCScheduledVfx& a_rVfx) { m_pLast = &a_rVfx; }
        zCScheduledVfx* m_pLast = nullptr;
    } oEnded;
    zCScheduledVfxPool oPool;
    zCScheduledVfx oFirst;
    zCScheduledVfx oSecond;
    oPool.AddPlaying(oFirst);
    oPool.AddPlaying(oSecond);
    EXPECT_EQ(oPool.GetPlaying().GetFirstNode(), &oSecond);
    oPool.OnEnded(oFirst);
    EXPECT_EQ(oPool.GetPlaying().GetLength(), 1u);
    oPool.m_oOnEnded = zCScheduledVfxPool::zTEndedCall::FromMethod<&zSEnded::OnEnded>(oEnded);
    oPool.OnEnded(oSecond);
    EXPECT_EQ(oEnded.m_pLast, &oSecond);
    EXPECT_TRUE(oPool.GetPlaying().IsEmpty());
    {
        zCExpectAssertions oExpect;
        oPool.OnEnded(oSecond);
        EXPECT_TRUE(oExpect.Has("IsEmpty() == false"));
    }
}
} // namespace
