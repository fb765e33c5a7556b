// The meta-classes of the math and shape value types, their members, and the
// reads and writes of those members through variants.

#include "Reflection/zMathMetaClasses.h"
#include "Reflection/zMemberDeclarationRoutines.h"

#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaAspect.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaMethod.h"
#include "Reflection/zIMetaProperty.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace
{
const zIMetaClass& _Class(zUInt32 a_uId)
{
    return *zCMetaClassLister::GrabInstance().FindMetaClass(a_uId);
}

template <class T>
zCVariant _Copy(const T& a_rtValue)
{
    zCVariant vValue;
    vValue.SetCopy(a_rtValue);
    return vValue;
}

const zIMetaMethod& _Method(const zIMetaClass& a_rClass, const char* a_szName)
{
    const zCTVector<zIMetaMethod*>& rvpMethods = a_rClass.GetMethods();
    for (zUInt uIndex = 0; uIndex < rvpMethods.GetLength(); ++uIndex)
        if (std::strcmp(rvpMethods[uIndex]->GetName().GetBuffer(), a_szName) == 0)
            return *rvpMethods[uIndex];
    ADD_FAILURE() << a_szName;
    return *rvpMethods[0];
}

struct zSClassCase
{
    zUInt32 m_uId;
    const char* m_szName;
    zUInt64 m_stSize;
    zUInt64 m_stAlign;
    bool m_bAbstract;
    const char* m_szLabel;
    zUInt32 m_uSuperId; // 0: none
    zSMetaClassVersion m_oVersion = {1, 0};
};
} // namespace

