#include "Basis/zIAchievedValue.h"

#include "Serialization/zISerializer.h"

#include <cmath>

namespace
{
bool _IsCompletedInMgr(const zCAchievement& a_rAchievement)
{
    return a_rAchievement.IsCompletedInMgr().GetValue() == zCTriBool::True;
}
} // namespace

zCStatus zIAchievedValue::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    return zSuccess;
}

void zIAchievedValue::Reset()
{
    m_oAchievement.ResetCompletion();
}

bool zIAchievedValue::TryCompleteIfAchieved()
{
    return IsAchieved() && m_oAchievement.TryComplete();
}

zCStatus zCAchievedBool::Serialize(zISerializer& a_rSerializer)
{
    if (zIAchievedValue::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIAchievedValue", zCODE_REF);
    if (a_rSerializer.Serialize(m_bCurrent, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCAchievedBool::Reset()
{
    zIAchievedValue::Reset();
    m_bCurrent = false;
}

void zCAchievedBool::SetCurrent(bool)
{
    zASSERT(IsRegistered());
    if (!IsRegistered()) [[unlikely]]
        return;
    m_bCurrent = true;
    if (!_IsCompletedInMgr(m_oAchievement))
        m_oAchievement.TryComplete();
}

zCStatus zCAchievedUInt::Serialize(zISerializer& a_rSerializer)
{
    if (zIAchievedValue::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIAchievedValue", zCODE_REF);
    if (a_rSerializer.Serialize(m_uCurrent, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCAchievedUInt::Reset()
{
    zIAchievedValue::Reset();
    m_uCurrent = 0;
}

void zCAchievedUInt::SetCurrent(zUInt32 a_uVal)
{
    zASSERT(IsRegistered());
    if (!IsRegistered()) [[unlikely]]
        return;
    m_uCurrent = a_uVal;
    // The achievement itself keeps a second submission from happening.
    if (a_uVal >= m_uTarget)
        m_oAchievement.TryComplete();
}

void zCAchievedUInt::Increment(zUInt32 a_uAmount)
{
    zASSERT(IsRegistered());
    if (!IsRegistered()) [[unlikely]]
        return;
    if (_IsCompletedInMgr(m_oAchievement))
        return;
    SetCurrent(a_uAmount > 0xFFFFFFFFu - m_uCurrent ? 0xFFFFFFFFu : m_uCurrent + a_uAmount);
}

zCStatus zCAchievedFloat::Serialize(zISerializer& a_rSerializer)
{
    if (zIAchievedValue::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIAchievedValue", zCODE_REF);
    if (a_rSerializer.Serialize(m_fCurrent, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsLoading())
        m_fLastSubmitted = 0.0f;
    return zSuccess;
}

void zCAchievedFloat::Reset()
{
    zIAchievedValue::Reset();
    m_fCurrent = 0.0f;
}

void zCAchievedFloat::SetCurrent(float a_fVal)
{
    zASSERT(IsRegistered());
    if (!IsRegistered()) [[unlikely]]
        return;
    m_fCurrent = a_fVal;
    // With no minimum step the same value is not sent twice in a row, even when
    // sending it failed.
    if (a_fVal >= m_fTarget && std::fabs(a_fVal - m_fLastSubmitted) > m_fMinDelta)
    {
        m_fLastSubmitted = a_fVal;
        m_oAchievement.TryComplete();
    }
}

void zCAchievedFloat::Increment(float a_fAmount)
{
    zASSERT(IsRegistered());
    if (!IsRegistered()) [[unlikely]]
        return;
    if (_IsCompletedInMgr(m_oAchievement))
        return;
    SetCurrent(m_fCurrent + a_fAmount);
}
