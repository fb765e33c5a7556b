#pragma once

// A serialized flag that data may force off or on, or leave to the code that reads
// it (Default). Renderers combine it with the flag their object or material gives.

#include "Math/zMathBase.h"

class zCTriBool
{
public:
    enum EType : zUInt32
    {
        False,
        True,
        Default,
        _Count
    };

    constexpr zCTriBool() = default;
    constexpr zCTriBool(bool a_bVal) : m_eValue(a_bVal ? True : False) {}
    zCTriBool(EType a_eVal);

    bool operator==(const zCTriBool& a_rVal) const = default;

    EType GetValue() const { return m_eValue; }
    bool IsValidValue() const { return m_eValue < _Count; }

    // A stored value of 3 or more fails an assertion; the answers then fall back to the default.
    bool GetOrDefault(bool a_bDefaultValue) const;
    bool ApplyOr(bool a_bValue, bool a_bDefaultValue) const;
    bool ApplyAnd(bool a_bValue, bool a_bDefaultValue) const;

    // Three radio buttons in the editor: each setter selects its state whatever flag it is given.
    bool UiGetIsFalse() const { return m_eValue == False; }
    bool UiGetIsTrue() const { return m_eValue == True; }
    bool UiGetIsDefault() const { return m_eValue == Default; }
    void UiSetIsFalse(bool) { m_eValue = False; }
    void UiSetIsTrue(bool) { m_eValue = True; }
    void UiSetIsDefault(bool) { m_eValue = Default; }

    // Serialize and the meta-class are declared by the reflection registration; a
    // loaded value is checked with IsValidValue after the transfer.
    EType m_eValue = Default;

private:
    void _FailInvalid(bool a_bDefaultValue) const;
};

static_assert(sizeof(zCTriBool) == 4 && alignof(zCTriBool) == 4);

// "[False]", "[True]", "[Default]"; any other stored value as "[n]".
zMATH_DECLARE_FORMAT(zCTriBool, _zStringFormatTriBool);
