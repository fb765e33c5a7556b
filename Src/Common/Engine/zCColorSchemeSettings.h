#pragma once

// A named colour scheme of the tool windows: 28 colours, one per slot of the
// scheme in use (Kernel/zColorScheme.h), filled from the light or the dark preset
// and copied into the scheme in use by Apply. Loading repairs the colours of
// files saved by older versions.

#include "Kernel/zCColor.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Serialization/zISerializable.h"

class zCColorSchemeSettings : public zISerializable
{
    zMETA_CLASS(zCColorSchemeSettings, zISerializable, 331493610) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The light preset, without a name.
    zCColorSchemeSettings();

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // The first 28 colours into the scheme in use.
    virtual void Apply();
    virtual void SetDarkPreset();
    virtual void SetLightPreset();

    zCTString<char> m_sName;
    zCTVector<zCColor> m_vColors;
};
