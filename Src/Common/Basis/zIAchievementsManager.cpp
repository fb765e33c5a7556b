#include "Basis/zIAchievementsManager.h"

#include "Kernel/zErrorStatus.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLogChannels.h"

bool g_bAchievementsEnabled = true;

namespace
{
zCNullAchievementsManager g_oNullAchievementsManager;

// The system always has a manager; one installed before start-up stays.
void _InstallNullAchievementsManager(bool a_bInit)
{
    if (a_bInit && !zIAchievementsManager::HasSingle())
        g_oNullAchievementsManager.SetAsSingle();
}

zCGlobalFunction g_oAchievementsGlobalFunction(&_InstallNullAchievementsManager, 2999);
} // namespace

void zAchievementsSetEnable(bool a_bVal)
{
    g_bAchievementsEnabled = a_bVal;
    zLOG_CHANNEL(g_oLogChannelAchievements, zSLogLevel::Info, "zAchievementsSetEnable : achievements enable = {}.",
                 a_bVal);
}

bool zAchievementsGetEnable()
{
    return g_bAchievementsEnabled;
}

zIAchievementsManager::~zIAchievementsManager()
{
    UnsetAsSingleIfSet();
}

zCStatus zIAchievementsManager::ResetAllAchievements()
{
    return _zStartError(zCODE_REF, "This achievements manager cannot reset all achievements");
}

void zIAchievementsManager::RegisterAchievement(zCAchievement& a_rVal)
{
    zASSERT_OP_AS(a_rVal.m_pMgr, ==, nullptr, "a_rVal.m_pMgr", "0");
    if (a_rVal.m_pMgr != nullptr) [[unlikely]]
        return;
    a_rVal.m_pMgr = this;
    m_lAchievements.InsertFirst(a_rVal);
}

void zIAchievementsManager::UnregisterAchievement(zCAchievement& a_rVal)
{
    zASSERT_OP_AS(a_rVal.m_pMgr, ==, this, "a_rVal.m_pMgr", "this");
    if (a_rVal.m_pMgr != this) [[unlikely]]
        return;
    m_lAchievements.Remove(a_rVal);
    a_rVal.m_pMgr = nullptr;
}

void zIAchievementsManager::ResetAchievementsCache()
{
    for (zCAchievement* pVal = m_lAchievements.GetFirstNode(); pVal != m_lAchievements.End();
         pVal = m_lAchievements.Next(pVal))
        pVal->ResetCompletion();
}

zCAchievement* zIAchievementsManager::FindAchievementByName(const zCTStr<char>& a_sName) const
{
    zASSERT(a_sName.IsNotEmpty());
    for (zCAchievement* pVal = m_lAchievements.GetFirstNode(); pVal != m_lAchievements.End();
         pVal = m_lAchievements.Next(pVal))
        if (pVal->m_sName == a_sName)
            return pVal;
    return nullptr;
}

zCStatus zIAchievementsManager::CompleteAchievementByName(const zCTStr<char>& a_sName)
{
    zASSERT(a_sName.IsNotEmpty());
    if (zCAchievement* pVal = FindAchievementByName(a_sName))
        return CompleteAchievement(*pVal);
    return _zStartError(zCODE_REF, zCTString<char>("Could not find achievement named '{}'", a_sName));
}

zCStatus zIAchievementsManager::CompleteAchievement(const zCAchievement& a_rVal)
{
    if (!g_bAchievementsEnabled)
    {
        zLOG_CHANNEL(
            g_oLogChannelAchievements, zSLogLevel::Info,
            "zIAchievementsManager::CompleteAchievement : achievements are disable, achievement '{}' will not be "
            "completed.",
            a_rVal.m_sName);
        return zSuccess;
    }
    const zCStatus oStatus = _CompleteAchievement(a_rVal);
    if (oStatus.IsSuccess())
        a_rVal.m_tCompleted = zCTriBool(true);
    return oStatus;
}

zCStatus zIAchievementsManager::IsAchievementCompleted(const zCAchievement& a_rVal, bool& a_rbCompleted) const
{
    if (!g_bAchievementsEnabled)
    {
        zLOG_CHANNEL(g_oLogChannelAchievements, zSLogLevel::Info,
                     "zIAchievementsManager::IsAchievementCompleted : achievements are disable, achievement '{}' "
                     "will be returned as not completed.",
                     a_rVal.m_sName);
        a_rbCompleted = false;
        return zSuccess;
    }
    const zCStatus oStatus = _IsAchievementCompleted(a_rVal, a_rbCompleted);
    if (oStatus.IsSuccess())
        a_rVal.m_tCompleted = zCTriBool(a_rbCompleted);
    return oStatus;
}

zCStatus zCNullAchievementsManager::_IsAchievementCompleted(const zCAchievement&, bool& a_rbCompleted) const
{
    a_rbCompleted = false;
    return zSuccess;
}

zCStatus zCNullAchievementsManager::_CompleteAchievement(const zCAchievement&)
{
    return zSuccess;
}
