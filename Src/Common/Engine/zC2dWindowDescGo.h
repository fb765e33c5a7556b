#pragma once

// A game screen placed in a level: an object without a place in space that
// carries the root of a screen's element descriptions and builds, places, shows,
// hides and destroys the screen's windows. Visible at game start with auto build
// set, it builds its windows under the first desktop and fades them in over its
// show/hide duration. Data shows and hides the screen or single elements through
// its reflected methods.

#include "Engine/zIImmaterialGo.h"
#include "Ui/zC2dElementDesc.h"
#include "Ui/zC2dElementEditionParam.h"

class zCGameLevel;
class zCUIWindow;

class zC2dWindowDescGo : public zIImmaterialGo
{
    zMETA_CLASS(zC2dWindowDescGo, zIImmaterialGo, 126437803) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zC2dWindowDescGo();
    zC2dWindowDescGo(const zC2dWindowDescGo&) = delete;
    zC2dWindowDescGo& operator=(const zC2dWindowDescGo&) = delete;
    ~zC2dWindowDescGo() override;

    // Class version 5: members added later are read only from data that has them.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Gives the tree this object as its owner, then registers the tree.
    void OnGameRegister() override;
    // Unregisters the tree, then destroys the windows.
    void OnGameUnregister() override;
    void GameStart() override;
    void GameStop() override;
    // Before the scene started only stored; after, builds and shows (auto build)
    // or destroys the windows.
    void SetVisible(bool a_bVal) override;

    // Builds the tree under the parent, placed against the first desktop.
    zCUIWindow& BuildWindow(zCUIWindow& a_rParent);
    // Places the built windows again against the first desktop.
    void ReplaceWindows();
    void SetCall(const zC2dElementDesc::zTCall& a_rCall, const zCTStr<char>& a_sElementName, bool a_bRecursive);
    // At once, children first; nothing when not built.
    void DestroyWindows();
    // Builds under the first desktop and shows, fading over the show/hide duration.
    void BuildAndShow();

    // With an empty name the level's first object of this class; else the object
    // of that name when it is of this kind.
    static zC2dWindowDescGo* FindInLevel(const zCGameLevel& a_rLevel, const zCTStr<char>& a_sName);
    // Finds the object, registers its tree and builds it under the parent.
    static zC2dWindowDescGo* BuildFromLevel(const zCGameLevel& a_rLevel, zCUIWindow& a_rParent,
                                            const zCTStr<char>& a_sName);

    zC2dElementDesc& GetRootElement() { return m_oRootElement; }
    const zC2dElementDesc& GetRootElement() const { return m_oRootElement; }
    zCUIWindow* GetRootWindow() const { return m_oRootElement.GetWindow(); }
    const zC2dElementEditionParam& GetEditionParam() const { return m_oEditionParam; }
    bool GetAutoBuild() const { return m_bAutoBuild; }
    void SetAutoBuild(bool a_bVal) { m_bAutoBuild = a_bVal; }
    float GetShowHideTime() const { return m_fShowHideTime; }
    void SetShowHideTime(float a_fVal) { m_fShowHideTime = a_fVal; }

    // What data calls. The element is found among the root's descendants, direct
    // children first; a name no element has, or an element without a window,
    // does nothing.
    void Sc_Show();
    void Sc_HideRightNow();
    void Sc_Hide();
    void Sc_ShowElement(const char* a_szElementName);
    void Sc_HideElement(const char* a_szElementName);
    void Sc_SetElementText(const char* a_szElementName, const char* a_szTitle);

private:
    zCUIWindow* _FindElementWindow(const char* a_szElementName) const;

    bool m_bAutoBuild = false;
    zC2dElementEditionParam m_oEditionParam;
    zC2dElementDesc m_oRootElement;
    float m_fShowHideTime = 1.0f;
};
