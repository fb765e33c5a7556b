#include "Engine/zCEngineApplication.h"

#include "Engine/zIEngine.h"
#include "Engine/zIGame.h"
#include "Engine/zIGameState.h"
#include "Files/zFile.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zTime.h"
#include "Reflection/zCMetaClassLister.h"
#include "Resource/zCArchiveManager.h"

namespace
{
// A class the application may build: concrete and default-constructible.
bool _IsCreatable(const zIMetaClass& a_rMetaClass)
{
    return !a_rMetaClass.IsAbstract() && a_rMetaClass.CanDefaultConstructObject();
}

// Whether the application is there and is an engine application.
zCEngineApplication* _GetApplication()
{
    zIApplication* pApplication = zIApplication::GetSinglePtr();
    if (pApplication == nullptr || !pApplication->IsKind(zIApplication::eKind_Engine))
        return nullptr;
    return static_cast<zCEngineApplication*>(pApplication);
}

void _zInitTermConfigFileName(bool a_bInit)
{
    if (a_bInit && _GetApplication() != nullptr)
        zCEngineApplication::_SetupConfigFileName();
}

void zInitTermGame(bool a_bInit)
{
    zCEngineApplication* pApplication = _GetApplication();
    if (pApplication == nullptr)
        return;
    // Decided once: a game given at construction is never created nor released here.
    static const bool s_bActs = pApplication->GetGame() == nullptr;
    if (!s_bActs)
        return;
    if (a_bInit)
        pApplication->_CreateGame();
    else
        pApplication->_ReleaseGame();
}

void zInitTermEngineApplication(bool a_bInit)
{
    zCEngineApplication* pApplication = _GetApplication();
    if (pApplication == nullptr)
        return;
    if (a_bInit)
        pApplication->_Init();
    else
        pApplication->_Terminate();
}

zCGlobalFunction g_oConfigFileNameFunction(&_zInitTermConfigFileName, 9500);
zCGlobalFunction g_oGameFunction(&zInitTermGame, 1800);
zCGlobalFunction g_oEngineApplicationFunction(&zInitTermEngineApplication, 600);
} // namespace

zCEngineApplication::zCEngineApplication(zIEngine& a_rEngine, zIGame& a_rGame)
    : zCResourceApplication(a_rGame.GetResourceFolder()), m_pEngine(&a_rEngine), m_uGameClassId(c_uNullClassId),
      m_uFirstGameStateClassId(0), m_pGame(&a_rGame)
{
    a_rEngine.SetName(zPlatform::GetApplicationName());
}

zCEngineApplication::zCEngineApplication(zIEngine& a_rEngine, const zCTStr<char>& a_sResourceFolder,
                                         zUInt32 a_uGameClassId, zUInt32 a_uFirstGameStateClassId)
    : zCResourceApplication(a_sResourceFolder), m_pEngine(&a_rEngine), m_uGameClassId(a_uGameClassId),
      m_uFirstGameStateClassId(a_uFirstGameStateClassId), m_pGame(nullptr)
{
    a_rEngine.SetName(zPlatform::GetApplicationName());
}

zCEngineApplication::~zCEngineApplication()
{
    m_sResourceFolderName = zCTString<char>();
}

zCEngineApplication* zCEngineApplication::GetEngineApplication()
{
    return _GetApplication();
}

void zCEngineApplication::SetName(const zCTStr<char>& a_rsName)
{
    zIApplication::SetName(a_rsName);
    m_pEngine->SetName(a_rsName);
}

void zCEngineApplication::Init()
{
    zASSERT(IsInitialized() == false);
    if (IsInitialized()) [[unlikely]]
        return;
    // The kernel start-up runs every step of the list, the game's and the engine's included.
    zCResourceApplication::Init();
    m_i64StartTime = zTime::GetSystemMicroTime();
    if (m_pGame == nullptr)
        return;
    SetName(zCTStr<char>(m_pGame->GetDescription()));
    const zSTime oTime(0.0f, 0.0f);
    m_pGame->Start(oTime);
    m_pGame->RegisterGameUiLayers();
    if (m_pFirstGameState != nullptr)
        m_pGame->PushState(oTime, *m_pFirstGameState);
}

void zCEngineApplication::Step()
{
    zASSERT(IsInitialized());
    if (!IsInitialized()) [[unlikely]]
        return;
    m_pEngine->MainStep();
}

bool zCEngineApplication::IsQuitRequested() const
{
    return m_pEngine->m_bClosing;
}

void zCEngineApplication::Terminate()
{
    zASSERT(IsInitialized());
    if (!IsInitialized()) [[unlikely]]
        return;
    m_pEngine->_Close(true);
    const zInt32 iSeconds = zInt32((zTime::GetSystemMicroTime() - m_i64StartTime) / 1000000);
    zLOG_INFO("Run duration : {}s", iSeconds);
    // The settings sections go, then the terminate phase from the lowest priority up.
    zCResourceApplication::Terminate();
}

