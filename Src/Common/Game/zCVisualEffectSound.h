#pragma once

// A sound in a visual effect: the setting holds one sound description, the
// runtime plays it when the effect starts.

#include "Game/zCSoundDesc.h"
#include "Render/zIVisualEffect.h"

class zCVisualEffectSound : public zIVisualEffect
{
    zMETA_CLASS(zCVisualEffectSound, zIVisualEffect, 203875824) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCVisualEffectSoundSetting : public zIVisualEffectSetting
{
    zMETA_CLASS(zCVisualEffectSoundSetting, zIVisualEffectSetting, 203875827) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr zUInt32 c_uSoundDescMemberId = 203875828;

    // The pool builds one sound runtime per setting of this class.
    const zIMetaClass& GetRuntimeMetaClass() const override;

    zCSoundDesc m_oSoundDesc;
};
