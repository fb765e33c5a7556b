// Math and shape values saved and loaded by reflection in both formats, their
// positional layouts and error lines, and a level-style text file of one value of
// each type that loads and saves back unchanged.

#include "Serialization/zMathSerialize.h"
#include "zSerializationTestRoundTrip.h"

#include "Files/zCMemoryTextStream.h"
#include "Kernel/zCErrorStack.h"
#include "Kernel/zErrorStatus.h"
#include "Reflection/zCSubject.h"
#include "Reflection/zMathMetaClasses.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zReflectionSerialization.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>

// One value of every math and shape value type, written through its attributes.
class zCTestMathLevel : public zISerializable
{
    zMETA_CLASS(zCTestMathLevel, zISerializable, 4200400) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        zCVariant vThis;
        vThis.SetRef(*this);
        return zReflectionSerialization::SerializeFields(a_rSerializer, zCSubject(vThis, nullptr, 0));
    }

    zCVec2 m_v2Val;
    zCVec3 m_v3Val;
    zCVec3f m_v3fVal;
    zCVec4 m_v4Val;
    zCInt2 m_i2Val;
    zCUInt2 m_u2Val;
    zCSpherical m_oSpherical;
    zCCylindrical m_oCylindrical;
    zCQuaternion m_qVal;
    zCMatrix4 m_m4Val;
    zCTriBool m_oTriBool;
    zCIntRect m_oIntRect;
    zCUIntRect m_oUIntRect;
    zCFloatRect m_oFloatRect;
    zCFloatInterval m_oFloatInterval;
    zCIntInterval m_oIntInterval;
    zCUIntInterval m_oUIntInterval;
    zCVec3Interval m_oVec3Interval;
    zCFloatRamp m_oFloatRamp;
    zCVec2Ramp m_oVec2Ramp;
    zCColorRamp m_oColorRamp;
    zCBezierSpline m_oSpline;
    zCControlPoint m_oControlPoint;
    zCControlPointCurve m_oCurve;
    zCBox3 m_b3Val;
    zCBox2 m_b2Val;
    zCOBox3 m_ob3Val;
    zCSphere m_oSphere;
    zCCylinder m_oCylinder;
    zCCone m_oCone;
    zCVec3ValueCompute m_oValueCompute;
};

void zCTestMathLevel::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(4200171, m_v2Val);
    zMETA_ATTRIBUTE(4200172, m_v3Val);
    zMETA_ATTRIBUTE(4200173, m_v3fVal);
    zMETA_ATTRIBUTE(4200174, m_v4Val);
    zMETA_ATTRIBUTE(4200175, m_i2Val);
    zMETA_ATTRIBUTE(4200176, m_u2Val);
    zMETA_ATTRIBUTE(4200177, m_oSpherical);
    zMETA_ATTRIBUTE(4200178, m_oCylindrical);
    zMETA_ATTRIBUTE(4200179, m_qVal);
    zMETA_ATTRIBUTE(4200180, m_m4Val);
    zMETA_ATTRIBUTE(4200181, m_oTriBool);
    zMETA_ATTRIBUTE(4200182, m_oIntRect);
    zMETA_ATTRIBUTE(4200183, m_oUIntRect);
    zMETA_ATTRIBUTE(4200184, m_oFloatRect);
    zMETA_ATTRIBUTE(4200185, m_oFloatInterval);
    zMETA_ATTRIBUTE(4200186, m_oIntInterval);
    zMETA_ATTRIBUTE(4200187, m_oUIntInterval);
    zMETA_ATTRIBUTE(4200188, m_oVec3Interval);
    zMETA_ATTRIBUTE(4200189, m_oFloatRamp);
    zMETA_ATTRIBUTE(4200190, m_oVec2Ramp);
    zMETA_ATTRIBUTE(4200191, m_oColorRamp);
    zMETA_ATTRIBUTE(4200192, m_oSpline);
    zMETA_ATTRIBUTE(4200193, m_oControlPoint);
    zMETA_ATTRIBUTE(4200194, m_oCurve);
    zMETA_ATTRIBUTE(4200195, m_b3Val);
    zMETA_ATTRIBUTE(4200196, m_b2Val);
    zMETA_ATTRIBUTE(4200197, m_ob3Val);
    zMETA_ATTRIBUTE(4200198, m_oSphere);
    zMETA_ATTRIBUTE(4200199, m_oCylinder);
    zMETA_ATTRIBUTE(4200200, m_oCone);
    zMETA_ATTRIBUTE(4200202, m_oValueCompute);
}

