#include "Input/zCInputKeyState.h"

#include "Input/zCInputModule.h"
#include "Kernel/zCTStrLiteral.h"

const zCTStr<char>& zSInputKeyEventKind::GetName(EType a_eKind)
{
    static constexpr zCTStrLiteral<char> c_asNames[] = {
        zCTStrLiteral<char>("Just stroke"), zCTStrLiteral<char>("Just released"), zCTStrLiteral<char>("Pressed")};
    zASSERT(zUInt32(a_eKind) < zUInt32(_Count));
    return c_asNames[zUInt32(a_eKind) < zUInt32(_Count) ? zUInt32(a_eKind) : 0];
}

zCInputKeyState& zCInputKeyState::operator=(const zCInputKeyState& a_rVal)
{
    m_bEatenThisFrame = a_rVal.m_bEatenThisFrame;
    m_bPressed = a_rVal.m_bPressed;
    m_bJustStroke = a_rVal.m_bJustStroke;
    m_bJustReleased = a_rVal.m_bJustReleased;
    m_fPressedDuration = a_rVal.m_fPressedDuration;
    m_fStrikeTime = a_rVal.m_fStrikeTime;
    return *this;
}

void zCInputKeyState::UpdateTime(const zSTime& a_rTime)
{
    m_bEatenThisFrame = zCInputModule::GetEatAllKeysFrames() != 0;
    m_bJustStroke = false;
    m_bJustReleased = false;
    if (m_bPressed)
        m_fPressedDuration += a_rTime.m_fDeltaTime;
}

void zCInputKeyState::Update(const zSTime& a_rTime, bool a_bNewPressed)
{
    UpdateTime(a_rTime);
    if (a_bNewPressed != m_bPressed)
    {
        if (a_bNewPressed)
            Strike(a_rTime.m_fCurrentTime);
        else
            Release();
    }
    zASSERT(m_bPressed == a_bNewPressed);
}

void zCInputKeyState::Strike(float a_fTime)
{
    zASSERT(m_bPressed == false);
    m_bPressed = true;
    m_bJustStroke = true;
    m_fPressedDuration = 0.0f;
    m_fStrikeTime = a_fTime;
}

void zCInputKeyState::Release()
{
    zASSERT(m_bPressed == true);
    m_bPressed = false;
    m_bJustReleased = true;
}

bool zCInputKeyState::Test(zSInputKeyEventKind::EType a_eKind) const
{
    switch (a_eKind)
    {
    case zSInputKeyEventKind::JustStroke:
        return IsJustStroke();
    case zSInputKeyEventKind::JustReleased:
        return IsJustReleased();
    default:
        return IsPressed();
    }
}
