#pragma once

// Fires one of its entries' signals, picked by their weights.

#include "Engine/zCRandomGameCallEntry.h"

class zCRandomGameCall : public zIGameCall
{
    zMETA_CLASS(zCRandomGameCall, zIGameCall, 8035) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCRandomGameCall() = default;
    // The copy owns clones of the entries, their signals unregistered.
    zCRandomGameCall(const zCRandomGameCall& a_rOther);
    zCRandomGameCall& operator=(const zCRandomGameCall&) = delete;
    ~zCRandomGameCall() override;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void Call() override;
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom) const override;
    void OnGameRegister() override;
    void OnGameUnregister() override;
    void OnSceneChanged() override;

    // Takes the entry, whose signal must not be registered.
    void AddEntry(zCRandomGameCallEntry& a_rEntry);
    zCRandomGameCallEntry& NewEntry();
    // The clone goes right after its source.
    zCStatus CloneEntry(zUInt a_uIndex);
    void RemoveEntry(zUInt a_uIndex);
    bool FindEntry(const zCRandomGameCallEntry& a_rEntry, zUInt& a_ruIndex) const;
    // Lets go of the entries without deleting them, for a loader that frees every
    // object it made itself.
    void _ForgetEntries() { m_vpEntries.Clear(); }
    zCRandomGameCallEntry& GetEntry(zUInt a_uIndex) const { return *m_vpEntries[a_uIndex]; }
    zUInt GetEntryCount() const { return m_vpEntries.GetLength(); }
    float GetTotalProbability() const;
    // Needs at least one entry.
    zUInt _GetRandomEntryIndex() const;
    // The entry a draw of rand() % 1000 picks, with at least two entries whose
    // total is above zero.
    zUInt _GetEntryIndexForDraw(zInt a_iDraw, float a_fTotal) const;

private:
    void _DeleteEntries();

    zCTVector<zCRandomGameCallEntry*> m_vpEntries;
};
