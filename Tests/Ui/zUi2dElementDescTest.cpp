// Screens described by trees of 2D elements: placement from ratios, building
// windows in tree order, lookups, handlers, re-binding built windows, and the
// stored form with its older versions and bad data.

#include "../Serialization/zSerializationTestRoundTrip.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zErrorStatus.h"
#include "Support/zTestAssert.h"
#include "Ui/zC2dElementDesc.h"
#include "Ui/zC2dElementEditionParam.h"
#include "Ui/zCUIWindow.h"
#include "Ui/zCUIWindowMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
zC2dElementDesc* _NewDesc(const char* a_szId)
{
    zC2dElementDesc* pDesc = new zC2dElementDesc;
    pDesc->SetIdentifier(zCTStr<char>(a_szId));
    return pDesc;
}

// root { A { A1, B }, B }: "B" exists as a grandchild first in pre-order and as
// a direct child of the root.
void _FillTree(zC2dElementDesc& a_rRoot)
{
    a_rRoot.SetIdentifier(zCTStrLiteral<char>("ROOT"));
    zC2dElementDesc* pA = _NewDesc("A");
    pA->AppendChild(_NewDesc("A1"));
    pA->AppendChild(_NewDesc("B"));
    a_rRoot.AppendChild(pA);
    a_rRoot.AppendChild(_NewDesc("B"));
}

std::string _Ids(const zCUIWindow& a_rWindow)
{
    std::string sOut = a_rWindow.GetIdentifier().GetBuffer();
    if (a_rWindow.GetChildren().IsNotEmpty())
    {
        sOut += "{";
        const zCTNodeList<zCUIWindow, 0>& rl = a_rWindow.GetChildren();
        for (zCUIWindow* p = rl.Begin(); p != rl.End(); p = rl.Next(p))
            sOut += (p == rl.Begin() ? "" : ",") + _Ids(*p);
        sOut += "}";
    }
    return sOut;
}

std::string _TakeError()
{
    zCTString<char> sError;
    zErrorStatus::AppendErrorText(sError);
    _zSilentError();
    return sError.GetBuffer();
}

// A desktop of 1920 x 1080 as the screen and parent of the trees.
class ElementDesc : public ::testing::Test
{
protected:
    void SetUp() override { m_pDesktop = &m_oMgr.CreateDesktop(zCInt2(1920, 1080)); }
    void TearDown() override
    {
        if (m_oRoot.IsBuilt())
            m_oRoot.DestroyWindowsRec(false);
        if (m_oRoot.IsGameRegistered())
            m_oRoot.OnGameUnregister();
    }

    zCUIWindowMgr m_oMgr;
    zCUIWindow* m_pDesktop = nullptr;
    zC2dElementDesc m_oRoot;
};
} // namespace

