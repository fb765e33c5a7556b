#pragma once

// The scheduled visual effects that play from one settings object: the pool
// lists the effects it handed out and tells a callable when one ends.

#include "Game/zCScheduledVfx.h"
#include "Kernel/zCTCall1.h"
#include "Kernel/zCTNodeList.h"

class zCScheduledVfxPool
{
    zMETA_VALUE_CLASS(zCScheduledVfxPool, zCNullClass, 51424163) public : zCScheduledVfxPool() = default;
    zCScheduledVfxPool(const zCScheduledVfxPool&) = delete;
    zCScheduledVfxPool& operator=(const zCScheduledVfxPool&) = delete;
    // The effects have been taken back by now.
    ~zCScheduledVfxPool() = default;

    using zTEndedCall = zCTCall1<zCScheduledVfx&, void>;

    // Lists an effect that starts playing (first in the list).
    void AddPlaying(zCScheduledVfx& a_rVfx) { m_lPlaying.InsertFirst(a_rVfx); }
    // Takes an ended effect out of the list and tells the callable, when one is set.
    void OnEnded(zCScheduledVfx& a_rVfx);

    const zCTNodeList<zCScheduledVfx, 0>& GetPlaying() const { return m_lPlaying; }

    zTEndedCall m_oOnEnded;

private:
    zCTNodeList<zCScheduledVfx, 0> m_lPlaying;
};
