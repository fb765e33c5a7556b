#include "Game/zCVisualEffectSound.h"

#include "Kernel/zCTStrLiteral.h"
#include "Reflection/zMetaMemberDeclaration.h"

void zCVisualEffectSound::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Visual effect sound"));
}

void zCVisualEffectSoundSetting::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("VFX Sound"));
    zMETA_ATTRIBUTE(c_uSoundDescMemberId, m_oSoundDesc);
}

const zIMetaClass& zCVisualEffectSoundSetting::GetRuntimeMetaClass() const
{
    return zGetMetaClass<zCVisualEffectSound>();
}
