// The stored forms of game objects, components and levels: every class version
// an older file may hold, the serializer's options, whole levels through both
// formats and files, and levels that bad data must not load.

#include "../Serialization/zSerializationTestRoundTrip.h"
#include "Engine/zCGoGraph.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zCTextLoader.h"
#include "Serialization/zCTextSaver.h"
#include "Support/zTestAssert.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
std::string _Replace(std::string a_sText, const std::string& a_sFrom, const std::string& a_sTo)
{
    const size_t uAt = a_sText.find(a_sFrom);
    EXPECT_NE(uAt, std::string::npos) << a_sFrom;
    if (uAt != std::string::npos)
        a_sText.replace(uAt, a_sFrom.size(), a_sTo);
    return a_sText;
}

// The saved text of the object with the body of its main object replaced.
std::string _WithBody(const zISerializable& a_rObject, const std::string& a_sBody)
{
    zCTString<char> sSaved;
    EXPECT_TRUE(zISerializable::CopyInstanceToString(a_rObject, sSaved).IsSuccess());
    std::string sText = sSaved.GetBuffer();
    const size_t uOpen = sText.find("{\n", sText.rfind("Object=C"));
    const size_t uClose = sText.rfind("}");
    return sText.substr(0, uOpen + 2) + a_sBody + sText.substr(uClose);
}

// Loads a text through a loader with the given options; the error is taken off
// the stack and its text returned (empty on success).
std::string _Load(zISerializable& a_rObject, const std::string& a_sText, bool a_bObjectData = true,
                  bool a_bSkipEditorData = false)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = a_sText.c_str();
    zCTextLoader oLoader;
    oLoader.m_bOptionA = a_bObjectData;
    oLoader.m_bOptionC = a_bSkipEditorData;
    if (oLoader.Open(oStream).IsSuccess() && oLoader.ProcessObjectAndPointers(a_rObject, "Object").IsSuccess())
        return std::string();
    oLoader.DeleteObjectsNotHandedOut();
    zCTString<char> sError;
    zErrorStatus::AppendErrorText(sError);
    _zSilentError();
    return sError.IsEmpty() ? std::string("?") : std::string(sError.GetBuffer());
}

std::string _Save(const zISerializable& a_rObject, bool a_bObjectData, bool a_bSkipEditorData)
{
    zCMemoryTextStream oStream;
    zCTextSaver oSaver;
    oSaver.m_bOptionA = a_bObjectData;
    oSaver.m_bOptionC = a_bSkipEditorData;
    EXPECT_TRUE(oSaver.Open(oStream).IsSuccess());
    EXPECT_TRUE(oSaver.ProcessObjectAndPointers(const_cast<zISerializable&>(a_rObject), "Object").IsSuccess());
    return std::string(oStream.m_sBuffer.GetBuffer());
}

// The body of a zCGameObject of that minor version, with recognisable values.
std::string _GameObjectBody(zUInt a_uMinor)
{
    std::string sBody = "b|=0\n";
    if (a_uMinor >= 1)
        sBody += "s|=Named\n";
    if (a_uMinor == 2)
        sBody += "b|=0\n";
    if (a_uMinor >= 4)
        sBody += "s|=Folder\n";
    if (a_uMinor >= 5)
        sBody += "b|=1\n";
    if (a_uMinor >= 7)
        sBody += "b|=0\nb|=0\n";
    if (a_uMinor >= 8)
        sBody += "b|=0\n";
    if (a_uMinor == 9)
        sBody += "u|=3\n";
    if (a_uMinor >= 10 && a_uMinor <= 12)
        sBody += "u|=3\nu|=4\n";
    if (a_uMinor >= 11)
        sBody += "b|=1\ni|=2\ns|=level:Parent\n";
    if (a_uMinor >= 12)
        sBody += "s|=\ns|=\nf|=1\nf|=1\nf|=1\nf|=1\nf|=0\nf|=0\nb|=1\nb|=1\n";
    return sBody;
}

class zCTempFolder
{
public:
    zCTempFolder()
    {
        const char* szTmp = std::getenv("TMPDIR");
        m_oPath =
            std::filesystem::path(szTmp != nullptr ? szTmp : "/tmp") / ("zEngineTests_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_oPath);
    }
    ~zCTempFolder() { std::filesystem::remove_all(m_oPath); }
    std::string File(const char* a_szName) const { return (m_oPath / a_szName).string(); }

    std::filesystem::path m_oPath;
};
} // namespace

