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
#include "Basis/zCameraModifiers.h"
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