void zCEngineApplication::_SetupConfigFileName()
{
    zCTString<char> sFileName(zCArchiveManager::GetRootDirectory(), zCTStrLiteral<char>("EngineSettings.ini"));
    zLOG_INFO("Config file : {0}", sFileName);
    const bool bConfigFileExists = zFile::GetFileExists(sFileName);
    if (!bConfigFileExists)
        zLOG_ERROR("Config file does not exist");
    // Fatal unless the assertion handler lets the program go on without it.
    zASSERT(bConfigFileExists);
}

void zCEngineApplication::_CreateGame()
{
    zASSERT((m_pGame == nullptr) == (m_uGameClassId != c_uNullClassId));
    if (m_uGameClassId == c_uNullClassId)
        return;
    const zIMetaClass* pGameMetaClass = nullptr;
    if (m_uGameClassId == c_uFindGameClassId)
    {
        zCTVector<const zIMetaClass*> vpClasses;
        zGetMetaClass<zIGame>().ComputeAllInheritedClasses(vpClasses);
        for (zUInt uIndex = 0; uIndex < vpClasses.GetLength() && pGameMetaClass == nullptr; ++uIndex)
            if (const zIMetaClass* pClass = vpClasses[uIndex];
                _IsCreatable(*pClass) && pClass->GetId() != zIGame::c_uExcludedGameClassId)
                pGameMetaClass = pClass;
        zASSERT_MSG(pGameMetaClass != 0, "Could not automatically find any suitable game meta class");
    }
    else
    {
        pGameMetaClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(m_uGameClassId);
        if (pGameMetaClass == nullptr) [[unlikely]]
        {
            const zCTString<char> sMessage("Could not find game meta class with id {0}", m_uGameClassId);
            zAssertion::_Fail("pGameMetaClass != 0", sMessage.GetBuffer(), zCODE_REF);
        }
    }
    if (pGameMetaClass == nullptr) [[unlikely]]
        return;
    m_pGame = pGameMetaClass->CreateObjectPtrT<zIGame>();
}

void zCEngineApplication::_ReleaseGame()
{
    if (m_uGameClassId == c_uNullClassId || m_pGame == nullptr)
        return;
    m_pGame->GetMetaClass().DeleteObject(m_pGame);
    m_pGame = nullptr;
}

zIGameState* zCEngineApplication::_CreateFirstGameState()
{
    zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    if (m_uFirstGameStateClassId != 0)
    {
        const zIMetaClass* pMetaClass = rLister.TryFindMetaClass(m_uFirstGameStateClassId);
        if (pMetaClass != nullptr && _IsCreatable(*pMetaClass))
            return pMetaClass->CreateObjectPtrT<zIGameState>();
        if (pMetaClass != nullptr)
            zLOG_ERROR("First game state meta class {} is invalid", pMetaClass->GetName());
        else
            zLOG_ERROR("Could not find first game state meta class with id {}", m_uFirstGameStateClassId);
    }
    if (m_pGame == nullptr)
        return nullptr;
    const zIMetaClass* pMetaClass = m_pGame->GetFirstGameStateMetaClass();
    if (pMetaClass != nullptr && _IsCreatable(*pMetaClass))
        return pMetaClass->CreateObjectPtrT<zIGameState>();
    return nullptr;
}

void zCEngineApplication::_Init()
{
    m_pEngine->PrepareStart();
    zIGameState* pFirstGs = _CreateFirstGameState();
    if (pFirstGs == nullptr && _IsCreatable(zGetMetaClass<zIGameState>()))
        pFirstGs = zGetMetaClass<zIGameState>().CreateObjectPtrT<zIGameState>();
    if (pFirstGs == nullptr) [[unlikely]]
    {
        zASSERT_NOT_NULLPTR(pFirstGs);
        return;
    }
    m_pFirstGameState = pFirstGs;
    if (m_pGame == nullptr) [[unlikely]]
        return;
    m_pEngine->RegisterGame(*m_pGame);
    m_pGame->PreModuleInitialization(*pFirstGs);
    m_pEngine->InitializeModules();
    m_pGame->CreateGameUiDesktop();
}

void zCEngineApplication::_Terminate()
{
    m_pEngine->_Close(true);
    m_pEngine->ShutDownModules();
    if (m_pGame != nullptr && m_pEngine->GetMainGame() == m_pGame)
        m_pEngine->UnregisterGame(*m_pGame);
    m_pFirstGameState = nullptr;
    m_sResourceFolderName = zCTString<char>();
}
