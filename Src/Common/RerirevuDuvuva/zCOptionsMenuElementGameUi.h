#pragma once

// One row of an options menu: a window-description UI built from a small element
// level, the value it edits and the callables it fires when that value changes.
// The menu state creates it, builds its windows and stacks it under the rows
// before it (zCGameOptionsMenuGs::AddElement); each kind binds its value and
// its child windows.

#include "Engine/zC2dWindowDescHolder.h"
#include "Kernel/zCTCall1.h"
#include "Kernel/zCTCall2.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

class zCUIGameButton;
class zCUILabel;

class zCOptionsMenuElementGameUi : public zC2dWindowDescHolder
{
public:
    using zTElementCall = zCTCall1<zCOptionsMenuElementGameUi&, void>;

    zCOptionsMenuElementGameUi() = default;
    zCOptionsMenuElementGameUi(const zCOptionsMenuElementGameUi&) = delete;
    zCOptionsMenuElementGameUi& operator=(const zCOptionsMenuElementGameUi&) = delete;
    // The UI must have been destroyed (DestroyGameUi) before.
    ~zCOptionsMenuElementGameUi() override = default;

    // Every callable, in the order added, with this element.
    void FireChangeCallbacks();
    void FireValueChangedCallbacks();
    // A change of value: the change callables, then, when the player made it,
    // the value-changed ones.
    void OnValueChanged(bool a_bByPlayer);

    // The child windows "MAIN_BUTTON", "TITLE_LABEL", "VALUE_LABEL",
    // "LEFT_BUTTON" and "RIGHT_BUTTON", bound while the UI exists.
    zCUIGameButton* m_pMainButton = nullptr;
    zCUILabel* m_pTitleLabel = nullptr;
    zCUILabel* m_pValueLabel = nullptr;
    zCUIGameButton* m_pLeftButton = nullptr;
    zCUIGameButton* m_pRightButton = nullptr;
    zCTVector<zTElementCall> m_vChangeCallbacks;
    zCTVector<zTElementCall> m_vValueChangedCallbacks;

protected:
    // Calls every callable of a list in order.
    template <class t_Call, class... t_Args>
    static void _Fire(const zCTVector<t_Call>& a_rvCalls, t_Args&&... a_rtArgs)
    {
        for (zUInt uCall = 0; uCall < a_rvCalls.GetLength(); ++uCall)
            a_rvCalls[uCall].Call(a_rtArgs...);
    }
};
