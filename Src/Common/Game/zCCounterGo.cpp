#include "Game/zCCounterGo.h"

#include "Kernel/zCTStrLiteral.h"
#include "Reflection/zMetaMemberDeclaration.h"

void zCCounterGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Counter"));
    zMETA_METHOD(135538479, Sc_Increment, "Amount");
    zMETA_METHOD(135538480, Sc_Decrement, "Amount");
}
