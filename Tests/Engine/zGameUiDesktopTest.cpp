// The game UI desktop: the 16:9 main layer, the letterbox bars, and the numbered
// layers that follow the main layer's size.

#include "Engine/zCGameUiDesktop.h"
#include "Kernel/zLog.h"
#include "Support/zTestAssert.h"
#include "Ui/zCUIEventBase.h"
#include "Ui/zCUILayoutWindow.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

namespace
{
struct zSDesktopCase
{
    zInt32 m_iWidth;
    zInt32 m_iHeight;
    zSUIRect m_oMain;
    // Heights of the top and the bottom bar; 0 when there are none.
    zInt32 m_iTopBar;
    zInt32 m_iBottomBar;
};

class zGameUiDesktopTest : public ::testing::TestWithParam<zSDesktopCase>
{
protected:
    void SetUp() override { m_pRoot = new zCUIWindow; }
    void TearDown() override { zCUIWindow::DestroyAndDelete(m_pRoot); }

    zCGameUiDesktop& Attach(zInt32 a_iWidth, zInt32 a_iHeight)
    {
        zCGameUiDesktop* pDesktop = new zCGameUiDesktop;
        pDesktop->SetSize(zCInt2(a_iWidth, a_iHeight));
        m_pRoot->AddChild(*pDesktop);
        return *pDesktop;
    }

    zCUIWindow* m_pRoot = nullptr;
};

TEST_P(zGameUiDesktopTest, TheMainLayerKeepsSixteenByNineBetweenBars)
{
    const zSDesktopCase& rCase = GetParam();
    zCGameUiDesktop& rDesktop = Attach(rCase.m_iWidth, rCase.m_iHeight);
    rDesktop.AddGameUiLayer(3, "HUD");
    EXPECT_EQ(rDesktop.GetMainLayerRect(), rCase.m_oMain);
    EXPECT_EQ(rDesktop.GetTopBar().IsVisible(), rCase.m_iTopBar != 0);
    EXPECT_EQ(rDesktop.GetBottomBar().IsVisible(), rCase.m_iBottomBar != 0);
    if (rCase.m_iTopBar != 0)
    {
        EXPECT_EQ(rDesktop.GetTopBar().GetRect(), (zSUIRect{0, 0, rCase.m_iWidth, rCase.m_iTopBar}));
        EXPECT_EQ(rDesktop.GetBottomBar().GetRect(),
                  (zSUIRect{0, rCase.m_oMain.m_iY + rCase.m_oMain.m_iHeight, rCase.m_iWidth, rCase.m_iBottomBar}));
    }
    const zCUIWindow& rLayer = rDesktop.GetGameUiLayer(3);
    EXPECT_EQ(rLayer.GetRect(), (zSUIRect{0, 0, rCase.m_oMain.m_iWidth, rCase.m_oMain.m_iHeight}));
    EXPECT_EQ(zToStd(rLayer.GetIdentifier()), "HUD");
}

INSTANTIATE_TEST_SUITE_P(Sizes, zGameUiDesktopTest,
                         ::testing::Values(zSDesktopCase{1920, 1080, {0, 0, 1920, 1080}, 0, 0},
                                           zSDesktopCase{1366, 768, {0, 0, 1366, 768}, 0, 0},
                                           zSDesktopCase{1280, 1024, {0, 152, 1280, 720}, 152, 153},
                                           zSDesktopCase{1280, 800, {0, 40, 1280, 720}, 40, 41},
                                           zSDesktopCase{800, 600, {0, 75, 800, 450}, 75, 76}));

TEST_F(zGameUiDesktopTest, GrowingToSixteenByNineHidesTheBarsAndResizesEveryLayer)
{
    zCGameUiDesktop& rDesktop = Attach(1280, 1024);
    rDesktop.AddGameUiLayer(0, "Back");
    rDesktop.AddGameUiLayer(1, "Front");
    zUInt uResizes = 0;
    auto oCount = [&uResizes](zCUIEventBase& a_rEvent)
    {
        EXPECT_NE(dynamic_cast<zCGameUiDesktop*>(&a_rEvent.GetWindow()), nullptr);
        ++uResizes;
    };
    rDesktop.GetResizeSignal().Add(zCTCall1<zCUIEventBase&, void>::FromFunctor(oCount));
    rDesktop.SetSize(zCInt2(1600, 900));
    EXPECT_EQ(uResizes, 1u);
    EXPECT_FALSE(rDesktop.GetTopBar().IsVisible());
    EXPECT_FALSE(rDesktop.GetBottomBar().IsVisible());
    EXPECT_EQ(rDesktop.GetMainLayerRect(), (zSUIRect{0, 0, 1600, 900}));
    for (zInt32 iLayer : {0, 1})
    {
        const zCUIWindow& rLayer = rDesktop.GetGameUiLayer(iLayer);
        EXPECT_EQ(rLayer.GetRect(), (zSUIRect{0, 0, 1600, 900}));
        EXPECT_FALSE(rLayer.GetFlag(zCUIWindow::eFlag_AutoWidth));
        EXPECT_FALSE(rLayer.GetFlag(zCUIWindow::eFlag_AutoHeight));
    }
    // Layers come in registration order under the main layer; the bars after it.
    rDesktop.SetSize(zCInt2(1600, 1200));
    EXPECT_EQ(uResizes, 2u);
    EXPECT_EQ(rDesktop.GetGameUiLayer(0).GetRect(), (zSUIRect{0, 0, 1600, 900}));
    EXPECT_TRUE(rDesktop.GetTopBar().IsVisible());
    EXPECT_EQ(zToStd(rDesktop.GetMainLayer().GetChildren().GetLastObject().GetIdentifier()), "Front");
    EXPECT_EQ(&rDesktop.GetChildren().GetFirstObject(), &rDesktop.GetMainLayer());
}

TEST_F(zGameUiDesktopTest, AnUnknownLayerAnswersTheMainLayerWithAnErrorEachTime)
{
    zCGameUiDesktop& rDesktop = Attach(1920, 1080);
    rDesktop.AddGameUiLayer(2, "Menu");
    zCEngineLogCapture oLog;
    EXPECT_EQ(&rDesktop.GetGameUiLayer(7), &rDesktop.GetMainLayer());
    EXPECT_EQ(&rDesktop.GetGameUiLayer(7), &rDesktop.GetMainLayer());
    ASSERT_EQ(oLog.m_vLines.size(), 2u);
    EXPECT_EQ(oLog.m_vLines[1].m_eLevel, zSLogLevel::Error);
    EXPECT_EQ(oLog.m_vLines[1].m_sText, "Cannot find GameUiLayer with id 7. Return Main Layer");
}
} // namespace