TEST(GameObjectSerialization, EveryMinorVersionLoads)
{
    const zCTestPlainGo oTemplate;
    for (zUInt uMinor = 0; uMinor <= 13; ++uMinor)
    {
        const std::string sText = _Replace(_WithBody(oTemplate, _GameObjectBody(uMinor)), "[6034](1.13)",
                                           "[6034](1." + std::to_string(uMinor) + ")");
        zCTestPlainGo oLoaded;
        oLoaded.SetDrawDebug(false);
        ASSERT_EQ(_Load(oLoaded, sText), "") << "minor " << uMinor;
        EXPECT_EQ(zToStd(oLoaded.GetName()), uMinor >= 1 ? "Named" : "") << uMinor;
        EXPECT_EQ(zToStd(oLoaded.GetEditorFolder()), uMinor >= 4 ? "Folder" : "") << uMinor;
        EXPECT_EQ(oLoaded.IsEditionOnly(), uMinor >= 5) << uMinor;
        EXPECT_EQ(oLoaded.GetStartVisible(), uMinor < 7) << uMinor;
        // Minor 2 forced the debug drawing on, whatever it held.
        EXPECT_EQ(oLoaded.GetDrawDebug(), uMinor == 2) << uMinor;
        EXPECT_EQ(oLoaded.GetSyncEnabled(), uMinor >= 11) << uMinor;
        EXPECT_EQ(zToStd(oLoaded.GetSyncParentGo().GetTargetName()), uMinor >= 11 ? "level:Parent" : "") << uMinor;
        EXPECT_EQ(&oLoaded.GetSyncParentGo().GetTargetType(), &zGetMetaClass<zCTestPlainGo>()) << uMinor;
    }
}

TEST(GameObjectSerialization, TheOptionsLeaveOutObjectAndEditorData)
{
    zCTestPlainGo oSaved;
    oSaved.SetName(zCTStrLiteral<char>("Named"));
    oSaved.SetEditorFolder(zCTStrLiteral<char>("Props/Crates"));
    oSaved.SetStartVisible(false);

    // Object data off: the atom part only, in both directions.
    const std::string sAtomOnly = _Save(oSaved, false, false);
    EXPECT_EQ(sAtomOnly.find("Named"), std::string::npos);
    zCTestPlainGo oLoaded;
    EXPECT_EQ(_Load(oLoaded, _Save(oSaved, true, false), false), "");
    EXPECT_TRUE(oLoaded.GetName().IsEmpty());
    EXPECT_TRUE(oLoaded.GetStartVisible());

    // Editor data skipped: no folder written, none read.
    const std::string sNoFolder = _Save(oSaved, true, true);
    EXPECT_EQ(sNoFolder.find("Props/Crates"), std::string::npos);
    zCTestPlainGo oNoFolder;
    EXPECT_EQ(_Load(oNoFolder, sNoFolder, true, true), "");
    EXPECT_EQ(zToStd(oNoFolder.GetName()), "Named");
    EXPECT_TRUE(oNoFolder.GetEditorFolder().IsEmpty());
    EXPECT_FALSE(oNoFolder.GetStartVisible());
}

TEST(GameObjectSerialization, ComponentsOfVersionsOneAndTwoDropASettingsReference)
{
    const zCTestCpt oTemplate;
    const std::string sSaved = _WithBody(oTemplate, "b|=0\n");
    const size_t uClass = sSaved.find("zISerializable[1941868]");
    ASSERT_NE(uClass, std::string::npos);
    const std::string sIndex =
        sSaved.substr(sSaved.rfind("*Class", uClass) + 6,
                      sSaved.find('=', sSaved.rfind("*Class", uClass)) - sSaved.rfind("*Class", uClass) - 6);
    const std::string sWithRef = "b|=0\n=C" + sIndex + "\n{\ns|=Archive\ns|=Stream\n}\n";
    struct zSCase
    {
        const char* m_szVersion;
        bool m_bWithRef;
    };
    for (const zSCase& rCase : {zSCase{"1.0", false}, zSCase{"1.1", true}, zSCase{"1.2", true}, zSCase{"1.3", false}})
    {
        std::string sText = _WithBody(oTemplate, rCase.m_bWithRef ? sWithRef : "b|=0\n");
        sText = _Replace(sText, "[3845428](1.3)", std::string("[3845428](") + rCase.m_szVersion + ")");
        zCTestCpt oLoaded;
        EXPECT_EQ(_Load(oLoaded, sText), "") << rCase.m_szVersion;
    }
    // Saving writes the atom part alone.
    _zRoundTripBothFormats(const_cast<zCTestCpt&>(oTemplate), [](const zCTestCpt&) {});
}

