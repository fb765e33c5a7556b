#include "Engine/zPlaceUIWindowAtWorldPoint.h"

#include "Basis/zCCamera.h"
#include "Engine/zIEngine.h"
#include "Math/zCVec4.h"
#include "Render/zIRenderWindow.h"
#include "Ui/zCUIWindow.h"

#include <cmath>

namespace
{
// Far enough out to be clamped onto the border whatever the screen.
constexpr float c_fOffScreen = 1e6f;

// Toward zero, within the 32-bit range (a screen of more than 2^31 pixels).
zInt32 _TruncToInt(float a_fVal)
{
    return zInt32(std::fmax(std::fmin(std::trunc(a_fVal), 2147483520.0f), -2147483648.0f));
}
} // namespace

zUInt32 zPlaceUIWindowAtWorldPoint(zCUIWindow& a_rWindow, const zCUIWindow& a_rReference, const zCVec3& a_rv3Point,
                                   const zCCamera& a_rCamera)
{
    zCUInt2 u2Viewport(0, 0);
    if (zIEngine::HasSingle())
        if (const zIRenderWindow* pWindow = zIEngine::GetSingle().GetMainRenderWindow())
            u2Viewport = pWindow->GetClientSize();
    return zPlaceUIWindowAtWorldPoint(a_rWindow, a_rReference, a_rv3Point, a_rCamera, u2Viewport);
}

zUInt32 zPlaceUIWindowAtWorldPoint(zCUIWindow& a_rWindow, const zCUIWindow& a_rReference, const zCVec3& a_rv3Point,
                                   const zCCamera& a_rCamera, const zCUInt2& a_ru2Viewport)
{
    const float fCx = float(a_ru2Viewport.m_uX) / 2.0f;
    const float fCy = float(a_ru2Viewport.m_uY) / 2.0f;
    const float fHw = float(a_rWindow.GetSize().m_iX) / 2.0f;
    const float fHh = float(a_rWindow.GetSize().m_iY) / 2.0f;
    const float fRx = float(a_rReference.GetPosition().m_iX);

    zCMatrix4 m4ViewProjection;
    a_rCamera.ComputeViewProjectionMatrix(a_ru2Viewport, m4ViewProjection);
    const zCVec4 v4Clip =
        m4ViewProjection.TransformVec4(zCVec4(a_rv3Point.m_fX, a_rv3Point.m_fY, a_rv3Point.m_fZ, 1.0f));
    float fNx = 0.0f;
    float fNy = 0.0f;
    if (std::fabs(v4Clip.m_fW) > 1e-12f)
    {
        fNx = v4Clip.m_fX / v4Clip.m_fW;
        fNy = v4Clip.m_fY / v4Clip.m_fW;
        // Behind the camera the projection comes out mirrored.
        if (v4Clip.m_fZ / v4Clip.m_fW > 1.0f)
        {
            fNx = -fNx;
            fNy = -fNy;
        }
    }
    else
    {
        // On the camera plane the point projects to infinity: only its direction
        // from the centre is known, which is all the clamp needs.
        const float fMax = std::fmax(std::fabs(v4Clip.m_fX), std::fabs(v4Clip.m_fY));
        if (fMax > 0.0f)
        {
            fNx = v4Clip.m_fX / fMax * c_fOffScreen;
            fNy = v4Clip.m_fY / fMax * c_fOffScreen;
        }
    }
    if (!std::isfinite(fNx) || !std::isfinite(fNy))
        fNx = fNy = 0.0f;

    zUInt32 uEdge = 0;
    // An empty screen has no room and a window larger than it none either: the
    // limits stop at 0, which puts the window's centre on the screen's.
    const float fLimX = fCx > 0.0f ? std::fmax((fCx - fHw - fRx) / fCx, 0.0f) : 0.0f;
    const float fLimY = fCy > 0.0f ? std::fmax((fCy - fHh) / fCy, 0.0f) : 0.0f;
    const float fAbsX = std::fabs(fNx);
    const float fAbsY = std::fabs(fNy);
    if (fAbsX > fLimX || fAbsY > fLimY)
    {
        float fScale = 0.0f;
        // With no vertical part the point can only leave through a side.
        if (fAbsX * fLimY > fAbsY * fLimX || fAbsY == 0.0f)
        {
            uEdge = fNx < 0.0f ? c_uUIPlaceEdgeLeft : c_uUIPlaceEdgeRight;
            fScale = fLimX / fAbsX;
        }
        else
        {
            uEdge = fNy < 0.0f ? c_uUIPlaceEdgeBottom : c_uUIPlaceEdgeTop;
            fScale = fLimY / fAbsY;
        }
        fNx *= fScale;
        fNy *= fScale;
    }

    const zInt32 iX = zInt32(zInt64(_TruncToInt(fNx * fCx + fCx)) - a_rReference.GetPosition().m_iX - _TruncToInt(fHw));
    const zInt32 iY = zInt32(zInt64(_TruncToInt(fCy - fCy * fNy)) - a_rReference.GetPosition().m_iY - _TruncToInt(fHh));
    a_rWindow.SetPosition(zCInt2(iX, iY));
    a_rWindow.SetPrevPosition(zCInt2(iX, iY));
    return uEdge;
}
