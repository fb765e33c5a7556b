// The native render window, offscreen (no DISPLAY, the usual test run) and on an
// X11 display (the CTest tests Engine.RenderWindowOnADisplay run these under
// xvfb-run, where no window manager adds a frame).

#include "Engine/zCWinRenderWindowImpl.h"
#include "Kernel/zPlatform.h"
#include "Support/zTestAssert.h"
#include "zEngineTestClasses.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
std::vector<std::string> g_vsBoxes;

zPlatform::zSMessageBoxSelect::EType _RecordBox(const zCTStr<char>& a_rsMessage, const zCTStr<char>&)
{
    g_vsBoxes.emplace_back(a_rsMessage.GetBuffer(), a_rsMessage.GetLength());
    return zPlatform::zSMessageBoxSelect::Yes;
}

bool _HasDisplay()
{
    const char* szDisplay = std::getenv("DISPLAY");
    return szDisplay != nullptr && szDisplay[0] != 0;
}

class RenderWindowImpl : public testing::Test
{
protected:
    void SetUp() override
    {
        g_vsBoxes.clear();
        zPlatform::SetMessageBoxAnswerFunction(&_RecordBox);
    }
    void TearDown() override
    {
        m_oWindow.WinDestroyWindow();
        zPlatform::SetMessageBoxAnswerFunction(nullptr);
    }
    void Create(zInt32 a_iX, zInt32 a_iY, zInt32 a_iWidth, zInt32 a_iHeight, bool a_bFullScreen = false,
                bool a_bChangeMode = false, bool a_bResizable = false)
    {
        m_oWindow.WinCreateWindow(zCTStr<char>("zKrumbsGame"), a_iX, a_iY, a_iWidth, a_iHeight, 0, a_bFullScreen,
                                  a_bChangeMode, zCTStr<char>(""), a_bResizable, false);
    }

    // A window without frame: outer rectangle = client area.
    void ExpectFrameless(const zCInt2& a_ri2Pos, const zCUInt2& a_ru2Size)
    {
        EXPECT_EQ(m_oWindow.GetPixelSize(), a_ru2Size);
        EXPECT_EQ(m_oWindow.GetOuterSize(), a_ru2Size);
        EXPECT_EQ(m_oWindow.GetOuterScreenPos(), a_ri2Pos);
        zCUInt2 u2TopLeft(9, 9);
        zCUInt2 u2BottomRight(9, 9);
        m_oWindow.GetOuterMargins(u2TopLeft, u2BottomRight);
        EXPECT_EQ(u2TopLeft, zCUInt2());
        EXPECT_EQ(u2BottomRight, zCUInt2());
    }

    zCWinRenderWindowImpl m_oWindow;
};

class RenderWindowImplOffscreen : public RenderWindowImpl
{
protected:
    void SetUp() override
    {
        if (_HasDisplay())
            GTEST_SKIP() << "a display is set: the window is not offscreen";
        RenderWindowImpl::SetUp();
    }
};

class RenderWindowImplOnADisplay : public RenderWindowImpl
{
protected:
    void SetUp() override
    {
        if (!_HasDisplay())
            GTEST_SKIP() << "no display (the tests Engine.RenderWindowOnADisplay give one)";
        RenderWindowImpl::SetUp();
        m_pDisplay = static_cast<Display*>(zCWinRenderWindowImpl::GetNativeDisplay());
    }
    Window GetWindow() const { return Window(reinterpret_cast<zPtrInt>(m_oWindow.GetWindowHandle())); }

    Display* m_pDisplay = nullptr;
};
} // namespace

