#include "Engine/zCRunLevelGs.h"

#include "Engine/zCGameScene.h"
#include "Engine/zCStreamedGameLevel.h"
#include "Kernel/zErrorStatus.h"

void zCRunLevelGs::OnEnter(const zSTime& a_rTime)
{
    zASSERT(m_pScene != 0);
    zIGameState::OnEnter(a_rTime);
    if (m_pScene == nullptr) [[unlikely]]
        return;
    // A level that does not load is reported; the state stays, with nothing to run.
    if (m_pScene->GetStreamer().AddMasterLevel(m_rrLevel, m_pStreamedLevel, true).IsFailure())
        _zStopError();
}

void zCRunLevelGs::OnExit(const zSTime& a_rTime)
{
    zASSERT(m_pScene != 0);
    if (m_pScene != nullptr && m_pStreamedLevel != nullptr)
        m_pScene->GetStreamer().RemoveMasterLevel(*m_pStreamedLevel);
    m_pStreamedLevel = nullptr;
    zIGameState::OnExit(a_rTime);
}
