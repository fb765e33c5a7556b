#pragma once

// The editor's memory of its scene-view cameras from one run to the next: named
// slots of two vectors each. The slot named "MAIN_SCENE_VIEW_SLOT" (exact bytes)
// is the main scene view's. Files of minors 0 to 2 hold the main slot's vectors
// in an older form, which loading takes over; saving writes the current form.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Math/zCVec3.h"
#include "Serialization/zISerializable.h"

class zCEditorMemoCameraSlot : public zISerializable
{
    zMETA_CLASS(zCEditorMemoCameraSlot, zISerializable, 32347561) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The name and the two vectors, positionally.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCTString<char> m_sName;
    zCVec3 m_v3First;
    zCVec3 m_v3Second;
};

class zCEditorMemoCamera : public zISerializable
{
    zMETA_CLASS(zCEditorMemoCamera, zISerializable, 32347560) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr const char* c_szMainSlotName = "MAIN_SCENE_VIEW_SLOT";

    zCStatus Serialize(zISerializer& a_rSerializer) override;

    // The first slot of the main name, or null.
    zCEditorMemoCameraSlot* FindMainSlot();
    // The main slot, appended last when there is none.
    zCEditorMemoCameraSlot& GetOrCreateMainSlot();

    zCTVector<zCEditorMemoCameraSlot> m_voSlots;
};
