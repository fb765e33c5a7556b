#pragma once

// The game: the class the engine finds by its meta-class and runs. The scene
// bound to it hands it the validation runs first.

#include "Basis/zBasisCommon.h"

class zCGameReport;

class zIGame
{
public:
    virtual ~zIGame() = default;

    // Nothing to report here.
    virtual void GameCheck(zSGameCheck::EType /*a_eCheck*/, zCGameReport& /*a_rReport*/) const {}
};
