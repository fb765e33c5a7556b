#pragma once

// The options screen's game state: a vertical list of option rows, each built
// from its element level under a list window and stacked under the rows before
// it, and the flag that tells whether the player changed any value.

#include "Engine/zIGameState.h"
#include "Kernel/zCTVector.h"
#include "RerirevuDuvuva/zCOptionsMenuConfirmationButtonElementGameUi.h"
#include "RerirevuDuvuva/zCOptionsMenuDisplayResolutionElementGameUi.h"
#include "RerirevuDuvuva/zCOptionsMenuDisplayScreenElementGameUi.h"
#include "RerirevuDuvuva/zCOptionsMenuKeyBindingElementGameUi.h"
#include "RerirevuDuvuva/zCOptionsMenuLanguageElementGameUi.h"
#include "RerirevuDuvuva/zCOptionsMenuMultiChoiceElementGameUi.h"
#include "RerirevuDuvuva/zCOptionsMenuRatioElementGameUi.h"
#include "RerirevuDuvuva/zCOptionsMenuToggleElementGameUi.h"

class zCGameScene;
class zCResourceRef;
class zCUIWindow;

class zCGameOptionsMenuGs : public zIGameState
{
    zMETA_CLASS(zCGameOptionsMenuGs, zIGameState, 244997077) public : zCGameOptionsMenuGs() = default;
    // Rows left over (their UI destroyed) go with the state.
    ~zCGameOptionsMenuGs() override;

    // A row of class T (one of the row kinds): its windows built from the
    // element level under the list window, its root window placed one row
    // height below the list's previous child; a value the player changes marks
    // the options changed.
    template <class T>
    T& AddElement(zCGameScene& a_rScene, const zCResourceRef& a_rLevel, zCUIWindow& a_rParent, const zCIntRect& a_rRect)
    {
        return static_cast<T&>(_AddElement(*new T, a_rScene, a_rLevel, a_rParent, a_rRect));
    }

    // Destroys every row's UI and every row.
    void ClearElements();
    // The rows' UI and the rows go before the state leaves.
    void OnExit(const zSTime& a_rTime) override;

    const zCTVector<zCOptionsMenuElementGameUi*>& GetElements() const { return m_vpElements; }
    bool m_bOptionsChanged = false;

private:
    zCOptionsMenuElementGameUi& _AddElement(zCOptionsMenuElementGameUi& a_rElement, zCGameScene& a_rScene,
                                            const zCResourceRef& a_rLevel, zCUIWindow& a_rParent,
                                            const zCIntRect& a_rRect);
    void _OnElementValueChanged(zCOptionsMenuElementGameUi& /*a_rElement*/) { m_bOptionsChanged = true; }

    zCTVector<zCOptionsMenuElementGameUi*> m_vpElements;
};
