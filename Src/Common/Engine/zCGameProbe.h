#pragma once

// A yes/no question that level data asks at run time, answered by the tree of
// game tests under its root. The holder builds it with itself as the owner
// whose contexts the tests' pointers use, registers it with the game (the tree
// resolves its targets), asks it, forwards scene changes and unregisters it
// before destroying it. Without a test the answer is yes.

#include "Engine/zIGameTest.h"

class zCGameProbe : public zISerializable
{
    zMETA_CLASS(zCGameProbe, zISerializable, 8219) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    explicit zCGameProbe(zIGoPtrOwner* a_pOwner = nullptr) : m_pOwner(a_pOwner) {}
    // The copy holds its own clone of the tree; it keeps its own owner.
    zCGameProbe(const zCGameProbe& a_rOther);
    zCGameProbe& operator=(const zCGameProbe& a_rOther);
    ~zCGameProbe() override;

    // The argument does not change the answer.
    bool Ask(bool a_bUnused = false) const;
    void OnGameRegister();
    void OnGameUnregister();
    void OnSceneChanged();
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom) const;
    // Replaces the tree by a clone of the other probe's; not while registered.
    void Clone(const zCGameProbe& a_rOther);
    void ClearRootTest();
    // Takes the test; not while registered.
    void SetRootTest(zIGameTest* a_pTest);
    zIGameTest* GetRootTest() const { return m_pRootTest; }
    // Hands the tree over without deleting it.
    zIGameTest* ReleaseRootTest();
    zIGoPtrOwner* GetOwner() const { return m_pOwner; }
    void SetOwner(zIGoPtrOwner* a_pOwner) { m_pOwner = a_pOwner; }
    bool IsGameRegistered() const { return m_bGameRegistered; }

    // The root test's text, or "None".
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    // Files of version 0 hold an old delegate, read and dropped; then the root.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

private:
    zIGoPtrOwner* m_pOwner;
    zIGameTest* m_pRootTest = nullptr;
    bool m_bGameRegistered = false;
};
