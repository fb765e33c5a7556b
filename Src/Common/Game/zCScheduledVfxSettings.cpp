#include "Game/zCScheduledVfxSettings.h"

#include "Kernel/zCTStrLiteral.h"

void zCScheduledVfxSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Scheduled VFX Settings"));
    a_rMetaClass.SetVersion(1, 2);
}
