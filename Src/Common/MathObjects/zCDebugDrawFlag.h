#pragma once

// One debug-draw topic: its on/off state with the label and icon the editor's
// toggle list shows. Only the state is kept with the user's settings; an empty
// label means the topic was not registered in this run.

#include "Kernel/zCTString.h"
#include "Serialization/zISerializable.h"

class zCDebugDrawFlag : public zISerializable
{
    zMETA_CLASS(zCDebugDrawFlag, zISerializable, 264420754) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCDebugDrawFlag() = default;
    zCDebugDrawFlag(const zCDebugDrawFlag&) = default;
    zCDebugDrawFlag& operator=(const zCDebugDrawFlag&) = default;

    // The serializable part, then the state.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    bool m_bActive = false;
    zCTString<char> m_sLabel;
    // Relative to the resource root; may stay empty.
    zCTString<char> m_sIcon;
};