TEST(ElementPlacement, RectanglesFollowTheRatiosOfParentAndScreen)
{
    struct zSCase
    {
        const char* m_szName;
        float m_fSizeX, m_fSizeY;
        float m_fPosX, m_fPosY;
        float m_fPivotX, m_fPivotY;
        bool m_bWidthFromHeight, m_bSizeScreen, m_bPosScreen;
        zInt32 m_iX, m_iY, m_iW, m_iH;
    };
    const zSCase aCases[] = {
        {"defaults fill the parent", 1, 1, 0.5f, 0.5f, 0.5f, 0.5f, false, false, false, 0, 0, 800, 600},
        {"bottom centre", 0.5f, 0.25f, 0.5f, 1, 0.5f, 1, false, false, false, 200, 450, 400, 150},
        {"square from width", 0.5f, 0, 0, 0, 0, 0, false, false, false, 0, 0, 400, 400},
        {"square from height", 0, 0.5f, 0, 0, 0, 0, false, false, false, 0, 0, 300, 300},
        {"no size", 0, 0, 0, 0, 0, 0, false, false, false, 0, 0, 0, 0},
        {"width from height", 0.5f, 0.5f, 0, 0, 0, 0, true, false, false, 0, 0, 300, 300},
        {"size of the screen", 1, 1, 0, 0, 0, 0, false, true, false, 0, 0, 1920, 1080},
        {"position in screen heights", 0, 0, 0.5f, 0.5f, 0, 0, false, false, true, 540, 540, 0, 0},
        {"pivot bottom right", 0.5f, 0.5f, 0.5f, 0.5f, 1, 1, false, false, false, 0, 0, 400, 300},
        {"half a pixel goes down", 0.0125f, 0.5f, 0, 0, 0, 0, false, false, false, 0, 0, 10, 300},
    };
    const zCIntRect oScreen(zCInt2(0, 0), zCInt2(1920, 1080));
    const zCIntRect oParent(zCInt2(30, 40), zCInt2(800, 600));
    for (const zSCase& rCase : aCases)
    {
        zC2dElementDesc oDesc;
        oDesc.m_oSize = zC2dElemCoord(rCase.m_fSizeX, rCase.m_fSizeY);
        oDesc.m_oSize.m_bRelativeToScreen = rCase.m_bSizeScreen;
        oDesc.m_bWidthFromHeight = rCase.m_bWidthFromHeight;
        oDesc.m_oPosition = zC2dElemCoord(rCase.m_fPosX, rCase.m_fPosY);
        oDesc.m_oPosition.m_bRelativeToScreen = rCase.m_bPosScreen;
        oDesc.m_oPivot = zC2dElemCoord(rCase.m_fPivotX, rCase.m_fPivotY);
        const zCIntRect oRect = oDesc.ComputeRect(oScreen, oParent);
        EXPECT_EQ(oRect.m_i2TopLeft, zCInt2(rCase.m_iX, rCase.m_iY)) << rCase.m_szName;
        EXPECT_EQ(oRect.m_i2Size, zCInt2(rCase.m_iW, rCase.m_iH)) << rCase.m_szName;
    }
    EXPECT_EQ(z2dRoundPixels(12.5f), 12);
    EXPECT_EQ(z2dRoundPixels(12.51f), 13);
    EXPECT_EQ(z2dRoundPixels(-0.7f), 0);
    EXPECT_EQ(z2dRoundPixels(-2.7f), -2);
}

TEST_F(ElementDesc, BuildMakesOneWindowPerDescriptionInTreeOrderAndPlacesThemOnDemand)
{
    _FillTree(m_oRoot);
    m_oRoot.GetChildren()[0]->m_oSize = zC2dElemCoord(0.5f, 0.5f);
    m_oRoot.GetChildren()[1]->m_bVisible = false;
    m_oRoot.GetChildren()[1]->m_fFadeDuration = 0.25f;
    m_oRoot.OnGameRegister();
    m_oRoot.Build(*m_pDesktop);
    EXPECT_EQ(_Ids(*m_pDesktop), "{ROOT{A{A1,B},B}}");
    zCUIWindow& rA = *m_oRoot.GetChildren()[0]->GetWindow();
    EXPECT_EQ(rA.GetSize(), zCInt2(5, 5)) << "built, not placed";
    EXPECT_FALSE(m_oRoot.GetChildren()[1]->GetWindow()->IsVisible());
    EXPECT_EQ(m_oRoot.GetChildren()[1]->GetWindow()->GetFadeDuration(), 0.25f);
    EXPECT_FALSE(rA.GetFlag(zCUIWindow::eFlag_ReceiveMouseEvents));

    m_oRoot.UpdateWindowsRectRec(zC2dElementDesc::GetDesktopRect());
    EXPECT_EQ(m_oRoot.GetWindow()->GetRect(), (zSUIRect{0, 0, 1920, 1080}));
    EXPECT_EQ(rA.GetRect(), (zSUIRect{480, 270, 960, 540}));
    EXPECT_EQ(m_oRoot.GetChildren()[0]->GetChildren()[0]->GetWindow()->GetRect(), (zSUIRect{0, 0, 960, 540}));

    {
        zCExpectAssertions oExpect;
        m_oRoot.Build(*m_pDesktop);
        EXPECT_EQ(oExpect.Count(), 1u);
    }
    m_oRoot.DestroyWindowsRec(false);
    EXPECT_TRUE(m_pDesktop->GetChildren().IsEmpty());
    EXPECT_FALSE(m_oRoot.GetChildren()[0]->IsBuilt());
}

