// The splash window: the BMP files it reads and refuses, and its window, which is
// an X11 window with a display and a log line without one. The display cases run
// under a virtual X server as the test Kernel.SplashScreenOnADisplay.

#include "Kernel/zCSplashScreen.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"
#include "zPlatformTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
void _Put16(std::string& a_rsOut, zUInt32 a_uVal)
{
    a_rsOut += char(a_uVal & 0xFF);
    a_rsOut += char((a_uVal >> 8) & 0xFF);
}
void _Put32(std::string& a_rsOut, zUInt32 a_uVal)
{
    _Put16(a_rsOut, a_uVal & 0xFFFF);
    _Put16(a_rsOut, a_uVal >> 16);
}

// A BMP of the pixels (0x00RRGGBB, rows from the top) at 8 (palette of the
// pixels' colours), 24 or 32 bits; bottom-up unless a_bTopDown.
std::string _Bmp(zUInt32 a_uWidth, const std::vector<zUInt32>& a_vuPixels, zUInt32 a_uBits, bool a_bTopDown = false)
{
    const zUInt32 uHeight = zUInt32(a_vuPixels.size()) / a_uWidth;
    std::vector<zUInt32> vuPalette;
    if (a_uBits == 8)
        for (const zUInt32 uPixel : a_vuPixels)
            if (std::find(vuPalette.begin(), vuPalette.end(), uPixel) == vuPalette.end())
                vuPalette.push_back(uPixel);
    const zUInt32 uStride = ((a_uWidth * a_uBits + 31) / 32) * 4;
    const zUInt32 uOffset = 54 + zUInt32(vuPalette.size()) * 4;
    std::string sFile = "BM";
    _Put32(sFile, uOffset + uStride * uHeight);
    _Put32(sFile, 0);
    _Put32(sFile, uOffset);
    _Put32(sFile, 40);
    _Put32(sFile, a_uWidth);
    _Put32(sFile, a_bTopDown ? zUInt32(-zInt32(uHeight)) : uHeight);
    _Put16(sFile, 1);
    _Put16(sFile, a_uBits);
    _Put32(sFile, 0);
    _Put32(sFile, uStride * uHeight);
    _Put32(sFile, 2835);
    _Put32(sFile, 2835);
    _Put32(sFile, zUInt32(vuPalette.size()));
    _Put32(sFile, 0);
    for (const zUInt32 uColor : vuPalette)
        _Put32(sFile, uColor);
    for (zUInt32 uRow = 0; uRow < uHeight; ++uRow)
    {
        const zUInt32 uSource = a_bTopDown ? uRow : uHeight - 1 - uRow;
        std::string sRow;
        for (zUInt32 uX = 0; uX < a_uWidth; ++uX)
        {
            const zUInt32 uPixel = a_vuPixels[uSource * a_uWidth + uX];
            if (a_uBits == 8)
                sRow += char(std::find(vuPalette.begin(), vuPalette.end(), uPixel) - vuPalette.begin());
            else
            {
                sRow += char(uPixel & 0xFF);
                sRow += char((uPixel >> 8) & 0xFF);
                sRow += char((uPixel >> 16) & 0xFF);
                if (a_uBits == 32)
                    sRow += char(0xFF);
            }
        }
        sRow.resize(uStride, '\0');
        sFile += sRow;
    }
    return sFile;
}

const std::vector<zUInt32> c_vuPixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000};

class SplashScreen : public zCDiagnosticsTest
{
protected:
    std::string Write(const std::string& a_sName, const std::string& a_sContent)
    {
        const std::string sPath = m_oFolder.Path() + "/" + a_sName;
        std::ofstream(sPath, std::ios::binary) << a_sContent;
        return zEnginePath(sPath);
    }
    void TearDown() override
    {
        g_oSplashScreen.Close();
        zCDiagnosticsTest::TearDown();
    }

    zCScratchFolder m_oFolder;
    zCSplashScreen m_oSplash;
};
} // namespace

