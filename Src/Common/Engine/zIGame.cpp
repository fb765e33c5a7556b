#include "Engine/zIGame.h"

#include "Basis/zIGameObject.h"
#include "Engine/zCGameScene.h"
#include "Engine/zCGameUiDesktop.h"
#include "Engine/zCLocalGameInfo.h"
#include "Engine/zIEngine.h"
#include "Engine/zIGameState.h"
#include "Input/zCInputModule.h"
#include "Input/zGetArrowKeysDirection.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"
#include "Reflection/zCMetaClassLister.h"
#include "Render/zCRenderApplicationSettingsSection.h"
#include "Render/zIRenderWindow.h"
#include "Ui/zCUIWindowMgr.h"

#include <cstring>

namespace
{
// The key whose display label is exactly the name; None is never named.
bool _FindKey(const char* a_szKey, zSInputKey::EType& a_reKey)
{
    if (a_szKey == nullptr)
        return false;
    const zUInt uLength = zUInt(std::strlen(a_szKey));
    for (zUInt32 uKey = 1; uKey < zSInputKey::_Count; ++uKey)
    {
        const zCTStr<char>& sLabel = zSInputKey::GetLabel(uKey);
        if (sLabel.GetLength() == uLength && std::memcmp(sLabel.GetBuffer(), a_szKey, uLength) == 0)
        {
            a_reKey = zSInputKey::EType(uKey);
            return true;
        }
    }
    return false;
}

// The state of the key a script names; null, with the error line, for a name
// that is no key.
const zCInputKeyState* _FindScriptKeyState(const char* a_szKey, const char* a_szFunction)
{
    zSInputKey::EType eKey = zSInputKey::None;
    if (_FindKey(a_szKey, eKey))
        return &zCInputModule::GetKeyState(eKey);
    zLOG_ERROR("Script zIGame.{0} : unknown key '{1}'", a_szFunction, a_szKey != nullptr ? a_szKey : "");
    return nullptr;
}

void _SetFreeCameraToggle(zCInputKeyAction& a_rAction, const char* a_szLabel, bool a_bAlt)
{
    a_rAction.GrabValue(0).Set(zUInt32(zSInputKey::A) + ('V' - 'A'), true, true, a_bAlt);
    a_rAction.SetLabel(zCTStr<char>(a_szLabel));
    a_rAction.SetCategory(zCTStrLiteral<char>("Game debug"));
    a_rAction.SetCheckUnique(true);
}
} // namespace

void zIGame::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game"));
}

zIGame::zIGame() : m_oGameStateStack(this)
{
    SetAsSingle();
    m_oFreeCamera.SetPos(zCVec3(100.0f, 30.0f, 80.0f));
    m_oFreeCamera.SetLookAt(zCVec3(0.0f, 0.0f, 0.0f));
}

zIGame::~zIGame()
{
    zASSERT(m_oGameStateStack.IsEmpty());
    // States left behind are still the stack's to free.
    m_oGameStateStack.PopAll(m_oLastFrameTime);
    for (zCInputKeyAction& rAction : m_aoKeyActions)
        zCInputModule::RemoveKeyAction(rAction);
    UnsetAsSingleIfSet();
}

void zIGame::RegisterGameUiLayers()
{
    zCTString<char> sPrefix(zCTStrLiteral<char>("zC"));
    sPrefix += zCTStr<char>(GetClassPrefix());
    const zIMetaClass& rGameObjectClass = zGetMetaClass<zIGameObject>();
    const zCTBuffer<const zIMetaClass*> vpClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    for (zUInt uIndex = 0; uIndex < vpClasses.GetLength(); ++uIndex)
    {
        const zIMetaClass* pClass = vpClasses[uIndex];
        const zCTString<char>& sName = pClass->GetName();
        if (sName.GetLength() < sPrefix.GetLength() ||
            std::memcmp(sName.GetBuffer(), sPrefix.GetBuffer(), sPrefix.GetLength()) != 0)
            continue;
        if (!pClass->IsKindOf(rGameObjectClass))
            continue;
        if (&zIGameObject::GetMetaClassCategory(*pClass) != &zIGameObject::GetDefaultCategory())
            continue;
        zCMetaClassCategory oCategory;
        oCategory.m_sName = zCTStr<char>(GetDescription());
        zIGameObject::SetMetaClassCategory(*pClass, oCategory);
    }
}

void zIGame::ExitGame(const zSTime& a_rTime)
{
    zASSERT(m_bExitGameCalled == false);
    m_bExitGameCalled = true;
    m_oGameStateStack.PopAll(a_rTime);
}