TEST(MathMetaClassesTest, EveryTypeIsRegisteredWithItsIdNameLayoutAndLabel)
{
    const zSClassCase aCases[] = {
        {1882834, "zCVec2", 8, 4, false, "zCVec2", 0},
        {1882833, "zCVec3", 12, 4, false, "3D vector", 0},
        {1882843, "zCVec3f", 16, 16, false, "zCVec3f", 0},
        {41876522, "zCVec4", 16, 4, false, "Vec4", 0},
        {1882836, "zCInt2", 8, 4, false, "zCInt2", 0},
        {1882858, "zCUInt2", 8, 4, false, "zCUInt2", 0},
        {1882845, "zCSpherical", 12, 4, false, "Spherical", 0},
        {1882851, "zCCylindrical", 12, 4, false, "Cylindrical", 0},
        {22084384, "zCQuaternion", 16, 4, false, "Quaternion", 0},
        {6742714, "zCMatrix4", 64, 4, false, "zCMatrix4", 0},
        {95515525, "zCTriBool", 4, 4, false, "zCTriBool", 0},
        {1882837, "zCIntRect", 16, 4, false, "zCIntRect", 0},
        {188846, "zCUIntRect", 16, 4, false, "zCUIntRect", 0},
        {213480901, "zCFloatRect", 16, 4, false, "zCFloatRect", 0},
        {81692256, "zCFloatInterval", 8, 4, false, "zCFloatInterval", 0},
        {288710301, "zCIntInterval", 8, 4, false, "zCIntInterval", 0},
        {290422962, "zCUIntInterval", 8, 4, false, "zCUIntInterval", 0},
        {283599126, "zCVec3Interval", 24, 4, false, "zCVec3Interval", 0},
        {36421566, "zCFloatRamp", sizeof(zCFloatRamp), alignof(zCFloatRamp), false, "Float ramp", 0},
        {263908461, "zCVec2Ramp", sizeof(zCVec2Ramp), alignof(zCVec2Ramp), false, "Float ramp", 0},
        {34440114, "zCColorRamp", sizeof(zCColorRamp), alignof(zCColorRamp), false, "Color ramp", 0},
        {262701147,
         "zCBezierSpline",
         sizeof(zCBezierSpline),
         alignof(zCBezierSpline),
         false,
         "Bezier spline",
         0,
         {1, 2}},
        {285782611, "zCControlPoint", sizeof(zCControlPoint), alignof(zCControlPoint), false, "Control point", 0},
        {285497498, "zCControlPointCurve", sizeof(zCControlPointCurve), alignof(zCControlPointCurve), false,
         "Control point curve", 0},
        {283610546, "zIAxisValueCompute", sizeof(zIAxisValueCompute), alignof(zIAxisValueCompute), true,
         "zIAxisValueCompute", 0},
        {283701250, "zCVec3ValueCompute", sizeof(zCVec3ValueCompute), alignof(zCVec3ValueCompute), false,
         "Color input method", 283610546},
        {42244338, "zCBox3", 24, 4, false, "zCBox3", 0},
        {277314441, "zCBox2", 16, 4, false, "zCBox2", 0},
        {136359471, "zCOBox3", 88, 4, false, "zCOBox3", 0},
        {1882830, "zCSphere", 20, 4, false, "Sphere", 0},
        {887, "zCCylinder", 24, 4, false, "zCCylinder", 0},
        {931, "zCCone", sizeof(zCCone), alignof(zCCone), false, "Cone", 0},
        {283097885, "zCTruncatedCone", sizeof(zCTruncatedCone), alignof(zCTruncatedCone), true, "TruncatedCone", 931},
    };
    zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    for (const zSClassCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szName);
        const zIMetaClass* pClass = rLister.TryFindMetaClass(rCase.m_uId);
        ASSERT_NE(pClass, nullptr);
        EXPECT_EQ(pClass, rLister.TryFindMetaClassByName(rCase.m_szName, true));
        EXPECT_STREQ(pClass->GetName().GetBuffer(), rCase.m_szName);
        EXPECT_STREQ(pClass->GetLabel().GetBuffer(), rCase.m_szLabel);
        EXPECT_EQ(pClass->GetSizeAlign().m_stSize, rCase.m_stSize);
        EXPECT_EQ(pClass->GetSizeAlign().m_stAlign, rCase.m_stAlign);
        EXPECT_EQ(pClass->IsAbstract(), rCase.m_bAbstract);
        EXPECT_FALSE(pClass->IsNative());
        const zIMetaClass* pSuper = pClass->GetSuperClass();
        EXPECT_EQ(pSuper != nullptr ? pSuper->GetId() : 0u, rCase.m_uSuperId);
        EXPECT_EQ(pClass->GetVersion().m_u16Major, rCase.m_oVersion.m_u16Major);
        EXPECT_EQ(pClass->GetVersion().m_u16Minor, rCase.m_oVersion.m_u16Minor);
        zCMetaTypeFullId oFullId;
        pClass->AppendFullId(oFullId);
        zCMetaTypeFullId oExpected;
        oExpected.Append(rCase.m_uId, false);
        EXPECT_EQ(oFullId, oExpected);
    }
    EXPECT_EQ(&zGetMetaClass<zCVec2>(), &_Class(1882834));
}

TEST(MathMetaClassesTest, DefaultConstructionGivesEachTypesDefault)
{
    zCQuaternion qVal(1.0f, 2.0f, 3.0f, 4.0f);
    _Class(22084384).DefaultConstructObject(&qVal);
    EXPECT_EQ(qVal.m_fW, 1.0f);
    EXPECT_EQ(qVal.m_fX, 0.0f);
    zCMatrix4 m4Val;
    m4Val.m_afValues[0] = 5.0f;
    _Class(6742714).DefaultConstructObject(&m4Val);
    EXPECT_EQ(std::memcmp(m4Val.m_afValues, zCMatrix4().m_afValues, sizeof(m4Val.m_afValues)), 0);
    zCTriBool oTriBool(true);
    _Class(95515525).DefaultConstructObject(&oTriBool);
    EXPECT_EQ(zUInt(oTriBool.m_eValue), 2u);
    zCSpherical oSpherical;
    oSpherical.m_fRadius = 7.0f;
    _Class(1882845).DefaultConstructObject(&oSpherical);
    EXPECT_EQ(oSpherical.m_fRadius, 1.0f);
    zCVec3 v3Val(1.0f, 2.0f, 3.0f);
    _Class(1882833).DefaultConstructObject(&v3Val);
    EXPECT_EQ(v3Val, zCVec3(0.0f, 0.0f, 0.0f));
}

