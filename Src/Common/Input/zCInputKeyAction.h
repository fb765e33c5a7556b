#pragma once

// What game and tool code binds to: a labelled action with up to three key
// slots, each a key with an exact set of modifiers, either alternatives or a
// combination held together. Registered with the input module, an action is
// updated every frame: it reports pressed, just stroke and just released, may
// repeat its stroke while held (auto-restrike) and calls its callbacks. An
// action of higher priority may silence lower-priority actions sharing its keys.
//
//     zCInputKeyAction oPause(zSInputKey::P, zSInputKeyModifier::Alt);
//     zCInputModule::AddKeyActionOnTop(oPause);
//     ... each frame: if (oPause.IsJustReleased()) ...
//     zCInputModule::RemoveKeyAction(oPause); // before the action goes
//
// Slots, the combine flag and the unique flag change only while unregistered.

#include "Input/zSInputKey.h"
#include "Kernel/zCTCall1.h"
#include "Kernel/zCTNodeList.h"
#include "Kernel/zCTString.h"
#include "Kernel/zSTime.h"

// One key slot: a key and its exact modifiers.
class zSInputKeyActionValue
{
public:
    zSInputKeyActionValue() = default;
    zSInputKeyActionValue(zUInt32 a_uKey, zSInputKeyModifier::EType a_eModifier) { Set(a_uKey, zUInt32(a_eModifier)); }
    zSInputKeyActionValue(zUInt32 a_uKey, bool a_bShift, bool a_bCtrl, bool a_bAlt)
    {
        Set(a_uKey, a_bShift, a_bCtrl, a_bAlt);
    }

    // A slot on a modifier key carries that modifier's own flag.
    void Set(zUInt32 a_uKey, bool a_bShift, bool a_bCtrl, bool a_bAlt);
    // Bits 0 to 2 of the mask, as they are.
    void Set(zUInt32 a_uKey, zUInt32 a_uModifierMask);
    void Set(zUInt32 a_uKey, const zCInputKeyModifierFlags& a_rFlags);

    bool IsValid() const { return m_uKey != zSInputKey::None && m_uKey < zSInputKey::_Count; }
    zUInt32 GetKey() const { return m_uKey; }
    const zCInputKeyModifierFlags& GetModifiers() const { return m_oModifiers; }
    bool operator==(const zSInputKeyActionValue& a_rVal) const
    {
        return m_uKey == a_rVal.m_uKey && m_oModifiers == a_rVal.m_oModifiers;
    }

private:
    zUInt16 m_uKey = zSInputKey::None;
    zCInputKeyModifierFlags m_oModifiers;
};

class zCInputKeyAction : public zCTNodeListNode<zCInputKeyAction, 0>
{
public:
    static constexpr zUInt eValuesCount = 3;
    // The largest float: times of events that never happened are its negative.
    static constexpr float c_fTimeNever = 3.40282347e+38f;
    using zTCallback = zCTCall1<const zCInputKeyAction&, void>;

    zCInputKeyAction() = default;
    // Slot 0 on the key with those modifiers.
    zCInputKeyAction(zUInt32 a_uKey, zSInputKeyModifier::EType a_eModifier);
    // The settings, unregistered and without callbacks.
    zCInputKeyAction(const zCInputKeyAction& a_rVal);
    zCInputKeyAction& operator=(const zCInputKeyAction&) = delete;
    // The owner unregisters the action first.
    ~zCInputKeyAction();

    const zSInputKeyActionValue& GetValue(zUInt a_uIndex) const;
    zSInputKeyActionValue& GrabValue(zUInt a_uIndex);
    void SetCombine(bool a_bVal);
    void SetCheckUnique(bool a_bVal);
    bool GetCheckUnique() const { return m_bCheckUnique; }
    void SetAutoRestrike(float a_fDelay, float a_fRate);
    void ClearAutoRestrike();
    bool HasAutoRestrike() const { return m_fAutoRestrikeDelay > 0.0f; }
    void SetLabel(const zCTStr<char>& a_sVal) { m_sLabel = a_sVal; }
    const zCTString<char>& GetLabel() const { return m_sLabel; }
    void SetCategory(const zCTStr<char>& a_sVal) { m_sCategory = a_sVal; }
    const zCTString<char>& GetCategory() const { return m_sCategory; }
    // A registered action's priority effect is withdrawn and applied again.
    void SetPriority(zUInt32 a_uPriority);
    zUInt32 GetPriority() const { return m_uPriority; }
    void SetDisableLowerPriorities(bool a_bVal);
    bool GetDisableLowerPriorities() const { return m_bDisableLowerPriorities; }
    bool GetDisabledByHigherPriority() const { return m_bDisabledByHigherPriority; }
    void SetMask(zUInt32 a_uMask);
    zUInt32 GetMask() const { return m_uMask; }

    void SetOnPressed(const zTCallback& a_rCall) { m_oOnPressed = a_rCall; }
    void SetOnJustStroke(const zTCallback& a_rCall) { m_oOnJustStroke = a_rCall; }
    void SetOnJustReleased(const zTCallback& a_rCall) { m_oOnJustReleased = a_rCall; }

    bool IsInModule() const { return IsInList(); }
    void SetInModule(bool a_bVal);
    // Once per frame, by the module.
    void Update(const zSTime& a_rTime);
    // At registration: a key already held gives no stroke.
    void ResetState();
    void ClearState();

    bool IsPressed() const { return m_bPressed && _IsLive(); }
    bool IsJustStroke() const { return m_bJustStroke && _IsLive(); }
    bool IsJustReleased() const { return m_bJustReleased && _IsLive(); }
    // This action and every registered action with a slot on one of its keys.
    void Eat();
    bool UsesKey(zUInt32 a_uKey) const;
    bool SharesKeysWith(const zCInputKeyAction& a_rOther) const;
    bool DisablesAction(const zCInputKeyAction& a_rOther) const;
    bool HasEatenKey() const;

    // For the module.
    void _SetDisabledByHigherPriority(bool a_bVal) { m_bDisabledByHigherPriority = a_bVal; }
    void _SetMasked(bool a_bVal) { m_bMasked = a_bVal; }
    void _SetEaten() { m_bEaten = true; }

private:
    bool _IsLive() const { return !m_bWasDisabledByHigherPriority && !m_bEaten && !m_bMasked; }
    bool _TestPressed() const;
    bool _AssertUnregistered(const zCCodeRef& a_rCodeRef) const;

    zSInputKeyActionValue m_aoValues[eValuesCount];
    float m_fAutoRestrikeDelay = -1.0f;
    float m_fAutoRestrikeRate = -1.0f;
    zTCallback m_oOnPressed;
    zTCallback m_oOnJustStroke;
    zTCallback m_oOnJustReleased;
    zCTString<char> m_sLabel;
    zCTString<char> m_sCategory;
    zUInt32 m_uMask = 1;
    zUInt32 m_uPriority = 0;
    bool m_bDisableLowerPriorities = false;
    bool m_bCheckUnique = false;
    bool m_bCombine = false;
    bool m_bPressed = false;
    bool m_bJustStroke = false;
    bool m_bJustReleased = false;
    bool m_bEaten = false;
    bool m_bDisabledByHigherPriority = false;
    bool m_bWasDisabledByHigherPriority = false;
    bool m_bMasked = false;
    float m_fUpdateTime = 0.0f;
    float m_fTimeSinceStrike = -c_fTimeNever;
    float m_fPressedDuration = -c_fTimeNever;
    float m_fStrikeTime = -c_fTimeNever;
    float m_fReleaseTime = -c_fTimeNever;
};
