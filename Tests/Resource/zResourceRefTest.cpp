#include "zResourceTestSupport.h"

#include "../Serialization/zSerializationTestRoundTrip.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Resource/zCResourceDbInfo.h"
#include "Resource/zIGlobalResourceRef.h"
#include "Resource/zResourceCommon.h"
#include "Serialization/zSTSerialize.h"

namespace
{
using zCResourceRefTest = zCResourceTest;

// A second resource type, so that typed references of two types exist.
class zCOtherTestResource : public zIResource
{
    zMETA_CLASS(zCOtherTestResource, zIResource, 4600002)
};

// Saves the references of a serializable holder.
class zCRefHolder : public zISerializable
{
    zMETA_CLASS(zCRefHolder, zISerializable, 4600003) public : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_oRef, "m_oRef").IsFailure())
            return zFailure;
        return a_rSerializer.SerializeValue(m_oId, "m_oId");
    }
    zCResourceRef m_oRef;
    zCResourceUniqueId m_oId;
};

zCResourceRef _Ref(const char* a_szArchive, const char* a_szStream, const zIMetaClass* a_pClass = nullptr)
{
    return zCResourceRef(zCTStr<char>(a_szArchive), zCTStr<char>(a_szStream), a_pClass);
}

std::string _FullIdText(const zIMetaClass& a_rClass)
{
    zCMetaTypeFullId oFullId;
    a_rClass.AppendFullId(oFullId);
    std::string sText;
    for (zUInt uIndex = 0; uIndex < oFullId.GetLength(); ++uIndex)
        sText += (uIndex != 0 ? " " : "") + std::to_string(oFullId.GetValue(uIndex));
    return sText;
}
} // namespace