TEST(MathMetaClassesTest, ValueTypesAreKindsOfOnlyThemselves)
{
    EXPECT_FALSE(_Class(1882837).IsKindOf(_Class(188846)));
    EXPECT_FALSE(_Class(188846).IsKindOf(_Class(1882837)));
    EXPECT_TRUE(_Class(283097885).IsKindOf(_Class(931)));
    zCVec3 v3Val;
    EXPECT_EQ(&_Class(1882833).GetObjectBestMetaClass(&v3Val), &_Class(1882833));
    zCTruncatedCone oTruncated;
    EXPECT_EQ(&_Class(931).GetObjectBestMetaClass(&oTruncated), &_Class(283097885));
}

TEST(MathMetaClassesTest, AbstractTypesRefuseConstruction)
{
    zCTruncatedCone oCone;
    EXPECT_FALSE(_Class(283097885).DefaultConstructObject(&oCone));
    EXPECT_NE(zTakeErrorText().find("Cannot construct an object of the abstract class"), std::string::npos);
}

TEST(MathMetaClassesTest, Vec3MethodsReadAndWriteComponents)
{
    const zIMetaClass& rClass = zGetMetaClass<zCVec3>();
    EXPECT_EQ(_Method(rClass, "GetX").GetId(), 23393687u);
    EXPECT_EQ(_Method(rClass, "SetX").GetId(), 23393687u);
    EXPECT_EQ(_Method(rClass, "SetY").GetId(), 23393706u);
    EXPECT_EQ(_Method(rClass, "GetZ").GetId(), 23393708u);
    EXPECT_EQ(_Method(rClass, "GetNorm").GetId(), 23393709u);

    zCVec3 v3Val(3.0f, 4.0f, 0.0f);
    zCVariant vResult;
    _Method(rClass, "GetNorm").Invoke(&v3Val, zCTVector<zCVariant>(), &vResult);
    EXPECT_EQ(vResult.GetValue<float>(), 5.0f);
    zCTVector<zCVariant> vvArgs;
    vvArgs.AddCopy(_Copy(7.0f));
    _Method(rClass, "SetY").Invoke(&v3Val, vvArgs, nullptr);
    EXPECT_EQ(v3Val, zCVec3(3.0f, 7.0f, 0.0f));
    {
        zCExpectAssertions oExpect;
        _Method(rClass, "SetY").Invoke(&v3Val, zCTVector<zCVariant>(), nullptr);
        EXPECT_TRUE(oExpect.Has("a_rvArguments.GetLength() >= m_oMethod.GetArgsCount()"));
    }
    EXPECT_EQ(v3Val, zCVec3(3.0f, 7.0f, 0.0f));
}

TEST(MathMetaClassesTest, Vec3fLanesAreEditedButNotSerialized)
{
    const zIMetaProperty* pX = zGetMetaClass<zCVec3f>().FindProperty(6559016, false);
    ASSERT_NE(pX, nullptr);
    EXPECT_STREQ(pX->GetName().GetBuffer(), "_GetX/_SetX");
    EXPECT_STREQ(pX->GetLabel().GetBuffer(), "X");
    EXPECT_FALSE(pX->_GetFlag(zIMetaField::eFlagSerialized));
    zCVec3f v3Val(1.0f, 2.0f, 3.0f);
    zCVariant vValue = _Copy(zCVec3(9.0f, 9.0f, 9.0f));
    pX->GetValue(&v3Val, vValue);
    EXPECT_EQ(vValue.GetValue<float>(), 1.0f);
    zGetMetaClass<zCVec3f>().FindProperty(6559018, false)->SetValue(&v3Val, _Copy(-4.0f));
    EXPECT_EQ(v3Val._GetZ(), -4.0f);
    EXPECT_EQ(v3Val._GetY(), 2.0f);
}

