// The runtime-settings families of the effects: their interfaces and groups, the
// naming rule of settings and run-time classes, a part pool kept in line with its
// group, and a visual-effect group member set from a variant.

#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Render/zC3dBeamEffect.h"
#include "Render/zC3dParticleEffect.h"
#include "Render/zC3dTrailEffect.h"
#include "Render/zCLensFlareRuntimePool.h"
#include "Render/zCLensFlareSettingsGroup.h"
#include "Render/zILensFlareRsRuntime.h"
#include "Render/zIVisualEffect.h"
#include "Render/zSRsSettingsFamily.h"
#include "Serialization/zSTSerialize.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Two particle effectors and their settings.
class zCTestNoiseEffector : public zI3dParticleEffector
{
    zMETA_CLASS(zCTestNoiseEffector, zI3dParticleEffector, 4500001) public : zCTestNoiseEffector() = default;
};
class zCTestDampingEffector : public zI3dParticleEffector
{
    zMETA_CLASS(zCTestDampingEffector, zI3dParticleEffector, 4500002) public : zCTestDampingEffector() = default;
};
class zCTestNoiseEffectorSettings : public zI3dParticleEffectorSetting
{
    zMETA_CLASS(zCTestNoiseEffectorSettings, zI3dParticleEffectorSetting, 4500003) public
        : const zIMetaClass& GetRuntimeMetaClass() const override
    {
        return zGetMetaClass<zCTestNoiseEffector>();
    }
};
class zCTestDampingEffectorSettings : public zI3dParticleEffectorSetting
{
    zMETA_CLASS(zCTestDampingEffectorSettings, zI3dParticleEffectorSetting, 4500004) public
        : const zIMetaClass& GetRuntimeMetaClass() const override
    {
        return zGetMetaClass<zCTestDampingEffector>();
    }
};

// A particle effect's binding of its effector pool, as the effects do it.
class zCTestParticleEffectSetting : public zIRsSettings
{
    zMETA_CLASS(zCTestParticleEffectSetting, zIRsSettings, 4500005) public
        : const zIMetaClass& GetRuntimeMetaClass() const override;
    zCParticleModifiersSettings m_oEffectors;
};
class zCTestParticleEffect : public zIRsRuntime
{
    zMETA_CLASS(zCTestParticleEffect, zIRsRuntime, 4500006) public : zCTestParticleEffect() = default;

    zCTRsRuntimePool<zI3dParticleEffector> m_oEffectors;

protected:
    void _OnSetSettings() override
    {
        static_cast<zCTestParticleEffectSetting*>(m_pSettings)->m_oEffectors.SyncRuntimePool(m_oEffectors);
    }
};
const zIMetaClass& zCTestParticleEffectSetting::GetRuntimeMetaClass() const
{
    return zGetMetaClass<zCTestParticleEffect>();
}

// A visual-effect setting with a value, counting the live ones.
class zCTestVfxSetting : public zIVisualEffectSetting
{
    zMETA_CLASS(zCTestVfxSetting, zIVisualEffectSetting, 4500007) public : zCTestVfxSetting() { ++ms_iLive; }
    zCTestVfxSetting(const zCTestVfxSetting& a_rOther) : zIVisualEffectSetting(a_rOther), m_iValue(a_rOther.m_iValue)
    {
        ++ms_iLive;
    }
    ~zCTestVfxSetting() override { --ms_iLive; }
    const zIMetaClass& GetRuntimeMetaClass() const override { return zGetMetaClass<zIVisualEffect>(); }
    zCStatus Serialize(zISerializer& a_rSerializer) override { return a_rSerializer.SerializeValue(m_iValue, "value"); }

    static inline zInt ms_iLive = 0;
    zInt32 m_iValue = 0;
};

// Holds a visual-effect group as a reflected member.
class zCTestScheduledVfx
{
    zMETA_VALUE_CLASS(zCTestScheduledVfx, zCNullClass, 4500008) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        zMETA_ATTRIBUTE(4500009, m_oSetting);
    }

    zCVisualEffectSettings m_oSetting;
};