TEST_F(RenderWindowImplOffscreen, IsARectangleOfTheRequestedSizeOnTheVirtualMonitor)
{
    Create(100, 100, 1280, 720);
    ASSERT_NE(m_oWindow.GetWindowHandle(), nullptr);
    EXPECT_TRUE(zCWinRenderWindowImpl::IsOffscreen());
    ExpectFrameless(zCInt2(100, 100), zCUInt2(1280, 720));
    EXPECT_TRUE(m_oWindow.HasFocus());

    zCUInt2 u2Display;
    ASSERT_TRUE(zCWinRenderWindowImpl::GetDisplaySize(zCTStr<char>(""), u2Display));
    EXPECT_EQ(u2Display, zCUInt2(1280, 720));
    EXPECT_FALSE(zCWinRenderWindowImpl::GetDisplaySize(zCTStr<char>("\\\\.\\DISPLAY7"), u2Display));

    m_oWindow.SetPixelSize(zCUInt2(800, 600));
    m_oWindow.SetOuterScreenPos(zCInt2(-5, 7));
    EXPECT_EQ(m_oWindow.GetPixelSize(), zCUInt2(800, 600));
    EXPECT_EQ(m_oWindow.GetOuterScreenPos(), zCInt2(-5, 7));
}

TEST_F(RenderWindowImplOffscreen, AsksSurfacelessEglForRgba8WithDepth16)
{
    Create(0, 0, 64, 32);
    ASSERT_NE(m_oWindow.GetWindowHandle(), nullptr);
    EXPECT_NE(m_oWindow.GetDeviceContext(), nullptr);
    EXPECT_NE(m_oWindow.GetConfig(), nullptr);
    const zSPixelFormatDesc& rDesc = zCWinRenderWindowImpl::GetPixelFormatDesc();
    EXPECT_NE(rDesc.m_iConfigId, 0);
    EXPECT_EQ(rDesc.m_uRedBits, 8);
    EXPECT_EQ(rDesc.m_uAlphaBits, 8);
    EXPECT_GE(rDesc.m_uDepthBits, 16);
    EXPECT_TRUE(m_oWindow.WinDestroyWindow());
    EXPECT_EQ(m_oWindow.GetWindowHandle(), nullptr);
    EXPECT_EQ(m_oWindow.GetDeviceContext(), nullptr);
    EXPECT_FALSE(m_oWindow.WinDestroyWindow());
}

TEST_F(RenderWindowImplOffscreen, FullScreenModesTheMonitorHasAreKeptOthersFallBackToAWindow)
{
    // The virtual monitor's own mode can be set: a pop-up, no box.
    Create(0, 0, 1280, 720, true, true);
    ASSERT_NE(m_oWindow.GetWindowHandle(), nullptr);
    EXPECT_TRUE(m_oWindow.IsFullScreenPopup());
    EXPECT_TRUE(g_vsBoxes.empty());
    m_oWindow.WinDestroyWindow();

    Create(0, 0, 1234, 567, true, true);
    ASSERT_NE(m_oWindow.GetWindowHandle(), nullptr);
    EXPECT_FALSE(m_oWindow.IsFullScreenPopup());
    EXPECT_EQ(m_oWindow.GetPixelSize(), zCUInt2(1234, 567));
    EXPECT_EQ(g_vsBoxes,
              std::vector<std::string>{"The Requested Fullscreen Mode Is Not Supported. Use Windowed Mode Instead."});
}

TEST_F(RenderWindowImplOffscreen, ZeroSizeIsRefusedAndDestroyingTheMainWindowClearsItsHandle)
{
    {
        zCExpectAssertions oAsserts;
        Create(0, 0, 0, 720);
        EXPECT_TRUE(oAsserts.Has("a_iRequiredWidth != 0"));
    }
    EXPECT_EQ(m_oWindow.GetWindowHandle(), nullptr);

    Create(0, 0, 320, 200);
    zWindows::SetMainWindowHandle(m_oWindow.GetWindowHandle());
    zCWinRenderWindowImpl oOther;
    oOther.WinCreateWindow(zCTStr<char>("Other"), 0, 0, 10, 10, 0, false, false, zCTStr<char>(""), true, true);
    EXPECT_TRUE(oOther.HasFocus());
    EXPECT_FALSE(m_oWindow.HasFocus());
    m_oWindow.SetFocus();
    EXPECT_TRUE(m_oWindow.HasFocus());
    EXPECT_NE(oOther.GetWindowHandle(), m_oWindow.GetWindowHandle());
    m_oWindow.WinDestroyWindow();
    EXPECT_EQ(zWindows::GetMainWindowHandle(), nullptr);
}

