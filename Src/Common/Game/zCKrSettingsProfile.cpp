#include "Game/zCKrSettingsProfile.h"

#include "Kernel/zCTStrLiteral.h"

void zCKrSettingsProfile::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Krumbs Settings Profile"));
}
