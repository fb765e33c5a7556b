#pragma once

// The application settings: one serialized object holding one section per module
// that has settings, each found by its class's type id. The program has one, a
// static instance, which the operations below act on. Start-up loads it from the
// resource root, each module then adds its section when the file did not hold it
// (AddMissingSectionT, at priority 3200), and at priority 3100 every section
// applies its values; the terminate phase deletes the sections.

#include "Kernel/zAssert.h"
#include "Kernel/zCTVector.h"
#include "Serialization/zIApplicationSettingsSection.h"

class zCApplicationSettings : public zISerializable
{
    zMETA_CLASS(zCApplicationSettings, zISerializable, 1941779) public : zCApplicationSettings() = default;
    // Deletes the sections it still holds.
    ~zCApplicationSettings() override;
    // A copy would share, and delete, the same sections.
    zCApplicationSettings(const zCApplicationSettings&) = delete;
    zCApplicationSettings& operator=(const zCApplicationSettings&) = delete;

    static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static zCApplicationSettings& GetInstance();

    // The settings take ownership; the id must not be present yet.
    static void AddSection(zUInt32 a_uId, zIApplicationSettingsSection& a_rSection);
    static bool HasSection(zUInt32 a_uId);
    // The id must be present; null (after the assertion) when it is not.
    static zIApplicationSettingsSection* GetSection(zUInt32 a_uId);
    // Null when no section was added under T's id.
    template <class T>
    static T* FindSectionT()
    {
        return static_cast<T*>(_FindSection(T::c_uMetaClassId));
    }
    template <class T>
    static T& AddUniqueSectionT()
    {
        if (HasSection(T::c_uMetaClassId)) [[unlikely]]
        {
            zAssertion::_Fail("HasSection(t_Section::eClassId) == false", "HasSection(t_Section::eClassId) == false",
                              zCODE_REF);
            return *FindSectionT<T>();
        }
        T* ptSection = new T();
        AddSection(T::c_uMetaClassId, *ptSection);
        return *ptSection;
    }
    // The start-up form: a section the file held stays as loaded.
    template <class T>
    static void AddMissingSectionT(const zCTStr<char>& a_sName)
    {
        if (HasSection(T::c_uMetaClassId))
            return;
        AddUniqueSectionT<T>().m_sName = a_sName;
    }
    // Each section in order; the start-up step of priority 3100.
    static void ApplyAllSettings();
    // Running it twice is harmless.
    static void DeleteAllSections();

    // Loading replaces the sections held. Loaded data whose ids and sections do
    // not match is refused, since the typed lookup trusts the ids.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCTVector<zUInt32> m_vuSectionIds;
    zCTVector<zIApplicationSettingsSection*> m_vpSections;

private:
    static zIApplicationSettingsSection* _FindSection(zUInt32 a_uId);
    void _DeleteSections();
    zCStatus _CheckLoadedSections();
};

// The global function of priority 3100: applies the sections at init, deletes
// them at terminate.
void _zInitTermApplicationSettings(bool a_bInit);
