// External values: the nearest definition of each field wins when a set and its
// parents are applied, values that cannot be applied are passed over, the
// links are guarded, applied values meet their field's bounds, and a value whose
// field no longer exists, or of another type than its field, fails to load.

#include "zSerializationTestRoundTrip.h"
#include "zSerializationTestScript.h"

#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zCExternalValueSet.h"
#include "Serialization/zSTSerialize.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr zUInt32 c_uField1 = 4200181;
constexpr zUInt32 c_uField2 = 4200182;
constexpr zUInt32 c_uField3 = 4200183;
constexpr zUInt32 c_uField4 = 4200184;

std::string _TakeError()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return sText.GetBuffer();
}
} // namespace

class zCTestExtTarget : public zISerializable
{
    zMETA_CLASS(zCTestExtTarget, zISerializable, 4200180) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    float m_f1 = 0.0f;
    float m_f2 = 0.0f;
    zInt32 m_i3 = 0;
    zInt32 m_i4 = 0;
    float m_afIndexed[2] = {};
};

class zCTestExtDerived : public zCTestExtTarget
{
    zMETA_CLASS(zCTestExtDerived, zCTestExtTarget, 4200185)
};

void zCTestExtTarget::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(c_uField1, m_f1);
    zMETA_ATTRIBUTE(c_uField2, m_f2);
    zMETA_ATTRIBUTE(c_uField3, m_i3).AddConstraint(zCTMaxMetaConstraint<zInt32>::Create(100));
    zMETA_ATTRIBUTE(c_uField4, m_i4);
    zMETA_ATTRIBUTE(4200186, m_afIndexed);
}

namespace
{
// A set that deletes its values at its end, as its owner would.
class zCOwnedSet : public zCExternalValueSet
{
public:
    ~zCOwnedSet() override { ClearValues(); }
};

const zIMetaField& _Field(zUInt32 a_uId)
{
    return *zGetMetaClass<zCTestExtTarget>().FindField(a_uId, false);
}

template <class T>
zCExternalValue& _AddValue(zCExternalValueSet& a_rSet, zUInt32 a_uFieldId, T a_tValue)
{
    zCExternalValue* pValue = new zCExternalValue();
    pValue->SetMetaField(_Field(a_uFieldId));
    zCVariant vValue;
    vValue.SetRef(a_tValue);
    pValue->SetValue(vValue);
    a_rSet._AddValue(*pValue);
    return *pValue;
}

zCExternalValueSet& _NewSet(zCExternalValueSet& a_rSet)
{
    a_rSet.SetTargetMetaClassId(zCTestExtTarget::c_uMetaClassId);
    return a_rSet;
}
} // namespace

TEST(ExternalValueTest, OwnValuesOverrideFirstParentsWhichOverrideLaterOnes)
{
    zCOwnedSet oSet, oParentA, oParentB, oGrandParent;
    _NewSet(oSet);
    _NewSet(oParentA);
    _NewSet(oParentB);
    _NewSet(oGrandParent);
    _AddValue(oSet, c_uField1, 1.5f);
    _AddValue(oSet, c_uField2, 2.5f);
    _AddValue(oParentA, c_uField2, -2.0f);
    _AddValue(oParentA, c_uField3, zInt32(30));
    _AddValue(oParentA, c_uField4, zInt32(40));
    _AddValue(oParentB, c_uField4, zInt32(-40));
    zCExternalValue& rGrand = _AddValue(oGrandParent, c_uField3, zInt32(99));
    oParentB.AddParent(oGrandParent);
    oSet.AddParent(oParentA);
    oSet.AddParent(oParentB);

    zCTestExtDerived oTarget;
    ASSERT_TRUE(oSet.CanApplyToMetaClass(oTarget.GetMetaClass()));
    oSet.ApplyValuesTo(&oTarget);
    EXPECT_EQ(oTarget.m_f1, 1.5f);
    EXPECT_EQ(oTarget.m_f2, 2.5f);
    EXPECT_EQ(oTarget.m_i3, 30);
    EXPECT_EQ(oTarget.m_i4, 40);

    // Grandparents are searched by FindValue but not applied.
    oParentA.ClearValues();
    zCTestExtTarget oOther;
    oSet.ApplyValuesTo(&oOther);
    EXPECT_EQ(oOther.m_i3, 0);
    EXPECT_EQ(oOther.m_i4, -40);
    EXPECT_EQ(oSet.FindValue(c_uField3), &rGrand);
    EXPECT_EQ(oSet.FindValueInThis(c_uField3), nullptr);

    zCExternalValue* pCopy = oSet.CopyValueFromParent(c_uField3);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy, &rGrand);
    EXPECT_TRUE(oSet.ContainsValue(pCopy));
    EXPECT_EQ(pCopy->GetValue().GetValue<zInt32>(), 99);
    oSet.ApplyValuesTo(&oOther);
    EXPECT_EQ(oOther.m_i3, 99);
}

