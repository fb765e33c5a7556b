#include "Resource/zResourceTools.h"
#include "Kernel/zIDocWriter.h"
#include "Kernel/zPlatform.h"
#include "Resource/zCTextStream.h"
#include "Resource/zIResourceImporter.h"
#include "zResourceTestSupport.h"

#include <filesystem>

// Takes "*.imp" files of the test resource type; a stream with "bad" in its name
// fails, one with "skip" is refused.
class zCTestResourceImporter : public zIResourceImporter
{
    zMETA_CLASS(zCTestResourceImporter, zIResourceImporter, 4251123) public
        : bool CanImport(const zCResourceImportParams& a_rParams, const zIMetaClass&) override
    {
        return a_rParams.m_oRef.GetStreamId().FindFirstIndex(zCTStrLiteral<char>("skip")) == zCt::uMax;
    }
    zCStatus Import(const zCResourceImportParams& a_rParams, const zIMetaClass&, zIResource& a_rResource) override
    {
        if (a_rParams.m_oRef.GetStreamId().FindFirstIndex(zCTStrLiteral<char>("bad")) != zCt::uMax)
            return _zStartError(zCODE_REF, "Bad import");
        static_cast<zCTestResource&>(a_rResource).m_sText = zCTStrLiteral<char>("imported");
        return zSuccess;
    }
    void GetImportExtensions(const zIMetaClass& a_rResourceClass, zCTString<char>& a_rsOut) override
    {
        if (&a_rResourceClass == &zGetMetaClass<zCTestResource>())
            a_rsOut = zCTStrLiteral<char>("*.imp");
    }
};

namespace
{
class zCResourceToolsTest : public zCResourceTest
{
protected:
    void TearDown() override
    {
        zPlatform::SetProductName(m_sProduct);
        zPlatform::SetVersionNumber(m_iVersion);
        zPlatform::SetBranch(m_sBranch);
        zPlatform::SetBuildNumber(m_iBuild);
        zCResourceTest::TearDown();
    }
    static std::string FullId()
    {
        zCTString<char> sLabel;
        zPlatform::GetVersionLabel(sLabel);
        return zToStd(sLabel);
    }

