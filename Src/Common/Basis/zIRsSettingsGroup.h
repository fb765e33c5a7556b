#pragma once

// A serialized, owned list of settings of one kind, and the rule that keeps a
// pool of run-time objects in line with it: the run-time object at index i
// belongs to the setting at index i, and the pool is rebuilt only when the number
// or the run-time classes of the settings changed (otherwise each object is only
// rebound). Every setting is a kind of the group's settings base class: one of
// another class is refused, whether added or loaded. Groups are never copied.

#include "Basis/zIRsSettings.h"

class zCRsRuntimePool;

class zIRsSettingsGroup : public zISerializable
{
    zMETA_CLASS(zIRsSettingsGroup, zISerializable, 79610629) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zIRsSettingsGroup() = default;
    zIRsSettingsGroup(const zIRsSettingsGroup&) = delete;
    zIRsSettingsGroup& operator=(const zIRsSettingsGroup&) = delete;
    // Destroys every setting.
    ~zIRsSettingsGroup() override;

    // The base part, then the settings with their classes. Loading first destroys
    // the settings held; settings that the data names twice or not at all are not
    // kept, and one of a class outside the group's base fails the load.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    // The class every setting of the group derives from.
    virtual const zIMetaClass& GetSettingsBaseMetaClass() const = 0;
    // Appended; the group owns it from now on. A null setting, one the group
    // already holds or one of another class fails an assertion and is not taken.
    virtual void AddSetting(zIRsSettings* a_pSetting);
    // Removes the setting and destroys it; a setting the group does not hold fails
    // an assertion and is left alone.
    virtual void RemoveSetting(zIRsSettings* a_pSetting);
    // Appends a copy of the setting made by serialization, of the same class; the
    // source is not changed and need not belong to the group. A failed copy is
    // reported and adds nothing.
    virtual void CloneSetting(const zIRsSettings& a_rSetting);

    // Brings the pool in line with the settings.
    void SyncRuntimePool(zCRsRuntimePool& a_rPool);
    // Destroys every setting.
    void ClearSettings();
    zUInt GetSettingsCount() const { return m_vpSettings.GetLength(); }
    zIRsSettings* GetSetting(zUInt a_uIndex) const { return m_vpSettings[a_uIndex]; }

    zCTVector<zIRsSettings*> m_vpSettings;

private:
    bool _CanTake(const zIRsSettings& a_rSetting) const;
};

// The group over one settings base class T.
template <class T>
class zCTRsSettingsGroup : public zIRsSettingsGroup
{
public:
    const zIMetaClass& GetSettingsBaseMetaClass() const override { return zGetMetaClass<T>(); }
};
