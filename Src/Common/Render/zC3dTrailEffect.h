#pragma once

// The settings groups of a trail effect's parts: its emitters, effectors and
// renderers. The effect keeps one run-time pool per group (zCTRsRuntimePool of
// the part's run-time interface) and syncs each from its group whenever its own
// settings are set.

#include "Basis/zCRsRuntimePool.h"
#include "Basis/zIRsSettingsGroup.h"
#include "Render/zI3dTrailEffector.h"
#include "Render/zI3dTrailEmitter.h"
#include "Render/zI3dTrailRenderer.h"

class zCTrailEmittersSettings : public zCTRsSettingsGroup<zI3dTrailEmitterSetting>
{
    zMETA_CLASS(zCTrailEmittersSettings, zIRsSettingsGroup, 290416996) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCTrailModifiersSettings : public zCTRsSettingsGroup<zI3dTrailEffectorSetting>
{
    zMETA_CLASS(zCTrailModifiersSettings, zIRsSettingsGroup, 290417000) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCTrailRenderersSettings : public zCTRsSettingsGroup<zI3dTrailRendererSetting>
{
    zMETA_CLASS(zCTrailRenderersSettings, zIRsSettingsGroup, 329838898) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
