#include "Basis/zCLocalAchievementsManager.h"

#include "Serialization/zSTSerialize.h"

zCStatus zCLocalAchievementsManager::ResetAllAchievements()
{
    m_vsCompletedAchievements.Clear();
    return zSuccess;
}

zCStatus zCLocalAchievementsManager::_IsAchievementCompleted(const zCAchievement& a_rVal, bool& a_rbCompleted) const
{
    a_rbCompleted = _IsStored(a_rVal.m_sName);
    return zSuccess;
}

zCStatus zCLocalAchievementsManager::_CompleteAchievement(const zCAchievement& a_rVal)
{
    if (!_IsStored(a_rVal.m_sName))
        m_vsCompletedAchievements.AddCopy(a_rVal.m_sName);
    return zSuccess;
}

zCStatus zCLocalAchievementsManager::Serialize(zISerializer& a_rSerializer, const char*)
{
    zUInt32 uVersion = 0;
    if (a_rSerializer.Serialize(uVersion, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_vsCompletedAchievements, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

bool zCLocalAchievementsManager::_IsStored(const zCTStr<char>& a_sName) const
{
    for (zUInt uIndex = 0; uIndex < m_vsCompletedAchievements.GetLength(); ++uIndex)
        if (m_vsCompletedAchievements[uIndex] == a_sName)
            return true;
    return false;
}
