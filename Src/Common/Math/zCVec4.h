#pragma once

// Four floats, alignment 4: homogeneous points and the rows of a matrix product.

#include "Kernel/zTypes.h"

class zCVec4
{
public:
    constexpr zCVec4() = default;
    constexpr zCVec4(float a_fX, float a_fY, float a_fZ, float a_fW) : m_fX(a_fX), m_fY(a_fY), m_fZ(a_fZ), m_fW(a_fW) {}

    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fZ = 0.0f;
    float m_fW = 0.0f;
};

static_assert(sizeof(zCVec4) == 16 && alignof(zCVec4) == 4);
