#include "Engine/zIGameState.h"

#include "Engine/zCGameStateInputKeyAction.h"
#include "Engine/zCGameStateStack.h"
#include "Engine/zIGame.h"
#include "Input/zCInputModule.h"
#include "Kernel/zPlatform.h"
#include "Ui/zCUIWindowMgr.h"

zIGameState::~zIGameState()
{
    zASSERT(m_bHasFocus == false);
    zASSERT(m_lInputKeyActions.GetLength() == 0);
    // The stack never took it: nobody else frees it.
    delete m_pAskedPushState;
    m_pAskedPushState = nullptr;
}

void zIGameState::OnEnter(const zSTime&)
{
    for (zCGameStateInputKeyAction* pAction = m_lInputKeyActions.Begin(); pAction != m_lInputKeyActions.End();
         pAction = m_lInputKeyActions.Next(pAction))
        if (!pAction->IsInModule())
            zCInputModule::AddKeyAction(*pAction);
}

void zIGameState::OnExit(const zSTime&)
{
    for (zCGameStateInputKeyAction* pAction = m_lInputKeyActions.Begin(); pAction != m_lInputKeyActions.End();
         pAction = m_lInputKeyActions.Next(pAction))
        zCInputModule::RemoveKeyAction(*pAction);
}

void zIGameState::OnFocusGained(const zSTime&)
{
    m_uPrevCursorHidden = zPlatform::IsCursorHidden() ? 1 : 0;
    if (m_eCursorMode == eCursorMode_Keep)
        return;
    // The flag and the cursor's visibility go together.
    zPlatform::SetCursorHidden(m_eCursorMode == eCursorMode_Hide ? 1 : 0);
}

void zIGameState::OnFocusLost(const zSTime&)
{
    if (m_eCursorMode == eCursorMode_Keep)
        return;
    zPlatform::SetCursorHidden(zInt32(m_uPrevCursorHidden));
}

void zIGameState::DoUpdate(const zSTime& a_rTime)
{
    zASSERT(this != 0);
    if (m_pAskedPushState != nullptr && HasFocus())
    {
        zIGameState* pChild = m_pAskedPushState;
        m_pAskedPushState = nullptr;
        PushChildState(*pChild);
    }
    PreUpdate(a_rTime);
    if (m_pChildState != nullptr)
    {
        zASSERT(m_pChildState->GetMetaClass().IsKindOf(zGetMetaClass<zIGameState>()));
        if (m_pChildState->IsPopping() && m_pChildState->HasFocus())
            m_pStack->Pop(a_rTime);
        else
            m_pChildState->DoUpdate(a_rTime);
    }
    PostUpdate(a_rTime);
    if (HasFocus() && IsPopping() && m_pStack != nullptr)
        m_pStack->Pop(a_rTime);
}

void zIGameState::PushChildState(zIGameState& a_rState)
{
    zASSERT(this != 0);
    zASSERT(&a_rState != this);
    if (m_pChildState != nullptr) [[unlikely]]
    {
        const zCTString<char> sMessage("GetChildState() == 0 (child: {0})", m_pChildState->GetMetaClass().GetName());
        zAssertion::_Fail("GetChildState() == 0", sMessage.GetBuffer(), zCODE_REF);
        return;
    }
    zASSERT(HasFocus());
    if (m_pStack == nullptr) [[unlikely]]
    {
        zASSERT_FALSE_MSG("A state off the stack cannot push a child");
        return;
    }
    m_pStack->Push(a_rState);
}

void zIGameState::AskPushChildState(zIGameState& a_rState)
{
    zASSERT(m_pAskedPushState == 0);
    // A refused request leaves the first child waiting; the caller keeps the second.
    if (m_pAskedPushState != nullptr) [[unlikely]]
        return;
    m_pAskedPushState = &a_rState;
}

void zIGameState::AskPop()
{
    for (zIGameState* pState = this; pState != nullptr; pState = pState->m_pChildState)
        pState->m_bAskedToPop = true;
}

void zIGameState::AskPopChild()
{
    if (m_pChildState != nullptr)
        m_pChildState->AskPop();
}

bool zIGameState::HasFocus() const
{
    return m_bHasFocus || (m_pStack != nullptr && m_pStack->_HasTopModal());
}

bool zIGameState::IsPopping() const
{
    return m_bAskedToPop || zCGameStateStack::_IsEngineClosing();
}

void zIGameState::SetFocus(bool a_bVal, const zSTime& a_rTime)
{
    if (a_bVal == m_bHasFocus)
        return;
    m_bHasFocus = a_bVal;
    if (a_bVal)
        OnFocusGained(a_rTime);
    else
        OnFocusLost(a_rTime);
}

zCUIWindowMgr* zIGameState::GetUIWindowMgr() const
{
    return m_pGame != nullptr ? m_pGame->GetUIWindowMgr() : nullptr;
}

zCUIWindow* zIGameState::GetFirstRootWindow() const
{
    const zCUIWindowMgr* pWindowMgr = GetUIWindowMgr();
    return pWindowMgr != nullptr ? pWindowMgr->GetFirstRootWindow() : nullptr;
}
