// Level files and streams, level links and the game-stream resource: what a
// level file holds, what readers get back from it, and how a game stream parses
// the text once and keeps binary data (or, cooked, never parses it).

#include "Engine/zCGameStream.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zPlatform.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Resource/zCLibraryManager.h"
#include "Serialization/zCBinarySaver.h"
#include "Serialization/zCTextLoader.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"
#include "zLevelTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
std::string _ReadFile(const std::string& a_sPath)
{
    std::ifstream oFile(a_sPath, std::ios::binary);
    std::stringstream oText;
    oText << oFile.rdbuf();
    return oText.str();
}

zPlatform::EProcessReturnMsg::Type _AnswerStop(zPlatform::EProcessMsg::Type, const zPlatform::zSProcessNotifyData&)
{
    return zPlatform::EProcessReturnMsg::Stop;
}

class zCStopAnswer
{
public:
    zCStopAnswer() : m_pfOld(zPlatform::g_pfNotifyProcess) { zPlatform::g_pfNotifyProcess = &_AnswerStop; }
    ~zCStopAnswer() { zPlatform::g_pfNotifyProcess = m_pfOld; }
    zPlatform::zTNotifyProcessFunc m_pfOld;
};

zCTResourcePtr<zCGameStream> _LoadStream(const zCResourceRef& a_rRef, zUInt32 a_uRequest)
{
    const zCRscRequest oRequest(a_uRequest);
    zCTResourcePtr<zIResource> oPtr;
    _zLoadResourceByType(a_rRef, zGetMetaClass<zCGameStream>(), oPtr, &oRequest);
    return zCTResourcePtr<zCGameStream>(static_cast<zCGameStream*>(oPtr.Get()));
}
} // namespace

class LevelFiles : public zCLevelRootTest
{
protected:
    zCTStr<char> LevelPath(const std::string& a_sName)
    {
        m_sPath = EnginePath(std::string(c_szArchive) + "/" + Stream(a_sName));
        return zCTStr<char>(m_sPath.c_str());
    }
    std::string m_sPath;
};

TEST_F(LevelFiles, TextAndBinaryFormsGiveBackTheLevelItsIdentifierAndLinks)
{
    WriteLevel("Root", {"Root", {"Dep"}, {"Sib"}, 3});
    for (const bool bBinary : {false, true})
    {
        zCGameLevel oSource;
        zCGameLevelIdentifier oSourceId;
        zCGameLevelLinks oSourceLinks;
        ASSERT_TRUE(oSource.LoadFromTextFile(LevelPath("Root"), &oSourceId, &oSourceLinks).IsSuccess()) << TakeError();
        zCGameLevel oLevel;
        zCGameLevelIdentifier oId;
        zCGameLevelLinks oLinks;
        if (bBinary)
        {
            zCMemoryBinaryStream oStream;
            ASSERT_TRUE(oSource.SaveToBinaryStream(oStream, true, &oSourceId, &oSourceLinks).IsSuccess());
            ASSERT_TRUE(oLevel.LoadFromBinaryStream(oStream, &oId, &oLinks).IsSuccess()) << TakeError();
        }
        else
            ASSERT_TRUE(oLevel.LoadFromTextFile(LevelPath("Root"), &oId, &oLinks).IsSuccess()) << TakeError();
        ASSERT_EQ(oLevel.GetGameObjects().GetLength(), 3u);
        EXPECT_EQ(static_cast<zCTestStreamGo*>(oLevel.GetGameObjects()[2])->m_iValue, 2);
        EXPECT_EQ(zToStd(oId.m_sShortId), "Root");
        EXPECT_EQ(zToStd(oId.m_oIdentifier.m_oRef.GetStreamId()), "Root.level.ot");
        ASSERT_EQ(oLinks.m_vDependencies.GetLength(), 1u);
        ASSERT_EQ(oLinks.m_vSiblings.GetLength(), 1u);
        EXPECT_EQ(zToStd(oLinks.m_vSiblings[0].m_oRef.GetStreamId()), "Sib.level.ot");
    }
}

