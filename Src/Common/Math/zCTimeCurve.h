#pragma once

// A recorded path: timed 3D positions in insertion order, with the box that bounds
// them. No evaluation between keys and no ordering by time.

#include "Kernel/zCTVector.h"
#include "Math/zCVec3.h"

class zCTimeCurveKey
{
public:
    zCVec3 m_v3Position;
    float m_fTime = 0.0f; // seconds
};

static_assert(sizeof(zCTimeCurveKey) == 16);

// Serialize stores the keys only; a load recomputes the bounds.
class zCTimeCurve
{
public:
    // Widens the bounds to the new position (the first key sets them).
    void AddKey(float a_fTime, const zCVec3& a_rv3Position);
    // Keeps the time; the bounds are recomputed only when asked, so a batch of moves
    // can recompute them once.
    void SetKeyPosition(zUInt a_uIndex, const zCVec3& a_rv3Position, bool a_bUpdateBounds);
    // Zero bounds without keys.
    void RecomputeBounds();

    zUInt GetKeysCount() const { return m_vKeys.GetLength(); }
    const zCTimeCurveKey& GetKey(zUInt a_uIndex) const { return m_vKeys[a_uIndex]; }
    const zCVec3& GetBoundsMin() const { return m_v3BoundsMin; }
    const zCVec3& GetBoundsMax() const { return m_v3BoundsMax; }

private:
    void _Widen(const zCVec3& a_rv3Position);

    zCVec3 m_v3BoundsMin;
    zCVec3 m_v3BoundsMax;
    zCTVector<zCTimeCurveKey> m_vKeys;
};
