#include "Engine/zCGameUiDesktop.h"

#include "Kernel/zLog.h"
#include "Ui/zCUIDeferredRenderWindow.h"
#include "Ui/zCUIEventBase.h"
#include "Ui/zCUILayoutWindow.h"
#include "Ui/zCUILayouterNull.h"
#include "Ui/zCUIPicture.h"

#include <cmath>

zCGameUiDesktop::zCGameUiDesktop()
{
    SetMargins(0, 0, 0, 0);
    SetLayouter(&zCUILayouterNull::GetInstance());
    SetFlag(eFlag_ReceiveMouseEvents, false);
    SetFlag(eFlag_ClipChildren, false);

    m_pMainLayer = new zCUILayoutWindow;
    AddChild(*m_pMainLayer);
    m_pMainLayer->SetAlpha(0.0f);
    m_pMainLayer->SetTitle(zCTStrLiteral<char>("GameDesktop MainLayer"));
    m_pMainLayer->SetFlag(eFlag_ReceiveMouseEvents, true);
    m_pMainLayer->SetFlag(eFlag_FocusOnClick, true);
    m_pMainLayer->SetVisible(true, false);

    // The bars draw over the main layer: they come after it.
    m_pTopBar = new zCUIPicture;
    AddChild(*m_pTopBar);
    m_pTopBar->SetVisible(false, false);
    m_pBottomBar = new zCUIPicture;
    AddChild(*m_pBottomBar);
    m_pBottomBar->SetVisible(false, false);
}

zCGameUiDesktop::~zCGameUiDesktop()
{
    m_vLayers.Clear();
    m_oLayers.Clear();
}

zCGameUiDesktop::zSLayer zCGameUiDesktop::AddGameUiLayer(zInt32 a_iNumber, const char* a_szLabel)
{
    const zSLayer oLayer{a_iNumber, a_szLabel != nullptr ? a_szLabel : ""};
    m_vLayers.AddCopy(oLayer);
    zCUIDeferredRenderWindow* pLayer = new zCUIDeferredRenderWindow;
    m_pMainLayer->AddChild(*pLayer);
    pLayer->SetPosition(zCInt2(0, 0));
    pLayer->SetSize(m_pMainLayer->GetClientSize());
    pLayer->SetIdentifier(zCTStr<char>(oLayer.m_szLabel));
    pLayer->SetFadeDuration(0.0f);
    m_oLayers.Set(a_iNumber, pLayer);
    return oLayer;
}

zCUIWindow& zCGameUiDesktop::GetGameUiLayer(zInt32 a_iNumber) const
{
    if (zCUIDeferredRenderWindow* const* ppLayer = m_oLayers.FindByKey(a_iNumber))
        return **ppLayer;
    zLOG_ERROR("Cannot find GameUiLayer with id {}. Return Main Layer", a_iNumber);
    return *m_pMainLayer;
}

zSUIRect zCGameUiDesktop::GetMainLayerRect() const
{
    return m_pMainLayer->GetRect();
}

void zCGameUiDesktop::OnParentChanged()
{
    if (GetParent() != nullptr)
        _Layout(GetSize().m_iX, GetSize().m_iY);
}

void zCGameUiDesktop::OnResize(const zSUIRect& a_rPrevRect)
{
    zCUIWindow::OnResize(a_rPrevRect);
    if (GetParent() == nullptr)
        return;
    _Layout(GetSize().m_iX, GetSize().m_iY);
    zCUIEventBase oEvent(*this);
    m_oResizeSignal.Call(oEvent);
}

void zCGameUiDesktop::_Layout(zInt32 a_iWidth, zInt32 a_iHeight)
{
    const float fRatio = float(a_iWidth) / float(a_iHeight);
    m_fCurrentRatio = fRatio;
    zInt32 iMainHeight = a_iHeight;
    zInt32 iTop = 0;
    const bool bLetterboxed = m_fTargetRatio > fRatio;
    if (bLetterboxed)
    {
        m_fCurrentRatio = m_fTargetRatio;
        const float fHeight = float(a_iWidth) / m_fTargetRatio;
        // Half a pixel rounds down: the bars share the odd pixel at the bottom.
        const float fFloor = std::floor(fHeight);
        iMainHeight = zInt32(fFloor) + (fHeight - fFloor > 0.5f ? 1 : 0);
        iTop = zInt32(std::ceil((float(a_iHeight) - fHeight) / 2.0f));
    }
    m_pMainLayer->SetSize(zCInt2(a_iWidth, iMainHeight));
    m_pMainLayer->SetPosition(zCInt2(0, iTop));
    m_pMainLayer->SetPrevPosition(zCInt2(0, iTop));

    m_pTopBar->SetVisible(false, false);
    m_pBottomBar->SetVisible(false, false);
    if (bLetterboxed)
    {
        m_pTopBar->SetPosition(zCInt2(0, 0));
        m_pTopBar->SetSize(zCInt2(a_iWidth, iTop));
        m_pTopBar->SetVisible(true, false);
        m_pBottomBar->SetPosition(zCInt2(0, iMainHeight + iTop));
        m_pBottomBar->SetSize(zCInt2(a_iWidth, iTop + 1));
        m_pBottomBar->SetVisible(true, false);
    }

    const zCInt2 i2LayerSize = m_pMainLayer->GetClientSize();
    for (const auto& rPair : m_oLayers.GetPairs())
    {
        zCUIDeferredRenderWindow& rLayer = *rPair.m_tValue;
        rLayer.SetPosition(zCInt2(0, 0));
        const zCInt2& ri2Size = rLayer.GetSize();
        if (ri2Size == i2LayerSize)
            continue;
        if (ri2Size.m_iX != i2LayerSize.m_iX)
            rLayer.SetFlag(eFlag_AutoWidth, false);
        if (ri2Size.m_iY != i2LayerSize.m_iY)
            rLayer.SetFlag(eFlag_AutoHeight, false);
        rLayer.SetSize(i2LayerSize);
    }
}
