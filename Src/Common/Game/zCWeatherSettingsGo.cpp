#include "Game/zCWeatherSettingsGo.h"

#include "Kernel/zCTStrLiteral.h"

void zCWeatherSettingsGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Weather settings"));
}
