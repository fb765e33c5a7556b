#pragma once

// The per-scene service of the weather: one a scene.

#include "Basis/zIGameSceneContext.h"

class zCWeatherSceneContext : public zIGameSceneContext
{
    zMETA_CLASS(zCWeatherSceneContext, zIGameSceneContext, 295090907) public : zCWeatherSceneContext() = default;
};
