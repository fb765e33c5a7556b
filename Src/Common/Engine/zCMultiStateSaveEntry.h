#pragma once

// The saved current index of one multi-state store, found by the store's name in
// the scene.

#include "Basis/zCGoPtrOwnerRelay.h"
#include "Engine/zCTGoPtr.h"
#include "Serialization/zISerializable.h"

class zCGameReport;
class zCMultiStateStoreGo;
class zCStateSave;

class zCMultiStateSaveEntry : public zISerializable, public zCGoPtrOwnerRelay
{
    zMETA_CLASS(zCMultiStateSaveEntry, zISerializable, 112055925) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCMultiStateSaveEntry();
    zCMultiStateSaveEntry(const zCMultiStateSaveEntry&) = delete;
    zCMultiStateSaveEntry& operator=(const zCMultiStateSaveEntry&) = delete;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    void GameCheck(zCGameReport& a_rReport) const;

    // The back-pointer and the relay's owner.
    void SetSave(zCStateSave* a_pSave);
    zCStateSave* GetSave() const { return m_pSave; }
    zUInt32 GetStateIndex() const { return m_uStateIndex; }
    void SetStateIndex(zUInt32 a_uVal) { m_uStateIndex = a_uVal; }

    zCTGoPtr<zCMultiStateStoreGo> m_pStore;
    zUInt32 m_uStateIndex = 0;

private:
    zCStateSave* m_pSave = nullptr;
};
