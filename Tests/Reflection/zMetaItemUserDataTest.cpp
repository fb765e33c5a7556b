#include "Reflection/zCBasicMetaAspect.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zCTNativeMetaClass.h"
#include "Reflection/zSMetaEntry.h"
#include "Reflection/zSSyncMode.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Counts the adapters that die.
class zCCountedAdapter : public zCTestAdapter
{
public:
    explicit zCCountedAdapter(const zIMetaClass* a_pAccessClass) : zCTestAdapter(a_pAccessClass) {}
    ~zCCountedAdapter() override { ++ms_iDestroyed; }
    static inline int ms_iDestroyed = 0;
};

std::string Text(const zCTString<char>* a_psText)
{
    return a_psText != nullptr ? zToStd(*a_psText) : "<none>";
}
} // namespace

TEST(MetaItemUserData, EntriesAreAttachedUnderTheirKeysOnce)
{
    zCMetaClass oClass(4600001);
    EXPECT_EQ(oClass.FindUserData(c_uSyncModeMetaItemUserDataId), nullptr);
    EXPECT_EQ(oClass.GetFileExtensions(), nullptr);
    EXPECT_TRUE(oClass.GetParagraphs().IsEmpty());
    EXPECT_EQ(oClass.GetResourceEditor(), nullptr);

    zUInt& ruValue = oClass.AddUserDataValue<zUInt>(77, 5u);
    zCTString<char>& rsText = oClass.AddUserDataValue(78, zCTString<char>("seventy-eight"));
    ruValue = 6;
    ASSERT_EQ(oClass.GetUserData().GetLength(), 2u);
    EXPECT_EQ(oClass.GetUserData()[0]->GetId(), 77u);
    EXPECT_EQ(*oClass.FindUserDataValue<zUInt>(77), 6u);
    EXPECT_EQ(oClass.FindUserDataValue<zCTString<char>>(78), &rsText);

    zCExpectAssertions oExpect;
    oClass.AddUserDataValue<zUInt>(77, 9u);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "FindUserData(a_uId) == nullptr");
    EXPECT_NE(oExpect[0].Operand("zSizeT(FindUserData(a_uId))"), "");
    // Appended behind the first one, which lookups keep returning.
    EXPECT_EQ(oClass.GetUserData().GetLength(), 3u);
    EXPECT_EQ(*oClass.FindUserDataValue<zUInt>(77), 6u);
}

TEST(MetaItemUserData, FileExtensionsAndParagraphsAccumulate)
{
    zCMetaClass oClass(4600002);
    oClass.AddFileExtensions(zCTStrLiteral<char>("*.level.ot"));
    oClass.AddFileExtensions(zCTStrLiteral<char>("*.mat.ot"));
    EXPECT_EQ(Text(oClass.GetFileExtensions()), "*.level.ot;*.mat.ot");

    oClass.AddParagraph(zCTStrLiteral<char>("First."));
    oClass.AddParagraph(zCTStrLiteral<char>("Second."));
    EXPECT_EQ(zToStd(oClass.GetParagraphs()), "First.\n\nSecond.");

    zCMetaClass oEmptyFirst(4600003);
    oEmptyFirst.AddParagraph(zCTStrLiteral<char>(""));
    oEmptyFirst.AddParagraph(zCTStrLiteral<char>("Only."));
    EXPECT_EQ(zToStd(oEmptyFirst.GetParagraphs()), "Only.");
    // The separator comes even after an empty pattern list.
    oEmptyFirst.AddFileExtensions(zCTStrLiteral<char>(""));
    oEmptyFirst.AddFileExtensions(zCTStrLiteral<char>("*.ot"));
    EXPECT_EQ(Text(oEmptyFirst.GetFileExtensions()), ";*.ot");
}

TEST(MetaItemUserData, TheResourceEditorIsReplacedAndRemovedInPlace)
{
    zCMetaClass oClass(4600004);
    auto* pEditor1 = reinterpret_cast<zIResourceEditor*>(std::uintptr_t(0x1000));
    auto* pEditor2 = reinterpret_cast<zIResourceEditor*>(std::uintptr_t(0x2000));
    oClass.AddUserDataValue<zUInt>(1, 1u);
    oClass.SetResourceEditor(pEditor1);
    oClass.AddUserDataValue<zUInt>(2, 2u);
    oClass.SetResourceEditor(pEditor2);
    EXPECT_EQ(oClass.GetResourceEditor(), pEditor2);
    EXPECT_EQ(oClass.GetUserData().GetLength(), 3u);
    oClass.RemoveResourceEditor();
    EXPECT_EQ(oClass.GetResourceEditor(), nullptr);
    ASSERT_EQ(oClass.GetUserData().GetLength(), 2u);
    EXPECT_EQ(oClass.GetUserData()[0]->GetId(), 1u);
    EXPECT_EQ(oClass.GetUserData()[1]->GetId(), 2u);
    // Without an editor: nothing happens.
    oClass.RemoveResourceEditor();
    EXPECT_EQ(oClass.GetUserData().GetLength(), 2u);
}

