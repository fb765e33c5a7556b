#include "Kernel/zErrorStatus.h"
#include "Reflection/zCRecSubject.h"
#include "Reflection/zCTMetaAttribute.h"
#include "Reflection/zIBufferObjectMetaProperty.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaMethod.h"
#include "Reflection/zIMetaProperty.h"
#include "Support/zTestAssert.h"
#include "zMembersTestClasses.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace
{
// Everything below reaches the class and its members through the registry.
class MembersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pClass = zCMetaClassLister::GrabInstance().FindMetaClassByName("zCTestMover");
        ASSERT_NE(m_pClass, nullptr);
        m_pObject = m_pClass->CreateObject();
        ASSERT_NE(m_pObject, nullptr);
    }
    void TearDown() override { m_pClass->DeleteObject(m_pObject); }

    const zIMetaField& Field(zUInt32 a_uId) const { return *m_pClass->FindField(a_uId, false); }
    const zIMetaMethod& Method(const char* a_szName) const
    {
        const zCTVector<zIMetaMethod*>& rvpMethods = m_pClass->GetMethods();
        for (zUInt uIndex = 0; uIndex < rvpMethods.GetLength(); ++uIndex)
            if (std::strcmp(rvpMethods[uIndex]->GetName().GetBuffer(), a_szName) == 0)
                return *rvpMethods[uIndex];
        ADD_FAILURE() << a_szName;
        return *m_pClass->GetMethods()[0];
    }
    zCTestMover& Mover() const { return *static_cast<zCTestMover*>(m_pObject); }

    const zIMetaClass* m_pClass = nullptr;
    void* m_pObject = nullptr;
};

template <class T>
zCVariant Copy(const T& a_rtValue)
{
    zCVariant vValue;
    vValue.SetCopy(a_rtValue);
    return vValue;
}

template <class... t_Args>
zCTVector<zCVariant> Args(const t_Args&... a_rArgs)
{
    zCTVector<zCVariant> vvArgs;
    (vvArgs.AddCopy(a_rArgs), ...);
    return vvArgs;
}
} // namespace

TEST_F(MembersTest, TheDeclarationRegistersEveryMemberWithItsKindTypeAndFlags)
{
    ASSERT_EQ(m_pClass->GetAttributes().GetLength(), 6u);
    ASSERT_EQ(m_pClass->GetProperties().GetLength(), 6u);
    ASSERT_EQ(m_pClass->GetMethods().GetLength(), 7u);
    const zIMetaField& rSpeed = Field(c_uMoverSpeedId);
    EXPECT_EQ(zToStd(rSpeed.GetName()), "m_fSpeed");
    EXPECT_EQ(rSpeed.GetType(), &zGetMetaClass<float>());
    EXPECT_EQ(rSpeed.GetFlags() & 0x3E, 0x12u); // 0x02 and 0x10
    EXPECT_EQ(static_cast<const zIMetaAttribute&>(rSpeed).GetOffset(),
              zUInt64(reinterpret_cast<char*>(&Mover().m_fSpeed) - static_cast<char*>(m_pObject)));
    const zIMetaField& rSize = Field(c_uMoverSizeId);
    EXPECT_EQ(rSize.GetItemType(), zIMetaItem::Property);
    EXPECT_EQ(rSize.GetFlags() & 0x3E, 0x06u); // 0x02 and 0x04
    EXPECT_EQ(zToStd(static_cast<const zIMetaProperty&>(rSize).GetSetterFunctionName()), "_SetSize");
    EXPECT_EQ(Field(c_uMoverTitleId).GetType(), &zGetMetaClass<zCTString<char>>());
    EXPECT_EQ(Field(c_uMoverFollowersId).GetType(), &zGetMetaClass<zCTVector<zCTestMover*>>());
    EXPECT_TRUE(Field(c_uMoverWeightsId).IsIndexed());
    EXPECT_EQ(Field(c_uMoverWeightsId).GetIndexMax(m_pObject), 4u);

    const zIMetaMethod& rDescribe = Method("Describe");
    EXPECT_EQ(rDescribe.GetId(), c_uMoverDescribeId);
    ASSERT_EQ(rDescribe.GetArgsCount(), 3u);
    EXPECT_EQ(zToStd(rDescribe.GetArgs()[2]->GetName()), "a_fScale");
    EXPECT_EQ(rDescribe.GetArgs()[0]->GetType(), &zGetMetaClass<zCTString<char>>());
    EXPECT_EQ(zToStd(rDescribe.GetResult().GetName()), "return");
    EXPECT_EQ(rDescribe.GetResult().GetType(), &zGetMetaClass<zCTString<char>>());
    EXPECT_EQ(Method("Stop").GetResult().GetType(), &zGetMetaClass<zCNullClass>());
    EXPECT_TRUE(rDescribe.IsConst());
    EXPECT_FALSE(Method("Accelerate").IsConst());
    EXPECT_EQ(zToStd(Method("ScToggle").GetShortName()), "Toggle");
}