TEST_F(zCResourceRefTest, ResourceClassesHaveTheirFixedIdentities)
{
    const zIMetaClass& rResource = zGetMetaClass<zIResource>();
    EXPECT_EQ(rResource.GetId(), 6070u);
    EXPECT_TRUE(rResource.IsAbstract());
    EXPECT_EQ(rResource.GetSuperClass(), &zGetMetaClass<zIApiObject>());
    EXPECT_EQ(zGetMetaClass<zIApiObject>().GetSuperClass(), &zGetMetaClass<zISerializable>());
    EXPECT_EQ(zGetMetaClass<zCTestResource>().GetSuperClass(), &rResource);
    EXPECT_FALSE(zGetMetaClass<zCTestResource>().IsAbstract());
    EXPECT_EQ(zGetMetaClass<zCResourceRef>().GetId(), 6744155u);
    EXPECT_EQ(zGetMetaClass<zCResourceRef>().GetSuperClass(), nullptr);
    EXPECT_EQ(zToStd(zGetMetaClass<zCResourceRef>().GetLabel()), "Resource");
    EXPECT_EQ(zGetMetaClass<zCResourceUniqueId>().GetId(), 105465753u);
    EXPECT_EQ(zGetMetaClass<zCResourceUniqueId>().GetSuperClass(), nullptr);
    EXPECT_EQ(zGetMetaClass<zCArchive>().GetId(), 5904u);
    EXPECT_EQ(zGetMetaClass<zCGameLevelIdentifier>().GetId(), 105465426u);
    // Class versions as the class tables of saved files record them.
    const struct
    {
        const zIMetaClass& m_rClass;
        zUInt16 m_u16Major;
        zUInt16 m_u16Minor;
    } aVersions[] = {{rResource, 1, 1},
                     {zGetMetaClass<zCArchive>(), 0, 1},
                     {zGetMetaClass<zCGameLevelIdentifier>(), 1, 3},
                     {zGetMetaClass<zCResourceRef>(), 1, 0},
                     {zGetMetaClass<zCResourceUniqueId>(), 1, 0},
                     {zGetMetaClass<zCResourceDbInfo>(), 1, 0}};
    for (const auto& rCase : aVersions)
    {
        EXPECT_EQ(rCase.m_rClass.GetVersion().m_u16Major, rCase.m_u16Major) << zToStd(rCase.m_rClass.GetName());
        EXPECT_EQ(rCase.m_rClass.GetVersion().m_u16Minor, rCase.m_u16Minor) << zToStd(rCase.m_rClass.GetName());
    }
    EXPECT_EQ(zGetMetaClass<zCGameLevelIdentifier>().GetSuperClass(), &zGetMetaClass<zISerializable>());
    EXPECT_EQ(zToStd(*static_cast<const zCMetaClass&>(zGetMetaClass<zIResource>()).GetFileExtensions()), "*.*");

    // Typed references: one class per resource type, each a kind of the plain one.
    const zIMetaClass& rRefOfTest = zGetMetaClass<zCTResourceRef<zCTestResource>>();
    const zIMetaClass& rRefOfOther = zGetMetaClass<zCTResourceRef<zCOtherTestResource>>();
    EXPECT_NE(&rRefOfTest, &rRefOfOther);
    EXPECT_NE(&rRefOfTest, &zGetMetaClass<zCResourceRef>());
    EXPECT_EQ(_FullIdText(rRefOfTest), "17615505 4600001");
    EXPECT_EQ(zToStd(rRefOfTest.GetName()), "zCTResourceRef<zCTestResource>");
    EXPECT_EQ(zToStd(rRefOfTest.GetLabel()), "Reference to Test resource");
    EXPECT_EQ(rRefOfTest.GetSuperClass(), &zGetMetaClass<zCResourceRef>());
    EXPECT_TRUE(rRefOfTest.IsKindOf(zGetMetaClass<zCResourceRef>()));
    EXPECT_EQ(rRefOfTest.GetSizeAlign().m_stSize, sizeof(zCTResourceRef<zCTestResource>));

    // Built through the meta-class: an empty reference of the type.
    alignas(zCTResourceRef<zCTestResource>) unsigned char acBlock[sizeof(zCTResourceRef<zCTestResource>)];
    ASSERT_TRUE(rRefOfTest.DefaultConstructObject(acBlock));
    auto* pRef = reinterpret_cast<zCTResourceRef<zCTestResource>*>(acBlock);
    EXPECT_TRUE(pRef->IsRefEmpty());
    EXPECT_EQ(pRef->GetResourceTypeMetaClass(), &zGetMetaClass<zCTestResource>());
    EXPECT_EQ(pRef->GetPtr().Get(), nullptr);
    rRefOfTest.DestructObject(acBlock);

    EXPECT_EQ(zToStd(zGetCookingPlatformName(6)), "XSeries");
    EXPECT_EQ(zToStd(zGetCookingPlatformName(0)), "Pc");
    zCExpectAssertions oExpect;
    zGetCookingPlatformName(7);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uVal < zUInt(t_EnumStruct::_Count)");
}

