#pragma once

// Random shape configurations for the intersection oracles: a fixed seed, and a
// mixture of general, far-from-origin, degenerate and touching cases.

#include "Math/zCVec3.h"

#include <random>

namespace zShapeTest
{
class zCRandom
{
public:
    explicit zCRandom(zUInt32 a_uSeed) : m_oEngine(a_uSeed) {}

    float Uniform(float a_fMin, float a_fMax)
    {
        return std::uniform_real_distribution<float>(a_fMin, a_fMax)(m_oEngine);
    }
    zUInt Index(zUInt a_uCount) { return std::uniform_int_distribution<zUInt>(0, a_uCount - 1)(m_oEngine); }
    zCVec3 Vec3(float a_fMin, float a_fMax)
    {
        return zCVec3(Uniform(a_fMin, a_fMax), Uniform(a_fMin, a_fMax), Uniform(a_fMin, a_fMax));
    }
    zCVec3 UnitVec3()
    {
        zCVec3 v3Val;
        do
            v3Val = Vec3(-1.0f, 1.0f);
        while (v3Val.GetSquaredNorm() < 0.01f || v3Val.GetSquaredNorm() > 1.0f);
        v3Val.Normalize();
        return v3Val;
    }
    // Near the origin, or up to 10 km away (then the tolerances scale with it).
    zCVec3 Origin() { return Index(4) == 0 ? Vec3(-1e4f, 1e4f) : zCVec3::Null; }

private:
    std::mt19937 m_oEngine;
};

// Double-precision helpers of the oracles.
struct zSDVec3
{
    double x, y, z;
    zSDVec3(double a_dX = 0, double a_dY = 0, double a_dZ = 0) : x(a_dX), y(a_dY), z(a_dZ) {}
    explicit zSDVec3(const zCVec3& a_rv3Val) : x(a_rv3Val.m_fX), y(a_rv3Val.m_fY), z(a_rv3Val.m_fZ) {}
    zSDVec3 operator+(const zSDVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    zSDVec3 operator-(const zSDVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    zSDVec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    double Dot(const zSDVec3& o) const { return x * o.x + y * o.y + z * o.z; }
    zSDVec3 Cross(const zSDVec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double Norm() const { return std::sqrt(Dot(*this)); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

// Distance from p to segment a-b, exactly in doubles.
inline double DistanceToSegment(const zSDVec3& a_rP, const zSDVec3& a_rA, const zSDVec3& a_rB)
{
    const zSDVec3 oDir = a_rB - a_rA;
    const double dLengthSq = oDir.Dot(oDir);
    double dT = dLengthSq > 0 ? (a_rP - a_rA).Dot(oDir) / dLengthSq : 0.0;
    dT = dT < 0 ? 0 : (dT > 1 ? 1 : dT);
    return (a_rP - (a_rA + oDir * dT)).Norm();
}
} // namespace zShapeTest