zCTestVfxSetting* _AddVfx(zCVisualEffectSettings& a_rGroup, zInt32 a_iValue)
{
    zCTestVfxSetting* pSetting = new zCTestVfxSetting();
    pSetting->m_iValue = a_iValue;
    a_rGroup.AddSetting(pSetting);
    return pSetting;
}
} // namespace

TEST(VisualEffectFamiliesTest, InterfacesAndGroupsCarryTheirRecords)
{
    struct zSRecord
    {
        const zIMetaClass& m_rClass;
        zUInt32 m_uId;
        const zIMetaClass& m_rSuper;
        bool m_bAbstract;
    };
    const zIMetaClass& rSettings = zGetMetaClass<zIRsSettings>();
    const zIMetaClass& rRuntime = zGetMetaClass<zIRsRuntime>();
    const zIMetaClass& rGroup = zGetMetaClass<zIRsSettingsGroup>();
    const zSRecord aRecords[] = {
        {zGetMetaClass<zIVisualEffectSetting>(), 136134186, rSettings, true},
        {zGetMetaClass<zIVisualEffect>(), 136134277, rRuntime, false},
        {zGetMetaClass<zI3dParticleEmitterSetting>(), 79480026, rSettings, true},
        {zGetMetaClass<zI3dParticleEmitter>(), 79480131, rRuntime, true},
        {zGetMetaClass<zI3dParticleEffectorSetting>(), 79442090, rSettings, true},
        {zGetMetaClass<zI3dParticleEffector>(), 1941972, rRuntime, true},
        {zGetMetaClass<zI3dParticleRendererSetting>(), 79644801, rSettings, true},
        {zGetMetaClass<zI3dParticleRenderer>(), 79644799, rRuntime, true},
        {zGetMetaClass<zI3dTrailEmitterSetting>(), 290416967, rSettings, true},
        {zGetMetaClass<zI3dTrailEmitter>(), 290416972, rRuntime, true},
        {zGetMetaClass<zI3dTrailEffectorSetting>(), 290416923, rSettings, true},
        {zGetMetaClass<zI3dTrailEffector>(), 290416928, rRuntime, true},
        {zGetMetaClass<zI3dTrailRendererSetting>(), 329836001, rSettings, true},
        {zGetMetaClass<zI3dTrailRenderer>(), 329836003, rRuntime, true},
        {zGetMetaClass<zI3dBeamEmitterSetting>(), 306579882, rSettings, true},
        {zGetMetaClass<zI3dBeamEmitter>(), 306579970, rRuntime, true},
        {zGetMetaClass<zI3dBeamEffectorSetting>(), 306574153, rSettings, true},
        {zGetMetaClass<zI3dBeamEffector>(), 306574170, rRuntime, true},
        {zGetMetaClass<zI3dBeamRendererSetting>(), 307213339, rSettings, true},
        {zGetMetaClass<zI3dBeamRenderer>(), 307213346, rRuntime, true},
        {zGetMetaClass<zILensFlareRsSettings>(), 79609642, rSettings, true},
        {zGetMetaClass<zILensFlareRsRuntime>(), 79609643, rRuntime, true},
        {zGetMetaClass<zCVisualEffectSettings>(), 136134221, rGroup, false},
        {zGetMetaClass<zCParticleEmittersSettings>(), 79479851, rGroup, false},
        {zGetMetaClass<zCParticleModifiersSettings>(), 79443520, rGroup, false},
        {zGetMetaClass<zCParticleRenderersSettings>(), 79644586, rGroup, false},
        {zGetMetaClass<zCTrailEmittersSettings>(), 290416996, rGroup, false},
        {zGetMetaClass<zCTrailModifiersSettings>(), 290417000, rGroup, false},
        {zGetMetaClass<zCTrailRenderersSettings>(), 329838898, rGroup, false},
        {zGetMetaClass<zCBeamEmittersSettings>(), 306572878, rGroup, false},
        {zGetMetaClass<zCBeamModifiersSettings>(), 306572883, rGroup, false},
        {zGetMetaClass<zCBeamRenderersSettings>(), 307217463, rGroup, false},
    };
    for (const zSRecord& rRecord : aRecords)
    {
        const char* szName = rRecord.m_rClass.GetName().GetBuffer();
        EXPECT_EQ(rRecord.m_rClass.GetId(), rRecord.m_uId) << szName;
        EXPECT_EQ(rRecord.m_rClass.GetSuperClass(), &rRecord.m_rSuper) << szName;
        EXPECT_EQ(rRecord.m_rClass.IsAbstract(), rRecord.m_bAbstract) << szName;
    }
    EXPECT_STREQ(zGetMetaClass<zCParticleModifiersSettings>().GetLabel().GetBuffer(), "Effectors");

    // Each group accepts its family's settings; a new group is empty.
    zUInt uCount = 0;
    const zSRsSettingsFamily* aFamilies = zSRsSettingsFamily::GetFamilies(uCount);
    ASSERT_EQ(uCount, 11u);
    for (zUInt uFamily = 0; uFamily + 1 < uCount; ++uFamily)
    {
        const zSRsSettingsFamily& rFamily = aFamilies[uFamily];
        const zIMetaClass* pGroup = zCMetaClassLister::GrabInstance().TryFindMetaClass(rFamily.m_uGroupClassId);
        ASSERT_NE(pGroup, nullptr) << rFamily.m_szName;
        zIRsSettingsGroup* pInstance = pGroup->CreateObjectPtrT<zIRsSettingsGroup>();
        ASSERT_NE(pInstance, nullptr) << rFamily.m_szName;
        EXPECT_EQ(&pInstance->GetSettingsBaseMetaClass(), &rFamily.m_pfGetSettingsBase()) << rFamily.m_szName;
        EXPECT_EQ(pInstance->GetMetaClassId(), rFamily.m_uGroupClassId);
        EXPECT_EQ(pInstance->GetSettingsCount(), 0u);
        delete pInstance;
    }
}

