// The serialize operations of the math module's quantizers, which need the
// serializer: each quantizer as a version byte and its own fields, unnamed, and
// buffers of vectors as one block of codes named "Buff".

#include "Kernel/zCTString.h"
#include "Kernel/zErrorStatus.h"
#include "Math/zCA16B15NormalQuantizer.h"
#include "Math/zCVecLinearQuantizer.h"
#include "Serialization/zMathSerialize.h"

namespace
{
constexpr const char* c_szBufferName = "Buff";

// The codes of a buffer: count vectors of the given number of axes.
template <class T>
class zCTCodeBlock
{
public:
    explicit zCTCodeBlock(zUInt a_uCount) { m_vtCodes.Resize(a_uCount); }

    T* Get() { return m_vtCodes.GetBuffer(); }
    zUInt GetLength() const { return m_vtCodes.GetLength(); }

    zCStatus Serialize(zISerializer& a_rSerializer)
    {
        if (a_rSerializer.Serialize(m_vtCodes.GetBuffer(), zUInt(m_vtCodes.GetLength() * sizeof(T)), c_szBufferName)
                .IsFailure())
            return _zAddErrorLine(zCODE_REF, a_rSerializer.IsSaving() ? "Error saving buffer" : "Error loading buffer");
        return zSuccess;
    }

private:
    zCTVector<T> m_vtCodes;
};

// A code above the largest one of its axis can only come from broken data.
template <class t_Vec, class T>
zCStatus _CheckCodes(const zCTVecLinearQuantizer<t_Vec>& a_rQuantizer, zCTCodeBlock<T>& a_rCodes)
{
    constexpr zUInt uAxes = zSTVecAxes<t_Vec>::c_uCount;
    for (zUInt uIndex = 0; uIndex < a_rCodes.GetLength(); ++uIndex)
    {
        const zUInt32 uValMax = a_rQuantizer.GetAxis(uIndex % uAxes).GetValMax();
        if (zUInt32(a_rCodes.Get()[uIndex]) > uValMax) [[unlikely]]
            return _zStartError(zCODE_REF, zCTString<char>("Quantized code {0} above the largest code {1} of its axis",
                                                           zUInt32(a_rCodes.Get()[uIndex]), uValMax));
    }
    return zSuccess;
}

// Saving quantizes the buffer into the block, loading dequantizes the block into
// the buffer (whose length the caller has set).
template <class t_Vec, class T>
zCStatus _SerializeCodes(zISerializer& a_rSerializer, const zCTVecLinearQuantizer<t_Vec>& a_rQuantizer,
                         zCTBuffer<t_Vec>& a_rBuffer)
{
    constexpr zUInt uAxes = zSTVecAxes<t_Vec>::c_uCount;
    // The block's size in bytes is a 32-bit count.
    if (zUInt64(a_rBuffer.GetLength()) * uAxes * sizeof(T) > zCt::uMax) [[unlikely]]
        return _zStartError(zCODE_REF, zCTString<char>("A buffer of {0} vectors is too large for one block of codes",
                                                       a_rBuffer.GetLength()));
    zCTCodeBlock<T> oCodes(a_rBuffer.GetLength() * uAxes);
    if (a_rSerializer.IsSaving())
        for (zUInt uIndex = 0; uIndex < a_rBuffer.GetLength(); ++uIndex)
            a_rQuantizer.template Quantize<T>(a_rBuffer[uIndex], oCodes.Get() + uIndex * uAxes);
    if (oCodes.Serialize(a_rSerializer).IsFailure())
        return zFailure;
    if (a_rSerializer.IsSaving())
        return zSuccess;
    if (_CheckCodes(a_rQuantizer, oCodes).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading buffer");
    for (zUInt uIndex = 0; uIndex < a_rBuffer.GetLength(); ++uIndex)
        a_rBuffer[uIndex] = a_rQuantizer.template Dequantize<T>(oCodes.Get() + uIndex * uAxes);
    return zSuccess;
}

// The quantums count of a code type: every code it holds but the largest.
template <class T>
constexpr zUInt32 c_uAutoCalibratedQuantumsCount = zUInt32(T(~T(0)));
} // namespace

zCStatus zCFloatQuantizer::Serialize(zISerializer& a_rSerializer, const char*)
{
    zUInt8 u8Version = 0;
    float fRangeMin = m_fRangeMin;
    float fRangeMax = m_fRangeMax;
    zUInt32 uValMax = m_uValMax;
    if (_zSerializeUnnamed(a_rSerializer, zCODE_REF, u8Version, fRangeMin, fRangeMax, uValMax).IsFailure())
    {
        // The fields read before the failure are kept; the steps are not rebuilt.
        m_fRangeMin = fRangeMin;
        m_fRangeMax = fRangeMax;
        m_uValMax = uValMax;
        return zFailure;
    }
    if (a_rSerializer.IsLoading())
        _SetRangeAndValMax(fRangeMin, fRangeMax, uValMax);
    return zSuccess;
}

template <class t_Vec>
zCStatus zCTVecLinearQuantizer<t_Vec>::Serialize(zISerializer& a_rSerializer, const char*)
{
    zUInt8 u8Version = 0;
    if (_zSerializeUnnamed(a_rSerializer, zCODE_REF, u8Version).IsFailure())
        return zFailure;
    for (zCFloatQuantizer& rAxis : m_aAxes)
        if (rAxis.Serialize(a_rSerializer, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    return zSuccess;
}

template <class t_Vec>
template <class T>
zCStatus zCTVecLinearQuantizer<t_Vec>::SerializeQuantized(zISerializer& a_rSerializer,
                                                          zCTBuffer<t_Vec>& a_rBuffer) const
{
    return _SerializeCodes<t_Vec, T>(a_rSerializer, *this, a_rBuffer);
}

template <class t_Vec>
template <class T>
zCStatus zCTVecLinearQuantizer<t_Vec>::SerializeQuantizedAutoCalibrated(zISerializer& a_rSerializer,
                                                                        zCTBuffer<t_Vec>& a_rBuffer)
{
    zCTVecLinearQuantizer oQuantizer;
    // An empty buffer has no range: its quantizer stays all zero.
    if (a_rSerializer.IsSaving() && a_rBuffer.IsNotEmpty())
    {
        zCCalibration oCalibration;
        oCalibration.Extend(a_rBuffer.GetBuffer(), a_rBuffer.GetLength());
        oQuantizer.Set(oCalibration, c_uAutoCalibratedQuantumsCount<T>);
    }
    if (oQuantizer.Serialize(a_rSerializer, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    return _SerializeCodes<t_Vec, T>(a_rSerializer, oQuantizer, a_rBuffer);
}

#define _zINSTANTIATE_VEC_QUANTIZER(t_Vec)                                                                             \
    template zCStatus zCTVecLinearQuantizer<t_Vec>::Serialize(zISerializer&, const char*);                             \
    template zCStatus zCTVecLinearQuantizer<t_Vec>::SerializeQuantized<zUInt8>(zISerializer&, zCTBuffer<t_Vec>&)       \
        const;                                                                                                         \
    template zCStatus zCTVecLinearQuantizer<t_Vec>::SerializeQuantized<zUInt16>(zISerializer&, zCTBuffer<t_Vec>&)      \
        const;                                                                                                         \
    template zCStatus zCTVecLinearQuantizer<t_Vec>::SerializeQuantized<zUInt32>(zISerializer&, zCTBuffer<t_Vec>&)      \
        const;                                                                                                         \
    template zCStatus zCTVecLinearQuantizer<t_Vec>::SerializeQuantizedAutoCalibrated<zUInt8>(zISerializer&,            \
                                                                                             zCTBuffer<t_Vec>&);       \
    template zCStatus zCTVecLinearQuantizer<t_Vec>::SerializeQuantizedAutoCalibrated<zUInt16>(zISerializer&,           \
                                                                                              zCTBuffer<t_Vec>&);      \
    template zCStatus zCTVecLinearQuantizer<t_Vec>::SerializeQuantizedAutoCalibrated<zUInt32>(zISerializer&,           \
                                                                                              zCTBuffer<t_Vec>&);

_zINSTANTIATE_VEC_QUANTIZER(zCVec2) _zINSTANTIATE_VEC_QUANTIZER(zCVec3)

    zCStatus zCA16B15NormalQuantizer::Serialize(zISerializer& a_rSerializer, const char*)
{
    zUInt8 u8Version = 0;
    zUInt8 u8AComponent = zUInt8(m_uAComponent);
    zUInt8 u8BComponent = zUInt8(m_uBComponent);
    if (_zSerializeUnnamed(a_rSerializer, zCODE_REF, u8Version, u8AComponent, u8BComponent).IsFailure())
        return zFailure;
    if (a_rSerializer.IsSaving())
        return zSuccess;
    // Indices from a file are data: a pair that names no C component is refused.
    if (u8AComponent >= 3 || u8BComponent >= 3 || u8AComponent == u8BComponent) [[unlikely]]
        return _zStartError(zCODE_REF, zCTString<char>("Normal quantizer components {0} and {1} are not two of x, y, z",
                                                       zUInt32(u8AComponent), zUInt32(u8BComponent)));
    Set(u8AComponent, u8BComponent);
    return zSuccess;
}
