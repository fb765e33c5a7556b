// The OpenGL engine's main render window: offscreen (the usual test run) and on
// an X11 display (the CTest test GlEngine.MainWindowOnADisplay runs those under
// xvfb-run, on a 1920 x 1080 screen without window manager).

#include "GlEngine/zCGlRenderWindow.h"
#include "GlEngine/zGlEngine.h"
#include "Support/zTestAssert.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
bool _HasDisplay()
{
    const char* szDisplay = std::getenv("DISPLAY");
    return szDisplay != nullptr && szDisplay[0] != 0;
}

class GlEngineMainWindow : public testing::Test
{
protected:
    void SetUp() override { m_oEngine.SetName(zCTStr<char>("zKrumbsGame")); }
    void TearDown() override
    {
        // Without the engine's shutdown: the windows go by hand.
        while (m_oEngine.m_vpRenderWindows.IsNotEmpty())
        {
            zIRenderWindow* pWindow = m_oEngine.m_vpRenderWindows[m_oEngine.m_vpRenderWindows.GetLength() - 1];
            m_oEngine.m_vpRenderWindows.Remove(pWindow);
            m_oEngine.DestroyPlatformRenderWindow(*pWindow);
        }
        m_oEngine.m_pMainRenderWindow = nullptr;
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    }
    zCGlRenderWindow& Main() { return *static_cast<zCGlRenderWindow*>(m_oEngine.GetMainRenderWindow()); }

    zGlEngine m_oEngine;
};

class GlEngineMainWindowOffscreen : public GlEngineMainWindow
{
protected:
    void SetUp() override
    {
        if (_HasDisplay())
            GTEST_SKIP() << "a display is set: the window is not offscreen";
        GlEngineMainWindow::SetUp();
    }
};

class GlEngineMainWindowOnADisplay : public GlEngineMainWindow
{
protected:
    void SetUp() override
    {
        if (!_HasDisplay())
            GTEST_SKIP() << "no display (the test GlEngine.MainWindowOnADisplay gives one)";
        GlEngineMainWindow::SetUp();
    }
};
} // namespace

TEST_F(GlEngineMainWindowOffscreen, ANullSizeIsTheVirtualMonitorsAndTheWindowTakesTheEngineName)
{
    m_oEngine.OnInitializeGraphics();
    ASSERT_NE(m_oEngine.GetMainRenderWindow(), nullptr);
    EXPECT_EQ(m_oEngine.GetRenderWindowCount(), 1u);
    EXPECT_EQ(Main().GetClientSize(), zCUInt2(1280, 720));
    EXPECT_EQ(Main().GetImpl().GetOuterScreenPos(), zCInt2(0, 0));
    EXPECT_EQ(std::string(Main().GetImpl().GetWindowText().GetBuffer()), "zKrumbsGame");
    EXPECT_EQ(zWindows::GetMainWindowHandle(), Main().GetNativeHandle());
    EXPECT_EQ(m_oEngine.GetMainWindowHandle(), Main().GetNativeHandle());
    EXPECT_TRUE(Main().HasKeyboardFocus());
    EXPECT_TRUE(zCGlRenderWindow::IsApplicationActive());

    // A second, smaller window is centred on the monitor and owned by the main one.
    zIRenderWindow* pTool = m_oEngine.AddRenderWindow(nullptr, zCUInt2(640, 360), false, zCTStr<char>(""), true, true);
    ASSERT_NE(pTool, nullptr);
    EXPECT_EQ(static_cast<zCGlRenderWindow*>(pTool)->GetImpl().GetOuterScreenPos(), zCInt2(320, 180));
    EXPECT_EQ(m_oEngine.FindRenderWindow(pTool->GetNativeHandle()), pTool);
}

TEST_F(GlEngineMainWindowOffscreen, SigtermBecomesTheMainWindowsCloseRequestAndStopsTheEngine)
{
    m_oEngine.OnInitializeGraphics();
    ASSERT_NE(m_oEngine.GetMainRenderWindow(), nullptr);
    m_oEngine._PumpMessages();
    EXPECT_FALSE(Main().IsCloseRequested());
    std::raise(SIGTERM);
    m_oEngine._PumpMessages();
    EXPECT_FALSE(m_oEngine.Update(zSTime()));
}

TEST_F(GlEngineMainWindowOnADisplay, IsACorvaneWndClassWindowTitledWithTheEngineName)
{
    m_oEngine.m_u2MainWindowSize = zCUInt2(1280, 720);
    m_oEngine.OnInitializeGraphics();
    ASSERT_NE(m_oEngine.GetMainRenderWindow(), nullptr);
    Display* pDisplay = static_cast<Display*>(zCWinRenderWindowImpl::GetNativeDisplay());
    const Window hWindow = Window(reinterpret_cast<zPtrInt>(Main().GetNativeHandle()));
    XClassHint oClass = {};
    ASSERT_NE(::XGetClassHint(pDisplay, hWindow, &oClass), 0);
    EXPECT_STREQ(oClass.res_class, "CorvaneWndClass");
    ::XFree(oClass.res_name);
    ::XFree(oClass.res_class);
    char* szName = nullptr;
    ASSERT_NE(::XFetchName(pDisplay, hWindow, &szName), 0);
    EXPECT_STREQ(szName, "zKrumbsGame");
    ::XFree(szName);
    // Centred on the 1920 x 1080 screen, with its exact client size.
    EXPECT_EQ(Main().GetImpl().GetOuterScreenPos(), zCInt2(320, 180));
    m_oEngine._PumpMessages();
    EXPECT_EQ(Main().GetClientSize(), zCUInt2(1280, 720));
    EXPECT_TRUE(Main().HasKeyboardFocus());

    // The close button of the window manager.
    XEvent oEvent = {};
    oEvent.xclient.type = ClientMessage;
    oEvent.xclient.window = hWindow;
    oEvent.xclient.message_type = ::XInternAtom(pDisplay, "WM_PROTOCOLS", False);
    oEvent.xclient.format = 32;
    oEvent.xclient.data.l[0] = long(::XInternAtom(pDisplay, "WM_DELETE_WINDOW", False));
    ::XSendEvent(pDisplay, hWindow, False, NoEventMask, &oEvent);
    ::XSync(pDisplay, False);
    m_oEngine._PumpMessages();
    EXPECT_FALSE(m_oEngine.Update(zSTime()));
}

TEST_F(GlEngineMainWindowOnADisplay, ANullSizeCoversTheScreen)
{
    m_oEngine.OnInitializeGraphics();
    ASSERT_NE(m_oEngine.GetMainRenderWindow(), nullptr);
    EXPECT_EQ(Main().GetClientSize(), zCUInt2(1920, 1080));
    EXPECT_EQ(Main().GetImpl().GetOuterScreenPos(), zCInt2(0, 0));
}