void zIGame::PreModuleInitialization(zIGameState&)
{
    zIEngine& rEngine = zIEngine::GetSingle();
    const zCConfigFile& rFile = rEngine.GrabEngineConfigFile();
    zCTString<char> sStartScreen;
    zUInt32 uScreen = 0;
    if (rFile.ReadUInt("Render", "StartScreenIndex", uScreen).IsSuccess())
    {
        const zCTVector<zCTString<char>> vsDevices = zCRenderApplicationSettingsSection::EnumerateMonitors();
        if (uScreen < vsDevices.GetLength())
        {
            zLOG_INFO("Forcing screen number {0} named {1}", uScreen, vsDevices[uScreen]);
            sStartScreen = vsDevices[uScreen];
        }
        else
            zLOG_INFO("Forcing screen number {0} does not exists", uScreen);
    }
    else
        _zSilentError();
    zUInt32 uFullScreen = 0;
    if (rFile.ReadUInt("Render", "FullScreen", uFullScreen).IsFailure())
    {
        _zSilentError();
        uFullScreen = 0;
    }
    rEngine.m_u2MainWindowSize = zCUInt2(0, 0);
    rEngine.m_sDisplayDeviceName = sStartScreen;
    rEngine.m_bMainWindowResizable = uFullScreen == 0;
    rEngine.m_bFullScreen = uFullScreen != 0;
}

void zIGame::CreateGameUiDesktop()
{
    m_pLocalGameInfoMgr = zCLocalGameInfoManager::GetSinglePtr();
    // An engine without a UI window manager runs the game without UI.
    m_pUIWindowMgr = zCUIWindowMgr::GetSinglePtr();
    if (m_pUIWindowMgr == nullptr)
        return;
    zCUIWindow* pParent = m_pUIWindowMgr->GetFirstRootWindow();
    // The main render window's UI root, made now when the window came without one.
    if (pParent == nullptr)
    {
        zIRenderWindow* pMainWindow = zIEngine::HasSingle() ? zIEngine::GetSingle().GetMainRenderWindow() : nullptr;
        const zCUInt2 u2Size = pMainWindow != nullptr ? pMainWindow->GetClientSize() : zCUInt2(0, 0);
        pParent = &m_pUIWindowMgr->CreateDesktop(zCInt2(zInt32(u2Size.m_uX), zInt32(u2Size.m_uY)));
        if (pMainWindow != nullptr && pMainWindow->GetUiRoot() == nullptr)
            pMainWindow->_SetUiRoot(pParent);
    }
    zCGameUiDesktop* pDesktop = new zCGameUiDesktop;
    pDesktop->SetPosition(zCInt2(0, 0));
    pDesktop->SetSize(pParent->GetClientSize());
    pDesktop->SetFlag(zCUIWindow::eFlag_AutoWidth | zCUIWindow::eFlag_AutoHeight, false);
    pParent->AddChild(*pDesktop);
    pDesktop->SetAttach(zSUIWindowAttach::All);
    m_pGameUiDesktop = pDesktop;
}

void zIGame::EnsureUserProfile()
{
    // The store is the program's one manager, whether or not the desktop was made.
    zCLocalGameInfoManager* pManager = zCLocalGameInfoManager::GetSinglePtr();
    zASSERT_NOT_NULLPTR(pManager);
    if (pManager == nullptr)
        return;
    if (pManager->LoadFromDisk().IsFailure())
        _zStopError();
    if (pManager->GetProfiles().IsEmpty())
    {
        pManager->CreateProfile();
        if (pManager->SaveToDisk().IsFailure())
            _zStopError();
    }
}

void zIGame::PushState(const zSTime& a_rTime, zIGameState& a_rState)
{
    m_oGameStateStack.Push(a_rTime, a_rState);
}

const zIMetaClass& zIGame::GetGameSceneMetaClass() const
{
    return zGetMetaClass<zCGameScene>();
}

zCTString<char> zIGame::GetResourceFolder() const
{
    zCTString<char> sFolder{zCTStr<char>(GetName())};
    sFolder += zCTStrLiteral<char>("Resources\\");
    return sFolder;
}

void zIGame::Start(const zSTime& a_rTime)
{
    zASSERT(m_bRunning == false);
    m_bRunning = true;
    m_oLastFrameTime = a_rTime;
    zPlatform::StartInteractiveMode();
    _SetFreeCameraToggle(m_aoKeyActions[1], "Toggle free camera (free camera culling) & move with pad", false);
    _SetFreeCameraToggle(m_aoKeyActions[2], "Toggle free camera (default camera culling)", true);
    for (zUInt uIndex = 1; uIndex <= 2; ++uIndex)
    {
        m_aoKeyActions[uIndex].SetOnJustStroke(
            zCInputKeyAction::zTCallback::FromMethod<&zIGame::_OnFreeCameraToggle>(*this));
        zCInputModule::AddKeyActionOnTop(m_aoKeyActions[uIndex]);
    }
}

void zIGame::Stopping()
{
    zASSERT(m_bRunning);
    m_oGameStateStack.StopAll();
}

void zIGame::Stop(const zSTime& a_rTime)
{
    zASSERT(m_bRunning);
    m_bRunning = false;
    zCInputModule::RemoveKeyAction(m_aoKeyActions[1]);
    zCInputModule::RemoveKeyAction(m_aoKeyActions[2]);
    m_oLastFrameTime = a_rTime;
    zPlatform::StopInteractiveMode();
}