TEST_F(SplashScreen, ReadsUncompressedPicturesOfEveryDepthAndRowOrder)
{
    const struct
    {
        zUInt32 m_uBits;
        bool m_bTopDown;
    } aCases[] = {{8, false}, {24, false}, {24, true}, {32, false}};
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(std::to_string(rCase.m_uBits) + (rCase.m_bTopDown ? " top-down" : ""));
        const std::string sPath = Write("splash.bmp", _Bmp(3, c_vuPixels, rCase.m_uBits, rCase.m_bTopDown));
        ASSERT_TRUE(m_oSplash.LoadBitmap(zCTStr<char>(sPath.c_str())).IsSuccess()) << zTakeError();
        ASSERT_TRUE(m_oSplash.HasBitmap());
        EXPECT_EQ(m_oSplash.GetWidth(), 3u);
        EXPECT_EQ(m_oSplash.GetHeight(), 2u);
        for (zUInt32 uIndex = 0; uIndex < 6; ++uIndex)
            EXPECT_EQ(m_oSplash.GetPixel(uIndex % 3, uIndex / 3), c_vuPixels[uIndex]) << uIndex;
    }
}

TEST_F(SplashScreen, AMissingFileIsNoPictureAndABrokenOneIsRefused)
{
    const std::string sGood = Write("good.bmp", _Bmp(3, c_vuPixels, 24));
    ASSERT_TRUE(m_oSplash.LoadBitmap(zCTStr<char>(sGood.c_str())).IsSuccess());
    // A missing file releases the picture read before, without an error.
    const std::string sMissing = zEnginePath(m_oFolder.Path() + "/missing.bmp");
    EXPECT_TRUE(m_oSplash.LoadBitmap(zCTStr<char>(sMissing.c_str())).IsSuccess());
    EXPECT_FALSE(m_oSplash.HasBitmap());

    std::string sTruncated = _Bmp(3, c_vuPixels, 24);
    sTruncated.resize(sTruncated.size() - 4);
    std::string sBadIndex = _Bmp(3, c_vuPixels, 8);
    sBadIndex[sBadIndex.size() - 4] = char(200);
    std::string sCompressed = _Bmp(3, c_vuPixels, 24);
    sCompressed[30] = 1;
    std::string sHuge = _Bmp(3, c_vuPixels, 24);
    sHuge[25] = char(0x7F);
    const struct
    {
        const char* m_szName;
        std::string m_sContent;
        const char* m_szReason;
    } aCases[] = {
        {"text.bmp", "not a picture at all, but long enough to hold a header of fifty-four bytes", "not a BMP file"},
        {"truncated.bmp", sTruncated, "truncated pixel data"},
        {"index.bmp", sBadIndex, "palette index out of range"},
        {"rle.bmp", sCompressed, "compressed or of an unsupported depth"},
        {"huge.bmp", sHuge, "picture size out of range"},
    };
    for (const auto& rCase : aCases)
    {
        ASSERT_TRUE(m_oSplash.LoadBitmap(zCTStr<char>(sGood.c_str())).IsSuccess());
        const std::string sPath = Write(rCase.m_szName, rCase.m_sContent);
        EXPECT_TRUE(m_oSplash.LoadBitmap(zCTStr<char>(sPath.c_str())).IsFailure()) << rCase.m_szName;
        const std::string sError = zTakeError();
        EXPECT_NE(sError.find(rCase.m_szReason), std::string::npos) << sError;
        EXPECT_NE(sError.find(rCase.m_szName), std::string::npos) << sError;
        EXPECT_FALSE(m_oSplash.HasBitmap()) << rCase.m_szName;
    }

    // A pipe where the file should be is refused without waiting for a writer.
    const std::string sFifo = m_oFolder.Path() + "/pipe.bmp";
    ASSERT_EQ(::mkfifo(sFifo.c_str(), 0600), 0);
    EXPECT_TRUE(m_oSplash.LoadBitmap(zCTStr<char>(zEnginePath(sFifo).c_str())).IsFailure());
    EXPECT_NE(zTakeError().find("Invalid argument"), std::string::npos);
}