TEST(VisualEffectFamiliesTest, TheLensFlareGroupAnswersTheGenericGroupId)
{
    zCLensFlareSettingsGroup oGroup;
    EXPECT_EQ(oGroup.GetMetaClassId(), 79610629u);
    EXPECT_EQ(&oGroup.GetMetaClass(), &zGetMetaClass<zIRsSettingsGroup>());
    EXPECT_EQ(&oGroup.GetSettingsBaseMetaClass(), &zGetMetaClass<zILensFlareRsSettings>());
    zUInt uCount = 0;
    EXPECT_EQ(zSRsSettingsFamily::GetFamilies(uCount)[10].m_uGroupClassId, 79610629u);
    zCLensFlareRuntimePool oPool;
    EXPECT_EQ(oPool.GetLength(), 0u);
}

TEST(VisualEffectFamiliesTest, TheNamingRuleOfSettingsAndRunTimeClasses)
{
    zUInt uCount = 0;
    const zSRsSettingsFamily* aFamilies = zSRsSettingsFamily::GetFamilies(uCount);
    struct zSCase
    {
        zUInt m_uFamily;
        const char* m_szRuntime;
        const char* m_szSettings; // null: not of the family
    };
    const zSCase aCases[] = {
        {0, "zCVisualEffectCameraShake", "zCVisualEffectCameraShakeSetting"},
        {0, "zCFModEventVisualEffect", "zCFModEventVisualEffectSetting"},
        {1, "zC3dParticleEmitterPoint", "zC3dParticleEmitterPointSettings"},
        {2, "zC3dParticleEffectorNoise", "zC3dParticleEffectorNoiseSettings"},
        {2, "zC3dParticleEffectorWind", "zC3dParticleEffectorWindSettings"},
        {2, "zC3dParticleEffectorColorRampOld", nullptr},
        {3, "zI3dBillboardParticleRenderer", "zI3dBillboardParticleRendererSettings"},
        {4, "zC3dTrailEmitterStick", "zC3dTrailEmitterStickSettings"},
        {5, "zC3dTrailEffectorNoise", "zC3dTrailEffectorNoiseSettings"},
        {5, "zC3dTrailEffectorConstantSpeed", "zC3dTrailEffectorConstantSpeedSetting"},
        {5, "zC3dTrailEffectorSpeedNorm", "zC3dTrailEffectorSpeedNormSetting"},
        {6, "zC3dCasteljauTrailRenderer", "zC3dCasteljauTrailRendererSetting"},
        {7, "zC3dBeamEmitter", "zC3dBeamEmitterSettings"},
        {8, "zC3dBeamEffectorOscillation", "zC3dBeamEffectorOscillationSetting"},
        {9, "zC3dMeshBeamRenderer", "zC3dMeshBeamRendererSetting"},
        {10, "zCHaloLensFlareRuntime", "zCHaloLensFlareSettings"},
        {10, "zCHaloLensFlare", nullptr},
        {2, "zC3dTrailEffectorNoise", nullptr},
    };
    for (const zSCase& rCase : aCases)
    {
        zCTString<char> sSettings;
        const bool bFound = aFamilies[rCase.m_uFamily].GetSettingsClassName(zCTStr<char>(rCase.m_szRuntime), sSettings);
        EXPECT_EQ(bFound, rCase.m_szSettings != nullptr) << rCase.m_szRuntime;
        if (bFound && rCase.m_szSettings != nullptr)
        {
            EXPECT_STREQ(sSettings.GetBuffer(), rCase.m_szSettings);
        }
    }
    zUInt uRuntimeOnly = 0;
    EXPECT_STREQ(zSRsSettingsFamily::GetRuntimeOnlyClassNames(uRuntimeOnly)[2], "zC3dParticleModSizeWithLifeOld");

    // Every engine settings class of a family (those that have landed) keeps the
    // rule and creates a run-time object of its family.
    zCTVector<const zIMetaClass*> vpClasses;
    zGetMetaClass<zIRsSettings>().ComputeAllInheritedClasses(vpClasses);
    for (const zIMetaClass* pClass : _zItems(vpClasses))
    {
        const char* szFile = pClass->GetCodeRef().GetFile();
        if (szFile == nullptr || std::string(szFile).find("Src/Common/") == std::string::npos || pClass->IsAbstract())
            continue;
        const zSRsSettingsFamily* pFamily = zSRsSettingsFamily::FindBySettingsClass(*pClass);
        if (pFamily == nullptr)
            continue;
        zIRsSettings* pSettings = pClass->CreateObjectPtrT<zIRsSettings>();
        ASSERT_NE(pSettings, nullptr);
        const zIMetaClass& rRuntime = pSettings->GetRuntimeMetaClass();
        zCTString<char> sExpected;
        EXPECT_TRUE(pFamily->GetSettingsClassName(rRuntime.GetName(), sExpected)) << rRuntime.GetName().GetBuffer();
        EXPECT_EQ(std::string(sExpected.GetBuffer()), std::string(pClass->GetName().GetBuffer()));
        EXPECT_TRUE(rRuntime.IsKindOf(pFamily->m_pfGetRuntimeBase()));
        delete pSettings;
    }
    EXPECT_EQ(zSRsSettingsFamily::FindBySettingsClass(zGetMetaClass<zCTestNoiseEffectorSettings>()), &aFamilies[2]);
    EXPECT_EQ(zSRsSettingsFamily::FindBySettingsClass(zGetMetaClass<zCTestParticleEffectSetting>()), nullptr);
}

