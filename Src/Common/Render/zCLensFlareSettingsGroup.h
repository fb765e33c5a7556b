#pragma once

// The elements of one lens flare. The group answers the class and id of the
// generic settings group: it is held by value and never created by name.

#include "Basis/zIRsSettingsGroup.h"
#include "Render/zILensFlareRsSettings.h"

class zCLensFlareSettingsGroup : public zCTRsSettingsGroup<zILensFlareRsSettings>
{
};
