#include "Reflection/zCRecSubject.h"
#include "Reflection/zCTStringFormatAccess.h"
#include "Reflection/zIMetaValueSupplier.h"
#include "Reflection/zMetaMemberVisitors.h"
#include "Support/zTestAssert.h"
#include "zMembersTestClasses.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

namespace
{
// A mover under edit: the root refers to the object; children are read through fields.
class SubjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oRoot.Set(&m_oMover, zGetMetaClass<zCTestMover>(), nullptr, nullptr, zIMetaField::mc_uInvalidIndex);
        g_vTestNotifications.clear();
    }
    void TearDown() override
    {
        for (zCRecSubject* pChild : {&m_oX, &m_oAnchorX})
            if (pChild->HasParent())
                pChild->GetParent()->RemoveChild(*pChild);
        m_oRoot.RemoveAllChildren();
    }

    // Links child under parent, reading its value through the field.
    void Build(zCRecSubject& a_rParent, zCRecSubject& a_rChild, const zIMetaClass& a_rClass, zUInt32 a_uFieldId)
    {
        a_rChild.Set(zCVariant(), nullptr, a_rClass.FindField(a_uFieldId, false), zIMetaField::mc_uInvalidIndex);
        a_rParent.BuildFieldChild(a_rChild);
    }

    zCTestMover m_oMover;
    zCRecSubject m_oRoot;
    zCRecSubject m_oPosition;
    zCRecSubject m_oX;
    zCRecSubject m_oAnchor;
    zCRecSubject m_oAnchorX;
};

zCVariant Float(float a_fValue)
{
    zCVariant vValue;
    vValue.SetCopy(a_fValue);
    return vValue;
}

std::string Path(const zCRecSubject& a_rSubject)
{
    return zToStd(zStringFormat("{0}", a_rSubject));
}
} // namespace

TEST_F(SubjectTest, AnEditOfAMemberOfACopyIsSetBackThroughTheSetter)
{
    Build(m_oRoot, m_oPosition, zGetMetaClass<zCTestMover>(), c_uMoverPositionId);
    EXPECT_TRUE(m_oPosition.GetVariant().IsCopy());
    Build(m_oPosition, m_oX, zGetMetaClass<zSTestPoint>(), c_uPointXId);
    EXPECT_FALSE(m_oX.GetVariant().IsCopy());

    m_oX.SetValue(Float(5.0f));
    EXPECT_EQ(m_oMover.m_oPosition.m_fX, 5.0f);
    EXPECT_EQ(m_oMover.m_iPositionWrites, 1);
    zCVariant vRead;
    m_oX.GetValue(vRead);
    EXPECT_EQ(vRead.GetValue<float>(), 5.0f);
    EXPECT_EQ(Path(m_oX), "{zCTestMover.Position.X}");
    // Names are labels: the start-up made "X" of m_fX.
    EXPECT_EQ(Path(m_oRoot), "{zCTestMover}");
    EXPECT_EQ(Path(zCRecSubject()), "{}");
}

TEST_F(SubjectTest, AnEditThroughReferencesWritesTheLeafOnly)
{
    Build(m_oRoot, m_oAnchor, zGetMetaClass<zCTestMover>(), c_uMoverAnchorId);
    Build(m_oAnchor, m_oAnchorX, zGetMetaClass<zSTestPoint>(), c_uPointXId);
    EXPECT_TRUE(m_oAnchorX.TrySetValue(Float(2.0f)));
    EXPECT_EQ(m_oMover.m_oAnchor.m_fX, 2.0f);
    EXPECT_EQ(m_oMover.m_iPositionWrites, 0);
    // A root has no field to write through.
    EXPECT_FALSE(m_oRoot.TrySetValue(Float(2.0f)));

    // A copy is a detached node.
    const zCRecSubject oCopy(m_oAnchorX);
    EXPECT_FALSE(oCopy.HasParent());
    EXPECT_EQ(oCopy.GetField(), m_oAnchorX.GetField());
}

TEST_F(SubjectTest, AccessesComeFromTheFieldFirstThenFromTheValuesClass)
{
    EXPECT_NE(m_oRoot.GetAccess<zIDeleteAccess>(), nullptr);
    EXPECT_EQ(zCSubject().GetAccess<zIDeleteAccess>(), nullptr);
    EXPECT_EQ(m_oRoot.GetAccess<zIDuplicateAccess>(), nullptr);
    const int iDeleted = zCTestDeleteAccess::ms_iDeleted;
    zIDeleteAccess& rDelete = *m_oRoot.GetAccess<zIDeleteAccess>();
    EXPECT_TRUE(rDelete.CanDelete(m_oRoot));
    rDelete.Delete(m_oRoot);
    EXPECT_EQ(zCTestDeleteAccess::ms_iDeleted, iDeleted + 1);

    Build(m_oRoot, m_oPosition, zGetMetaClass<zCTestMover>(), c_uMoverPositionId);
    Build(m_oPosition, m_oX, zGetMetaClass<zSTestPoint>(), c_uPointXId);
    EXPECT_NE(m_oPosition.GetAccess<zIMemberNotificationAccess>(), nullptr);
    m_oX.NotifyChange(12);
    EXPECT_EQ(g_vTestNotifications, std::vector<std::string>{"Position>X:12"});
}

