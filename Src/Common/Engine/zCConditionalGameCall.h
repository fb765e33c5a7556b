#pragma once

// Asks its probe and fires the success or the failure signal with the firing's
// information.

#include "Engine/zCGameCallSignal.h"
#include "Engine/zCGameProbe.h"

class zCConditionalGameCall : public zIGameCall
{
    zMETA_CLASS(zCConditionalGameCall, zIGameCall, 8932) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCConditionalGameCall() : m_oProbe(this), m_oSignalSuccess(this), m_oSignalFailure(this) {}
    zCConditionalGameCall(const zCConditionalGameCall&) = delete;
    zCConditionalGameCall& operator=(const zCConditionalGameCall&) = delete;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void Call() override;
    // The probe's text and " ?".
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    void OnGameRegister() override;
    void OnGameUnregister() override;
    void OnSceneChanged() override;

    zCGameProbe m_oProbe;
    zCGameCallSignal m_oSignalSuccess;
    zCGameCallSignal m_oSignalFailure;
};
