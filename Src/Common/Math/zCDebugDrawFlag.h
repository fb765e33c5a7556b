#pragma once

// One debug-draw topic: its on/off state with the label and icon the editor's
// toggle list shows. Only the state is kept with the user's settings; an empty
// label means the topic was not registered in this run.

#include "Kernel/zCTString.h"

class zCDebugDrawFlag
{
public:
    zCDebugDrawFlag() = default;
    zCDebugDrawFlag(const zCDebugDrawFlag&) = default;
    zCDebugDrawFlag& operator=(const zCDebugDrawFlag&) = default;
    virtual ~zCDebugDrawFlag() = default;

    bool m_bActive = false;
    zCTString<char> m_sLabel;
    // Relative to the resource root; may stay empty.
    zCTString<char> m_sIcon;
};