TEST(VisualEffectFamiliesTest, AParticleEffectKeepsItsEffectorPoolInLineWithItsGroup)
{
    zCTestParticleEffectSetting oSetting;
    oSetting.m_oEffectors.AddSetting(new zCTestNoiseEffectorSettings());
    oSetting.m_oEffectors.AddSetting(new zCTestDampingEffectorSettings());
    zIRsRuntime* pEffect = oSetting.CreateRuntime();
    ASSERT_NE(pEffect, nullptr);
    zCTRsRuntimePool<zI3dParticleEffector>& rPool = static_cast<zCTestParticleEffect*>(pEffect)->m_oEffectors;
    ASSERT_EQ(rPool.GetLength(), 2u);
    EXPECT_EQ(&rPool.Get(0).GetMetaClass(), &zGetMetaClass<zCTestNoiseEffector>());
    EXPECT_EQ(&rPool.Get(1).GetMetaClass(), &zGetMetaClass<zCTestDampingEffector>());

    // Another noise setting in place of the first: the same two effectors, rebound.
    zI3dParticleEffector* pNoise = &rPool.Get(0);
    zI3dParticleEffector* pDamping = &rPool.Get(1);
    zIRsSettings* pReplaced = oSetting.m_oEffectors.m_vpSettings[0];
    oSetting.m_oEffectors.m_vpSettings[0] = new zCTestNoiseEffectorSettings();
    delete pReplaced;
    pEffect->SetSettings(nullptr);
    pEffect->SetSettings(&oSetting);
    EXPECT_EQ(&rPool.Get(0), pNoise);
    EXPECT_EQ(&rPool.Get(1), pDamping);
    EXPECT_EQ(rPool.Get(0).GetSettings(), oSetting.m_oEffectors.GetSetting(0));
    delete pEffect;
}

