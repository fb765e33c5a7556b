#include "Engine/zCAutoPopPictureGs.h"

#include "Kernel/zLog.h"
#include "Resource/zCArchiveEntry.h"
#include "Resource/zCLibraryManager.h"
#include "Resource/zResourceCommon.h"
#include "Ui/zCUIPicture.h"

#include <cmath>

namespace
{
constexpr float c_fMinRatio = 1e-7f;
} // namespace

zCAutoPopPictureGs::zCAutoPopPictureGs()
{
    SetCursorMode(eCursorMode_Hide);
}

void zCAutoPopPictureGs::SetFadeInDuration(float a_fDuration)
{
    zASSERT_OP(a_fDuration, >=, 0.0f);
    m_fFadeInDuration = a_fDuration;
}

void zCAutoPopPictureGs::SetDisplayDuration(float a_fDuration)
{
    zASSERT_OP(a_fDuration, >=, 0.0f);
    m_fDisplayDuration = a_fDuration;
}

void zCAutoPopPictureGs::SetFadeOutDuration(float a_fDuration)
{
    zASSERT_OP(a_fDuration, >=, 0.0f);
    m_fFadeOutDuration = a_fDuration;
}

void zCAutoPopPictureGs::OnEnter(const zSTime& a_rTime)
{
    zIAutoPopGs::OnEnter(a_rTime);
    m_pBackground = zCAutoPopFade::CreateBackground(*this);
    // A texture that does not exist resolves to the default archive's, or to its
    // type's default content under an entry without a file.
    zCTResourcePtr<zIResource> pResolved;
    _zLoadResourceByType(m_rrTexture, zGetMetaClass<zCTexture>(), pResolved);
    const zIResource* pResource = pResolved.Get();
    if (pResource == nullptr || pResource->GetArchiveId() == g_DefaultArchiveId ||
        (pResource->IsLoadedDefault() &&
         (pResource->GetEntry() == nullptr || !pResource->GetEntry()->SourceFileExists())))
    {
        zLOG_ERROR("Splash texture {0} not found. Skipping display.", static_cast<const zCResourceRef&>(m_rrTexture));
        AskPop();
        return;
    }
    zCTResourcePtr<zIResource> pRequested;
    g_oTextureLibrary.RequestResource(m_rrTexture, g_oTextureLibrary.GetDefaultRequest(), pRequested);
    m_pTexture = static_cast<zCTexture*>(pRequested.Get());
    zCUIPicture& rPicture = m_pBackground->AddPictureChild(m_pTexture);
    float fRatio = m_fAspectRatio;
    if (!(fRatio > c_fMinRatio))
    {
        const zCInt2& ri2Size = rPicture.GetSize();
        fRatio = float(ri2Size.m_iX) / float(ri2Size.m_iY);
    }
    // A texture of no known size has no ratio: the picture fills the background.
    if (!(fRatio > c_fMinRatio) || !std::isfinite(fRatio))
        zCAutoPopFade::PlaceFullScreen(rPicture);
    else
        rPicture.FitToParentWithRatio(fRatio);
    rPicture.SetVisible(true, false);
    rPicture.SetAlpha(0.0f);
    m_pContentWindow = &rPicture;
    m_oFade.Reset();
}

void zCAutoPopPictureGs::OnExit(const zSTime& a_rTime)
{
    m_pContentWindow = nullptr;
    zCAutoPopFade::DestroyBackground(m_pBackground);
    m_pTexture.Reset();
    zIAutoPopGs::OnExit(a_rTime);
}

void zCAutoPopPictureGs::PreUpdate(const zSTime& a_rTime)
{
    zIAutoPopGs::PreUpdate(a_rTime);
    // A state on top freezes the splash.
    if (HasFocus() && m_oFade.Animate(a_rTime.m_fDeltaTime, m_fFadeInDuration, m_fDisplayDuration, m_fFadeOutDuration,
                                      m_pContentWindow))
        AskPop();
}
