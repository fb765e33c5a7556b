#include "Game/zCKrPlayerProfile.h"

#include "Kernel/zCTStrLiteral.h"

void zCKrPlayerProfile::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Krumbs Player Profile"));
}