TEST_F(SubjectTest, NativeValuesPrintThroughTheirStringFormatAccess)
{
    Build(m_oRoot, m_oAnchor, zGetMetaClass<zCTestMover>(), c_uMoverAnchorId);
    Build(m_oAnchor, m_oAnchorX, zGetMetaClass<zSTestPoint>(), c_uPointXId);
    m_oMover.m_oAnchor.m_fX = 1.5f;
    zIStringFormatAccess* pFormat = m_oAnchorX.GetAccess<zIStringFormatAccess>();
    ASSERT_NE(pFormat, nullptr);
    zCTString<char> sText;
    pFormat->Format(m_oAnchorX, sText, zCTTextTypeFormatParam<char>::GetDefault());
    EXPECT_EQ(zToStd(sText), "1.5");
    int iValue = -4;
    zCVariant vInt;
    vInt.SetRef(iValue);
    const zCSubject oInt(vInt, nullptr, 0);
    sText.Clear();
    oInt.GetAccess<zIStringFormatAccess>()->Format(oInt, sText, zCTTextTypeFormatParam<char>::GetDefault());
    EXPECT_EQ(zToStd(sText), "-4");
}

TEST_F(SubjectTest, UnitsComeFromTheNearestFieldThatDeclaresThem)
{
    Build(m_oRoot, m_oAnchor, zGetMetaClass<zCTestMover>(), c_uMoverAnchorId);
    Build(m_oAnchor, m_oAnchorX, zGetMetaClass<zSTestPoint>(), c_uPointXId);
    const zCUnitConvert oNone = m_oAnchorX.GetUnitConvert();
    EXPECT_EQ(oNone.GetComputeUnit(), nullptr);
    EXPECT_EQ(m_oRoot.GetUnitConvert().GetDisplayUnit(), nullptr);
}

TEST(SubjectDestruction, ASubjectWithChildrenIsReported)
{
    zCRecSubject oChild;
    zCExpectAssertions oExpect;
    {
        zCRecSubject oParent;
        oParent.AddChildLast(oChild);
    }
    EXPECT_TRUE(oExpect.Has("0 == m_uLength"));
}

