// The registration of the engine folder's reflected classes: every class found by
// its fixed id with its name, super class, abstract flag, own StaticConstructor and
// declaring file; labels and versions set by the StaticConstructors; the members
// they declare, and the settings' run-time classes.

#include "Engine/zC2dWindowDescWindow.h"
#include "Engine/zC3dBillboardBeamRenderer.h"
#include "Engine/zC3dTrailParticleRenderer.h"
#include "Engine/zC3dTrailRenderer.h"
#include "Engine/zCAnimDictionnary.h"
#include "Engine/zCCombinerGameTest.h"
#include "Engine/zCConditionalGameCall.h"
#include "Engine/zCEngineParticleEffectors.h"
#include "Engine/zCGameUiDesktop.h"
#include "Engine/zIGameCall.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zUnits.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zMetaTypeOf.h"
#include "Support/zTestAssert.h"
#include "Support/zTestMetaRecords.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct zSEngineClassRow
{
    zSTestClassRow m_oRow;
    // The file that declares the class, under the engine folder.
    const char* m_szFile;
};

// clang-format off
const std::vector<zSEngineClassRow>& _Rows()
{
    static const std::vector<zSEngineClassRow> s_vRows = {
        {{126437803, "zC2dWindowDescGo", "zIImmaterialGo", false, true}, "zC2dWindowDescGo.h"},
        {{126709208, "zC2dWindowDescWindow", "zCUILayoutWindow", false, false}, "zC2dWindowDescWindow.h"},
        {{307213943, "zC3dBillboardBeamRenderer", "zI3dBeamRenderer", false, false}, "zC3dBillboardBeamRenderer.h"},
        {{307213765, "zC3dBillboardBeamRendererSetting", "zI3dBeamRendererSetting", false, true}, "zC3dBillboardBeamRenderer.h"},
        {{330358298, "zC3dCasteljauTrailRenderer", "zC3dSimpleTrailRenderer", false, false}, "zC3dTrailRenderer.h"},
        {{330358285, "zC3dCasteljauTrailRendererSetting", "zC3dSimpleTrailRendererSetting", false, true}, "zC3dTrailRenderer.h"},
        {{202770252, "zC3dParticleEffectorFadeNearCam", "zI3dParticleEffector", false, false}, "zCEngineParticleEffectors.h"},
        {{202770253, "zC3dParticleEffectorFadeNearCamSettings", "zI3dParticleEffectorSetting", false, true}, "zCEngineParticleEffectors.h"},
        {{329836010, "zC3dSimpleTrailRenderer", "zI3dTrailRenderer", false, false}, "zC3dTrailRenderer.h"},
        {{329836007, "zC3dSimpleTrailRendererSetting", "zI3dTrailRendererSetting", false, true}, "zC3dTrailRenderer.h"},
        {{329928566, "zC3dSmoothTrailRenderer", "zC3dSimpleTrailRenderer", false, false}, "zC3dTrailRenderer.h"},
        {{329928536, "zC3dSmoothTrailRendererSetting", "zC3dSimpleTrailRendererSetting", false, true}, "zC3dTrailRenderer.h"},
        {{133007405, "zC3dTrailParticleRenderer", "zI3dParticleRenderer", false, false}, "zC3dTrailParticleRenderer.h"},
        {{133007409, "zC3dTrailParticleRendererSettings", "zI3dParticleRendererSetting", false, true}, "zC3dTrailParticleRenderer.h"},
        {{47381362, "zCAnimDictionnary", "zISerializable", false, true}, "zCAnimDictionnary.h"},
        {{47382207, "zCAnimDictionnaryEntry", "zISerializable", false, true}, "zCAnimDictionnary.h"},
        {{331493610, "zCColorSchemeSettings", "zISerializable", false, true}, "zCColorSchemeSettings.h"},
        {{8932, "zCConditionalGameCall", "zIGameCall", false, true}, "zCConditionalGameCall.h"},
        {{342260805, "zCFlagsApplicationSettingsSection", "zIApplicationSettingsSection", false, true}, "zCFlagsApplicationSettingsSection.h"},
        {{8210, "zCGameCallSignal", "zCSerializableCallSignal0", false, true}, "zCGameCallSignal.h"},
        {{5776, "zCGameLevel", "zISerializable", false, true}, "zCGameLevel.h"},
        {{105552589, "zCGameLevelDatabase", "zISerializable", false, true}, "zCGameLevelDatabase.h"},
        {{333537551, "zCGameLevelLink", nullptr, false, true}, "zCGameLevelLink.h"},
        {{105465219, "zCGameLevelLinks", "zISerializable", false, true}, "zCGameLevelLinks.h"},
        {{6034, "zCGameObject", "zIGameObject", true, true}, "zCGameObject.h"},
        {{8219, "zCGameProbe", "zISerializable", false, true}, "zCGameProbe.h"},
        {{199100135, "zCGameSave", "zISerializable", false, true}, "zCGameSave.h"},
        {{22429585, "zCGameScene", "zIGameScene", false, true}, "zCGameScene.h"},
        {{21770687, "zCGameStream", "zIResource", false, true}, "zCGameStream.h"},
        {{262019776, "zCGameUiDesktop", "zCUIWindow", false, false}, "zCGameUiDesktop.h"},
        {{3845428, "zCGoComponent", "zIGameAtom", false, true}, "zCGoComponent.h"},
        {{5778, "zCGoGraph", "zC2dGraph", false, false}, "zCGoGraph.h"},
        {{5779, "zCGoGraphNodeObject", "zI2dGraphNode", false, false}, "zCGoGraph.h"},
        {{286099591, "zCGoPtrList", "zISerializable", false, true}, "zCGoPtrList.h"},
        {{5785, "zCLocalGameInfo", "zISerializable", false, false}, "zCLocalGameInfo.h"},
        {{8032, "zCLogGameCall", "zIGameCall", false, true}, "zCLogGameCall.h"},
        {{112484232, "zCMonoStateSaveEntry", "zISerializable", false, true}, "zCMonoStateSaveEntry.h"},
        {{112486287, "zCMonoStateSaveEntryItem", "zISerializable", false, false}, "zCMonoStateSaveEntryItem.h"},
        {{112478780, "zCMonoStateStoreGo", "zIImmaterialGo", false, true}, "zCMonoStateStoreGo.h"},
        {{112474346, "zCMonoStateStoreGoEntry", "zISerializable", false, true}, "zCMonoStateStoreGoEntry.h"},
        {{112028715, "zCMultiStateStoreGo", "zIImmaterialGo", false, true}, "zCMultiStateStoreGo.h"},
        {{112052840, "zCStateSave", "zISerializable", false, true}, "zCStateSave.h"},
        {{246714180, "zCUIGameInputDisplay", "zCUIWindow", false, false}, "zCUIGameInputDisplay.h"},
        {{5782, "zCUserProfile", "zISerializable", false, true}, "zCLocalGameInfo.h"},
        {{138715761, "zIAutoPopGs", "zIGameState", true, false}, "zIAutoPopGs.h"},
        {{1941940, "zIEngine", nullptr, true, false}, "zIEngine.h"},
        {{5789, "zIGame", "zISerializable", true, true}, "zIGame.h"},
        {{8235, "zIGameCall", "zISerializableCall0", true, true}, "zIGameCall.h"},
        {{5790, "zIGameState", nullptr, true, false}, "zIGameState.h"},
        {{8238, "zIGameTest", "zISerializable", true, true}, "zIGameTest.h"},
        {{36607958, "zIGoPtr", nullptr, true, true}, "zIGoPtr.h"},
        {{5488623, "zIImmaterialGo", "zCGameObject", true, true}, "zIImmaterialGo.h"},
        {{521, "zIWindowDescGs", "zIGameState", true, false}, "zIWindowDescGs.h"},
    };
    return s_vRows;
}
// clang-format on