TEST_F(ElementDesc, LookupsPreferDirectChildrenAndNeverAnswerTheStart)
{
    _FillTree(m_oRoot);
    EXPECT_EQ(m_oRoot.FindChildRec(zCTStrLiteral<char>("B")), m_oRoot.GetChildren()[1]);
    EXPECT_EQ(m_oRoot.FindChildRec(zCTStrLiteral<char>("A1")), m_oRoot.GetChildren()[0]->GetChildren()[0]);
    EXPECT_EQ(m_oRoot.FindChildRec(zCTStrLiteral<char>("ROOT")), nullptr);
    EXPECT_EQ(m_oRoot.FindChildRec(zCTStrLiteral<char>("a1")), nullptr);
    EXPECT_EQ(&m_oRoot.GetChildren()[0]->GetChildren()[1]->GetRoot(), &m_oRoot);

    m_oRoot.OnGameRegister();
    m_oRoot.Build(*m_pDesktop);
    zCUIWindow& rRoot = *m_oRoot.GetWindow();
    EXPECT_EQ(rRoot._FindChildByIdentifierRec(zCTStrLiteral<char>("B")), m_oRoot.GetChildren()[1]->GetWindow());
    EXPECT_EQ(rRoot._FindChildByIdentifierAndTypeRec(zCTStrLiteral<char>("B"), zCUIWindow::MetaClass()),
              m_oRoot.GetChildren()[0]->GetChildren()[1]->GetWindow());
    EXPECT_EQ(m_pDesktop->_FindChildByIdentifierRec(zCTStrLiteral<char>("ROOT")), &rRoot);
    EXPECT_EQ(rRoot._FindChildByIdentifierRec(zCTStrLiteral<char>("ROOT")), nullptr);
}

TEST_F(ElementDesc, AHandlerGoesWhereTheIdentifierSaysAndTheFirstOneStays)
{
    _FillTree(m_oRoot);
    int iFirst = 0;
    int iSecond = 0;
    auto fFirst = [&iFirst](zC2dElementEvent&) { ++iFirst; };
    auto fSecond = [&iSecond](zC2dElementEvent&) { ++iSecond; };
    const zC2dElementDesc::zTCall oFirst = zC2dElementDesc::zTCall::FromFunctor(fFirst);
    const zC2dElementDesc::zTCall oSecond = zC2dElementDesc::zTCall::FromFunctor(fSecond);
    zC2dElementDesc& rA = *m_oRoot.GetChildren()[0];
    zC2dElementDesc& rDeepB = *rA.GetChildren()[1];
    zC2dElementDesc& rB = *m_oRoot.GetChildren()[1];

    m_oRoot.SetCall(oFirst, zCTStrLiteral<char>("B"), false);
    EXPECT_EQ(rDeepB.GetCall(), oFirst);
    EXPECT_EQ(rB.GetCall(), oFirst);
    EXPECT_TRUE(rA.GetCall().IsNull());
    EXPECT_TRUE(m_oRoot.GetCall().IsNull());

    m_oRoot.SetCall(oSecond, zCTStrLiteral<char>(""), true);
    EXPECT_EQ(m_oRoot.GetCall(), oSecond);
    EXPECT_EQ(rA.GetCall(), oSecond);
    EXPECT_EQ(rA.GetChildren()[0]->GetCall(), oSecond);
    EXPECT_EQ(rB.GetCall(), oFirst);
    zC2dElementEvent oEvent(rB, 0.5f, 0.5f);
    rB.GetCall().Call(oEvent);
    EXPECT_EQ(iFirst, 1);
    EXPECT_EQ(oEvent.GetIdentifier(), zCTStrLiteral<char>("B"));
}