TEST_F(SubjectTest, SuppliersAnswerAConstantAFunctionOrAFieldOfTheParent)
{
    const zCColorMetaValueSupplier oWhite;
    EXPECT_FALSE(oWhite.CanGetValue());
    const zCColor oColor = oWhite.GetValue(m_oRoot);
    EXPECT_EQ(oColor.m_fR + oColor.m_fG + oColor.m_fB + oColor.m_fA, 4.0f);
    const zCColorMetaValueSupplier oRed(zCColor(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(oRed.CanGetValue());
    EXPECT_EQ(oRed.GetValue(m_oRoot).m_fG, 0.0f);
    zCColorMetaValueSupplier oFilled(zCColor(0.0f, 0.0f, 0.0f, 0.0f));
    oFilled.SetOutGetter([](const zCRecSubject&, zCColor&) {});
    EXPECT_EQ(oFilled.GetValue(m_oRoot).m_fA, 1.0f);
    const zCUnitConvert oUnits = zCUnitConvertMetaValueSupplier().GetValue(m_oRoot);
    EXPECT_EQ(oUnits.GetComputeUnit(), nullptr);

    zCBoolMetaValueSupplier oBool;
    oBool.SetGetter([](const zCRecSubject&) { return false; });
    oBool.m_bExpected = false;
    EXPECT_TRUE(oBool.GetValue(m_oRoot));
    EXPECT_TRUE(oBool.IsTrueForAll(zCTVector<zCRecSubject>()));

    Build(m_oRoot, m_oAnchor, zGetMetaClass<zCTestMover>(), c_uMoverAnchorId);
    Build(m_oAnchor, m_oAnchorX, zGetMetaClass<zSTestPoint>(), c_uPointXId);
    m_oMover.m_oAnchor.m_fY = 7.0f;
    zCTMetaValueSupplier<float> oY(0.0f);
    oY.SetField(zGetMetaClass<zSTestPoint>().FindField(c_uPointYId, false), zIMetaField::mc_uInvalidIndex, 0);
    EXPECT_EQ(oY.GetValue(m_oAnchorX), 7.0f);
    // The field must belong to the parent's class.
    oY.SetField(zGetMetaClass<zCTestMover>().FindField(c_uMoverSpeedId, false), zIMetaField::mc_uInvalidIndex, 0);
    zCExpectAssertions oExpect;
    EXPECT_EQ(oY.GetValue(m_oAnchorX), 0.0f);
    EXPECT_TRUE(oExpect.Has("rParentSubject.GetAdaptedType().IsKindOf(zNoNull(m_pField).GetClass())"));
}

TEST(ValueClassMembers, TheHashedNameIsReadAndWrittenAsAStringAndUnitsReadAsThemselves)
{
    zCHashId oId;
    const zIMetaField* pName = zGetMetaClass<zCHashId>().FindField(272726271, false);
    ASSERT_NE(pName, nullptr);
    zCVariant vName;
    vName.SetCopy(zCTString<char>("Crate"));
    pName->SetValue(&oId, vName);
    EXPECT_EQ(zToStd(oId.GetName()), "Crate");
    zCVariant vRead;
    pName->GetValue(&oId, vRead);
    EXPECT_EQ(zToStd(vRead.GetValue<zCTString<char>>()), "Crate");

    zCUnitConvert oConvert;
    zCVariant vUnits;
    vUnits.SetRef(oConvert);
    EXPECT_EQ(&vUnits.GetValue<zCUnitConvert>(), &oConvert);
    zCColor oColor;
    vUnits.SetRef(oColor);
    zCExpectAssertions oExpect;
    vUnits.GetValue<zCUnitConvert>();
    EXPECT_TRUE(oExpect.Has("m_pType->IsKindOf(rRequestedType)"));
}

TEST_F(SubjectTest, AValueIsCheckedAcrossASelection)
{
    zCTestMover oOther;
    zCVariant vObject;
    vObject.SetRef(oOther);
    zCTVector<zCRecSubject> vSelection;
    vSelection.Resize(2);
    zCRecSubject oOtherRoot(vObject, nullptr, 0, nullptr, zIMetaField::mc_uInvalidIndex);
    const zIMetaField& rSpeed = *zGetMetaClass<zCTestMover>().FindField(c_uMoverSpeedId, false);
    m_oRoot.AddChildLast(vSelection[0]);
    oOtherRoot.AddChildLast(vSelection[1]);
    EXPECT_TRUE(rSpeed.AreAllValuesEqualTo(vSelection, Float(1.0f)));
    oOther.m_fSpeed = 3.0f;
    EXPECT_FALSE(rSpeed.AreAllValuesEqualTo(vSelection, Float(1.0f)));
    EXPECT_TRUE(rSpeed.AreAllValuesEqualTo(zCTVector<zCRecSubject>(), Float(1.0f)));
    m_oRoot.RemoveChild(vSelection[0]);
    oOtherRoot.RemoveChild(vSelection[1]);
    // Without parents every subject is skipped.
    EXPECT_TRUE(rSpeed.AreAllValuesEqualTo(vSelection, Float(1.0f)));
}

TEST(MemberVisitors, FieldsNewestFirstMethodsInOrderPropertiesByName)
{
    std::vector<std::string> vNames;
    struct zSCollect
    {
        std::vector<std::string>* m_pvNames;
        void operator()(const zIMetaField& a_rField) const { m_pvNames->push_back(zToStd(a_rField.GetName())); }
    } oCollect{&vNames};
    ForEachField(zGetMetaClass<zSTestPoint>(), zCTCall1<const zIMetaField&, void>::FromFunctor(oCollect), true);
    EXPECT_EQ(vNames, (std::vector<std::string>{"m_fY", "m_fX"}));
    int iMethods = 0;
    struct zSCount
    {
        int* m_piCount;
        void operator()(const zIMetaMethod&) const { ++*m_piCount; }
    } oCount{&iMethods};
    ForEachMethod(zGetMetaClass<zCTestMover>(), zCTCall1<const zIMetaMethod&, void>::FromFunctor(oCount), false);
    EXPECT_EQ(iMethods, 7);
    const zIMetaProperty* pSize = FindProperty(zGetMetaClass<zCTestMover>(), "Size", true);
    ASSERT_NE(pSize, nullptr);
    EXPECT_EQ(pSize->GetId(), c_uMoverSizeId);
    EXPECT_EQ(FindProperty(zGetMetaClass<zCTestMover>(), "size", true), nullptr);
}