TEST_F(RenderWindowImplOffscreen, NullCursorRestoresTheArrowAndACursorFileIsReported)
{
    Create(0, 0, 32, 32);
    zPlatform::zCustomCursor oCursor{zCTString<char>("hand.cur")};
    zCEngineLogCapture oLog;
    m_oWindow.SetDefaultCustomCursor(&oCursor);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Error setting windows cursor to hand.cur: "));
    m_oWindow.SetDefaultCustomCursor(nullptr);
    EXPECT_EQ(zCWinRenderWindowImpl::GetDefaultCustomCursor(), nullptr);
}

TEST_F(RenderWindowImplOnADisplay, AWindowedWindowHasTheClassTheTitleAndAnExactClientArea)
{
    Create(100, 100, 1280, 720);
    ASSERT_NE(m_oWindow.GetWindowHandle(), nullptr);
    EXPECT_FALSE(zCWinRenderWindowImpl::IsOffscreen());

    XClassHint oClass = {};
    ASSERT_NE(::XGetClassHint(m_pDisplay, GetWindow(), &oClass), 0);
    EXPECT_STREQ(oClass.res_class, "CorvaneWndClass");
    ::XFree(oClass.res_name);
    ::XFree(oClass.res_class);
    char* szName = nullptr;
    ASSERT_NE(::XFetchName(m_pDisplay, GetWindow(), &szName), 0);
    EXPECT_STREQ(szName, "zKrumbsGame");
    ::XFree(szName);

    XWindowAttributes oAttributes = {};
    ASSERT_NE(::XGetWindowAttributes(m_pDisplay, GetWindow(), &oAttributes), 0);
    EXPECT_EQ(oAttributes.width, 1280);
    EXPECT_EQ(oAttributes.height, 720);
    EXPECT_EQ(oAttributes.map_state, IsViewable);
    // No window manager adds a frame: outer = client.
    ExpectFrameless(zCInt2(100, 100), zCUInt2(1280, 720));
    // Not resizable: the size hints hold the size.
    XSizeHints oHints = {};
    long lSupplied = 0;
    ASSERT_NE(::XGetWMNormalHints(m_pDisplay, GetWindow(), &oHints, &lSupplied), 0);
    EXPECT_EQ(oHints.min_width, 1280);
    EXPECT_EQ(oHints.max_height, 720);

    // The config draws to the window's visual.
    EXPECT_EQ(zCWinRenderWindowImpl::GetPixelFormatDesc().m_iNativeVisualId,
              zInt32(::XVisualIDFromVisual(oAttributes.visual)));

    m_oWindow.SetPixelSize(zCUInt2(1280, 720));
    EXPECT_EQ(m_oWindow.GetPixelSize(), zCUInt2(1280, 720));
    m_oWindow.SetPixelSize(zCUInt2(640, 360));
    EXPECT_EQ(m_oWindow.GetPixelSize(), zCUInt2(640, 360));
    m_oWindow.SetOuterScreenPos(zCInt2(20, 30));
    EXPECT_EQ(m_oWindow.GetOuterScreenPos(), zCInt2(20, 30));

    m_oWindow.SetWindowText(zCTStr<char>("Renamed"));
    ASSERT_NE(::XFetchName(m_pDisplay, GetWindow(), &szName), 0);
    EXPECT_STREQ(szName, "Renamed");
    ::XFree(szName);

    m_oWindow.SetFocus();
    EXPECT_TRUE(m_oWindow.HasFocus());
    m_oWindow.SetMouseCapture(true);
    EXPECT_TRUE(m_oWindow.HasMouseCapture());
    m_oWindow.SetMouseCapture(false);
    EXPECT_FALSE(m_oWindow.HasMouseCapture());
}

