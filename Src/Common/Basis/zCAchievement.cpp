#include "Basis/zCAchievement.h"

#include "Basis/zIAchievementsManager.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLogChannels.h"
#include "Serialization/zMathSerialize.h"
#include "Serialization/zSTSerialize.h"

namespace
{
constexpr zUInt32 c_uAchievementVersion = 2;
} // namespace

zCAchievement::zCAchievement(const zCAchievement& a_rOther)
    : zCTNodeListNode<zCAchievement, 0>(a_rOther), m_tCompleted(a_rOther.m_tCompleted),
      m_bCompletionRequested(a_rOther.m_bCompletionRequested), m_sName(a_rOther.m_sName)
{
}

zCAchievement::~zCAchievement()
{
    zASSERT_OP_AS(m_pMgr, ==, nullptr, "m_pMgr", "0");
}

void zCAchievement::Register()
{
    zASSERT_OP_AS(m_pMgr, ==, nullptr, "m_pMgr", "0");
    zIAchievementsManager* pMgr = zIAchievementsManager::GetSinglePtr();
    zASSERT_NOT_NULL(pMgr);
    if (m_pMgr != nullptr || pMgr == nullptr) [[unlikely]]
        return;
    pMgr->RegisterAchievement(*this);
    zASSERT_OP_AS(m_pMgr, !=, nullptr, "m_pMgr", "0");
}

void zCAchievement::Unregister()
{
    zASSERT_OP_AS(m_pMgr, !=, nullptr, "m_pMgr", "0");
    zIAchievementsManager* pMgr = zIAchievementsManager::GetSinglePtr();
    zASSERT_NOT_NULL(pMgr);
    if (m_pMgr == nullptr || pMgr == nullptr) [[unlikely]]
        return;
    // Through the installed manager: its own check catches one replaced meanwhile.
    pMgr->UnregisterAchievement(*this);
    zASSERT_OP_AS(m_pMgr, ==, nullptr, "m_pMgr", "0");
}

zCTriBool zCAchievement::IsCompletedInMgr() const
{
    if (m_tCompleted.GetValue() != zCTriBool::Default)
        return m_tCompleted;
    zASSERT_NOT_NULL(m_pMgr);
    if (m_pMgr == nullptr) [[unlikely]]
        return m_tCompleted;
    bool bCompleted = false;
    // A successful answer has filled the cache.
    if (m_pMgr->IsAchievementCompleted(*this, bCompleted).IsFailure())
    {
        _zAddErrorLine(zCODE_REF, zCTString<char>("Error getting whether achievement '{}' is completed", m_sName));
        _zStopError();
    }
    return m_tCompleted;
}

zCStatus zCAchievement::GetCompletedInMgr(bool& a_rbCompleted) const
{
    if (m_tCompleted.GetValue() == zCTriBool::Default)
    {
        zASSERT_NOT_NULL(m_pMgr);
        if (m_pMgr == nullptr) [[unlikely]]
            return _zStartError(zCODE_REF, zCTString<char>("Achievement '{}' is not registered", m_sName));
        return m_pMgr->IsAchievementCompleted(*this, a_rbCompleted);
    }
    a_rbCompleted = m_tCompleted.GetValue() == zCTriBool::True;
    return zSuccess;
}

bool zCAchievement::IsCompleted() const
{
    return m_bCompletionRequested || IsCompletedInMgr().GetValue() == zCTriBool::True;
}

zCStatus zCAchievement::Complete()
{
    m_bCompletionRequested = true;
    if (m_tCompleted.GetValue() == zCTriBool::True)
        return zSuccess;
    zASSERT_NOT_NULL(m_pMgr);
    if (m_pMgr == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, zCTString<char>("Achievement '{}' is not registered", m_sName));
    return m_pMgr->CompleteAchievement(*this);
}

bool zCAchievement::TryComplete()
{
    if (IsCompletedInMgr().GetValue() == zCTriBool::True)
    {
        zLOG_CHANNEL(g_oLogChannelAchievements, zSLogLevel::Info,
                     "Achievement '{}' already completed, not submitted again to platform", m_sName);
        m_bCompletionRequested = true;
        return true;
    }
    if (Complete().IsFailure())
    {
        _zAddErrorLine(zCODE_REF, zCTString<char>("Error trying to complete achievement '{}'", m_sName));
        _zStopError();
        return false;
    }
    zLOG_CHANNEL(g_oLogChannelAchievements, zSLogLevel::Info, "Achievement '{}' complete, submitted to platform",
                 m_sName);
    m_tCompleted = zCTriBool(true);
    return true;
}

void zCAchievement::ResetCompletion()
{
    m_bCompletionRequested = false;
    m_tCompleted = zCTriBool::Default;
}

zCStatus zCAchievement::Serialize(zISerializer& a_rSerializer, const char*)
{
    zUInt32 uVersion = c_uAchievementVersion;
    zCTriBool tCompleted = m_tCompleted;
    if (a_rSerializer.Serialize(uVersion, "").IsFailure() || a_rSerializer.SerializeValue(tCompleted, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    m_tCompleted = tCompleted;
    if (uVersion >= 2 && a_rSerializer.Serialize(m_bCompletionRequested, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
