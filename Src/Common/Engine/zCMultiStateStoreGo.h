#pragma once

// A two-position switch ("Off" and "On" by default) with a current state index.
// Apply objects register with it; loading a state makes each of them push its
// snapshot of that state into its targets. The state save keeps only the index.

#include "Engine/zIImmaterialGo.h"
#include "Kernel/zCTNodeList.h"
#include "Kernel/zCTNodeListNode.h"

class zCMultiStateApplyGo;

class zCMultiStateStoreGo : public zIImmaterialGo, public zCTNodeListNode<zCMultiStateStoreGo, 0>
{
    zMETA_CLASS(zCMultiStateStoreGo, zIImmaterialGo, 112028715) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCMultiStateStoreGo();
    // The apply objects still registered are told they no longer are.
    ~zCMultiStateStoreGo() override;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void OnGameRegister() override;
    void OnGameUnregister() override;

    // State 0's name for 0, state 1's for any other index.
    zCTStr<char> GetStateName(zUInt32 a_uIndex) const;
    zUInt32 GetCurrentState() const { return m_uCurrentState; }
    void SetCurrentState(zUInt32 a_uIndex, bool a_bApply);
    // Every registered apply object, newest first, loads the state; the current
    // index stays.
    void LoadStateByIndex(zUInt32 a_uIndex);
    void RegisterApplyGo(zCMultiStateApplyGo& a_rApplyGo);
    void UnregisterApplyGo(zCMultiStateApplyGo& a_rApplyGo);
    const zCTNodeList<zCMultiStateApplyGo, 0>& GetApplyGos() const { return m_lApplyGos; }

    zCTString<char> m_sStateName0;
    zCTString<char> m_sStateName1;

private:
    zCTNodeList<zCMultiStateApplyGo, 0> m_lApplyGos;
    zUInt32 m_uCurrentState = 0;
};
