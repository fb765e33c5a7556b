#pragma once

// The player's settings (languages, controls, display, sound). The saves scene
// context creates one through its meta-class and saves it; its members come with
// the game's settings menu.

#include "Serialization/zISerializable.h"

class zCKrSettingsProfile : public zISerializable
{
    zMETA_CLASS(zCKrSettingsProfile, zISerializable, 298226095) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
