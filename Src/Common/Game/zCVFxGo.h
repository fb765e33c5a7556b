#pragma once

// A visual effect placed in a level: plays the settings of a settings object,
// named by a pointer.

#include "Engine/zCTGoPtr.h"
#include "Game/zCVFxSettingsGo.h"

class zCVFxGo : public zCPosRotGo
{
    zMETA_CLASS(zCVFxGo, zCPosRotGo, 5413162) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr zUInt32 c_uSettingsMemberId = 239196975;

    zCVFxGo();

    zCTGoPtr<zCVFxSettingsGo> m_pSettings;
};