TEST_F(MembersTest, AnAttributeReadRefersToTheStorageAndAWriteAssignsIt)
{
    zCVariant vSpeed;
    Field(c_uMoverSpeedId).GetValue(m_pObject, vSpeed);
    EXPECT_EQ(vSpeed.GetValuePtr(), &Mover().m_fSpeed);
    EXPECT_FALSE(vSpeed.IsCopy());
    Mover().m_fSpeed = 4.0f;
    EXPECT_EQ(vSpeed.GetValue<float>(), 4.0f);

    Field(c_uMoverSpeedId).SetValue(m_pObject, Copy(6.5f));
    EXPECT_EQ(Mover().m_fSpeed, 6.5f);
    // A whole string, through its own assignment.
    Field(c_uMoverTitleId).SetValue(m_pObject, Copy(zCTString<char>("Lead")));
    EXPECT_EQ(zToStd(Mover().m_sTitle), "Lead");
}

TEST_F(MembersTest, ConstraintsWorkOnACopyOfTheCallersValue)
{
    struct
    {
        zUInt32 m_uId;
        float m_fWritten;
        float m_fStored;
    } aFloatCases[] = {{c_uMoverSpeedId, 12.0f, 10.0f}, {c_uMoverSpeedId, 9.5f, 9.5f}};
    for (const auto& rCase : aFloatCases)
    {
        const zCVariant vValue = Copy(rCase.m_fWritten);
        Field(rCase.m_uId).SetValue(m_pObject, vValue);
        EXPECT_EQ(Mover().m_fSpeed, rCase.m_fStored);
        EXPECT_EQ(vValue.GetValue<float>(), rCase.m_fWritten);
    }
    const unsigned int aauLevels[][2] = {{0, 1}, {1, 1}, {5, 5}, {9, 9}, {12, 9}};
    for (const auto& rauCase : aauLevels)
    {
        Field(c_uMoverLevelId).SetValue(m_pObject, Copy(rauCase[0]));
        EXPECT_EQ(Mover().m_uLevel, rauCase[1]) << rauCase[0];
    }
    zCTString<char> sText;
    Field(c_uMoverLevelId).GetConstraints()[0]->AppendDescription(sText);
    EXPECT_EQ(zToStd(sText), "clamp to range [1..9]");
}

TEST(MetaConstraints, BoundsAndDescriptions)
{
    zCTMinMetaConstraint<float> oMin(0.1f);
    zCVariant vValue = Copy(-5.0f);
    EXPECT_EQ(oMin.Constrain(vValue), zSuccess);
    EXPECT_EQ(vValue.GetValue<float>(), 0.1f);
    vValue.GrabValue<float>() = std::numeric_limits<float>::quiet_NaN();
    oMin.Constrain(vValue);
    EXPECT_EQ(vValue.GetValue<float>(), 0.1f);
    zCTString<char> sText;
    oMin.AppendDescription(sText);
    EXPECT_EQ(zToStd(sText), "minimum 0.1");

    zCTClampMetaConstraint<float> oClamp(0.0f, 1.0f);
    for (const auto& rafCase : {std::pair{2.0f, 1.0f}, std::pair{-1.0f, 0.0f}, std::pair{0.0f, 0.0f}})
    {
        vValue.GrabValue<float>() = rafCase.first;
        oClamp.Constrain(vValue);
        EXPECT_EQ(vValue.GetValue<float>(), rafCase.second);
    }
    zCTMaxMetaConstraint<int> oMax(-3);
    zCVariant vInt = Copy(4);
    oMax.Constrain(vInt);
    EXPECT_EQ(vInt.GetValue<int>(), -3);
    sText.Clear();
    oMax.AppendDescription(sText);
    EXPECT_EQ(zToStd(sText), "maximum -3");
}

