#pragma once

// How a 3D value (three channels) is drawn from ranges: one range for all three
// axes, or one range per axis. The settings that own a compute draw the value; the
// editor shows the vector form as "Color input method".

#include "Math/zMathBase.h"

struct zSAxisValueComputeMode
{
    enum EType : zInt32
    {
        Single,   // one float range serves all three axes
        Separate, // each axis has its own range
        _Count
    };

    static const char* GetName(EType a_eVal);
};

// Reflected, abstract: Serialize passes the mode as an enumeration value in [0, 2),
// and the meta-class comes with the reflection registration.
class zIAxisValueCompute
{
public:
    static constexpr zUInt32 c_uClassId = 283610546;

    virtual zUInt32 GetClassId() const { return c_uClassId; }
    virtual ~zIAxisValueCompute() = default;

    zSAxisValueComputeMode::EType m_eMode = zSAxisValueComputeMode::Single;

protected:
    zIAxisValueCompute() = default;
    zIAxisValueCompute(const zIAxisValueCompute&) = default;
    zIAxisValueCompute& operator=(const zIAxisValueCompute&) = default;
};
