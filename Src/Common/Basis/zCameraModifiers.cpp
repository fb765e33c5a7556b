#include "Basis/zCameraModifiers.h"

#include "Math/zCPerlinNoise.h"
#include "Serialization/zSTSerialize.h"

namespace
{
template <class T>
T _Lerp(const T& a_rtFrom, const T& a_rtTo, float a_fWeight)
{
    return a_rtFrom * (1.0f - a_fWeight) + a_rtTo * a_fWeight;
}

void _Translate(zCCamera& a_rCamera, const zCVec3& a_rv3Offset)
{
    a_rCamera.SetPos(a_rCamera.GetPos() + a_rv3Offset);
    a_rCamera.SetLookAt(a_rCamera.m_v3LookAt + a_rv3Offset);
}

// Turns the view about the camera's position by the Euler rotation, in world axes.
void _TurnView(zCCamera& a_rCamera, const zCVec3& a_rv3Euler)
{
    zCMatrix4 m4Rotation;
    m4Rotation.SetRotationFromEuler(a_rv3Euler);
    const zCVec3 v3Pos = a_rCamera.GetPos();
    a_rCamera.SetLookAt(v3Pos + m4Rotation.TransformVector(a_rCamera.m_v3LookAt - v3Pos));
}

// Rolls the required up about the current view direction; a zero angle sets the
// up to itself, which still returns the camera to look-at mode.
void _Roll(zCCamera& a_rCamera, float a_fAngle)
{
    if (a_fAngle == 0.0f)
    {
        a_rCamera.SetRequiredUp(a_rCamera.m_v3RequiredUp);
        return;
    }
    zCVec3 v3Direction;
    a_rCamera.ComputeDirection(v3Direction);
    a_rCamera.SetRequiredUp(zRollUpAboutDirection(a_rCamera.m_v3RequiredUp, v3Direction, a_fAngle));
}
} // namespace

void zCPositionCameraModifier::Apply(const zSTime&, zCCamera& a_rCamera, float a_fWeight)
{
    if (a_fWeight == 0.0f)
        return;
    if (a_fWeight == 1.0f)
    {
        a_rCamera.SetPos(m_v3Pos);
        a_rCamera.SetLookAt(m_v3LookAt);
        a_rCamera.SetRequiredUp(m_v3RequiredUp);
        a_rCamera.m_fFov = m_fFov;
        return;
    }
    a_rCamera.SetPos(_Lerp(a_rCamera.GetPos(), m_v3Pos, a_fWeight));
    a_rCamera.SetLookAt(_Lerp(a_rCamera.m_v3LookAt, m_v3LookAt, a_fWeight));
    a_rCamera.SetRequiredUp(_Lerp(a_rCamera.m_v3RequiredUp, m_v3RequiredUp, a_fWeight));
    a_rCamera.m_fFov = _Lerp(a_rCamera.m_fFov, m_fFov, a_fWeight);
}

void zCPositionCameraModifier::SetFromCamera(const zCCamera& a_rCamera)
{
    m_v3Pos = a_rCamera.GetPos();
    m_v3LookAt = a_rCamera.m_v3LookAt;
    m_v3RequiredUp = a_rCamera.m_v3RequiredUp;
    m_fFov = a_rCamera.m_fFov;
}

void zCNearFarCameraModifier::Apply(const zSTime&, zCCamera& a_rCamera, float a_fWeight)
{
    a_rCamera.SetNear(_Lerp(a_rCamera.m_fNear, m_fNear, a_fWeight));
    a_rCamera.SetFar(_Lerp(a_rCamera.m_fFar, m_fFar, a_fWeight));
}

void zCFogCameraModifier::Apply(const zSTime&, zCCamera& a_rCamera, float a_fWeight)
{
    zCFogSettings& rFog = a_rCamera.m_oFogSettings;
    rFog.m_bEnabled = m_bFogEnabled;
    if (!m_bFogEnabled)
        return;
    rFog.m_fNear = _Lerp(rFog.m_fNear, m_fFogNear, a_fWeight);
    rFog.m_fFar = _Lerp(rFog.m_fFar, m_fFogFar, a_fWeight);
    rFog.m_cColor = zCColor::Lerp(rFog.m_cColor, m_cFogColor, a_fWeight);
}

void zCTransformCameraModifier::Apply(const zSTime&, zCCamera& a_rCamera, float a_fWeight)
{
    zCVec3 v3Side, v3Direction, v3Down;
    a_rCamera.ComputeSideAxis(v3Side);
    a_rCamera.ComputeDirection(v3Direction);
    const zCVec3 v3Right = v3Side * -1.0f;
    zMath::CrossNormalized(v3Direction, v3Right, zCVec3(0.0f, -1.0f, 0.0f), v3Down);
    _Translate(a_rCamera,
               (v3Right * m_fOffsetRight + v3Down * m_fOffsetDown + v3Direction * m_fOffsetForward) * a_fWeight);
    _TurnView(a_rCamera, zCVec3(m_fPitch, m_fYaw, 0.0f));
    _Roll(a_rCamera, m_fRoll * a_fWeight);
    a_rCamera.m_fFov += a_fWeight * m_fFovDelta;
}

