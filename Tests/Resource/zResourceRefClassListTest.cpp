#include "Kernel/zStringFormat.h"
#include "Resource/zCResourceRefClassList.h"
#include "zResourceTestSupport.h"

#include <filesystem>

namespace
{
class zCResourceRefClassListTest : public zCResourceTest
{
protected:
    std::string ReadRaw(const std::string& a_sRelative) const
    {
        std::ifstream oFile(SystemPath(a_sRelative), std::ios::binary);
        std::stringstream oContent;
        oContent << oFile.rdbuf();
        return oContent.str();
    }
};

zSResourceRefClass _Element(const char* a_szArchive, const char* a_szStream, const zIMetaClass* a_pClass)
{
    zSResourceRefClass oElement;
    oElement.m_oResourceRef.Set(zCTStr<char>(a_szArchive), zCTStr<char>(a_szStream));
    oElement.m_pClass = a_pClass;
    return oElement;
}

std::string _Names(const zCResourceRefClassList& a_rList)
{
    std::string sText;
    for (zUInt uIndex = 0; uIndex < a_rList.GetLength(); ++uIndex)
    {
        const zSResourceRefClass& rElement = a_rList[uIndex];
        sText += zToStd(rElement.m_oResourceRef.GetArchiveId()) + "|" + zToStd(rElement.m_oResourceRef.GetStreamId()) +
                 "|" + (rElement.m_pClass != nullptr ? zToStd(rElement.m_pClass->GetName()) : "NONE") + ";";
    }
    return sText;
}

TEST_F(zCResourceRefClassListTest, AddKeepsOneElementPerReferenceAndClass)
{
    const zIMetaClass* pClass = &zGetMetaClass<zCTestResource>();
    zCResourceRefClassList oList;
    zSResourceRefClass& rFirst = oList.Add(_Element("A", "y.png", pClass));
    EXPECT_EQ(&oList.Add(_Element("A", "y.png", pClass)), &rFirst);
    oList.Add(_Element("A", "y.png", nullptr));
    EXPECT_EQ(oList.GetLength(), 2u);
    // Names are compared byte for byte.
    oList.Add(_Element("a", "y.png", nullptr));
    EXPECT_EQ(oList.GetLength(), 3u);

    zCResourceRefClassList oOther;
    oOther.Add(_Element("B", "x.png", nullptr));
    oOther.Add(_Element("A", "y.png", pClass));
    oOther.AddCopy(_Element("B", "x.png", nullptr));
    oList.AddAll(oOther);
    EXPECT_EQ(_Names(oList), "A|y.png|zCTestResource;A|y.png|NONE;a|y.png|NONE;B|x.png|NONE;");
    zUInt uIndex = 0;
    EXPECT_TRUE(oList.Find(_Element("B", "x.png", nullptr), &uIndex));
    EXPECT_EQ(uIndex, 3u);
    EXPECT_FALSE(oList.Find(_Element("B", "x.png", pClass)));
}

TEST_F(zCResourceRefClassListTest, CacheRoundTripSortsAndSkipsEmptyReferences)
{
    const zIMetaClass* pClass = &zGetMetaClass<zCTestResource>();
    zCResourceRefClassList oList;
    oList.Add(_Element("B", "x.png", nullptr));
    oList.Add(_Element("a", "z.png", nullptr));
    oList.Add(_Element("A", "y.png", pClass));
    oList.Add(_Element("", "", pClass));
    oList.Add(_Element("A", "y.png", nullptr));
    const std::string sCache = Path("cache.txt");
    ASSERT_TRUE(oList.SaveToCache(zCTStr<char>(sCache.c_str())).IsSuccess());
    // NONE before zC..., B before a: byte order.
    EXPECT_EQ(ReadRaw("cache.txt"), "A|y.png|NONE\nA|y.png|zCTestResource\nB|x.png|NONE\na|z.png|NONE\n");
    EXPECT_EQ(_Names(oList), "||zCTestResource;A|y.png|NONE;A|y.png|zCTestResource;B|x.png|NONE;a|z.png|NONE;");

    zCResourceRefClassList oRead;
    oRead.Add(_Element("Old", "old.png", nullptr));
    ASSERT_TRUE(oRead.ReadFromCache(zCTStr<char>(sCache.c_str())).IsSuccess());
    EXPECT_EQ(_Names(oRead), "A|y.png|NONE;A|y.png|zCTestResource;B|x.png|NONE;a|z.png|NONE;");
    EXPECT_EQ(oRead[1].m_oResourceRef.GetResourceTypeMetaClass(), nullptr);

    // Saving over a read-only file replaces it.
    std::filesystem::permissions(SystemPath("cache.txt"), std::filesystem::perms::owner_read);
    zCResourceRefClassList oEmpty;
    oEmpty.Add(_Element("", "", nullptr));
    ASSERT_TRUE(oEmpty.SaveToCache(zCTStr<char>(sCache.c_str())).IsSuccess());
    EXPECT_EQ(ReadRaw("cache.txt"), "");
}

TEST_F(zCResourceRefClassListTest, BadCacheFilesGiveErrorsOrStopTheReading)
{
    struct zSCase
    {
        const char* m_szContent;
        bool m_bSuccess;
        const char* m_szNames;
        const char* m_szError;
    };
    const std::string sLong1022 = "A|" + std::string(1015, 's') + "|NONE";
    const std::string sLong1023 = "A|" + std::string(1016, 's') + "|NONE";
    const std::string sLong1022Names = "A|" + std::string(1015, 's') + "|NONE;";
    const zSCase aoCases[] = {
        {"A|s|NONE\nB|t\nC|u|NONE\n", true, "A|s|NONE;", ""},
        {"A|s|\nB|t|zCNoSuchClass\r\n", true, "A|s|NONE;B|t|NONE;", ""},
        {"", true, "", ""},
        {"A|s|NONE\n..|t|NONE\n", false, "A|s|NONE;", "leaves the resource folder"},
        {"A|..\\t|NONE\n", false, "", "leaves the resource folder"},
    };
    for (const zSCase& rCase : aoCases)
    {
        SCOPED_TRACE(rCase.m_szContent);
        WriteRaw("cache.txt", rCase.m_szContent);
        zCResourceRefClassList oList;
        EXPECT_EQ(oList.ReadFromCache(zCTStr<char>(Path("cache.txt").c_str())).IsSuccess(), rCase.m_bSuccess);
        EXPECT_EQ(_Names(oList), rCase.m_szNames);
        EXPECT_NE(TakeError().find(rCase.m_szError), std::string::npos);
    }
    EXPECT_TRUE(Logged("Class 'zCNoSuchClass' of cache file"));
    EXPECT_TRUE(Logged("Class '' of cache file"));

    zCResourceRefClassList oList;
    WriteRaw("cache.txt", sLong1022 + "\n");
    EXPECT_TRUE(oList.ReadFromCache(zCTStr<char>(Path("cache.txt").c_str())).IsSuccess());
    EXPECT_EQ(_Names(oList), sLong1022Names);
    WriteRaw("cache.txt", "B|t|NONE\n" + sLong1023 + "\n");
    EXPECT_TRUE(oList.ReadFromCache(zCTStr<char>(Path("cache.txt").c_str())).IsFailure());
    EXPECT_EQ(_Names(oList), "B|t|NONE;");
    EXPECT_NE(TakeError().find("Cannot read line (buffer too small ?)"), std::string::npos);

    EXPECT_TRUE(oList.ReadFromCache(zCTStr<char>(Path("missing.txt").c_str())).IsFailure());
    EXPECT_EQ(oList.GetLength(), 0u);
    EXPECT_NE(TakeError().find("Cannot open cache file for read"), std::string::npos);
    // A folder in the way of the file.
    std::filesystem::create_directories(SystemPath("folder.txt"));
    EXPECT_TRUE(oList.SaveToCache(zCTStr<char>(Path("folder.txt").c_str())).IsFailure());
    EXPECT_NE(TakeError().find("Cannot open cache " + Path("folder.txt") + " file for write"), std::string::npos);
}

TEST_F(zCResourceRefClassListTest, ReferenceTextsAndSourceCheck)
{
    const zCResourceRef oRef(zCTStrLiteral<char>("A"), zCTStrLiteral<char>("B\\c.png"), nullptr);
    zCTString<char> sText;
    zStringFormat(sText, "ref {} end", oRef);
    EXPECT_EQ(zToStd(sText), "ref [A\\B\\c.png] end");
    zCTString<wchar_t> sWide(L"x");
    oRef.AppendDebugText(sWide);
    EXPECT_TRUE(sWide == zCTStr<wchar_t>(L"x[A\\B\\c.png]"));

    WriteRaw("Arch/Props/here.ot", "x");
    ScanArchives();
    zCTString<char> sMessage("untouched");
    const zCResourceRef oNoArchive(zCTStr<char>(), zCTStrLiteral<char>("Props\\oak.png"), nullptr);
    EXPECT_TRUE(oNoArchive.CheckSourceFile(sMessage));
    const zCResourceRef oHere(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("Props\\here.ot"), nullptr);
    EXPECT_TRUE(oHere.CheckSourceFile(sMessage));
    EXPECT_EQ(zToStd(sMessage), "untouched");
    const zCResourceRef oMissing(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("Props\\oak.png"), nullptr);
    EXPECT_FALSE(oMissing.CheckSourceFile(sMessage));
    EXPECT_EQ(zToStd(sMessage), "Ref 'Props\\oak.png' not found");
    const zCResourceRef oTyped(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("Props\\oak.png"),
                               &zGetMetaClass<zCTestResource>());
    EXPECT_FALSE(oTyped.CheckSourceFile(sMessage));
    EXPECT_EQ(zToStd(sMessage), "zCTestResourceRef 'Props\\oak.png' not found");
}

TEST_F(zCResourceRefClassListTest, FindsTheRequestOfALoadedResource)
{
    WriteResource("Arch/Props/a.ot", "text", false);
    ScanArchives();
    const zIMetaClass& rClass = zGetMetaClass<zCTestResource>();
    zCRscRequest oRequest(99);
    EXPECT_FALSE(_zFindFirstMatchResourceRequest(
        zCResourceRef(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("Props\\a.ot"), &rClass), rClass, oRequest));
    const zCTResourcePtr<zCTestResource> oPtr =
        Load("Arch", "Props\\a.ot", zCRscRequest::InstallAfterLoad | zCRscRequest::NoCooking);
    ASSERT_TRUE(oPtr != nullptr);
    EXPECT_TRUE(_zFindFirstMatchResourceRequest(
        zCResourceRef(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("Props\\a.ot"), &rClass), rClass, oRequest));
    EXPECT_EQ(oRequest.m_uFlags, zUInt32(zCRscRequest::InstallAfterLoad | zCRscRequest::NoCooking));
    // Case counts.
    zCRscRequest oOther(99);
    EXPECT_FALSE(_zFindFirstMatchResourceRequest(
        zCResourceRef(zCTStrLiteral<char>("arch"), zCTStrLiteral<char>("Props\\a.ot"), &rClass), rClass, oOther));
    EXPECT_EQ(oOther.m_uFlags, 99u);
}
TEST(zResourceEditorHookTest, RemovedOnlyForItsOwnEditor)
{
    zCMetaClass oClass(4251124);
    auto* pEditor1 = reinterpret_cast<zIResourceEditor*>(std::uintptr_t(0x1000));
    auto* pEditor2 = reinterpret_cast<zIResourceEditor*>(std::uintptr_t(0x2000));
    oClass.SetResourceEditor(pEditor1);
    oClass.RemoveResourceEditor(pEditor2);
    EXPECT_EQ(oClass.GetResourceEditor(), pEditor1);
    oClass.RemoveResourceEditor(pEditor1);
    EXPECT_EQ(oClass.GetResourceEditor(), nullptr);
    EXPECT_EQ(oClass.GetUserData().GetLength(), 0u);
}
} // namespace
