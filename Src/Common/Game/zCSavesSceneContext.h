#pragma once

// The scene context that owns what the game keeps between runs: the player
// profile, the settings and the progression slots, each an object with the save
// helper that names its file. Which classes these objects have, how many slots
// there are and how the files are named is the game's to say, by overriding the
// class and name queries; the base names no class, so it creates nothing. The
// objects are created when the context is attached to a scene, and its update
// step runs on the scene's scaled scheduler until it is removed.

#include "Basis/zIGameSceneContext.h"
#include "Game/zCSaveHelper.h"
#include "Kernel/zCCallScheduleStep.h"

class zISerializable;

class zCSavesSceneContext : public zIGameSceneContext
{
    zMETA_CLASS(zCSavesSceneContext, zIGameSceneContext, 298116380) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr zInt c_iStepPriority = 7000;

    zCSavesSceneContext() = default;
    // Frees the saved objects.
    ~zCSavesSceneContext() override;

    zUInt32 GetMetaClassId() const override { return GetMetaClass().GetId(); }
    // Creates the profile, the settings and the slots of the classes the queries
    // name, with their save helpers, then puts the update step on the scene's
    // scaled scheduler. A class that cannot be created is reported and skipped.
    void AddToScene(zIGameScene& a_rScene) override;
    // Takes the update step off the scheduler; the saved objects stay.
    void RemoveFromScene(zIGameScene& a_rScene) override;

    // The update step's operation: runs the queued save, load and delete requests.
    virtual void ProcessRequests(const zSTime& a_rTime);
    // The null class's meta-class: no object of that kind.
    virtual const zIMetaClass& GetProfileMetaClass() const;
    virtual const zIMetaClass& GetSettingsMetaClass() const;
    virtual const zIMetaClass& GetProgressionSlotMetaClass() const;
    virtual zUInt32 GetProgressionSlotsCount() const { return 1; }
    virtual zCTString<char> GetProfileFileName() const;
    virtual zCTString<char> GetSettingsFileName() const;
    virtual zCTString<char> GetProgressionSlotFileName(zUInt32 a_uIndex) const;

    zISerializable* GetProfile() const { return m_pProfile; }
    zISerializable* GetSettings() const { return m_pSettings; }
    const zCSaveHelper& GetProfileHelper() const { return m_oProfileHelper; }
    const zCSaveHelper& GetSettingsHelper() const { return m_oSettingsHelper; }
    const zCTVector<zISerializable*>& GetProgressionSlots() const { return m_vpProgressionSlots; }
    const zCTVector<zCSaveHelper>& GetProgressionSlotsHelpers() const { return m_voProgressionSlotsHelper; }
    zCTVector<zCSaveHelper>& GrabProgressionSlotsHelpers() { return m_voProgressionSlotsHelper; }
    const zCCallScheduleStep& GetUpdateStep() const { return m_oUpdateStep; }

private:
    void _CreateObjects();
    void _ReleaseObjects();

    zISerializable* m_pProfile = nullptr;
    zCSaveHelper m_oProfileHelper;
    zISerializable* m_pSettings = nullptr;
    zCSaveHelper m_oSettingsHelper;
    zUInt32 m_uCurrentSlot = 0;
    zCTVector<zISerializable*> m_vpProgressionSlots;
    zCTVector<zCSaveHelper> m_voProgressionSlotsHelper;
    zCCallScheduleStep m_oUpdateStep;
    bool m_bObjectsCreated = false;
};
