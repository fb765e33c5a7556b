#pragma once

// A full-screen splash showing one texture, fitted into the screen with an aspect
// ratio (the texture's own unless one is set): it fades the picture in, shows
// it, fades it out and pops, unless skipped. A texture that does not exist is
// logged and the state pops at its first update.

#include "Engine/zCAutoPopFade.h"
#include "Engine/zIAutoPopGs.h"
#include "Render/zCTexture.h"
#include "Resource/zCTResourcePtr.h"
#include "Resource/zCTResourceRef.h"

class zCUIPicture;
class zCUIWindow;

class zCAutoPopPictureGs : public zIAutoPopGs
{
    zMETA_CLASS(zCAutoPopPictureGs, zIAutoPopGs, 152619491) public : zCAutoPopPictureGs();

    void OnEnter(const zSTime& a_rTime) override;
    void OnExit(const zSTime& a_rTime) override;
    void PreUpdate(const zSTime& a_rTime) override;

    void SetFadeInDuration(float a_fDuration);
    void SetDisplayDuration(float a_fDuration);
    void SetFadeOutDuration(float a_fDuration);
    float GetDisplayDuration() const { return m_fDisplayDuration; }
    // Width over height; the lowest float (the default) means the texture's own.
    void SetAspectRatio(float a_fRatio) { m_fAspectRatio = a_fRatio; }
    void SetTexture(const zCTResourceRef<zCTexture>& a_rrTexture) { m_rrTexture = a_rrTexture; }

    zCUIPicture* GetBackground() const { return m_pBackground; }
    zCUIWindow* GetContentWindow() const { return m_pContentWindow; }
    const zCAutoPopFade& GetFade() const { return m_oFade; }

private:
    zCUIPicture* m_pBackground = nullptr;
    zCUIWindow* m_pContentWindow = nullptr;
    zCAutoPopFade m_oFade;
    float m_fAspectRatio = -3.4028235e38f;
    float m_fFadeInDuration = 1.0f;
    float m_fDisplayDuration = 1.0f;
    float m_fFadeOutDuration = 1.0f;
    zCTResourceRef<zCTexture> m_rrTexture;
    zCTResourcePtr<zCTexture> m_pTexture;
};
