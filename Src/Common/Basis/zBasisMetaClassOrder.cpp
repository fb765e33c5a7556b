// The registration places of the basis module's types (zBasisMetaClassOrder.h).

#include "Basis/zBasisMetaClassOrder.h"

#include "Basis/zCCamera.h"
#include "Basis/zCEditorMemoCamera.h"
#include "Basis/zCEditorMemoTreeViewStatus.h"
#include "Basis/zCFlagSetPerformanceProfileValue.h"
#include "Basis/zCFogSettings.h"
#include "Basis/zCObjectFlags.h"
#include "Basis/zCameraModifiers.h"
#include "Basis/zIAchievementProgression.h"
#include "Basis/zIGameLeaf.h"
#include "Basis/zIGameObject.h"
#include "Basis/zIGameScene.h"
#include "Basis/zIGameVar.h"
#include "Basis/zIGoState.h"
#include "Basis/zILiveStatValue.h"
#include "Basis/zIResourceAction.h"
#include "Basis/zIRsRuntime.h"
#include "Basis/zIRsSettingsGroup.h"
#include "Basis/zIUniqueNameAccess.h"

zBASIS_META_CLASS_ORDER(zIGameVar, 1) zBASIS_META_CLASS_ORDER(zCFloatGameVar, 2) zBASIS_META_CLASS_ORDER(
    zCUIntGameVar, 3) zBASIS_META_CLASS_ORDER(zCDelayGameVar,
                                              4) zBASIS_META_CLASS_ORDER(zIGameAtom,
                                                                         5) zBASIS_META_CLASS_ORDER(zIGameComposite, 8)
    zBASIS_META_CLASS_ORDER(zIGameObject, 9) zBASIS_META_CLASS_ORDER(zIFlagSet, 10) zBASIS_META_CLASS_ORDER(
        zCFlagDef, 11) zBASIS_META_CLASS_ORDER(zIFlagsMgr, 12) zBASIS_META_CLASS_ORDER(zCObjectFlagsMgr, 13)
        zBASIS_META_CLASS_ORDER(zCObjectFlagSet, 14) zBASIS_META_CLASS_ORDER(zIGoState, 22) zBASIS_META_CLASS_ORDER(
            zIGameSceneContext, 25) zBASIS_META_CLASS_ORDER(zIGameScene, 26) zBASIS_META_CLASS_ORDER(zIRsRuntime, 27)
            zBASIS_META_CLASS_ORDER(zIRsSettings, 28) zBASIS_META_CLASS_ORDER(zIRsSettingsGroup, 29)
                zBASIS_META_CLASS_ORDER(zIAchievementProgression, 33) zBASIS_META_CLASS_ORDER(zCFogSettings, 39)
                    zBASIS_META_CLASS_ORDER(zCClearSettings, 40) zBASIS_META_CLASS_ORDER(zCCamera, 41)
                        zBASIS_META_CLASS_ORDER(zCCameraModifier, 43) zBASIS_META_CLASS_ORDER(zCNoiseCameraModifier, 44)
                            zBASIS_META_CLASS_ORDER(zCPositionCameraModifier,
                                                    45) zBASIS_META_CLASS_ORDER(zCNearFarCameraModifier, 46)
                                zBASIS_META_CLASS_ORDER(zCFogCameraModifier,
                                                        47) zBASIS_META_CLASS_ORDER(zCTransformCameraModifier, 48)
                                    zBASIS_META_CLASS_ORDER(zCDecalCameraModifier,
                                                            49) zBASIS_META_CLASS_ORDER(zCPanToLookAtCameraModifier, 50)
                                        zBASIS_META_CLASS_ORDER(zCZoomCameraModifier,
                                                                51) zBASIS_META_CLASS_ORDER(zCFovCameraModifier, 52)
                                            zBASIS_META_CLASS_ORDER(zIAchievedValue,
                                                                    56) zBASIS_META_CLASS_ORDER(zCAchievedBool, 57)
                                                zBASIS_META_CLASS_ORDER(zCAchievedFloat,
                                                                        58) zBASIS_META_CLASS_ORDER(zCAchievedUInt, 59)
                                                    zBASIS_META_CLASS_ORDER(zCFlagSetPerformanceProfileValue, 62)
                                                        zBASIS_META_CLASS_ORDER(zCEditorMemoCameraSlot, 93)
                                                            zBASIS_META_CLASS_ORDER(zCEditorMemoCamera, 94)
                                                                zBASIS_META_CLASS_ORDER(zCEditorMemoTreeViewStatus, 95)
                                                                    zBASIS_META_CLASS_ORDER(zILiveStatValue, 96)
                                                                        zBASIS_META_CLASS_ORDER(zCLiveStatFloat, 97)
                                                                            zBASIS_META_CLASS_ORDER(zCLiveStatUInt, 98)
                                                                                zBASIS_META_CLASS_ORDER(zIGameLeaf, 99)
                                                                                    zBASIS_META_CLASS_ORDER(
                                                                                        zIUniqueNameAccess, 100)
                                                                                        zBASIS_META_CLASS_ORDER(
                                                                                            zIResourceAction, 101)
