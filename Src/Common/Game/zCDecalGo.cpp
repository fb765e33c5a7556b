#include "Game/zCDecalGo.h"

#include "Kernel/zCTStrLiteral.h"
#include "Reflection/zMetaMemberDeclaration.h"

void zCDecalGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Texture decal"));
    // Saved delegates hold these ids: the game object's own members, registered
    // again under the decal's.
    zMETA_METHOD(126037864, Sc_IsVisible);
    zMETA_METHOD(126037867, Sc_SetVisible, "Visible");
    zMETA_METHOD(126037869, Sc_ToggleVisibility);
    zMETA_METHOD(126037872, Sc_Hide);
    zMETA_METHOD(126037874, Sc_Show);
    zMETA_METHOD(126095589, Sc_SetDecalVisible, "Visible");
    zMETA_METHOD(126095590, Sc_ToggleDecalVisibility);
    zMETA_METHOD(126095591, Sc_ShowDecal);
    zMETA_METHOD(126095592, Sc_HideDecal);
    zMETA_METHOD(126095593, Sc_IsDecalVisible);
}