TEST_F(MembersTest, ANativeArrayIsAddressedElementByElement)
{
    const zIMetaField& rWeights = Field(c_uMoverWeightsId);
    zCVariant vElement;
    rWeights.GetValue(m_pObject, vElement, 2);
    EXPECT_EQ(vElement.GetValuePtr(), &Mover().m_afWeights[2]);
    rWeights.GetValue(m_pObject, vElement, zIMetaField::mc_uInvalidIndex);
    EXPECT_EQ(vElement.GetValuePtr(), &Mover().m_afWeights[0]);
    rWeights.SetValue(m_pObject, Copy(8.0f), 3);
    EXPECT_EQ(Mover().m_afWeights[3], 8.0f);
    EXPECT_EQ(Mover().m_afWeights[2], 2.0f);

    zCExpectAssertions oExpect;
    rWeights.GetValue(m_pObject, vElement, 4);
    EXPECT_TRUE(
        oExpect.Has("(a_uFieldIndex == mc_uInvalidIndex) || (a_uFieldIndex < (*this)._GetIndexMax(a_pObject))"));
    rWeights.SetValue(m_pObject, Copy(9.0f), 4);
    EXPECT_TRUE(oExpect.Has("(a_uFieldIndex == mc_uInvalidIndex) || (a_uFieldIndex < (*this).GetIndexMax(a_pObject))"));
    EXPECT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(Mover().m_afWeights[3], 8.0f);
}

// An array that ends exactly at the end of its object fits; one byte beyond fails
// the check with its three operands.
TEST_F(MembersTest, ANativeArrayMustEndInsideItsObject)
{
    zCTNativeArrayMetaAttribute<float> oArray(4);
    oArray.SetClass(const_cast<zIMetaClass*>(m_pClass));
    const zUInt64 stClassSize = m_pClass->GetSizeAlign().m_stSize;
    ASSERT_GT(stClassSize, 16u);
    zCExpectAssertions oExpect;
    oArray.SetOffset(stClassSize - 16);
    EXPECT_TRUE(oArray._CheckSize(sizeof(float)));
    EXPECT_EQ(oExpect.Count(), 0u);

    oArray.SetOffset(stClassSize - 15);
    EXPECT_FALSE(oArray._CheckSize(sizeof(float)));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "stClassSize >= stAttributeOffset + stArraySize");
    EXPECT_EQ(oExpect[0].Operand("stClassSize"), std::to_string(stClassSize));
    EXPECT_EQ(oExpect[0].Operand("stAttributeOffset"), std::to_string(stClassSize - 15));
    EXPECT_EQ(oExpect[0].Operand("stArraySize"), "16");
}

TEST_F(MembersTest, AContainerOfPointersIsReadAndWrittenWhole)
{
    zCTestMover oFirst;
    zCTestMover oSecond;
    zCTVector<zCTestMover*> vpFollowers;
    vpFollowers.AddCopy(&oFirst);
    vpFollowers.AddCopy(&oSecond);
    Field(c_uMoverFollowersId).SetValue(m_pObject, Copy(vpFollowers));
    ASSERT_EQ(Mover().m_vpFollowers.GetLength(), 2u);
    EXPECT_EQ(Mover().m_vpFollowers[1], &oSecond);

    zCVariant vRead;
    Field(c_uMoverFollowersId).GetValue(m_pObject, vRead);
    EXPECT_EQ(vRead.GetValue<zCTVector<zCTestMover*>>()[0], &oFirst);
    // Through the buffer it derives from.
    EXPECT_EQ(vRead.GetValue<zCTBuffer<zCTestMover*>>().GetLength(), 2u);
    zCVariant vCount;
    Field(c_uMoverFollowerCountId).GetValue(m_pObject, vCount);
    EXPECT_EQ(vCount.GetValue<int>(), 2);
    // Element by element, through the "Objects" property of the vector's buffer class.
    const zIVectorMetaClass& rVectorClass =
        static_cast<const zIVectorMetaClass&>(*Field(c_uMoverFollowersId).GetType());
    const zIBufferObjectMetaProperty* pObjects = rVectorClass.GetObjectsProperty();
    ASSERT_NE(pObjects, nullptr);
    EXPECT_EQ(pObjects->GetId(), 14683u);
    EXPECT_EQ(pObjects->GetType(), &zGetPointerMetaType<zCTestMover>());
    void* pVector = vRead.GetValuePtr();
    EXPECT_EQ(pObjects->GetIndexMax(pVector), 2u);
    zCVariant vElement;
    pObjects->GetValue(pVector, vElement, 1);
    EXPECT_EQ(vElement.GetValue<zCTestMover*>(), &oSecond);
    zCTestMover* pThird = &Mover();
    zCVariant vThird;
    vThird.SetRef(pThird);
    pObjects->SetValue(pVector, vThird, 0);
    EXPECT_EQ(Mover().m_vpFollowers[0], &Mover());
    {
        zCExpectAssertions oExpect;
        pObjects->GetValue(pVector, vElement, 2);
        EXPECT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(vElement.GetValue<zCTestMover*>(), &oSecond);
    }
    Mover().m_vpFollowers[0] = &oFirst;

    // A method returning an object pointer gives an owned copy of the pointer.
    zCVariant vLeader;
    Method("Leader").Invoke(m_pObject, zCTVector<zCVariant>(), &vLeader);
    EXPECT_TRUE(vLeader.IsCopy());
    EXPECT_EQ(&vLeader.GetType(), &zGetPointerMetaType<zCTestMover>());
    EXPECT_EQ(vLeader.GetValue<zCTestMover*>(), &oFirst);
}

