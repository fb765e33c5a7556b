#pragma once

// The splash window shown while the program starts: a picture read from a BMP
// file, in a window of its size without a frame, above the other windows and
// centred on the screen. With an X11 display (DISPLAY set) it is a real window;
// without one, showing it is only logged. The one instance is g_oSplashScreen.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zStatus.h"

class zCSplashScreen
{
public:
    zCSplashScreen() = default;
    ~zCSplashScreen();
    zCSplashScreen(const zCSplashScreen&) = delete;
    zCSplashScreen& operator=(const zCSplashScreen&) = delete;

    // Reads the picture of an uncompressed BMP file (8-bit palette, 24 or 32
    // bits a pixel), releasing the one read before. A missing file leaves no
    // picture and is no error; a file that is not a readable picture fails with
    // its error line.
    zCStatus LoadBitmap(const zCTStr<char>& a_sFileName);
    // Closes a shown window first. Without a picture there is nothing to show.
    void Show();
    // Closes the window; the picture goes with it.
    void Close();

    bool HasBitmap() const { return m_vu32Pixels.IsNotEmpty(); }
    zUInt32 GetWidth() const { return m_uWidth; }
    zUInt32 GetHeight() const { return m_uHeight; }
    // 0x00RRGGBB, rows from the top.
    zUInt32 GetPixel(zUInt32 a_uX, zUInt32 a_uY) const { return m_vu32Pixels[a_uY * m_uWidth + a_uX]; }
    // The X11 window shown, 0 when none is.
    zUInt64 GetWindowHandle() const { return m_u64Window; }
    // The top-left corner of the shown window on its screen.
    zInt32 GetWindowX() const { return m_iWindowX; }
    zInt32 GetWindowY() const { return m_iWindowY; }

private:
    // The window of that size centred on the screen, mapped and drawn; 0 when no
    // display can be opened or the window cannot be made.
    zUInt64 _CreateWindow(zUInt32 a_uWidth, zUInt32 a_uHeight);
    void _Draw() const;
    void _DestroyWindow();
    void _ReleaseBitmap();

    zUInt32 m_uWidth = 0;
    zUInt32 m_uHeight = 0;
    zCTVector<zUInt32> m_vu32Pixels;
    void* m_pDisplay = nullptr;
    zUInt64 m_u64Window = 0;
    zInt32 m_iWindowX = 0;
    zInt32 m_iWindowY = 0;
};

extern zCSplashScreen g_oSplashScreen;
