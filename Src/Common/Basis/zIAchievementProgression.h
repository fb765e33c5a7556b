#pragma once

// A player's achievement progress: the saved, indexed set of achieved values.
// The concrete progression describes index i (kind, name, target) and creates
// its values in CreateAchievements; this base registers and unregisters them all
// at once, takes names and targets from the description when it registers them,
// lets the game update a value by its index and stores the values:
//
//     void zCMyProgression::CreateAchievements()
//     {
//         AddAchievementBool(zCAchievement());      // index 0, named at registration
//         AddAchievementUInt(zCAchievement(), 0);   // index 1, target from the description
//     }
//     rProgression.CreateAchievements();
//     rProgression.RegisterAchievements();
//     rProgression.IncrementAchievementUInt(1);
//
// Loading a registered progression keeps it registered and sends every loaded
// value already at its target, unless the manager has it completed. Saved data is
// outside data: a record whose values do not match the description in number or
// kind is refused, and the progression keeps what it held.

#include "Basis/zIAchievedValue.h"
#include "Kernel/zCTVector.h"

class zIAchievementProgression : public zISerializable
{
    zMETA_CLASS(zIAchievementProgression, zISerializable, 324309405) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zIAchievementProgression() = default;
    zIAchievementProgression(const zIAchievementProgression&) = delete;
    zIAchievementProgression& operator=(const zIAchievementProgression&) = delete;
    // Clears the values a concrete class left.
    ~zIAchievementProgression() override;

    // Version 1.2: the values with their classes. Version 1.1 records hold the
    // values' progress only, read into the values held, in place.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    // Appends the description's values; nothing here.
    virtual void CreateAchievements() {}
    // The targets of the counter and float values at the index.
    virtual zUInt32 GetAchievementLimitsUInt(zUInt a_uIndex) const = 0;
    virtual float GetAchievementLimitsFloat(zUInt a_uIndex) const = 0;
    // The kind of the value held at the index; _Count for another class.
    virtual zEAchievementKind::EType GetAchievementType(zUInt a_uIndex) const;
    virtual zCTStr<char> GetAchievementName(zUInt a_uIndex) const = 0;

    // A new value from a copy of the definition, registered at once when the
    // progression is, appended at the next index.
    zCAchievedBool* AddAchievementBool(const zCAchievement& a_rDefinition);
    zCAchievedUInt* AddAchievementUInt(const zCAchievement& a_rDefinition, zUInt32 a_uTarget);
    zCAchievedFloat* AddAchievementFloat(const zCAchievement& a_rDefinition, float a_fTarget);

    // Names and targets from the description, then every value registered.
    void RegisterAchievements();
    void UnregisterAchievements();
    // While registered: sends every value at its target, in index order.
    void CheckAchievements();
    // Progress and completion caches start over; names, targets and registration stay.
    void ResetAchievements();
    // Unregisters and destroys every value.
    void ClearAchievements();

    // Progress by index. An index out of range, or one of a value of another kind,
    // fails with an error line and changes nothing.
    zCStatus SetAchievementBool(zUInt a_uIndex);
    zCStatus SetAchievementUInt(zUInt a_uIndex, zUInt32 a_uVal);
    zCStatus IncrementAchievementUInt(zUInt a_uIndex);
    zCStatus SetAchievementFloat(zUInt a_uIndex, float a_fVal);
    zCStatus IncrementAchievementFloat(zUInt a_uIndex, float a_fAmount);

    zUInt GetAchievementsCount() const { return m_vpAchievedValues.GetLength(); }
    zIAchievedValue& GrabAchievedValue(zUInt a_uIndex) const { return *m_vpAchievedValues[a_uIndex]; }
    bool AreAchievementsRegistered() const { return m_bAchievementsRegistered; }

    zCTVector<zIAchievedValue*> m_vpAchievedValues;
    bool m_bAchievementsRegistered = false;

private:
    template <class T>
    T* _Add(T* a_ptValue);
    // The value of class T at the index, or null after starting the error.
    template <class T>
    T* _FindValue(zUInt a_uIndex, const char* a_szKind) const;
    // Hands the value of class T at the index to the update.
    template <class T, class F>
    zCStatus _Update(zUInt a_uIndex, const char* a_szKind, const F& a_fUpdate);
    // The kinds of the values CreateAchievements makes.
    void _GetDescribedKinds(zCTVector<zEAchievementKind::EType>& a_rveKinds);
    zCStatus _LoadVersion1(zISerializer& a_rSerializer);
    zCStatus _CheckLoadedValues(zCTVector<zIAchievedValue*>& a_rvpLoaded);
};
