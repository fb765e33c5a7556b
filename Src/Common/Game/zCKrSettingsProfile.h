#pragma once

// The player's settings (languages, controls, display, sound); its members come with the game's settings menu.
// The saves scene context creates one through its meta-class and saves it.

#include "Serialization/zISerializable.h"

class zCKrSettingsProfile : public zISerializable
{
    zMETA_CLASS(zCKrSettingsProfile, zISerializable, 298226095) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
