#pragma once

// Small stand-ins for the classes that later modules build on the basis: atoms,
// a game object, scene contexts and a scene that drives them the way the
// concrete scene does. Every step they take is written to one event log.

#include "Basis/zCGameReport.h"
#include "Basis/zIGameLeaf.h"
#include "Basis/zIGameObject.h"
#include "Basis/zIGameScene.h"
#include "Serialization/zCMetaClassSaveInfo.h"

#include <string>
#include <vector>

// The steps taken since the last Clear, as "<name>.<step>".
std::vector<std::string>& zBasisTestEvents();
std::string zToStd(const zCTStr<char>& a_sText);

class zCTestAtom : public zIGameAtom
{
    zMETA_CLASS(zCTestAtom, zIGameAtom, 4928001) public : zCTestAtom() = default;
    explicit zCTestAtom(const char* a_szName) : m_sName(a_szName) {}

    void GameStart() override;
    void GameStop() override;
    void OnGameBoundary() override;

    std::string m_sName;
};

class zCTestLeaf : public zIGameLeaf
{
    zMETA_CLASS(zCTestLeaf, zIGameLeaf, 4928002)
};

class zCTestGameObject : public zIGameObject
{
    zMETA_CLASS(zCTestGameObject, zIGameObject, 4928003) public : zCTestGameObject() = default;
    explicit zCTestGameObject(const char* a_szName) : m_sName(a_szName) {}

    void GameStart() override;
    void GameStop() override;
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const override;

    void SetVisible(bool) override {}
    bool IsVisible() const override { return true; }
    void SetDrawDebug(bool) override {}
    bool GetDrawDebug() const override { return false; }
    void SetSpatial(bool) override {}
    bool IsSpatial() const override { return false; }
    void SetEditionOnly(bool) override {}
    void DebugDraw(zCImRenderer&, const zCDebugDrawInfo&) const override {}
    void DrawSelection(zCImRenderer&, const zCDebugDrawInfo&) const override {}
    void GetWorldOBox(zSGoOBox&) const override {}

    zCTBuffer<zCGameObject*> GetContextGos(const zCTStr<char>& a_sContext) const override;
    zCGameObject* FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const override;
    void ListContexts(zIGoPtrOwnerContextLister& a_rLister) const override;

    std::string m_sName;
    // What the owner answers: two stand-in objects in every context, the second
    // one preferred, and the contexts listed.
    zCGameObject* m_apContextGos[2] = {};
    std::vector<std::string> m_vContexts;
    // What GameCheck reports: one entry per level given.
    std::vector<zSGameReportLevel::EType> m_vFindings;
};

// Scene contexts: three classes, and a subclass of the first.
class zCTestContextA : public zIGameSceneContext
{
    zMETA_CLASS(zCTestContextA, zIGameSceneContext, 4928010) public : void OnSceneGameStarting() override;
    void OnSceneGameStarted() override;
    void OnSceneGameStopping() override;
    void OnSceneGameStopped() override;
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const override;

    virtual const char* GetName() const { return "A"; }
};

class zCTestContextB : public zCTestContextA
{
    zMETA_CLASS(zCTestContextB, zCTestContextA, 4928011) public : const char* GetName() const override { return "B"; }
};

class zCTestContextC : public zCTestContextA
{
    zMETA_CLASS(zCTestContextC, zCTestContextA, 4928012) public : const char* GetName() const override { return "C"; }
};

// The concrete scene's order of calls over one level of objects.
class zCTestScene : public zIGameScene
{
public:
    void AddGo(zIGameObject& a_rGo);
    void RemoveGo(zIGameObject& a_rGo);
    void GameStart();
    void GameStop();
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const;

    std::vector<zIGameObject*> m_vpGos;

private:
    void _ForEachContext(void (zIGameSceneContext::*a_pfHook)());
    void _ForEachGo(void (zIGameAtom::*a_pfStep)());
};

// What an object's HandleSerializationChange made of a loader's record of a
// class level, recorded at version 1.1 with no id.
struct zSTestClassChange
{
    bool m_bHandled = false;
    std::string m_sRecorded;
    zUInt32 m_uRecordedId = 0;
    zSClassInfo m_oVersion{1, 1};
    zInt m_iSkipCount = 0;
};
zSTestClassChange zTestClassChange(zISerializable& a_rObject, const char* a_szRecorded,
                                   const zCTStr<char>& a_sExpected);
