#include "Engine/zIEngine.h"

#include "Engine/zIGame.h"
#include "Input/zCInputModule.h"
#include "Kernel/zCScheduler.h"
#include "Kernel/zSystemClock.h"
#include "Kernel/zThread.h"
#include "Math/zCImRenderModule.h"
#include "Render/zIRenderWindow.h"
#include "Resource/zCLibraryManager.h"
#include "Ui/zCUIWindowMgr.h"

#include <cmath>

namespace
{
zSEngineClock g_oEngineClock;

// The mouse keys in the order of the UI's buttons: left, right, middle, back,
// forward (the two side buttons follow the middle one).
constexpr zSInputKey::EType c_aeMouseKeys[zSUIMouseState::_ButtonCount] = {
    zSInputKey::MouseButtonLeft, zSInputKey::MouseButtonRight, zSInputKey::MouseButtonMiddle,
    zSInputKey::EType(zSInputKey::MouseButtonMiddle + 1), zSInputKey::EType(zSInputKey::MouseButtonMiddle + 2)};

zCColor _Blend(const zCColor& a_rLow, const zCColor& a_rHigh, float a_fWeight)
{
    const float fRest = 1.0f - a_fWeight;
    return zCColor(a_rLow.m_fR * fRest + a_rHigh.m_fR * a_fWeight, a_rLow.m_fG * fRest + a_rHigh.m_fG * a_fWeight,
                   a_rLow.m_fB * fRest + a_rHigh.m_fB * a_fWeight, a_rLow.m_fA * fRest + a_rHigh.m_fA * a_fWeight);
}
} // namespace

void zIEngine::_SetClock(const zSEngineClock* a_pClock)
{
    g_oEngineClock = a_pClock != nullptr ? *a_pClock : zSEngineClock();
}

zUInt32 zIEngine::_ReadTimeMs()
{
    return g_oEngineClock.m_pfTimeGetTime != nullptr ? g_oEngineClock.m_pfTimeGetTime() : zSystemClock::TimeGetTime();
}

void zIEngine::_Sleep(zInt64 a_i64Microseconds)
{
    if (g_oEngineClock.m_pfSleep != nullptr)
        g_oEngineClock.m_pfSleep(a_i64Microseconds);
    else
        zThread::LocalSleep(a_i64Microseconds);
}

void zIEngine::MainStep()
{
    zUInt32 uRate = 0;
    if (ms_pfIsApplicationActive != nullptr && !ms_pfIsApplicationActive() && !ms_bRunIfNoFocus)
        uRate = ms_uFpsIfNoFocus;
    else if (m_bSimulateLowFps && m_uLowFps != 0)
        uRate = m_uLowFps;
    const zInt64 i64Period = uRate != 0 ? 1000000 / zInt64(uRate) : 0;

    zInt64 i64CurrTime = zInt64(_ReadTimeMs()) * 1000;
    const zInt64 i64PrevTime = m_i64PrevTime;
    if (!(i64CurrTime >= i64PrevTime)) [[unlikely]]
    {
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("i64CurrTime", i64CurrTime),
                                                   _zASSERT_OPERAND("i64PrevTime", i64PrevTime)};
        zAssertion::_FailWithOperands("(i64CurrTime) >= (i64PrevTime)", "(i64CurrTime) >= (i64PrevTime)", zCODE_REF,
                                      aOperands, 2);
        // A clock gone back gives an empty frame.
        i64CurrTime = i64PrevTime;
    }
    if (i64CurrTime < i64PrevTime + i64Period)
    {
        const zInt64 i64Remainder = i64PrevTime + i64Period - i64CurrTime;
        // The sleep works in milliseconds: one is left as margin.
        if (i64Remainder > 1000)
            _Sleep(i64Remainder - 1000);
        const zInt64 i64Reread = zInt64(_ReadTimeMs()) * 1000;
        if (i64Reread > i64CurrTime)
            i64CurrTime = i64Reread;
    }

    zInt64 i64DeltaTime = i64CurrTime - i64PrevTime;
    if (m_bSlowMode)
        i64DeltaTime /= zInt64(m_uSlowModeDivisor != 0 ? m_uSlowModeDivisor : 1);
    const zInt64 i64ClampedDeltaTime = i64DeltaTime < c_i64MaxDeltaTime ? i64DeltaTime : c_i64MaxDeltaTime;
    const zInt64 i64PrevTimeClamp = m_i64GameTime;
    if (!(i64PrevTimeClamp < zCt::i64Max - i64ClampedDeltaTime)) [[unlikely]]
    {
        zAssertion::_Fail("(i64PrevTimeClamp) < (zCt::i64Max - i64ClampedDeltaTime)",
                          "(i64PrevTimeClamp) < (zCt::i64Max - i64ClampedDeltaTime)", zCODE_REF);
        return;
    }
    m_i64PrevTime = i64CurrTime;
    m_i64GameTime += i64ClampedDeltaTime;
    _RunFrame(zSTime(float(i64ClampedDeltaTime) * 1e-6f, m_fTotalTime));
}

