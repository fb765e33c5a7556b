#include "Engine/zCGameStateInputKeyAction.h"

#include "Engine/zIGameState.h"
#include "Input/zCInputModule.h"

zCGameStateInputKeyAction::zCGameStateInputKeyAction(zIGameState& a_rState) : m_pGameState(&a_rState)
{
    a_rState.GetInputKeyActions().InsertFirst(*this);
}

zCGameStateInputKeyAction::zCGameStateInputKeyAction(zIGameState& a_rState, zUInt32 a_uKey,
                                                     zSInputKeyModifier::EType a_eModifier)
    : zCInputKeyAction(a_uKey, a_eModifier), m_pGameState(&a_rState)
{
    a_rState.GetInputKeyActions().InsertFirst(*this);
}

zCGameStateInputKeyAction::~zCGameStateInputKeyAction()
{
    // An action dying while its state is entered must not stay in the module.
    zCInputModule::RemoveKeyAction(*this);
    m_pGameState->GetInputKeyActions().Remove(*this);
}
