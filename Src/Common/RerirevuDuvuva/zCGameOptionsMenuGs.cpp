#include "RerirevuDuvuva/zCGameOptionsMenuGs.h"

#include "Kernel/zLog.h"
#include "Resource/zCResourceRef.h"
#include "Ui/zCUIWindow.h"

zCGameOptionsMenuGs::~zCGameOptionsMenuGs()
{
    ClearElements();
}

zCOptionsMenuElementGameUi& zCGameOptionsMenuGs::_AddElement(zCOptionsMenuElementGameUi& a_rElement,
                                                             zCGameScene& a_rScene, const zCResourceRef& a_rLevel,
                                                             zCUIWindow& a_rParent, const zCIntRect& a_rRect)
{
    a_rElement.CreateGameUiFromLevel(a_rScene, a_rLevel, a_rParent, a_rRect);
    // A level without windows leaves a row that shows nothing: it takes no place.
    if (zCUIWindow* pRoot = a_rElement.GetRootWindow())
    {
        const zInt32 iY = zInt32(a_rParent.GetChildren().GetLength() - 1) * pRoot->GetSize().m_iY;
        const zCInt2 i2Position(pRoot->GetPosition().m_iX, iY);
        pRoot->SetPosition(i2Position);
        pRoot->SetPrevPosition(i2Position);
    }
    else
        zLOG_WARN("Options element level {0} yields no windows: the element is not placed", a_rLevel);
    a_rElement.m_vValueChangedCallbacks.AddCopy(
        zCOptionsMenuElementGameUi::zTElementCall::FromMethod<&zCGameOptionsMenuGs::_OnElementValueChanged>(*this));
    m_vpElements.AddCopy(&a_rElement);
    return a_rElement;
}

void zCGameOptionsMenuGs::ClearElements()
{
    for (zUInt uElement = 0; uElement < m_vpElements.GetLength(); ++uElement)
    {
        zCOptionsMenuElementGameUi* pElement = m_vpElements[uElement];
        if (pElement->IsCreated())
            pElement->DestroyGameUi();
        delete pElement;
    }
    m_vpElements.Clear();
}

void zCGameOptionsMenuGs::OnExit(const zSTime& a_rTime)
{
    ClearElements();
    zIGameState::OnExit(a_rTime);
}