TEST_F(LevelFiles, ReadersGetOnlyWhatTheFileHolds)
{
    zSTestLevelDesc oBare{"", {}, {}, 2};
    oBare.m_bWithIdentifier = false;
    oBare.m_bWithLinks = false;
    WriteLevel("Bare", oBare);
    // The header: data number 1, then no identifier, no links, a level.
    EXPECT_NE(_ReadFile(SystemPath("Levels/Bare.level.ot")).find("u|=1\nb|=0\nb|=0\nb|=1\n"), std::string::npos)
        << _ReadFile(SystemPath("Levels/Bare.level.ot"));

    zCGameLevelIdentifier oId;
    zCGameLevelLinks oLinks;
    zCGameLevel oLevel;
    EXPECT_TRUE(oLevel.LoadFromTextFile(LevelPath("Bare"), &oId, nullptr).IsFailure());
    EXPECT_NE(TakeError().find("Asked for level Id, but not found in level"), std::string::npos);
    oLevel.Clear();
    EXPECT_TRUE(oLevel.LoadFromTextFile(LevelPath("Bare"), nullptr, &oLinks).IsFailure());
    EXPECT_NE(TakeError().find("Asked for level links, but not found in level"), std::string::npos);
    oLevel.Clear();
    ASSERT_TRUE(oLevel.LoadFromTextFile(LevelPath("Bare"), nullptr, nullptr).IsSuccess()) << TakeError();
    EXPECT_EQ(oLevel.GetGameObjects().GetLength(), 2u);

    // An identifier scan stops after the identifier; links read into nothing are
    // dropped.
    WriteLevel("Full", {"Full", {"Dep"}, {}, 2});
    zCGameLevelIdentifier oScanned;
    {
        zCTextLoader oLoader;
        ASSERT_TRUE(oLoader.Open(LevelPath("Full").GetBuffer()).IsSuccess());
        EXPECT_TRUE(zCGameLevel::_ProcessSerializer(oLoader, nullptr, &oScanned, nullptr).IsSuccess());
        oLoader.Close();
    }
    EXPECT_EQ(zToStd(oScanned.m_sShortId), "Full");
    zCGameLevel oWithoutLinks;
    ASSERT_TRUE(oWithoutLinks.LoadFromTextFile(LevelPath("Full"), nullptr, nullptr).IsSuccess());
    EXPECT_EQ(oWithoutLinks.GetGameObjects().GetLength(), 2u);
}

TEST_F(LevelFiles, BadFilesAndTheStopAnswerFailWithTheirLines)
{
    zCGameLevel oLevel;
    EXPECT_TRUE(oLevel.LoadFromTextFile(LevelPath("Missing"), nullptr, nullptr).IsFailure());
    EXPECT_NE(TakeError().find("failed to open"), std::string::npos);

    WriteRaw("Levels/Broken.level.ot", "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n1\ntrue\n");
    EXPECT_TRUE(oLevel.LoadFromTextFile(LevelPath("Broken"), nullptr, nullptr).IsFailure());
    EXPECT_NE(TakeError().find("failed to load from text file"), std::string::npos);
    EXPECT_TRUE(oLevel.IsEmpty());

    WriteLevel("Root", {"Root", {}, {}, 1});
    zCStopAnswer oStop;
    zCMemoryBinaryStream oStream;
    EXPECT_TRUE(oLevel.LoadFromTextFile(LevelPath("Root"), nullptr, nullptr).IsFailure());
    EXPECT_NE(TakeError().find("Engine want to stop loading"), std::string::npos);
    EXPECT_TRUE(oLevel.LoadFromBinaryStream(oStream, nullptr, nullptr).IsFailure());
    EXPECT_NE(TakeError().find("Engine want to stop loading"), std::string::npos);
    EXPECT_TRUE(oLevel.IsEmpty());
}

