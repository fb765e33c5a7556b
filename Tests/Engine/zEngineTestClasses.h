#pragma once

// Game objects, components and a game for the engine tests. Every step they take
// is written to one event log as "<name>.<step>"; updates also keep the time
// they received.

#include "Engine/zCGameScene.h"
#include "Engine/zCGoPtrList.h"
#include "Engine/zIGame.h"
#include "Engine/zIGameState.h"
#include "Engine/zIImmaterialGo.h"
#include "Engine/zITransformedGoCpt.h"
#include "Kernel/zLog.h"

#include <string>
#include <vector>

std::vector<std::string>& zEngineTestEvents();
std::string zToStd(const zCTStr<char>& a_sText);

// The root state of the test game: counts its updates and leaves after the
// first one when asked to.
class zCTestRootGs : public zIGameState
{
    zMETA_CLASS(zCTestRootGs, zIGameState, 4935111) public : void PostUpdate(const zSTime& a_rTime) override;
    void OnForwarded(zUInt a_uArgument) override { m_uForwarded = a_uArgument; }

    zUInt m_uUpdates = 0;
    zUInt m_uForwarded = 0;
    bool m_bPopAfterUpdate = false;
};

class zCTestGame : public zIGame
{
    zMETA_CLASS(zCTestGame, zIGame, 4935110) public : const zIMetaClass* GetRootGameStateMetaClass() const override
    {
        return &zGetMetaClass<zCTestRootGs>();
    }
};

class zCTestTransformCpt : public zITransformedGoCpt
{
    zMETA_CLASS(zCTestTransformCpt, zITransformedGoCpt, 4931011) public
        : void OnGoTransformChanged(zUInt32 a_uBits, bool a_bInit) override;
    void OnGoTranslated(const zCVec3& a_rv3Delta) override;

    std::vector<std::pair<zUInt32, bool>> m_vChanges;
};

// A game object with nothing of its own to store.
class zCTestPlainGo : public zCGameObject
{
    zMETA_CLASS(zCTestPlainGo, zCGameObject, 4931005)
};

class zCTestGo : public zCGameObject
{
    zMETA_CLASS(zCTestGo, zCGameObject, 4931001) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCTestGo();
    explicit zCTestGo(const char* a_szName, bool a_bUpdatable = false);

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void OnGameRegister() override;
    void OnSceneChanged() override;
    void OnGameUnregister() override;
    void GameStart() override;
    void GameStop() override;
    void GameUpdate(const zSTime& a_rTime) override;
    void GoPtrResolved(zSGoPtrResolvingChangeReason::EType a_eReason, const zIGoPtr& a_rPtr) override;
    void GoPtrUnresolving(zSGoPtrResolvingChangeReason::EType a_eReason, const zIGoPtr& a_rPtr) override;

    zCVec3 GetPosition() const override { return m_v3Position; }
    const zCVec3& GetPos() const override { return m_v3Position; }
    void SetPosition(const zCVec3& a_rv3Val) override { m_v3Position = a_rv3Val; }
    void SetPos(const zCVec3& a_rv3Val) override { m_v3Position = a_rv3Val; }

    // Followed by synchronised children.
    float m_fValue = 0.0f;
    zCVec3 m_v3Position = zCVec3(0.0f, 0.0f, 0.0f);
    zCTGoPtr<zCGameObject> m_pTarget;
    zCGoPtrList m_oTargets;
    // Stored with the object; attached as "Transform".
    zCTestTransformCpt m_oTransformCpt;
    std::vector<float> m_vfUpdateDeltas;
};

class zCTestDoorGo : public zCTestGo
{
    zMETA_CLASS(zCTestDoorGo, zCTestGo, 4931002) public : using zCTestGo::zCTestGo;
};

class zCTestWindowGo : public zCTestGo
{
    zMETA_CLASS(zCTestWindowGo, zCTestGo, 4931003) public : using zCTestGo::zCTestGo;
};

// Stands for the prefab game object by its class id.
class zCTestPrefabGo : public zCTestGo
{
    zMETA_CLASS(zCTestPrefabGo, zCTestGo, 5720) public : using zCTestGo::zCTestGo;
};

class zCTestImmaterialGo : public zIImmaterialGo
{
    zMETA_CLASS(zCTestImmaterialGo, zIImmaterialGo, 4931004) public : zCTestImmaterialGo() = default;
    explicit zCTestImmaterialGo(const char* a_szName) { SetName(zCTStr<char>(a_szName)); }
    void OnGameRegister() override;
};

class zCTestCpt : public zCGoComponent
{
    zMETA_CLASS(zCTestCpt, zCGoComponent, 4931010) public : zCTestCpt() = default;

    void OnGameRegister() override;
    void OnGameUnregister() override;
    void GameStart() override;
    void GameStop() override;
    void GameUpdate(const zSTime& a_rTime) override;
    bool IsGameUpdatable() const override { return m_bUpdatable; }

    bool m_bUpdatable = true;
};

// Records the lines logged while it lives, with their context texts.
class zCEngineLogCapture : public zILogOutputter
{
public:
    zCEngineLogCapture();
    ~zCEngineLogCapture() override;
    void Log(const zCLogData& a_rData, zUInt a_uMargin) override;

    // Whether a line of that level contains the text.
    bool Has(zSLogLevel::EType a_eLevel, const std::string& a_sText) const;
    zUInt Count(zSLogLevel::EType a_eLevel) const;

    struct zSLine
    {
        zSLogLevel::EType m_eLevel;
        std::string m_sText;
        std::string m_sLine;
        const zCLogChannel* m_pChannel;
    };
    std::vector<zSLine> m_vLines;
};

// A scene with a game bound, for the tests; it unbinds, stops and empties itself.
class zCTestSceneFixture
{
public:
    zCTestSceneFixture();
    ~zCTestSceneFixture();

    // Steps the scene with a frame of that length and the input module's keys.
    void Step(float a_fDelta, const zSGameSceneStepRequest& a_rRequest = zSGameSceneStepRequest());
    // Holds or releases a key for the next step.
    void SetKey(zSInputKey::EType a_eKey, bool a_bPressed);

    zCTestGame m_oGame;
    zCGameScene m_oScene;
    zCGameLevel m_oLevel;
    zSTime m_oFrameTime;
    std::vector<std::pair<zSInputKey::EType, bool>> m_vKeys;
};
