#pragma once

// The kinds of camera modifier. Each holds target values filled in by its owner
// and, at a weight w in (0, 1], moves the camera part of the way toward them,
// lerp(a, b, w) = (1 - w) a + w b, or adds a weighted offset. Position, look-at
// point and up always go through the camera's setters, so every kind returns the
// camera to look-at mode. F is the camera's direction (zCCamera::ComputeDirection).

#include "Basis/zICameraModifier.h"
#include "Reflection/zCTMetaAttribute.h"

// Blends position, look-at point, up and field of view toward its own; copies
// them at full weight.
class zCPositionCameraModifier : public zCCameraModifier
{
    zMETA_CLASS(zCPositionCameraModifier, zCCameraModifier, 115762287) public
        : void Apply(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight) override;
    // Takes the camera's position, look-at point, up and field of view.
    void SetFromCamera(const zCCamera& a_rCamera);

    zCVec3 m_v3Pos;
    zCVec3 m_v3LookAt;
    zCVec3 m_v3RequiredUp = zCVec3(0.0f, 1.0f, 0.0f);
    float m_fFov = 70.0f; // degrees
};

class zCNearFarCameraModifier : public zCCameraModifier
{
    zMETA_CLASS(zCNearFarCameraModifier, zCCameraModifier, 173020085) public
        : void Apply(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight) override;

    float m_fNear = 0.0f;
    float m_fFar = 0.0f;
};

// Sets the camera's fog flag at any weight; blends distances and colour only
// when the flag is set.
class zCFogCameraModifier : public zCCameraModifier
{
    zMETA_CLASS(zCFogCameraModifier, zCCameraModifier, 201973452) public
        : void Apply(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight) override;

    float m_fFogNear = 0.0f;
    float m_fFogFar = 0.0f;
    zCColor m_cFogColor = zCColor(1.0f, 1.0f, 1.0f, 1.0f);
    bool m_bFogEnabled = true;
};

// A weighted offset along the camera's right, F x right (down for an upright
// camera) and F; pitch and yaw turn the view about the position in world axes at
// full angle; the roll and the field-of-view change are weighted.
class zCTransformCameraModifier : public zCCameraModifier
{
    zMETA_CLASS(zCTransformCameraModifier, zCCameraModifier, 278149885) public
        : void Apply(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight) override;

    float m_fOffsetRight = 0.0f;
    float m_fOffsetDown = 0.0f;
    float m_fOffsetForward = 0.0f;
    float m_fPitch = 0.0f; // radians
    float m_fYaw = 0.0f;
    float m_fRoll = 0.0f;
    float m_fFovDelta = 0.0f; // degrees
};

// Shifts position and look-at point by the weighted offset, without turning.
class zCDecalCameraModifier : public zCCameraModifier
{
    zMETA_CLASS(zCDecalCameraModifier, zCCameraModifier, 115886478) public
        : void Apply(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight) override;

    zCVec3 m_v3Offset;
};

// Slides the camera toward the target: the look-at point moves, the offset from
// it to the position stays.
class zCPanToLookAtCameraModifier : public zCCameraModifier
{
    zMETA_CLASS(zCPanToLookAtCameraModifier, zCCameraModifier, 115486479) public
        : void Apply(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight) override;

    zCVec3 m_v3Target;
};

// Multiplies the distance to the look-at point by (1 - w + w zoom).
class zCZoomCameraModifier : public zCCameraModifier
{
    zMETA_CLASS(zCZoomCameraModifier, zCCameraModifier, 291480119) public
        : void Apply(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight) override;

    float m_fZoom = 1.0f;
};

class zCFovCameraModifier : public zCCameraModifier
{
    zMETA_CLASS(zCFovCameraModifier, zCCameraModifier, 293624293) public
        : void Apply(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight) override;

    float m_fFov = 70.0f; // degrees
};

// A smooth shake in the scene's total time: the math core's interpolated value
// noise per channel, the translation along the camera's own axes, the rotation in
// Euler angles (radians). Frequencies are lattice steps per second.
class zCNoiseCameraModifier : public zCCameraModifier
{
    zMETA_CLASS(zCNoiseCameraModifier, zCCameraModifier, 110886478) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    void Apply(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight) override;

    // The four vectors in member order, without version or names.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    zCVec3 m_v3TranslationAmplitudes;
    zCVec3 m_v3TranslationFrequencies;
    zCVec3 m_v3RotationAmplitudes;
    zCVec3 m_v3RotationFrequencies;
};

// A member of this type set from a variant takes the variant's values through the
// modifier's assignment; a variant of another type is reported and changes nothing.
template <>
class zCTMetaAttribute<zCNoiseCameraModifier> : public zIMetaAttribute
{
public:
    static zCTMetaAttribute* Create() { return new zCTMetaAttribute(); }
    void _SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                   zUInt32 a_uAspectIndex) const override;
};
