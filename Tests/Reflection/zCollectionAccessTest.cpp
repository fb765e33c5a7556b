#include "Kernel/zStringPrint.h"
#include "Reflection/zCRecSubject.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIBufferObjectMetaProperty.h"
#include "Reflection/zICollectionAccess.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

namespace
{
using zCStrings = zCTVector<zCTString<char>>;

template <class T>
const zICollectionAccess* AccessOf()
{
    T tValue;
    zCVariant vValue;
    vValue.SetRef(tValue);
    return zCSubject(vValue, nullptr, 0).GetAccess<zICollectionAccess>();
}

zCStrings ThreeStrings()
{
    zCStrings vStrings;
    vStrings.AddCopy(zCTString<char>("first"));
    vStrings.AddCopy(zCTString<char>("second"));
    vStrings.AddCopy(zCTString<char>("a third text long enough to own a block"));
    return vStrings;
}
} // namespace

TEST(CollectionAccess, EveryVectorAndBufferClassCarriesOneUnnamedAdapterWithoutHooks)
{
    const zIMetaClass& rAccessClass = zGetMetaClass<zICollectionAccess>();
    EXPECT_EQ(zToStd(rAccessClass.GetName()), "zICollectionAccess");
    EXPECT_EQ(rAccessClass.GetId(), 60450u);
    EXPECT_TRUE(rAccessClass.IsAbstract());

    for (const zIMetaClass* pClass : {&zGetMetaClass<zCTVector<float>>(), &zGetMetaClass<zCTBuffer<float>>(),
                                      &zGetMetaClass<zCStrings>(), &zGetMetaClass<zCTBuffer<zCTString<char>>>()})
    {
        zIMetaAdapter* pAdapter = pClass->FindAdapter(&rAccessClass, &pClass->GetDefaultAspect(), false);
        ASSERT_NE(pAdapter, nullptr) << zToStd(pClass->GetName());
        EXPECT_EQ(zToStd(pAdapter->GetName()), "<unnamed meta adapter>");
        const zICollectionAccess& rAccess = *pAdapter->GetAccessAs<zICollectionAccess>();
        EXPECT_EQ(rAccess.GetClassId(), 60450u);
        EXPECT_FALSE(rAccess.CanSetLength() || rAccess.CanAddObject() || rAccess.CanAddObjectMs() ||
                     rAccess.CanRemoveIndexedObject() || rAccess.CanCopyIndexedObject() ||
                     rAccess.CanCloneIndexedObject() || rAccess.CanSwapIndexedObjects() ||
                     rAccess.CanPasteObjectAsNew());
    }
    // The vector's own adapter comes first, before its buffer's.
    const zICollectionAccess* pVectorAccess = AccessOf<zCTVector<float>>();
    ASSERT_NE(pVectorAccess, nullptr);
    EXPECT_EQ(&pVectorAccess->GetObjectType(), &zGetMetaClass<float>());
}

TEST(CollectionAccess, ReadsLengthsAndReferToElementsInPlace)
{
    const zICollectionAccess& rVectorAccess = *AccessOf<zCStrings>();
    const zICollectionAccess& rBufferAccess = *AccessOf<zCTBuffer<zCTString<char>>>();
    zCStrings vEmpty;
    zCVariant vCollection;
    vCollection.SetRef(vEmpty);
    EXPECT_EQ(rVectorAccess.GetLength(vCollection), 0u);
    zCTBuffer<zCTString<char>> oEmptyBuffer;
    zCVariant vBuffer;
    vBuffer.SetRef(oEmptyBuffer);
    EXPECT_EQ(rBufferAccess.GetLength(vBuffer), 0u);

    zCStrings vStrings = ThreeStrings();
    vCollection.SetRef(vStrings);
    EXPECT_EQ(rVectorAccess.GetLength(vCollection), 3u);
    // A buffer access takes any buffer, vectors included.
    EXPECT_EQ(rBufferAccess.GetLength(vCollection), 3u);

    zCVariant vElement;
    vElement.SetCopy(zCTString<char>("an owned value the element replaces"));
    rVectorAccess.GetObject(vCollection, 2, vElement);
    EXPECT_EQ(vElement.GetValuePtr(), &vStrings[2]);
    EXPECT_EQ(&vElement.GetType(), &zGetMetaClass<zCTString<char>>());
    EXPECT_FALSE(vElement.IsCopy());
    vElement.Clear();
    EXPECT_EQ(zToStd(vStrings[2]), "a third text long enough to own a block");

    zCTBuffer<zCTString<char>> oBuffer(vStrings.GetBuffer(), vStrings.GetLength());
    vBuffer.SetRef(oBuffer);
    rBufferAccess.GetObject(vBuffer, 1, vElement);
    EXPECT_EQ(vElement.GetValuePtr(), &vStrings[1]);
}

