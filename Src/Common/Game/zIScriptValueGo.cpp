#include "Game/zIScriptValueGo.h"

#include "Basis/zBasisMetaClassOrder.h"
#include "Kernel/zCTStrLiteral.h"

zBASIS_META_CLASS_ORDER(zCBoolScriptValueGOState, 102) zBASIS_META_CLASS_ORDER(zCIntScriptValueGOState, 103)
    zBASIS_META_CLASS_ORDER(zCFloatScriptValueGOState, 104)

        void zCBoolScriptValueGOState::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Boolean script value state"));
}

void zCIntScriptValueGOState::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Integer script value state"));
}

void zCFloatScriptValueGOState::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Float script value state"));
}