TEST(GameObjectSerialization, OlderLevelsLoadWithoutTheirLaterMembers)
{
    zCGameLevel oTemplate;
    oTemplate.AddGameObject(*new zCTestPlainGo());
    oTemplate.AddExtraObject(*new zCGoPtrList());
    zCTString<char> sSaved;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oTemplate, sSaved).IsSuccess());
    const std::string sText = sSaved.GetBuffer();

    // Version 1: the objects alone, no graph.
    {
        std::string sOld = _Replace(sText, "[5776](1.6)", "[5776](1.1)");
        const size_t uBody = sOld.rfind("Object=C0");
        sOld = sOld.substr(0, uBody) + "Object=C0\n{\nu|Vector.Length=0\n}\n";
        zCGameLevel oLoaded;
        EXPECT_EQ(_Load(oLoaded, sOld), "");
        EXPECT_EQ(oLoaded.GetGoGraph(), nullptr);
    }
    // Version 3: no extra objects; version 5: a list of references follows them.
    const size_t uBody = sText.rfind("Object=C0");
    const std::string sLevelBody = sText.substr(uBody);
    const size_t uExtras = sLevelBody.rfind("u|Vector.Length=");
    for (const char* szVersion : {"1.3", "1.5"})
    {
        std::string sOld = _Replace(sText.substr(0, uBody), "[5776](1.6)", std::string("[5776](") + szVersion + ")");
        if (std::string(szVersion) == "1.3")
            sOld += sLevelBody.substr(0, uExtras) + "}\n";
        else
            sOld += sLevelBody.substr(0, sLevelBody.rfind("}")) +
                    "u|Vector.Length=1\ns|=Archive\ns|=Level\\A.level.ot\n}\n";
        zCGameLevel oLoaded;
        EXPECT_EQ(_Load(oLoaded, sOld), "") << szVersion;
        EXPECT_EQ(oLoaded.GetGameObjects().GetLength(), 1u) << szVersion;
        EXPECT_NE(oLoaded.GetGoGraph(), nullptr) << szVersion;
        EXPECT_EQ(oLoaded.GetExtraObjects().GetLength(), std::string(szVersion) == "1.5" ? 1u : 0u) << szVersion;
        EXPECT_EQ(oLoaded.GetGameObjects()[0]->GetLevel(), &oLoaded);
    }
}

TEST(GameObjectSerialization, ALevelRoundTripsThroughBothFormatsAndFiles)
{
    zCGameLevel oSaved;
    zCTestGo* pGo = new zCTestGo("Crate");
    pGo->m_fValue = 2.5f;
    pGo->m_pTarget.SetTargetName(zCTStrLiteral<char>("level:Door"));
    pGo->m_oTargets.Add(zCTStrLiteral<char>("level:Door"));
    pGo->m_oTargets.Add(zCTStrLiteral<char>("scene:Lamp"));
    pGo->m_oTransformCpt.SetFollowGoTransform(true);
    zCTestDoorGo* pDoor = new zCTestDoorGo("Door");
    oSaved.AddGameObject(*pGo);
    oSaved.AddGameObject(*pDoor);
    zCGoGraphNodeObject* pNode = new zCGoGraphNodeObject();
    pNode->SetGo(*pDoor);
    oSaved.GetGoGraph()->AddNode(*pNode, zCTStr<char>());
    zCGoPtrList* pExtra = new zCGoPtrList();
    pExtra->Add(zCTStrLiteral<char>("level:Crate"));
    oSaved.AddExtraObject(*pExtra);

    const auto fCheck = [](const zCGameLevel& a_rLoaded)
    {
        ASSERT_EQ(a_rLoaded.GetGameObjects().GetLength(), 2u);
        const zCTestGo& rGo = static_cast<const zCTestGo&>(*a_rLoaded.GetGameObjects()[0]);
        EXPECT_EQ(zToStd(rGo.GetName()), "Crate");
        EXPECT_EQ(rGo.m_fValue, 2.5f);
        EXPECT_EQ(zToStd(rGo.m_pTarget.GetTargetName()), "level:Door");
        ASSERT_EQ(rGo.m_oTargets.GetCount(), 2u);
        EXPECT_EQ(zToStd(rGo.m_oTargets[1].GetTargetName()), "scene:Lamp");
        EXPECT_EQ(rGo.m_oTargets[1].GetOwner(), &rGo);
        EXPECT_TRUE(rGo.m_oTransformCpt.GetFollowGoTransform());
        EXPECT_EQ(&a_rLoaded.GetGameObjects()[1]->GetMetaClass(), &zGetMetaClass<zCTestDoorGo>());
        EXPECT_EQ(rGo.GetLevel(), &a_rLoaded);
        ASSERT_NE(a_rLoaded.GetGoGraph(), nullptr);
        EXPECT_EQ(zToStd(a_rLoaded.GetGoGraph()->m_sName), "GoGraph");
        ASSERT_EQ(a_rLoaded.GetGoGraph()->GetNodes().GetLength(), 1u);
        EXPECT_EQ(a_rLoaded.GetGoGraph()->FindNode(*a_rLoaded.GetGameObjects()[1]),
                  a_rLoaded.GetGoGraph()->GetNodes()[0]);
        EXPECT_EQ(zToStd(a_rLoaded.GetGoGraph()->GetNodes()[0]->m_sName), "zCTestDoorGo");
        ASSERT_EQ(a_rLoaded.GetExtraObjects().GetLength(), 1u);
        EXPECT_EQ(static_cast<const zCGoPtrList*>(a_rLoaded.GetExtraObjects()[0])->GetCount(), 1u);
    };
    _zRoundTripBothFormats(oSaved, fCheck);

    const zCTempFolder oFolder;
    for (const char* szName : {"Crates.level.ot", "Crates.level.ob"})
    {
        const std::string sPath = oFolder.File(szName);
        const bool bBinary = sPath.back() == 'b';
        ASSERT_TRUE(zISerializable::SaveContentToFile(oSaved, zCTStr<char>(sPath.c_str()), bBinary).IsSuccess());
        zCGameLevel oLoaded;
        ASSERT_TRUE(zISerializable::LoadContentFromFile(oLoaded, zCTStr<char>(sPath.c_str()), bBinary).IsSuccess());
        fCheck(oLoaded);
    }
}

