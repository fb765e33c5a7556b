// Menus on the desktop: a menu closes once, with the row chosen or none, and its
// handler reads the choice and the list it was given.

#include "Support/zTestAssert.h"
#include "Ui/zCUIDesktop.h"
#include "Ui/zCUIEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct zSClosedRecorder
{
    void OnClosed(zCUIEvent& a_rEvent)
    {
        const zCUIMenuItem* pItem = a_rEvent.GetMenu().GetChosenItem();
        m_vsChosen.push_back(pItem == nullptr ? std::string("none") : std::string(pItem->m_sText.GetBuffer()));
        m_vpTargets.push_back(a_rEvent.GetMenu().GetTargetList());
    }
    std::vector<std::string> m_vsChosen;
    std::vector<void*> m_vpTargets;
};
} // namespace

TEST(UiMenu, ClosingOnTheDesktopHandsTheChoiceToTheClosedSignalOnce)
{
    zSClosedRecorder oRecorder;
    int iTarget = 0;
    zCUIDesktop oDesktop;
    for (const zUInt uChoice : {zUInt(1), zCUIMenu::c_uNoItem, zUInt(7)})
    {
        zCUIMenu* pMenu = new zCUIMenu();
        pMenu->AddItem(zCTStrLiteral<char>("First"), &iTarget);
        pMenu->AddItem(zCTStrLiteral<char>("Second"));
        pMenu->SetTargetList(&iTarget);
        pMenu->GetClosedSignal().Add(zCTCall1<zCUIEvent&, void>::FromMethod<&zSClosedRecorder::OnClosed>(oRecorder));
        oDesktop.OpenMenu(*pMenu);
        ASSERT_EQ(oDesktop.GetOpenMenus().GetLength(), 1u);
        EXPECT_TRUE(oDesktop.CloseMenu(*pMenu, uChoice));
        EXPECT_TRUE(oDesktop.GetOpenMenus().IsEmpty());
    }
    EXPECT_EQ(oRecorder.m_vsChosen, (std::vector<std::string>{"Second", "none", "none"}));
    EXPECT_EQ(oRecorder.m_vpTargets, (std::vector<void*>{&iTarget, &iTarget, &iTarget}));

    zCUIMenu oNotOpen;
    EXPECT_FALSE(oDesktop.CloseMenu(oNotOpen, 0));
    EXPECT_FALSE(oNotOpen.IsClosed());
    oDesktop.RefreshPropertyView();
    EXPECT_EQ(oDesktop.GetPropertyViewRefreshCount(), 1u);
}