TEST(VisualEffectFamiliesTest, AGroupMemberSetFromAVariantTakesCopiesNeverTheVariantsSettings)
{
    {
        zCTestScheduledVfx oHolder;
        _AddVfx(oHolder.m_oSetting, 1);
        zCVisualEffectSettings oSource;
        zCTestVfxSetting* pFirst = _AddVfx(oSource, 5);
        zCTestVfxSetting* pSecond = _AddVfx(oSource, 6);
        EXPECT_EQ(zCTestVfxSetting::ms_iLive, 3);

        zCVariant vValue;
        vValue.SetRef(oSource);
        const zIMetaAttribute& rAttribute = *zGetMetaClass<zCTestScheduledVfx>().FindAttribute(4500009, false);
        rAttribute._SetValue(&oHolder, vValue, 0, 0);
        ASSERT_EQ(oHolder.m_oSetting.GetSettingsCount(), 2u);
        EXPECT_NE(oHolder.m_oSetting.GetSetting(0), pFirst);
        EXPECT_NE(oHolder.m_oSetting.GetSetting(1), pSecond);
        EXPECT_EQ(static_cast<zCTestVfxSetting*>(oHolder.m_oSetting.GetSetting(0))->m_iValue, 5);
        EXPECT_EQ(static_cast<zCTestVfxSetting*>(oHolder.m_oSetting.GetSetting(1))->m_iValue, 6);
        EXPECT_EQ(zCTestVfxSetting::ms_iLive, 4) << "the member's old setting is gone";

        // Itself: nothing changes.
        vValue.SetRef(oHolder.m_oSetting);
        zIRsSettings* pKept = oHolder.m_oSetting.GetSetting(0);
        rAttribute._SetValue(&oHolder, vValue, 0, 0);
        EXPECT_EQ(oHolder.m_oSetting.GetSetting(0), pKept);

        // A variant of another group type is reported and changes nothing.
        zCParticleModifiersSettings oOther;
        vValue.SetRef(oOther);
        {
            zCExpectAssertions oExpect;
            rAttribute._SetValue(&oHolder, vValue, 0, 0);
            EXPECT_TRUE(oExpect.Has("m_pType->IsKindOf(rRequestedType)"));
        }
        EXPECT_EQ(oHolder.m_oSetting.GetSettingsCount(), 2u);
        vValue.SetRef(oSource);
        EXPECT_EQ(&vValue.GetValue<zCVisualEffectSettings>(), &oSource);
    }
    EXPECT_EQ(zCTestVfxSetting::ms_iLive, 0);
}
