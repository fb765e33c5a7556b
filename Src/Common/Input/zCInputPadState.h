#pragma once

// What one game pad reports for one frame: two sticks and the triggers as a
// third, sixteen analogue axes and 24 buttons. Stick x runs from -1 (left) to
// +1 (right) and y from -1 (up) to +1 (down); axes run from 0 to 1.

#include "Kernel/zTypes.h"

// The pad axes: the positive halves of the stick components, the triggers, the
// down direction and the angular speed of pads with motion sensors.
struct zSInputPadAxis
{
    enum EType : zUInt32
    {
        LeftUp,
        LeftDown,
        LeftLeft,
        LeftRight,
        RightUp,
        RightDown,
        RightLeft,
        RightRight,
        Lt,
        Rt,
        DownX,
        DownY,
        DownZ,
        AngularSpeedX,
        AngularSpeedY,
        AngularSpeedZ,
        _Count
    };
};

inline constexpr zUInt c_uInputPadButtonsCount = 24;

// One analogue axis: a value below its dead zone reads 0.
class zCInputAxisState
{
public:
    void SetValue(float a_fVal) { m_fValue = m_fDeadZone > (a_fVal < 0.0f ? -a_fVal : a_fVal) ? 0.0f : a_fVal; }
    float GetValue() const { return m_fValue; }

    float m_fValue = 0.0f;
    float m_fDeadZone = 0.01f;
};

// One stick: inside its dead zone (a radius) it reads (0, 0); beyond the unit
// circle it is brought back onto it.
class zCInputStickState
{
public:
    void Set(float a_fX, float a_fY);

    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fDeadZone = 0.24f;
};

class zCInputPadState
{
public:
    bool GetButton(zUInt a_uIndex) const;
    void SetButton(zUInt a_uIndex, bool a_bDown);
    const zCInputAxisState& GetAxisState(zUInt a_uIndex) const;
    zCInputAxisState& GrabAxisState(zUInt a_uIndex);
    // Sticks, axes and buttons back to rest; dead zones and motors stay.
    void Clear();

    zCInputStickState m_oLeftStick;
    zCInputStickState m_oRightStick;
    zCInputStickState m_oTriggersStick;
    zCInputAxisState m_aoAxes[zSInputPadAxis::_Count];
    zUInt32 m_uButtons = 0;
    float m_fLeftMotor = 0.0f;
    float m_fRightMotor = 0.0f;
};
