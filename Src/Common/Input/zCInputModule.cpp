#include "Input/zCInputModule.h"

#include "Kernel/zCScheduler.h"
#include "Kernel/zLog.h"

namespace
{
zCInputKeyState g_aInputKeyStates[zSInputKey::_Count];
zCTNodeList<zCInputKeyAction, 0> g_lInputKeyActions;

// The module of the program.
zCInputModule g_oInputModule;

template <class F>
void _ForEachAction(const F& a_fVisit)
{
    for (zCInputKeyAction* pAction = g_lInputKeyActions.Begin(); pAction != g_lInputKeyActions.End();
         pAction = g_lInputKeyActions.Next(pAction))
        a_fVisit(*pAction);
}
} // namespace

zCInputModule::zCInputModule() : zIScheduleStep(c_iStepPriority)
{
    SetAsSingle();
}

zCInputModule::~zCInputModule()
{
    UnsetAsSingleIfSet();
}

void zCInputModule::InitializeModule()
{
    zASSERT_OP_AS(ms_uHighestPriority, ==, zUInt32(0), "g_uInputKeyActionHighestPriority", "0");
    ms_uActionMask = ~0u;
    SetPriority(c_iStepPriority);
    if (zCMainScheduler::HasSingle())
        zCMainScheduler::GrabSingle().AddStep(*this);
}

void zCInputModule::TerminateModule()
{
    zASSERT(g_lInputKeyActions.IsEmpty());
    if (zIScheduleStep::IsInList())
        zCMainScheduler::GrabSingle().RemoveStep(*this);
    zASSERT(ms_uHighestPriority == 0);
}

void zCInputModule::_UpdateModule(const zSTime& a_rTime)
{
    ms_oKeyModifiers.Set(GetKeyState(zSInputKey::Shift).IsPressed(), GetKeyState(zSInputKey::Ctrl).IsPressed(),
                         GetKeyState(zSInputKey::Alt).IsPressed());
    // Following the link after the update: a callback may register actions,
    // which go to the head and are updated from the next frame.
    for (zCInputKeyAction* pAction = g_lInputKeyActions.Begin(); pAction != g_lInputKeyActions.End();)
    {
        zCInputKeyAction* pNext = g_lInputKeyActions.Next(pAction);
        pAction->Update(a_rTime);
        pAction = pNext;
    }
    if (ms_uEatAllKeysFrames != 0)
        --ms_uEatAllKeysFrames;
}

zCInputKeyState& zCInputModule::GetKeyState(zSInputKey::EType a_eKey)
{
    zASSERT(a_eKey < zSInputKey::_Count);
    return g_aInputKeyStates[a_eKey < zSInputKey::_Count ? a_eKey : zSInputKey::None];
}

void zCInputModule::SetKeyStateEatenThisFrame(zSInputKey::EType a_eKey)
{
    GetKeyState(a_eKey).SetEatenThisFrame();
}

void zCInputModule::SetMask(zUInt32 a_uMask)
{
    if (a_uMask == ms_uActionMask)
        return;
    ms_uActionMask = a_uMask;
    _ForEachAction([](zCInputKeyAction& a_rAction)
                   { a_rAction._SetMasked((a_rAction.GetMask() & ms_uActionMask) == 0); });
}

void zCInputModule::_CheckUniqueConflict(const zCInputKeyAction& a_rUnique, const zCInputKeyAction& a_rOther)
{
    zLOG_ERROR("Input key action '{0}' is requested to be unique but is in conflict with '{1}'", a_rUnique.GetLabel(),
               a_rOther.GetLabel());
}

