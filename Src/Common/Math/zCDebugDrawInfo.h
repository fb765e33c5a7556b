#pragma once

// What every object's debug draw receives: whether the editor selects or
// highlights the object (either forces the draw whatever its topic flag says),
// the line width and colours to use and the options to start from.

#include "Math/zCImDrawOpt.h"

class zCDebugDrawInfo
{
public:
    bool m_bSelected = false;
    bool m_bHighlighted = false;
    bool m_bReserved0 = false;
    bool m_bReserved1 = false;
    float m_fLineWidth = 1.0f;
    zCColor m_oColor = zCColor(1.0f, 1.0f, 1.0f, 1.0f);
    zCColor m_oSecondaryColor = zCColor(1.0f, 1.0f, 1.0f, 1.0f);
    zCImDrawOpt m_oDrawOpt;
};
