// The modifier kinds on a camera, the noise modifier's shake and storage, and the
// reflection records of the camera types.

#include "Basis/zCameraModifiers.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zUnits.h"
#include "Math/zCPerlinNoise.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zSTSerialize.h"
#include "Serialization/zSerializationTestScript.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace
{
const zSTime c_oTime(0.02f, 0.0f);

// Looks down -Z from the origin: right +X, up +Y, back +Z.
zCCamera _FrontCamera()
{
    zCCamera oCamera;
    oCamera.SetPos(zCVec3::Null);
    oCamera.SetLookAt(zCVec3(0, 0, -1));
    return oCamera;
}

zCVec3 _Direction(const zCCamera& a_rCamera)
{
    zCVec3 v3Direction;
    return a_rCamera.ComputeDirection(v3Direction);
}

std::string _TakeError()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return sText.GetBuffer();
}

// The noise the shake reproduces, written out: the lattice hash with the 1D seed
// (0), then the weights 1, 1 and 0.5 on i, i - 1 and i + 1.
float _Lattice(zInt32 a_iN)
{
    const zUInt32 uN = zUInt32(a_iN);
    const zUInt32 uM = (uN << 13) ^ uN;
    const zUInt32 uH = (uM * (uM * uM * 15731u + 789221u) - 771171059u) & 0x7FFFFFFFu;
    return float(1.0 - double(uH) / 1073741824.0);
}
float _Smoothed(zInt32 a_iN)
{
    return _Lattice(a_iN) + _Lattice(a_iN - 1) + 0.5f * _Lattice(a_iN + 1);
}

// Holds a noise modifier between two guards, as a reflected attribute.
class zCTestShakeHolder
{
    zMETA_VALUE_CLASS(zCTestShakeHolder, zCNullClass, 4400101) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        zMETA_ATTRIBUTE(4400102, m_oNoise);
    }

    zUInt64 m_uGuardBefore = 0x1111111111111111ull;
    zCNoiseCameraModifier m_oNoise;
    zUInt64 m_uGuardAfter = 0x2222222222222222ull;
};

// Fog settings and a noise modifier inside a stored object.
class zCTestShakeFile : public zISerializable
{
    zMETA_CLASS(zCTestShakeFile, zISerializable, 4400103) public : zCStatus
                                                                   Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_oFog, "fog").IsFailure() ||
            a_rSerializer.SerializeValue(m_oNoise, "noise").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, "shake", zCODE_REF);
        return zSuccess;
    }

    zCFogSettings m_oFog;
    zCNoiseCameraModifier m_oNoise;
};
} // namespace

TEST(CameraModifierKindsTest, PositionBlendsAndCopiesAtFullWeight)
{
    zCPositionCameraModifier oModifier;
    oModifier.m_v3Pos = zCVec3(10, 0, 0);
    oModifier.m_v3LookAt = zCVec3(10, 0, -4);
    oModifier.m_v3RequiredUp = zCVec3(0, 0, 1);
    oModifier.m_fFov = 30.0f;
    zCCamera oCamera = _FrontCamera();
    oModifier.Apply(c_oTime, oCamera, 0.5f);
    EXPECT_EQ(oCamera.GetPos(), zCVec3(5, 0, 0));
    EXPECT_EQ(oCamera.m_v3LookAt, zCVec3(5, 0, -2.5f));
    EXPECT_EQ(oCamera.m_v3RequiredUp, zCVec3(0, 0.5f, 0.5f));
    EXPECT_EQ(oCamera.m_fFov, 50.0f);

    oModifier.m_v3Pos = zCVec3(0.1f, 0.2f, 0.3f);
    oModifier.m_fFov = 33.3f;
    oCamera.SetViewMatrix(zCMatrix4());
    oModifier.Apply(c_oTime, oCamera, 1.0f);
    EXPECT_EQ(oCamera.GetPos(), oModifier.m_v3Pos);
    EXPECT_EQ(oCamera.m_v3LookAt, oModifier.m_v3LookAt);
    EXPECT_EQ(oCamera.m_v3RequiredUp, oModifier.m_v3RequiredUp);
    EXPECT_EQ(oCamera.m_fFov, 33.3f);
    EXPECT_FALSE(oCamera.m_bCustomView);

    const zCCamera oBefore = oCamera;
    oModifier.m_v3Pos = zCVec3(7, 7, 7);
    oModifier.Apply(c_oTime, oCamera, 0.0f);
    EXPECT_EQ(oCamera.GetPos(), oBefore.GetPos());

    zCPositionCameraModifier oTaken;
    oTaken.SetFromCamera(oBefore);
    EXPECT_EQ(oTaken.m_v3Pos, oBefore.GetPos());
    EXPECT_EQ(oTaken.m_v3RequiredUp, oBefore.m_v3RequiredUp);
    EXPECT_EQ(oTaken.m_fFov, oBefore.m_fFov);
}

