#pragma once

// The renderer's process-wide debug switches, flipped by the engine's debug
// commands and read where the renderer draws.

struct zSRenderDebugSwitches
{
    // Scene-graph nodes and trail emitters without a visibility switch of their
    // own are drawn.
    static inline bool ms_bDefaultVisible = true;
    static inline bool ms_bWireframe = false;
    // Off: no shadow map is drawn.
    static inline bool ms_bShadows = true;
    // Every shadow caster is drawn again each frame.
    static inline bool ms_bForceShadowsRecompute = false;
    // The default lights are drawn when lights are gathered.
    static inline bool ms_bDefaultLights = false;
};
