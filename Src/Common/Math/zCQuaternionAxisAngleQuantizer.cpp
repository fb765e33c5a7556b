#include "Math/zCQuaternionAxisAngleQuantizer.h"

#include <cmath>

zCQuaternionAxisAngleQuantizer::zCQuaternionAxisAngleQuantizer()
    : m_oAxisQuantizer(zCFloatQuantizerCalibration(-1.0f, 1.0f), 65535),
      m_oAngleQuantizer(zCFloatQuantizerCalibration(-zCt::fPi, zCt::fPi), 65535)
{
}

void zCQuaternionAxisAngleQuantizer::Quantize(const zCQuaternion& a_rqVal, zUInt16 a_au16Out[4]) const
{
    const float fW = zMath::ClampLowFirst(a_rqVal.m_fW, -1.0f, 1.0f);
    const float fAngle = 2.0f * std::acos(fW);
    // Below the usual threshold the rotation is nearly the identity and any axis would
    // do; the vector part's own direction (when it has one) keeps that small turn.
    zCVec3 v3Axis(a_rqVal.m_fX, a_rqVal.m_fY, a_rqVal.m_fZ);
    const float fLengthSq = v3Axis.GetSquaredNorm();
    if (fLengthSq > 0.0f)
        v3Axis = v3Axis * (1.0f / std::sqrt(fLengthSq));
    a_au16Out[0] = m_oAxisQuantizer.QuantizeClamped<zUInt16>(v3Axis.m_fX);
    a_au16Out[1] = m_oAxisQuantizer.QuantizeClamped<zUInt16>(v3Axis.m_fY);
    a_au16Out[2] = m_oAxisQuantizer.QuantizeClamped<zUInt16>(v3Axis.m_fZ);
    a_au16Out[3] = m_oAngleQuantizer.QuantizeClamped<zUInt16>(fAngle);
}

zCQuaternion zCQuaternionAxisAngleQuantizer::Dequantize(const zUInt16 a_au16Val[4]) const
{
    const float fX = m_oAxisQuantizer.Dequantize(a_au16Val[0]);
    const float fY = m_oAxisQuantizer.Dequantize(a_au16Val[1]);
    const float fZ = m_oAxisQuantizer.Dequantize(a_au16Val[2]);
    const float fHalfAngle = m_oAngleQuantizer.Dequantize(a_au16Val[3]) * 0.5f;
    const float fSin = std::sin(fHalfAngle);
    return zCQuaternion(fSin * fX, fSin * fY, fSin * fZ, std::cos(fHalfAngle));
}