void zIEngine::_RunFrame(const zSTime& a_rTime)
{
    const float fDeltaTime = a_rTime.m_fDeltaTime;
    const zInt64 i64Elapsed = m_i64PrevTime - m_i64FpsSampleTime;
    if (i64Elapsed >= c_i64FpsSamplePeriod)
    {
        // Hundredths, truncated: the product needs 64 bits beyond 42 frames.
        m_fFps = float(zInt64(m_uFpsFrameCount) * 100000000 / i64Elapsed) * 0.01f;
        m_i64FpsSampleTime = m_i64PrevTime;
        m_uFpsFrameCount = 0;
        _UpdateFpsWatermark();
    }
    ++m_uFpsFrameCount;
    m_fLastDeltaTime = fDeltaTime;
    m_fTotalTime += fDeltaTime;
    const zSTime oTime(fDeltaTime, m_fTotalTime);

    if (zCMainScheduler::HasSingle())
        zCMainScheduler::GetSingle().Run(oTime);
    if (!Update(oTime))
        _Close(true);
    if (zCLibraryManager::HasSingle())
        zCLibraryManager::GetSingle().Update();

    m_fPulsePhase = std::fmod(0.5f * fDeltaTime + m_fPulsePhase, 1.0f);
    float fWeight = 0.6f + 0.4f * std::sin(3.14159265f * m_fPulsePhase);
    fWeight = fWeight < 0.0f ? 0.0f : (fWeight > 1.0f ? 1.0f : fWeight);
    ms_oPulsingErrorColor = _Blend(zCColor(0.5f, 0.0f, 0.0f, 1.0f), zCColor(1.0f, 0.0f, 0.0f, 1.0f), fWeight);
    ms_oPulsingWarningColor = _Blend(zCColor(0.6f, 0.6f, 0.0f, 1.0f), zCColor(1.0f, 1.0f, 0.0f, 1.0f), fWeight);

    m_oWatermarkCheats.SetText(m_oInternalSettings.m_bCheatsAllowed ? zCTStrLiteral<char>("Cheats ON")
                                                                    : zCTStrLiteral<char>("Cheats OFF"));
}

bool zIEngine::Update(const zSTime& a_rTime)
{
    if (m_pMainRenderWindow != nullptr && zCInputModule::HasSingle())
    {
        // A hidden cursor (mode 2) without the mouse lock: the mouse goes just
        // outside the client area, so that no UI element is under it.
        if (!zCInputModule::IsMouseLocked() && zPlatform::GetCursorHidden() == 2)
        {
            const zCUInt2& ru2Client = m_pMainRenderWindow->GetClientSize();
            m_pMainRenderWindow->SetMousePos(zCInt2(zInt32(ru2Client.m_uX), zInt32(ru2Client.m_uY)));
        }
        const zCInt2& ri2Pos = m_pMainRenderWindow->GetMousePos();
        const zCUInt2& ru2Size = m_pMainRenderWindow->GetClientSize();
        zCInputModule::GetSingle().UpdateMouse(zCVec2(float(ri2Pos.m_iX), float(ri2Pos.m_iY)),
                                               zCVec2(float(ru2Size.m_uX), float(ru2Size.m_uY)));
    }
    for (zUInt uIndex = 0; uIndex < m_vpRenderWindows.GetLength(); ++uIndex)
        m_vpRenderWindows[uIndex]->UpdateMouseDelta();
    if (zCImRenderModule::HasSingle())
        zCImRenderModule::GetSingle().Update(a_rTime);
    _DispatchUiInput(a_rTime);

    if (m_pMainGame == nullptr)
        return true;
    if (!m_pMainGame->IsRunning())
        return false;
    return m_pMainGame->Update(a_rTime);
}

