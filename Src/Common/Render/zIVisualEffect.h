#pragma once

// Visual effects: what a scene object plays at a node (particles, trails, beams,
// sounds, camera shakes, audio events). Each kind pairs a serialized settings
// class derived from zIVisualEffectSetting with a run-time class derived from
// zIVisualEffect; a zCVisualEffectSettings group holds the settings and a
// zCVisualEffectRtPool the run-time objects built from them.

#include "Basis/zCRsRuntimePool.h"
#include "Basis/zIRsSettingsGroup.h"
#include "Reflection/zCTMetaAttribute.h"

class zI3dGraphNode;

class zIVisualEffectSetting : public zIRsSettings
{
    zMETA_CLASS(zIVisualEffectSetting, zIRsSettings, 136134186) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zIVisualEffect : public zIRsRuntime
{
    zMETA_CLASS(zIVisualEffect, zIRsRuntime, 136134277) public : zIVisualEffect() = default;
    zIVisualEffect(const zIVisualEffect&) = default;
};

class zCVisualEffectSettings : public zCTRsSettingsGroup<zIVisualEffectSetting>
{
    zMETA_CLASS(zCVisualEffectSettings, zIRsSettingsGroup, 136134221) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCVisualEffectRtPool : public zCTRsRuntimePool<zIVisualEffect>
{
public:
    zI3dGraphNode* m_pAttachedNode = nullptr; // the node the effects are attached to; null while detached
    void* m_pOwner = nullptr;                 // handed to the effects that join
};

// A group member set from a variant takes copies of the variant group's settings,
// in order, made through each setting's class: the two groups never share (and
// so never both destroy) a setting. A variant of another type is reported and
// changes nothing.
template <>
class zCTMetaAttribute<zCVisualEffectSettings> : public zIMetaAttribute
{
public:
    static zCTMetaAttribute* Create() { return new zCTMetaAttribute(); }
    void _SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                   zUInt32 a_uAspectIndex) const override;
};
