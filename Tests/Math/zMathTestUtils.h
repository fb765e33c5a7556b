#pragma once

// Shared by the math tests: the reference library's headers, a seeded generator
// and comparisons under the engine's relative tolerance.

#include "Kernel/zStringFormat.h"
#include "Math/zCMatrix4.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zMathTest
{
// Every differential test draws from this fixed seed, so failures reproduce.
inline std::mt19937& GrabRandom()
{
    static std::mt19937 s_oRandom(20240611u);
    return s_oRandom;
}

inline float Uniform(float a_fMin, float a_fMax)
{
    return std::uniform_real_distribution<float>(a_fMin, a_fMax)(GrabRandom());
}

inline zCVec3 RandomVec3(float a_fMin = -10.0f, float a_fMax = 10.0f)
{
    return zCVec3(Uniform(a_fMin, a_fMax), Uniform(a_fMin, a_fMax), Uniform(a_fMin, a_fMax));
}

inline zCVec3 RandomUnitVec3()
{
    zCVec3 v3Val;
    do
        v3Val = RandomVec3(-1.0f, 1.0f);
    while (v3Val.GetSquaredNorm() < 0.01f || v3Val.GetSquaredNorm() > 1.0f);
    v3Val.Normalize();
    return v3Val;
}

inline zCQuaternion RandomRotation()
{
    return zCQuaternion(Uniform(-zCt::fPi, zCt::fPi), RandomUnitVec3());
}

// Same memory: the engine's row-vector matrix is GLM's column-major one.
inline glm::mat4 ToGlm(const zCMatrix4& a_rm4Val)
{
    return glm::make_mat4(a_rm4Val.m_afValues);
}

inline glm::vec3 ToGlm(const zCVec3& a_rv3Val)
{
    return glm::vec3(a_rv3Val.m_fX, a_rv3Val.m_fY, a_rv3Val.m_fZ);
}

inline glm::quat ToGlm(const zCQuaternion& a_rqVal)
{
    return glm::quat(a_rqVal.m_fW, a_rqVal.m_fX, a_rqVal.m_fY, a_rqVal.m_fZ);
}

// Strict test against the engine's relative tolerance of max(|a|, |b|, 1), scaled.
inline ::testing::AssertionResult NearRelative(float a_fVal, float a_fExpected, float a_fScale = 1.0f)
{
    const float fMagnitude = zMax(zMax(zAbs(a_fVal), zAbs(a_fExpected)), 1.0f);
    const float fTolerance = zComputeRelativeEpsilon(fMagnitude) * a_fScale;
    if (fTolerance > zAbs(a_fVal - a_fExpected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a_fVal << " vs " << a_fExpected << " (tolerance " << fTolerance << ")";
}

inline ::testing::AssertionResult NearRelative(const float* a_afVal, const float* a_afExpected, zUInt a_uCount,
                                               float a_fScale = 1.0f)
{
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
    {
        ::testing::AssertionResult oResult = NearRelative(a_afVal[uIndex], a_afExpected[uIndex], a_fScale);
        if (!oResult)
            return oResult << " at float " << uIndex;
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult NearAbsolute(const float* a_afVal, const float* a_afExpected, zUInt a_uCount,
                                               float a_fTolerance)
{
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
    {
        if (!(zAbs(a_afVal[uIndex] - a_afExpected[uIndex]) <= a_fTolerance))
            return ::testing::AssertionFailure() << a_afVal[uIndex] << " vs " << a_afExpected[uIndex] << " at float "
                                                 << uIndex << " (tolerance " << a_fTolerance << ")";
    }
    return ::testing::AssertionSuccess();
}

// q and -q are the same rotation: compare against whichever sign is closer.
inline ::testing::AssertionResult SameRotation(const zCQuaternion& a_rqVal, const glm::quat& a_rqExpected,
                                               float a_fTolerance)
{
    const float afVal[4] = {a_rqVal.m_fX, a_rqVal.m_fY, a_rqVal.m_fZ, a_rqVal.m_fW};
    const float fSign = (a_rqVal.m_fX * a_rqExpected.x + a_rqVal.m_fY * a_rqExpected.y + a_rqVal.m_fZ * a_rqExpected.z +
                         a_rqVal.m_fW * a_rqExpected.w) < 0.0f
                            ? -1.0f
                            : 1.0f;
    const float afExpected[4] = {fSign * a_rqExpected.x, fSign * a_rqExpected.y, fSign * a_rqExpected.z,
                                 fSign * a_rqExpected.w};
    return NearAbsolute(afVal, afExpected, 4, a_fTolerance);
}

template <class t_Char, class T>
std::basic_string<t_Char> Text(const T& a_rtVal)
{
    zCTString<t_Char> sOut;
    if constexpr (sizeof(t_Char) == 1)
        zStringFormat(sOut, "{0}", a_rtVal);
    else
        zStringFormat(sOut, L"{0}", a_rtVal);
    return sOut.GetBuffer();
}
} // namespace zMathTest
