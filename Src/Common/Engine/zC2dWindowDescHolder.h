#pragma once

// The live windows of one game screen built from a window-description level:
// the holder asks the scene's streamer for the level, builds the windows of the
// level's screen under a parent window in a rectangle, keeps the root window,
// finds the windows again by identifier and class, and tears everything down.
// A plain value: its destructor releases nothing, so its owner calls
// DestroyGameUi first.
//
//     zC2dWindowDescHolder oDesc;
//     if (oDesc.CreateGameUiFromLevel(rScene, rrLevel, rParent, oRect))
//     {
//         zCUIWindow* pOk = oDesc.FindChildWindowByIdentifierRec(zCTStrLiteral<char>("OK"));
//         ...
//         oDesc.DestroyGameUi();
//     }

#include "Kernel/zCTStr.h"
#include "Math/zCIntRect.h"

class zC2dElementDesc;
class zCGameScene;
class zCResourceRef;
class zCStreamedGameLevel;
class zCUIWindow;
class zIMetaClass;

class zC2dWindowDescHolder
{
public:
    zC2dWindowDescHolder() = default;
    zC2dWindowDescHolder(const zC2dWindowDescHolder&) = default;
    zC2dWindowDescHolder& operator=(const zC2dWindowDescHolder&) = default;
    virtual ~zC2dWindowDescHolder() = default;

    // Hooks for subclasses that bind their child windows.
    virtual void GameUiCreated(zCUIWindow& /*a_rRootWindow*/) {}
    virtual void GameUiDestroying() {}
    virtual void GameUiVisibilityChanged() {}
    virtual void GameUiRectUpdated() {}

    bool IsCreated() const { return m_pGameScene != nullptr; }
    // False, with an error line reported, when the level does not load; false,
    // with a warning and the level released, when it holds no screen.
    bool CreateGameUiFromLevel(zCGameScene& a_rScene, const zCResourceRef& a_rrLevel, zCUIWindow& a_rParent,
                               const zCIntRect& a_rRect);
    void InitFromRootDesc(zCGameScene& a_rScene, zC2dElementDesc& a_rRootDesc, zCUIWindow& a_rParent,
                          const zCIntRect& a_rRect);
    void InitFromRootWindow(zCGameScene& a_rScene, zCUIWindow& a_rRootWindow);
    // Destroys the windows at once and hands the level back to the streamer.
    void DestroyGameUi();

    // The root window itself is never a result. By identifier: the root's
    // direct children first, then each child's subtree; with a class, depth-first.
    zCUIWindow* FindChildWindowByIdentifierRec(const zCTStr<char>& a_sIdentifier) const;
    zCUIWindow* FindChildWindowByIdentifierAndTypeRec(const zCTStr<char>& a_sIdentifier,
                                                      const zIMetaClass& a_rMetaClass) const;
    zCUIWindow* FindChildWindowByTypeRec(const zIMetaClass& a_rMetaClass) const;
    // The same, asserting that the window exists.
    zCUIWindow& GetChildWindowByIdentifierRec(const zCTStr<char>& a_sIdentifier) const;
    zCUIWindow& GetChildWindowByIdentifierAndTypeRec(const zCTStr<char>& a_sIdentifier,
                                                     const zIMetaClass& a_rMetaClass) const;

    // The level's stream id, or "<no level>".
    zCTStr<char> _GetLevelName() const;
    // With the root window's fade, or at once.
    void SetVisible(bool a_bVisible);
    void SetVisibleImmediately(bool a_bVisible);
    // Places the windows again in the rectangle, when they still match the tree.
    void UpdateWindowsRect(const zCIntRect& a_rRect);
    // Makes the root window its parent's last child, drawn over its siblings.
    void MoveToFront();
    bool IsVisible() const;

    zCGameScene* GetGameScene() const { return m_pGameScene; }
    zCStreamedGameLevel* GetStreamedLevel() const { return m_pStreamedLevel; }
    zC2dElementDesc* GetRootDesc() const { return m_pRootDesc; }
    zCUIWindow* GetRootWindow() const { return m_pRootWindow; }

private:
    void _ReleaseLevel();

    zCGameScene* m_pGameScene = nullptr;
    zCStreamedGameLevel* m_pStreamedLevel = nullptr;
    zC2dElementDesc* m_pRootDesc = nullptr;
    zCUIWindow* m_pRootWindow = nullptr;
};

// A child of the window by identifier (direct children first) that takes the
// keyboard focus unless it has it; null when none has the identifier.
zCUIWindow* SetFocusToChild(zCUIWindow& a_rWindow, const zCTStr<char>& a_sIdentifier);
// "Archive/Stream" or "Archive\Stream" into a level reference; a path without a
// separator leaves the reference empty.
void SetLevelRefFromPath(const zCTStr<char>& a_sPath, zCResourceRef& a_rrLevel);