TEST(ExternalValueTest, ValuesThatCannotBeAppliedArePassedOver)
{
    zCOwnedSet oSet;
    _NewSet(oSet);
    // An int held for a float field.
    zCExternalValue& rWrong = _AddValue(oSet, c_uField1, 0.0f);
    zCVariant vInt;
    zInt32 iValue = 5;
    vInt.SetRef(iValue);
    rWrong.SetValue(vInt);
    oSet._AddValue(*new zCExternalValue());
    _AddValue(oSet, c_uField2, 7.0f);

    zCTVector<const zCExternalValue*> vpCollected;
    oSet.CollectValuesToApply(vpCollected);
    ASSERT_EQ(vpCollected.GetLength(), 1u);
    EXPECT_EQ(vpCollected[0]->GetMetaFieldId(), c_uField2);
    zCTestExtTarget oTarget;
    oTarget.m_f1 = 3.0f;
    oSet.ApplyValuesTo(&oTarget);
    EXPECT_EQ(oTarget.m_f1, 3.0f);
    EXPECT_EQ(oTarget.m_f2, 7.0f);
    EXPECT_EQ(oSet.GetValues().GetLength(), 3u);

    zCTVector<const zIMetaField*> vpWithout;
    oSet.CollectFieldsWithoutValue(vpWithout);
    ASSERT_EQ(vpWithout.GetLength(), 3u);
    EXPECT_EQ(vpWithout[0]->GetId(), c_uField3);
    EXPECT_EQ(vpWithout[1]->GetId(), c_uField4);

    EXPECT_TRUE(IsExternalValueField(_Field(c_uField1)));
    EXPECT_FALSE(IsExternalValueField(_Field(4200186)));
    EXPECT_FALSE(oSet.CanApplyToMetaClass(zGetMetaClass<zISerializable>()));
    oSet.Clear();
    EXPECT_EQ(oSet.GetTargetMetaClassId(), 0u);
    EXPECT_TRUE(oSet.GetValues().IsEmpty());
}

TEST(ExternalValueTest, LinksThatBreakTheInvariantsAreRefused)
{
    zCOwnedSet oA, oB, oC;
    _NewSet(oA);
    oB.AddParent(oA);
    oC.AddParent(oB);
    _AddValue(oA, c_uField1, 1.0f);
    zCExpectAssertions oExpect;
    oA.SetTargetMetaClassId(4200185);
    EXPECT_TRUE(oExpect.Has("m_vpValues.IsEmpty()"));
    // A refused value stays the caller's.
    zCExternalValue& rRefused = _AddValue(oA, c_uField1, 2.0f);
    EXPECT_TRUE(oExpect.Has("!HasValueInThis(a_rValue.GetMetaFieldId())"));
    EXPECT_FALSE(oA.ContainsValue(&rRefused));
    delete &rRefused;
    oA.AddParent(oA);
    EXPECT_TRUE(oExpect.Has("&a_rParent != this"));
    oA.AddParent(oC);
    EXPECT_TRUE(oExpect.Has("!a_rParent.HasAncestor(*this)"));
    oC.AddParent(oA);
    EXPECT_TRUE(oExpect.Has("!HasAncestor(a_rParent)"));
    EXPECT_EQ(oExpect.Count(), 5u);
    EXPECT_EQ(oA.GetTargetMetaClassId(), zCTestExtTarget::c_uMetaClassId);
    EXPECT_EQ(oA.GetValues().GetLength(), 1u);
    EXPECT_TRUE(oA.GetParents().IsEmpty());
    EXPECT_EQ(oC.GetParents().GetLength(), 1u);
    EXPECT_TRUE(oC.HasAncestor(oA));
    EXPECT_TRUE(oC.HasParent(&oB));
    EXPECT_FALSE(oC.HasParent(&oA));
}

