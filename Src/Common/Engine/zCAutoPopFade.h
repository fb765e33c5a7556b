#pragma once

// The timeline of a splash: fade in, display, fade out, each phase skipped when
// its duration is at most 1e-7. A frame spends its delta in the phase it is in
// when it starts, so a phase ends on the first frame whose elapsed time reaches
// its duration.

#include "Kernel/zTypes.h"

class zCUIPicture;
class zCUIWindow;
class zIGameState;

class zCAutoPopFade
{
public:
    // Elapsed times back to 0.
    void Reset() { m_fFadeInElapsed = m_fDisplayElapsed = m_fFadeOutElapsed = 0.0f; }
    // One frame: false with the frame's opacity while a phase runs; true, the
    // opacity untouched, once every phase is over.
    bool Step(float a_fDeltaTime, float a_fFadeIn, float a_fDisplay, float a_fFadeOut, float& a_rfOpacity);
    // One frame of a splash showing the window (none when its content is missing):
    // its opacity follows the step; true once every phase is over.
    bool Animate(float a_fDeltaTime, float a_fFadeIn, float a_fDisplay, float a_fFadeOut, zCUIWindow* a_pContent);

    // The splash's full-screen background: a picture filling the state's first UI
    // root window (none without a UI), following it when it is resized.
    static zCUIPicture* CreateBackground(const zIGameState& a_rState);
    // Places a window as the background is placed, filling its parent.
    static void PlaceFullScreen(zCUIWindow& a_rWindow);
    // Destroys the background with its children and forgets it.
    static void DestroyBackground(zCUIPicture*& a_rpBackground);

    float m_fFadeInElapsed = 0.0f;
    float m_fDisplayElapsed = 0.0f;
    float m_fFadeOutElapsed = 0.0f;
};
