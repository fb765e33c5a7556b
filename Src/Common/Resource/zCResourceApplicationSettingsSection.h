#pragma once

// The resource layer's section of the application settings, shown as "Resources".

#include "Serialization/zIApplicationSettingsSection.h"

class zCResourceApplicationSettingsSection : public zIApplicationSettingsSection
{
    zMETA_CLASS(zCResourceApplicationSettingsSection, zIApplicationSettingsSection, 1941661) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void OnSettingsNotify(zInt32) override {}
};
