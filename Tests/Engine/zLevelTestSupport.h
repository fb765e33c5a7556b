#pragma once

// Shared by the level-file, game-stream and streamer tests: a fresh resource root
// in a temporary folder with level files written by the level saver, mounted
// with the libraries registered, and a scene with a game bound.

#include "Engine/zCGameLevelLinks.h"
#include "Engine/zCGameStream.h"
#include "Engine/zCGameStreamer.h"
#include "Support/zCTestTempFolder.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A game object that counts how often it was read from level text.
class zCTestStreamGo : public zCGameObject
{
    zMETA_CLASS(zCTestStreamGo, zCGameObject, 4931377) public : zCStatus
                                                                Serialize(zISerializer& a_rSerializer) override;

    zInt32 m_iValue = 0;
    static inline zUInt ms_uTextReads = 0;
    // Saving fails while set.
    static inline bool ms_bFailSaving = false;
};

// A level to write: its objects are zCTestStreamGo named Go0, Go1...
struct zSTestLevelDesc
{
    std::string m_sShortId;
    std::vector<std::string> m_vsDependencies;
    std::vector<std::string> m_vsSiblings;
    zUInt m_uObjectCount = 1;
    bool m_bWithIdentifier = true;
    bool m_bWithLinks = true;
};

class zCLevelRootTest : public ::testing::Test
{
protected:
    static constexpr const char* c_szArchive = "Levels";

    void SetUp() override;
    void TearDown() override;

    // "Levels" archive, stream "<Name>.level.ot" (a stream may carry folders).
    static zCResourceRef Ref(const std::string& a_sStream);
    static std::string Stream(const std::string& a_sName) { return a_sName + ".level.ot"; }
    std::string SystemPath(const std::string& a_sRelative) const { return m_sSystemRoot + a_sRelative; }
    std::string EnginePath(const std::string& a_sRelative) const;
    // Written with the text saver under the archive.
    void WriteLevel(const std::string& a_sName, const zSTestLevelDesc& a_rDesc);
    // A level built by the test, saved as <Name>.level.ot with <Name> as its short id
    // and no links.
    void SaveLevel(zCGameLevel& a_rLevel, const std::string& a_sName) const;
    void WriteRaw(const std::string& a_sRelative, const std::string& a_sContent) const;
    // Scans the root; -UseCookEntries when asked.
    void Mount(bool a_bLoadCooking = false);
    // The top error's lines, taken off the stack.
    static std::string TakeError();

    std::unique_ptr<zCTestTempFolder> m_pFolder;
    std::string m_sSystemRoot;
    std::string m_sRoot;
    std::unique_ptr<zCTestSceneFixture> m_pScene;
};