std::string _Label(zUInt32 a_uId)
{
    const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(a_uId);
    return pClass == nullptr ? std::string() : zToStd(pClass->GetLabel());
}

std::string _Version(zUInt32 a_uId)
{
    const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(a_uId);
    if (pClass == nullptr)
        return std::string();
    return std::to_string(pClass->GetVersion().m_u16Major) + "." + std::to_string(pClass->GetVersion().m_u16Minor);
}
} // namespace

TEST(EngineClassRows, EveryClassIsFoundByItsIdWithItsNameSuperClassKindAndStaticConstructor)
{
    std::vector<zSTestClassRow> vRows;
    for (const zSEngineClassRow& rRow : _Rows())
        vRows.push_back(rRow.m_oRow);
    zExpectClassRows(vRows);
}

TEST(EngineClassRows, EveryClassNamesTheFileThatDeclaresIt)
{
    for (const zSEngineClassRow& rRow : _Rows())
    {
        const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(rRow.m_oRow.m_uId);
        ASSERT_NE(pClass, nullptr) << rRow.m_oRow.m_szName;
        const char* szFile = pClass->GetCodeRef().GetFile();
        ASSERT_NE(szFile, nullptr) << rRow.m_oRow.m_szName;
        const std::string sExpected = std::string("Src/Common/Engine/") + rRow.m_szFile;
        const std::string sFile(szFile);
        EXPECT_TRUE(sFile.size() >= sExpected.size() &&
                    sFile.compare(sFile.size() - sExpected.size(), sExpected.size(), sExpected) == 0)
            << rRow.m_oRow.m_szName << ": " << sFile;
    }
}

