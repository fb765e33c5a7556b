#pragma once

// One game input: an id and up to five key combinations, the first for keyboard
// and mouse, the second for pads; the others are carried along. A combination is
// four keys; zSInputKey::_Count (263) stands for no key.

#include "Input/zSInputKey.h"
#include "Kernel/zCTString.h"

class zCInputKeyAction;

class zCGameInputCombo
{
public:
    static constexpr zUInt c_uKeysCount = 4;

    zCGameInputCombo() = default;
    zCGameInputCombo(zUInt32 a_eKey0, zUInt32 a_eKey1 = zSInputKey::_Count, zUInt32 a_eKey2 = zSInputKey::_Count,
                     zUInt32 a_eKey3 = zSInputKey::_Count)
        : m_aeKeys{a_eKey0, a_eKey1, a_eKey2, a_eKey3}
    {
    }

    // The action's three key slots from the first three keys, a modifier key with
    // its own modifier flag; no key in the second and third slots becomes key 0.
    // The fourth key has no slot.
    void ApplyToKeyAction(zCInputKeyAction& a_rAction) const;

    zUInt32 m_aeKeys[c_uKeysCount] = {zSInputKey::_Count, zSInputKey::_Count, zSInputKey::_Count, zSInputKey::_Count};
};

class zCGameInputDef
{
public:
    static constexpr zUInt c_uCombosCount = 5;

    // Combo 0 in keyboard mode, combo 1 otherwise.
    const zCGameInputCombo& GetCurrentCombo() const;

    zCTString<char> m_sInputId;
    // Kept for the game; nothing reads it here.
    bool m_bReserved = false;
    zCGameInputCombo m_aoCombos[c_uCombosCount];
};
