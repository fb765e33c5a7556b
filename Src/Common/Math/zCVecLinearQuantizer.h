#pragma once

// 2D and 3D vectors quantized one axis at a time, each axis by its own float
// quantizer, into 8-, 16- or 32-bit codes. Buffers are stored as one block of
// codes ("Buff"), optionally after fitting the calibration to the data; the
// serialize operations come with the serializer (Serialization module), for
// code types zUInt8, zUInt16 and zUInt32.

#include "Kernel/zCTBuffer.h"
#include "Math/zCFloatQuantizer.h"
#include "Math/zCVec3.h"

template <class t_Vec>
struct zSTVecAxes;

template <>
struct zSTVecAxes<zCVec2>
{
    static constexpr zUInt c_uCount = 2;
    static float Get(const zCVec2& a_rv2Val, zUInt a_uAxis) { return a_uAxis == 0 ? a_rv2Val.m_fX : a_rv2Val.m_fY; }
    static void Set(zCVec2& a_rv2Val, zUInt a_uAxis, float a_fVal)
    {
        (a_uAxis == 0 ? a_rv2Val.m_fX : a_rv2Val.m_fY) = a_fVal;
    }
};

template <>
struct zSTVecAxes<zCVec3>
{
    static constexpr zUInt c_uCount = 3;
    static float Get(const zCVec3& a_rv3Val, zUInt a_uAxis) { return (&a_rv3Val.m_fX)[a_uAxis]; }
    static void Set(zCVec3& a_rv3Val, zUInt a_uAxis, float a_fVal) { (&a_rv3Val.m_fX)[a_uAxis] = a_fVal; }
};

// One calibration per axis, in axis order.
template <class t_Vec>
class zCTVecQuantizerCalibration
{
public:
    using zSAxes = zSTVecAxes<t_Vec>;

    // Empty on every axis.
    zCTVecQuantizerCalibration() = default;
    zCTVecQuantizerCalibration(const t_Vec& a_rMin, const t_Vec& a_rMax)
    {
        for (zUInt uAxis = 0; uAxis < zSAxes::c_uCount; ++uAxis)
            m_aAxes[uAxis].Set(zSAxes::Get(a_rMin, uAxis), zSAxes::Get(a_rMax, uAxis));
    }

    void Extend(const t_Vec& a_rVal)
    {
        for (zUInt uAxis = 0; uAxis < zSAxes::c_uCount; ++uAxis)
            m_aAxes[uAxis].Extend(zSAxes::Get(a_rVal, uAxis));
    }
    void Extend(const t_Vec* a_aVals, zUInt a_uCount)
    {
        for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
            Extend(a_aVals[uIndex]);
    }

    zCFloatQuantizerCalibration m_aAxes[zSAxes::c_uCount];
};

template <class t_Vec>
class zCTVecLinearQuantizer
{
public:
    using zSAxes = zSTVecAxes<t_Vec>;
    using zCCalibration = zCTVecQuantizerCalibration<t_Vec>;

    // One quantums count for every axis.
    void Set(const zCCalibration& a_rCalib, zUInt32 a_uQuantumsCount)
    {
        for (zUInt uAxis = 0; uAxis < zSAxes::c_uCount; ++uAxis)
            m_aAxes[uAxis].Set(a_rCalib.m_aAxes[uAxis], a_uQuantumsCount);
    }

    template <class T>
    void Quantize(const t_Vec& a_rVal, T* a_atCodes) const
    {
        for (zUInt uAxis = 0; uAxis < zSAxes::c_uCount; ++uAxis)
            a_atCodes[uAxis] = m_aAxes[uAxis].template QuantizeClamped<T>(zSAxes::Get(a_rVal, uAxis));
    }
    template <class T>
    t_Vec Dequantize(const T* a_atCodes) const
    {
        t_Vec oVal;
        for (zUInt uAxis = 0; uAxis < zSAxes::c_uCount; ++uAxis)
            zSAxes::Set(oVal, uAxis, m_aAxes[uAxis].Dequantize(zUInt32(a_atCodes[uAxis])));
        return oVal;
    }

    const zCFloatQuantizer& GetAxis(zUInt a_uAxis) const { return m_aAxes[a_uAxis]; }

    // Saves the buffer's vectors as codes of this quantizer, or reads them back
    // into the buffer, whose length the caller has set (it is not stored).
    template <class T>
    zCStatus SerializeQuantized(zISerializer& a_rSerializer, zCTBuffer<t_Vec>& a_rBuffer) const;
    // The same, the quantizer being fitted to the data and stored first; the
    // largest codes are 254, 65534 and 4294967294.
    template <class T>
    static zCStatus SerializeQuantizedAutoCalibrated(zISerializer& a_rSerializer, zCTBuffer<t_Vec>& a_rBuffer);
    // A version byte, then one float quantizer per axis.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

protected:
    zCFloatQuantizer m_aAxes[zSAxes::c_uCount];
};

using zCVec2QuantizerCalibration = zCTVecQuantizerCalibration<zCVec2>;
using zCVec3QuantizerCalibration = zCTVecQuantizerCalibration<zCVec3>;

class zCVec2LinearQuantizer : public zCTVecLinearQuantizer<zCVec2>
{
public:
    using zCTVecLinearQuantizer<zCVec2>::Set;
    void Set(const zCCalibration& a_rCalib, zUInt32 a_uQuantumsCountX, zUInt32 a_uQuantumsCountY)
    {
        m_aAxes[0].Set(a_rCalib.m_aAxes[0], a_uQuantumsCountX);
        m_aAxes[1].Set(a_rCalib.m_aAxes[1], a_uQuantumsCountY);
    }
    // Each axis gets the count that keeps its own rounding error within the given one.
    void SetForError(const zCCalibration& a_rCalib, float a_fError)
    {
        Set(a_rCalib, a_rCalib.m_aAxes[0].ComputeQuantumsCountForError(a_fError),
            a_rCalib.m_aAxes[1].ComputeQuantumsCountForError(a_fError));
    }
};

class zCVec3LinearQuantizer : public zCTVecLinearQuantizer<zCVec3>
{
};