TEST(MetaItemUserData, ACategoryIsInheritedFromTheNearestSuperClass)
{
    zCMetaClass oRoot(4600005);
    zCMetaClass oMiddle(4600006);
    zCMetaClass oLeaf(4600007);
    oMiddle.SetSuperClass(oRoot);
    oLeaf.SetSuperClass(oMiddle);
    EXPECT_EQ(oLeaf.FindInheritedUserData(c_uCategoryMetaItemUserDataId), nullptr);
    oRoot.AddUserDataValue(c_uCategoryMetaItemUserDataId, zCMetaClassCategory{zCTString<char>("Root"), {}});
    oMiddle.AddUserDataValue(c_uCategoryMetaItemUserDataId,
                             zCMetaClassCategory{zCTString<char>("Ui"), zCTString<char>("Editor\\Icon\\2dDesc.png")});
    const zIMetaItemUserData* pFound = oLeaf.FindInheritedUserData(c_uCategoryMetaItemUserDataId);
    ASSERT_NE(pFound, nullptr);
    const auto& rCategory = static_cast<const zCTMetaItemUserData<zCMetaClassCategory>&>(*pFound).m_tValue;
    EXPECT_EQ(zToStd(rCategory.m_sName), "Ui");
    EXPECT_EQ(zToStd(rCategory.m_sIconFileName), "Editor\\Icon\\2dDesc.png");
}

TEST(MetaItemUserData, ASyncModeOutOfRangeIsStoredAsZero)
{
    zCMetaClass oClass(4600008);
    zSetSyncMode(oClass, zSSyncMode::Disabled);
    EXPECT_EQ(*oClass.FindUserDataValue<zUInt>(c_uSyncModeMetaItemUserDataId), 2u);

    zCMetaClass oOther(4600009);
    zCExpectAssertions oExpect;
    zSetSyncMode(oOther, 3);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uMode < zUInt(zSSyncMode::_Count)");
    EXPECT_EQ(oExpect[0].Operand("a_uMode"), "3");
    EXPECT_EQ(*oOther.FindUserDataValue<zUInt>(c_uSyncModeMetaItemUserDataId), 0u);
}

TEST(MetaItemUserData, AFieldOwnsItsAdaptersOnePerAccessKind)
{
    zCMetaClass oAccess(4600010);
    zCBasicMetaAspect oAspect;
    zCCountedAdapter::ms_iDestroyed = 0;
    {
        zCTestAttribute oField("m_iValue");
        oField.SetId(31);
        oField.SetType(&zGetMetaClass<float>());
        zCCountedAdapter* pAdapter = new zCCountedAdapter(&oAccess);
        // The given aspect takes no part: the value type's default aspect does.
        oField.AddAdapter(*pAdapter, &oAspect);
        EXPECT_EQ(pAdapter->GetAspect(), &zGetMetaClass<float>().GetDefaultAspect());
        EXPECT_EQ(*oField.FindUserDataValue<zIMetaAdapter*>(4600010), pAdapter);
        EXPECT_EQ(oField.GetAdapter(4600010), pAdapter);
        EXPECT_EQ(oField.GetAdapter(4600011), nullptr);

        zCCountedAdapter* pSecond = new zCCountedAdapter(&oAccess);
        pSecond->SetAspect(&oAspect);
        zCExpectAssertions oExpect;
        oField.AddAdapter(*pSecond);
        EXPECT_TRUE(oExpect.Has("a_rAdapter.HasAspect() == false"));
        EXPECT_EQ(oExpect[0].Operand("GetId()"), "31");
        EXPECT_TRUE(oExpect.Has("FindUserData(a_uId) == nullptr"));
    }
    // Each adapter died once, with its field.
    EXPECT_EQ(zCCountedAdapter::ms_iDestroyed, 2);
}

TEST(MetaItemUserData, AnIconFileNameMustNotBeEmpty)
{
    zCIconMetaItemUserDataBase oIcon;
    EXPECT_EQ(oIcon.GetId(), c_uIconTextureMetaItemUserDataId);
    oIcon.SetFileName(zCTStrLiteral<char>("Editor\\Icon\\16-gameobject.png"));
    EXPECT_EQ(zToStd(oIcon.m_sFileName), "Editor\\Icon\\16-gameobject.png");
    zCExpectAssertions oExpect;
    oIcon.SetFileName(zCTStrLiteral<char>(""));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_sVal.IsNotEmpty()");
}

TEST(MetaEntry, BuiltInPlaceAndAppendedWithOrWithoutAColour)
{
    zConstructMetaEntryInPlace(nullptr);
    alignas(zSMetaEntry) unsigned char acStorage[sizeof(zSMetaEntry)];
    std::memset(acStorage, 0xAB, sizeof(acStorage));
    zConstructMetaEntryInPlace(acStorage);
    zSMetaEntry& rEntry = *reinterpret_cast<zSMetaEntry*>(acStorage);
    EXPECT_TRUE(rEntry.m_sName.IsEmpty());
    EXPECT_TRUE(rEntry.m_sText.IsEmpty());
    EXPECT_EQ(rEntry.m_oColor, zCColor(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(rEntry.m_iLevel, 2);
    rEntry.~zSMetaEntry();

    zCTVector<zSMetaEntry> vEntries;
    zAddMetaEntry(vEntries, zCTStr<char>("Red"), zCColor(1.0f, 0.0f, 0.0f, 1.0f), zCTStr<char>("first"), 0);
    const zCColor oDefault = g_oMetaEntryDefaultColor;
    g_oMetaEntryDefaultColor = zCColor(0.5f, 0.5f, 0.5f, 1.0f);
    // The entry's own name as the argument: the list may move while it grows.
    for (int iIndex = 0; iIndex < 20; ++iIndex)
        zAddMetaEntry(vEntries, vEntries[0].m_sName, vEntries[0].m_sText, iIndex);
    g_oMetaEntryDefaultColor = oDefault;
    ASSERT_EQ(vEntries.GetLength(), 21u);
    EXPECT_EQ(vEntries[0].m_oColor, zCColor(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(vEntries[20].m_oColor, zCColor(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(std::string(vEntries[20].m_sName.GetBuffer()), "Red");
    EXPECT_EQ(std::string(vEntries[20].m_sText.GetBuffer()), "first");
    EXPECT_EQ(vEntries[20].m_iLevel, 19);
}
