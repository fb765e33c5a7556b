#pragma once

// A game object holding two game-call signals and a call that records its runs,
// for the game-call tests.

#include "Engine/zCGameCallSignal.h"
#include "zEngineTestClasses.h"

class zCTestSignalGo : public zCTestGo
{
    zMETA_CLASS(zCTestSignalGo, zCTestGo, 4931060) public : zCTestSignalGo() : m_oSignal(this), m_oSignal2(this) {}
    explicit zCTestSignalGo(const char* a_szName) : zCTestSignalGo() { SetName(zCTStr<char>(a_szName)); }

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void OnGameRegister() override;
    void OnSceneChanged() override;
    void OnGameUnregister() override;
    zCQuaternion GetRotation() const override { return m_qRotation; }
    void SetRotation(const zCQuaternion& a_rqVal) override { m_qRotation = a_rqVal; }
    void SetRot(const zCQuaternion& a_rqVal) override { m_qRotation = a_rqVal; }

    void Fire() { m_oSignal.Call(zCGameCallSignalInfo(*this)); }

    zCGameCallSignal m_oSignal;
    zCGameCallSignal m_oSignal2;
    zCQuaternion m_qRotation = zCQuaternion(0.0f, 0.0f, 0.0f, 1.0f);
};

// Writes "<name>@<scene time>[<sender>]" to the test events when it runs; can fire
// a signal or unregister its own signal while running.
class zCTestRecordCall : public zIGameCall
{
    zMETA_CLASS(zCTestRecordCall, zIGameCall, 4931061) public : zCTestRecordCall() = default;
    explicit zCTestRecordCall(const char* a_szName, float a_fDelay = 0.0f) : m_sName(a_szName) { m_fDelay = a_fDelay; }

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void Call() override;

    zCTString<char> m_sName;
    zCGameCallSignal* m_pFire = nullptr;
    bool m_bUnregisterSignal = false;
};
