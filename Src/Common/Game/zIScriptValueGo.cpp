#include "Game/zIScriptValueGo.h"

#include "Basis/zBasisMetaClassOrder.h"
#include "Kernel/zCTStrLiteral.h"
#include "Reflection/zMetaMemberDeclaration.h"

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

void zIScriptValueGO::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Script value"));
}

void zCBoolScriptValueGO::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Boolean script value"));
    zMETA_METHOD(44108711, Sc_Reset);
    zMETA_METHOD(44108715, Sc_GetCurrentIsInitial);
}

void zCIntScriptValueGO::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Integer script value"));
    zMETA_METHOD(44108817, Sc_Increment, "Amount");
    zMETA_METHOD(44108818, Sc_Decrement, "Amount");
    zMETA_METHOD(44108821, Sc_Negate);
}
