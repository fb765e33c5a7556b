#include "Engine/zCAutoPopFade.h"

#include "Engine/zIGameState.h"
#include "Kernel/zMathHelpers.h"
#include "Ui/zCUILayouterStretch.h"
#include "Ui/zCUIPicture.h"

namespace
{
constexpr float c_fMinDuration = 1e-7f;
} // namespace

bool zCAutoPopFade::Step(float a_fDeltaTime, float a_fFadeIn, float a_fDisplay, float a_fFadeOut, float& a_rfOpacity)
{
    if (a_fFadeIn > c_fMinDuration && m_fFadeInElapsed < a_fFadeIn)
    {
        m_fFadeInElapsed += a_fDeltaTime;
        a_rfOpacity = zMin(1.0f, m_fFadeInElapsed / a_fFadeIn);
        return false;
    }
    if (a_fDisplay > c_fMinDuration && m_fDisplayElapsed < a_fDisplay)
    {
        m_fDisplayElapsed += a_fDeltaTime;
        a_rfOpacity = 1.0f;
        return false;
    }
    if (a_fFadeOut > c_fMinDuration && m_fFadeOutElapsed < a_fFadeOut)
    {
        m_fFadeOutElapsed += a_fDeltaTime;
        a_rfOpacity = zMax(0.0f, 1.0f - m_fFadeOutElapsed / a_fFadeOut);
        return false;
    }
    return true;
}

bool zCAutoPopFade::Animate(float a_fDeltaTime, float a_fFadeIn, float a_fDisplay, float a_fFadeOut,
                            zCUIWindow* a_pContent)
{
    float fOpacity = 0.0f;
    if (Step(a_fDeltaTime, a_fFadeIn, a_fDisplay, a_fFadeOut, fOpacity))
        return true;
    if (a_pContent != nullptr)
        a_pContent->SetAlpha(fOpacity);
    return false;
}

zCUIPicture* zCAutoPopFade::CreateBackground(const zIGameState& a_rState)
{
    zCUIPicture* pBackground = new zCUIPicture;
    if (zCUIWindow* pRoot = a_rState.GetFirstRootWindow())
        pRoot->AddChild(*pBackground);
    PlaceFullScreen(*pBackground);
    pBackground->SetLayouter(&zCUILayouterStretch::GetInstance());
    return pBackground;
}

void zCAutoPopFade::PlaceFullScreen(zCUIWindow& a_rWindow)
{
    a_rWindow.SetPosition(zCInt2(0, 0));
    if (const zCUIWindow* pParent = a_rWindow.GetParent())
        a_rWindow.SetSize(pParent->GetClientSize());
    a_rWindow.SetFlag(zCUIWindow::eFlag_AutoWidth | zCUIWindow::eFlag_AutoHeight, false);
    a_rWindow.SetAttach(zSUIWindowAttach::All);
}

void zCAutoPopFade::DestroyBackground(zCUIPicture*& a_rpBackground)
{
    zCUIWindow::DestroyAndDelete(a_rpBackground);
    a_rpBackground = nullptr;
}
