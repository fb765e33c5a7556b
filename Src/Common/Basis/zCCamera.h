#pragma once

// One point of view: a look-at camera (position, look-at point, required up) or a
// custom view matrix, a vertical field of view or an orthographic size, near and
// far distances, an optional aspect ratio and the fog and clear settings. Every
// matrix and direction is computed when asked for, never cached; the camera looks
// along its local -Z axis, with +X to the right and +Y up. A plain value: copies
// member by member and owns nothing.
//
// Degenerate cameras (the position on the look-at point, the up along the view,
// near equal to far, an empty viewport) still give finite matrices and directions.

#include "Basis/zCFogSettings.h"
#include "Math/zCMatrix4.h"
#include "Math/zCUInt2.h"

class zCFrustum;
class zCImRenderer;

// The colour the picture is cleared to.
class zCClearSettings
{
    zMETA_VALUE_CLASS(zCClearSettings, zCNullClass, 71758212) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCColor m_cClearColor = zCColor(0.0f, 0.0f, 0.0f, 0.0f);
};

// What ComputeMatrices fills: mask bit 1 the view-projection, bit 2 its inverse;
// the viewport fields only through ComputeMatricesAndViewport.
struct zSCameraMatrices
{
    zUInt32 m_uMask = 0;
    zCMatrix4 m_m4ViewProjection;
    zCMatrix4 m_m4InverseViewProjection;
    float m_fViewportWidth = 0.0f;
    float m_fViewportHeight = 0.0f;
    float m_fInvViewportWidth = 0.0f;
    float m_fInvViewportHeight = 0.0f;
};
static_assert(sizeof(zSCameraMatrices) == 4 + 2 * 64 + 4 * 4);

class zCCamera
{
    zMETA_CLASS(zCCamera, zCNullClass, 5775) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    virtual zUInt32 GetMetaClassId() const { return GetMetaClass().GetId(); }
    virtual ~zCCamera() = default;

    static constexpr zUInt32 c_uMaskViewProjection = 1;
    static constexpr zUInt32 c_uMaskInverseViewProjection = 2;

    // At (10, 10, 10) looking at the origin.
    zCCamera();
    zCCamera(const zCCamera&) = default;
    zCCamera& operator=(const zCCamera&) = default;

    // Each asserts a finite value (the value is stored all the same when the
    // assertion lets the program go on) and returns to look-at mode.
    void SetPos(const zCVec3& a_rPos);
    void SetLookAt(const zCVec3& a_rLookAt);
    void SetRequiredUp(const zCVec3& a_rUp);
    // Assert a finite value; neither checks that near is positive or below far.
    void SetNear(float a_fNear);
    void SetFar(float a_fFar);
    // Degrees, unchecked.
    void SetFov(float a_fFov) { m_fFov = a_fFov; }
    // Custom mode until the camera is placed again.
    void SetViewMatrix(const zCMatrix4& a_rm4View);
    const zCVec3& GetPos() const { return m_v3Pos; }

    // Unit vector from the position to the look-at point, or (0, 0, 1) closer than sqrt(1e-7).
    zCVec3& ComputeDirection(zCVec3& a_rv3Out) const;
    // The camera's left: normalise(up x direction) with the required up, else with
    // the last computed up, else (1, 0, 0).
    zCVec3& ComputeSideAxis(zCVec3& a_rv3Out) const;
    // The side axis on the ground plane, renormalised; (1, 0, 0) when it has no
    // horizontal part.
    zCVec3& ComputeHorizontalSideAxis(zCVec3& a_rv3Out) const;
    // The direction on the ground plane, renormalised; (0, 0, 1) when it has no
    // horizontal part.
    zCVec3& ComputeHorizontalDirection(zCVec3& a_rv3Out) const;

