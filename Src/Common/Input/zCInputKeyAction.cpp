#include "Input/zCInputKeyAction.h"

#include "Input/zCInputModule.h"

void zSInputKeyActionValue::Set(zUInt32 a_uKey, bool a_bShift, bool a_bCtrl, bool a_bAlt)
{
    zASSERT(a_uKey < zSInputKey::_Count);
    m_uKey = zUInt16(a_uKey);
    m_oModifiers.Set(a_bShift || a_uKey == zSInputKey::Shift, a_bCtrl || a_uKey == zSInputKey::Ctrl,
                     a_bAlt || a_uKey == zSInputKey::Alt);
}

void zSInputKeyActionValue::Set(zUInt32 a_uKey, zUInt32 a_uModifierMask)
{
    zASSERT(a_uKey < zSInputKey::_Count);
    m_uKey = zUInt16(a_uKey);
    m_oModifiers.SetValue(a_uModifierMask & 7u);
}

void zSInputKeyActionValue::Set(zUInt32 a_uKey, const zCInputKeyModifierFlags& a_rFlags)
{
    zASSERT(a_uKey < zSInputKey::_Count);
    m_uKey = zUInt16(a_uKey);
    m_oModifiers = a_rFlags;
}

zCInputKeyAction::zCInputKeyAction(zUInt32 a_uKey, zSInputKeyModifier::EType a_eModifier)
{
    m_aoValues[0].Set(a_uKey, zUInt32(a_eModifier));
}

zCInputKeyAction::zCInputKeyAction(const zCInputKeyAction& a_rVal)
    : zCTNodeListNode<zCInputKeyAction, 0>(), m_fAutoRestrikeDelay(a_rVal.m_fAutoRestrikeDelay),
      m_fAutoRestrikeRate(a_rVal.m_fAutoRestrikeRate), m_sLabel(a_rVal.m_sLabel), m_sCategory(a_rVal.m_sCategory),
      m_uMask(a_rVal.m_uMask), m_uPriority(a_rVal.m_uPriority),
      m_bDisableLowerPriorities(a_rVal.m_bDisableLowerPriorities), m_bCheckUnique(a_rVal.m_bCheckUnique),
      m_bCombine(a_rVal.m_bCombine)
{
    for (zUInt uIndex = 0; uIndex < eValuesCount; ++uIndex)
        m_aoValues[uIndex] = a_rVal.m_aoValues[uIndex];
}

zCInputKeyAction::~zCInputKeyAction()
{
    zASSERT(IsInModule() == false);
    // A registered action would leave a dead link in the module's list.
    if (IsInModule()) [[unlikely]]
        zCInputModule::RemoveKeyAction(*this);
}

bool zCInputKeyAction::_AssertUnregistered(const zCCodeRef& a_rCodeRef) const
{
    if (!IsInModule()) [[likely]]
        return true;
    zAssertion::_Fail("IsInModule() == false", "IsInModule() == false", a_rCodeRef);
    return false;
}

const zSInputKeyActionValue& zCInputKeyAction::GetValue(zUInt a_uIndex) const
{
    zASSERT(a_uIndex < eValuesCount);
    return m_aoValues[a_uIndex < eValuesCount ? a_uIndex : 0];
}

zSInputKeyActionValue& zCInputKeyAction::GrabValue(zUInt a_uIndex)
{
    _AssertUnregistered(zCODE_REF);
    zASSERT(a_uIndex < eValuesCount);
    return m_aoValues[a_uIndex < eValuesCount ? a_uIndex : 0];
}

void zCInputKeyAction::SetCombine(bool a_bVal)
{
    if (_AssertUnregistered(zCODE_REF))
        m_bCombine = a_bVal;
}

void zCInputKeyAction::SetCheckUnique(bool a_bVal)
{
    if (_AssertUnregistered(zCODE_REF))
        m_bCheckUnique = a_bVal;
}

void zCInputKeyAction::SetAutoRestrike(float a_fDelay, float a_fRate)
{
    zASSERT(a_fDelay > 0.0f);
    zASSERT(a_fRate > 0.0f);
    m_fAutoRestrikeDelay = a_fDelay;
    m_fAutoRestrikeRate = a_fRate;
}

void zCInputKeyAction::ClearAutoRestrike()
{
    m_fAutoRestrikeDelay = -1.0f;
    m_fAutoRestrikeRate = -1.0f;
}

void zCInputKeyAction::SetPriority(zUInt32 a_uPriority)
{
    if (a_uPriority == m_uPriority)
        return;
    const bool bEffect = IsInModule() && m_bDisableLowerPriorities;
    if (bEffect)
        zCInputModule::_UnapplyKeyActionPriority(*this);
    m_uPriority = a_uPriority;
    if (bEffect)
        zCInputModule::_ApplyKeyActionPriority(*this);
}

void zCInputKeyAction::SetDisableLowerPriorities(bool a_bVal)
{
    if (a_bVal == m_bDisableLowerPriorities)
        return;
    if (IsInModule() && m_bDisableLowerPriorities)
        zCInputModule::_UnapplyKeyActionPriority(*this);
    m_bDisableLowerPriorities = a_bVal;
    if (IsInModule() && m_bDisableLowerPriorities)
        zCInputModule::_ApplyKeyActionPriority(*this);
}

