#pragma once

// The ranges of an axis value compute. Only the mode and the vector ranges are
// stored: the single range is always the x components of the vector ranges.

#include "Math/zCFloatInterval.h"
#include "Math/zCVec3Interval.h"
#include "Math/zIAxisValueCompute.h"

class zCVec3ValueCompute : public zIAxisValueCompute
{
public:
    static constexpr zUInt32 c_uClassId = 283701250;

    zCVec3ValueCompute() { m_AxisRanges.SetNull(); }

    zUInt32 GetClassId() const override { return c_uClassId; }

    // Single mode: the single range is exactly 0; Separate mode: all six floats are.
    bool IsZero() const
    {
        return m_eMode == zSAxisValueComputeMode::Single ? m_SingleRange.IsZero() : m_AxisRanges.IsZero();
    }

    // Serialize runs it after the vector ranges have been transferred, on saving and
    // on loading alike; min.x above max.x fails the interval's assertion.
    void DeriveSingleRange() { m_SingleRange.SetMinAndMax(m_AxisRanges.m_v3Min.m_fX, m_AxisRanges.m_v3Max.m_fX); }

    zCFloatInterval m_SingleRange;
    zCVec3Interval m_AxisRanges;
};
