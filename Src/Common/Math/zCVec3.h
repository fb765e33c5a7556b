#pragma once

// Three floats, 12 bytes, so that arrays of positions pack tightly. Y is up, +Z
// is forward (At) and the cross product is the right-handed one.

#include "Math/zCVec2.h"

#include <cmath>

class zCCylindrical;
class zCSpherical;

class zCVec3
{
public:
    static const zCVec3 Null;
    static const zCVec3 MinFloat; // no position set
    static const zCVec3 UnitX;
    static const zCVec3 UnitY;
    static const zCVec3 UnitZ;
    static const zCVec3 UnitAll;

    constexpr zCVec3() = default;
    constexpr zCVec3(float a_fX, float a_fY, float a_fZ) : m_fX(a_fX), m_fY(a_fY), m_fZ(a_fZ) {}
    // The Cartesian forms of polar coordinates (zCSpherical.h, zCCylindrical.h).
    explicit zCVec3(const zCSpherical& a_rSpherical);
    explicit zCVec3(const zCCylindrical& a_rCylindrical);

    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }
    float GetZ() const { return m_fZ; }
    void SetX(float a_fVal) { m_fX = a_fVal; }
    void SetY(float a_fVal) { m_fY = a_fVal; }
    void SetZ(float a_fVal) { m_fZ = a_fVal; }
    void SetAll(float a_fVal) { m_fX = m_fY = m_fZ = a_fVal; }
    // x and z from a 2D vector's x and y; y kept.
    void SetXZ(const zCVec2& a_rv2Val)
    {
        m_fX = a_rv2Val.m_fX;
        m_fZ = a_rv2Val.m_fY;
    }

    bool operator==(const zCVec3& a_rv3Val) const
    {
        return m_fX == a_rv3Val.m_fX && m_fY == a_rv3Val.m_fY && m_fZ == a_rv3Val.m_fZ;
    }
    bool operator!=(const zCVec3& a_rv3Val) const { return !(*this == a_rv3Val); }
    // True only when the relation holds for every component.
    bool operator>(const zCVec3& a_rv3Val) const
    {
        return m_fX > a_rv3Val.m_fX && m_fY > a_rv3Val.m_fY && m_fZ > a_rv3Val.m_fZ;
    }
    bool operator<(const zCVec3& a_rv3Val) const
    {
        return m_fX < a_rv3Val.m_fX && m_fY < a_rv3Val.m_fY && m_fZ < a_rv3Val.m_fZ;
    }
    bool operator>=(const zCVec3& a_rv3Val) const
    {
        return m_fX >= a_rv3Val.m_fX && m_fY >= a_rv3Val.m_fY && m_fZ >= a_rv3Val.m_fZ;
    }
    bool operator<=(const zCVec3& a_rv3Val) const
    {
        return m_fX <= a_rv3Val.m_fX && m_fY <= a_rv3Val.m_fY && m_fZ <= a_rv3Val.m_fZ;
    }

    zCVec3 operator+(const zCVec3& a_rv3Val) const
    {
        return zCVec3(m_fX + a_rv3Val.m_fX, m_fY + a_rv3Val.m_fY, m_fZ + a_rv3Val.m_fZ);
    }
    zCVec3& operator+=(const zCVec3& a_rv3Val)
    {
        m_fX += a_rv3Val.m_fX;
        m_fY += a_rv3Val.m_fY;
        m_fZ += a_rv3Val.m_fZ;
        return *this;
    }
    zCVec3 operator-(const zCVec3& a_rv3Val) const
    {
        return zCVec3(m_fX - a_rv3Val.m_fX, m_fY - a_rv3Val.m_fY, m_fZ - a_rv3Val.m_fZ);
    }
    zCVec3 operator*(float a_fScale) const { return zCVec3(m_fX * a_fScale, m_fY * a_fScale, m_fZ * a_fScale); }
    float Dot(const zCVec3& a_rv3Val) const
    {
        return m_fX * a_rv3Val.m_fX + m_fY * a_rv3Val.m_fY + m_fZ * a_rv3Val.m_fZ;
    }
    // A quarter turn about Y with the height dropped: (-z, 0, x).
    zCVec3 GetPerpendicularXZ() const { return zCVec3(-m_fZ, 0.0f, m_fX); }
    zCVec3 Cross(const zCVec3& a_rv3Val) const
    {
        return zCVec3(m_fY * a_rv3Val.m_fZ - m_fZ * a_rv3Val.m_fY, m_fZ * a_rv3Val.m_fX - m_fX * a_rv3Val.m_fZ,
                      m_fX * a_rv3Val.m_fY - m_fY * a_rv3Val.m_fX);
    }

    // this x (1, 0, 0) = (0, z, -y) into the output, answered; -y flips the sign
    // bit, so a y of 0 gives -0.
    zCVec3& CrossUnitX(zCVec3& a_rv3Out) const
    {
        a_rv3Out = zCVec3(0.0f, m_fZ, -m_fY);
        return a_rv3Out;
    }

    float GetSquaredNorm() const { return Dot(*this); }
    float GetNorm() const { return std::sqrt(GetSquaredNorm()); }
    // Squared length above zCt::fNormalizable3FloatEpsilon.
    bool IsNormalizable() const { return GetSquaredNorm() > zCt::fNormalizable3FloatEpsilon; }
    // Unit length within the squared tolerance 3e-6.
    bool IsNormalized() const { return zAbs(GetSquaredNorm() - 1.0f) <= zCt::fNormalizable3FloatEpsilon; }
    // The former length, or 0 and unchanged when not normalisable.
    float Normalize()
    {
        const float fLengthSq = GetSquaredNorm();
        if (!(fLengthSq > zCt::fNormalizable3FloatEpsilon))
            return 0.0f;
        const float fLength = std::sqrt(fLengthSq);
        *this = *this * (1.0f / fLength);
        return fLength;
    }
    bool NormalizeIfPossible() { return Normalize() != 0.0f; }
    bool SetLength(float a_fLength)
    {
        const float fLengthSq = GetSquaredNorm();
        if (!(fLengthSq > zCt::fNormalizable3FloatEpsilon))
            return false;
        *this = *this * (a_fLength / std::sqrt(fLengthSq));
        return true;
    }
    // Unit direction towards another point, or the fallback when closer than sqrt(zCt::fInvEpsilon).
    void GetDirectionTo(const zCVec3& a_rv3Other, const zCVec3& a_rv3Fallback, zCVec3& a_rv3Out) const;
    // The same without a fallback, for callers that know the points differ.
    static void GetUnitDirection(const zCVec3& a_rv3From, zCVec3& a_rv3Out, const zCVec3& a_rv3To);
    // Moves the current point towards the target by at most the step; true when it
    // has landed on the target (also when the two were closer than 1e-12).
    static bool StepTowards(zCVec3& a_rv3Current, const zCVec3& a_rv3Target, float a_fStep);
    // Every component within the tolerance and the distance within it too.
    bool IsWithinDistance(const zCVec3& a_rv3Other, float a_fTolerance) const;

    // Parameter of p projected on segment a-b, clamped to [0, 1]; 0 for a zero-length segment.
    static float ComputeSegmentLerp(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3P);
    // 0: out = a, 1: out = b, 2: a point strictly between.
    static zUInt GetNearestPointOnSegment(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3P,
                                          zCVec3& a_rv3Out);

    // True when this point was at or beyond the radius and has been moved onto the sphere.
    bool ClampInsideSphere(const zCVec3& a_rv3Centre, float a_fRadius);
    // True when this point was inside and has been moved onto the sphere; a point at
    // the centre goes straight up.
    bool PushOutsideSphere(const zCVec3& a_rv3Centre, float a_fRadius);

    bool IsParallelTo(const zCVec3& a_rv3Other) const;
    bool IsParallelTo(const zCVec3& a_rv3Other, float a_fTolerance) const;
    bool IsOrthogonalTo(const zCVec3& a_rv3Other) const;
    bool IsOrthogonalTo(const zCVec3& a_rv3Other, float a_fTolerance) const;
    bool IsAxisAligned() const;
    bool IsAxisAligned(float a_fTolerance) const;
    // Along Y (resp. X, Z), in either direction.
    bool IsVertical() const;
    bool IsAlongX() const;
    bool IsAlongZ() const;

    static bool IsNormalizedBasis(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3C);
    static bool IsOrthogonalBasis(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3C);
    static bool IsOrthogonalBasis(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3C, float a_fTolerance);
    static bool IsOrthonormalBasis(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3C);

    // Frames from two directions. a and b must not be parallel for the unsafe forms,
    // which then give zero axes.
    static void ComputeBasisAxes(const zCVec3& a_rv3A, const zCVec3& a_rv3B, zCVec3& a_rv3U, zCVec3& a_rv3V);
    static void ComputeBasisAxesSafe(const zCVec3& a_rv3A, const zCVec3& a_rv3B, zCVec3& a_rv3U, zCVec3& a_rv3V);
    static void ComputeBasisAxesOpposite(const zCVec3& a_rv3A, const zCVec3& a_rv3B, zCVec3& a_rv3U, zCVec3& a_rv3V);

    // Magnitude bits of one source, sign bit of the other, per component.
    static void CopySign(zCVec3& a_rv3Out, const zCVec3& a_rv3SignSource, const zCVec3& a_rv3MagnitudeSource);
    void CopySignFrom(const zCVec3& a_rv3SignSource) { CopySign(*this, a_rv3SignSource, *this); }

    float GetMinAbsComponent() const;
    float GetMaxAbsComponent() const;
    float GetMaxSquaredComponent() const;
    // 0, 1 or 2; on ties the lower index wins.
    zUInt GetMinComponentIndex() const;
    zUInt GetMaxComponentIndex() const;

    // A random point within the radius, drawn by zCSpherical::DrawRandom.
    void SetRandomSpherical(zUInt32& a_ruSeed, float a_fRadiusMax);

    static void SmoothTowards(zCVec3& a_rv3Out, const zCVec3& a_rv3Current, const zCVec3& a_rv3Target,
                              const zCVec3& a_rv3Rates, float a_fDeltaTime, float a_fSnapDistance);
    static void SmoothTowards(zCVec3& a_rv3Out, const zCVec3& a_rv3Current, const zCVec3& a_rv3Target, float a_fRate,
                              float a_fDeltaTime, float a_fSnapDistance);

    // "[x|y|z]"; ToString replaces the string's text, AppendToString adds to it.
    template <class t_Char>
    void ToString(zCTString<t_Char>& a_rsOut) const;
    template <class t_Char>
    void AppendToString(zCTString<t_Char>& a_rsOut) const;

    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fZ = 0.0f;
};

