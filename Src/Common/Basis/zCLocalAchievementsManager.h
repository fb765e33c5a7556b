#pragma once

// An achievements manager that remembers completed achievements by name in
// memory, each name once in the order of first completion, and can store that
// list. Whoever creates one makes it the installed manager.

#include "Basis/zIAchievementsManager.h"
#include "Kernel/zCTVector.h"

class zISerializer;

class zCLocalAchievementsManager : public zIAchievementsManager
{
public:
    bool IsLocal() const override { return true; }
    // Forgets every name.
    zCStatus ResetAllAchievements() override;
    // Completed when its name is stored.
    zCStatus _IsAchievementCompleted(const zCAchievement& a_rVal, bool& a_rbCompleted) const override;
    // Stores the name unless it is stored already.
    zCStatus _CompleteAchievement(const zCAchievement& a_rVal) override;

    // A version (0), then the names.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    zCTVector<zCTString<char>> m_vsCompletedAchievements;

private:
    bool _IsStored(const zCTStr<char>& a_sName) const;
};
