#pragma once

// The state of one key from frame to frame: held or not, struck or released by
// the last update, for how long, and whether its events are eaten (consumed) for
// the current frame. The input module keeps one per key.

#include "Input/zSInputKeyEventKind.h"
#include "Kernel/zSTime.h"

class zCInputKeyState
{
public:
    zCInputKeyState() = default;
    // Everything but the scannable flag, which the target keeps.
    zCInputKeyState(const zCInputKeyState& a_rVal) { *this = a_rVal; }
    zCInputKeyState& operator=(const zCInputKeyState& a_rVal);

    // The update of a polled key with its new state.
    void Update(const zSTime& a_rTime, bool a_bNewPressed);
    // The update of a key whose state does not change this frame.
    void UpdateTime(const zSTime& a_rTime);
    void Strike(float a_fTime);
    void Release();

    bool IsPressed() const { return m_bPressed; }
    bool IsJustStroke() const { return m_bJustStroke && !m_bEatenThisFrame; }
    bool IsJustReleased() const { return m_bJustReleased && !m_bEatenThisFrame; }
    bool IsEatenThisFrame() const { return m_bEatenThisFrame; }
    void SetEatenThisFrame() { m_bEatenThisFrame = true; }
    bool IsScannable() const { return m_bScannable; }
    void SetScannable(bool a_bVal) { m_bScannable = a_bVal; }
    bool Test(zSInputKeyEventKind::EType a_eKind) const;
    float GetPressedDuration() const { return m_fPressedDuration; }
    float GetStrikeTime() const { return m_fStrikeTime; }

private:
    // One byte: eaten (0x01), scannable (0x02), pressed (0x04), just stroke
    // (0x08), just released (0x10).
    bool m_bEatenThisFrame : 1 = false;
    bool m_bScannable : 1 = true;
    bool m_bPressed : 1 = false;
    bool m_bJustStroke : 1 = false;
    bool m_bJustReleased : 1 = false;
    float m_fPressedDuration = -1.0f;
    float m_fStrikeTime = -1.0f;
};