void zCDecalCameraModifier::Apply(const zSTime&, zCCamera& a_rCamera, float a_fWeight)
{
    _Translate(a_rCamera, m_v3Offset * a_fWeight);
}

void zCPanToLookAtCameraModifier::Apply(const zSTime&, zCCamera& a_rCamera, float a_fWeight)
{
    const zCVec3 v3ToLookAt = a_rCamera.m_v3LookAt - a_rCamera.GetPos();
    a_rCamera.SetLookAt(_Lerp(a_rCamera.m_v3LookAt, m_v3Target, a_fWeight));
    a_rCamera.SetPos(a_rCamera.m_v3LookAt - v3ToLookAt);
}

void zCZoomCameraModifier::Apply(const zSTime&, zCCamera& a_rCamera, float a_fWeight)
{
    const zCVec3 v3ToLookAt = a_rCamera.m_v3LookAt - a_rCamera.GetPos();
    if (!(v3ToLookAt.GetNorm() > zCt::fInvEpsilon))
        return;
    a_rCamera.SetPos(a_rCamera.GetPos() + v3ToLookAt * (a_fWeight * (1.0f - m_fZoom)));
}

void zCFovCameraModifier::Apply(const zSTime&, zCCamera& a_rCamera, float a_fWeight)
{
    a_rCamera.m_fFov = _Lerp(a_rCamera.m_fFov, m_fFov, a_fWeight);
}

void zCNoiseCameraModifier::StaticConstructor(zCMetaClass&)
{
}

void zCNoiseCameraModifier::Apply(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight)
{
    const float fTime = a_rTime.m_fCurrentTime;
    zCMatrix4 m4World;
    a_rCamera.ComputeWorldMatrix(m4World);
    // The offsets keep the six channels apart.
    const zCVec3& v3Amplitudes = m_v3TranslationAmplitudes;
    const zCVec3& v3Frequencies = m_v3TranslationFrequencies;
    const float fX = zComputeInterpolatedNoise(fTime * v3Frequencies.m_fX + 50.0f) * v3Amplitudes.m_fX;
    const float fY = zComputeInterpolatedNoise(fTime * v3Frequencies.m_fY) * v3Amplitudes.m_fY;
    const float fZ = zComputeInterpolatedNoise(fTime * v3Frequencies.m_fZ + 10.0f) * v3Amplitudes.m_fZ;
    _Translate(a_rCamera, (m4World.GetRow3(0) * fX + m4World.GetRow3(1) * fY + m4World.GetRow3(2) * fZ) * a_fWeight);

    const zCVec3& v3Angles = m_v3RotationAmplitudes;
    const zCVec3& v3AngleFrequencies = m_v3RotationFrequencies;
    const zCVec3 v3Euler(zComputeInterpolatedNoise(fTime * v3AngleFrequencies.m_fX + 13.0f) * v3Angles.m_fX * a_fWeight,
                         zComputeInterpolatedNoise(fTime * v3AngleFrequencies.m_fY + 50.0f) * v3Angles.m_fY * a_fWeight,
                         zComputeInterpolatedNoise(fTime * v3AngleFrequencies.m_fZ + 131.0f) * v3Angles.m_fZ *
                             a_fWeight);
    _TurnView(a_rCamera, v3Euler);
    // The roll already carries the weight once; it is weighted again here.
    _Roll(a_rCamera, v3Euler.m_fZ != 0.0f ? v3Euler.m_fZ * a_fWeight : 0.0f);
}

zCStatus zCNoiseCameraModifier::Serialize(zISerializer& a_rSerializer, const char*)
{
    if (a_rSerializer.SerializeValue(m_v3TranslationAmplitudes, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_v3TranslationFrequencies, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_v3RotationAmplitudes, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_v3RotationFrequencies, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCTMetaAttribute<zCNoiseCameraModifier>::_SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32,
                                                        zUInt32) const
{
    const zIMetaType& rType = zGetMetaType<zCNoiseCameraModifier>();
    // The read reports a variant of another type; its value is never taken as a modifier.
    const void* pValue = a_rValue.GetCheckedValuePtr(rType);
    if (pValue == nullptr || !a_rValue.GetType().IsKindOf(rType))
        return;
    *reinterpret_cast<zCNoiseCameraModifier*>(static_cast<unsigned char*>(a_pObject) + m_u64Offset) =
        *static_cast<const zCNoiseCameraModifier*>(pValue);
}
