#pragma once

// A layout window that shows a game screen from a window-description level of
// its own: the level is loaded into a private level object, not into a scene,
// and the screen's windows are built under this window. The windows are placed
// again when the window is resized or the menu language ("MNU") changes.

#include "Engine/zCGameLevel.h"
#include "Kernel/zSLanguage.h"
#include "Resource/zCTResourcePtr.h"
#include "Ui/zC2dElementDesc.h"
#include "Ui/zCUILayoutWindow.h"

class zC2dWindowDescGo;
class zCGameStream;

class zC2dWindowDescWindow : public zCUILayoutWindow
{
    zMETA_CLASS(zC2dWindowDescWindow, zCUILayoutWindow, 126709208) public : zC2dWindowDescWindow();
    ~zC2dWindowDescWindow() override;

    // Loads the level and takes its screen object (by name, or the first one).
    zCStatus Load(zCGameStream& a_rStream, const zCTStr<char>& a_sName);
    zCStatus Load(const zCTResourcePtr<zCGameStream>& a_rpStream, const zCTStr<char>& a_sName);
    // Load, then Build; a failure is reported and stopped, and false returned.
    bool LoadAndBuildFromLevel(zCGameStream& a_rStream, const zCTStr<char>& a_sName);
    bool LoadAndBuildFromLevel(const zCTResourcePtr<zCGameStream>& a_rpStream, const zCTStr<char>& a_sName);
    // Builds the screen's windows under this window and listens to "MNU".
    void Build();

    zC2dWindowDescGo* GetGo() const { return m_pGo; }
    bool IsBuilt() const { return m_bBuilt; }
    zC2dElementDesc& GetRootElement();
    const zC2dElementDesc& GetRootElement() const;
    void SetCall(const zC2dElementDesc::zTCall& a_rCall, const zCTStr<char>& a_sElementName, bool a_bRecursive);

    void OnDestroying() override;
    void OnResize(const zSUIRect& a_rPrevRect) override;

private:
    bool _BuildAfterLoad(zCStatus a_oStatus);
    // The windows of the screen go, the tree leaves the game.
    void _TearDown();
    void _OnLanguageChanged(const zCTStr<char>& a_sKind, zSLanguage::EType a_eOld, zSLanguage::EType a_eNew);

    zC2dWindowDescGo* m_pGo = nullptr;
    zCGameLevel m_oLevel;
    bool m_bBuilt = false;
};
