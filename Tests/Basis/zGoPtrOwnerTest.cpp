// Pointer owners: relays forward the context questions or answer empty, and the
// lister tells whether a target name's context is loaded.

#include "Basis/zCGoPtrOwnerGoRelay.h"
#include "Basis/zCGoPtrOwnerRelay.h"
#include "Basis/zIGoPtrUiExtender.h"
#include "zBasisTestClasses.h"

#include <gtest/gtest.h>

namespace
{
class zCContextRecorder : public zIGoPtrOwnerContextLister
{
public:
    void AddContext(const zCTStr<char>& a_sContext) override { m_vContexts.push_back(zToStd(a_sContext)); }
    std::vector<std::string> m_vContexts;
};

// A stand-in object address; nothing reads through it.
zCGameObject* _FakeGo(zUInt a_uIndex)
{
    return reinterpret_cast<zCGameObject*>(zPtrInt(0x1000 + 0x10 * a_uIndex));
}

void _ExpectForwarded(const zIGoPtrOwner& a_rRelay, const zCTestGameObject& a_rOwner)
{
    const zCTBuffer<zCGameObject*> vpGos = a_rRelay.GetContextGos(zIGoPtrOwner::ContextLevel);
    ASSERT_EQ(vpGos.GetLength(), 2u);
    EXPECT_EQ(vpGos[0], a_rOwner.m_apContextGos[0]);
    EXPECT_EQ(a_rRelay.FindGoInContext(zCTStrLiteral<char>("door"), zIGoPtrOwner::ContextLevel), _FakeGo(1));
    zCContextRecorder oRecorder;
    a_rRelay.ListContexts(oRecorder);
    EXPECT_EQ(oRecorder.m_vContexts, a_rOwner.m_vContexts);
}

void _ExpectEmpty(const zIGoPtrOwner& a_rRelay)
{
    const zCTBuffer<zCGameObject*> vpGos = a_rRelay.GetContextGos(zIGoPtrOwner::ContextScene);
    EXPECT_EQ(vpGos.GetLength(), 0u);
    EXPECT_EQ(vpGos.GetBuffer(), nullptr);
    EXPECT_EQ(a_rRelay.FindGoInContext(zCTStrLiteral<char>("door"), zIGoPtrOwner::ContextScene), nullptr);
    zCContextRecorder oRecorder;
    a_rRelay.ListContexts(oRecorder);
    EXPECT_TRUE(oRecorder.m_vContexts.empty());
}
} // namespace

TEST(GoPtrOwnerRelay, ForwardsToItsOwnerOrGameObjectAndAnswersEmptyWithout)
{
    zCTestGameObject oOwner("owner");
    oOwner.m_apContextGos[0] = _FakeGo(0);
    oOwner.m_apContextGos[1] = _FakeGo(1);
    oOwner.m_vContexts = {"scene", "level"};

    zCGoPtrOwnerRelay oRelay;
    _ExpectEmpty(oRelay);
    oRelay.SetRelayedOwner(&oOwner);
    _ExpectForwarded(oRelay, oOwner);

    zCGoPtrOwnerGoRelay oGoRelay;
    _ExpectEmpty(oGoRelay);
    EXPECT_EQ(oGoRelay.GetRelayedOwner(), nullptr);
    oGoRelay.SetRelayedGo(&oOwner);
    EXPECT_EQ(oGoRelay.GetRelayedOwner(), static_cast<zIGoPtrOwner*>(&oOwner));
    _ExpectForwarded(oGoRelay, oOwner);

    // A copy relays to the same owner.
    const zCGoPtrOwnerRelay oCopy(oRelay);
    const zCGoPtrOwnerGoRelay oGoCopy(oGoRelay);
    EXPECT_EQ(oCopy.GetRelayedOwner(), &oOwner);
    EXPECT_EQ(oGoCopy.GetRelayedGo(), &oOwner);
}

TEST(GoPtrContextLoadedLister, FindsAListedContextFollowedByItsSeparator)
{
    struct zSCase
    {
        const char* m_szTarget;
        bool m_bFound;
    };
    const zSCase aCases[] = {
        {"level:door", true}, {"scene:door", true}, {"levelX:door", false},
        {"level", false},     {"sib:door", false},  {"", false},
    };
    for (const zSCase& rCase : aCases)
    {
        const zCTStr<char> sTarget(rCase.m_szTarget);
        _zCGoPtrContextLoadedLister oLister(sTarget);
        oLister.AddContext(zIGoPtrOwner::ContextScene);
        oLister.AddContext(zIGoPtrOwner::ContextLevel);
        EXPECT_EQ(oLister.m_bFound, rCase.m_bFound) << rCase.m_szTarget;
    }
}

TEST(GoPtrUiExtender, ExtendersListThemselvesWhileTheyExist)
{
    EXPECT_EQ(zIGoPtrUiExtender::GetBuiltGlobalList(), nullptr);
    {
        zIGoPtrUiExtender oFirst, oSecond;
        ASSERT_NE(zIGoPtrUiExtender::GetBuiltGlobalList(), nullptr);
        EXPECT_EQ(zIGoPtrUiExtender::GetBuiltGlobalList()->GetFirstNode(), &oSecond);
        // The newest first: registered first, second, they are walked second, first.
        EXPECT_EQ(zIGoPtrUiExtender::GetBuiltGlobalList()->Next(&oSecond), &oFirst);
        zCTVector<zSGoPtrUiExtenderEntry> vEntries;
        oFirst.ListTargetNames(zIGoPtrOwner::ContextLevel, vEntries);
        EXPECT_TRUE(vEntries.IsEmpty());
    }
    EXPECT_EQ(zIGoPtrUiExtender::GetBuiltGlobalList(), nullptr);
}
