#include "zResourceTestSupport.h"

#include "Serialization/zSTSerialize.h"
#include "Support/zTestStartUp.h"

#include <filesystem>
#include <fstream>

zCTLibrary<zCTestResource> g_oTestResourceLibrary;

[[maybe_unused]] ::testing::Environment* const g_pStartUp = ::testing::AddGlobalTestEnvironment(new zCTestStartUp);

void zCTestResource::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Test resource"));
}

zCStatus zCTestResource::Serialize(zISerializer& a_rSerializer)
{
    if (a_rSerializer.SerializeValue(m_sText, "m_sText").IsFailure())
        return zFailure;
    return a_rSerializer.SerializeValue(static_cast<zCResourceRef&>(m_oChild), "m_oChild");
}

zCStatus zCTestResource::LoadFromEntry()
{
    if (zISerializable::LoadContentFromFile(*this, GetSourcePath(), false).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot read the test resource");
    m_bFromCooking = false;
    m_oChild.Load();
    return zSuccess;
}

zCStatus zCTestResource::LoadFromCooking(const zCTStr<char>& a_sCookedFilePath)
{
    if (zIResource::LoadFromCooking(a_sCookedFilePath).IsFailure())
        return zFailure;
    m_bFromCooking = true;
    m_oChild.Load();
    return zSuccess;
}

zCStatus zCTestResource::Install()
{
    if (ms_bFailInstall)
        return _zStartError(zCODE_REF, "Test install failure");
    return zSuccess;
}

zCStatus zCTestResource::Uninstall()
{
    return zSuccess;
}

void zCTestResource::LoadDefault()
{
    zIResource::LoadDefault();
    m_sText = zCTStrLiteral<char>("default");
}

void zCTestResource::Unload()
{
    zIResource::Unload();
    m_oChild.Release();
    m_sText.Clear();
}

void zCResourceTest::SetUp()
{
    m_pFolder = std::make_unique<zCTestTempFolder>("zResourceTest");
    ASSERT_FALSE(m_pFolder->Path().empty());
    m_sSystemRoot = m_pFolder->Item("KrumbsResources/");
    std::filesystem::create_directories(m_sSystemRoot);
    m_sRoot = zCFilesTest::ToEngine(m_sSystemRoot);
    zCTestResource::ms_bFailInstall = false;
    Manager()._InitRoot(zCTStr<char>(m_sRoot.c_str()));
    Libraries().RegisterAllLibraries();
}

void zCResourceTest::TearDown()
{
    Libraries().ClearAllLibraries();
    Manager().Terminate();
    Manager().m_vOverrides.Clear();
    EXPECT_EQ(zCTestResource::ms_uLiving, 0u);
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty()) << TakeError();
    m_pFolder.reset();
}

void zCResourceTest::WriteRaw(const std::string& a_sRelative, const std::string& a_sContent) const
{
    std::filesystem::create_directories(std::filesystem::path(SystemPath(a_sRelative)).parent_path());
    std::ofstream oFile(SystemPath(a_sRelative), std::ios::binary);
    oFile << a_sContent;
}

void zCResourceTest::WriteResource(const std::string& a_sRelative, const std::string& a_sText, bool a_bBinary,
                                   const std::string& a_sChildArchive, const std::string& a_sChildStream) const
{
    std::filesystem::create_directories(std::filesystem::path(SystemPath(a_sRelative)).parent_path());
    zCTestResource oResource;
    oResource.m_sText = zCTStr<char>(a_sText.c_str());
    if (!a_sChildArchive.empty())
        oResource.m_oChild.Set(zCTStr<char>(a_sChildArchive.c_str()), zCTStr<char>(a_sChildStream.c_str()));
    ASSERT_TRUE(
        zISerializable::SaveContentToFile(oResource, zCTStr<char>(Path(a_sRelative).c_str()), a_bBinary).IsSuccess());
}

void zCResourceTest::ScanArchives(const std::string& a_sEngineIni)
{
    WriteRaw("EngineSettings.ini", a_sEngineIni.empty() ? "[Debug]\nUseRscCache=0\n" : a_sEngineIni);
    zCConfigFile oConfig;
    ASSERT_TRUE(oConfig.Open(zCTStr<char>(Path("EngineSettings.ini").c_str())).IsSuccess());
    Manager().InitArchives(oConfig);
}

bool zCResourceTest::Logged(const std::string& a_sText)
{
    for (const std::string& rsText : m_oLog.Texts())
        if (rsText.find(a_sText) != std::string::npos)
            return true;
    return false;
}

zCTResourcePtr<zCTestResource> zCResourceTest::Load(const std::string& a_sArchive, const std::string& a_sStream,
                                                    zUInt32 a_uRequest)
{
    const zCResourceRef oRef(zCTStr<char>(a_sArchive.c_str()), zCTStr<char>(a_sStream.c_str()),
                             &zGetMetaClass<zCTestResource>());
    const zCRscRequest oRequest(a_uRequest);
    zCTResourcePtr<zIResource> oPtr;
    _zLoadResourceByType(oRef, zGetMetaClass<zCTestResource>(), oPtr, &oRequest);
    return zCTResourcePtr<zCTestResource>(static_cast<zCTestResource*>(oPtr.Get()));
}

std::string zCResourceTest::TakeError()
{
    if (zErrorStatus::IsErrorStackEmpty())
        return std::string();
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return zToStd(sText);
}
