#pragma once

// The register-width 3D vector: x, y, z in the first three of four float lanes,
// for data processed four lanes at a time. Every setter rewrites the whole 16-byte
// value and keeps the fourth lane, which carries no component.

#include "Math/zCVec2.h"
#include "Math/zV4.h"

class alignas(16) zCVec3f
{
public:
    zCVec3f() : m_v4Lanes(_mm_setzero_ps()) {}
    zCVec3f(float a_fX, float a_fY, float a_fZ) : m_v4Lanes(_mm_setr_ps(a_fX, a_fY, a_fZ, 0.0f)) {}

    float _GetX() const { return zGetFirstLaneV4(m_v4Lanes); }
    float _GetY() const { return _mm_cvtss_f32(_mm_shuffle_ps(m_v4Lanes, m_v4Lanes, _MM_SHUFFLE(1, 1, 1, 1))); }
    float _GetZ() const { return _mm_cvtss_f32(_mm_shuffle_ps(m_v4Lanes, m_v4Lanes, _MM_SHUFFLE(2, 2, 2, 2))); }
    void _SetX(float a_fVal) { _SetLane<0>(a_fVal); }
    void _SetY(float a_fVal) { _SetLane<1>(a_fVal); }
    void _SetZ(float a_fVal) { _SetLane<2>(a_fVal); }

    zCVec2 GetXZ() const { return zCVec2(_GetX(), _GetZ()); }
    zCVec2 GetXY() const { return zCVec2(_GetX(), _GetY()); }
    // x and z from a 2D vector's x and y; y and the fourth lane kept.
    void SetXZ(const zCVec2& a_rv2Val)
    {
        _SetX(a_rv2Val.m_fX);
        _SetZ(a_rv2Val.m_fY);
    }

private:
    template <zUInt t_uLane>
    void _SetLane(float a_fVal)
    {
        zV4 v4Val;
        zSplatV4(v4Val, a_fVal);
        zReplaceLaneV4<t_uLane>(m_v4Lanes, v4Val);
    }

    zV4 m_v4Lanes;
};

static_assert(sizeof(zCVec3f) == 16 && alignof(zCVec3f) == 16);

zMATH_DECLARE_FORMAT(zCVec3f, _zStringFormatVec3f);