TEST_F(ElementDesc, BuiltWindowsAreReboundByIdentifierOrLeftWhereTheyAre)
{
    _FillTree(m_oRoot);
    m_oRoot.GetChildren()[1]->m_oSize = zC2dElemCoord(0.5f, 0.5f);
    m_oRoot.GetChildren()[1]->m_oSize.m_bRelativeToScreen = true;
    m_oRoot.OnGameRegister();
    zCUIWindow* pTree = m_oRoot.BuildInstance(*m_pDesktop, zCIntRect(zCInt2(0, 0), zCInt2(1920, 1080)));
    ASSERT_NE(pTree, nullptr);
    EXPECT_FALSE(m_oRoot.IsBuilt());
    zCUIWindow* pB = pTree->_FindChildByIdentifier(zCTStrLiteral<char>("B"));
    ASSERT_NE(pB, nullptr);
    EXPECT_EQ(pB->GetSize(), zCInt2(960, 540));

    // An extra window between the matching ones is passed over.
    zCUIWindow* pExtra = new zCUIWindow;
    pExtra->SetIdentifier(zCTStrLiteral<char>("EXTRA"));
    pTree->AddChild(*pExtra);
    pTree->RemoveChild(*pB);
    pTree->AddChild(*pB);
    EXPECT_TRUE(m_oRoot.AttachWindowsRec(*pTree));
    m_oRoot.UpdateWindowsRectRec(zCIntRect(zCInt2(0, 0), zCInt2(960, 540)));
    EXPECT_EQ(pB->GetSize(), zCInt2(480, 270));
    m_oRoot.DetachWindowsRec();
    EXPECT_FALSE(m_oRoot.GetChildren()[1]->IsBuilt());

    // Without the last child's window the tree does not match.
    pTree->RemoveChild(*pB);
    EXPECT_FALSE(m_oRoot.AttachWindowsRec(*pTree));
    m_oRoot.DetachWindowsRec();
    zCUIWindow::DestroyAndDelete(pB);
    zCUIWindow::DestroyAndDelete(pTree);
}

TEST_F(ElementDesc, DelayedDestructionWaitsForTheWindowManagersUpdate)
{
    _FillTree(m_oRoot);
    m_oRoot.OnGameRegister();
    m_oRoot.Build(*m_pDesktop);
    m_oRoot.DestroyWindowsRec(true);
    EXPECT_FALSE(m_oRoot.IsBuilt());
    EXPECT_TRUE(m_pDesktop->GetChildren().IsEmpty());
    EXPECT_EQ(m_oMgr.GetDelayedDeletions().GetLength(), 5u);
    m_oMgr.Update(zSTime(0.016f, 0.016f));
    EXPECT_TRUE(m_oMgr.GetDelayedDeletions().IsEmpty());
}

TEST_F(ElementDesc, RegistrationWalksTheTreeAndChecksItsState)
{
    _FillTree(m_oRoot);
    m_oRoot.OnGameRegister();
    EXPECT_TRUE(m_oRoot.GetChildren()[0]->GetChildren()[1]->IsGameRegistered());
    {
        zCExpectAssertions oExpect;
        m_oRoot.OnGameRegister();
        EXPECT_GE(oExpect.Count(), 1u);
    }
    m_oRoot.OnGameUnregister();
    EXPECT_FALSE(m_oRoot.GetChildren()[0]->GetChildren()[1]->IsGameRegistered());
}