TEST(CameraModifierKindsTest, FogFollowsTheFlagAtAnyWeight)
{
    zCFogCameraModifier oModifier;
    oModifier.m_fFogNear = 10.0f;
    oModifier.m_fFogFar = 800.0f;
    oModifier.m_cFogColor = zCColor(0, 0, 0, 0);
    oModifier.m_bFogEnabled = false;
    zCCamera oCamera;
    oCamera.m_oFogSettings.m_bEnabled = true;
    oModifier.Apply(c_oTime, oCamera, 0.01f);
    EXPECT_FALSE(oCamera.m_oFogSettings.m_bEnabled);
    EXPECT_EQ(oCamera.m_oFogSettings.m_fFar, 400.0f);
    EXPECT_EQ(oCamera.m_oFogSettings.m_cColor, zCColor(1, 1, 1, 1));

    oModifier.m_bFogEnabled = true;
    oModifier.Apply(c_oTime, oCamera, 0.25f);
    EXPECT_TRUE(oCamera.m_oFogSettings.m_bEnabled);
    EXPECT_EQ(oCamera.m_oFogSettings.m_fFar, 500.0f);
    EXPECT_EQ(oCamera.m_oFogSettings.m_fNear, 152.5f);
    EXPECT_EQ(oCamera.m_oFogSettings.m_cColor, zCColor(0.75f, 0.75f, 0.75f, 0.75f));
}

TEST(CameraModifierKindsTest, OffsetsZoomAndPlainBlends)
{
    zCCamera oCamera = _FrontCamera();
    oCamera.SetLookAt(zCVec3(0, 0, -10));

    zCZoomCameraModifier oZoom;
    oZoom.m_fZoom = 0.5f;
    oZoom.Apply(c_oTime, oCamera, 1.0f);
    EXPECT_EQ(oCamera.GetPos(), zCVec3(0, 0, -5));
    oZoom.m_fZoom = 2.0f;
    oZoom.Apply(c_oTime, oCamera, 1.0f);
    EXPECT_EQ(oCamera.GetPos(), zCVec3(0, 0, 0));
    EXPECT_EQ(oCamera.m_v3LookAt, zCVec3(0, 0, -10));
    // At the look-at point there is nothing to zoom.
    zCCamera oOnTarget;
    oOnTarget.SetLookAt(oOnTarget.GetPos());
    oZoom.Apply(c_oTime, oOnTarget, 1.0f);
    EXPECT_EQ(oOnTarget.GetPos(), zCVec3(10, 10, 10));

    zCDecalCameraModifier oDecal;
    oDecal.m_v3Offset = zCVec3(4, 0, 2);
    oDecal.Apply(c_oTime, oCamera, 0.5f);
    EXPECT_EQ(oCamera.GetPos(), zCVec3(2, 0, 1));
    EXPECT_EQ(oCamera.m_v3LookAt, zCVec3(2, 0, -9));

    zCPanToLookAtCameraModifier oPan;
    oPan.m_v3Target = zCVec3(2, 4, -9);
    oPan.Apply(c_oTime, oCamera, 0.25f);
    EXPECT_EQ(oCamera.m_v3LookAt, zCVec3(2, 1, -9));
    EXPECT_EQ(oCamera.GetPos(), zCVec3(2, 1, 1));

    zCFovCameraModifier oFov;
    oFov.m_fFov = 30.0f;
    oFov.Apply(c_oTime, oCamera, 0.5f);
    EXPECT_EQ(oCamera.m_fFov, 50.0f);

    // A near and far modifier at its defaults brings both to 0: the camera's
    // matrices stay finite all the same.
    zCNearFarCameraModifier oNearFar;
    oNearFar.Apply(c_oTime, oCamera, 0.5f);
    EXPECT_FLOAT_EQ(oCamera.m_fNear, 0.05f);
    EXPECT_FLOAT_EQ(oCamera.m_fFar, 2500.0f);
    oNearFar.Apply(c_oTime, oCamera, 1.0f);
    EXPECT_EQ(oCamera.m_fNear, 0.0f);
    EXPECT_EQ(oCamera.m_fFar, 0.0f);
    zCMatrix4 m4ViewProjection;
    oCamera.ComputeViewProjectionMatrix(zCUInt2(640, 480), m4ViewProjection);
    for (float fVal : m4ViewProjection.m_afValues)
        EXPECT_TRUE(std::isfinite(fVal));
}

