#include "Game/zCMatrixGo.h"

#include "Kernel/zCTStrLiteral.h"

void zCMatrixGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Engine matrix"));
}