TEST_F(LevelFiles, LinksSortByBytesAndPrintTheirNames)
{
    zCGameLevelLinks oLinks;
    for (const char* szStream : {"b.level.ot", "B.level.ot", "a.level.ot", "a.level.ot.x"})
        oLinks.m_vSiblings.AddLast(zCGameLevelLink()).m_oRef = Ref(szStream);
    oLinks.m_vSiblings.AddLast(zCGameLevelLink()).m_oRef =
        zCResourceRef(zCTStrLiteral<char>("A"), zCTStrLiteral<char>("z.level.ot"), nullptr);
    zCGameLevelLinks::SortLinks(oLinks.m_vSiblings);
    std::vector<std::string> vsOrder;
    for (zUInt uIndex = 0; uIndex < oLinks.m_vSiblings.GetLength(); ++uIndex)
    {
        zCTString<char> sText;
        oLinks.m_vSiblings[uIndex].GetDisplayText(sText);
        vsOrder.push_back(zToStd(sText));
    }
    EXPECT_EQ(vsOrder, (std::vector<std::string>{"A/z.level.ot", "Levels/B.level.ot", "Levels/a.level.ot",
                                                 "Levels/a.level.ot.x", "Levels/b.level.ot"}));
    zCTString<char> sEmpty;
    zCGameLevelLink().GetDisplayText(sEmpty);
    EXPECT_EQ(zToStd(sEmpty), "(Empty)");
    EXPECT_EQ(zCGameLevelLink().m_uFlag, 1u);
    EXPECT_TRUE(zContainsLevelLink(oLinks.m_vSiblings, Ref("B.level.ot")));
    EXPECT_FALSE(zContainsLevelLink(oLinks.m_vSiblings, Ref("c.level.ot")));
}

TEST_F(LevelFiles, AGameStreamParsesTheTextOnceAndBuildsLevelsFromBinary)
{
    zSTestLevelDesc oDesc{"Root", {}, {}, 2};
    WriteLevel("Root", oDesc);
    Mount();
    zCTResourcePtr<zCGameStream> pStream = _LoadStream(Ref("Root.level.ot"), zCRscRequest::InstallAfterLoad);
    ASSERT_TRUE(pStream.IsReady());
    EXPECT_EQ(zCTestStreamGo::ms_uTextReads, 2u);
    EXPECT_TRUE(pStream->HasBinaryData());
    for (int iBuild = 0; iBuild < 2; ++iBuild)
    {
        zCGameLevel oLevel;
        zCGameLevelIdentifier oId;
        ASSERT_TRUE(oLevel.LoadFromGameStream(pStream, &oId, nullptr).IsSuccess()) << TakeError();
        EXPECT_EQ(oLevel.GetGameObjects().GetLength(), 2u);
        EXPECT_EQ(zToStd(oId.m_sShortId), "Root");
    }
    EXPECT_EQ(zCTestStreamGo::ms_uTextReads, 2u);

    // Flag 8: the path only, every level reads the text.
    zCTResourcePtr<zCGameStream> pPathOnly =
        _LoadStream(Ref("Root.level.ot"), zCRscRequest::InstallAfterLoad | zCRscRequest::NoCooking);
    ASSERT_NE(pPathOnly.Get(), pStream.Get());
    EXPECT_FALSE(pPathOnly->HasBinaryData());
    EXPECT_FALSE(pPathOnly->m_sFilePath.IsEmpty());
    zCGameLevel oLevel;
    ASSERT_TRUE(oLevel.LoadFromGameStream(pPathOnly, nullptr, nullptr).IsSuccess()) << TakeError();
    EXPECT_EQ(zCTestStreamGo::ms_uTextReads, 4u);

    // The default stream builds an empty level.
    zCGameLevel oEmpty;
    zCGameStream& rDefault = static_cast<zCGameStream&>(g_oGameStreamLibrary.LoadAndReturnDefaultRessource());
    EXPECT_TRUE(oEmpty.LoadFromGameStream(rDefault, nullptr, nullptr).IsSuccess());
    EXPECT_TRUE(oEmpty.IsEmpty());
}