namespace
{
void _Fill(zCTestMathLevel& a_rLevel)
{
    a_rLevel.m_v2Val = zCVec2(1.5f, -2.0f);
    a_rLevel.m_v3Val = zCVec3(0.25f, 3.0f, -7.125f);
    a_rLevel.m_v3fVal = zCVec3f(4.0f, 5.0f, 6.0f);
    a_rLevel.m_v4Val = zCVec4(1.0f, 2.0f, 3.0f, 4.0f);
    a_rLevel.m_i2Val = zCInt2(-3, 9);
    a_rLevel.m_u2Val = zCUInt2(7, 4000000000u);
    a_rLevel.m_oSpherical.m_fLongitude = 0.5f;
    a_rLevel.m_oSpherical.m_fLatitude = -0.25f;
    a_rLevel.m_oSpherical.m_fRadius = 3.0f;
    a_rLevel.m_oCylindrical.m_fLongitude = 1.0f;
    a_rLevel.m_oCylindrical.m_fHeight = 2.0f;
    a_rLevel.m_oCylindrical.m_fRadius = 0.75f;
    a_rLevel.m_qVal.SetFromEuler(zCVec3(0.1f, 0.2f, 0.3f));
    a_rLevel.m_m4Val.m_afValues[12] = 10.0f;
    a_rLevel.m_m4Val.m_afValues[5] = 2.0f;
    a_rLevel.m_oTriBool = zCTriBool(true);
    a_rLevel.m_oIntRect.m_i2TopLeft = zCInt2(-1, 2);
    a_rLevel.m_oIntRect.m_i2Size = zCInt2(30, 40);
    a_rLevel.m_oUIntRect.m_u2TopLeft = zCUInt2(1, 2);
    a_rLevel.m_oUIntRect.m_u2Size = zCUInt2(300, 400);
    a_rLevel.m_oFloatRect.m_v2TopLeft = zCVec2(0.5f, 0.25f);
    a_rLevel.m_oFloatRect.m_v2Size = zCVec2(8.0f, 6.0f);
    a_rLevel.m_oFloatInterval.m_tMin = -1.0f;
    a_rLevel.m_oFloatInterval.m_tMax = 2.0f;
    a_rLevel.m_oIntInterval.m_iMin = -5;
    a_rLevel.m_oIntInterval.m_iMax = 5;
    a_rLevel.m_oUIntInterval.m_uMin = 3;
    a_rLevel.m_oUIntInterval.m_uMax = 33;
    a_rLevel.m_oVec3Interval.m_v3Min = zCVec3(-1.0f, -2.0f, -3.0f);
    a_rLevel.m_oFloatRamp.SetValidRange(0.0f, 1.0f);
    a_rLevel.m_oFloatRamp.SetKey(0.0f, 1.0f);
    a_rLevel.m_oFloatRamp.SetKey(0.5f, 3.0f);
    a_rLevel.m_oFloatRamp.SetKey(1.0f, 2.0f);
    a_rLevel.m_oVec2Ramp.SetKey(0.25f, zCVec2(1.0f, 2.0f));
    a_rLevel.m_oColorRamp.SetKey(0.0f, zCColor(1.0f, 0.0f, 0.0f, 1.0f));
    a_rLevel.m_oColorRamp.SetKey(1.0f, zCColor(0.0f, 0.0f, 1.0f, 0.5f));
    a_rLevel.m_oSpline.SetPoint(2, zCVec3(5.0f, 6.0f, 7.0f));
    a_rLevel.m_oControlPoint =
        zCControlPoint(zCVec2(0.5f, 0.5f), zCVec2(0.25f, 0.5f), zCVec2(0.75f, 0.5f), zSControlPointControl::Linear);
    a_rLevel.m_oCurve.ResetToRisingS();
    a_rLevel.m_b3Val = zCBox3(zCVec3(-1.0f, -2.0f, -3.0f), zCVec3(1.0f, 2.0f, 3.0f));
    a_rLevel.m_b2Val = zCBox2(zCVec2(-1.0f, -2.0f), zCVec2(4.0f, 5.0f));
    a_rLevel.m_ob3Val = zCOBox3(a_rLevel.m_m4Val, a_rLevel.m_b3Val);
    a_rLevel.m_oSphere = zCSphere(zCVec3(1.0f, 1.0f, 1.0f), 2.0f);
    a_rLevel.m_oCylinder = zCCylinder(zCVec3(0.0f, 1.0f, 0.0f), 0.5f, 2.0f);
    a_rLevel.m_oValueCompute.m_eMode = zSAxisValueComputeMode::Separate;
    a_rLevel.m_oValueCompute.m_AxisRanges.m_v3Min = zCVec3(-1.0f, 0.0f, 1.0f);
    a_rLevel.m_oValueCompute.m_AxisRanges.m_v3Max = zCVec3(2.0f, 3.0f, 4.0f);
    a_rLevel.m_oCone = zCCone(zCVec3(0.0f, 3.0f, 0.0f), zCVec3(0.0f, -1.0f, 0.0f), 3.0f, 0.5f);
}

std::string _SaveText(zISerializable& a_rObject)
{
    zCMemoryTextStream oStream;
    EXPECT_TRUE(zISerializable::SaveContentToTextStream(a_rObject, oStream).IsSuccess());
    return std::string(oStream.m_sBuffer.GetBuffer(), oStream.m_sBuffer.GetLength());
}
} // namespace