TEST(ExternalValueTest, AValueOfAMissingClassOrFieldFailsToLoad)
{
    zCExternalValue oValue;
    zCTestScriptSerializer oMissingClass(false, {double(c_uField1), 4200999});
    EXPECT_TRUE(oValue.Serialize(oMissingClass).IsFailure());
    EXPECT_EQ(_TakeError(), "Could not find metaclass with Id 4200999\n");

    zCTestScriptSerializer oMissingField(false, {4200777, double(zCTestExtTarget::c_uMetaClassId)});
    EXPECT_TRUE(oValue.Serialize(oMissingField).IsFailure());
    EXPECT_EQ(_TakeError(), "Could not find field 4200777 in metaclass zCTestExtTarget\n");
    EXPECT_EQ(oValue.GetMetaField(), nullptr);

    // The field is saved as its id and the id of the class that declares it.
    zCExternalValue oSaved;
    oSaved.SetMetaField(_Field(c_uField3));
    zCTestScriptSerializer oSaver(true);
    const zCStatus oStatus = oSaved.Serialize(oSaver);
    ASSERT_GE(oSaver.m_vValues.size(), 2u);
    EXPECT_EQ(oSaver.m_vValues[0], double(c_uField3));
    EXPECT_EQ(oSaver.m_vValues[1], double(zCTestExtTarget::c_uMetaClassId));
    if (oStatus.IsFailure())
        _zSilentError();
}

TEST(ExternalValueTest, SetsComeBackWithTheirValues)
{
    zCOwnedSet oSaved;
    _NewSet(oSaved);
    _AddValue(oSaved, c_uField2, 4.25f);
    _AddValue(oSaved, c_uField3, zInt32(-3));
    _zRoundTripBothFormats(oSaved,
                           [](const zCOwnedSet& a_rLoaded)
                           {
                               EXPECT_EQ(a_rLoaded.GetTargetMetaClassId(), zCTestExtTarget::c_uMetaClassId);
                               zCTestExtTarget oTarget;
                               a_rLoaded.ApplyValuesTo(&oTarget);
                               EXPECT_EQ(oTarget.m_f2, 4.25f);
                               EXPECT_EQ(oTarget.m_i3, -3);
                           });
}

TEST(ExternalValueTest, StoredValuesAreClampedWhenAppliedAndAValueOfAnotherTypeFailsToLoad)
{
    zCOwnedSet oSaved;
    _NewSet(oSaved);
    _AddValue(oSaved, c_uField3, zInt32(400));
    _zRoundTripBothFormats(oSaved,
                           [](const zCOwnedSet& a_rLoaded)
                           {
                               zCTestExtTarget oTarget;
                               a_rLoaded.ApplyValuesTo(&oTarget);
                               EXPECT_EQ(oTarget.m_i3, 100);
                           });

    // An int stored for a float field: the load names the field and both types.
    zCOwnedSet oWrong;
    _NewSet(oWrong);
    zCExternalValue& rWrong = _AddValue(oWrong, c_uField1, 0.0f);
    zInt32 iWrong = 7;
    zCVariant vWrong;
    vWrong.SetRef(iWrong);
    rWrong.SetValue(vWrong);
    for (bool bBinary : {false, true})
    {
        zCOwnedSet oLoaded;
        zCStatus oStatus = zSuccess;
        if (bBinary)
        {
            zCMemoryBinaryStream oStream;
            ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oWrong, oStream).IsSuccess());
            oStatus = zISerializable::LoadContentFromBinaryStream(oLoaded, oStream);
        }
        else
        {
            zCMemoryTextStream oStream;
            ASSERT_TRUE(zISerializable::SaveContentToTextStream(oWrong, oStream).IsSuccess());
            oStatus = zISerializable::LoadContentFromTextStream(oLoaded, oStream);
        }
        EXPECT_TRUE(oStatus.IsFailure()) << bBinary;
        const std::string sError = _TakeError();
        EXPECT_NE(sError.find("External value of field m_f1 holds a"), std::string::npos) << sError;
    }
}
