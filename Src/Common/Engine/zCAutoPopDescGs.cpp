#include "Engine/zCAutoPopDescGs.h"

#include "Engine/zC2dWindowDescWindow.h"
#include "Engine/zCGameStream.h"
#include "Kernel/zLog.h"
#include "Resource/zCLibraryManager.h"
#include "Ui/zCUIPicture.h"

zCAutoPopDescGs::zCAutoPopDescGs()
{
    SetCursorMode(eCursorMode_Hide);
}

void zCAutoPopDescGs::SetFadeInDuration(float a_fDuration)
{
    zASSERT_OP(a_fDuration, >=, 0.0f);
    m_oSplash.m_fFadeInDuration = a_fDuration;
}

void zCAutoPopDescGs::SetDisplayDuration(float a_fDuration)
{
    zASSERT_OP(a_fDuration, >=, 0.0f);
    m_oSplash.m_fDisplayDuration = a_fDuration;
}

void zCAutoPopDescGs::SetFadeOutDuration(float a_fDuration)
{
    zASSERT_OP(a_fDuration, >=, 0.0f);
    m_oSplash.m_fFadeOutDuration = a_fDuration;
}

void zCAutoPopDescGs::OnEnter(const zSTime& a_rTime)
{
    zIAutoPopGs::OnEnter(a_rTime);
    m_pBackground = zCAutoPopFade::CreateBackground(*this);
    zC2dWindowDescWindow* pWindow = new zC2dWindowDescWindow;
    m_pBackground->AddChild(*pWindow);
    zCAutoPopFade::PlaceFullScreen(*pWindow);
    zCTResourcePtr<zIResource> pResolved;
    _zLoadResourceByType(m_oSplash.m_rrDesc, zGetMetaClass<zCGameStream>(), pResolved);
    const zCTResourcePtr<zCGameStream> pStream(static_cast<zCGameStream*>(pResolved.Get()));
    if (pWindow->LoadAndBuildFromLevel(pStream, zCTStr<char>()))
    {
        pWindow->SetVisible(true, false);
        pWindow->SetAlpha(0.0f);
        m_pContentWindow = pWindow;
        m_oFade.Reset();
        return;
    }
    // The window stays under the background, which takes it away on leaving.
    zLOG_ERROR("Splash desc {0} not found. Skipping display.", m_oSplash.m_rrDesc);
    AskPop();
}

void zCAutoPopDescGs::OnExit(const zSTime& a_rTime)
{
    m_pContentWindow = nullptr;
    zCAutoPopFade::DestroyBackground(m_pBackground);
    zIAutoPopGs::OnExit(a_rTime);
}

void zCAutoPopDescGs::PreUpdate(const zSTime& a_rTime)
{
    zIAutoPopGs::PreUpdate(a_rTime);
    // A state on top freezes the splash.
    if (HasFocus() && m_oFade.Animate(a_rTime.m_fDeltaTime, m_oSplash.m_fFadeInDuration, m_oSplash.m_fDisplayDuration,
                                      m_oSplash.m_fFadeOutDuration, m_pContentWindow))
        AskPop();
}