TEST(MathSerializationTest, EveryValueTypeComesBackThroughItsAttributesInBothFormats)
{
    zCTestMathLevel oSaved;
    _Fill(oSaved);
    const std::string sSavedText = _SaveText(oSaved);
    _zRoundTripBothFormats(oSaved,
                           [&](zCTestMathLevel& a_rLoaded)
                           {
                               // Every value is written again exactly as it was first written.
                               EXPECT_EQ(_SaveText(a_rLoaded), sSavedText);
                               EXPECT_EQ(a_rLoaded.m_v3Val, oSaved.m_v3Val);
                               EXPECT_EQ(a_rLoaded.m_u2Val.m_uY, 4000000000u);
                               EXPECT_EQ(a_rLoaded.m_oUIntRect.m_u2Size.m_uY, 400u);
                               EXPECT_EQ(a_rLoaded.m_oFloatRamp.EvalAt(0.5f), 3.0f);
                               EXPECT_EQ(a_rLoaded.m_oSphere.m_fSquaredRadius, 4.0f);
                               EXPECT_EQ(a_rLoaded.m_oCurve.GetPointsCount(), oSaved.m_oCurve.GetPointsCount());
                               EXPECT_EQ(a_rLoaded.m_oCurve.EvalAt(0.5f).m_fY, oSaved.m_oCurve.EvalAt(0.5f).m_fY);
                               EXPECT_EQ(a_rLoaded.m_oCurve.GetPoint(0).GetOwner(), &a_rLoaded.m_oCurve);
                               EXPECT_EQ(a_rLoaded.m_oControlPoint.GetControl(), zSControlPointControl::Linear);
                               EXPECT_EQ(a_rLoaded.m_oCone.m_fHalfAngle, 0.5f);
                               EXPECT_EQ(a_rLoaded.m_oValueCompute.m_eMode, zSAxisValueComputeMode::Separate);
                               EXPECT_EQ(a_rLoaded.m_oValueCompute.m_SingleRange.m_tMax,
                                         2.0f); // derived from the x range
                           });
}

TEST(MathSerializationTest, LevelTextLoadsAndSavesBackByteIdentical)
{
    zCTestMathLevel oSaved;
    _Fill(oSaved);
    const std::string sLevel = _SaveText(oSaved);
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = sLevel.c_str();
    zCTestMathLevel oLoaded;
    ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oStream).IsSuccess());
    EXPECT_EQ(_SaveText(oLoaded), sLevel);
    // The lanes of a 3D vector go by name; a box and a quaternion are positional.
    EXPECT_NE(sLevel.find("f|m_fX=4\n"), std::string::npos);
    EXPECT_NE(sLevel.find("typeof(zCFloatRect)"), std::string::npos);
}

// An oriented box written by hand: transform first, then box.
class zCTestOBoxHolder : public zISerializable
{
    zMETA_CLASS(zCTestOBoxHolder, zISerializable, 4200201) public : zCStatus
                                                                    Serialize(zISerializer& a_rSerializer) override
    {
        return a_rSerializer.SerializeValue(m_ob3Val, "box");
    }

    zCOBox3 m_ob3Val;
};

