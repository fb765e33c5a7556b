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

zCOptionsMenuToggleElementGameUi& zCGameOptionsMenuGs::AddToggleElement(zCGameScene& a_rScene,
                                                                        const zCResourceRef& a_rLevel,
                                                                        zCUIWindow& a_rParent, const zCIntRect& a_rRect)
{
    return AddElement<zCOptionsMenuToggleElementGameUi>(a_rScene, a_rLevel, a_rParent, a_rRect);
}

zCOptionsMenuRatioElementGameUi& zCGameOptionsMenuGs::AddRatioElement(zCGameScene& a_rScene,
                                                                      const zCResourceRef& a_rLevel,
                                                                      zCUIWindow& a_rParent, const zCIntRect& a_rRect)
{
    return AddElement<zCOptionsMenuRatioElementGameUi>(a_rScene, a_rLevel, a_rParent, a_rRect);
}

zCOptionsMenuMultiChoiceElementGameUi& zCGameOptionsMenuGs::AddMultiChoiceElement(zCGameScene& a_rScene,
                                                                                  const zCResourceRef& a_rLevel,
                                                                                  zCUIWindow& a_rParent,
                                                                                  const zCIntRect& a_rRect)
{
    return AddElement<zCOptionsMenuMultiChoiceElementGameUi>(a_rScene, a_rLevel, a_rParent, a_rRect);
}

zCOptionsMenuLanguageElementGameUi& zCGameOptionsMenuGs::AddLanguageElement(zCGameScene& a_rScene,
                                                                            const zCResourceRef& a_rLevel,
                                                                            zCUIWindow& a_rParent,
                                                                            const zCIntRect& a_rRect)
{
    return AddElement<zCOptionsMenuLanguageElementGameUi>(a_rScene, a_rLevel, a_rParent, a_rRect);
}

zCOptionsMenuDisplayScreenElementGameUi& zCGameOptionsMenuGs::AddDisplayScreenElement(zCGameScene& a_rScene,
                                                                                      const zCResourceRef& a_rLevel,
                                                                                      zCUIWindow& a_rParent,
                                                                                      const zCIntRect& a_rRect)
{
    return AddElement<zCOptionsMenuDisplayScreenElementGameUi>(a_rScene, a_rLevel, a_rParent, a_rRect);
}

zCOptionsMenuDisplayResolutionElementGameUi& zCGameOptionsMenuGs::AddDisplayResolutionElement(
    zCGameScene& a_rScene, const zCResourceRef& a_rLevel, zCUIWindow& a_rParent, const zCIntRect& a_rRect)
{
    return AddElement<zCOptionsMenuDisplayResolutionElementGameUi>(a_rScene, a_rLevel, a_rParent, a_rRect);
}

zCOptionsMenuKeyBindingElementGameUi& zCGameOptionsMenuGs::AddKeyBindingElement(zCGameScene& a_rScene,
                                                                                const zCResourceRef& a_rLevel,
                                                                                zCUIWindow& a_rParent,
                                                                                const zCIntRect& a_rRect)
{
    return AddElement<zCOptionsMenuKeyBindingElementGameUi>(a_rScene, a_rLevel, a_rParent, a_rRect);
}

zCOptionsMenuConfirmationButtonElementGameUi& zCGameOptionsMenuGs::AddConfirmationButtonElement(
    zCGameScene& a_rScene, const zCResourceRef& a_rLevel, zCUIWindow& a_rParent, const zCIntRect& a_rRect)
{
    return AddElement<zCOptionsMenuConfirmationButtonElementGameUi>(a_rScene, a_rLevel, a_rParent, a_rRect);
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
