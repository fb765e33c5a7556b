#pragma once

// The weather settings of a level, read by the weather scene context.

#include "Engine/zIImmaterialGo.h"

class zCWeatherSettingsGo : public zIImmaterialGo
{
    zMETA_CLASS(zCWeatherSettingsGo, zIImmaterialGo, 285518895) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
