#pragma once

// The game: the class the engine finds by its meta-class and runs. The scene
// bound to it hands it the validation runs first.

#include "Basis/zBasisCommon.h"
#include "Kernel/zSTime.h"

class zCGameReport;

class zIGame
{
public:
    virtual ~zIGame() = default;

    // Nothing to report here.
    virtual void GameCheck(zSGameCheck::EType /*a_eCheck*/, zCGameReport& /*a_rReport*/) const {}

    // What the engine calls while it steps and closes.
    virtual void Stopping() {}
    virtual void ExitGame(const zSTime& /*a_rTime*/) {}
    virtual void Stop(const zSTime& /*a_rTime*/) {}
    virtual bool PreUpdate(const zSTime& /*a_rTime*/) { return false; }
    virtual void RenderCameras() {}
    // Whether the game-state stack holds a state.
    virtual bool HasGameStates() const { return false; }
    bool IsRunning() const { return m_bRunning; }

    bool m_bRunning = false;
};
