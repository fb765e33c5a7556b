#include "Game/zCScheduledVfxPool.h"

void zCScheduledVfxPool::OnEnded(zCScheduledVfx& a_rVfx)
{
    m_lPlaying.Remove(a_rVfx);
    if (m_oOnEnded.IsNotNull())
        m_oOnEnded.Call(a_rVfx);
}