TEST_F(zCResourceRefTest, ReferencesCompareByNamesOnly)
{
    const zCResourceRef oUntyped = _Ref("A", "B\\C.png");
    const zCResourceRef oTyped = _Ref("A", "B\\C.png", &zGetMetaClass<zCTestResource>());
    EXPECT_TRUE(oUntyped == oTyped);
    EXPECT_TRUE(zCResourceRef() == zCResourceRef(&zGetMetaClass<zCTestResource>()));
    EXPECT_TRUE(_Ref("A", "b\\C.png") != oUntyped); // case counts
    EXPECT_TRUE(_Ref("A", "") != _Ref("", "A"));
    EXPECT_EQ(zToStd(oTyped.GetFileName()), "C.png");
    EXPECT_EQ(zToStd(_Ref("A", "C.png").GetFileName()), "");
    EXPECT_TRUE(zCResourceRef::GetDynamicRef().IsDynamic());
    EXPECT_FALSE(_Ref(">DYNX", "").IsDynamic());
    EXPECT_EQ(zToStd(zCResourceRef::GetDefaultRef().GetArchiveId()), ">DEFARCHIVE");

    zCTString<char> sText;
    oTyped.AppendDebugText(sText);
    EXPECT_EQ(zToStd(sText), "[A\\B\\C.png]");
    oTyped.GetDisplayText(sText);
    EXPECT_EQ(zToStd(sText), "A/B\\C.png");
    zCResourceRef().GetDisplayText(sText);
    EXPECT_EQ(zToStd(sText), "(Empty)");

    zCResourceRef oRef = oTyped;
    oRef.Clear();
    EXPECT_TRUE(oRef.IsRefEmpty());
    EXPECT_EQ(oRef.GetResourceTypeMetaClass(), &zGetMetaClass<zCTestResource>());
    EXPECT_TRUE(zIsRegularArchiveId(zCTStrLiteral<char>("Textures")));
    EXPECT_FALSE(zIsRegularArchiveId(zCTStrLiteral<char>("_Cooking")));
    EXPECT_FALSE(zIsRegularArchiveId(zCTStrLiteral<char>(">DEFARCHIVE")));

    zCExpectAssertions oExpect;
    zCResourceRef oClimbing = _Ref("A", "..\\x.png");
    EXPECT_EQ(oExpect.Count(), 1u);
}

TEST_F(zCResourceRefTest, ReferencesAndUniqueIdsRoundTripInBothFormats)
{
    zCRefHolder oSaved;
    oSaved.m_oRef = _Ref("Maps", "Level\\start.level.ot");
    oSaved.m_oId.Set(_Ref("Maps", "other.level.ot"));
    EXPECT_FALSE(oSaved.m_oId.m_oId.IsNull());
    _zRoundTripBothFormats(oSaved,
                           [&oSaved](const zCRefHolder& a_rLoaded)
                           {
                               EXPECT_TRUE(a_rLoaded.m_oRef == oSaved.m_oRef);
                               EXPECT_FALSE(a_rLoaded.m_oRef.IsRefEmpty());
                               EXPECT_TRUE(a_rLoaded.m_oId == oSaved.m_oId);
                           });
    zCRefHolder oEmpty;
    _zRoundTripBothFormats(oEmpty, [](const zCRefHolder& a_rLoaded) { EXPECT_TRUE(a_rLoaded.m_oRef.IsRefEmpty()); });
    oSaved.m_oId.Clear();
    EXPECT_TRUE(oSaved.m_oId.m_oId.IsNull());
    EXPECT_TRUE(oSaved.m_oId.m_oRef.IsRefEmpty());
}

// A saved reference that would climb out of the root is refused on load.
TEST_F(zCResourceRefTest, LoadingAClimbingReferenceFailsAndClearsIt)
{
    zCExpectAssertions oExpect;
    zCRefHolder oSaved;
    oSaved.m_oRef = _Ref("Maps", "a.ot");
    zCMemoryTextStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToTextStream(oSaved, oStream).IsSuccess());
    const std::string sSaved = zToStd(oStream.m_sBuffer);
    const std::size_t stAt = sSaved.find("a.ot");
    ASSERT_NE(stAt, std::string::npos);
    // Names a file could hold, written by hand: the saver itself only writes clean ones.
    for (const char* szStream : {"..\\\\..\\\\b.ot", "\\\\etc\\\\passwd", "C:\\\\x.dll"})
    {
        SCOPED_TRACE(szStream);
        std::string sText = sSaved;
        sText.replace(stAt, 4, szStream);
        zCMemoryTextStream oBad;
        oBad.m_sBuffer = zCTStr<char>(sText.c_str());
        zCRefHolder oLoaded;
        EXPECT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oBad).IsFailure());
        EXPECT_TRUE(oLoaded.m_oRef.IsRefEmpty());
        EXPECT_NE(TakeError().find("leaves the resource folder"), std::string::npos);
    }
    EXPECT_EQ(oExpect.Count(), 0u);
}