TEST_F(RenderWindowImplOnADisplay, FullScreenWithoutModeChangeIsABorderlessPopupAtItsPosition)
{
    zCUInt2 u2Screen;
    ASSERT_TRUE(zCWinRenderWindowImpl::GetDisplaySize(zCTStr<char>(""), u2Screen));
    Create(30, 40, 640, 480, true, false);
    ASSERT_NE(m_oWindow.GetWindowHandle(), nullptr);
    EXPECT_TRUE(m_oWindow.IsFullScreenPopup());
    ExpectFrameless(zCInt2(30, 40), zCUInt2(640, 480));

    // No decorations asked of a window manager.
    const Atom hMotif = ::XInternAtom(m_pDisplay, "_MOTIF_WM_HINTS", False);
    Atom hType = 0;
    int iFormat = 0;
    unsigned long uCount = 0;
    unsigned long uAfter = 0;
    unsigned char* pData = nullptr;
    ASSERT_EQ(::XGetWindowProperty(m_pDisplay, GetWindow(), hMotif, 0, 5, False, hMotif, &hType, &iFormat, &uCount,
                                   &uAfter, &pData),
              Success);
    ASSERT_EQ(uCount, 5u);
    const long* plHints = reinterpret_cast<const long*>(pData);
    EXPECT_EQ(plHints[0], 2);
    EXPECT_EQ(plHints[2], 0);
    ::XFree(pData);

    // The display mode was left alone.
    zCUInt2 u2After;
    ASSERT_TRUE(zCWinRenderWindowImpl::GetDisplaySize(zCTStr<char>(""), u2After));
    EXPECT_EQ(u2After, u2Screen);
    EXPECT_TRUE(g_vsBoxes.empty());
}

TEST_F(RenderWindowImplOnADisplay, AnImpossibleModeChangeIsToldAndGivesAWindow)
{
    Create(0, 0, 1234, 567, true, true, true);
    ASSERT_NE(m_oWindow.GetWindowHandle(), nullptr);
    EXPECT_FALSE(m_oWindow.IsFullScreenPopup());
    EXPECT_EQ(m_oWindow.GetPixelSize(), zCUInt2(1234, 567));
    EXPECT_EQ(g_vsBoxes,
              std::vector<std::string>{"The Requested Fullscreen Mode Is Not Supported. Use Windowed Mode Instead."});
}

TEST_F(RenderWindowImplOnADisplay, AFailedWindowCallAssertsWithTheXErrorText)
{
    Create(0, 0, 64, 64);
    ASSERT_NE(m_oWindow.GetWindowHandle(), nullptr);
    // The window goes behind the object's back.
    ::XDestroyWindow(m_pDisplay, GetWindow());
    ::XSync(m_pDisplay, False);
    zCExpectAssertions oAsserts;
    m_oWindow.GetPixelSize();
    ASSERT_EQ(oAsserts.Count(), 1u);
    EXPECT_TRUE(oAsserts.Has("(bGetClt != 0)"));
    EXPECT_NE(oAsserts[0].m_sWritten.find("BadWindow"), std::string::npos) << oAsserts[0].m_sWritten;
    // Destroying it again is only an X error, which the window layer takes.
    m_oWindow.WinDestroyWindow();
}

TEST_F(RenderWindowImplOnADisplay, AnOwnedWindowIsTransientForTheMainWindowAndResizable)
{
    Create(0, 0, 320, 200);
    zWindows::SetMainWindowHandle(m_oWindow.GetWindowHandle());
    zCWinRenderWindowImpl oOwned;
    oOwned.WinCreateWindow(zCTStr<char>("Tool"), 10, 10, 100, 50, 0, false, false, zCTStr<char>(""), false, true);
    const Window hOwned = Window(reinterpret_cast<zPtrInt>(oOwned.GetWindowHandle()));
    ASSERT_NE(hOwned, 0u);
    Window hOwner = 0;
    ASSERT_NE(::XGetTransientForHint(m_pDisplay, hOwned, &hOwner), 0);
    EXPECT_EQ(hOwner, GetWindow());
    XSizeHints oHints = {};
    long lSupplied = 0;
    ASSERT_NE(::XGetWMNormalHints(m_pDisplay, hOwned, &oHints, &lSupplied), 0);
    EXPECT_EQ(oHints.flags & PMaxSize, 0);
    oOwned.WinDestroyWindow();
    m_oWindow.WinDestroyWindow();
    EXPECT_EQ(zWindows::GetMainWindowHandle(), nullptr);
}
