#pragma once

// The link between one named achievement and the achievements manager. It knows
// whether it is registered, caches what the manager said about its completion
// and decides when a completion is sent, so that none is sent twice:
//
//     zCAchievement oFirstBoss("ACH_FIRST_BOSS");
//     oFirstBoss.Register();          // with the installed manager
//     oFirstBoss.TryComplete();       // sent once; later calls log and send nothing
//     oFirstBoss.Unregister();        // before it is destroyed
//
// The name identifies the achievement on the platform and in every message.

#include "Kernel/zCTNodeListNode.h"
#include "Kernel/zCTString.h"
#include "Kernel/zStatus.h"
#include "Math/zCTriBool.h"

class zIAchievementsManager;
class zISerializer;

class zCAchievement : public zCTNodeListNode<zCAchievement, 0>
{
public:
    zCAchievement() = default;
    explicit zCAchievement(const zCTStr<char>& a_sName) : m_sName(a_sName) {}
    // The cache, the request and the name; the copy starts unlinked and
    // unregistered, so that it never claims a registration it does not have.
    zCAchievement(const zCAchievement& a_rOther);
    zCAchievement& operator=(const zCAchievement&) = delete;
    // Must be unregistered.
    ~zCAchievement();

    // With the installed manager, which sets m_pMgr.
    void Register();
    // From the installed manager, which clears m_pMgr.
    void Unregister();
    bool IsRegistered() const { return m_pMgr != nullptr; }

    // The cache, after asking the manager when it is unset. A failed question is
    // logged and leaves the cache unset, so the next call asks again.
    zCTriBool IsCompletedInMgr() const;
    zCStatus GetCompletedInMgr(bool& a_rbCompleted) const;
    // Requested from this side, or known to the manager as completed.
    bool IsCompleted() const;
    // Marks the request and sends it, unless the manager is known to have it.
    zCStatus Complete();
    // The one place progress sends a completion: true when the achievement is
    // completed (already or now), false when sending failed (logged; a later call
    // tries again).
    bool TryComplete();
    // Forgets the request and the cache.
    void ResetCompletion();

    // A version (2), the cache, then the request; the name is not stored. Version 1
    // records hold no request, which then stays as it is.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    const zCTString<char>& GetName() const { return m_sName; }

    // Set by the manager while registered.
    zIAchievementsManager* m_pMgr = nullptr;
    // Written by the manager's answers, also through a const achievement.
    mutable zCTriBool m_tCompleted = zCTriBool::Default;
    bool m_bCompletionRequested = false;
    zCTString<char> m_sName;
};
