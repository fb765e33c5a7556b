// External-values objects through reflection: the target and parents as
// properties that hand out owned copies, the read-only class texts, the value set
// as a live attribute whose writes share the parents and copy the values, and the vector and
// buffer of parent pointers with their composite records.

#include "Game/zCExternalValuesGo.h"
#include "Game/zIScriptParameter.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zICollectionAccess.h"
#include "Reflection/zIMetaAdapter.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaProperty.h"
#include "Support/zTestAssert.h"
#include "Support/zTestMetaRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zTParents = zCExternalValuesGo::zTParents;

std::string zStd(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

const zIMetaProperty& zProperty(zUInt32 a_uId)
{
    const zIMetaProperty* pProperty = zGetMetaClass<zCExternalValuesGo>().FindProperty(a_uId, false);
    EXPECT_NE(pProperty, nullptr) << a_uId;
    return *pProperty;
}

zCMetaTypeFullId zFullId(std::initializer_list<zUInt32> a_luParts)
{
    zCMetaTypeFullId oFullId;
    for (zUInt32 uPart : a_luParts)
        oFullId.Append(uPart, false);
    return oFullId;
}
} // namespace

TEST(ExternalValuesGo, PropertiesAreRegisteredUnderTheirAccessorNames)
{
    struct zSCase
    {
        zUInt32 m_uId;
        const char* m_szName;
        bool m_bSettable;
    };
    for (const zSCase& rCase :
         {zSCase{140872334, "GetTargetPtr/_Ui_SetTargetPtr", true}, zSCase{140872335, "GetTargetClassName", false},
          zSCase{140872336, "GetTargetClassLabel", false}, zSCase{140872339, "_Ui_GetParents/_Ui_SetParents", true}})
    {
        const zIMetaProperty& rProperty = zProperty(rCase.m_uId);
        EXPECT_EQ(zStd(rProperty.GetName()), rCase.m_szName);
        EXPECT_EQ(rProperty.CanSetValue(), rCase.m_bSettable) << rCase.m_szName;
    }
    EXPECT_EQ(zProperty(140872339).GetType(), &zGetMetaClass<zTParents>());
    EXPECT_EQ(zProperty(140872334).GetType(), &zGetMetaClass<zCTGoPtr<zCGameObject>>());
    const zIMetaAttribute* pValueSet = zGetMetaClass<zCExternalValuesGo>().FindAttribute(140872337, false);
    ASSERT_NE(pValueSet, nullptr);
    EXPECT_EQ(zStd(pValueSet->GetName()), "m_oValueSet");
}

TEST(ExternalValuesGo, WithoutATargetTheClassTextsNameTheNullClassAndCannotBeSet)
{
    zCExternalValuesGo oGo;
    zCVariant vName;
    zProperty(140872335).GetValue(&oGo, vName);
    EXPECT_EQ(zStd(vName.GetValue<zCTString<char>>()), "zCNullClass");
    EXPECT_TRUE(vName.IsCopy());
    zCVariant vLabel;
    zProperty(140872336).GetValue(&oGo, vLabel);
    EXPECT_EQ(zStd(vLabel.GetValue<zCTString<char>>()), "zCNullClass");

    zCExpectAssertions oExpect;
    zCVariant vNew;
    vNew.SetCopy(zCTString<char>("zCGameObject"));
    zProperty(140872335).SetValue(&oGo, vNew);
    EXPECT_TRUE(oExpect.Has("(*this).CanSetValue()"));
    zCVariant vAgain;
    zProperty(140872335).GetValue(&oGo, vAgain);
    EXPECT_EQ(zStd(vAgain.GetValue<zCTString<char>>()), "zCNullClass");
}

