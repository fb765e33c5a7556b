#pragma once

// Floats as small unsigned codes: a calibrated range cut into m_uValMax uniform
// steps, codes 0 to m_uValMax, rounding half up. Bulk data (mesh vertices and
// normals, animation keys) is stored this way.

#include "Kernel/zStatus.h"
#include "Math/zMathBase.h"

class zISerializer;

// A range; the empty calibration (largest float, lowest float) takes the value of
// the first extension at both ends.
class zCFloatQuantizerCalibration
{
public:
    zCFloatQuantizerCalibration() = default;
    zCFloatQuantizerCalibration(float a_fRangeMin, float a_fRangeMax)
        : m_fRangeMin(a_fRangeMin), m_fRangeMax(a_fRangeMax)
    {
    }

    void Set(float a_fRangeMin, float a_fRangeMax)
    {
        m_fRangeMin = a_fRangeMin;
        m_fRangeMax = a_fRangeMax;
    }
    void Reset() { *this = zCFloatQuantizerCalibration(); }
    void Extend(float a_fVal)
    {
        m_fRangeMin = zMin(m_fRangeMin, a_fVal);
        m_fRangeMax = zMax(m_fRangeMax, a_fVal);
    }

    // The largest rounding error with that many quantums: range / 2 / (count - 1).
    float ComputeErrorForQuantumsCount(zUInt32 a_uQuantumsCount) const;
    // The number of quantums that keeps the rounding error within the given one.
    zUInt32 ComputeQuantumsCountForError(float a_fError) const;

    float m_fRangeMin = -zCt::fMin;
    float m_fRangeMax = zCt::fMin;
};

class zCFloatQuantizer
{
public:
    // All zero: every code dequantizes to 0 until the quantizer is set.
    zCFloatQuantizer() = default;
    zCFloatQuantizer(const zCFloatQuantizerCalibration& a_rCalib, zUInt32 a_uQuantumsCount)
    {
        Set(a_rCalib, a_uQuantumsCount);
    }

    // A range narrower than zCt::fInvEpsilon gets a zero quantum: every value below the
    // maximum quantizes to 0 and every code dequantizes to the minimum.
    void Set(const zCFloatQuantizerCalibration& a_rCalib, zUInt32 a_uQuantumsCount);

    // The value must not be below the range minimum; at or above the maximum gives
    // m_uValMax. Codes never exceed m_uValMax (with 32-bit codes the float steps near
    // the top of the range are wider than a code).
    zUInt32 Quantize(float a_fVal) const;
    // 0 at or below the minimum, else Quantize (which gives NaN the code 0); stored in
    // a code type by keeping its low bits.
    template <class T = zUInt32>
    T QuantizeClamped(float a_fVal) const
    {
        return T(a_fVal <= m_fRangeMin ? 0u : Quantize(a_fVal));
    }
    float Dequantize(zUInt32 a_uVal) const;
    // |value - Dequantize(QuantizeClamped(value))|.
    float ComputeError(float a_fVal) const { return zAbs(a_fVal - Dequantize(QuantizeClamped(a_fVal))); }

    float GetRangeMin() const { return m_fRangeMin; }
    float GetRangeMax() const { return m_fRangeMax; }
    float GetQuantum() const { return m_fQuantum; }
    float GetInvQuantum() const { return m_fInvQuantum; }
    zUInt32 GetValMax() const { return m_uValMax; }
    zUInt32 GetQuantumsCount() const { return m_uValMax + 1u; }

    // A version byte, both range ends and m_uValMax, unnamed; loading rebuilds the
    // quantums as Set does. Comes with the serializer (Serialization module).
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

private:
    void _SetRangeAndValMax(float a_fRangeMin, float a_fRangeMax, zUInt32 a_uValMax);

    float m_fRangeMin = 0.0f;
    float m_fRangeMax = 0.0f;
    float m_fQuantum = 0.0f;
    float m_fInvQuantum = 0.0f;
    zUInt32 m_uValMax = 0;
};

static_assert(sizeof(zCFloatQuantizer) == 20);

// The quantizers the math module builds at start-up and shares read-only.
// [0, 1] in codes 0 to 65534: skinning weights.
extern const zCFloatQuantizer g_oUnitFloatQuantizer;
// [-1, 1] in codes 0 to 65534: mesh vertices and the A word of packed normals.
extern const zCFloatQuantizer g_oSigned16FloatQuantizer;
// [-1, 1] in codes 0 to 32766: the B word of packed normals.
extern const zCFloatQuantizer g_oSigned15FloatQuantizer;