    // Camera to world; records its second row as the last computed up.
    zCMatrix4& ComputeWorldMatrix(zCMatrix4& a_rm4Out) const;
    // World to camera: the custom matrix, else the inverse of the world matrix.
    zCMatrix4& ComputeViewMatrix(zCMatrix4& a_rm4Out) const;
    // With a_bClampFarToFog and the fog enabled, the far distance is at most the fog's.
    zCMatrix4& ComputeProjectionMatrix(const zCUInt2& a_ru2Viewport, zCMatrix4& a_rm4Out, bool a_bClampFarToFog) const;
    // View, then projection (far never clamped).
    zCMatrix4& ComputeViewProjectionMatrix(const zCUInt2& a_ru2Viewport, zCMatrix4& a_rm4Out) const;
    zCMatrix4& ComputeInverseProjectionMatrix(const zCUInt2& a_ru2Viewport, zCMatrix4& a_rm4Out) const;
    // Inverse projection, then world: clip space back to the world.
    zCMatrix4& ComputeInverseViewProjectionMatrix(const zCUInt2& a_ru2Viewport, zCMatrix4& a_rm4Out) const;
    // Stores the mask; fills the matrices it names (1, 2 or 3), none for any other mask.
    void ComputeMatrices(zSCameraMatrices& a_rOut, const zCUInt2& a_ru2Viewport, zUInt32 a_uMask) const;
    // ComputeMatrices, then the viewport size and its reciprocals.
    void ComputeMatricesAndViewport(zSCameraMatrices& a_rOut, const zCUInt2& a_ru2Viewport, zUInt32 a_uMask) const;
    // The six planes of the view-projection matrix.
    void ComputeFrustum(zCFrustum& a_rOut, const zCUInt2& a_ru2Viewport) const;

    // A line one metre along the direction, a line to the look-at point and, when
    // the two points are apart, the view volume at 16/9.
    void DebugDraw(const zCImRenderer& a_rRenderer) const;

    zCVec3 m_v3LookAt;
    zCVec3 m_v3Pos = zCVec3(10.0f, 10.0f, 10.0f);
    zCVec3 m_v3RequiredUp = zCVec3(0.0f, 1.0f, 0.0f);
    // Row 1 of the latest world matrix: the side axis falls back on it.
    mutable zCVec3 m_v3LastComputedUp;
    float m_fFov = 70.0f; // vertical, degrees
    float m_fNear = 0.1f;
    float m_fFar = 5000.0f;
    zCFogSettings m_oFogSettings;
    zCClearSettings m_oClearSettings;
    zCMatrix4 m_m4CustomView;
    bool m_bCustomView = false;
    bool m_bOrthographic = false;
    float m_fOrthographicSize = 50.0f; // full height of the view volume, metres
    float m_fAspectRatio = 0.0f;       // width / height; 0: the viewport's

private:
    // The elements of a projection that are not always 0: [0], [5], [10], [11], [14], [15].
    struct zSProjection
    {
        void Get(zCMatrix4& a_rm4Out) const;
        // The view, then this projection; out may be the view.
        void MulAfter(const zCMatrix4& a_rm4View, zCMatrix4& a_rm4Out) const;

        float m_f0, m_f5, m_f10, m_f11, m_f14, m_f15;
    };

    // Right, up and back: rows 0 to 2 of the world matrix in look-at mode. False,
    // with the identity axes and the last computed up left alone, when the camera is
    // on its look-at point.
    bool _ComputeLookAtAxes(zCVec3& a_rv3Right, zCVec3& a_rv3Up, zCVec3& a_rv3Back) const;
    float _ComputeAspectRatio(const zCUInt2& a_ru2Viewport) const;
    // The projection with the far distance given.
    zSProjection _ComputeProjection(const zCUInt2& a_ru2Viewport, float a_fFar) const;
};

// The up vector of a camera at the position looking at the point when rolled by
// the angle (radians) about its view direction, starting from the world up; a
// positive angle turns it toward the camera's right. (0, 1, 0) for a roll of 0.
zCVec3 zComputeRolledUpVector(float a_fRoll, const zCVec3& a_rv3Pos, const zCVec3& a_rv3LookAt);

// The up vector rolled by the angle about the direction F (a unit vector):
// B cos(a) - A sin(a) with A = up x F and B = F x A, both normalised; fixed axes
// stand in where up lies along F.
zCVec3 zRollUpAboutDirection(const zCVec3& a_rv3Up, const zCVec3& a_rv3Direction, float a_fAngle);
