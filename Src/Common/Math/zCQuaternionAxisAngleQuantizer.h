#pragma once

// Rotations as four 16-bit codes: the unit axis (x, y, z) in [-1, 1] and the angle
// in [-pi, pi], each in 65535 quantums.

#include "Math/zCFloatQuantizer.h"
#include "Math/zCQuaternion.h"

class zCQuaternionAxisAngleQuantizer
{
public:
    zCQuaternionAxisAngleQuantizer();

    // Angles above pi (w < 0) take the largest angle code, which stands for pi.
    void Quantize(const zCQuaternion& a_rqVal, zUInt16 a_au16Out[4]) const;
    zCQuaternion Dequantize(const zUInt16 a_au16Val[4]) const;

private:
    zCFloatQuantizer m_oAxisQuantizer;
    zCFloatQuantizer m_oAngleQuantizer;
};
