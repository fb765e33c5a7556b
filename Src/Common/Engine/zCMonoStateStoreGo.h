#pragma once

// Lists game objects by name whose states are saved one by one. A store may be
// restricted to the objects of one level. While registered, it is in its scene's
// list of mono-state stores, where the state save finds it.

#include "Engine/zCMonoStateStoreGoEntry.h"
#include "Engine/zIGoStateStore.h"
#include "Engine/zIImmaterialGo.h"
#include "Kernel/zCTNodeListNode.h"

class zCMonoStateStoreGo : public zIImmaterialGo, public zCTNodeListNode<zCMonoStateStoreGo, 0>, public zIGoStateStore
{
    zMETA_CLASS(zCMonoStateStoreGo, zIImmaterialGo, 112478780) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCMonoStateStoreGo() = default;
    ~zCMonoStateStoreGo() override;

    // Class version 0 has no filter.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void OnPostLoad(zISerializerPostLoad& a_rSerializer) override;
    bool GetHasPostLoad() const override { return true; }
    void OnGameRegister() override;
    void OnGameUnregister() override;
    // At the save-game check, entries outside the filter's level are errors.
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const override;

    bool AddGo(zCGameObject& a_rGo);
    void RemoveGo(zCGameObject& a_rGo);
    bool ContainsGo(const zCGameObject& a_rGo) const;

    zCTVector<zCMonoStateStoreGoEntry*> m_vpStoreEntries;
    zCTString<char> m_sLevelFilter;
};
