#pragma once

// The saved state of one object of a mono-state store. Its pointer is named after
// the object's level short name and name, and resolves only while a capture or an
// application runs.

#include "Basis/zCGoPtrOwnerRelay.h"
#include "Basis/zIGoState.h"
#include "Engine/zCTGoPtr.h"

class zCGameObject;
class zCMonoStateSaveEntry;

class zCMonoStateSaveEntryItem : public zISerializable, public zCGoPtrOwnerRelay
{
    zMETA_CLASS(zCMonoStateSaveEntryItem, zISerializable, 112486287) public : zCMonoStateSaveEntryItem();
    zCMonoStateSaveEntryItem(const zCMonoStateSaveEntryItem&) = delete;
    zCMonoStateSaveEntryItem& operator=(const zCMonoStateSaveEntryItem&) = delete;
    ~zCMonoStateSaveEntryItem() override;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void GetDebugName(zCTString<char>& a_rsOut) const override;

    // Both need the resolved target.
    void SaveState();
    void LoadState() const;

    void SetEntry(zCMonoStateSaveEntry* a_pEntry);
    zCMonoStateSaveEntry* GetEntry() const { return m_pEntry; }
    bool HasState() const { return m_pState != nullptr; }

    zCTGoPtr<zCGameObject> m_pTarget;
    zIGoState* m_pState = nullptr;

private:
    zCMonoStateSaveEntry* m_pEntry = nullptr;
};
