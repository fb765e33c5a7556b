#include "Engine/zCGameStateStack.h"

#include "Engine/zIEngine.h"
#include "Engine/zIGame.h"
#include "Engine/zIGameState.h"
#include "Ui/zCUIWindowMgr.h"

zCGameStateStack::~zCGameStateStack()
{
    if (!IsEmpty())
        PopAll(_GetOwnerTime());
}

void zCGameStateStack::Push(const zSTime& a_rTime, zIGameState& a_rPushedState)
{
    zASSERT(a_rPushedState.GetChildState() == 0);
    zASSERT(m_oStack.Find(&a_rPushedState) == false);
    // Refused before anything is linked: the caller keeps the state.
    if (m_oStack.m_uSize >= c_uSizeMax) [[unlikely]]
    {
        zAssertion::_Fail("m_uSize < t_uSizeMax", "m_uSize < t_uSizeMax", zCODE_REF);
        return;
    }
    if (a_rPushedState.GetChildState() != nullptr || m_oStack.Find(&a_rPushedState)) [[unlikely]]
        return;
    if (!IsEmpty())
    {
        zIGameState& rTop = *m_oStack.GetTop();
        rTop.OnChildPushing(a_rTime);
        rTop.SetFocus(false, a_rTime);
        zASSERT((rTop.m_pChildState == 0) != (&a_rPushedState == 0));
        rTop.m_pChildState = &a_rPushedState;
        a_rPushedState.m_pParentState = &rTop;
        rTop.OnChildPushed(a_rTime);
    }
    m_oStack.Push(&a_rPushedState);
    a_rPushedState.m_pGame = m_pOwner;
    a_rPushedState.m_pStack = this;
    a_rPushedState.OnEnter(a_rTime);
    if (a_rPushedState.m_bAskedToPop || _IsEngineClosing())
    {
        Pop(a_rTime);
        return;
    }
    if (m_oStack.GetTop() == &a_rPushedState)
        a_rPushedState.SetFocus(true, a_rTime);
}

void zCGameStateStack::Pop(const zSTime& a_rTime)
{
    zASSERT(!IsEmpty());
    if (IsEmpty()) [[unlikely]]
        return;
    zIGameState& rPopedState = *m_oStack.GetTop();
    zASSERT(rPopedState.GetChildState() == 0);
    zIGameState* pParentState = m_oStack.m_uSize >= 2 ? m_oStack[m_oStack.m_uSize - 2] : nullptr;
    if (pParentState != nullptr)
    {
        zASSERT(rPopedState.GetParentState() == pParentState);
        pParentState->OnChildPoping(a_rTime);
    }
    rPopedState.SetFocus(false, a_rTime);
    rPopedState.OnExit(a_rTime);
    zASSERT(m_oStack.GetTop() == &rPopedState);
    m_oStack.Pop();
    rPopedState.m_pStack = nullptr;
    rPopedState.m_pGame = nullptr;
    rPopedState.m_pParentState = nullptr;
    delete &rPopedState;
    if (pParentState != nullptr)
    {
        zASSERT(!IsEmpty() && m_oStack.GetTop() == pParentState);
        if (!_IsEngineClosing())
            pParentState->SetFocus(true, a_rTime);
        zASSERT(pParentState->m_pChildState != 0);
        pParentState->m_pChildState = nullptr;
        pParentState->OnChildPopped(a_rTime);
    }
}

void zCGameStateStack::PopAll(const zSTime& a_rTime)
{
    while (!IsEmpty())
        Pop(a_rTime);
}

void zCGameStateStack::Update(const zSTime& a_rTime)
{
    if (!IsEmpty())
        m_oStack.GetBottom()->DoUpdate(a_rTime);
}

void zCGameStateStack::StopAll()
{
    for (zUInt uIndex = 0; uIndex < m_oStack.m_uSize; ++uIndex)
        m_oStack[uIndex]->OnGameStopping();
}

zIGameState* zCGameStateStack::FindState(const zIMetaClass& a_rMetaClass) const
{
    for (zUInt uIndex = m_oStack.m_uSize; uIndex-- > 0;)
        if (m_oStack[uIndex]->GetMetaClass().IsKindOf(a_rMetaClass))
            return m_oStack[uIndex];
    return nullptr;
}

zIGameState* zCGameStateStack::FindExactState(const zIMetaClass& a_rMetaClass) const
{
    for (zUInt uIndex = m_oStack.m_uSize; uIndex-- > 0;)
        if (&m_oStack[uIndex]->GetMetaClass() == &a_rMetaClass)
            return m_oStack[uIndex];
    return nullptr;
}

bool zCGameStateStack::_IsEngineClosing()
{
    const zIEngine* pEngine = zIEngine::GetSinglePtr();
    return pEngine != nullptr && pEngine->IsClosing();
}

bool zCGameStateStack::_HasTopModal() const
{
    const zCUIWindowMgr* pWindowMgr = m_pOwner != nullptr ? m_pOwner->GetUIWindowMgr() : nullptr;
    return pWindowMgr != nullptr && pWindowMgr->HasTopModal();
}

zSTime zCGameStateStack::_GetOwnerTime() const
{
    return m_pOwner != nullptr ? m_pOwner->GetLastFrameTime() : zSTime();
}