TEST_F(MembersTest, APropertyHandsOutAnOwnedCopyAndWritesThroughItsSetter)
{
    const zIMetaField& rSize = Field(c_uMoverSizeId);
    zCVariant vSize;
    rSize.GetValue(m_pObject, vSize);
    EXPECT_TRUE(vSize.IsCopy());
    vSize.GrabValue<float>() = 40.0f;
    EXPECT_EQ(Mover().m_fSize, 2.0f);
    rSize.SetValue(m_pObject, vSize);
    EXPECT_EQ(Mover().m_fSize, 40.0f);
    EXPECT_EQ(Mover().m_iSizeWrites, 1);

    zCExpectAssertions oExpect;
    rSize.GetValue(m_pObject, vSize, 0);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(a_uFieldIndex) == (zCt::uMax)");
    EXPECT_EQ(oExpect[0].Operand("rThis.GetId()"), std::to_string(c_uMoverSizeId));
    oExpect.Clear();
    rSize.SetValue(m_pObject, Copy(1.0f), zIMetaField::mc_uInvalidIndex, 1);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(a_uAspectIndex) == (zUInt(0))");
    EXPECT_EQ(Mover().m_iSizeWrites, 1);
}

TEST_F(MembersTest, ReadOnlyMembersRefuseWrites)
{
    const zIMetaProperty& rCount = static_cast<const zIMetaProperty&>(Field(c_uMoverFollowerCountId));
    EXPECT_TRUE(rCount.HasGetter());
    EXPECT_FALSE(rCount.HasSetter());
    EXPECT_FALSE(rCount.CanSetValue());
    const zIMetaField& rSerial = Field(c_uMoverSerialId);
    EXPECT_FALSE(rSerial.CanSetValue());
    zCExpectAssertions oExpect;
    rCount.SetValue(m_pObject, Copy(5));
    rSerial.SetValue(m_pObject, Copy(5));
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(*this).CanSetValue()");
    EXPECT_EQ(oExpect[1].Operand("GetId()"), std::to_string(c_uMoverSerialId));
    EXPECT_EQ(Mover().m_iSerial, 7);
}

TEST_F(MembersTest, AWrongTypeOrAnEmptyVariantIsReported)
{
    zCExpectAssertions oExpect;
    Field(c_uMoverSizeId).SetValue(m_pObject, Copy(3));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_pType->IsKindOf(rRequestedType)");
    EXPECT_EQ(oExpect[0].Operand("*m_pType"), "zInt(8)");
    EXPECT_EQ(oExpect[0].Operand("rRequestedType"), "zFloat(15)");
    oExpect.Clear();
    Field(c_uMoverSpeedId).SetValue(m_pObject, zCVariant());
    Field(c_uMoverSpeedId).SetValue(nullptr, Copy(1.0f));
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rValue.IsConstructed()");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_pObject != 0");
    EXPECT_EQ(Mover().m_fSpeed, 1.0f);
}

TEST_F(MembersTest, MethodsOfZeroToThreeArgumentsAreInvokedThroughVariants)
{
    Method("Accelerate").Invoke(m_pObject, Args(Copy(2.5f)), nullptr);
    EXPECT_EQ(Mover().m_fSpeed, 3.5f);
    zCVariant vResult;
    Method("GetSpeed").Invoke(m_pObject, zCTVector<zCVariant>(), &vResult);
    EXPECT_EQ(vResult.GetValue<float>(), 3.5f);
    // A third argument is ignored.
    Method("Sum").Invoke(m_pObject, Args(Copy(2), Copy(40), Copy(1000)), &vResult);
    EXPECT_EQ(vResult.GetValue<int>(), 42);
    Method("Describe").Invoke(m_pObject, Args(Copy(zCTString<char>("n")), Copy(3), Copy(0.5f)), &vResult);
    EXPECT_EQ(zToStd(vResult.GetValue<zCTString<char>>()), "n:3:0.5");
    // A void method leaves the result alone.
    Method("Stop").Invoke(m_pObject, zCTVector<zCVariant>(), &vResult);
    EXPECT_EQ(Mover().m_fSpeed, 0.0f);
    EXPECT_TRUE(vResult.IsConstructed());

    zCExpectAssertions oExpect;
    Method("Sum").Invoke(m_pObject, Args(Copy(2)), &vResult);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(a_rvArguments.GetLength()) >= (m_oMethod.GetArgsCount())");
    oExpect.Clear();
    Method("Sum").Invoke(m_pObject, Args(Copy(2), zCVariant()), &vResult);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rArgs.m_pArg2 != 0");
}

