#pragma once

// A textured rectangle stuck onto the level geometry under it. Declared for the
// methods data calls on it: the game object's visibility methods again, under
// the decal's own ids, and the decal's names for the same switches.

#include "Engine/zCGameObject.h"

class zCDecalGo : public zCGameObject
{
    zMETA_CLASS(zCDecalGo, zCGameObject, 0x7FB450) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    bool Sc_IsDecalVisible() { return IsVisible(); }
    void Sc_SetDecalVisible(bool a_bVal) { SetVisible(a_bVal); }
    void Sc_ToggleDecalVisibility() { SetVisible(!IsVisible()); }
    void Sc_ShowDecal() { SetVisible(true); }
    void Sc_HideDecal() { SetVisible(false); }
};
