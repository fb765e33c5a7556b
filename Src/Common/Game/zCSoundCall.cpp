#include "Game/zCSoundCall.h"

#include "Kernel/zCTStrLiteral.h"

void zCSoundCall::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Play sound"));
}