void zCInputModule::AddKeyAction(zCInputKeyAction& a_rAction)
{
    zASSERT(a_rAction.GetDisabledByHigherPriority() == false);
    if (a_rAction.IsInModule())
        return;
    _ForEachAction(
        [&a_rAction](zCInputKeyAction& a_rOther)
        {
            if (!a_rOther.SharesKeysWith(a_rAction))
                return;
            if (a_rAction.GetCheckUnique())
                _CheckUniqueConflict(a_rAction, a_rOther);
            else if (a_rOther.GetCheckUnique())
                _CheckUniqueConflict(a_rOther, a_rAction);
        });
    if (a_rAction.GetPriority() > ms_uHighestPriority)
        ms_uHighestPriority = a_rAction.GetPriority();
    g_lInputKeyActions.InsertFirst(a_rAction);
    a_rAction.ResetState();
    _ForEachAction(
        [&a_rAction](zCInputKeyAction& a_rOther)
        {
            if (a_rOther.DisablesAction(a_rAction))
                a_rAction._SetDisabledByHigherPriority(true);
            else if (a_rAction.DisablesAction(a_rOther))
                a_rOther._SetDisabledByHigherPriority(true);
        });
    a_rAction._SetMasked((a_rAction.GetMask() & ms_uActionMask) == 0);
}

void zCInputModule::AddKeyActionOnTop(zCInputKeyAction& a_rAction)
{
    a_rAction.SetPriority(ms_uHighestPriority + 1);
    AddKeyAction(a_rAction);
}

void zCInputModule::RemoveKeyAction(zCInputKeyAction& a_rAction)
{
    if (!a_rAction.IsInModule())
        return;
    if (a_rAction.GetDisableLowerPriorities())
        _UnapplyKeyActionPriority(a_rAction);
    a_rAction.ClearState();
    a_rAction._SetDisabledByHigherPriority(false);
    g_lInputKeyActions.Remove(a_rAction);
    if (a_rAction.GetPriority() == ms_uHighestPriority)
    {
        ms_uHighestPriority = 0;
        _ForEachAction(
            [](zCInputKeyAction& a_rOther)
            {
                if (a_rOther.GetPriority() > ms_uHighestPriority)
                    ms_uHighestPriority = a_rOther.GetPriority();
            });
    }
}

void zCInputModule::_ApplyKeyActionPriority(zCInputKeyAction& a_rAction)
{
    zASSERT(a_rAction.GetDisableLowerPriorities());
    _ForEachAction(
        [&a_rAction](zCInputKeyAction& a_rOther)
        {
            if (&a_rOther != &a_rAction && a_rOther.GetPriority() < a_rAction.GetPriority() &&
                a_rOther.SharesKeysWith(a_rAction))
                a_rOther._SetDisabledByHigherPriority(true);
        });
}

void zCInputModule::_UnapplyKeyActionPriority(zCInputKeyAction& a_rAction)
{
    zASSERT(a_rAction.GetDisableLowerPriorities());
    _ForEachAction(
        [&a_rAction](zCInputKeyAction& a_rOther)
        {
            if (&a_rOther != &a_rAction && a_rOther.GetDisabledByHigherPriority() &&
                a_rOther.GetPriority() < a_rAction.GetPriority() && a_rOther.SharesKeysWith(a_rAction))
                a_rOther._SetDisabledByHigherPriority(false);
        });
}

void zCInputModule::InvalidateActionsSharingKeys(zCInputKeyAction& a_rAction)
{
    a_rAction._SetEaten();
    _ForEachAction(
        [&a_rAction](zCInputKeyAction& a_rOther)
        {
            for (zUInt uIndex = 0; uIndex < zCInputKeyAction::eValuesCount; ++uIndex)
            {
                const zSInputKeyActionValue& rValue = a_rAction.GetValue(uIndex);
                if (rValue.GetKey() != zSInputKey::None && a_rOther.UsesKey(rValue.GetKey()))
                {
                    a_rOther._SetEaten();
                    return;
                }
            }
        });
}

zUInt zCInputModule::GetKeyActionsCount()
{
    return g_lInputKeyActions.GetLength();
}

const zCInputPadState& zCInputModule::GetNeutralPadState()
{
    static const zCInputPadState s_oNeutral;
    return s_oNeutral;
}
