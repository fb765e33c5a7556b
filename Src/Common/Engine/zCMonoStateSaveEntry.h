#pragma once

// The saved states of the objects of one mono-state store, one item per object,
// found by the store's name in the scene. Items are only ever added: an object
// that left its store keeps its last saved state.

#include "Basis/zCGoPtrOwnerRelay.h"
#include "Engine/zCMonoStateSaveEntryItem.h"
#include "Kernel/zCTVector.h"

class zCGameReport;
class zCMonoStateStoreGo;
class zCStateSave;

class zCMonoStateSaveEntry : public zISerializable, public zCGoPtrOwnerRelay
{
    zMETA_CLASS(zCMonoStateSaveEntry, zISerializable, 112484232) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCMonoStateSaveEntry();
    zCMonoStateSaveEntry(const zCMonoStateSaveEntry&) = delete;
    zCMonoStateSaveEntry& operator=(const zCMonoStateSaveEntry&) = delete;
    ~zCMonoStateSaveEntry() override;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void OnPostLoad(zISerializerPostLoad& a_rSerializer) override;
    bool GetHasPostLoad() const override { return true; }
    // "<store>: <items with a state>/<items> entries saved".
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    void GameCheck(zCGameReport& a_rReport) const;

    // An empty name captures or applies every object, a level short name only the
    // objects of that level.
    void SaveState(const zCTStr<char>& a_sLvlShortName);
    void LoadState(const zCTStr<char>& a_sLvlShortName);
    // Drops the items of that level whose object the store no longer lists.
    void _RemoveUnusedEntriesFromSave(const zCMonoStateStoreGo& a_rStore, const zCTStr<char>& a_sLvlShortName);
    bool HasSceneReferences() const;

    void SetSave(zCStateSave* a_pSave);
    zCStateSave* GetSave() const { return m_pSave; }

    zCTGoPtr<zCMonoStateStoreGo> m_pStore;
    zCTVector<zCMonoStateSaveEntryItem*> m_vpItems;

private:
    zCMonoStateSaveEntryItem& _AddItem(const zCTStr<char>& a_sTargetName);

    zCStateSave* m_pSave = nullptr;
};
