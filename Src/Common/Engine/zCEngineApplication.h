#pragma once

// The application of the process: the process entry drives it from the first
// line of start-up to the last line of shutdown. It creates the game when none
// was given, creates the first game state, starts the engine and its modules at
// their place in the kernel start-up (priorities 9500, 1800 and 600), steps the
// engine, and on termination closes the engine, logs how long the program ran and
// runs the terminate phase.
//
//     zCEngineApplication g_oApplication(engine, "KrumbsResources\\", 0, 168181204);
//     int main(int argc, char** argv) { return zWindows::Main(argc, argv); }

#include "Resource/zCResourceApplication.h"

class zIEngine;
class zIGame;
class zIGameState;
class zIMetaClass;

class zCEngineApplication : public zCResourceApplication
{
public:
    // No game class: the game was given and is neither created nor destroyed here.
    static constexpr zUInt32 c_uNullClassId = 1;
    // The game class is the first concrete one derived from the game base.
    static constexpr zUInt32 c_uFindGameClassId = 0;

    // With a given game: its resource folder is the root.
    zCEngineApplication(zIEngine& a_rEngine, zIGame& a_rGame);
    // The game is created from its class id at start-up; a first state class id of
    // 0 lets the game name its first state.
    zCEngineApplication(zIEngine& a_rEngine, const zCTStr<char>& a_sResourceFolder, zUInt32 a_uGameClassId,
                        zUInt32 a_uFirstGameStateClassId);
    ~zCEngineApplication() override;

    bool IsKind(zUInt a_uKind) const override { return a_uKind < 3; }
    void SetName(const zCTStr<char>& a_rsName) override;
    void Init() override;
    void Terminate() override;
    void Step() override;
    bool IsQuitRequested() const override;

    zIEngine& GetEngine() const { return *m_pEngine; }
    zIGame* GetGame() const { return m_pGame; }
    zIGameState* GetFirstGameState() const { return m_pFirstGameState; }
    zUInt32 GetGameClassId() const { return m_uGameClassId; }

    // The registered application when it is an engine application.
    static zCEngineApplication* GetEngineApplication();

    // The steps of the kernel's start-up list.
    static void _SetupConfigFileName();
    void _CreateGame();
    void _ReleaseGame();
    zIGameState* _CreateFirstGameState();
    void _Init();
    void _Terminate();

private:
    zIEngine* m_pEngine;
    zUInt32 m_uGameClassId;
    zUInt32 m_uFirstGameStateClassId;
    zIGame* m_pGame;
    zIGameState* m_pFirstGameState = nullptr;
    zInt64 m_i64StartTime = 0;
};
