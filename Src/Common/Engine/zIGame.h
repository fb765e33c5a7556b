#pragma once

// The game: the one object the application creates (or is given) and the engine
// drives every frame. It owns the game-state stack, the game camera and a free
// camera for inspection, and the game UI desktop; it starts and stops the play,
// updates the states each frame and reads the display start settings before the
// engine modules exist. The scene bound to it hands it the validation runs first.

#include "Basis/zBasisCommon.h"
#include "Basis/zCCamera.h"
#include "Engine/zCGameStateStack.h"
#include "Input/zCInputKeyAction.h"
#include "Kernel/zCTSingleton.h"
#include "Kernel/zSTime.h"
#include "Serialization/zISerializable.h"

class zCGameReport;
class zCGameUiDesktop;
class zCLocalGameInfoManager;
class zCUIWindowMgr;
class zIGameState;

class zIGame : public zISerializable, public zCTSingleton<zIGame, 0>
{
    zMETA_CLASS_ABSTRACT(zIGame, zISerializable, 5789) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The class of the game is never the base itself.
    static constexpr zUInt32 c_uExcludedGameClassId = 788;

    // Registers the game as the single one.
    zIGame();
    zIGame(const zIGame&) = delete;
    zIGame& operator=(const zIGame&) = delete;
    // Every state must be gone.
    ~zIGame() override;

    // Nothing to report here.
    virtual void GameCheck(zSGameCheck::EType /*a_eCheck*/, zCGameReport& /*a_rReport*/) const {}

    // Gives the classes of the game's project the game's editor category.
    virtual void RegisterGameUiLayers();
    // Once: pops every state.
    virtual void ExitGame(const zSTime& a_rTime);
    // Reads the display start settings into the engine; the first state is the
    // game's to use.
    virtual void PreModuleInitialization(zIGameState& a_rFirstState);
    virtual void CreateGameUiDesktop();
    virtual void PushState(const zSTime& a_rTime, zIGameState& a_rState);
    virtual void OnReserved() {}
    virtual const zIMetaClass& GetGameSceneMetaClass() const;
    virtual const zIMetaClass* GetFirstGameStateMetaClass() const { return GetRootGameStateMetaClass(); }
    virtual const zIMetaClass* GetRootGameStateMetaClass() const = 0;
    virtual const char* GetClassPrefix() const { return ""; }
    virtual const char* GetName() const { return "IGame"; }
    virtual const char* GetDescription() const { return "Game interface"; }
    // The name followed by "Resources\".
    virtual zCTString<char> GetResourceFolder() const;
    virtual void Start(const zSTime& a_rTime);
    // Tells every state that the game stops.
    virtual void Stopping();
    virtual void Stop(const zSTime& a_rTime);
    // Updates the state chain; false when no state is left.
    virtual bool PreUpdate(const zSTime& a_rTime);
    virtual void RenderCameras() {}
    // What the top state receives.
    virtual void ForwardToTopState(zUInt a_uArgument);
    // Whether the game-state stack holds a state.
    virtual bool HasGameStates() const { return !m_oGameStateStack.IsEmpty(); }

    // PreUpdate, then the cameras' rendering; true while states remain.
    bool Update(const zSTime& a_rTime);

    bool IsRunning() const { return m_bRunning; }
    zCGameStateStack& GetGameStateStack() { return m_oGameStateStack; }
    const zSTime& GetLastFrameTime() const { return m_oLastFrameTime; }
    zCGameUiDesktop* GetGameUiDesktop() const { return m_pGameUiDesktop; }
    zCUIWindowMgr* GetUIWindowMgr() const { return m_pUIWindowMgr; }
    // The store of user profiles, taken with the UI desktop.
    zCLocalGameInfoManager* GetLocalGameInfoMgr() const { return m_pLocalGameInfoMgr; }
    // Loads the user profiles (a failed load is reported and play goes on);
    // when none is left, creates one and saves the store.
    void EnsureUserProfile();
    zCCamera& GetGameCamera() { return m_oGameCamera; }
    zCCamera& GetFreeCamera() { return m_oFreeCamera; }
    // The free camera while it is on, else the game camera: the scene is rendered
    // through the first and culled from the second.
    zCCamera& GetViewCamera() { return m_bFreeCamera ? m_oFreeCamera : m_oGameCamera; }
    zCCamera& GetCullingCamera() { return m_bFreeCameraCulling ? m_oFreeCamera : m_oGameCamera; }
    bool IsFreeCameraView() const { return m_bFreeCamera; }
    bool IsFreeCameraCulling() const { return m_bFreeCameraCulling; }
    bool IsFreeCameraMovedWithPad() const { return m_bFreeCameraPadMove; }

    // The debug free camera starts where the game camera is whenever it is
    // switched on; switching it off leaves it where it was. The two toggles are
    // the key chords' (Shift + Ctrl + V, Shift + Ctrl + Alt + V); both also let the
    // pad move the free camera while it is on.
    void ToggleFreeCameraWithFreeCulling();
    void ToggleFreeCameraWithDefaultCulling();
    // Pad motion is left as it is.
    void SetFreeCamera(bool a_bOn, bool a_bFreeCulling);
    void ToggleFreeCamera(bool a_bFreeCulling);

    // The horizontal motion the arrow keys (else the main pad's first stick) ask
    // for, relative to the game camera: "Up" along its horizontal direction, "Right"
    // to its right. One vector shared by every call, overwritten by each.
    const zCVec3& GetCameraRelativeMoveDirection() const;

    // What data can call; a key is named by its display label.
    static bool Sc_IsKeyJustReleased(const char* a_szKey);
    static bool Sc_IsKeyJustStroke(const char* a_szKey);
    static bool Sc_IsKeyDown(const char* a_szKey);
    static void Sc_MessageBox(const char* a_szText);
    static void Sc_LogError(const char* a_szText);
    static void Sc_LogWarning(const char* a_szText);
    static void Sc_Log(const char* a_szText);

    bool m_bRunning = false;

protected:
    zCGameStateStack m_oGameStateStack;

private:
    void _OnFreeCameraToggle(const zCInputKeyAction& a_rAction);
    void _CopyGameViewToFreeCamera();

    zCTString<char> m_sName;
    zCGameUiDesktop* m_pGameUiDesktop = nullptr;
    zCCamera m_oGameCamera;
    zCCamera m_oFreeCamera;
    zSTime m_oLastFrameTime;
    bool m_bExitGameCalled = false;
    bool m_bFreeCamera = false;
    bool m_bFreeCameraCulling = false;
    bool m_bFreeCameraPadMove = false;
    zCUIWindowMgr* m_pUIWindowMgr = nullptr;
    zCLocalGameInfoManager* m_pLocalGameInfoMgr = nullptr;
    zCInputKeyAction m_aoKeyActions[4];
};
