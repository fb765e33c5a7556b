#pragma once

// Sets the current state of a multi-state store, and applies it at once when
// asked; otherwise the next state save records the new index.

#include "Engine/zCMultiStateStoreGo.h"
#include "Engine/zIGameCall.h"

class zCMultiStateCall : public zIGameCall
{
    zMETA_CLASS(zCMultiStateCall, zIGameCall, 112119105) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCMultiStateCall();
    zCMultiStateCall(const zCMultiStateCall&) = delete;
    zCMultiStateCall& operator=(const zCMultiStateCall&) = delete;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void Call() override;

    zCTGoPtr<zCMultiStateStoreGo> m_pStore;
    zUInt32 m_uStateIndex = 0;
    bool m_bApply = false;
};
