#pragma once

// The application settings section "Flags": it owns the program's object-flags
// manager, so that the flag definitions are stored with the application
// settings, and the per-profile values of those flags. Start-up adds the section
// when the settings file held none (priority 3200) and its activation makes its
// manager the registered object-flags manager (priority 3100).

#include "Basis/zCFlagSetPerformanceProfileValue.h"
#include "Basis/zCObjectFlags.h"
#include "Serialization/zIApplicationSettingsSection.h"

class zCFlagsApplicationSettingsSection : public zIApplicationSettingsSection
{
    zMETA_CLASS(zCFlagsApplicationSettingsSection, zIApplicationSettingsSection, 342260805) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCFlagsApplicationSettingsSection();
    zCFlagsApplicationSettingsSection(const zCFlagsApplicationSettingsSection&) = default;
    zCFlagsApplicationSettingsSection& operator=(const zCFlagsApplicationSettingsSection&) = delete;
    ~zCFlagsApplicationSettingsSection() override = default;

    // The section's base, the manager, then (from minor version 1) the values
    // per performance profile.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Registers the manager as the object-flags manager.
    void ApplySettings() override;

    zCObjectFlagsMgr m_oFlagsMgr;
    zCFlagSetPerformanceProfileValue m_oProfileValues;
};

// The start-up entry of priority 3200: adds the section under "Flags".
void _zInitTermFlagsSettingsSection(bool a_bInit);
