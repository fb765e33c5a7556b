#include "Input/zCInputPadState.h"

#include "Kernel/zAssert.h"

#include <cmath>

void zCInputStickState::Set(float a_fX, float a_fY)
{
    const float fSquared = a_fX * a_fX + a_fY * a_fY;
    if (m_fDeadZone * m_fDeadZone > fSquared)
    {
        m_fX = 0.0f;
        m_fY = 0.0f;
    }
    else if (fSquared > 1.0f)
    {
        const float fLength = std::sqrt(fSquared);
        m_fX = a_fX / fLength;
        m_fY = a_fY / fLength;
    }
    else
    {
        m_fX = a_fX;
        m_fY = a_fY;
    }
}

bool zCInputPadState::GetButton(zUInt a_uIndex) const
{
    zASSERT_OP_AS(a_uIndex, <, zUInt(c_uInputPadButtonsCount), "a_uIndex", "zUInt(zSInputPadButton::_Count)");
    return a_uIndex < c_uInputPadButtonsCount && (m_uButtons & (1u << a_uIndex)) != 0;
}

void zCInputPadState::SetButton(zUInt a_uIndex, bool a_bDown)
{
    zASSERT_OP_AS(a_uIndex, <, zUInt(c_uInputPadButtonsCount), "a_uIndex", "zUInt(zSInputPadButton::_Count)");
    if (a_uIndex >= c_uInputPadButtonsCount) [[unlikely]]
        return;
    if (a_bDown)
        m_uButtons |= 1u << a_uIndex;
    else
        m_uButtons &= ~(1u << a_uIndex);
}

const zCInputAxisState& zCInputPadState::GetAxisState(zUInt a_uIndex) const
{
    zASSERT(a_uIndex < zSInputPadAxis::_Count);
    return m_aoAxes[a_uIndex < zSInputPadAxis::_Count ? a_uIndex : 0];
}

zCInputAxisState& zCInputPadState::GrabAxisState(zUInt a_uIndex)
{
    zASSERT(a_uIndex < zSInputPadAxis::_Count);
    return m_aoAxes[a_uIndex < zSInputPadAxis::_Count ? a_uIndex : 0];
}

void zCInputPadState::Clear()
{
    m_oLeftStick.Set(0.0f, 0.0f);
    m_oRightStick.Set(0.0f, 0.0f);
    m_oTriggersStick.Set(0.0f, 0.0f);
    for (zCInputAxisState& rAxis : m_aoAxes)
        rAxis.m_fValue = 0.0f;
    m_uButtons = 0;
}
