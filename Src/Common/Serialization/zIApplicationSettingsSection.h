#pragma once

// One section of the application settings: the settings of one engine module or
// game part, found in the settings by its class's type id. The section classes
// belong to the modules that use them.

#include "Kernel/zCTString.h"
#include "Serialization/zISerializable.h"

class zCApplicationSettings;

class zIApplicationSettingsSection : public zISerializable
{
    zMETA_CLASS(zIApplicationSettingsSection, zISerializable, 1941778) public
        : zIApplicationSettingsSection() = default;
    zIApplicationSettingsSection(const zIApplicationSettingsSection&) = default;
    zIApplicationSettingsSection& operator=(const zIApplicationSettingsSection&) = default;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Copies the values into the module; called once at start-up.
    virtual void ApplySettings() {}
    // A hook of the modules; no start-up step calls it.
    virtual void OnSettingsNotify(zInt32) {}

    // Set when the section is added; not owned.
    zCApplicationSettings* m_pApplicationSettings = nullptr;
    zCTString<char> m_sName;
};