TEST_F(LevelFiles, ACookedGameStreamNeverParsesText)
{
    WriteLevel("Root", {"Root", {}, {}, 3});
    Mount();
    std::string sCooked;
    {
        zCTResourcePtr<zCGameStream> pStream = _LoadStream(Ref("Root.level.ot"), zCRscRequest::InstallAfterLoad);
        ASSERT_TRUE(pStream.IsReady());
        zCTString<char> sCookedPath;
        pStream->GetEntry()->BuildCookedFileName(zGetMetaClass<zCGameStream>(), zCTStrLiteral<char>(".gen"),
                                                 zCTStrLiteral<char>("_Cooking"), sCookedPath);
        sCooked = zToStd(sCookedPath);
        ASSERT_TRUE(zIResource::_CreateCookingFolderIfNeeded(sCookedPath));
        ASSERT_TRUE(zISerializable::SaveContentToFile(*pStream, sCookedPath, true).IsSuccess()) << TakeError();
    }
    zCLibraryManager::GetSingle().FlushUnusedResources();
    zCArchiveManager::GetSingle().Terminate();
    zCArchiveManager::GetSingle()._InitRoot(zCTStr<char>(m_sRoot.c_str()));
    // The source goes: only the cooked stream is left to read.
    std::filesystem::remove(SystemPath("Levels/Root.level.ot"));
    Mount(true);
    zCTestStreamGo::ms_uTextReads = 0;
    zCTResourcePtr<zCGameStream> pStream = _LoadStream(Ref("Root.level.ot"), zCRscRequest::InstallAfterLoad);
    ASSERT_TRUE(pStream.IsReady()) << TakeError();
    zCGameLevel oLevel;
    ASSERT_TRUE(oLevel.LoadFromGameStream(pStream, nullptr, nullptr).IsSuccess()) << TakeError();
    EXPECT_EQ(oLevel.GetGameObjects().GetLength(), 3u);
    EXPECT_EQ(zCTestStreamGo::ms_uTextReads, 0u);
}

TEST_F(LevelFiles, ABrokenCookedStreamFailsBeforeAllocatingItsLength)
{
    zCGameStream oStream;
    oStream.m_sFilePath = zCTStrLiteral<char>("x");
    oStream.m_oMemStream.Write("abcd", 4);
    zCMemoryBinaryStream oCooked;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oStream, oCooked).IsSuccess());
    // The four length bytes sit right before the 4-byte buffer length and data.
    const std::string sBytes(reinterpret_cast<const char*>(oCooked.m_vContent.GetBuffer()), oCooked.GetContentLength());
    const std::string sLength("\x04\x00\x00\x00", 4);
    const std::size_t stAt = sBytes.find(sLength + sLength + "abcd");
    ASSERT_NE(stAt, std::string::npos);
    const zUInt32 uHuge = 0x7FFFFFF0u;
    std::memcpy(oCooked.m_vContent.GetBuffer() + stAt, &uHuge, 4);
    zCGameStream oLoaded;
    EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oCooked).IsFailure());
    EXPECT_NE(TakeError().find("Cannot load BufferLen"), std::string::npos);
    EXPECT_FALSE(oLoaded.HasBinaryData());

    // A stream cut short fails too.
    oCooked.m_vContent.Resize(oCooked.GetContentLength() - 2);
    std::memcpy(oCooked.m_vContent.GetBuffer() + stAt, sLength.data(), 4);
    oCooked.SeekToBeginning();
    zCGameStream oCut;
    EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oCut, oCooked).IsFailure());
    TakeError();
}