TEST(CameraModifierKindsTest, TransformTurnsAtFullAngleAndWeighsOffsetsRollAndFov)
{
    // Yaw alone: a quarter turn about world Y even at weight 0.1.
    zCTransformCameraModifier oYaw;
    oYaw.m_fYaw = zCt::fPi_2;
    zCCamera oCamera;
    oCamera.SetPos(zCVec3::Null);
    oCamera.SetLookAt(zCVec3::UnitZ);
    oYaw.Apply(c_oTime, oCamera, 0.1f);
    EXPECT_TRUE(_Direction(oCamera).IsWithinDistance(zCVec3::UnitX, 1e-6f));

    // Offsets along right, down and forward, weighted.
    zCTransformCameraModifier oOffset;
    oOffset.m_fOffsetRight = 2.0f;
    oOffset.m_fOffsetDown = 4.0f;
    oOffset.m_fOffsetForward = 6.0f;
    oOffset.m_fFovDelta = 10.0f;
    oCamera = _FrontCamera();
    oOffset.Apply(c_oTime, oCamera, 0.5f);
    EXPECT_TRUE(oCamera.GetPos().IsWithinDistance(zCVec3(1, -2, -3), 1e-6f));
    EXPECT_TRUE(oCamera.m_v3LookAt.IsWithinDistance(zCVec3(1, -2, -4), 1e-6f));
    EXPECT_EQ(oCamera.m_fFov, 75.0f);
    EXPECT_EQ(oCamera.m_v3RequiredUp, zCVec3::UnitY);

    // A roll of pi at weight 0.5 turns the up a quarter toward the right.
    zCTransformCameraModifier oRoll;
    oRoll.m_fRoll = zCt::fPi;
    oCamera = _FrontCamera();
    oRoll.Apply(c_oTime, oCamera, 0.5f);
    EXPECT_TRUE(oCamera.m_v3RequiredUp.IsWithinDistance(zCVec3::UnitX, 1e-6f));
}

TEST(CameraModifierKindsTest, NoiseReproducesTheLatticeBitForBit)
{
    // v(0) and S(0) of the math core's noise, as the shake sees them at time 0.
    EXPECT_EQ(zComputeNoise(0), _Lattice(0));
    EXPECT_EQ(zComputeSmoothedNoise(0), _Smoothed(0));
    zCNoiseCameraModifier oNoise;
    oNoise.m_v3TranslationAmplitudes = zCVec3(0, 1, 0);
    zCCamera oCamera = _FrontCamera();
    oNoise.Apply(zSTime(0.02f, 0.0f), oCamera, 1.0f);
    const float fExpected = _Smoothed(0);
    EXPECT_EQ(std::memcmp(&oCamera.GetPos().m_fY, &fExpected, sizeof(float)), 0);
    EXPECT_EQ(oCamera.GetPos().m_fX, 0.0f);

    // Deterministic: the same time and values, the same shake.
    oNoise.m_v3TranslationAmplitudes = zCVec3(0.3f, 0.2f, 0.1f);
    oNoise.m_v3TranslationFrequencies = zCVec3(2.5f, 3.5f, 1.5f);
    oNoise.m_v3RotationAmplitudes = zCVec3(0.05f, 0.04f, 0.03f);
    oNoise.m_v3RotationFrequencies = zCVec3(1.0f, 2.0f, 3.0f);
    zCCamera oFirst = _FrontCamera(), oSecond = _FrontCamera();
    oNoise.Apply(zSTime(0.02f, 7.25f), oFirst, 0.7f);
    oNoise.Apply(zSTime(0.02f, 7.25f), oSecond, 0.7f);
    EXPECT_EQ(oFirst.GetPos(), oSecond.GetPos());
    EXPECT_EQ(oFirst.m_v3LookAt, oSecond.m_v3LookAt);
    EXPECT_EQ(oFirst.m_v3RequiredUp, oSecond.m_v3RequiredUp);
    EXPECT_NE(oFirst.GetPos(), zCVec3::Null);
    EXPECT_NE(oFirst.m_v3RequiredUp, zCVec3::UnitY);

    // Without amplitude nothing moves; the camera is back in look-at mode.
    zCNoiseCameraModifier oQuiet;
    zCCamera oCamera2 = _FrontCamera();
    oCamera2.SetViewMatrix(zCMatrix4());
    oQuiet.Apply(zSTime(0.02f, 3.3f), oCamera2, 1.0f);
    EXPECT_EQ(oCamera2.GetPos(), zCVec3::Null);
    EXPECT_EQ(oCamera2.m_v3LookAt, zCVec3(0, 0, -1));
    EXPECT_EQ(oCamera2.m_v3RequiredUp, zCVec3::UnitY);
    EXPECT_FALSE(oCamera2.m_bCustomView);
}

