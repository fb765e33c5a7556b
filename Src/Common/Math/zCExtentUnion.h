#pragma once

// One simple local volume chosen by kind, centred on the origin of its owner's
// frame (Y up). Every kind keeps its own dimensions side by side, so switching
// the kind and back restores the earlier values. A plain value: copied member by
// member, no virtual operations.

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zEnumStruct.h"
#include "Math/zCVec3.h"

class zCBox3;
class zCImDrawOpt;
class zCImRenderer;
class zCMatrix4;
class zCRandom;

struct zSExtent
{
    enum EType : zInt32
    {
        Box,
        Sphere,
        Cylinder,
        Cone,
        Capsule,
        _Count
    };

    static const zCTStrLiteral<char>& GetName(zUInt a_uVal);
};

class zCExtentUnion
{
public:
    // A box of half-extent (1, 1, 1).
    zCExtentUnion() = default;
    zCExtentUnion(const zCExtentUnion&) = default;
    zCExtentUnion& operator=(const zCExtentUnion&) = default;
    explicit zCExtentUnion(const zCVec3& a_v3BoxHalfExtent) : m_v3BoxHalfExtent(a_v3BoxHalfExtent) {}
    explicit zCExtentUnion(float a_fSphereRadius);
    // Cylinder (radius, half height) or capsule (radius, height): both take two
    // floats, so the kind tells them apart.
    zCExtentUnion(zSExtent::EType a_eType, float a_fRadius, float a_fHeight);

    zSExtent::EType GetType() const { return m_eType; }

    // Set the kind and its dimensions, unchecked.
    void SetBox(const zCVec3& a_v3HalfExtent);
    void SetSphere(float a_fRadius);
    void SetCylinder(float a_fRadius, float a_fHalfHeight);
    void SetCone(float a_fHalfAngle, float a_fHalfHeight);
    void SetCapsule(float a_fRadius, float a_fHeight);

    // Accessors of one kind's dimensions; each asserts the kind, the setters also
    // non-negative values.
    const zCVec3& GetBoxHalfExtent() const;
    void SetBoxHalfExtent(const zCVec3& a_v3Val);
    float GetSphereRadius() const;
    void SetSphereRadius(float a_fVal);
    float GetCylinderRadius() const;
    void SetCylinderRadius(float a_fVal);
    float GetCylinderHalfHeight() const;
    void SetCylinderHalfHeight(float a_fVal);
    float GetConeHalfAngle() const;
    void SetConeHalfAngle(float a_fVal);
    float GetConeHalfHeight() const;
    void SetConeHalfHeight(float a_fVal);
    float GetCapsuleRadius() const;
    void SetCapsuleRadius(float a_fVal);
    float GetCapsuleHeight() const;
    void SetCapsuleHeight(float a_fVal);

    // The cone's base radius: tan(half angle) * 2 * half height.
    float GetConeRadius() const;
    // Half the size along Y.
    float GetHalfHeight() const;

    // Local points. Capsules are never inside; box faces are outside, sphere
    // surfaces inside.
    bool IsPointInside(const zCVec3& a_v3Point) const;
    bool IsPointInside(const zCVec3& a_v3Point, float a_fMargin) const;
    // The world point projected on the transform's (orthonormal) axis rows.
    bool IsPointInside(const zCVec3& a_v3World, const zCMatrix4& a_rTransform) const;

    // Depth, positive inside, with the outward normal of the nearest face; a
    // capsule gives 0 and leaves the normal unchanged.
    float ComputePenetrationAndNormal(const zCVec3& a_v3Point, zCVec3& a_rv3NormalOut) const;
    float ComputePenetration(const zCVec3& a_v3Point) const;

    // The nearest point of the volume (grown by the margin); cones and capsules
    // leave the output unwritten.
    void ClampPoint(zCVec3& a_rv3Out, const zCVec3& a_rv3In) const;
    void ClampPoint(zCVec3& a_rv3Out, const zCVec3& a_rv3In, float a_fMargin) const;

    // Cones and capsules neither advance the generator nor write the output.
    void ComputeRandomPointInside(zCVec3& a_rv3Out, zCRandom& a_rRandom) const;
    void ComputeRandomPointInside(zCVec3& a_rv3Out, zCRandom& a_rRandom, float a_fMargin) const;

    // Boxes and spheres only; the hit is the entry point nearer to a.
    bool IntersectSegment(const zCVec3& a_v3A, const zCVec3& a_v3B, zCVec3* a_pHitOut) const;

    void ComputeLocalBox(zCBox3& a_rBox) const;
    void AddToBox(zCBox3& a_rBox) const;
    void AddToBox(zCBox3& a_rBox, const zCMatrix4& a_rTransform) const;

    // The margin may be negative; no dimension goes below 0. Cones are unchanged.
    void Inflate(float a_fMargin);
    void Scale(const zCVec3& a_v3Scale);

    void DebugDraw3d(const zCImRenderer& a_rRenderer, const zCMatrix4& a_rTransform,
                     const zCImDrawOpt& a_rOptions) const;
    // The footprint in the local XZ plane.
    void DebugDrawXZ(const zCImRenderer& a_rRenderer, const zCMatrix4& a_rTransform,
                     const zCImDrawOpt& a_rOptions) const;
    void DebugDraw(const zCImRenderer& a_rRenderer, const zCMatrix4& a_rTransform, const zCImDrawOpt& a_rOptions,
                   bool a_b3d) const;

private:
    // Sphere and cylinder radii with the margin, the generator's draws shared by both forms.
    void _ClampPoint(zCVec3& a_rv3Out, const zCVec3& a_rv3In, float a_fMargin) const;
    void _ComputeRandomPointInside(zCVec3& a_rv3Out, zCRandom& a_rRandom, float a_fMargin,
                                   float a_fRadiusExponent) const;

    zCVec3 m_v3BoxHalfExtent = zCVec3::UnitAll;
    float m_fSphereRadius = 0.0f;
    float m_fCylinderRadius = 0.0f;
    float m_fCylinderHalfHeight = 0.0f;
    float m_fConeHalfAngle = 0.0f;
    float m_fConeHalfHeight = 0.0f;
    float m_fCapsuleRadius = 0.0f;
    float m_fCapsuleHeight = 0.0f;
    zSExtent::EType m_eType = zSExtent::Box;
};

static_assert(sizeof(zCExtentUnion) == 44);
