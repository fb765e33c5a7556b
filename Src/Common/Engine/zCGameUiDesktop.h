#pragma once

// The root window of the game UI (menus, HUD, cinematic bars). It keeps a 16:9
// main layer: a window narrower than that letterboxes the main layer with two
// black bars, a wider one is filled by it. Every numbered layer is a full-size
// child of the main layer, drawn in registration order.

#include "Kernel/zCTMap.h"
#include "Kernel/zCTSafeSignal1.h"
#include "Kernel/zCTStr.h"
#include "Kernel/zCTVector.h"
#include "Ui/zCUIWindow.h"

class zCUIDeferredRenderWindow;
class zCUIEventBase;
class zCUILayoutWindow;

class zCGameUiDesktop : public zCUIWindow
{
    zMETA_CLASS(zCGameUiDesktop, zCUIWindow, 262019776) public : struct zSLayer
    {
        zInt32 m_iNumber = 0;
        // Static text: the view is kept, not copied.
        const char* m_szLabel = "";
    };

    zCGameUiDesktop();
    ~zCGameUiDesktop() override;

    // The label must be static text.
    zSLayer AddGameUiLayer(zInt32 a_iNumber, const char* a_szLabel);
    // The main layer, with an error line, when no layer has that number.
    zCUIWindow& GetGameUiLayer(zInt32 a_iNumber) const;
    zSUIRect GetMainLayerRect() const;

    zCUILayoutWindow& GetMainLayer() const { return *m_pMainLayer; }
    zCUIWindow& GetTopBar() const { return *m_pTopBar; }
    zCUIWindow& GetBottomBar() const { return *m_pBottomBar; }
    float GetCurrentRatio() const { return m_fCurrentRatio; }
    zCTCallSafeSignal1<zCUIEventBase&, void>& GetResizeSignal() { return m_oResizeSignal; }

    void OnParentChanged() override;
    void OnResize(const zSUIRect& a_rPrevRect) override;
    // The desktop draws no background of its own.
    void Draw() override {}

private:
    void _Layout(zInt32 a_iWidth, zInt32 a_iHeight);

    float m_fTargetRatio = 16.0f / 9.0f;
    float m_fCurrentRatio = 1.0f;
    zCUILayoutWindow* m_pMainLayer = nullptr;
    zCUIWindow* m_pTopBar = nullptr;
    zCUIWindow* m_pBottomBar = nullptr;
    zCTCallSafeSignal1<zCUIEventBase&, void> m_oResizeSignal;
    zCTMap<zInt32, zCUIDeferredRenderWindow*> m_oLayers;
    zCTVector<zSLayer> m_vLayers;
};
