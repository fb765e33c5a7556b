// The registration places of the game-object model's types among the basis
// types (Basis/zBasisMetaClassOrder.h).

#include "Basis/zBasisMetaClassOrder.h"
#include "Engine/zCBasicTeleportCall.h"
#include "Engine/zCBoolGoDelegateGameTest.h"
#include "Engine/zCCombinerGameTest.h"
#include "Engine/zCConditionalGameCall.h"
#include "Engine/zCFloatGoDelegateGameTest.h"
#include "Engine/zCGoDelegate.h"
#include "Engine/zCGoPtrList.h"
#include "Engine/zCGoReader.h"
#include "Engine/zCInputTesterGameTest.h"
#include "Engine/zCIntGoDelegateGameTest.h"
#include "Engine/zCLogGameCall.h"
#include "Engine/zCMultiStateCall.h"
#include "Engine/zCRandomGameCall.h"
#include "Engine/zCSetMasterLevelGameCall.h"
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
zBASIS_META_CLASS_ORDER(zIGameCall, 120)
zBASIS_META_CLASS_ORDER(zCGameCallSignal, 121)
zBASIS_META_CLASS_ORDER(zCLogGameCall, 122)
zBASIS_META_CLASS_ORDER(zCConditionalGameCall, 123)
zBASIS_META_CLASS_ORDER(zCMultiStateCall, 124)
zBASIS_META_CLASS_ORDER(zCSetMasterLevelGameCall, 125)
zBASIS_META_CLASS_ORDER(zCRandomGameCall, 126)
zBASIS_META_CLASS_ORDER(zCRandomGameCallEntry, 127)
zBASIS_META_CLASS_ORDER(zCBasicTeleportCall, 128)
    // clang-format on
