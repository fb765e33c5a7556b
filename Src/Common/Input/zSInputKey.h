#pragma once

// Every input that can be bound to an action is one key of one enumeration:
// keyboard keys, mouse buttons, double clicks and wheel directions, and the 24
// buttons and stick directions of seven pad views (first pad, tool pad, the
// union of all pads and four indexed pads). Each key has a fixed name
// ("KEY_..."), a long label ("Mouse left button") and a short one ("MsLt").
// The modifiers Shift, Ctrl and Alt form a three-bit set.

#include "Kernel/zCTStr.h"
#include "Kernel/zCTStrLiteral.h"

struct zSInputKey
{
    enum EType : zUInt32
    {
        None = 0,
        A = 1,
        F = 6,
        N = 14,
        P = 16,
        Z = 26,
        N0 = 27,
        Numpad0 = 37,
        F1 = 47,
        Up = 59,
        Down = 60,
        Left = 61,
        Right = 62,
        Insert = 67,
        Delete = 68,
        Esc = 73,
        Return = 74,
        Shift = 75,
        Ctrl = 76,
        Alt = 77,
        Space = 78,
        Tab = 79,
        QuoteDbl = 84,
        MouseButtonLeft = 85,
        MouseButtonRight = 86,
        MouseButtonDoubleLeft = 87,
        MouseButtonDoubleRight = 88,
        MouseButtonMiddle = 89,
        MouseWheelUp = 92,
        MouseWheelDown = 93,
        FirstPadButton0 = 94,
        ToolPadButton0 = 118,
        UnionPadButton0 = 142,
        IndexedPad0Button0 = 166,
        PhoneBack = 262,
        _Count = 263
    };

    // The labels are defined for 0 to _Count; _Count gives the empty label.
    static const zCTStr<char>& GetLabel(zUInt32 a_uKey);
    static const zCTStr<char>& GetShortLabel(zUInt32 a_uKey);
    // Below _Count.
    static const zCTStr<char>& GetName(zUInt32 a_uKey);
    static bool IsKeyboard(zUInt32 a_uKey) { return a_uKey >= 1 && a_uKey <= 84; }
    static bool IsMouse(zUInt32 a_uKey) { return a_uKey >= 85 && a_uKey <= 93; }
};

// The eight combinations of Shift (bit 0), Ctrl (bit 1) and Alt (bit 2).
struct zSInputKeyModifier
{
    enum EType : zUInt32
    {
        NoModifier = 0,
        Shift = 1,
        Ctrl = 2,
        ShiftCtrl = 3,
        Alt = 4,
        ShiftAlt = 5,
        CtrlAlt = 6,
        ShiftCtrlAlt = 7,
        _Count = 8
    };
};

// The three modifier bits of one byte; the upper bits are kept as they are.
class zCInputKeyModifierFlags
{
public:
    zSInputKeyModifier::EType GetValue() const { return zSInputKeyModifier::EType(m_uBits & 7u); }
    zCInputKeyModifierFlags& SetValue(zUInt32 a_uModifier)
    {
        m_uBits = zUInt8((m_uBits & ~7u) | (a_uModifier & 7u));
        return *this;
    }
    zCInputKeyModifierFlags& Set(bool a_bShift, bool a_bCtrl, bool a_bAlt)
    {
        return SetValue((a_bShift ? 1u : 0u) | (a_bCtrl ? 2u : 0u) | (a_bAlt ? 4u : 0u));
    }
    bool IsShift() const { return (m_uBits & 1u) != 0; }
    bool IsCtrl() const { return (m_uBits & 2u) != 0; }
    bool IsAlt() const { return (m_uBits & 4u) != 0; }
    bool operator==(const zCInputKeyModifierFlags& a_rVal) const { return GetValue() == a_rVal.GetValue(); }
    bool operator!=(const zCInputKeyModifierFlags& a_rVal) const { return !(*this == a_rVal); }

private:
    zUInt8 m_uBits = 0;
};
