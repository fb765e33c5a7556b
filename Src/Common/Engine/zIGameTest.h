#pragma once

// A yes/no question of level data, a node of a probe's test tree. Test answers
// the raw result and whether the test could be evaluated at all; whoever asks a
// test applies its negation (the probe for its root, a combiner for its
// children). The pointers inside a test resolve in the contexts of the probe's
// owner, so a test has its probe before anything in it resolves.

#include "Basis/zBasisCommon.h"
#include "Basis/zIGoPtrOwner.h"
#include "Serialization/zISerializable.h"

class zCGameProbe;
class zCGameReport;
class zIGameAtom;

class zIGameTest : public zISerializable, public zIGoPtrOwner
{
    zMETA_CLASS_ABSTRACT(zIGameTest, zISerializable, 8238) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zIGameTest() = default;
    zIGameTest(const zIGameTest& a_rOther) = default;
    zIGameTest& operator=(const zIGameTest&) = delete;
    ~zIGameTest() override = default;

    zCStatus Serialize(zISerializer& a_rSerializer) override;

    virtual void OnGameRegister() {}
    virtual void OnGameUnregister() {}
    virtual void OnSceneChanged() {}
    virtual void GameCheck(zSGameCheck::EType /*a_eCheck*/, zCGameReport& /*a_rReport*/,
                           const zIGameAtom* /*a_pAtom*/) const
    {
    }
    // Takes a child test; only combiners do.
    virtual bool AddTest(zIGameTest* /*a_pTest*/) { return false; }
    virtual void SetProbe(zCGameProbe* a_pProbe) { m_pProbe = a_pProbe; }
    // The raw result, without the negation; false when it could not be evaluated.
    virtual bool Test(bool& a_rbResult) const = 0;
    // The result with the negation applied; a failed evaluation answers the flag.
    bool Call(bool& a_rbResult) const;

    zCGameProbe* GetProbe() const { return m_pProbe; }
    bool GetNegate() const { return m_bNegate; }
    void SetNegate(bool a_bVal) { m_bNegate = a_bVal; }

    // The contexts of the probe's owner.
    zCTBuffer<zCGameObject*> GetContextGos(const zCTStr<char>& a_sContext) const override;
    zCGameObject* FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const override;
    void ListContexts(zIGoPtrOwnerContextLister& a_rLister) const override;

protected:
    zCGameProbe* m_pProbe = nullptr;
    bool m_bNegate = false;
};

// Loads a test that the holder owns: a test that another owner already took (a
// tree naming one test twice, or a cycle) is refused, and the load fails.
zCStatus _zSerializeOwnedGameTest(zISerializer& a_rSerializer, zIGameTest*& a_rpTest, const zISerializable& a_rOwner);
zCStatus _zSerializeOwnedGameTests(zISerializer& a_rSerializer, zCTVector<zIGameTest*>& a_rvpTests,
                                   const zISerializable& a_rOwner);