TEST(MathMetaClassesTest, QuaternionAnglesAndTriBoolStatesGoThroughProperties)
{
    const zIMetaProperty& rAngles = *zGetMetaClass<zCQuaternion>().FindProperty(22084611, false);
    EXPECT_STREQ(rAngles.GetName().GetBuffer(), "Ui_ComputeEuler/SetFromEuler");
    EXPECT_STREQ(rAngles.GetLabel().GetBuffer(), "Angles");
    zCQuaternion qVal;
    rAngles.SetValue(&qVal, _Copy(zCVec3(0.0f, 0.5f, 0.0f)));
    zCQuaternion qExpected;
    qExpected.SetFromEuler(zCVec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(qVal.m_fY, qExpected.m_fY);
    EXPECT_EQ(qVal.m_fW, qExpected.m_fW);
    zCVariant vAngles;
    rAngles.GetValue(&qVal, vAngles);
    EXPECT_NEAR(vAngles.GetValue<zCVec3>().m_fY, 0.5f, 1e-5f);

    const zIMetaClass& rTriBool = zGetMetaClass<zCTriBool>();
    const struct
    {
        zUInt32 m_uId;
        const char* m_szLabel;
        zCTriBool::EType m_eValue;
    } aCases[] = {{95516097, "Default", zCTriBool::Default},
                  {95516141, "True", zCTriBool::True},
                  {95516143, "False", zCTriBool::False}};
    for (const auto& rCase : aCases)
    {
        const zIMetaProperty& rProperty = *rTriBool.FindProperty(rCase.m_uId, false);
        EXPECT_STREQ(rProperty.GetLabel().GetBuffer(), rCase.m_szLabel);
        zCTriBool oVal(rCase.m_eValue == zCTriBool::False); // any other state
        rProperty.SetValue(&oVal, _Copy(false));
        EXPECT_EQ(oVal.m_eValue, rCase.m_eValue);
    }
}

TEST(MathMetaClassesTest, PropertyRefusesAnElementIndex)
{
    const zIMetaProperty& rRadius = *zGetMetaClass<zCSphere>().FindProperty(1882832, false);
    zCSphere oSphere(zCVec3(0.0f, 0.0f, 0.0f), 2.0f);
    zCVariant vValue;
    zCExpectAssertions oExpect;
    rRadius._GetValue(&oSphere, vValue, 0, 0);
    ASSERT_TRUE(oExpect.Has("a_uFieldIndex == zCt::uMax"));
}

TEST(MathMetaClassesTest, BoxPropertiesMoveAndResizeTheBox)
{
    const zIMetaClass& rBox = zGetMetaClass<zCBox3>();
    EXPECT_STREQ(rBox.FindMember(42244371, false)->GetName().GetBuffer(), "m_v3Min");
    EXPECT_STREQ(zGetMetaClass<zCBox2>().FindMember(42244371, false)->GetName().GetBuffer(), "m_v2Min");
    const zIMetaProperty& rCenterX = *rBox.FindProperty(42244409, false);
    EXPECT_FALSE(rCenterX._GetFlag(zIMetaItem::eFlagConstruction1));
    EXPECT_TRUE(rBox.FindProperty(42244373, false)->_GetFlag(zIMetaItem::eFlagConstruction1));
    EXPECT_STREQ(rCenterX.GetLabel().GetBuffer(), "CenterX");

    zCBox3 oBox(zCVec3(0.0f, 0.0f, 0.0f), zCVec3(2.0f, 4.0f, 6.0f));
    zCVariant vExtent;
    rBox.FindProperty(42244374, false)->GetValue(&oBox, vExtent);
    EXPECT_EQ(vExtent.GetValue<zCVec3>(), zCVec3(2.0f, 4.0f, 6.0f));
    rCenterX.SetValue(&oBox, _Copy(5.0f));
    EXPECT_EQ(oBox.m_v3Min.m_fX, 4.0f);
    EXPECT_EQ(oBox.m_v3Max.m_fX, 6.0f);
    rBox.FindAttribute(42244372, false)->SetValue(&oBox, _Copy(zCVec3(8.0f, 8.0f, 8.0f)));
    EXPECT_EQ(oBox.m_v3Max, zCVec3(8.0f, 8.0f, 8.0f));
    {
        zCExpectAssertions oExpect;
        rCenterX.SetValue(&oBox, _Copy(zCVec3(1.0f, 1.0f, 1.0f)));
        EXPECT_GE(oExpect.Count(), 1u);
    }
}

TEST(MathMetaClassesTest, SphereAndConeSettersKeepTheirInvariants)
{
    zCSphere oSphere;
    zGetMetaClass<zCSphere>().FindProperty(1882832, false)->SetValue(&oSphere, _Copy(3.0f));
    EXPECT_EQ(oSphere.m_fSquaredRadius, 9.0f);

    const zIMetaClass& rCone = zGetMetaClass<zCCone>();
    zCCone oCone;
    const struct
    {
        zUInt32 m_uId;
        float m_fWritten;
        float m_fStored;
    } aCases[] = {{934, -1.0f, 0.0f}, {934, 2.5f, 2.5f}, {935, 2.0f, 1.4707963f}, {935, 1.0f, 1.0f}};
    for (const auto& rCase : aCases)
    {
        rCone.FindAttribute(rCase.m_uId, false)->SetValue(&oCone, _Copy(rCase.m_fWritten));
        EXPECT_EQ(rCase.m_uId == 934 ? oCone.m_fHeight : oCone.m_fHalfAngle, rCase.m_fStored) << rCase.m_fWritten;
    }
    const zIMetaProperty& rAt = *rCone.FindProperty(933, false);
    rAt.SetValue(&oCone, _Copy(zCVec3(0.0f, 0.0f, 5.0f)));
    EXPECT_EQ(oCone.m_v3At, zCVec3(0.0f, 0.0f, 1.0f));
    zCVariant vAt;
    rAt.GetValue(&oCone, vAt);
    rAt.SetValue(&oCone, _Copy(zCVec3(1.0f, 0.0f, 0.0f)));
    // The variant owns a copy: turning the cone leaves it.
    EXPECT_EQ(vAt.GetValue<zCVec3>(), zCVec3(0.0f, 0.0f, 1.0f));
}

// A class that the declaring routines add members to at test time.
class zCTestRoutines
{
    zMETA_VALUE_CLASS(zCTestRoutines, zCNullClass, 4100170) public : void Take(float a_fVal) { m_fVal = a_fVal; }
    float m_fVal = 0.0f;
};

TEST(MemberDeclarationRoutinesTest, UnnamedAspectsTakeTheDefaultNameAndTheirOwnIds)
{
    zIMetaAspect& rFirst = __zDeclareAspect<zCTestRoutines, zIMetaAspect>();
    zIMetaAspect& rSecond = __zDeclareAspect<zCTestRoutines, zIMetaAspect>();
    EXPECT_STREQ(rFirst.GetName().GetBuffer(), "<unnamed aspect>");
    EXPECT_STREQ(rSecond.GetName().GetBuffer(), "<unnamed aspect>");
    EXPECT_NE(rFirst.GetId(), rSecond.GetId());
    EXPECT_EQ(zGetMetaClass<zCTestRoutines>().FindAspect(rSecond.GetId()), &rSecond);
}

TEST(MemberDeclarationRoutinesTest, AMethodArgumentMustBeNamed)
{
    zIMetaMethod& rTake = __zDeclareMethod<zCTestRoutines>(zCODE_REF, 0, zCTStrLiteral<char>("Take"),
                                                           &zCTestRoutines::Take, zCTStrLiteral<char>("Value"));
    ASSERT_EQ(rTake.GetArgsCount(), 1u);
    EXPECT_STREQ(rTake.GetArgs()[0]->GetName().GetBuffer(), "Value");
    zCExpectAssertions oExpect;
    __zDeclareMethod<zCTestRoutines>(zCODE_REF, 0, zCTStrLiteral<char>("Take"), &zCTestRoutines::Take);
    EXPECT_TRUE(oExpect.Has("a_sArg1.IsNotEmpty()"));
}

TEST(MemberDeclarationRoutinesTest, AnAttributeIsTypedAfterItsRegistration)
{
    zCTMetaAttribute<float>& rVal = __zDeclareAttribute<zCTestRoutines, float>(
        zCODE_REF, 0, zCTStrLiteral<char>("m_fVal"), offsetof(zCTestRoutines, m_fVal));
    EXPECT_EQ(rVal.GetType(), &zGetMetaType<float>());
    zCTestRoutines oObject;
    zCVariant vValue;
    vValue.SetCopy(2.5f);
    rVal.SetValue(&oObject, vValue);
    EXPECT_EQ(oObject.m_fVal, 2.5f);
}