TEST(EngineClassRows, StaticConstructorsSetTheLabelsAndVersions)
{
    struct zSCase
    {
        zUInt32 m_uId;
        const char* m_szLabel;
        const char* m_szVersion;
    };
    for (const zSCase& rCase : {
             zSCase{105552589, "Game level database", "1.0"},
             zSCase{329836007, "Simple renderer", "1.0"},
             zSCase{329928536, "Smooth renderer", "1.0"},
             zSCase{330358285, "Casteljau renderer", "1.0"},
             zSCase{307213765, "Billboard", "1.0"},
             zSCase{202770253, "Fade Near Cam", "1.0"},
             zSCase{133007409, "Trail Fx", "1.2"},
             zSCase{47382207, "Animation dictionary entry", "1.0"},
             zSCase{47381362, "Animation dictionary", "1.0"},
         })
    {
        EXPECT_EQ(_Label(rCase.m_uId), rCase.m_szLabel) << rCase.m_uId;
        EXPECT_EQ(_Version(rCase.m_uId), rCase.m_szVersion) << rCase.m_uId;
    }
}

TEST(EngineClassRows, StaticConstructorsDeclareTheirAttributesWithIdsTypesAndUnits)
{
    struct zSCase
    {
        const zIMetaClass* m_pClass;
        zUInt32 m_uId;
        const char* m_szName;
        const zIMetaType* m_pType;
        const zCUnit* m_pUnit; // null: not checked
    };
    const zIMetaClass& rTrailFx = zGetMetaClass<zC3dTrailParticleRendererSettings>();
    for (const zSCase& rCase : {
             zSCase{&zGetMetaClass<zIGameCall>(), 5235, "m_fDelay", &zGetMetaType<float>(), &g_oUnitSecond},
             zSCase{&zGetMetaClass<zCConditionalGameCall>(), 8933, "m_oProbe", &zGetMetaClass<zCGameProbe>(), nullptr},
             zSCase{&zGetMetaClass<zCConditionalGameCall>(), 8934, "m_oSignalSuccess",
                    &zGetMetaClass<zCGameCallSignal>(), nullptr},
             zSCase{&zGetMetaClass<zCConditionalGameCall>(), 8935, "m_oSignalFailure",
                    &zGetMetaClass<zCGameCallSignal>(), nullptr},
             zSCase{&rTrailFx, 133016259, "m_fSegmentLengthMax", &zGetMetaType<float>(), &g_oUnitMeter},
             zSCase{&rTrailFx, 133017482, "m_fPersistence", &zGetMetaType<float>(), &g_oUnitSecond},
             zSCase{&rTrailFx, 133017483, "m_fSizeFactor", &zGetMetaType<float>(), &g_oUnitRatio},
             zSCase{&rTrailFx, 133008056, "m_oTrailSettings", &zGetMetaClass<zC3dSimpleTrailRendererSetting>(),
                    nullptr},
             zSCase{&zGetMetaClass<zC3dParticleEffectorFadeNearCamSettings>(), 202770354, "m_oFadeInterval",
                    &zGetMetaClass<zCFloatInterval>(), &g_oUnitMeter},
         })
    {
        SCOPED_TRACE(rCase.m_szName);
        const zIMetaAttribute* pAttribute = rCase.m_pClass->FindAttribute(rCase.m_uId, false);
        ASSERT_NE(pAttribute, nullptr);
        EXPECT_EQ(zToStd(pAttribute->GetName()), rCase.m_szName);
        EXPECT_EQ(pAttribute->GetType(), rCase.m_pType);
        if (rCase.m_pUnit != nullptr)
        {
            EXPECT_EQ(pAttribute->GetUnitConvert().GetComputeUnit(), rCase.m_pUnit);
        }
    }
}

