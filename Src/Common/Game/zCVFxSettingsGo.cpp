#include "Game/zCVFxSettingsGo.h"

#include "Kernel/zCTStrLiteral.h"

void zCVFxSettingsGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("VFX Settings"));
}