TEST(GameObjectSerialization, BadLevelsFailWithTheirErrorLinesAndLeaveTheSceneAsItWas)
{
    zCGameLevel oTemplate;
    oTemplate.AddGameObject(*new zCTestPlainGo());
    zCTString<char> sSaved;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oTemplate, sSaved).IsSuccess());
    const std::string sText = sSaved.GetBuffer();
    struct zSCase
    {
        std::string m_sText;
        const char* m_szError;
    };
    const zSCase aCases[] = {
        {_Replace(sText, "zCTestPlainGo[4931005]", "zCNoSuchGo[4931099]"), "zCNoSuchGo"},
        {_Replace(sText, "Vector[0]=&1", "Vector[0]=&0"), "Error 0 attribute loading"},
        {_Replace(sText, "u|Vector.Length=1\n", "u|Vector.Length=1000001\n"),
         "Error loading vector : Size too big (1000001 > 1000000)"},
        {_Replace(sText, "u|Vector.Length=1\nVector[0]=&1\n", "u|Vector.Length=2\nVector[0]=&1\nVector[1]=&1\n"),
         "an object is named twice"},
    };
    zCTestSceneFixture oFixture;
    for (const zSCase& rCase : aCases)
    {
        zCGameLevel oLoaded;
        const std::string sError = _Load(oLoaded, rCase.m_sText);
        EXPECT_NE(sError.find(rCase.m_szError), std::string::npos) << sError;
        EXPECT_EQ(oLoaded.GetRegisteredScene(), nullptr);
    }
    EXPECT_TRUE(oFixture.m_oScene.GetGameObjects().IsEmpty());
    EXPECT_TRUE(oFixture.m_oScene.GetLevels().IsEmpty());
}

TEST(GameObjectSerialization, RecordsOfEarlierClassNamesReadAsTheImmaterialObject)
{
    zCTestImmaterialGo oSaved("Logic");
    zCTString<char> sSaved;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oSaved, sSaved).IsSuccess());
    const std::string sOldName = _Replace(sSaved.GetBuffer(), "zIImmaterialGo[5488623]", "zIImmaterialGO[5488623]");
    zCTestImmaterialGo oLoaded;
    EXPECT_EQ(_Load(oLoaded, sOldName), "");
    EXPECT_EQ(zToStd(oLoaded.GetName()), "Logic");
    const std::string sUnknown = _Replace(sSaved.GetBuffer(), "zIImmaterialGo[5488623]", "zIUnknownGo[5488623]");
    zCTestImmaterialGo oRefused;
    EXPECT_NE(_Load(oRefused, sUnknown), "");
}