void zIEngine::_DispatchUiInput(const zSTime& a_rTime)
{
    if (m_pWindowMgr != nullptr)
        m_pWindowMgr->Update(a_rTime);

    zSUIMouseState oMouse;
    const bool bInput = zCInputModule::HasSingle();
    if (bInput)
    {
        for (zUInt uButton = 0; uButton < zSUIMouseState::_ButtonCount; ++uButton)
        {
            const bool bHeld = zCInputModule::GetKeyState(c_aeMouseKeys[uButton]).IsPressed();
            oMouse.m_abHeld[uButton] = bHeld;
            oMouse.m_abJustPressed[uButton] = bHeld && !m_abPrevMouseHeld[uButton];
            oMouse.m_abJustReleased[uButton] = !bHeld && m_abPrevMouseHeld[uButton];
            m_abPrevMouseHeld[uButton] = bHeld;
        }
        oMouse.m_bLeftDoubleClick = zCInputModule::GetKeyState(zSInputKey::MouseButtonDoubleLeft).IsJustStroke();
        oMouse.m_bRightDoubleClick = zCInputModule::GetKeyState(zSInputKey::MouseButtonDoubleRight).IsJustStroke();
        if (zCInputModule::GetKeyState(zSInputKey::MouseWheelUp).IsPressed())
            oMouse.m_iWheel = 1;
        else if (zCInputModule::GetKeyState(zSInputKey::MouseWheelDown).IsPressed())
            oMouse.m_iWheel = -1;
    }

    m_bDispatchingInput = true;
    for (zUInt uIndex = 0; uIndex < m_vpRenderWindows.GetLength(); ++uIndex)
    {
        zIRenderWindow& rWnd = *m_vpRenderWindows[uIndex];
        if (!rWnd.HasKeyboardFocus() || m_pWindowMgr == nullptr)
            continue;
        const zCInt2& ri2Pos = rWnd.GetMousePos();
        const zCUInt2& ru2Size = rWnd.GetClientSize();
        const bool bInside = ri2Pos.m_iX > 0 && ri2Pos.m_iY > 0 && zInt64(ri2Pos.m_iX) < zInt64(ru2Size.m_uX) &&
                             zInt64(ri2Pos.m_iY) < zInt64(ru2Size.m_uY);
        if (rWnd.GetReceiveMouseOutside() || bInside)
            m_pWindowMgr->_InjectMouseInformation(rWnd.GetUiRoot(), ri2Pos, oMouse);
    }
    m_bDispatchingInput = false;

    if (m_pWindowMgr != nullptr)
    {
        for (zUInt uIndex = 0; uIndex < m_vcTypedChars.GetLength(); ++uIndex)
            m_pWindowMgr->_InjectCharEvent(zUInt32(m_vcTypedChars[uIndex]), m_vcTypedChars[uIndex]);
        for (zUInt uIndex = 0; uIndex < m_vuPendingKeyCodes.GetLength(); ++uIndex)
            m_pWindowMgr->_InjectCharEvent(m_vuPendingKeyCodes[uIndex], 0);
        if (bInput)
            for (zUInt32 uKey = 0; uKey < zSInputKey::_Count; ++uKey)
            {
                if (uKey == zSInputKey::MouseButtonLeft)
                    continue;
                const zCInputKeyState& rState = zCInputModule::GetKeyState(zSInputKey::EType(uKey));
                if (!rState.IsScannable() || rState.IsEatenThisFrame())
                    continue;
                if (rState.IsJustStroke())
                    m_pWindowMgr->_InjectKeyEvent(uKey, true);
                else if (rState.IsJustReleased())
                    m_pWindowMgr->_InjectKeyEvent(uKey, false);
            }
    }
    m_vcTypedChars.Clear();
    m_vuPendingKeyCodes.Clear();

    const zCTVector<zIRenderWindow*> vpToDelete(m_vpRenderWindowsToDelete);
    m_vpRenderWindowsToDelete.Clear();
    for (zUInt uIndex = 0; uIndex < vpToDelete.GetLength(); ++uIndex)
        _DestroyRenderWindow(*vpToDelete[uIndex]);
}