TEST_F(zCResourceRefTest, TypedReferencesKeepTheirTypeAndCache)
{
    WriteResource("Arch/a.ot", "a", true);
    WriteResource("_Cooking/Arch/a.ot.TestResource.gen", "cooked a", true);
    ScanArchives();
    zCTResourceRef<zCTestResource> oEmpty;
    EXPECT_FALSE(oEmpty.Load());
    EXPECT_EQ(oEmpty.GetPtr().Get(), nullptr);

    zCTResourceRef<zCTestResource> oRef(_Ref("Arch", "a.ot"));
    EXPECT_EQ(oRef.GetResourceTypeMetaClass(), &zGetMetaClass<zCTestResource>());
    EXPECT_TRUE(oRef.Load());
    EXPECT_TRUE(oRef.IsReady());
    EXPECT_EQ(zToStd(oRef->m_sText), "cooked a");
    zCTResourceRef<zCTestResource> oCopy(oRef);
    EXPECT_EQ(oCopy.GetPtr().Get(), oRef.GetPtr().Get());
    zCTResourceRef<zCTestResource> oAssigned;
    oAssigned = oRef;
    EXPECT_EQ(oAssigned.GetPtr().Get(), nullptr);
    EXPECT_TRUE(oAssigned == oRef);
    oAssigned = _Ref("Arch", "b.ot");
    EXPECT_EQ(oAssigned.GetResourceTypeMetaClass(), &zGetMetaClass<zCTestResource>());

    zCExpectAssertions oExpect;
    oAssigned = _Ref("Arch", "c.ot", &zGetMetaClass<zCOtherTestResource>());
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(a_rVal.GetResourceTypeMetaClass() == 0) || "
                                     "(a_rVal.GetResourceTypeMetaClass() == &zGetMetaClass<t_Resource>())");
    EXPECT_TRUE(oAssigned == _Ref("Arch", "b.ot"));
}

TEST_F(zCResourceRefTest, GlobalReferencesAreTypedLoadedAndReleasedByGroup)
{
    WriteResource("_Cooking/Arch/a.ot.TestResource.gen", "a", true);
    WriteResource("_Cooking/Arch/b.ot.TestResource.gen", "b", true);
    ScanArchives();
    const zUInt uBefore = zIGlobalResourceRef::GetGlobalList() ? zIGlobalResourceRef::GetGlobalList()->GetLength() : 0;
    {
        static const zCRscRequest s_oOwnRequest(zCRscRequest::InstallAfterLoad | zCRscRequest::FindByFileName);
        zCTGlobalResourceRef<zCTestResource, 7> oA(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("a.ot"),
                                                   &s_oOwnRequest);
        zCTGlobalResourceRef<zCTestResource, 7> oEmpty{zCTStr<char>(), zCTStr<char>()};
        zCTGlobalResourceRef<zCTestResource, 8> oB(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("b.ot"));
        ASSERT_NE(zIGlobalResourceRef::GetGlobalList(), nullptr);
        EXPECT_EQ(zIGlobalResourceRef::GetGlobalList()->GetLength(), uBefore + 3);
        // The newest first.
        EXPECT_EQ(zIGlobalResourceRef::GetGlobalList()->Begin(), static_cast<zIGlobalResourceRef*>(&oB));
        EXPECT_EQ(oA.GetRef().GetResourceTypeMetaClass(), nullptr);
        zIGlobalResourceRef::UpdateAllResourceTypes();
        EXPECT_EQ(oA.GetRef().GetResourceTypeMetaClass(), &zGetMetaClass<zCTestResource>());

        zIGlobalResourceRef::LoadGroup(7, nullptr);
        ASSERT_NE(oA.GetResource().Get(), nullptr);
        EXPECT_EQ(oA.GetResource()->GetRequestFlags(), s_oOwnRequest.m_uFlags);
        EXPECT_EQ(oEmpty.GetResource().Get(), nullptr);
        EXPECT_EQ(oB.GetResource().Get(), nullptr);
        oB.LoadWithOwnRequest();
        EXPECT_EQ(zToStd(oB.GetResource()->m_sText), "b");
        zIGlobalResourceRef::UnloadGroup(7);
        EXPECT_EQ(oA.GetResource().Get(), nullptr);
        EXPECT_NE(oB.GetResource().Get(), nullptr);
        zIGlobalResourceRef::UnloadAll();
        EXPECT_EQ(oB.GetResource().Get(), nullptr);
    }
    EXPECT_EQ(zIGlobalResourceRef::GetGlobalList() ? zIGlobalResourceRef::GetGlobalList()->GetLength() : 0, uBefore);
}