TEST(MetaProperty, NamesFromAccessors)
{
    const struct
    {
        const char* m_szGetter;
        const char* m_szSetter;
        const char* m_szName;
        const char* m_szLabel;
    } aCases[] = {{"UI_GetMaxSpeed", "UI_SetMaxSpeed", "UI_SetMaxSpeed", "Max speed"},
                  {"IsVisible", "SetVisible", "SetVisible", "Visible"},
                  {"GetCount", "", "GetCount", "GetCount"},
                  {"GetA", "SetB", "SetB", "SetB"}};
    for (const auto& rCase : aCases)
    {
        zCTestProperty oProperty("", true, true);
        oProperty.SetNamesFromAccessors(zCTStr<char>(rCase.m_szGetter), zCTStr<char>(rCase.m_szSetter));
        EXPECT_EQ(zToStd(oProperty.GetName()), rCase.m_szName);
        EXPECT_EQ(zToStd(oProperty.GetLabel()), rCase.m_szLabel);
    }
}

TEST_F(MembersTest, MutationBreakPointsReportWhatTheyCannotDo)
{
    zIMetaMember& rCount = *m_pClass->FindField(c_uMoverFollowerCountId, false);
    EXPECT_TRUE(rCount.AddMutationBreakPoint(m_pObject, 0).IsFailure());
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    EXPECT_EQ(zToStd(sText), "No setter function name for zCTestMover::FollowerCount\n");
    _zSilentError();
}

TEST_F(MembersTest, IndexedAndFunctionsProperties)
{
    const zIMetaField& rFlag = Field(c_uMoverFlagId);
    EXPECT_TRUE(rFlag.IsIndexed());
    zCVariant vTrue;
    vTrue.SetCopy(true);
    rFlag.SetValue(m_pObject, vTrue, 2);
    EXPECT_TRUE(Mover().m_abFlags[2]);
    zCVariant vRead;
    rFlag.GetValue(m_pObject, vRead, 2);
    EXPECT_TRUE(vRead.GetValue<bool>());
    zCExpectAssertions oExpect;
    rFlag.GetValue(m_pObject, vRead, 3);
    rFlag.GetValue(m_pObject, vRead, zIMetaField::mc_uInvalidIndex);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[1].m_sExpanded, "(a_uFieldIndex) < (m_uIndexMax)");
    EXPECT_EQ(oExpect[1].Operand("m_uIndexMax"), "3");

    const zIMetaField& rMass = Field(c_uMoverMassId);
    rMass.GetValue(m_pObject, vRead);
    EXPECT_EQ(vRead.GetValue<float>(), 4.0f);
    rMass.SetValue(m_pObject, Copy(10.0f));
    EXPECT_EQ(Mover().m_fSize, 5.0f);
}

TEST_F(MembersTest, AttributeChildrenForTheEditor)
{
    zCTVector<zCRecSubject> vChildren;
    static_cast<const zIMetaAttribute&>(Field(c_uMoverSpeedId)).GetChildren(m_pObject, vChildren);
    ASSERT_EQ(vChildren.GetLength(), 1u);
    EXPECT_EQ(vChildren[0].GetVariant().GetValuePtr(), &Mover().m_fSpeed);
    EXPECT_EQ(vChildren[0].GetAspect(), &zGetMetaClass<float>().GetDefaultAspect());
    vChildren.Clear();
    // A class value without adapters has none.
    static_cast<const zIMetaAttribute&>(Field(c_uMoverAnchorId)).GetChildren(m_pObject, vChildren);
    EXPECT_EQ(vChildren.GetLength(), 0u);
    static_cast<const zIMetaAttribute&>(Field(c_uMoverWeightsId)).GetChildren(m_pObject, vChildren);
    ASSERT_EQ(vChildren.GetLength(), 4u);
    EXPECT_EQ(vChildren[3].GetFieldIndex(), 3u);
    EXPECT_EQ(vChildren[3].GetVariant().GetValuePtr(), &Mover().m_afWeights[3]);
}