TEST(ElementDescStore, ATreeRoundTripsThroughBothFormatsWithItsParents)
{
    zC2dElementDesc oRoot;
    _FillTree(oRoot);
    zC2dElementDesc& rA = *oRoot.GetChildren()[0];
    rA.m_oPosition = zC2dElemCoord(0.25f, 0.75f);
    rA.m_oPosition.m_bRelativeToScreen = true;
    rA.m_oSize = zC2dElemCoord(0.5f, 0.0f);
    rA.m_bWidthFromHeight = true;
    rA.m_oPivot = zC2dElemCoord(0.0f, 1.0f);
    rA.m_bVisible = false;
    rA.m_bClip = true;
    rA.m_fFadeDuration = 0.5f;
    rA.m_fRotation = 0.125f;
    rA.m_sDeferredRenderWindowId = zCTStrLiteral<char>("Layer");
    rA.m_sStyleName = zCTStrLiteral<char>("Style");
    _zRoundTripBothFormats(oRoot,
                           [](zC2dElementDesc& a_rLoaded)
                           {
                               ASSERT_EQ(a_rLoaded.GetChildren().GetLength(), 2u);
                               const zC2dElementDesc& rLoaded = *a_rLoaded.GetChildren()[0];
                               EXPECT_EQ(rLoaded.GetParent(), &a_rLoaded);
                               EXPECT_EQ(rLoaded.GetChildren()[1]->GetParent(), &rLoaded);
                               EXPECT_EQ(rLoaded.GetChildren()[1]->GetIdentifier(), zCTStrLiteral<char>("B"));
                               EXPECT_EQ(rLoaded.m_oPosition.m_fX, 0.25f);
                               EXPECT_TRUE(rLoaded.m_oPosition.m_bRelativeToScreen);
                               EXPECT_EQ(rLoaded.m_oSize.m_fY, 0.0f);
                               EXPECT_TRUE(rLoaded.m_bWidthFromHeight);
                               EXPECT_EQ(rLoaded.m_oPivot.m_fY, 1.0f);
                               EXPECT_FALSE(rLoaded.m_bVisible);
                               EXPECT_TRUE(rLoaded.m_bClip);
                               EXPECT_EQ(rLoaded.m_fFadeDuration, 0.5f);
                               EXPECT_EQ(rLoaded.m_fRotation, 0.125f);
                               EXPECT_EQ(rLoaded.m_sDeferredRenderWindowId, zCTStrLiteral<char>("Layer"));
                               EXPECT_EQ(rLoaded.m_sStyleName, zCTStrLiteral<char>("Style"));
                           });
}

TEST(ElementDescStore, EditionParametersKeepTheirDefaultsAndRoundTrip)
{
    zC2dElementEditionParam oParams;
    EXPECT_EQ(oParams.m_oEditSize1, zCUInt2(1920, 1080));
    EXPECT_EQ(oParams.m_fEditRatio, 0.95f);
    EXPECT_TRUE(oParams.m_bActive);
    oParams.m_oEditSize3 = zCUInt2(1280, 720);
    oParams.m_bEditFlag = true;
    _zRoundTripBothFormats(oParams,
                           [](zC2dElementEditionParam& a_rLoaded)
                           {
                               EXPECT_EQ(a_rLoaded.m_oEditSize3, zCUInt2(1280, 720));
                               EXPECT_TRUE(a_rLoaded.m_bEditFlag);
                           });
}

namespace
{
std::string _SaveText(const zISerializable& a_rObject)
{
    zCMemoryTextStream oStream;
    EXPECT_TRUE(zISerializable::SaveContentToTextStream(a_rObject, oStream).IsSuccess());
    return oStream.m_sBuffer.GetBuffer();
}

// A saved root without children, its version and body replaced.
std::string _RootText(const char* a_szVersion, const std::string& a_sBody)
{
    const std::string sText0 = _SaveText(zC2dElementDesc());
    std::string sText = sText0;
    const std::string sVersion = "[126437069](1.12)";
    sText.replace(sText.find(sVersion), sVersion.size(), std::string("[126437069](") + a_szVersion + ")");
    const size_t uOpen = sText.find("{\n") + 2;
    const size_t uClose = sText.rfind("}");
    return sText.substr(0, uOpen) + a_sBody + sText.substr(uClose);
}

// Empty on success, else the error text (taken off the stack).
std::string _LoadText(zISerializable& a_rObject, const std::string& a_sText)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = a_sText.c_str();
    if (zISerializable::LoadContentFromTextStream(a_rObject, oStream).IsSuccess())
        return std::string();
    const std::string sError = _TakeError();
    return sError.empty() ? std::string("?") : sError;
}
} // namespace