TEST(CameraModifierKindsTest, NoiseStoresItsFourVectorsPositionally)
{
    zCNoiseCameraModifier oNoise;
    oNoise.m_v3TranslationAmplitudes = zCVec3(1, 2, 3);
    oNoise.m_v3TranslationFrequencies = zCVec3(4, 5, 6);
    oNoise.m_v3RotationAmplitudes = zCVec3(7, 8, 9);
    oNoise.m_v3RotationFrequencies = zCVec3(10, 11, 12);
    zCTestScriptSerializer oSaver(true);
    ASSERT_TRUE(oNoise.Serialize(oSaver, "ignored").IsSuccess());
    EXPECT_EQ(oSaver.m_vValues, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    zCTestScriptSerializer oLoader(false, oSaver.m_vValues);
    zCNoiseCameraModifier oLoaded;
    ASSERT_TRUE(oLoaded.Serialize(oLoader, "").IsSuccess());
    EXPECT_EQ(oLoaded.m_v3RotationFrequencies, zCVec3(10, 11, 12));

    // Data that ends inside the third vector: what was read stays, the rest not.
    zCTestScriptSerializer oShort(false, {1, 2, 3, 4, 5, 6, 7});
    zCNoiseCameraModifier oPartial;
    EXPECT_TRUE(oPartial.Serialize(oShort, "").IsFailure());
    EXPECT_NE(_TakeError().find("Error 0 attribute loading"), std::string::npos);
    EXPECT_EQ(oPartial.m_v3TranslationFrequencies, zCVec3(4, 5, 6));
    EXPECT_EQ(oPartial.m_v3RotationFrequencies, zCVec3::Null);
}

TEST(CameraModifierKindsTest, FogSettingsStorePositionallyAfterAnIgnoredWord)
{
    zCFogSettings oFog(5.0f, 50.0f);
    EXPECT_EQ(oFog.m_cColor, zCColor(1, 1, 1, 1));
    EXPECT_FALSE(oFog.m_bEnabled);
    oFog.m_cColor = zCColor(0.25f, 0.5f, 0.75f, 1.0f);
    oFog.m_bEnabled = true;
    zCTestScriptSerializer oSaver(true);
    ASSERT_TRUE(oFog.Serialize(oSaver, "ignored").IsSuccess());
    EXPECT_EQ(oSaver.m_vValues, (std::vector<double>{0, 0.25, 0.5, 0.75, 1, 5, 50, 1}));

    std::vector<double> vValues = oSaver.m_vValues;
    vValues[0] = 77;
    zCTestScriptSerializer oLoader(false, vValues);
    zCFogSettings oLoaded;
    ASSERT_TRUE(oLoaded.Serialize(oLoader, "").IsSuccess());
    EXPECT_EQ(oLoaded.m_cColor, oFog.m_cColor);
    EXPECT_EQ(oLoaded.m_fNear, 5.0f);
    EXPECT_EQ(oLoaded.m_fFar, 50.0f);
    EXPECT_TRUE(oLoaded.m_bEnabled);

    // Data that ends before the near distance: far and the flag are left alone.
    zCTestScriptSerializer oShort(false, {0, 0.1, 0.2, 0.3, 0.4});
    zCFogSettings oPartial;
    EXPECT_TRUE(oPartial.Serialize(oShort, "").IsFailure());
    EXPECT_NE(_TakeError().find("Error 0 attribute loading"), std::string::npos);
    EXPECT_FLOAT_EQ(oPartial.m_cColor.m_fA, 0.4f);
    EXPECT_EQ(oPartial.m_fNear, 200.0f);
    EXPECT_EQ(oPartial.m_fFar, 400.0f);
    EXPECT_FALSE(oPartial.m_bEnabled);
}

TEST(CameraModifierKindsTest, ReflectionRecords)
{
    struct zSRecord
    {
        const zIMetaClass& m_rClass;
        const char* m_szName;
        zUInt32 m_uId;
        const zIMetaClass* m_pSuper;
        bool m_bAbstract;
    };
    const zIMetaClass& rModifier = zGetMetaClass<zCCameraModifier>();
    const zSRecord aRecords[] = {
        {zGetMetaClass<zCFogSettings>(), "zCFogSettings", 5777, nullptr, false},
        {zGetMetaClass<zCClearSettings>(), "zCClearSettings", 71758212, nullptr, false},
        {zGetMetaClass<zCCamera>(), "zCCamera", 5775, nullptr, false},
        {rModifier, "zCCameraModifier", 110886456, nullptr, true},
        {zGetMetaClass<zCNoiseCameraModifier>(), "zCNoiseCameraModifier", 110886478, &rModifier, false},
        {zGetMetaClass<zCPositionCameraModifier>(), "zCPositionCameraModifier", 115762287, &rModifier, false},
        {zGetMetaClass<zCNearFarCameraModifier>(), "zCNearFarCameraModifier", 173020085, &rModifier, false},
        {zGetMetaClass<zCFogCameraModifier>(), "zCFogCameraModifier", 201973452, &rModifier, false},
        {zGetMetaClass<zCTransformCameraModifier>(), "zCTransformCameraModifier", 278149885, &rModifier, false},
        {zGetMetaClass<zCDecalCameraModifier>(), "zCDecalCameraModifier", 115886478, &rModifier, false},
        {zGetMetaClass<zCPanToLookAtCameraModifier>(), "zCPanToLookAtCameraModifier", 115486479, &rModifier, false},
        {zGetMetaClass<zCZoomCameraModifier>(), "zCZoomCameraModifier", 291480119, &rModifier, false},
        {zGetMetaClass<zCFovCameraModifier>(), "zCFovCameraModifier", 293624293, &rModifier, false},
    };
    for (const zSRecord& rRecord : aRecords)
    {
        EXPECT_STREQ(rRecord.m_rClass.GetName().GetBuffer(), rRecord.m_szName);
        EXPECT_EQ(rRecord.m_rClass.GetId(), rRecord.m_uId) << rRecord.m_szName;
        EXPECT_EQ(rRecord.m_rClass.GetSuperClass(), rRecord.m_pSuper) << rRecord.m_szName;
        EXPECT_EQ(rRecord.m_rClass.IsAbstract(), rRecord.m_bAbstract) << rRecord.m_szName;
    }
    // Registered abstract, the base builds nothing by name; its kinds do.
    EXPECT_FALSE(static_cast<const zCMetaClass&>(rModifier).CanDefaultConstructObject());
    zCCameraModifier* pZoom = zGetMetaClass<zCZoomCameraModifier>().CreateObjectPtrT<zCCameraModifier>();
    ASSERT_NE(pZoom, nullptr);
    EXPECT_EQ(pZoom->GetMetaClassId(), 291480119u);
    EXPECT_EQ(static_cast<zCZoomCameraModifier*>(pZoom)->m_fZoom, 1.0f);
    delete pZoom;

    // The fog's four attributes in declaration order, with their ids, labels and units.
    const zCTVector<zIMetaAttribute*>& rvpAttributes = zGetMetaClass<zCFogSettings>().GetAttributes();
    ASSERT_EQ(rvpAttributes.GetLength(), 4u);
    const zUInt32 auIds[] = {42236184, 42236185, 42236186, 42236187};
    const char* const aszLabels[] = {"Enabled", "Near", "Far", "Color"};
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
    {
        EXPECT_EQ(rvpAttributes[uIndex]->GetId(), auIds[uIndex]);
        EXPECT_STREQ(rvpAttributes[uIndex]->GetLabel().GetBuffer(), aszLabels[uIndex]);
    }
    EXPECT_EQ(rvpAttributes[1]->GetOffset(), offsetof(zCFogSettings, m_fNear));
    EXPECT_EQ(rvpAttributes[1]->GetUnitConvert().GetComputeUnit(), &g_oUnitMeter);
    EXPECT_EQ(rvpAttributes[2]->GetUnitConvert().GetComputeUnit(), &g_oUnitMeter);
    const zCTVector<zIMetaAttribute*>& rvpClear = zGetMetaClass<zCClearSettings>().GetAttributes();
    ASSERT_EQ(rvpClear.GetLength(), 1u);
    EXPECT_EQ(rvpClear[0]->GetId(), 71758549u);
}

TEST(CameraModifierKindsTest, ANoiseMemberSetFromAVariantTakesItsFourVectorsOnly)
{
    zCTestShakeHolder oHolder;
    oHolder.m_oNoise.m_bActive = false;
    zCNoiseCameraModifier oSource;
    oSource.m_v3TranslationAmplitudes = zCVec3(1, 2, 3);
    oSource.m_v3RotationFrequencies = zCVec3(4, 5, 6);
    zCVariant vValue;
    vValue.SetRef(oSource);
    const zIMetaAttribute& rAttribute = *zGetMetaClass<zCTestShakeHolder>().FindAttribute(4400102, false);
    rAttribute._SetValue(&oHolder, vValue, 0, 0);
    EXPECT_EQ(oHolder.m_oNoise.m_v3TranslationAmplitudes, zCVec3(1, 2, 3));
    EXPECT_EQ(oHolder.m_oNoise.m_v3RotationFrequencies, zCVec3(4, 5, 6));
    EXPECT_EQ(oHolder.m_uGuardBefore, 0x1111111111111111ull);
    EXPECT_EQ(oHolder.m_uGuardAfter, 0x2222222222222222ull);

    // A variant of another type is reported and never read as a modifier.
    zCFovCameraModifier oOther;
    oOther.m_fFov = 12.0f;
    vValue.SetRef(oOther);
    oHolder.m_oNoise.m_v3TranslationAmplitudes = zCVec3(9, 9, 9);
    {
        zCExpectAssertions oExpect;
        rAttribute._SetValue(&oHolder, vValue, 0, 0);
        EXPECT_TRUE(oExpect.Has("m_pType->IsKindOf(rRequestedType)"));
    }
    EXPECT_EQ(oHolder.m_oNoise.m_v3TranslationAmplitudes, zCVec3(9, 9, 9));
    // The typed read itself.
    vValue.SetRef(oSource);
    EXPECT_EQ(&vValue.GetValue<zCNoiseCameraModifier>(), &oSource);
}

TEST(CameraModifierKindsTest, MistypedFogAndNoiseInAFileFailWithTheirErrorLines)
{
    zCTestShakeFile oSaved;
    oSaved.m_oFog.m_fFar = 321.0f;
    oSaved.m_oNoise.m_v3RotationFrequencies = zCVec3(4, 5, 6);
    zCMemoryTextStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToTextStream(oSaved, oStream).IsSuccess());
    const std::string sText = oStream.m_sBuffer.GetBuffer();
    for (const char* szLine : {"f|=321", "f|=5"})
    {
        std::string sBroken = sText;
        const size_t uLine = sBroken.find(szLine);
        ASSERT_NE(uLine, std::string::npos) << sText;
        sBroken.replace(uLine, std::strlen(szLine), "f|=not a number");
        zCMemoryTextStream oBroken;
        oBroken.m_sBuffer = zCTString<char>(sBroken.c_str());
        zCTestShakeFile oLoaded;
        EXPECT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oBroken).IsFailure()) << szLine;
        const std::string sError = _TakeError();
        EXPECT_NE(sError.find("Error 0 attribute loading"), std::string::npos) << sError;
        EXPECT_NE(sError.find("Error \"shake\" attribute loading"), std::string::npos) << sError;
    }
    zCMemoryTextStream oWhole;
    oWhole.m_sBuffer = zCTString<char>(sText.c_str());
    zCTestShakeFile oLoaded;
    ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oWhole).IsSuccess());
    EXPECT_EQ(oLoaded.m_oFog.m_fFar, 321.0f);
    EXPECT_EQ(oLoaded.m_oNoise.m_v3RotationFrequencies, zCVec3(4, 5, 6));
}
