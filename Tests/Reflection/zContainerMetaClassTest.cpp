#include "Kernel/zStringFormat.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIBufferObjectMetaProperty.h"
#include "Reflection/zICollectionMetaClass.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestClasses.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace
{
std::string FullIdText(const zIMetaClass& a_rMetaClass)
{
    zCMetaTypeFullId oFullId;
    a_rMetaClass.AppendFullId(oFullId);
    zCTString<char> sText;
    zStringFormat(sText, "{0}", oFullId);
    return zToStd(sText);
}

struct zSContainerCase
{
    const zIMetaClass* m_pClass;
    zUInt32 m_uId;
    const char* m_szFullId;
    const char* m_szName;
    const char* m_szLabel;
    zUInt64 m_stSize;
    bool m_bCollection;
};
} // namespace

TEST(ContainerMetaClass, PairsMapsListsAndArraysAreNamedAfterTheirArguments)
{
    using zCStringPair = zCTPair<float, zCTString<char>>;
    using zCStringMap = zCTMap<float, zCTString<char>>;
    const zSContainerCase aCases[] = {
        {&zGetMetaClass<zCStringPair>(), c_uPairClassId, "17615399 15 17615498", "zCTPair<zFloat, zCTString<zCharA>>",
         "Pair of zFloat and ASCII string", sizeof(zCStringPair), false},
        {&zGetMetaClass<zCStringMap>(), c_uMapClassId, "17615400 15 17615498", "zCTMap<zFloat, zCTString<zCharA>>",
         "Map of zFloat to ASCII string", sizeof(zCStringMap), true},
        {&zGetMetaClass<zCTNodeList<zCTestDisc, 1>>(), c_uNodeListClassId, "17615401 4400002 1", "zCTNodeList<>",
         "Node list", sizeof(zCTNodeList<zCTestDisc, 1>), true},
        {&zGetMetaClass<zCTTinyNodeList<zCTestDisc, 2>>(), c_uTinyNodeListClassId, "17615497 4400002 2",
         "zCTTinyNodeList<zCTestDisc, 2>", "Tiny node list of zCTestDisc", sizeof(void*), false},
        {&zGetMetaClass<zCTArrayBase<float, 4>>(), c_uArrayClassId, "17615501 15 4", "zCTArray<zFloat, 4>",
         "Array of 4 zFloat", 4 * sizeof(float), false},
        {&zGetMetaClass<zCTArrayBase<zCTestDisc*, 3>>(), c_uArrayClassId, "17615501 8185867 4400002 3",
         "zCTArray<zCTestDisc*, 3>", "Array of 3 zCTestDisc*", 3 * sizeof(void*), false},
    };
    const zIMetaClass& rCollection = *zCMetaClassLister::GrabInstance().FindMetaClass(c_uCollectionBaseClassId);
    for (const zSContainerCase& rCase : aCases)
    {
        const zIMetaClass& rClass = *rCase.m_pClass;
        EXPECT_EQ(rClass.GetId(), rCase.m_uId) << rCase.m_szName;
        EXPECT_EQ(FullIdText(rClass), rCase.m_szFullId);
        EXPECT_EQ(zToStd(rClass.GetName()), rCase.m_szName);
        EXPECT_EQ(zToStd(rClass.GetLabel()), rCase.m_szLabel);
        EXPECT_EQ(rClass.GetSizeAlign().m_stSize, rCase.m_stSize) << rCase.m_szName;
        EXPECT_EQ(rClass.GetSuperClass() == &rCollection, rCase.m_bCollection) << rCase.m_szName;
        EXPECT_TRUE(zCMetaClassLister::GrabInstance().HasMetaClass(rClass));
        EXPECT_EQ(zCMetaClassLister::GrabInstance().FindMetaClassByFullId(zGetTypeFullId<zCStringMap>()),
                  &zGetMetaClass<zCStringMap>());
    }
    // The pair of a map is the map's pair type.
    EXPECT_EQ(static_cast<const zIPairMetaClass&>(zGetMetaClass<zCStringPair>()).GetSecondType(),
              &zGetMetaClass<zCTString<char>>());
}