void zCInputKeyAction::SetMask(zUInt32 a_uMask)
{
    if (a_uMask == m_uMask)
        return;
    m_uMask = a_uMask;
    m_bMasked = (m_uMask & zCInputModule::GetActionMask()) == 0;
}

void zCInputKeyAction::SetInModule(bool a_bVal)
{
    if (a_bVal)
        zCInputModule::AddKeyActionOnTop(*this);
    else
        zCInputModule::RemoveKeyAction(*this);
}

bool zCInputKeyAction::_TestPressed() const
{
    const zCInputKeyModifierFlags& rModifiers = zCInputModule::GetKeyModifiers();
    bool bAny = false;
    for (const zSInputKeyActionValue& rValue : m_aoValues)
    {
        if (rValue.GetKey() == zSInputKey::None)
            continue;
        const bool bDown = rValue.GetKey() < zSInputKey::_Count && rValue.GetModifiers() == rModifiers &&
                           zCInputModule::GetKeyState(zSInputKey::EType(rValue.GetKey())).IsPressed();
        if (m_bCombine && !bDown)
            return false;
        if (!m_bCombine && bDown)
            return true;
        bAny = true;
    }
    return m_bCombine && bAny;
}

bool zCInputKeyAction::HasEatenKey() const
{
    for (const zSInputKeyActionValue& rValue : m_aoValues)
        if (rValue.GetKey() != zSInputKey::None && rValue.GetKey() < zSInputKey::_Count &&
            zCInputModule::GetKeyState(zSInputKey::EType(rValue.GetKey())).IsEatenThisFrame())
            return true;
    return false;
}

void zCInputKeyAction::Update(const zSTime& a_rTime)
{
    const float fTime = a_rTime.m_fCurrentTime;
    m_bEaten = HasEatenKey();
    m_bWasDisabledByHigherPriority = m_bDisabledByHigherPriority;
    m_fUpdateTime = fTime;
    const bool bDown = _TestPressed();
    if (m_bPressed)
    {
        zASSERT((m_bJustReleased == false) || (m_fAutoRestrikeDelay >= 0.0f));
        m_bJustStroke = false;
        m_fTimeSinceStrike = fTime - m_fStrikeTime;
        m_fPressedDuration += a_rTime.m_fDeltaTime;
        if (!bDown)
        {
            m_bJustReleased = true;
            m_fReleaseTime = fTime;
        }
        else if (m_fPressedDuration > m_fAutoRestrikeDelay && m_fAutoRestrikeRate >= 0.0f &&
                 (m_fTimeSinceStrike > 0.0f ? m_fTimeSinceStrike : 0.0f) >= m_fAutoRestrikeRate)
        {
            m_bJustReleased = true;
            m_bJustStroke = true;
            m_fTimeSinceStrike = 0.0f;
            m_fStrikeTime = fTime;
            m_fReleaseTime = fTime;
        }
    }
    else
    {
        zASSERT(m_bJustStroke == false);
        m_bJustReleased = false;
        if (bDown)
        {
            m_bJustStroke = true;
            m_fTimeSinceStrike = 0.0f;
            m_fPressedDuration = 0.0f;
            m_fStrikeTime = fTime;
        }
    }
    m_bPressed = bDown;
    if (m_bDisabledByHigherPriority || m_bMasked)
        return;
    if (m_bJustStroke && m_oOnJustStroke.IsNotNull())
        m_oOnJustStroke.Call(*this);
    if (bDown && m_oOnPressed.IsNotNull())
        m_oOnPressed.Call(*this);
    if (m_bJustReleased && m_oOnJustReleased.IsNotNull())
        m_oOnJustReleased.Call(*this);
}

void zCInputKeyAction::ClearState()
{
    m_fTimeSinceStrike = -c_fTimeNever;
    m_fStrikeTime = -c_fTimeNever;
    m_fReleaseTime = -c_fTimeNever;
    m_bPressed = false;
    m_bJustStroke = false;
    m_bJustReleased = false;
    m_bEaten = false;
}

void zCInputKeyAction::ResetState()
{
    ClearState();
    m_fUpdateTime = 0.0f;
    m_bPressed = _TestPressed();
    m_bEaten = HasEatenKey();
    m_bWasDisabledByHigherPriority = false;
}

void zCInputKeyAction::Eat()
{
    zCInputModule::InvalidateActionsSharingKeys(*this);
}

bool zCInputKeyAction::UsesKey(zUInt32 a_uKey) const
{
    for (const zSInputKeyActionValue& rValue : m_aoValues)
        if (rValue.GetKey() == a_uKey)
            return true;
    return false;
}

bool zCInputKeyAction::SharesKeysWith(const zCInputKeyAction& a_rOther) const
{
    for (const zSInputKeyActionValue& rValue : m_aoValues)
    {
        if (!rValue.IsValid())
            continue;
        for (const zSInputKeyActionValue& rOther : a_rOther.m_aoValues)
            if (rValue == rOther)
                return true;
    }
    return false;
}

bool zCInputKeyAction::DisablesAction(const zCInputKeyAction& a_rOther) const
{
    return m_bDisableLowerPriorities && m_uPriority > a_rOther.m_uPriority && SharesKeysWith(a_rOther);
}
