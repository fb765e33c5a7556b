#pragma once

// Shared by the resource tests: a resource type of their own with its library, a
// fresh resource root per test in a temporary folder, the libraries registered and
// the archive manager rooted there, and the log lines written meanwhile.

#include "../Files/zFilesTestSupport.h"
#include "../Kernel/zLogTestSupport.h"
#include "Files/zCConfigFile.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCLibraryManager.h"
#include "Resource/zCTLibrary.h"
#include "Resource/zCTResourceRef.h"

inline std::string zToStd(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

// A resource read from an ".ot" source or an ".ob" cooked copy; it may name a
// second resource of its type, loaded with it.
class zCTestResource : public zIResource
{
    zMETA_CLASS(zCTestResource, zIResource, 4600001) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    zCStatus LoadFromEntry() override;
    zCStatus LoadFromCooking(const zCTStr<char>& a_sCookedFilePath) override;
    bool CanLoadFromCooking() const override { return true; }
    zCStatus Install() override;
    zCStatus Uninstall() override;
    void LoadDefault() override;
    void Unload() override;

    zCTString<char> m_sText;
    zCTResourceRef<zCTestResource> m_oChild;
    bool m_bFromCooking = false;

    static inline zUInt ms_uLiving = 0;
    static inline bool ms_bFailInstall = false;
    zCTestResource() { ++ms_uLiving; }
    ~zCTestResource() override { --ms_uLiving; }
};

extern zCTLibrary<zCTestResource> g_oTestResourceLibrary;

class zCResourceTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Engine and system paths of an item under the root ("Arch/a.ot").
    std::string Path(const std::string& a_sRelative) const { return m_sRoot + zCFilesTest::ToEngine(a_sRelative); }
    std::string SystemPath(const std::string& a_sRelative) const { return m_sSystemRoot + a_sRelative; }
    void WriteRaw(const std::string& a_sRelative, const std::string& a_sContent) const;
    // A test resource saved as text (source) or binary (cooked).
    void WriteResource(const std::string& a_sRelative, const std::string& a_sText, bool a_bBinary,
                       const std::string& a_sChildArchive = "", const std::string& a_sChildStream = "") const;
    // The archives of the root as the engine scans them, with the given ini text.
    void ScanArchives(const std::string& a_sEngineIni = "");
    bool Logged(const std::string& a_sText);
    // The lines of the top error; the error is removed.
    static std::string TakeError();

    static zCArchiveManager& Manager() { return zCArchiveManager::GetSingle(); }
    static zCLibraryManager& Libraries() { return zCLibraryManager::GetSingle(); }
    // The test resource of a reference, through the loading entry.
    static zCTResourcePtr<zCTestResource> Load(const std::string& a_sArchive, const std::string& a_sStream,
                                               zUInt32 a_uRequest = zCRscRequest::InstallAfterLoad);

    std::unique_ptr<zCTestTempFolder> m_pFolder;
    std::string m_sSystemRoot;
    std::string m_sRoot;
    zCLogRecorder m_oLog;
};