TEST(ContainerMetaClass, MapsPairsAndArraysAreBuiltAndCopiedThroughTheirClass)
{
    const zIMetaClass& rMapClass = zGetMetaClass<zCTMap<float, zCTString<char>>>();
    zCTMap<float, zCTString<char>> oMap;
    oMap.Add(1.0f, zCTString<char>("a value long enough to own a block"));
    auto* pCopy = static_cast<zCTMap<float, zCTString<char>>*>(rMapClass.CreateObjectCopy(&oMap));
    ASSERT_NE(pCopy, nullptr);
    ASSERT_NE(pCopy->FindByKey(1.0f), nullptr);
    EXPECT_EQ(zToStd(*pCopy->FindByKey(1.0f)), "a value long enough to own a block");
    rMapClass.DeleteObject(pCopy);

    const zIMetaClass& rArrayClass = zGetMetaClass<zCTArrayBase<float, 4>>();
    zCTArrayBase<float, 4> aValues;
    aValues[3] = 5.0f;
    auto* pArray = static_cast<zCTArrayBase<float, 4>*>(rArrayClass.CreateObjectCopy(&aValues));
    ASSERT_NE(pArray, nullptr);
    EXPECT_EQ((*pArray)[3], 5.0f);
    rArrayClass.DeleteObject(pArray);

    // A null storage builds nothing.
    static_cast<const zCMetaClass&>(rArrayClass).GetDefaultConstructFunction()(nullptr);
}

TEST(ContainerMetaClass, TheInitialisersRefuseNativeAndVersionedClasses)
{
    zCExpectAssertions oExpect;
    zICollectionMetaClass oMap;
    oMap.SetNative(true);
    _zInitMapMetaClass(oMap, zGetMetaClass<zCTPair<float, zCTString<char>>>());
    EXPECT_TRUE(oExpect.Has("a_rMapClass.IsNative() == false"));
    EXPECT_TRUE(oExpect.Has("a_rMapClass.GetVersion().IsNull()"));
    oExpect.Clear();
    zICollectionMetaClass oNotAMap;
    oNotAMap.SetVersion(0, 0);
    _zInitMapMetaClass(oNotAMap, zGetMetaClass<float>());
    EXPECT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oNotAMap.GetId(), 0u);
    oExpect.Clear();
    zCMetaClass oArray;
    oArray.SetAbstract(true);
    _zInitArrayMetaClass(oArray, zGetMetaClass<float>(), 2, 8, 4);
    EXPECT_TRUE(oExpect.Has("a_rArrayClass.IsAbstract() == false"));
}

TEST(ContainerMetaClass, TheObjectsPropertyReadsAndWritesBufferElements)
{
    const zIBufferMetaClass& rBuffer =
        static_cast<const zIBufferMetaClass&>(zGetMetaClass<zCTBuffer<zCTString<char>>>());
    const zIBufferObjectMetaProperty* pProperty = rBuffer.GetObjectsProperty();
    ASSERT_NE(pProperty, nullptr);
    EXPECT_EQ(static_cast<const zIVectorMetaClass&>(zGetMetaClass<zCTVector<zCTString<char>>>()).GetObjectsProperty(),
              pProperty);
    EXPECT_EQ(rBuffer.GetProperties().GetLength(), 1u);

    zCTVector<zCTString<char>> vStrings;
    vStrings.AddCopy(zCTString<char>("one"));
    vStrings.AddCopy(zCTString<char>("two"));
    zCVariant vElement;
    pProperty->_GetValue(&vStrings, vElement, 1, 0);
    EXPECT_EQ(vElement.GetValuePtr(), &vStrings[1]);
    zCVariant vNew;
    vNew.SetCopy(zCTString<char>("a replacement long enough to own a block"));
    pProperty->_SetValue(&vStrings, vNew, 0, 0);
    EXPECT_EQ(zToStd(vStrings[0]), "a replacement long enough to own a block");

    zCTBuffer<zCTString<char>> oEmpty;
    zCExpectAssertions oExpect;
    EXPECT_EQ(pProperty->_GetIndexMax(&oEmpty), 0u);
    vElement.Clear();
    pProperty->_GetValue(&oEmpty, vElement, 0, 0);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(a_uFieldIndex) < (rBuffer.GetLength())");
    EXPECT_EQ(vElement.GetValuePtr(), nullptr);
}

