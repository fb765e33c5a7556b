#include "zCKrGame.h"

#include "Engine/zCEngineApplication.h"
#include "Engine/zCGameUiDesktop.h"
#include "Engine/zIEngine.h"
#include "Kernel/zLog.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCLibraryManager.h"
#include "Serialization/zCApplicationSettings.h"
#include "zCKrRootGs.h"
#include "zSKrGameUiLayer.h"

namespace
{
// Without loading an archive that loads on demand.
void _LogArchives(zCArchiveManager& a_rManager)
{
    zLOG_INFO("UseRscCache = {0}, LoadCooking = {1}", a_rManager.m_bUseRscCache, a_rManager.m_bLoadCooking);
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
} // namespace

void zCKrGame::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Krumbs game"));
}

void zCKrGame::RegisterGameUiLayers()
{
    zIGame::RegisterGameUiLayers();
    zCGameUiDesktop* pDesktop = GetGameUiDesktop();
    if (pDesktop == nullptr)
        return;
    for (zUInt32 uLayer = 0; uLayer < zSKrGameUiLayer::_Count; ++uLayer)
        pDesktop->AddGameUiLayer(zInt32(zSKrGameUiLayer::GetId(uLayer)), zSKrGameUiLayer::GetLabel(uLayer).GetBuffer());
}

const zIMetaClass* zCKrGame::GetRootGameStateMetaClass() const
{
    return &zGetMetaClass<zCKrRootGs>();
}

void zCKrGame::Start(const zSTime& a_rTime)
{
    zIGame::Start(a_rTime);
    zLOG_INFO("Application settings sections : {0}", zCApplicationSettings::GetInstance().m_vpSections.GetLength());
    zLOG_INFO("Libraries : {0}", zCLibraryManager::GetSingle().GetLibraries().GetLength());
    zCArchiveManager& rManager = zCArchiveManager::GetSingle();
    _LogArchives(rManager);
    if (rManager.GetArchives().GetLength() != 0)
        return;
    zLOG_ERROR("No archive found in resource root directory {0}", zCArchiveManager::GetRootDirectory());
    if (zCEngineApplication* pApplication = zCEngineApplication::GetEngineApplication())
        pApplication->SetExitCode(1);
    zIEngine::GetSingle()._Close(false);
}