TEST(MathSerializationTest, ARefusedItemStopsTheValueWithItsErrorLine)
{
    zCTestOBoxHolder oSaved;
    oSaved.m_ob3Val.m_m4Transform.m_afValues[12] = 3.0f;
    oSaved.m_ob3Val.m_b3Box = zCBox3(zCVec3(1.0f, 1.0f, 1.0f), zCVec3(2.0f, 2.0f, 2.0f));
    const std::string sText = _SaveText(oSaved);
    EXPECT_NE(sText.find("f|value[]=3\n"), std::string::npos) << sText;
    // Cut inside the box, after the whole transform.
    const std::size_t stCut = sText.rfind("f|=1\n");
    ASSERT_NE(stCut, std::string::npos);
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = sText.substr(0, stCut).c_str();
    zCTestOBoxHolder oLoaded;
    EXPECT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oStream).IsFailure());
    zCTString<char> sError;
    zErrorStatus::AppendErrorText(sError);
    _zSilentError();
    EXPECT_NE(std::string(sError.GetBuffer()).find("Error 0 attribute loading"), std::string::npos)
        << sError.GetBuffer();
    // The transform came in whole; the box stopped at the cut.
    EXPECT_EQ(oLoaded.m_ob3Val.m_m4Transform.m_afValues[12], 3.0f);
    EXPECT_EQ(oLoaded.m_ob3Val.m_b3Box.m_v3Max, zCVec3(0.0f, 0.0f, 0.0f));
}

class zCTestTriBoolHolder : public zISerializable
{
    zMETA_CLASS(zCTestTriBoolHolder, zISerializable, 4200203) public : zCStatus
                                                                       Serialize(zISerializer& a_rSerializer) override
    {
        return a_rSerializer.SerializeValue(m_oTriBool, "tri");
    }

    zCTriBool m_oTriBool;
};

TEST(MathSerializationTest, ATriBoolIsStoredUnderItsNameAndCheckedWhenLoaded)
{
    zCTestTriBoolHolder oSaved;
    oSaved.m_oTriBool = zCTriBool(true);
    std::string sText = _SaveText(oSaved);
    const std::size_t stValue = sText.find("u|tri=1\n");
    ASSERT_NE(stValue, std::string::npos) << sText;
    sText[stValue + 6] = '5';
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = sText.c_str();
    zCTestTriBoolHolder oLoaded;
    oLoaded.m_oTriBool = zCTriBool(false);
    EXPECT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oStream).IsFailure());
    zCTString<char> sError;
    zErrorStatus::AppendErrorText(sError);
    _zSilentError();
    EXPECT_NE(std::string(sError.GetBuffer()).find("Tri-state value 5 out of range [0..3["), std::string::npos)
        << sError.GetBuffer();
    EXPECT_EQ(oLoaded.m_oTriBool.m_eValue, zCTriBool::False);
}

// Ramps as files before 1.12 hold them (a map from position to value) or as they
// are held now.
class zCTestOldRamps : public zISerializable
{
    zMETA_CLASS(zCTestOldRamps, zISerializable, 4200401) public : zCStatus
                                                                  Serialize(zISerializer& a_rSerializer) override
    {
        if (ms_bWriteMaps)
            return a_rSerializer.SerializeValue(m_mFloats, "").IsFailure() ||
                           a_rSerializer.SerializeValue(m_mColors, "").IsFailure()
                       ? zFailure
                       : zSuccess;
        return a_rSerializer.SerializeValue(m_oFloatRamp, "").IsFailure() ||
                       a_rSerializer.SerializeValue(m_oColorRamp, "").IsFailure()
                   ? zFailure
                   : zSuccess;
    }

    static inline bool ms_bWriteMaps = false;
    zCTMapStorage<float, float> m_mFloats;
    zCTMapStorage<float, zCColor> m_mColors;
    zCFloatRamp m_oFloatRamp;
    zCColorRamp m_oColorRamp;
};