TEST_F(zCResourceRefTest, GameLevelIdentifierSettersAndVersions)
{
    zCGameLevelIdentifier oId;
    EXPECT_TRUE(oId.m_oEditorColor == zCColor(1.0f, 1.0f, 1.0f, 1.0f));
    struct zSCase
    {
        const char* m_szValue;
        const char* m_szStored;
    };
    const zSCase aCases[] = {{"Scene01", "Scene01"}, {"scene01", "Scene01"}, {"sib", "sib"},        {"siblingA", "sib"},
                             {":x", "sib"},          {"mylevel", "mylevel"}, {"level2", "mylevel"}, {"", ""}};
    for (const zSCase& rCase : aCases)
    {
        oId.UiSetShortId(zCTString<char>(zCTStr<char>(rCase.m_szValue)));
        EXPECT_EQ(zToStd(oId.UiGetShortId()), rCase.m_szStored) << rCase.m_szValue;
    }
    EXPECT_TRUE(Logged("Invalid short ID, must not contain 'sibling'"));
    oId.UiSetEditorColor(zCColor(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_TRUE(oId.UiGetEditorColor() == zCColor(0.2f, 0.4f, 0.6f, 1.0f));

    oId.m_oIdentifier.Set(_Ref("Maps", "a.level.ot"));
    oId.UiSetShortId(zCTString<char>(zCTStrLiteral<char>("main")));
    oId.UiSetEditorFolder(zCTString<char>(zCTStrLiteral<char>("World\\North")));
    _zRoundTripBothFormats(oId,
                           [&oId](const zCGameLevelIdentifier& a_rLoaded)
                           {
                               EXPECT_TRUE(a_rLoaded.m_oIdentifier == oId.m_oIdentifier);
                               EXPECT_EQ(zToStd(a_rLoaded.m_sShortId), "main");
                               EXPECT_EQ(zToStd(a_rLoaded.m_sEditorFolder), "World\\North");
                               EXPECT_TRUE(a_rLoaded.m_oEditorColor == oId.m_oEditorColor);
                           });
}

TEST_F(zCResourceRefTest, ResourceDbInfoRoundTrips)
{
    zCResourceDbInfo oInfo;
    oInfo.m_sFirst = zCTStrLiteral<char>("first");
    oInfo.m_sSecond = zCTStrLiteral<char>("second");
    oInfo.m_uValue2 = 2;
    oInfo.m_oPair = zCUInt2(3, 4);
    oInfo.m_uValue5 = 5;
    oInfo.m_fValue = 6.5f;
    EXPECT_EQ(zGetMetaClass<zCResourceDbInfo>().GetId(), 287524415u);
    _zRoundTripBothFormats(oInfo,
                           [](const zCResourceDbInfo& a_rLoaded)
                           {
                               EXPECT_EQ(zToStd(a_rLoaded.m_sFirst), "first");
                               EXPECT_EQ(zToStd(a_rLoaded.m_sSecond), "second");
                               EXPECT_EQ(a_rLoaded.m_uValue2, 2u);
                               EXPECT_TRUE(a_rLoaded.m_oPair == zCUInt2(3, 4));
                               EXPECT_EQ(a_rLoaded.m_uValue5, 5u);
                               EXPECT_EQ(a_rLoaded.m_fValue, 6.5f);
                           });
}
