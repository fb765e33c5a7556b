#pragma once

// A key action that belongs to a game state: it joins the head of the state's
// list when built and leaves it when destroyed, so the state registers it with
// the input module while the state is on the stack.

#include "Input/zCInputKeyAction.h"
#include "Kernel/zCTNodeListNode.h"

class zIGameState;

class zCGameStateInputKeyAction : public zCInputKeyAction, public zCTNodeListNode<zCGameStateInputKeyAction, 0>
{
public:
    explicit zCGameStateInputKeyAction(zIGameState& a_rState);
    zCGameStateInputKeyAction(zIGameState& a_rState, zUInt32 a_uKey, zSInputKeyModifier::EType a_eModifier);
    zCGameStateInputKeyAction(const zCGameStateInputKeyAction&) = delete;
    zCGameStateInputKeyAction& operator=(const zCGameStateInputKeyAction&) = delete;
    ~zCGameStateInputKeyAction();

    zIGameState& GetGameState() const { return *m_pGameState; }

private:
    zIGameState* m_pGameState;
};