TEST(MathSerializationTest, RampsOfFilesBefore112AreReadAsMaps)
{
    zCTestOldRamps oOld;
    oOld.m_mFloats.Set(1.0f, 4.0f);
    oOld.m_mFloats.Set(0.0f, 2.0f);
    oOld.m_mColors.Set(0.5f, zCColor(0.0f, 1.0f, 0.0f, 1.0f));
    zCTestOldRamps::ms_bWriteMaps = true;
    std::string sText = _SaveText(oOld);
    zCTestOldRamps::ms_bWriteMaps = false;
    const std::size_t stVersion = sText.find("//V1.15\n");
    ASSERT_NE(stVersion, std::string::npos) << sText;

    struct zSCase
    {
        const char* m_szVersion;
        bool m_bOldForm;
    };
    for (const zSCase& rCase : {zSCase{"//V1.11\n", true}, zSCase{"//V1.10\n", true}, zSCase{"//V1.12\n", false}})
    {
        SCOPED_TRACE(rCase.m_szVersion);
        std::string sForged = sText;
        sForged.replace(stVersion, 8, rCase.m_szVersion);
        zCMemoryTextStream oStream;
        oStream.m_sBuffer = sForged.c_str();
        zCTestOldRamps oLoaded;
        oLoaded.m_oFloatRamp.SetValidRange(0.0f, 1.0f);
        oLoaded.m_oFloatRamp.SetKey(0.5f, 9.0f);
        const zCStatus oStatus = zISerializable::LoadContentFromTextStream(oLoaded, oStream);
        if (!rCase.m_bOldForm)
        {
            // From 1.12 on the same data is not a ramp.
            EXPECT_TRUE(oStatus.IsFailure());
            _zSilentError();
            continue;
        }
        ASSERT_TRUE(oStatus.IsSuccess());
        // The keys in position order, the whole float range, the routine recomputed.
        const zCFloatRamp& rFloats = oLoaded.m_oFloatRamp;
        ASSERT_EQ(rFloats.GetKeysCount(), 2u);
        EXPECT_EQ(rFloats.GetKey(0).m_tKey, 0.0f);
        EXPECT_EQ(rFloats.GetKey(1).m_tValue, 4.0f);
        EXPECT_EQ(rFloats.EvalAt(0.25f), 2.5f);
        EXPECT_EQ(rFloats.EvalAt(-5.0f), 2.0f);
        EXPECT_EQ(rFloats.EvalAt(7.0f), 4.0f);
        EXPECT_EQ(oLoaded.m_oColorRamp.GetKeysCount(), 1u);
        EXPECT_EQ(oLoaded.m_oColorRamp.EvalAt(-3.0e38f), zCColor(0.0f, 1.0f, 0.0f, 1.0f));
    }

    // A map that cannot be read leaves the ramp as it was.
    std::string sCut = sText;
    sCut.replace(stVersion, 8, "//V1.11\n");
    sCut = sCut.substr(0, sCut.rfind("f|"));
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = sCut.c_str();
    zCTestOldRamps oLoaded;
    oLoaded.m_oColorRamp.SetKey(0.0f, zCColor(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oStream).IsFailure());
    zCTString<char> sError;
    zErrorStatus::AppendErrorText(sError);
    _zSilentError();
    EXPECT_NE(std::string(sError.GetBuffer()).find("Error 0 attribute loading"), std::string::npos)
        << sError.GetBuffer();
    ASSERT_EQ(oLoaded.m_oColorRamp.GetKeysCount(), 1u);
    EXPECT_EQ(oLoaded.m_oColorRamp.GetKey(0).m_tValue, zCColor(1.0f, 0.0f, 0.0f, 1.0f));
}

class zCTestValueComputeHolder : public zISerializable
{
    zMETA_CLASS(zCTestValueComputeHolder, zISerializable, 4200402) public
        : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        return a_rSerializer.SerializeValue(m_oCompute, "compute");
    }

    zCVec3ValueCompute m_oCompute;
};

// A file's x range out of order fails the load instead of the single range's
// check; the value keeps its mode and vector ranges as read.
TEST(MathSerializationTest, AValueComputeWithAReversedRangeFailsToLoad)
{
    zCTestValueComputeHolder oSaved;
    oSaved.m_oCompute.m_AxisRanges.m_v3Min = zCVec3(1.5f, 0.0f, 0.0f);
    oSaved.m_oCompute.m_AxisRanges.m_v3Max = zCVec3(2.5f, 0.0f, 0.0f);
    oSaved.m_oCompute.DeriveSingleRange();
    std::string sText = _SaveText(oSaved);
    const std::size_t stMin = sText.find("=1.5\n");
    ASSERT_NE(stMin, std::string::npos) << sText;
    sText.replace(stMin, 5, "=3.5\n");
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = sText.c_str();
    zCTestValueComputeHolder oLoaded;
    EXPECT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oStream).IsFailure());
    zCTString<char> sError;
    zErrorStatus::AppendErrorText(sError);
    _zSilentError();
    EXPECT_NE(std::string(sError.GetBuffer()).find("Value compute x range [3.5..2.5] is not ordered"),
              std::string::npos)
        << sError.GetBuffer();
}
