#include "Files/zCConfigFile.h"
#include "Files/zDirectory.h"
#include "Files/zFile.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Kernel/zWindows.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCLibraryManager.h"
#include "Resource/zCResourceApplication.h"
#include "Resource/zIGlobalResourceRef.h"
#include "Serialization/zCApplicationSettings.h"

#include <cerrno>

namespace
{
// The game's application object. The resource layer finds the resource root and
// loads the application settings during the kernel start-up; until the engine
// application exists, this object opens the engine configuration of the root,
// registers the libraries and scans the archives itself, as the engine's module
// start will, and undoes it at shutdown.
class zCKrApplication : public zCResourceApplication
{
public:
    zCKrApplication() : zCResourceApplication(zCTStrLiteral<char>("KrumbsResources\\")) {}

    void Init() override
    {
        zCResourceApplication::Init();
        zLOG_INFO("Application settings sections : {0}", zCApplicationSettings::GetInstance().m_vpSections.GetLength());
        // Without its resources the program has nothing to run: it says why and
        // ends with a failure status.
        if (!zCArchiveManager::IsRootDirectorySet() || !_CheckRootDirectory())
        {
            SetExitCode(1);
            return;
        }
        _OpenConfigFile();
        // The engine's module start, in its order: global references typed,
        // libraries registered, archives scanned.
        zIGlobalResourceRef::UpdateAllResourceTypes();
        zCLibraryManager::GetSingle().RegisterAllLibraries();
        zLOG_INFO("Libraries : {0}", zCLibraryManager::GetSingle().GetLibraries().GetLength());
        zCArchiveManager& rManager = zCArchiveManager::GetSingle();
        rManager.InitArchives(m_oConfigFile);
        zLOG_INFO("UseRscCache = {0}, LoadCooking = {1}", rManager.m_bUseRscCache, rManager.m_bLoadCooking);
        _LogArchives(rManager);
        if (rManager.GetArchives().GetLength() == 0)
        {
            zLOG_ERROR("No archive found in resource root directory {0}", zCArchiveManager::GetRootDirectory());
            SetExitCode(1);
        }
    }

    void Terminate() override
    {
        if (m_oConfigFile.IsOpen())
            m_oConfigFile.Close();
        if (zCArchiveManager::IsRootDirectorySet())
        {
            zIGlobalResourceRef::UnloadAll();
            zCLibraryManager& rLibraries = zCLibraryManager::GetSingle();
            rLibraries.FlushAllLibraries(true);
            // Without any resource type linked there is nothing to clear.
            if (rLibraries.GetLibraries().GetLength() != 0)
                rLibraries.ClearAllLibraries();
            zCArchiveManager::GetSingle().Terminate();
        }
        zCResourceApplication::Terminate();
    }

private:
    // The root found must be a folder the program may list.
    static bool _CheckRootDirectory()
    {
        const zCTString<char>& sRoot = zCArchiveManager::GetRootDirectory();
        const int iError = zGetDirectoryReadError(sRoot);
        if (iError == 0)
            return true;
        if (iError == ENOENT)
            zLOG_ERROR("Resource root directory {0} does not exist", sRoot);
        else
        {
            zCTString<char> sReason;
            zWindows::AppendErrorText(sReason, iError);
            zLOG_ERROR("Resource root directory {0} cannot be read ({1})", sRoot, sReason);
        }
        return false;
    }

    // A missing or unreadable file is reported; the archive scan then takes its
    // defaults.
    void _OpenConfigFile()
    {
        zCTString<char> sFileName(zCArchiveManager::GetRootDirectory(), zCTStrLiteral<char>("EngineSettings.ini"));
        zLOG_INFO("Config file : {0}", sFileName);
        if (!zFile::GetFileExists(sFileName) && zFile::GetFileReadError(sFileName) == ENOENT)
        {
            zLOG_ERROR("Config file does not exist");
            return;
        }
        if (m_oConfigFile.Open(sFileName).IsFailure())
            _zStopError();
    }

    // Without loading an archive that loads on demand.
    static void _LogArchives(zCArchiveManager& a_rManager)
    {
        zLOG_INFO("Archives : {0}", a_rManager.GetArchives().GetLength());
        for (zCArchive& rArchive : a_rManager.m_lArchives)
        {
            zLOG_INFO("Archive {0} : {1} entries, {2} included directories, WatchUpdates = {3}, "
                      "LoadOnDemand = {4}, Loaded = {5}",
                      rArchive.GetArchiveId(), rArchive.m_lResourceEntries.GetLength(),
                      rArchive.GetIncludedDirectories().GetLength(), rArchive.m_bWatchUpdates, rArchive.m_bLoadOnDemand,
                      rArchive.m_bLoaded);
        }
        const zCTVector<zSArchiveOverride>& vOverrides = a_rManager.GetOverrides();
        for (zUInt uIndex = 0; uIndex < vOverrides.GetLength(); ++uIndex)
            if (const zSArchiveOverride& rOverride = vOverrides[uIndex];
                rOverride.m_pOverridingArchive != nullptr && rOverride.m_pOverriddenArchive != nullptr)
                zLOG_INFO("Archive {0} overrides archive {1}", rOverride.m_pOverridingArchive->GetArchiveId(),
                          rOverride.m_pOverriddenArchive->GetArchiveId());
    }

    zCConfigFile m_oConfigFile;
};

zCKrApplication g_oKrApplication;
} // namespace

int main(int a_iArgc, char** a_aszArgv)
{
    return zWindows::Main(a_iArgc, a_aszArgv);
}
