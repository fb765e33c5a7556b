#pragma once

// The base of the game's menu states: a state that shows a game screen from a
// window-description level while it runs and destroys it when it exits.

#include "Engine/zC2dWindowDescHolder.h"
#include "Engine/zIGameState.h"

class zIWindowDescGs : public zIGameState
{
    zMETA_CLASS_ABSTRACT(zIWindowDescGs, zIGameState, 521) public : zIWindowDescGs();
    // The screen must be gone.
    ~zIWindowDescGs() override;

    void OnExit(const zSTime& a_rTime) override;

    // Under the parent, or under the first desktop for none.
    zC2dWindowDescHolder& CreateGameUiFromLevel(zCGameScene& a_rScene, const zCResourceRef& a_rrLevel,
                                                const zCIntRect& a_rRect, zCUIWindow* a_pParent = nullptr);
    zC2dWindowDescHolder& GetDesc() { return m_oDesc; }

protected:
    zC2dWindowDescHolder m_oDesc;
};