TEST(ExternalValuesGo, TwoGetsOfTheTargetAreIndependentCopies)
{
    zCExternalValuesGo oGo;
    zCTGoPtr<zCGameObject> pTarget;
    pTarget.SetTargetName(zCTStrLiteral<char>("level:Door"));
    zCVariant vSet;
    vSet.SetRef(pTarget);
    zProperty(140872334).SetValue(&oGo, vSet);
    EXPECT_EQ(zStd(oGo.GetTargetPtr().GetTargetName()), "level:Door");

    zCVariant vFirst;
    zProperty(140872334).GetValue(&oGo, vFirst);
    pTarget.SetTargetName(zCTStrLiteral<char>("level:Gate"));
    zProperty(140872334).SetValue(&oGo, vSet);
    zCVariant vSecond;
    zProperty(140872334).GetValue(&oGo, vSecond);
    EXPECT_EQ(zStd(vFirst.GetValue<zCTGoPtr<zCGameObject>>().GetTargetName()), "level:Door");
    EXPECT_EQ(zStd(vSecond.GetValue<zCTGoPtr<zCGameObject>>().GetTargetName()), "level:Gate");
    // Unresolved, the target leaves the set's class alone.
    EXPECT_EQ(oGo.GrabValueSet().GetTargetMetaClassId(), 0u);
}

TEST(ExternalValuesGo, TheValueSetIsReadLiveAndWrittenWithItsOwnCopyOfEachValue)
{
    zCExternalValuesGo oGo;
    const zIMetaAttribute& rAttribute = *zGetMetaClass<zCExternalValuesGo>().FindAttribute(140872337, false);
    zCVariant vLive;
    rAttribute.GetValue(&oGo, vLive);
    EXPECT_FALSE(vLive.IsCopy());
    oGo.GrabValueSet().SetTargetMetaClassId(zCExternalValuesGo::c_uMetaClassId);
    EXPECT_EQ(vLive.GetValue<zCExternalValueSet>().GetTargetMetaClassId(), zCExternalValuesGo::c_uMetaClassId);
    // Index 0 is the member itself, as no index is.
    zCVariant vAtZero;
    rAttribute.GetValue(&oGo, vAtZero, 0);
    EXPECT_EQ(vAtZero.GetValuePtr(), vLive.GetValuePtr());

    const zIMetaField& rField = *zGetMetaClass<zCScriptParameterInt>().FindAttribute(67898240, false);
    // The object's own value, deleted by the write.
    zCExternalValue* pOld = new zCExternalValue();
    pOld->SetMetaField(rField);
    oGo.GrabValueSet()._AddValue(*pOld);

    zCExternalValuesGo oSourceGo;
    zCExternalValueSet oParent;
    zCExternalValueSet& oSource = oSourceGo.GrabValueSet();
    oSource.SetTargetMetaClassId(zCGameObject::c_uMetaClassId);
    oSource.AddParent(oParent);
    zCExternalValue* pValue = new zCExternalValue();
    pValue->SetMetaField(rField);
    zInt32 iValue = 42;
    zCVariant vValue;
    vValue.SetRef(iValue);
    pValue->SetValue(vValue);
    oSource._AddValue(*pValue);

    zCVariant vSource;
    vSource.SetRef(oSource);
    rAttribute.SetValue(&oGo, vSource);
    const zCExternalValueSet& rSet = oGo.GrabValueSet();
    EXPECT_EQ(rSet.GetTargetMetaClassId(), zCGameObject::c_uMetaClassId);
    ASSERT_EQ(rSet.GetParents().GetLength(), 1u);
    EXPECT_EQ(rSet.GetParents()[0], &oParent);
    ASSERT_EQ(rSet.GetValues().GetLength(), 1u);
    const zCExternalValue& rCopy = *rSet.GetValues()[0];
    EXPECT_NE(&rCopy, pValue);
    EXPECT_EQ(rCopy.GetMetaField(), &rField);
    EXPECT_EQ(rCopy.GetValue().GetValue<zInt32>(), 42);
    EXPECT_NE(rCopy.GetValue().GetValuePtr(), pValue->GetValue().GetValuePtr());
    EXPECT_FALSE(oSource.ContainsValue(&rCopy));
    // Both objects delete their own values at their end.
}