TEST_F(SplashScreen, WithoutADisplayShowingIsLogged)
{
    const char* szDisplay = std::getenv("DISPLAY");
    const std::string sDisplay = szDisplay != nullptr ? szDisplay : "";
    ::unsetenv("DISPLAY");
    const std::string sPath = Write("splash.bmp", _Bmp(3, c_vuPixels, 32));
    ASSERT_TRUE(m_oSplash.LoadBitmap(zCTStr<char>(sPath.c_str())).IsSuccess());
    zCLogRecorder oRecorder;
    m_oSplash.Show();
    // Nothing to show without a picture.
    zCSplashScreen oEmpty;
    oEmpty.Show();
    if (szDisplay != nullptr)
        ::setenv("DISPLAY", sDisplay.c_str(), 1);
    EXPECT_EQ(m_oSplash.GetWindowHandle(), 0u);
    EXPECT_EQ(oRecorder.Texts(), std::vector<std::string>{"Splash screen of 3 x 2 pixels not shown: no display"});
    m_oSplash.Close();
    EXPECT_FALSE(m_oSplash.HasBitmap());
}

TEST_F(SplashScreen, OnADisplayItIsAFramelessWindowCentredAboveTheOthers)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display (the test Kernel.SplashScreenOnADisplay gives it one)";
    std::vector<zUInt32> vuPixels(40 * 30, 0x336699);
    vuPixels[0] = 0xFF0000;
    const std::string sPath = Write("splash.bmp", _Bmp(40, vuPixels, 24));
    ASSERT_TRUE(g_oSplashScreen.LoadBitmap(zCTStr<char>(sPath.c_str())).IsSuccess());
    g_oSplashScreen.Show();
    const Window hWindow = Window(g_oSplashScreen.GetWindowHandle());
    ASSERT_NE(hWindow, 0u);

    Display* pDisplay = ::XOpenDisplay(nullptr);
    ASSERT_NE(pDisplay, nullptr);
    XWindowAttributes oAttributes;
    ASSERT_NE(::XGetWindowAttributes(pDisplay, hWindow, &oAttributes), 0);
    EXPECT_EQ(oAttributes.width, 40);
    EXPECT_EQ(oAttributes.height, 30);
    EXPECT_TRUE(oAttributes.override_redirect);
    EXPECT_EQ(oAttributes.map_state, IsViewable);
    const int iScreen = DefaultScreen(pDisplay);
    EXPECT_EQ(oAttributes.x, (DisplayWidth(pDisplay, iScreen) - 40) / 2);
    EXPECT_EQ(oAttributes.y, (DisplayHeight(pDisplay, iScreen) - 30) / 2);
    char* szName = nullptr;
    ASSERT_NE(::XFetchName(pDisplay, hWindow, &szName), 0);
    EXPECT_STREQ(szName, "Banner");
    ::XFree(szName);
    // The picture is on the window.
    XImage* pImage = ::XGetImage(pDisplay, hWindow, 0, 0, 40, 30, AllPlanes, ZPixmap);
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(XGetPixel(pImage, 0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(XGetPixel(pImage, 20, 15) & 0xFFFFFF, 0x336699u);
    XDestroyImage(pImage);

    // Showing again makes a new window; closing removes it.
    g_oSplashScreen.Show();
    const Window hSecond = Window(g_oSplashScreen.GetWindowHandle());
    EXPECT_NE(hSecond, 0u);
    g_oSplashScreen.Close();
    EXPECT_EQ(g_oSplashScreen.GetWindowHandle(), 0u);
    EXPECT_FALSE(g_oSplashScreen.HasBitmap());
    ::XSync(pDisplay, False);
    int (*pfPrevious)(Display*, XErrorEvent*) = ::XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    EXPECT_EQ(::XGetWindowAttributes(pDisplay, hSecond, &oAttributes), 0);
    ::XSetErrorHandler(pfPrevious);
    ::XCloseDisplay(pDisplay);
}
