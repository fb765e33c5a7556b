// The registration places of the game-object model's types among the basis
// types (Basis/zBasisMetaClassOrder.h).

#include "Basis/zBasisMetaClassOrder.h"
#include "Engine/zCBoolGoDelegateGameTest.h"
#include "Engine/zCCombinerGameTest.h"
#include "Engine/zCFloatGoDelegateGameTest.h"
#include "Engine/zCGoDelegate.h"
#include "Engine/zCGoPtrList.h"
#include "Engine/zCGoReader.h"
#include "Engine/zCInputTesterGameTest.h"
#include "Engine/zCIntGoDelegateGameTest.h"
#include "Engine/zIImmaterialGo.h"
#include "Engine/zITransformedGoCpt.h"

// clang-format off
zBASIS_META_CLASS_ORDER(zCGoComponent, 6)
zBASIS_META_CLASS_ORDER(zIGoPtr, 7)
zBASIS_META_CLASS_ORDER(zCGameObject, 15)
zBASIS_META_CLASS_ORDER(zIImmaterialGo, 20)
zBASIS_META_CLASS_ORDER(zCGoPtrList, 31)
zBASIS_META_CLASS_ORDER(zITransformedGoCpt, 55)
zBASIS_META_CLASS_ORDER(zCGoDelegateArgument, 60)
zBASIS_META_CLASS_ORDER(zCGoDelegate, 61)
zBASIS_META_CLASS_ORDER(zCGoReader, 63)
zBASIS_META_CLASS_ORDER(zCInputTesterGameTest, 74)
zBASIS_META_CLASS_ORDER(zCBoolGoDelegateGameTest, 75)
zBASIS_META_CLASS_ORDER(zCFloatGoDelegateGameTest, 76)
zBASIS_META_CLASS_ORDER(zCIntGoDelegateGameTest, 77)
zBASIS_META_CLASS_ORDER(zCCombinerGameTest, 78)
// clang-format on
