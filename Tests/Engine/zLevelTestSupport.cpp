#include "zLevelTestSupport.h"

#include "Files/zCConfigFile.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Resource/zCLibraryManager.h"
#include "Serialization/zCTextLoader.h"
#include "Serialization/zISerializer.h"
#include "Support/zTestErrors.h"

#include <filesystem>
#include <fstream>

zCStatus zCTestStreamGo::Serialize(zISerializer& a_rSerializer)
{
    if (zCGameObject::Serialize(a_rSerializer).IsFailure())
        return zFailure;
    if (a_rSerializer.IsSaving() && ms_bFailSaving)
        return _zStartError(zCODE_REF, "Test object refuses to be saved");
    if (a_rSerializer.IsLoading() && dynamic_cast<zCTextLoader*>(&a_rSerializer) != nullptr)
        ++ms_uTextReads;
    return a_rSerializer.Serialize(m_iValue, "");
}

void zCLevelRootTest::SetUp()
{
    m_pFolder = std::make_unique<zCTestTempFolder>("zLevelTest");
    ASSERT_FALSE(m_pFolder->Path().empty());
    m_sSystemRoot = m_pFolder->Item("KrumbsResources/");
    std::filesystem::create_directories(m_sSystemRoot + c_szArchive);
    m_sRoot = m_sSystemRoot;
    for (char& rcChar : m_sRoot)
        rcChar = rcChar == '/' ? '\\' : rcChar;
    zCArchiveManager::GetSingle()._InitRoot(zCTStr<char>(m_sRoot.c_str()));
    zCLibraryManager::GetSingle().RegisterAllLibraries();
    zCTestStreamGo::ms_uTextReads = 0;
    zCTestStreamGo::ms_bFailSaving = false;
    m_pScene = std::make_unique<zCTestSceneFixture>();
}

void zCLevelRootTest::TearDown()
{
    m_pScene.reset();
    zCLibraryManager::GetSingle().ClearAllLibraries();
    zCArchiveManager::GetSingle().Terminate();
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty()) << TakeError();
    m_pFolder.reset();
}

zCResourceRef zCLevelRootTest::Ref(const std::string& a_sStream)
{
    std::string sStream = a_sStream;
    for (char& rcChar : sStream)
        rcChar = rcChar == '/' ? '\\' : rcChar;
    return zCResourceRef(zCTStr<char>(c_szArchive), zCTStr<char>(sStream.c_str()), &zGetMetaClass<zCGameStream>());
}

std::string zCLevelRootTest::EnginePath(const std::string& a_sRelative) const
{
    std::string sPath = m_sRoot + a_sRelative;
    for (char& rcChar : sPath)
        rcChar = rcChar == '/' ? '\\' : rcChar;
    return sPath;
}

void zCLevelRootTest::WriteLevel(const std::string& a_sName, const zSTestLevelDesc& a_rDesc)
{
    const std::string sStream = Stream(a_sName);
    std::filesystem::create_directories(
        std::filesystem::path(SystemPath(std::string(c_szArchive) + "/" + sStream)).parent_path());
    zCGameLevel oLevel;
    for (zUInt uIndex = 0; uIndex < a_rDesc.m_uObjectCount; ++uIndex)
    {
        zCTestStreamGo* pGo = new zCTestStreamGo();
        pGo->SetName(zCTString<char>("Go{0}", uIndex));
        pGo->m_iValue = zInt32(uIndex);
        oLevel.AddGameObject(*pGo);
    }
    zCGameLevelIdentifier oId;
    oId.m_sShortId = zCTStr<char>(a_rDesc.m_sShortId.c_str());
    oId.m_oIdentifier.Set(Ref(sStream));
    zCGameLevelLinks oLinks;
    for (const std::string& rsDep : a_rDesc.m_vsDependencies)
        oLinks.m_vDependencies.AddLast(zCGameLevelLink()).m_oRef = Ref(rsDep.empty() ? rsDep : Stream(rsDep));
    for (const std::string& rsSib : a_rDesc.m_vsSiblings)
        oLinks.m_vSiblings.AddLast(zCGameLevelLink()).m_oRef = Ref(rsSib.empty() ? rsSib : Stream(rsSib));
    // An empty name is an empty link.
    for (zCGameLevelLinkVector* pvLinks : {&oLinks.m_vDependencies, &oLinks.m_vSiblings})
        for (zUInt uIndex = 0; uIndex < pvLinks->GetLength(); ++uIndex)
            if ((*pvLinks)[uIndex].m_oRef.GetStreamId().IsEmpty())
                (*pvLinks)[uIndex].m_oRef = zCResourceRef();
    ASSERT_TRUE(oLevel
                    .SaveToTextFile(zCTStr<char>(EnginePath(std::string(c_szArchive) + "/" + sStream).c_str()), false,
                                    a_rDesc.m_bWithIdentifier ? &oId : nullptr,
                                    a_rDesc.m_bWithLinks ? &oLinks : nullptr)
                    .IsSuccess())
        << TakeError();
}

void zCLevelRootTest::SaveLevel(zCGameLevel& a_rLevel, const std::string& a_sName) const
{
    const std::string sStream = Stream(a_sName);
    zCGameLevelIdentifier oId;
    oId.m_sShortId = zCTStr<char>(a_sName.c_str());
    oId.m_oIdentifier.Set(Ref(sStream));
    zCGameLevelLinks oLinks;
    ASSERT_TRUE(a_rLevel
                    .SaveToTextFile(zCTStr<char>(EnginePath(std::string(c_szArchive) + "/" + sStream).c_str()), false,
                                    &oId, &oLinks)
                    .IsSuccess())
        << TakeError();
}

void zCLevelRootTest::WriteRaw(const std::string& a_sRelative, const std::string& a_sContent) const
{
    std::filesystem::create_directories(std::filesystem::path(SystemPath(a_sRelative)).parent_path());
    std::ofstream oFile(SystemPath(a_sRelative), std::ios::binary);
    oFile << a_sContent;
}

void zCLevelRootTest::Mount(bool a_bLoadCooking)
{
    WriteRaw("EngineSettings.ini",
             std::string("[Debug]\nUseRscCache=0\n[Resource]\nLoadCooking=") + (a_bLoadCooking ? "1" : "0") + "\n");
    zCConfigFile oConfig;
    ASSERT_TRUE(oConfig.Open(zCTStr<char>(EnginePath("EngineSettings.ini").c_str())).IsSuccess());
    zCArchiveManager::GetSingle().InitArchives(oConfig);
}

std::string zCLevelRootTest::TakeError()
{
    return zTakeErrorText();
}
