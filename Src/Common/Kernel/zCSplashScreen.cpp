#include "Kernel/zCSplashScreen.h"

#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Kernel/zWindows.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

// Last: the X11 headers define short macros (None, Bool, Status...).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>

zCSplashScreen g_oSplashScreen;

namespace
{
// A splash picture is a few hundred pixels a side; anything far larger is not one.
constexpr zUInt32 c_uSideMax = 16384;
constexpr zUInt64 c_u64FileSizeMax = 256ull << 20;
// The window's background, the light grey of the system's stock brush.
constexpr unsigned long c_ulBackground = 0xC0C0C0;
// How long a shown window waits for the server to make it visible.
constexpr zInt64 c_i64ExposeWaitMs = 2000;

zUInt16 _U16(const zUInt8* a_pu8Bytes)
{
    return zUInt16(a_pu8Bytes[0] | (a_pu8Bytes[1] << 8));
}
zUInt32 _U32(const zUInt8* a_pu8Bytes)
{
    return zUInt32(a_pu8Bytes[0]) | (zUInt32(a_pu8Bytes[1]) << 8) | (zUInt32(a_pu8Bytes[2]) << 16) |
           (zUInt32(a_pu8Bytes[3]) << 24);
}

// The whole file, never waiting on something that is not a file (a pipe, a
// device). ENOENT when it does not exist.
int _ReadFile(const zCTStr<char>& a_sFileName, zCTVector<zUInt8>& a_rvu8Bytes)
{
    const zCTString<char> sPath = zWindows::_ToSystemPath(a_sFileName);
    const int iFile = ::open(sPath.GetBuffer(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (iFile < 0)
        return errno;
    int iError = 0;
    struct stat oStat;
    if (::fstat(iFile, &oStat) != 0)
        iError = errno;
    else if (!S_ISREG(oStat.st_mode))
        iError = S_ISDIR(oStat.st_mode) ? EISDIR : EINVAL;
    else if (zUInt64(oStat.st_size) > c_u64FileSizeMax)
        iError = EFBIG;
    if (iError == 0)
    {
        a_rvu8Bytes.Resize(zUInt(oStat.st_size));
        zUInt64 u64Read = 0;
        while (iError == 0 && u64Read < a_rvu8Bytes.GetLength())
        {
            const ssize_t iRead = ::read(iFile, a_rvu8Bytes.GetBuffer() + u64Read, a_rvu8Bytes.GetLength() - u64Read);
            if (iRead > 0)
                u64Read += zUInt64(iRead);
            else if (iRead == 0)
                a_rvu8Bytes.Resize(zUInt(u64Read));
            else if (errno != EINTR)
                iError = errno;
        }
    }
    ::close(iFile);
    return iError;
}

// The pixels of an uncompressed BMP, rows from the top; the reason when refused.
const char* _DecodeBmp(const zCTVector<zUInt8>& a_rvu8File, zUInt32& a_ruWidth, zUInt32& a_ruHeight,
                       zCTVector<zUInt32>& a_rvu32Pixels)
{
    const zUInt8* pu8File = a_rvu8File.GetBuffer();
    const zUInt64 u64Size = a_rvu8File.GetLength();
    if (u64Size < 54 || pu8File[0] != 'B' || pu8File[1] != 'M')
        return "not a BMP file";
    const zUInt32 uDataOffset = _U32(pu8File + 10);
    const zUInt32 uHeaderSize = _U32(pu8File + 14);
    const zInt32 iWidth = zInt32(_U32(pu8File + 18));
    const zInt32 iHeight = zInt32(_U32(pu8File + 22));
    const zUInt16 u16BitCount = _U16(pu8File + 28);
    const zUInt32 uCompression = _U32(pu8File + 30);
    if (uHeaderSize < 40 || 14ull + uHeaderSize > u64Size || _U16(pu8File + 26) != 1)
        return "unknown BMP header";
    if (iWidth <= 0 || zUInt32(iWidth) > c_uSideMax || iHeight == 0 || iHeight < -zInt32(c_uSideMax) ||
        iHeight > zInt32(c_uSideMax))
        return "picture size out of range";
    // Uncompressed, or 32 bits a pixel with the usual masks.
    const bool bMasks = uCompression == 3 && u16BitCount == 32;
    if (bMasks)
    {
        const zUInt64 u64Masks = uHeaderSize >= 52 ? 14 + 40 : 14 + uHeaderSize;
        if (u64Masks + 12 > u64Size || _U32(pu8File + u64Masks) != 0x00FF0000u ||
            _U32(pu8File + u64Masks + 4) != 0x0000FF00u || _U32(pu8File + u64Masks + 8) != 0x000000FFu)
            return "unsupported colour masks";
    }
    else if (uCompression != 0 || (u16BitCount != 8 && u16BitCount != 24 && u16BitCount != 32))
        return "compressed or of an unsupported depth";
    const zUInt32 uWidth = zUInt32(iWidth);
    const zUInt32 uHeight = zUInt32(iHeight < 0 ? -iHeight : iHeight);
    const zUInt64 u64Stride = ((zUInt64(uWidth) * u16BitCount + 31) / 32) * 4;
    if (zUInt64(uDataOffset) + u64Stride * uHeight > u64Size)
        return "truncated pixel data";
    zUInt32 auPalette[256] = {};
    zUInt32 uPaletteCount = 0;
    if (u16BitCount == 8)
    {
        const zUInt32 uUsed = _U32(pu8File + 46);
        uPaletteCount = uUsed == 0 || uUsed > 256 ? 256 : uUsed;
        const zUInt64 u64Palette = 14ull + uHeaderSize;
        if (u64Palette + 4ull * uPaletteCount > uDataOffset)
            return "truncated palette";
        for (zUInt32 uIndex = 0; uIndex < uPaletteCount; ++uIndex)
            auPalette[uIndex] = _U32(pu8File + u64Palette + 4 * uIndex) & 0x00FFFFFFu;
    }
    a_rvu32Pixels.Resize(uWidth * uHeight);
    for (zUInt32 uRow = 0; uRow < uHeight; ++uRow)
    {
        // Bottom-up unless the height is negative.
        const zUInt32 uFileRow = iHeight > 0 ? uHeight - 1 - uRow : uRow;
        const zUInt8* pu8Row = pu8File + uDataOffset + u64Stride * uFileRow;
        zUInt32* pu32Out = a_rvu32Pixels.GetBuffer() + zUInt64(uRow) * uWidth;
        for (zUInt32 uX = 0; uX < uWidth; ++uX)
        {
            if (u16BitCount == 8)
            {
                if (pu8Row[uX] >= uPaletteCount)
                    return "palette index out of range";
                pu32Out[uX] = auPalette[pu8Row[uX]];
                continue;
            }
            const zUInt8* pu8Pixel = pu8Row + uX * (u16BitCount / 8);
            pu32Out[uX] = zUInt32(pu8Pixel[0]) | (zUInt32(pu8Pixel[1]) << 8) | (zUInt32(pu8Pixel[2]) << 16);
        }
    }
    a_ruWidth = uWidth;
    a_ruHeight = uHeight;
    return nullptr;
}

zInt64 _GetMonotonicMs()
{
    timespec oTime;
    ::clock_gettime(CLOCK_MONOTONIC, &oTime);
    return zInt64(oTime.tv_sec) * 1000 + oTime.tv_nsec / 1000000;
}
} // namespace

zCSplashScreen::~zCSplashScreen()
{
    Close();
}

zCStatus zCSplashScreen::LoadBitmap(const zCTStr<char>& a_sFileName)
{
    _ReleaseBitmap();
    zCTVector<zUInt8> vu8File;
    const int iError = _ReadFile(a_sFileName, vu8File);
    if (iError == ENOENT || iError == ENOTDIR)
        return zSuccess;
    if (iError != 0)
    {
        zCTString<char> sReason;
        zWindows::AppendErrorText(sReason, iError);
        return _zStartError(zCODE_REF, zCTString<char>("Cannot read splash picture '{0}' : {1}", a_sFileName, sReason));
    }
    if (const char* szRefused = _DecodeBmp(vu8File, m_uWidth, m_uHeight, m_vu32Pixels))
    {
        _ReleaseBitmap();
        return _zStartError(zCODE_REF,
                            zCTString<char>("Cannot read splash picture '{0}' : {1}", a_sFileName, szRefused));
    }
    return zSuccess;
}

void zCSplashScreen::Show()
{
    // Only the window goes: the picture is shown again.
    _DestroyWindow();
    if (!HasBitmap())
        return;
    if (_CreateWindow(m_uWidth, m_uHeight) == 0)
        zLOG_INFO("Splash screen of {0} x {1} pixels not shown: no display", m_uWidth, m_uHeight);
}

void zCSplashScreen::Close()
{
    _DestroyWindow();
    _ReleaseBitmap();
}

void zCSplashScreen::_DestroyWindow()
{
    if (m_u64Window != 0)
        ::XDestroyWindow(static_cast<Display*>(m_pDisplay), Window(m_u64Window));
    if (m_pDisplay != nullptr)
        ::XCloseDisplay(static_cast<Display*>(m_pDisplay));
    m_u64Window = 0;
    m_pDisplay = nullptr;
}

void zCSplashScreen::_ReleaseBitmap()
{
    m_vu32Pixels.Clear();
    m_uWidth = 0;
    m_uHeight = 0;
}

zUInt64 zCSplashScreen::_CreateWindow(zUInt32 a_uWidth, zUInt32 a_uHeight)
{
    // Without a display name nothing is tried: a headless run stays quiet.
    const char* szDisplay = ::getenv("DISPLAY");
    if (szDisplay == nullptr || szDisplay[0] == 0)
        return 0;
    Display* pDisplay = ::XOpenDisplay(nullptr);
    if (pDisplay == nullptr)
        return 0;
    const int iScreen = DefaultScreen(pDisplay);
    // Centred, a picture larger than the screen reaching past its edges alike.
    m_iWindowX = (zInt32(DisplayWidth(pDisplay, iScreen)) - zInt32(a_uWidth)) / 2;
    m_iWindowY = (zInt32(DisplayHeight(pDisplay, iScreen)) - zInt32(a_uHeight)) / 2;
    XSetWindowAttributes oAttributes = {};
    // No frame and above the other windows: no window manager handles it.
    oAttributes.override_redirect = True;
    oAttributes.background_pixel = c_ulBackground;
    oAttributes.event_mask = ExposureMask;
    oAttributes.cursor = ::XCreateFontCursor(pDisplay, XC_watch);
    const Window hWindow = ::XCreateWindow(pDisplay, RootWindow(pDisplay, iScreen), m_iWindowX, m_iWindowY, a_uWidth,
                                           a_uHeight, 0, CopyFromParent, InputOutput, CopyFromParent,
                                           CWOverrideRedirect | CWBackPixel | CWEventMask | CWCursor, &oAttributes);
    if (hWindow == 0)
    {
        ::XCloseDisplay(pDisplay);
        return 0;
    }
    ::XStoreName(pDisplay, hWindow, "Banner");
    XClassHint oClass = {const_cast<char*>("zCSplashScreen"), const_cast<char*>("zCSplashScreen")};
    ::XSetClassHint(pDisplay, hWindow, &oClass);
    ::XMapRaised(pDisplay, hWindow);
    m_pDisplay = pDisplay;
    m_u64Window = zUInt64(hWindow);
    // The picture goes up once the window can be seen; a server that never says
    // so gets it anyway.
    XEvent oEvent;
    const zInt64 i64Until = _GetMonotonicMs() + c_i64ExposeWaitMs;
    while (!::XCheckWindowEvent(pDisplay, hWindow, ExposureMask, &oEvent) && _GetMonotonicMs() < i64Until)
    {
        const timespec oPause = {0, 5000000};
        ::nanosleep(&oPause, nullptr);
    }
    _Draw();
    return m_u64Window;
}

void zCSplashScreen::_Draw() const
{
    Display* pDisplay = static_cast<Display*>(m_pDisplay);
    const int iScreen = DefaultScreen(pDisplay);
    Visual* pVisual = DefaultVisual(pDisplay, iScreen);
    const int iDepth = DefaultDepth(pDisplay, iScreen);
    // The pixels are 0x00RRGGBB words: what a true-colour screen of 24 or 32 bits
    // takes as it is. Other screens keep the grey background.
    if (pVisual->c_class != TrueColor || (iDepth != 24 && iDepth != 32) || pVisual->red_mask != 0xFF0000 ||
        pVisual->green_mask != 0xFF00 || pVisual->blue_mask != 0xFF)
    {
        ::XFlush(pDisplay);
        return;
    }
    XImage* pImage = ::XCreateImage(pDisplay, pVisual, zUInt(iDepth), ZPixmap, 0,
                                    reinterpret_cast<char*>(const_cast<zUInt32*>(m_vu32Pixels.GetBuffer())), m_uWidth,
                                    m_uHeight, 32, int(m_uWidth * 4));
    if (pImage == nullptr)
        return;
    const GC hContext = DefaultGC(pDisplay, iScreen);
    ::XPutImage(pDisplay, Window(m_u64Window), hContext, pImage, 0, 0, 0, 0, m_uWidth, m_uHeight);
    // The pixels stay ours.
    pImage->data = nullptr;
    XDestroyImage(pImage);
    ::XFlush(pDisplay);
}