TEST(ExternalValuesGo, ParentsAreSetOnlyWhileRegisteredAndKeepTheFirstOfEqualPaths)
{
    zCExternalValuesGo oGo;
    zTParents vpParents;
    for (const char* szName : {"level:A", "level:B", "level:A"})
        vpParents.Add().SetTargetName(zCTStr<char>(szName));
    {
        zCExpectAssertions oExpect;
        oGo._Ui_SetParents(vpParents);
        EXPECT_TRUE(oExpect.Has("IsGameRegistered()"));
    }
    ASSERT_EQ(oGo._Ui_GetParents().GetLength(), 2u);
    EXPECT_EQ(zStd(oGo._Ui_GetParents()[0].GetTargetName()), "level:A");
    EXPECT_EQ(zStd(oGo._Ui_GetParents()[1].GetTargetName()), "level:B");
    EXPECT_EQ(oGo._Ui_GetParents()[0].GetOwner(), static_cast<zIGoPtrOwner*>(&oGo));

    // The property hands out a copy of the vector: editing it leaves the object's.
    zCVariant vParents;
    zProperty(140872339).GetValue(&oGo, vParents);
    ASSERT_TRUE(vParents.IsCopy());
    vParents.GrabValue<zTParents>()[0].SetTargetName(zCTStrLiteral<char>("level:C"));
    EXPECT_EQ(zStd(oGo._Ui_GetParents()[0].GetTargetName()), "level:A");
}

TEST(ExternalValuesGo, TheParentVectorIsABufferOfGoPointersFoundByItsFullId)
{
    const zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    const zIMetaClass& rVector = zGetMetaClass<zTParents>();
    EXPECT_EQ(rLister.TryFindMetaClassByFullId(zFullId({17615500, 8456, 17615506, 140872333})), &rVector);
    EXPECT_EQ(rLister.TryFindMetaClassByFullId(zFullId({17615500, 8456, 17615506})), nullptr);
    const zIMetaClass& rBuffer = zGetMetaClass<zCTBuffer<zCTGoPtr<zCExternalValuesGo>>>();
    EXPECT_EQ(rLister.TryFindMetaClassByFullId(zFullId({17615495, 17615506, 140872333})), &rBuffer);
    EXPECT_EQ(rLister.TryFindMetaClassByFullId(zFullId({17615506, 140872333})),
              &zGetMetaClass<zCTGoPtr<zCExternalValuesGo>>());
    EXPECT_EQ(rVector.GetSuperClass(), &rBuffer);
    ASSERT_NE(rBuffer.GetSuperClass(), nullptr);
    EXPECT_EQ(rBuffer.GetSuperClass()->GetId(), 17615494u);
    EXPECT_TRUE(rVector.IsKindOf(*rBuffer.GetSuperClass()));

    for (const zIMetaClass* pClass : {&rVector, &rBuffer})
    {
        const zIMetaAdapter* pAdapter =
            pClass->FindAdapter(&zGetMetaClass<zICollectionAccess>(), &pClass->GetDefaultAspect(), false);
        ASSERT_NE(pAdapter, nullptr);
        EXPECT_EQ(zStd(pAdapter->GetName()), "<unnamed meta adapter>");
        EXPECT_LT(zInt32(pAdapter->GetId()), 0);
    }

    // The vector's access refers to an element in place.
    zTParents vpParents;
    vpParents.Add().SetTargetName(zCTStrLiteral<char>("level:A"));
    vpParents.Add().SetTargetName(zCTStrLiteral<char>("level:B"));
    zCVariant vCollection;
    vCollection.SetRef(vpParents);
    const zIMetaAdapter* pAdapter =
        rVector.FindAdapter(&zGetMetaClass<zICollectionAccess>(), &rVector.GetDefaultAspect(), false);
    zCVariant vElement;
    pAdapter->GetAccessAs<zICollectionAccess>()->GetObject(vCollection, 1, vElement);
    EXPECT_EQ(vElement.GetValuePtr(), &vpParents[1]);
    EXPECT_FALSE(vElement.IsCopy());
}
