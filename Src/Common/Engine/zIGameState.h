#pragma once

// One step of the game's flow (splash, menu, play, pause, a modal message). The
// game's stack holds the chain: the bottom state is the root, every other state
// the child of the one below it, and only the top state has focus. A state
// leaves by asking to be popped and adds a child by asking for it to be pushed;
// both happen at its next update. Its own key actions are registered with the
// input module while it is on the stack.

#include "Kernel/zCTNodeList.h"
#include "Kernel/zSTime.h"
#include "Reflection/zMetaClassDeclaration.h"

class zCGameStateInputKeyAction;
class zCGameStateStack;
class zCUIWindowMgr;
class zCUIWindow;
class zIGame;

class zIGameState
{
    zMETA_CLASS_ABSTRACT(zIGameState, zCNullClass, 5790) public : zIGameState() = default;

    // What the state does with the mouse cursor while it has focus.
    enum ECursorMode : zUInt32
    {
        eCursorMode_Hide = 0,
        eCursorMode_Show = 1,
        eCursorMode_Keep = 2
    };

    // States are never copied: each is one step of one stack.
    zIGameState(const zIGameState&) = delete;
    zIGameState& operator=(const zIGameState&) = delete;
    // A state dies only after losing focus and with its key actions gone; a child
    // it asked to push but never pushed dies with it.
    virtual ~zIGameState();

    virtual zUInt32 GetMetaClassId() const { return GetMetaClass().GetId(); }
    virtual void OnReserved() {}
    // Registers the state's key actions with the input module, in list order.
    virtual void OnEnter(const zSTime& a_rTime);
    // Removes them again.
    virtual void OnExit(const zSTime& a_rTime);
    virtual void OnChildPushing(const zSTime& /*a_rTime*/) {}
    virtual void OnChildPushed(const zSTime& /*a_rTime*/) {}
    virtual void OnChildPoping(const zSTime& /*a_rTime*/) {}
    virtual void OnChildPopped(const zSTime& /*a_rTime*/) {}
    // Restores the cursor visibility saved when focus came.
    virtual void OnFocusLost(const zSTime& a_rTime);
    // Applies the cursor mode.
    virtual void OnFocusGained(const zSTime& a_rTime);
    virtual void PreUpdate(const zSTime& /*a_rTime*/) {}
    virtual void PostUpdate(const zSTime& /*a_rTime*/) {}
    // What the game forwards to its top state.
    virtual void OnForwarded(zUInt /*a_uArgument*/) {}
    virtual void OnGameStopping() {}

    // The frame's update of this state and, through it, of its child chain.
    void DoUpdate(const zSTime& a_rTime);
    // Pushes a child now; the state must have focus and no child.
    void PushChildState(zIGameState& a_rState);
    // Pushes the child at this state's next update that finds it focused. The
    // state owns the child until then.
    void AskPushChildState(zIGameState& a_rState);
    // Marks this state and its whole child chain to be popped.
    void AskPop();
    // Marks the child chain, not this state.
    void AskPopChild();
    bool HasFocus() const;
    void SetFocus(bool a_bVal, const zSTime& a_rTime);
    // Asked to pop, or the engine is closing.
    bool IsPopping() const;
    bool IsAskedToPop() const { return m_bAskedToPop; }

    zIGameState* GetParentState() const { return m_pParentState; }
    zIGameState* GetChildState() const { return m_pChildState; }
    zIGameState* GetAskedPushState() const { return m_pAskedPushState; }
    zCGameStateStack* GetStack() const { return m_pStack; }
    zIGame* GetGame() const { return m_pGame; }
    zCUIWindowMgr* GetUIWindowMgr() const;
    zCUIWindow* GetFirstRootWindow() const;

    ECursorMode GetCursorMode() const { return m_eCursorMode; }
    void SetCursorMode(ECursorMode a_eMode) { m_eCursorMode = a_eMode; }
    zCTNodeList<zCGameStateInputKeyAction, 0>& GetInputKeyActions() { return m_lInputKeyActions; }

private:
    friend class zCGameStateStack;

    zIGameState* m_pParentState = nullptr;
    zIGameState* m_pChildState = nullptr;
    zCGameStateStack* m_pStack = nullptr;
    zIGame* m_pGame = nullptr;
    zIGameState* m_pAskedPushState = nullptr;
    bool m_bAskedToPop = false;
    bool m_bHasFocus = false;
    zUInt32 m_uPrevCursorHidden = 1;
    ECursorMode m_eCursorMode = eCursorMode_Keep;
    zCTNodeList<zCGameStateInputKeyAction, 0> m_lInputKeyActions;
};
