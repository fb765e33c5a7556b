#pragma once

// A full-screen splash built from a window-description level: it fades the
// description in, shows it, fades it out and pops, unless skipped. A description
// that cannot be built is logged and the state pops at its first update. It
// animates only while it has focus.

#include "Engine/zCAutoPopFade.h"
#include "Engine/zIAutoPopGs.h"
#include "Resource/zCResourceRef.h"

class zC2dWindowDescWindow;
class zCUIPicture;

class zCAutoPopDescGs : public zIAutoPopGs
{
    zMETA_CLASS(zCAutoPopDescGs, zIAutoPopGs, 152619436) public : zCAutoPopDescGs();

    // What the creator fills: the description to show and the phases' durations.
    struct zSSplashInfo
    {
        // Read by the creating code only.
        zUInt32 m_uKind = 2;
        zCResourceRef m_rrDesc;
        float m_fDisplayDuration = 2.0f;
        float m_fFadeInDuration = 1.0f;
        float m_fFadeOutDuration = 1.0f;
        // Read by the creating code only.
        zCResourceRef m_rrExtra1;
        zCResourceRef m_rrExtra2;
    };

    void OnEnter(const zSTime& a_rTime) override;
    void OnExit(const zSTime& a_rTime) override;
    void PreUpdate(const zSTime& a_rTime) override;

    void SetFadeInDuration(float a_fDuration);
    void SetDisplayDuration(float a_fDuration);
    void SetFadeOutDuration(float a_fDuration);

    zCUIPicture* GetBackground() const { return m_pBackground; }
    zC2dWindowDescWindow* GetContentWindow() const { return m_pContentWindow; }
    const zCAutoPopFade& GetFade() const { return m_oFade; }

private:
    zCUIPicture* m_pBackground = nullptr;
    zC2dWindowDescWindow* m_pContentWindow = nullptr;
    zCAutoPopFade m_oFade;

public:
    zSSplashInfo m_oSplash;
};
