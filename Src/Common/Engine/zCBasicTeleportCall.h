#pragma once

// Moves an object onto a destination object, and turns it as the destination
// when asked.

#include "Engine/zCGameObject.h"
#include "Engine/zIGameCall.h"

class zCBasicTeleportCall : public zIGameCall
{
    zMETA_CLASS(zCBasicTeleportCall, zIGameCall, 116064127) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCBasicTeleportCall();
    zCBasicTeleportCall(const zCBasicTeleportCall&) = delete;
    zCBasicTeleportCall& operator=(const zCBasicTeleportCall&) = delete;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void Call() override;
    // "Teleport {0} to {1}".
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    // Pre-start only.
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom) const override;

    zCTGoPtr<zCGameObject> m_pObject;
    zCTGoPtr<zCGameObject> m_pDestination;
    bool m_bApplyRotation = true;
};
