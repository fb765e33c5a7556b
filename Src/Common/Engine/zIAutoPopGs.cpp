#include "Engine/zIAutoPopGs.h"

#include "Input/zCInputModule.h"

namespace
{
// Escape, Space, Return, the left mouse button and the first pad's four face
// buttons and Start.
constexpr zSInputKey::EType c_aeDefaultSkipKeys[] = {
    zSInputKey::EType(73), zSInputKey::EType(78), zSInputKey::EType(74), zSInputKey::EType(85), zSInputKey::EType(94),
    zSInputKey::EType(95), zSInputKey::EType(96), zSInputKey::EType(97), zSInputKey::EType(103)};
} // namespace

zIAutoPopGs::zIAutoPopGs()
{
    m_veSkipKeys.Assign(c_aeDefaultSkipKeys, sizeof(c_aeDefaultSkipKeys) / sizeof(c_aeDefaultSkipKeys[0]));
}

void zIAutoPopGs::OnEnter(const zSTime& a_rTime)
{
    // In place of the base entry: the state's own key actions stay unregistered.
    m_fEnterTime = a_rTime.m_fCurrentTime;
    m_bFirstUpdate = true;
}

void zIAutoPopGs::PreUpdate(const zSTime& a_rTime)
{
    // The key that pushed the state may still read as struck in the next frame.
    if (m_bFirstUpdate)
    {
        m_bFirstUpdate = false;
        return;
    }
    if (a_rTime.m_fCurrentTime - m_fEnterTime >= m_fMinTime && !IsAskedToPop() && ShouldSkip())
        AskPop();
}

bool zIAutoPopGs::ShouldSkip()
{
    if (!m_oSkipPredicate.m_oImpl.empty() && m_oSkipPredicate.Call())
        return true;
    for (zUInt uIndex = 0; uIndex < m_veSkipKeys.GetLength(); ++uIndex)
    {
        const zCInputKeyState& rState = zCInputModule::GetKeyState(m_veSkipKeys[uIndex]);
        if (rState.IsJustStroke())
            return true;
    }
    return false;
}