TEST(ElementDescStore, OlderVersionsLoadIntoTodaysMembers)
{
    {
        // Version 5: alignments left and bottom become the pivot, screen flags go.
        zC2dElementDesc oDesc;
        const std::string sBody = "b|=0\nb|=1\nf|=0.25\nf|=0.5\nb|=1\nf|=1\nf|=1\nu|=0\nu|=2\ns|=X\nb|=1\nf|=0\n"
                                  "u|=0\nu|Vector.Length=0\n";
        ASSERT_EQ(_LoadText(oDesc, _RootText("1.5", sBody)), "");
        EXPECT_EQ(oDesc.m_oPivot.m_fX, 0.0f);
        EXPECT_EQ(oDesc.m_oPivot.m_fY, 1.0f);
        EXPECT_FALSE(oDesc.m_oPosition.m_bRelativeToScreen);
        EXPECT_FALSE(oDesc.m_oSize.m_bRelativeToScreen);
        EXPECT_EQ(oDesc.m_oPosition.m_fX, 0.25f);
        EXPECT_EQ(oDesc.GetIdentifier(), zCTStrLiteral<char>("X"));
    }
    {
        // Version 4 has no screen flags at all.
        zC2dElementDesc oDesc;
        const std::string sBody =
            "f|=0.25\nf|=0.5\nf|=1\nf|=1\nu|=1\nu|=1\ns|=X\nb|=0\nf|=0\nu|=0\nu|Vector.Length=0\n";
        ASSERT_EQ(_LoadText(oDesc, _RootText("1.4", sBody)), "");
        EXPECT_FALSE(oDesc.m_bVisible);
        EXPECT_EQ(oDesc.m_oPivot.m_fX, 0.5f);
    }
    // Until version 7 the size's first flag meant "width from height".
    for (const char* szVersion : {"1.7", "1.8"})
    {
        zC2dElementDesc oDesc;
        const std::string sBody = "b|=0\nb|=0\nf|=0.5\nf|=0.5\nb|=0\nb|=1\nb|=0\nf|=1\nf|=1\nb|=0\nb|=0\nf|=0.5\n"
                                  "f|=0.5\ns|=\nb|=1\nb|=0\nf|=0\nu|=0\nu|Vector.Length=0\n";
        ASSERT_EQ(_LoadText(oDesc, _RootText(szVersion, sBody)), "") << szVersion;
        EXPECT_EQ(oDesc.m_bWidthFromHeight, std::string(szVersion) == "1.7") << szVersion;
    }
}

TEST(ElementDescStore, BadDataFailsWithAnErrorLine)
{
    zC2dElementDesc oSaved;
    oSaved.AppendChild(_NewDesc("A"));
    const std::string sText = _SaveText(oSaved);
    std::string sTruncated = sText.substr(0, sText.find("s|=A"));
    std::string sMalformed = sText;
    sMalformed.replace(sMalformed.find("f|=0.5"), 6, "f|=half");
    std::string sTooMany = sText;
    sTooMany.replace(sTooMany.find("u|Vector.Length=1"), 17, "u|Vector.Length=2000000");
    for (std::string* psText : {&sTruncated, &sMalformed, &sTooMany})
    {
        zC2dElementDesc oLoaded;
        const std::string sError = _LoadText(oLoaded, *psText);
        EXPECT_NE(sError.find("Error 0 attribute loading"), std::string::npos) << sError;
    }
    // A child named twice would be deleted twice.
    zC2dElementDesc oTwoChildren;
    oTwoChildren.AppendChild(_NewDesc("A"));
    oTwoChildren.AppendChild(_NewDesc("B"));
    std::string sShared = _SaveText(oTwoChildren);
    ASSERT_NE(sShared.find("Vector[1]=&1"), std::string::npos) << sShared;
    sShared.replace(sShared.find("Vector[1]=&1"), 12, "Vector[1]=&0");
    zC2dElementDesc oShared;
    EXPECT_NE(_LoadText(oShared, sShared).find("Object owned twice or in a cycle"), std::string::npos);
    EXPECT_LE(oShared.GetChildren().GetLength(), 1u);

    // A version from the future is refused, not read by today's layout.
    zC2dElementDesc oFuture;
    EXPECT_NE(_LoadText(oFuture, _RootText("1.13", "b|=0\n")).find("Unknown class version"), std::string::npos);
}
