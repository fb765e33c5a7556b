#pragma once

// The distance fog of a camera: its colour, where it starts and where it is full,
// and whether it is drawn. A plain value, copied member by member; the camera's
// projection may clamp its far distance to the fog's, and the fog camera modifier
// blends it.

#include "Kernel/zCColor.h"
#include "Kernel/zStatus.h"
#include "Reflection/zMetaClassDeclaration.h"

class zISerializer;

class zCFogSettings
{
    zMETA_VALUE_CLASS(zCFogSettings, zCNullClass, 5777) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCFogSettings() = default;
    // White and disabled.
    zCFogSettings(float a_fNear, float a_fFar) : m_fNear(a_fNear), m_fFar(a_fFar) {}

    // Positionally, without names: a 32-bit 0 (read back and ignored), the colour,
    // near, far, the enabled flag. Stops at the first failing value.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    zCColor m_cColor = zCColor(1.0f, 1.0f, 1.0f, 1.0f);
    float m_fNear = 200.0f; // metres: where the fog starts
    float m_fFar = 400.0f;  // metres: where the fog is full
    bool m_bEnabled = false;
};
