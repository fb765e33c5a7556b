#include "Render/zCRenderApplicationSettingsSection.h"

zCTVector<zCTString<char>> zCRenderApplicationSettingsSection::EnumerateMonitors()
{
    zCTVector<zCTString<char>> vsDevices;
    vsDevices.AddCopy(zCTString<char>(zCTStrLiteral<char>("Default monitor")));
    return vsDevices;
}