bool zIGame::PreUpdate(const zSTime& a_rTime)
{
    zASSERT(m_bRunning);
    m_oLastFrameTime = a_rTime;
    m_oGameStateStack.Update(a_rTime);
    return !m_oGameStateStack.IsEmpty();
}

void zIGame::ForwardToTopState(zUInt a_uArgument)
{
    if (zIGameState* pTop = m_oGameStateStack.GetTop())
        pTop->OnForwarded(a_uArgument);
}

bool zIGame::Update(const zSTime& a_rTime)
{
    if (!PreUpdate(a_rTime))
        return false;
    RenderCameras();
    return HasGameStates();
}

void zIGame::ToggleFreeCameraWithFreeCulling()
{
    ToggleFreeCamera(true);
}

void zIGame::ToggleFreeCameraWithDefaultCulling()
{
    ToggleFreeCamera(false);
}

void zIGame::SetFreeCamera(bool a_bOn, bool a_bFreeCulling)
{
    m_bFreeCamera = a_bOn;
    m_bFreeCameraCulling = a_bOn && a_bFreeCulling;
    if (a_bOn)
        _CopyGameViewToFreeCamera();
}

void zIGame::ToggleFreeCamera(bool a_bFreeCulling)
{
    SetFreeCamera(!m_bFreeCamera, a_bFreeCulling);
    m_bFreeCameraPadMove = m_bFreeCamera;
}

void zIGame::_CopyGameViewToFreeCamera()
{
    // The view only: the free camera keeps its own near, far, fog and mode.
    m_oFreeCamera.SetPos(m_oGameCamera.m_v3Pos);
    m_oFreeCamera.SetLookAt(m_oGameCamera.m_v3LookAt);
    m_oFreeCamera.SetRequiredUp(m_oGameCamera.m_v3RequiredUp);
    m_oFreeCamera.SetFov(m_oGameCamera.m_fFov);
}

const zCVec3& zIGame::GetCameraRelativeMoveDirection() const
{
    static zCVec3 s_v3Direction;
    // The horizontal side axis falls back on +X for a camera rolled onto its side,
    // where the plain one has no horizontal part to normalise.
    zCVec3 v3Side;
    m_oGameCamera.ComputeHorizontalSideAxis(v3Side);
    zCVec3 v3Forward;
    m_oGameCamera.ComputeHorizontalDirection(v3Forward);
    const zCInputPadState* pPad = zCInputModule::HasSingle() ? zCInputModule::GetSingle().GetFirstPadState() : nullptr;
    const zCInputStickState& rStick = (pPad != nullptr ? *pPad : zCInputModule::GetNeutralPadState()).m_oLeftStick;
    const zCVec2 v2Keys = zGetArrowKeysDirection(zCVec2(rStick.m_fX, rStick.m_fY));
    // The side axis is the camera's left, and screen y grows downward.
    s_v3Direction = zCVec3(-(v2Keys.m_fX * v3Side.m_fX) - v2Keys.m_fY * v3Forward.m_fX,
                           -(v2Keys.m_fX * v3Side.m_fY) - v2Keys.m_fY * v3Forward.m_fY,
                           -(v2Keys.m_fX * v3Side.m_fZ) - v2Keys.m_fY * v3Forward.m_fZ);
    return s_v3Direction;
}

void zIGame::_OnFreeCameraToggle(const zCInputKeyAction& a_rAction)
{
    // The first toggle culls from the free camera, the second from the game camera.
    ToggleFreeCamera(&a_rAction == &m_aoKeyActions[1]);
}

bool zIGame::Sc_IsKeyJustReleased(const char* a_szKey)
{
    const zCInputKeyState* pState = _FindScriptKeyState(a_szKey, "IsKeyJustReleased");
    return pState != nullptr && pState->IsJustReleased();
}

bool zIGame::Sc_IsKeyJustStroke(const char* a_szKey)
{
    const zCInputKeyState* pState = _FindScriptKeyState(a_szKey, "IsKeyJustStroke");
    return pState != nullptr && pState->IsJustStroke();
}

bool zIGame::Sc_IsKeyDown(const char* a_szKey)
{
    const zCInputKeyState* pState = _FindScriptKeyState(a_szKey, "IsKeyDown");
    return pState != nullptr && pState->IsPressed();
}

void zIGame::Sc_MessageBox(const char* a_szText)
{
    const zCTStr<char> sText(a_szText != nullptr ? a_szText : "");
    zPlatform::MessageBoxOk(sText, zCTStrLiteral<char>("Message"), nullptr, zPlatform::zSMessageBoxIcon::Information);
    zLOG_INFO("Script zIGame.MessageBox : {0}", sText);
}

void zIGame::Sc_LogError(const char* a_szText)
{
    zLOG_ERROR("Script zIGame.Log : {0}", a_szText != nullptr ? a_szText : "");
}

void zIGame::Sc_LogWarning(const char* a_szText)
{
    zLOG_WARN("Script zIGame.Log : {0}", a_szText != nullptr ? a_szText : "");
}

void zIGame::Sc_Log(const char* a_szText)
{
    zLOG_INFO("Script zIGame.Log : {0}", a_szText != nullptr ? a_szText : "");
}