    const zCTString<char> m_sProduct = zPlatform::GetProductName();
    const zInt32 m_iVersion = zPlatform::GetVersionNumber();
    const zCTString<char> m_sBranch = zPlatform::GetBranch();
    const zInt32 m_iBuild = zPlatform::GetBuildNumber();
};

TEST_F(zCResourceToolsTest, BuildInformationFile)
{
    zPlatform::SetBranch(zCTStr<char>());
    WriteRaw("zBuild.nfo", "Z_BUILD_LABEL Release   \nZ_BUILD_CODE_VERSION 42\nother line\nZ_BUILD_JOB_NUMBER x\n");
    __zReadBuildInfoFile(zCTStr<char>(Path("zBuild.nfo").c_str()));
    // Two spaces before "Master".
    EXPECT_EQ(FullId(), "Release.42  Master");
    EXPECT_TRUE(Logged("Build full id '" + FullId() + "' after reading from file '" + Path("zBuild.nfo") + "'"));

    // A job name without a number line; a later line wins.
    WriteRaw("zBuild.nfo", "Z_BUILD_JOB_NAME Nightly\nZ_BUILD_JOB_NAME Weekly \r\n");
    zPlatform::SetBuildNumber(0);
    __zReadBuildInfoFile(zCTStr<char>(Path("zBuild.nfo").c_str()));
    EXPECT_EQ(FullId(), "Release.42  Master Weekly 0");

    // Odd bytes and long lines are data like any other.
    WriteRaw("zBuild.nfo", std::string("Z_BUILD_LABEL A\0B\nZ_BUILD_JOB_NAME ") + std::string(5000, 'j') +
                               "\n\xFF\xFE\nZ_BUILD_CODE_VERSION 99999999999999\n");
    __zReadBuildInfoFile(zCTStr<char>(Path("zBuild.nfo").c_str()));

    // No file: nothing changes, no error stays.
    const std::string sBefore = FullId();
    __zReadBuildInfoFile(zCTStr<char>(Path("missing.nfo").c_str()));
    EXPECT_EQ(FullId(), sBefore);
}

TEST_F(zCResourceToolsTest, TextStreamsHaveTheirTypeAndEmptyDefaults)
{
    const zCMetaClass& rClass = static_cast<const zCMetaClass&>(zGetMetaClass<zCTextStream>());
    EXPECT_EQ(zToStd(rClass.GetLabel()), "Text resource");
    ASSERT_NE(rClass.GetFileExtensions(), nullptr);
    EXPECT_EQ(zToStd(*rClass.GetFileExtensions()), "*.gm;*.txt");
    EXPECT_EQ(zILibrary::GetLibraryOfClass(rClass), &g_oTextStreamLibrary);

    // Text streams have no read of their own: the base reports it and the
    // resource keeps its empty default.
    WriteRaw("Arch/notes.txt", "some text");
    ScanArchives();
    const zCTResourcePtr<zCTextStream> oPtr =
        zCTextStream::Request(zCResourceRef(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("notes.txt"), &rClass),
                              zCRscRequest(zCRscRequest::InstallAfterLoad));
    ASSERT_TRUE(oPtr != nullptr);
    EXPECT_TRUE(oPtr->IsLoadedDefault());
    EXPECT_TRUE(oPtr->m_sText.IsEmpty());
}

TEST_F(zCResourceToolsTest, ImportersAndSerializedFormats)
{
    const zIMetaClass& rClass = zGetMetaClass<zCTestResource>();
    zCTString<char> sExtensions;
    GetImportableExtensions(rClass, sExtensions);
    EXPECT_EQ(zToStd(sExtensions), "*.imp");
    GetImportableExtensions(zGetMetaClass<zCTextStream>(), sExtensions);
    EXPECT_TRUE(sExtensions.IsEmpty());

    zCTestResource oResource;
    zCResourceImportParams oParams;
    oParams.m_oRef.Set(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("a.imp"));
    ASSERT_TRUE(zIResourceImporter::_TryImport(oParams, rClass, oResource).IsSuccess());
    EXPECT_EQ(zToStd(oResource.m_sText), "imported");

    struct zSCase
    {
        const char* m_szStream;
        const char* m_szError;
    };
    for (const zSCase& rCase : {zSCase{"bad.imp", "Cannot load resource"}, zSCase{"skip.imp", "No importer can import"},
                                zSCase{"a.png", "No importer can import this file"}})
    {
        SCOPED_TRACE(rCase.m_szStream);
        oParams.m_oRef.Set(zCTStrLiteral<char>("Arch"), zCTStr<char>(rCase.m_szStream));
        EXPECT_TRUE(zIResourceImporter::_TryImport(oParams, rClass, oResource).IsFailure());
        EXPECT_NE(TakeError().find(rCase.m_szError), std::string::npos);
    }

    // The engine's own formats load as serialized objects, asking no importer.
    std::filesystem::create_directories(SystemPath("Arch"));
    zCTestResource oSaved;
    oSaved.m_sText = zCTStrLiteral<char>("serialized");
    ASSERT_TRUE(zISerializable::SaveContentToFile(oSaved, zCTStr<char>(Path("Arch/m.oanm").c_str()), true).IsSuccess());
    ScanArchives();
    oParams.m_oRef.Set(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("m.oanm"));
    ASSERT_TRUE(zIResourceImporter::_TryImport(oParams, rClass, oResource).IsSuccess());
    EXPECT_EQ(zToStd(oResource.m_sText), "serialized");
}

TEST_F(zCResourceToolsTest, ExportFreesTheNodes)
{
    zCTVector<const zIMetaClass*> vpClasses;
    GetAllExporterClasses(vpClasses);
    EXPECT_EQ(vpClasses.GetLength(), 0u);
    zSResourceExportNode aoNodes[2] = {{new zCTestResource}, {new zCTestResource}};
    const zUInt uLiving = zCTestResource::ms_uLiving;
    zCTBuffer<zSResourceExportNode> oNodes(aoNodes, 2);
    ExportResourceNodes(oNodes, zCTStr<char>());
    EXPECT_EQ(zCTestResource::ms_uLiving, uLiving - 2);
    EXPECT_EQ(aoNodes[0].m_pObject, nullptr);
}

void _WriteDoc(zIDocWriter& a_rWriter)
{
    a_rWriter.Title1(zCTStrLiteral<char>("Body"));
}

TEST_F(zCResourceToolsTest, DocumentationPagesTakeTheirExtension)
{
    zCTString<char> sFolder;
    zPlatform::GetOutputDirectory(sFolder, zCTStrLiteral<char>("Doc"));
    const std::filesystem::path oFolder(zToStd(zWindows::_ToSystemPath(sFolder)));
    std::filesystem::remove_all(oFolder);
    const zTDocWriterCall oCall = zTDocWriterCall::FromFunction(&_WriteDoc);
    ASSERT_TRUE(WriteDocFile(zCTStrLiteral<char>("WikiPage"), oCall, true).IsSuccess());
    ASSERT_TRUE(WriteDocFile(zCTStrLiteral<char>("HtmlPage"), oCall, false).IsSuccess());
    std::vector<std::string> vNames;
    for (const auto& rEntry : std::filesystem::directory_iterator(oFolder))
        vNames.push_back(rEntry.path().filename().string());
    std::sort(vNames.begin(), vNames.end());
    ASSERT_EQ(vNames.size(), 2u);
    EXPECT_EQ(vNames[0].rfind("HtmlPage", 0), 0u);
    EXPECT_EQ(std::filesystem::path(vNames[0]).extension(), ".html");
    EXPECT_EQ(vNames[1].rfind("WikiPage", 0), 0u);
    EXPECT_EQ(std::filesystem::path(vNames[1]).extension(), ".txt");
    std::filesystem::remove_all(oFolder);
}
} // namespace