namespace
{
// Members of every container kind, declared as any member is.
struct zSTestContainers
{
    zMETA_VALUE_CLASS(zSTestContainers, zCNullClass, 4400140) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCTMap<float, zCTString<char>> m_oMap;
    zCTPair<int, float> m_oPair;
    zCTArrayBase<float, 4> m_afValues;
    zCTTinyNodeList<zCTestDisc, 2> m_lTiny;
};

void zSTestContainers::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(4400141, m_oMap);
    zMETA_ATTRIBUTE(4400142, m_oPair);
    zMETA_ATTRIBUTE(4400143, m_afValues);
    zMETA_ATTRIBUTE(4400144, m_lTiny);
}
} // namespace

TEST(ContainerMetaClass, MembersOfContainerTypesAreDeclaredWithTheirMetaClasses)
{
    const zIMetaClass& rClass = zGetMetaClass<zSTestContainers>();
    const std::pair<zUInt32, const zIMetaClass*> aCases[] = {
        {4400141, &zGetMetaClass<zCTMap<float, zCTString<char>>>()},
        {4400142, &zGetMetaClass<zCTPair<int, float>>()},
        {4400143, &zGetMetaClass<zCTArrayBase<float, 4>>()},
        {4400144, &zGetMetaClass<zCTTinyNodeList<zCTestDisc, 2>>()},
    };
    for (const auto& [uId, pType] : aCases)
    {
        const zIMetaAttribute* pAttribute = rClass.FindAttribute(uId, false);
        ASSERT_NE(pAttribute, nullptr) << uId;
        EXPECT_EQ(pAttribute->GetType(), pType) << uId;
    }

    zSTestContainers oObject;
    zCTArrayBase<float, 4> afValues;
    afValues[2] = 7.0f;
    zCVariant vValue;
    vValue.SetRef(afValues);
    rClass.FindAttribute(4400143, false)->SetValue(&oObject, vValue);
    EXPECT_EQ(oObject.m_afValues[2], 7.0f);
}

TEST(ContainerMetaClass, AVectorDestroyedInPlaceDestroysEachElementAndKeepsTheStorage)
{
    alignas(zCTVector<zCTestDisc>) unsigned char acStorage[sizeof(zCTVector<zCTestDisc>)];
    auto* pVector = ::new (acStorage) zCTVector<zCTestDisc>();
    pVector->Resize(3);
    const int iLiving = zCTestDisc::ms_iLiving;
    EXPECT_EQ(zDestructVectorInPlace(pVector), pVector);
    EXPECT_EQ(zCTestDisc::ms_iLiving, iLiving - 3);
}

namespace
{
// Tells when the registry destroys it.
class zCLoudMetaClass : public zCMetaClass
{
public:
    ~zCLoudMetaClass() override { std::fputs("registered meta-class destroyed\n", stderr); }
};
} // namespace

TEST(ReflectionStaticsDeathTest, TheRegistryDestroysItsClassesAtExitWithoutTheShutdownStep)
{
    EXPECT_EXIT(
        {
            zCMetaClassLister::GrabInstance().RegisterMetaClass(*new zCLoudMetaClass(), nullptr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "registered meta-class destroyed");
}

TEST(ContainerMetaClass, BufferNamesAreCompletedOnceAndClearedWithTheElements)
{
    zCMetaClass oElement(4400160);
    oElement.SetName(zCTStrLiteral<char>("zCElement"));
    zIBufferMetaClass oBuffer(&oElement);
    EXPECT_EQ(zToStd(oBuffer.GetName()), "zCTBuffer<>");
    EXPECT_EQ(zToStd(oBuffer.GetLabel()), "Buffer");

    oBuffer.BuildNames();
    EXPECT_EQ(zToStd(oBuffer.GetName()), "zCTBuffer<zCElement>");
    // No display name: the element's name stands for it.
    EXPECT_EQ(zToStd(oBuffer.GetLabel()), "Buffer of zCElement");
    oElement.SetLabel(zCTStrLiteral<char>("Element"));
    oBuffer.BuildNames();
    EXPECT_EQ(zToStd(oBuffer.GetLabel()), "Buffer of zCElement");

    oBuffer.ClearNames();
    EXPECT_TRUE(oBuffer.GetName().IsEmpty());
    EXPECT_TRUE(oElement.GetName().IsEmpty());
    EXPECT_FALSE(oElement.HasLabel());
}
