#pragma once

// Combines its child tests with AND or OR, each child's negation applied. It owns
// its children; one added while the probe is registered is registered at once.

#include "Engine/zIGameTest.h"
#include "Kernel/zCTVector.h"

class zCCombinerGameTest : public zIGameTest
{
    zMETA_CLASS(zCCombinerGameTest, zIGameTest, 8217) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCCombinerGameTest() = default;
    // Clones of the children.
    zCCombinerGameTest(const zCCombinerGameTest& a_rOther);
    ~zCCombinerGameTest() override;

    // Without children AND answers true and OR false; a child that cannot be
    // evaluated fails the combiner.
    bool Test(bool& a_rbResult) const override;
    bool AddTest(zIGameTest* a_pTest) override;
    void SetProbe(zCGameProbe* a_pProbe) override;
    void OnGameRegister() override;
    void OnGameUnregister() override;
    void OnSceneChanged() override;
    // Pre-start checks only.
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom) const override;
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    // The children, then the mode.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    const zCTVector<zIGameTest*>& GetTests() const { return m_vpTests; }
    // Hands the children over without deleting them.
    void ReleaseTests() { m_vpTests.Clear(); }
    bool m_bAnd = false;

private:
    void _DeleteTests();

    zCTVector<zIGameTest*> m_vpTests;
};