TEST(EngineClassRows, EachSettingsClassCreatesItsOwnRuntimeClass)
{
    zC3dSimpleTrailRendererSetting oSimple;
    zC3dSmoothTrailRendererSetting oSmooth;
    zC3dCasteljauTrailRendererSetting oCasteljau;
    zC3dBillboardBeamRendererSetting oBeam;
    zC3dParticleEffectorFadeNearCamSettings oFade;
    zC3dTrailParticleRendererSettings oTrailFx;
    const std::pair<zIRsSettings*, const zIMetaClass*> aCases[] = {
        {&oSimple, &zGetMetaClass<zC3dSimpleTrailRenderer>()},
        {&oSmooth, &zGetMetaClass<zC3dSmoothTrailRenderer>()},
        {&oCasteljau, &zGetMetaClass<zC3dCasteljauTrailRenderer>()},
        {&oBeam, &zGetMetaClass<zC3dBillboardBeamRenderer>()},
        {&oFade, &zGetMetaClass<zC3dParticleEffectorFadeNearCam>()},
        {&oTrailFx, &zGetMetaClass<zC3dTrailParticleRenderer>()},
    };
    for (const auto& [pSettings, pRuntimeClass] : aCases)
    {
        zIRsRuntime* pRuntime = pSettings->CreateRuntime();
        ASSERT_NE(pRuntime, nullptr) << zToStd(pRuntimeClass->GetName());
        EXPECT_EQ(&pRuntime->GetMetaClass(), pRuntimeClass);
        EXPECT_EQ(pRuntime->GetSettings(), pSettings);
        delete pRuntime;
    }
}

TEST(EngineClassRows, TheEmbeddedTrailSettingsTakeAKindOfTheirClassAndRefuseAnyOther)
{
    const zIMetaAttribute& rAttribute =
        *zGetMetaClass<zC3dTrailParticleRendererSettings>().FindAttribute(133008056, false);
    zC3dTrailParticleRendererSettings oTrailFx;
    EXPECT_TRUE(oTrailFx.m_oTrailSettings.m_bFaceCamera);
    EXPECT_EQ(oTrailFx.m_oTrailSettings.m_v3Normal, zCVec3(0.0f, 1.0f, 0.0f));

    // A smooth setting is a simple one: its simple part is copied member by member.
    zC3dSmoothTrailRendererSetting oSmooth;
    oSmooth.m_bFaceCamera = false;
    oSmooth.m_v3Normal = zCVec3(1.0f, 0.0f, 0.0f);
    zCVariant vValue;
    vValue.SetRef(oSmooth);
    rAttribute.SetValue(&oTrailFx, vValue);
    EXPECT_FALSE(oTrailFx.m_oTrailSettings.m_bFaceCamera);
    EXPECT_EQ(oTrailFx.m_oTrailSettings.m_v3Normal, zCVec3(1.0f, 0.0f, 0.0f));

    // Another settings class is refused before the member is touched.
    zC3dBillboardBeamRendererSetting oBeam;
    vValue.SetRef(oBeam);
    {
        zCExpectAssertions oExpect;
        rAttribute.SetValue(&oTrailFx, vValue);
        EXPECT_GE(oExpect.Count(), 1u);
    }
    if (!zErrorStatus::IsErrorStackEmpty())
        _zSilentError();
    EXPECT_FALSE(oTrailFx.m_oTrailSettings.m_bFaceCamera);
    EXPECT_EQ(oTrailFx.m_oTrailSettings.m_v3Normal, zCVec3(1.0f, 0.0f, 0.0f));
}

TEST(EngineClassRows, AProbeMemberSetFromAVariantGetsItsOwnTreeAndKeepsItsOwner)
{
    zCConditionalGameCall oCall;
    zCGameProbe oSource;
    zCCombinerGameTest* pTest = new zCCombinerGameTest();
    pTest->m_bAnd = true;
    oSource.SetRootTest(pTest);

    const zIMetaAttribute& rAttribute = *zGetMetaClass<zCConditionalGameCall>().FindAttribute(8933, false);
    zCVariant vValue;
    vValue.SetRef(oSource);
    rAttribute.SetValue(&oCall, vValue);

    const zCCombinerGameTest* pCopy = dynamic_cast<const zCCombinerGameTest*>(oCall.m_oProbe.GetRootTest());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy, pTest);
    EXPECT_TRUE(pCopy->m_bAnd);
    EXPECT_EQ(oSource.GetRootTest(), pTest);
    EXPECT_EQ(oCall.m_oProbe.GetOwner(), static_cast<zIGoPtrOwner*>(&oCall));
    EXPECT_FALSE(oCall.m_oProbe.IsGameRegistered());
}
