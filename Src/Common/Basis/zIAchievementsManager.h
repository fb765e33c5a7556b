#pragma once

// The one place through which achievements reach a platform service: a
// process-wide instance (zCTSingleton) that keeps the registry of registered
// achievements, finds them by name and forwards completions and completion
// questions to its implementation. A null manager is installed at start-up
// (priority 2999) unless another one is already set, so the system always has
// one. A global switch turns achievements off: completions then succeed without
// reaching the implementation, and questions answer "not completed", both
// leaving the achievement's cache unset.

#include "Basis/zCAchievement.h"
#include "Kernel/zCTNodeList.h"
#include "Kernel/zCTSingleton.h"

// True at start.
extern bool g_bAchievementsEnabled;

// Sets the switch and logs it on the "Achievements" channel.
void zAchievementsSetEnable(bool a_bVal);
bool zAchievementsGetEnable();

class zIAchievementsManager : public zCTSingleton<zIAchievementsManager, 0>
{
public:
    zIAchievementsManager() = default;
    zIAchievementsManager(const zIAchievementsManager&) = delete;
    zIAchievementsManager& operator=(const zIAchievementsManager&) = delete;
    // Every achievement must be unregistered; the registered manager leaves its
    // slot.
    virtual ~zIAchievementsManager();

    virtual bool IsLocal() const { return false; }
    // Not supported here: fails with an error line.
    virtual zCStatus ResetAllAchievements();
    // At the head of the registry: walks meet the newest first.
    virtual void RegisterAchievement(zCAchievement& a_rVal);
    virtual void UnregisterAchievement(zCAchievement& a_rVal);
    // Every registered achievement forgets its request and its cache.
    virtual void ResetAchievementsCache();
    virtual zCStatus _IsAchievementCompleted(const zCAchievement& a_rVal, bool& a_rbCompleted) const = 0;
    virtual zCStatus _CompleteAchievement(const zCAchievement& a_rVal) = 0;

    // The newest registered achievement of exactly that name, or null.
    zCAchievement* FindAchievementByName(const zCTStr<char>& a_sName) const;
    // Fails with an error line when no registered achievement has the name.
    zCStatus CompleteAchievementByName(const zCTStr<char>& a_sName);
    // The gated forwards: a success fills the achievement's cache.
    zCStatus CompleteAchievement(const zCAchievement& a_rVal);
    zCStatus IsAchievementCompleted(const zCAchievement& a_rVal, bool& a_rbCompleted) const;

    const zCTNodeList<zCAchievement, 0>& GetRegistry() const { return m_lAchievements; }

private:
    zCTNodeList<zCAchievement, 0> m_lAchievements;
};

// Answers every question with "not completed" and takes every completion.
class zCNullAchievementsManager : public zIAchievementsManager
{
public:
    zCStatus _IsAchievementCompleted(const zCAchievement& a_rVal, bool& a_rbCompleted) const override;
    zCStatus _CompleteAchievement(const zCAchievement& a_rVal) override;
};
