#pragma once

// A placed group of visual-effect settings that effect objects play.

#include "Game/zCPosRotGO.h"

class zCVFxSettingsGo : public zCPosRotGo
{
    zMETA_CLASS(zCVFxSettingsGo, zCPosRotGo, 5413161) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
