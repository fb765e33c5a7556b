#pragma once

// The game checks of game-object pointers, through which every holder of
// pointers reports them: a pointer that must name a target, one whose target
// must be found when it names one, and one defined in the scene context where the
// level's would do. Each adds at most one entry, attached to the given atom, and
// returns it (null when nothing was added).

#include "Basis/zCGameReport.h"
#include "Engine/zIGoPtr.h"

class zIGameAtom;

zCGameReportEntry* zGameCheckGoPtrSet(zCGameReport& a_rReport, const zIGoPtr& a_rPtr, const zCTStr<char>& a_sTitle,
                                      const zCCodeRef& a_rCodeRef, const zIGameAtom* a_pAtom);
zCGameReportEntry* zGameCheckGoPtrFound(zCGameReport& a_rReport, const zIGoPtr& a_rPtr, const zCTStr<char>& a_sTitle,
                                        const zCCodeRef& a_rCodeRef, const zIGameAtom* a_pAtom);
// Pre-start checks only.
zCGameReportEntry* zGameCheckGoPtrNotInScene(const zIGoPtr& a_rPtr, zSGameCheck::EType a_eCheck,
                                             zCGameReport& a_rReport, const zIGameAtom* a_pAtom,
                                             const zCCodeRef& a_rCodeRef);
