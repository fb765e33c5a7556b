#include "Engine/zIWindowDescGs.h"

#include "Kernel/zAssert.h"
#include "Ui/zCUIWindowMgr.h"

zIWindowDescGs::zIWindowDescGs()
{
    SetCursorMode(eCursorMode_Show);
}

zIWindowDescGs::~zIWindowDescGs()
{
    zASSERT(m_oDesc.IsCreated() == false);
}

void zIWindowDescGs::OnExit(const zSTime& a_rTime)
{
    if (m_oDesc.IsCreated())
        m_oDesc.DestroyGameUi();
    zIGameState::OnExit(a_rTime);
}

zC2dWindowDescHolder& zIWindowDescGs::CreateGameUiFromLevel(zCGameScene& a_rScene, const zCResourceRef& a_rrLevel,
                                                            const zCIntRect& a_rRect, zCUIWindow* a_pParent)
{
    zCUIWindow* pParent = a_pParent != nullptr ? a_pParent : GetFirstRootWindow();
    if (pParent == nullptr)
        pParent = zCUIWindowMgr::FindFirstRootWindow();
    if (pParent != nullptr)
        m_oDesc.CreateGameUiFromLevel(a_rScene, a_rrLevel, *pParent, a_rRect);
    return m_oDesc;
}
