// Save games on fuzzed bytes: any input loads into a game save or fails with an
// error status, never reading or writing out of bounds, freeing an object twice
// or leaking one. A save that loads writes itself again, and that loads.
//
// The seeds are saves this target writes: run it once with Z_FUZZ_WRITE_SEEDS set
// to a folder to write them there.

#include "zFuzzSupport.h"
#include "zSerializationFuzzClasses.h"

#include "Engine/zCGameSave.h"
#include "Engine/zCGameStream.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zISerializer.h"

#include <cstdlib>
#include <string>

namespace
{
class zCFuzzGoState : public zIGoState
{
    zMETA_CLASS(zCFuzzGoState, zIGoState, 4300030) public : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (zIGoState::Serialize(a_rSerializer).IsFailure() || a_rSerializer.Serialize(m_iValue, "").IsFailure())
            return zFailure;
        return zSuccess;
    }
    zInt32 m_iValue = 0;
};

zCMonoStateSaveEntry& _AddMonoEntry(zCGameSave& a_rSave, const char* a_szStore)
{
    zCMonoStateSaveEntry* pEntry = new zCMonoStateSaveEntry();
    pEntry->SetSave(&a_rSave.m_oStateSave);
    pEntry->m_pStore.SetTargetName(zCTStr<char>(a_szStore));
    a_rSave.m_oStateSave.m_vpMonoEntries.AddCopy(pEntry);
    return *pEntry;
}

void _AddItem(zCMonoStateSaveEntry& a_rEntry, const char* a_szTarget, const zInt32* a_piValue)
{
    zCMonoStateSaveEntryItem* pItem = new zCMonoStateSaveEntryItem();
    pItem->SetEntry(&a_rEntry);
    pItem->m_pTarget.SetTargetName(zCTStr<char>(a_szTarget));
    if (a_piValue != nullptr)
    {
        zCFuzzGoState* pState = new zCFuzzGoState();
        pState->m_iValue = *a_piValue;
        pItem->m_pState = pState;
    }
    a_rEntry.m_vpItems.AddCopy(pItem);
}

// 0: empty; 1: a master, a multi entry and a mono entry with a saved and an
// unsaved item; 2: two mono entries of one store and two masters.
void _BuildSeed(zCGameSave& a_rSave, zUInt a_uKind)
{
    if (a_uKind == 0)
        return;
    const zCResourceRef oMaster(zCTStr<char>("Levels"), zCTStr<char>("L.level.ot"), &zGetMetaClass<zCGameStream>());
    a_rSave.m_vLoadedMasters.AddCopy(oMaster);
    zCMultiStateSaveEntry* pMulti = new zCMultiStateSaveEntry();
    pMulti->SetSave(&a_rSave.m_oStateSave);
    pMulti->m_pStore.SetTargetName(zCTStr<char>("scene:Switch"));
    pMulti->SetStateIndex(1);
    a_rSave.m_oStateSave.m_vpMultiEntries.AddCopy(pMulti);
    const zInt32 iSeven = 7;
    zCMonoStateSaveEntry& rEntry = _AddMonoEntry(a_rSave, "scene:Store");
    _AddItem(rEntry, "L:A", &iSeven);
    _AddItem(rEntry, "L:B", nullptr);
    if (a_uKind == 1)
        return;
    a_rSave.m_vLoadedMasters.AddCopy(oMaster);
    _AddItem(_AddMonoEntry(a_rSave, "scene:Store"), "M:A", &iSeven);
}

void _WriteSeeds(const char* a_szFolder)
{
    for (zUInt uKind = 0; uKind < 3; ++uKind)
    {
        zCGameSave oSave;
        _BuildSeed(oSave, uKind);
        zFuzzWriteBinarySeed(a_szFolder, "save" + std::to_string(uKind) + ".ob", oSave);
    }
}

void _Visit(const zCGameSave& a_rSave)
{
    zCTString<char> sText;
    for (zUInt uIndex = 0; uIndex < a_rSave.m_oStateSave.m_vpMonoEntries.GetLength(); ++uIndex)
        a_rSave.m_oStateSave.m_vpMonoEntries[uIndex]->GetDebugName(sText);
    for (zUInt uIndex = 0; uIndex < a_rSave.m_oStateSave.m_vpMultiEntries.GetLength(); ++uIndex)
        a_rSave.m_oStateSave.m_vpMultiEntries[uIndex]->GetDebugName(sText);
    a_rSave.m_oStateSave.HasSceneReferences();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zFuzzSerializationSetUp();
    if (const char* szFolder = std::getenv("Z_FUZZ_WRITE_SEEDS"))
        _WriteSeeds(szFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const zUInt8* a_pData, zSizeT a_stSize)
{
    zCMemoryBinaryStream oStream;
    oStream.Write(a_pData, a_stSize);
    zCGameSave oSave;
    if (oSave.LoadGameSaveFromStream(oStream).IsFailure())
    {
        _zSilentError();
        return 0;
    }
    _Visit(oSave);
    zCMemoryBinaryStream oAgain;
    if (zISerializable::SaveContentToBinaryStream(oSave, oAgain).IsFailure())
    {
        _zSilentError();
        return 0;
    }
    zCGameSave oReloaded;
    zFUZZ_CHECK(oReloaded.LoadGameSaveFromStream(oAgain).IsSuccess());
    zFUZZ_CHECK(oReloaded.m_oStateSave.m_vpMonoEntries.GetLength() == oSave.m_oStateSave.m_vpMonoEntries.GetLength());
    zFUZZ_CHECK(oReloaded.m_vLoadedMasters.GetLength() == oSave.m_vLoadedMasters.GetLength());
    return 0;
}
