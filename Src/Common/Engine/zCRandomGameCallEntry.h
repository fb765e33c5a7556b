#pragma once

// One weighted choice of a random call: a nested signal and its relative
// probability. The signal's pointers resolve through the owner of the signal
// that holds the random call.

#include "Basis/zIGoPtrOwnerRelay.h"
#include "Engine/zCGameCallSignal.h"

class zCRandomGameCall;

class zCRandomGameCallEntry : public zISerializable, public zIGoPtrOwnerRelay
{
    zMETA_CLASS(zCRandomGameCallEntry, zISerializable, 8036) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCRandomGameCallEntry() : m_oSignal(this) {}
    zCRandomGameCallEntry(const zCRandomGameCallEntry&) = delete;
    zCRandomGameCallEntry& operator=(const zCRandomGameCallEntry&) = delete;
    ~zCRandomGameCallEntry() override = default;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // "Signal %d (% 3.00f%%)", or the class label outside a random call.
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom) const;

    // The owner of the signal that holds the random call.
    zIGoPtrOwner* GetRelayedOwner() const override;
    // The weight a draw uses: a negative or non-finite one counts as 0.
    float GetWeight() const;
    // The weight over the call's total; uniform when the total is about 0.
    float GetNormalizedProbability() const;

    zCGameCallSignal m_oSignal;
    float m_fProbability = 1.0f;
    zCRandomGameCall* m_pRandomCall = nullptr;
};