static_assert(sizeof(zCVec3) == 12 && alignof(zCVec3) == 4);

// Every component finite.
inline bool zVec3IsValid(const zCVec3& a_rv3Val)
{
    return zFloatIsValid(a_rv3Val.m_fX) && zFloatIsValid(a_rv3Val.m_fY) && zFloatIsValid(a_rv3Val.m_fZ);
}

// normal = normalised(b x a), binormal = a x normal: with a a unit At and b an up
// vector, the X and Y axes of the frame built from them.
void zComputeNormalAndBinormal(zCVec3& a_rv3Normal, zCVec3& a_rv3Binormal, const zCVec3& a_rv3A, const zCVec3& a_rv3B);

// Appends the text form of three floats, "[x|y|z]".
template <class t_Char>
void zAppendVec3Text(zCTString<t_Char>& a_rsOut, float a_fX, float a_fY, float a_fZ);

zMATH_DECLARE_FORMAT(zCVec3, _zStringFormatVec3);

inline zCVec2::zCVec2(const zCVec3& a_rv3Val) : m_fX(a_rv3Val.m_fX), m_fY(a_rv3Val.m_fZ)
{
}

inline bool zCVec2::operator==(const zCVec3& a_rv3Val) const
{
    return m_fX == a_rv3Val.m_fX && m_fY == a_rv3Val.m_fZ;
}

template <class t_Char>
void zCVec3::ToString(zCTString<t_Char>& a_rsOut) const
{
    a_rsOut.Clear();
    AppendToString(a_rsOut);
}

template <class t_Char>
void zCVec3::AppendToString(zCTString<t_Char>& a_rsOut) const
{
    zAppendVec3Text(a_rsOut, m_fX, m_fY, m_fZ);
}
