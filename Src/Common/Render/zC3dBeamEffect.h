#pragma once

// The settings groups of a beam effect's parts: its emitters, effectors and
// renderers. The effect keeps one run-time pool per group (zCTRsRuntimePool of
// the part's run-time interface) and syncs each from its group whenever its own
// settings are set.

#include "Basis/zCRsRuntimePool.h"
#include "Basis/zIRsSettingsGroup.h"
#include "Render/zI3dBeamEffector.h"
#include "Render/zI3dBeamEmitter.h"
#include "Render/zI3dBeamRenderer.h"

class zCBeamEmittersSettings : public zCTRsSettingsGroup<zI3dBeamEmitterSetting>
{
    zMETA_CLASS(zCBeamEmittersSettings, zIRsSettingsGroup, 306572878) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCBeamModifiersSettings : public zCTRsSettingsGroup<zI3dBeamEffectorSetting>
{
    zMETA_CLASS(zCBeamModifiersSettings, zIRsSettingsGroup, 306572883) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCBeamRenderersSettings : public zCTRsSettingsGroup<zI3dBeamRendererSetting>
{
    zMETA_CLASS(zCBeamRenderersSettings, zIRsSettingsGroup, 307217463) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