TEST(CollectionAccess, TheElementsFieldIsTheBuffersObjectsProperty)
{
    const zICollectionAccess& rVectorAccess = *AccessOf<zCStrings>();
    const zICollectionAccess& rBufferAccess = *AccessOf<zCTBuffer<zCTString<char>>>();
    zCStrings vStrings;
    zCTBuffer<zCTString<char>> oBuffer;
    zCVariant vVector;
    vVector.SetRef(vStrings);
    zCVariant vBuffer;
    vBuffer.SetRef(oBuffer);

    const zIMetaField* pField = rVectorAccess.GetObjectField(vVector);
    ASSERT_NE(pField, nullptr);
    EXPECT_EQ(pField, rBufferAccess.GetObjectField(vBuffer));
    EXPECT_EQ(pField->GetId(), 14683u);
    EXPECT_EQ(zToStd(pField->GetName()), "Objects");
    EXPECT_EQ(pField->GetType(), &zGetMetaClass<zCTString<char>>());
}

TEST(CollectionAccess, AContainerOfAnotherKindIsReportedAndLeftAlone)
{
    const zICollectionAccess& rVectorAccess = *AccessOf<zCStrings>();
    const zICollectionAccess& rBufferAccess = *AccessOf<zCTBuffer<zCTString<char>>>();
    zCStrings vStrings = ThreeStrings();
    zCTBuffer<zCTString<char>> oBuffer(vStrings.GetBuffer(), vStrings.GetLength());
    zCVariant vBuffer;
    vBuffer.SetRef(oBuffer);
    zCVariant vVector;
    vVector.SetRef(vStrings);
    zCVariant vElement;

    zCExpectAssertions oExpect;
    EXPECT_EQ(rVectorAccess.GetLength(vBuffer), 0u);
    rVectorAccess.GetObject(vBuffer, 0, vElement);
    ASSERT_EQ(oExpect.Count(), 2u);
    for (zUInt uIndex = 0; uIndex < 2; ++uIndex)
    {
        EXPECT_EQ(oExpect[uIndex].m_sWritten, "a_rvCollection.GetType().GetId() == c_uVectorClassId");
        EXPECT_EQ(oExpect[uIndex].m_sExpanded, "a_rvCollection.GetType().GetId() == 17615500");
    }
    EXPECT_EQ(vElement.GetValuePtr(), nullptr);

    oExpect.Clear();
    EXPECT_EQ(rVectorAccess.GetObjectField(vBuffer), nullptr);
    EXPECT_EQ(rBufferAccess.GetObjectField(vVector), nullptr);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(rType.GetId()) == (17615500)");
    EXPECT_EQ(oExpect[0].Operand("rType.GetId()"), "17615495");
    EXPECT_EQ(oExpect[1].m_sWritten, "rType.GetId() == 17615495");

    // A vector of another element type fails the typed read.
    oExpect.Clear();
    zCTVector<float> vFloats;
    vFloats.AddCopy(1.0f);
    zCVariant vOther;
    vOther.SetRef(vFloats);
    rVectorAccess.GetObject(vOther, 0, vElement);
    EXPECT_TRUE(oExpect.Has("m_pType->IsKindOf(rRequestedType)"));
    EXPECT_EQ(vElement.GetValuePtr(), nullptr);

    // Never a reference outside the elements.
    oExpect.Clear();
    rVectorAccess.GetObject(vVector, 3, vElement);
    EXPECT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(vElement.GetValuePtr(), nullptr);
}

