// The window tree: children are linked in order and owned, attachment is set
// after adding, and broken links are refused.

#include "Support/zTestAssert.h"
#include "Ui/zCUIWindow.h"
#include "Ui/zCUIWindowMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_vEvents;

class zCTestWindow : public zCUIWindow
{
public:
    explicit zCTestWindow(std::string a_sName) : m_sName(std::move(a_sName)) {}
    ~zCTestWindow() override { g_vEvents.push_back(m_sName + ".deleted"); }
    void OnParentChanged() override { g_vEvents.push_back(m_sName + (GetParent() ? ".attached" : ".detached")); }
    void OnResize(const zSUIRect& a_rPrevRect) override
    {
        g_vEvents.push_back(m_sName + ".resized from " + std::to_string(a_rPrevRect.m_iWidth));
    }

    std::string m_sName;
};
} // namespace

TEST(UiWindow, ChildrenAreLinkedInOrderAndDieWithTheirParent)
{
    g_vEvents.clear();
    zCTestWindow* pRoot = new zCTestWindow("root");
    zCTestWindow* pFirst = new zCTestWindow("a");
    zCTestWindow* pSecond = new zCTestWindow("b");
    pFirst->SetAttach(zSUIWindowAttach::All);
    pRoot->AddChild(*pFirst);
    pRoot->AddChild(*pSecond);
    EXPECT_EQ(pFirst->GetAttach(), 0u);
    EXPECT_EQ(&pRoot->GetChildren().GetFirstObject(), pFirst);
    EXPECT_EQ(&pRoot->GetChildren().GetLastObject(), pSecond);
    pSecond->SetIdentifier(zCTStrLiteral<char>("B"));
    EXPECT_EQ(pRoot->_FindChildByIdentifierRec(zCTStrLiteral<char>("B")), pSecond);
    pSecond->SetSize(zCInt2(40, 5));
    pSecond->SetSize(zCInt2(40, 5));
    zCUIWindow::DestroyAndDelete(pRoot);
    EXPECT_EQ(g_vEvents, (std::vector<std::string>{"a.attached", "b.attached", "b.resized from 5", "a.deleted",
                                                   "b.deleted", "root.deleted"}));
}

TEST(UiWindow, BrokenLinksAreRefused)
{
    zCTestWindow* pRoot = new zCTestWindow("root");
    zCTestWindow* pChild = new zCTestWindow("child");
    pRoot->AddChild(*pChild);
    {
        zCExpectAssertions oExpect;
        pRoot->AddChild(*pRoot);
        pRoot->AddChild(*pChild);
        EXPECT_TRUE(oExpect.Has("&a_rWindow != this"));
        EXPECT_TRUE(oExpect.Has("a_rWindow.GetParent() == NULL"));
    }
    EXPECT_EQ(pRoot->GetChildren().GetLength(), 1u);
    pRoot->RemoveChild(*pChild);
    EXPECT_EQ(pChild->GetParent(), nullptr);
    zCUIWindow::DestroyAndDelete(pChild);
    zCUIWindow::DestroyAndDelete(pRoot);
}

TEST(UiWindow, OnlyFadingWindowsUnderADesktopMoveAndADestroyedOneIsForgotten)
{
    zCUIWindowMgr oMgr;
    zCUIWindow& rDesktop = oMgr.CreateDesktop(zCInt2(100, 100));
    zCUIWindow* pShown = new zCUIWindow;
    zCUIWindow* pGone = new zCUIWindow;
    zCUIWindow* pLoose = new zCUIWindow;
    rDesktop.AddChild(*pShown);
    pShown->AddChild(*pGone);
    for (zCUIWindow* pWindow : {pShown, pGone, pLoose})
    {
        pWindow->SetFadeDuration(0.5f);
        pWindow->SetVisible(false, false);
        pWindow->SetVisible(true, true);
    }
    zSTime oTime;
    oTime.m_fDeltaTime = 0.25f;
    oMgr.Update(oTime);
    EXPECT_FLOAT_EQ(pShown->GetFadeLevel(), 0.5f);
    EXPECT_FLOAT_EQ(pGone->GetFadeLevel(), 0.5f);
    EXPECT_EQ(pLoose->GetFadeLevel(), 0.0f); // no desktop above it
    zCUIWindow::DestroyAndDelete(pGone);
    oMgr.Update(oTime);
    EXPECT_EQ(pShown->GetFadeLevel(), 1.0f);
    EXPECT_FALSE(pShown->IsFading());
    pShown->SetVisible(false, true);
    oMgr.Update(oTime);
    oMgr.Update(oTime);
    EXPECT_EQ(pShown->GetFadeLevel(), 0.0f);
    EXPECT_FALSE(pShown->IsVisible());
    zCUIWindow::DestroyAndDelete(pLoose);
}