namespace
{
// A links object in the text form of an older class version: vectors of unique
// ids, a third one in version 1.
std::string _OldLinksText(int a_iVersion)
{
    std::string sText = "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=2\n*Class0=zISerializable[1941868](1.0)\n"
                        "*Class1=zCGameLevelLinks[105465219](1." +
                        std::to_string(a_iVersion) + ")<[1941868]\n*Objects=0\n*Object=C1\n{\nu|Vector.Length=3\n";
    for (const char* szName : {"c", "a", "b"})
        sText += std::string("u|=1\ns|=Levels\ns|=") + szName +
                 ".level.ot\nu|m_u32Val1=1\nu|m_u32Val2=2\nu|m_u32Val3=3\nu|m_u32Val4=4\n";
    sText += "u|Vector.Length=0\n";
    if (a_iVersion <= 1)
        sText += "u|Vector.Length=1\nu|=1\ns|=Levels\ns|=x.level.ot\nu|m_u32Val1=1\nu|m_u32Val2=2\nu|m_u32Val3=3\n"
                 "u|m_u32Val4=4\n";
    return sText + "}\n";
}
} // namespace

TEST_F(LevelFiles, OlderLinkFormsConvertToSortedSiblingLinks)
{
    for (const int iVersion : {2, 1})
    {
        zCMemoryTextStream oStream;
        oStream.m_sBuffer = zCTStr<char>(_OldLinksText(iVersion).c_str());
        zCGameLevelLinks oLinks;
        ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oLinks, oStream).IsSuccess()) << TakeError();
        ASSERT_EQ(oLinks.m_vSiblings.GetLength(), 3u) << iVersion;
        EXPECT_TRUE(oLinks.m_vDependencies.IsEmpty());
        EXPECT_EQ(zToStd(oLinks.m_vSiblings[0].m_oRef.GetStreamId()), "a.level.ot");
        EXPECT_EQ(zToStd(oLinks.m_vSiblings[2].m_oRef.GetStreamId()), "c.level.ot");
        EXPECT_EQ(oLinks.m_vSiblings[1].m_uFlag, 1u);
    }
}

TEST_F(LevelFiles, LinkNamesAreReadAsSafeEnginePaths)
{
    const std::string sText =
        "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=2\n*Class0=zISerializable[1941868](1.0)\n"
        "*Class1=zCGameLevelLinks[105465219](1.3)<[1941868]\n*Objects=0\n*Object=C1\n{\n"
        "u|Vector.Length=1\nu|=1\ns|=Levels\ns|=a\xCC.level.ot\nu|=1\nu|Vector.Length=0\n}\n";
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = zCTStr<char>(sText.c_str());
    zCGameLevelLinks oLinks;
    EXPECT_TRUE(zISerializable::LoadContentFromTextStream(oLinks, oStream).IsFailure());
    EXPECT_NE(TakeError().find("leaves the resource folder"), std::string::npos);

    // A name written with '/' reads as the same path with '\\'.
    std::string sSlashed = sText;
    sSlashed.replace(sSlashed.find("a\xCC"), 2, "Sub/a");
    oStream.m_sBuffer = zCTStr<char>(sSlashed.c_str());
    oStream.m_iReadPos = 0;
    zCGameLevelLinks oSlashed;
    ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oSlashed, oStream).IsSuccess()) << TakeError();
    EXPECT_EQ(zToStd(oSlashed.m_vSiblings[0].m_oRef.GetStreamId()), "Sub\\a.level.ot");
}

TEST_F(LevelFiles, ALevelThatCannotBeWrittenToMemoryFailsItsStreamAndIsNoLevel)
{
    WriteLevel("Root", {"Root", {}, {}, 2});
    Mount();
    zCTestStreamGo::ms_bFailSaving = true;
    zCTResourcePtr<zCGameStream> pStream = _LoadStream(Ref("Root.level.ot"), zCRscRequest::InstallAfterLoad);
    zCTestStreamGo::ms_bFailSaving = false;
    ASSERT_NE(pStream.Get(), nullptr);
    EXPECT_FALSE(pStream.IsReady());
    EXPECT_FALSE(pStream->HasBinaryData());
    zCGameLevel oLevel;
    EXPECT_TRUE(oLevel.LoadFromGameStream(pStream, nullptr, nullptr).IsFailure());
    EXPECT_NE(TakeError().find("Data not loaded for requested GameStream Levels/Root.level.ot"), std::string::npos);
}