TEST(CollectionAccess, LabelsFallBackToTheirDefaultTexts)
{
    const zICollectionAccess& rAccess = *AccessOf<zCTVector<float>>();
    zCTVector<float> vFloats;
    zCVariant vValue;
    vValue.SetRef(vFloats);
    const zCRecSubject oSubject(vValue, nullptr, 0, nullptr, zIMetaField::mc_uInvalidIndex);

    zCTString<char> sLabel;
    rAccess.GetIndexedObjectLabel(oSubject, 3, sLabel);
    EXPECT_EQ(zToStd(sLabel), "Item  3");
    rAccess.GetIndexedObjectLabel(oSubject, 12, sLabel);
    EXPECT_EQ(zToStd(sLabel), "Item  12");
    rAccess.GetAddObjectLabel(oSubject, sLabel);
    EXPECT_EQ(zToStd(sLabel), "Add new item to Vector of zFloat");
    int iOutput = 7;
    EXPECT_EQ(rAccess.GetIndexedObjectData1(oSubject, 0, &iOutput), 0u);
    EXPECT_EQ(rAccess.GetIndexedObjectData2(oSubject, 0, &iOutput), 0u);
    EXPECT_EQ(rAccess.GetIndexedObjectData3(oSubject, 0, &iOutput), 0u);
    EXPECT_EQ(iOutput, 7);
}

namespace
{
// A collection access of its own, whose hooks record their calls.
class zCTestCollectionAccess : public zCTVectorCollectionAccess<zCTVector<float>>
{
public:
    static inline std::string ms_sCalls;
};
} // namespace

TEST(CollectionAccess, EditingCallsTheInstalledHookOrAsserts)
{
    zCTestCollectionAccess oAccess;
    const zCRecSubject oSubject;
    zCTString<char> sText;

    {
        zCExpectAssertions oExpect;
        oAccess.AddObject(oSubject);
        oAccess.SwapIndexedObjects(oSubject, 1, 2);
        oAccess.PasteValuesIndexedObject(oSubject, 0, sText);
        ASSERT_EQ(oExpect.Count(), 3u);
        EXPECT_EQ(oExpect[0].m_sWritten, "m_pfAddObject != 0");
        EXPECT_EQ(oExpect[1].m_sWritten, "m_pfSwapIndexedObjects != 0");
        EXPECT_EQ(oExpect[2].m_sWritten, "m_pfPasteValuesIndexedObject != 0");
    }

    zCTestCollectionAccess::ms_sCalls.clear();
    oAccess.m_pfAddObject = [](const zCRecSubject&) { zCTestCollectionAccess::ms_sCalls += "add;"; };
    oAccess.m_pfSwapIndexedObjects = [](const zCRecSubject&, zUInt32 a_uFirst, zUInt32 a_uSecond)
    { zCTestCollectionAccess::ms_sCalls += "swap " + std::to_string(a_uFirst) + std::to_string(a_uSecond) + ";"; };
    oAccess.m_pfIndexedObjectLabelGetter = [](const zCRecSubject&, zUInt32 a_uIndex, zCTString<char>& a_rsLabel)
    { a_rsLabel = zStringPrint("Entry %u", a_uIndex); };
    oAccess.m_pfIndexedObjectGetter2 = [](const zCRecSubject&, zUInt32 a_uIndex, void*)
    { return zSizeT(a_uIndex + 40); };
    EXPECT_TRUE(oAccess.CanAddObject());
    EXPECT_TRUE(oAccess.CanSwapIndexedObjects());
    EXPECT_FALSE(oAccess.CanRemoveIndexedObject());
    oAccess.AddObject(oSubject);
    oAccess.SwapIndexedObjects(oSubject, 1, 2);
    EXPECT_EQ(zCTestCollectionAccess::ms_sCalls, "add;swap 12;");
    oAccess.GetIndexedObjectLabel(oSubject, 5, sText);
    EXPECT_EQ(zToStd(sText), "Entry 5");
    EXPECT_EQ(oAccess.GetIndexedObjectData2(oSubject, 2, nullptr), 42u);
}

TEST(CollectionAccess, AnAddedAdapterTakesTheNextAutomaticId)
{
    zCMetaClass oClass(4400150);
    oClass.Initialize();
    const zIMetaAdapter* pFirst = _zAddCollectionAdapter<zCTVectorCollectionAccess<zCTVector<float>>>(oClass);
    const zIMetaAdapter* pSecond = _zAddCollectionAdapter<zCTBufferCollectionAccess<zCTBuffer<float>>>(oClass);
    EXPECT_EQ(pSecond->GetId(), pFirst->GetId() - 1);
    EXPECT_EQ(zToStd(pSecond->GetName()), "<unnamed meta adapter>");
    // Newest first.
    EXPECT_EQ(oClass.GetAdapters().Begin(), pSecond);
    EXPECT_EQ(pSecond->GetAccessClass(), &zGetMetaClass<zICollectionAccess>());
}
