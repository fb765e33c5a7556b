#pragma once

// The node of the UI tree and the base of every window kind. A window has a
// parent, an ordered list of children that it owns, a rectangle relative to its
// parent's client area, margins between its outer rectangle and its client area,
// visibility and alpha, and a layouter for its children. Windows live on the heap
// and end by Destroy, then deletion (DestroyAndDelete does both).

#include "Kernel/zCTNodeList.h"
#include "Kernel/zCTString.h"
#include "Math/zCInt2.h"
#include "Reflection/zMetaClassDeclaration.h"

class zCTexture;
class zCUIPicture;
class zIUILayouter;
template <class T>
class zCTResourcePtr;

// Position and size of a window, in pixels.
struct zSUIRect
{
    zInt32 m_iX = 0;
    zInt32 m_iY = 0;
    zInt32 m_iWidth = 0;
    zInt32 m_iHeight = 0;

    bool operator==(const zSUIRect&) const = default;
};

// The parent edges a window follows when the parent is resized.
struct zSUIWindowAttach
{
    enum EType : zUInt32
    {
        Top = 1,
        Bottom = 2,
        Left = 4,
        Right = 8,
        All = 15
    };
};

class zCUIWindow : public zCTNodeListNode<zCUIWindow, 0>
{
    zMETA_CLASS(zCUIWindow, zCNullClass, 5771) public :
        // Bits of the flag word.
        enum EFlag : zUInt32
    {
        eFlag_AutoWidth = 1u << 0,
        eFlag_AutoHeight = 1u << 1,
        eFlag_ClipChildren = 1u << 2,
        eFlag_MouseOver = 1u << 3,
        eFlag_Visible = 1u << 4,
        eFlag_Enabled = 1u << 5,
        eFlag_ReceiveMouseEvents = 1u << 6,
        eFlag_TabStop = 1u << 7,
        eFlag_FocusOnClick = 1u << 8,
        eFlag_KeyboardNavigable = 1u << 9
    };

    zCUIWindow() = default;
    zCUIWindow(const zCUIWindow&) = delete;
    zCUIWindow& operator=(const zCUIWindow&) = delete;
    // Destroy must have run.
    virtual ~zCUIWindow();

    // Tears the window and its children down while it is still complete.
    void Destroy();
    // A pointer that holds this window without owning it, emptied when the window
    // is destroyed by whoever destroys it; null for none.
    void _SetDestroyWatch(zCUIWindow** a_ppWatch) { m_ppDestroyWatch = a_ppWatch; }
    static void DestroyAndDelete(zCUIWindow* a_pWindow);

    // Links the child last; the parent owns it from then on.
    void AddChild(zCUIWindow& a_rWindow);
    // Unlinks a child without destroying it.
    void RemoveChild(zCUIWindow& a_rWindow);
    void DestroyChildren();

    zCUIWindow* GetParent() const { return m_pParent; }
    const zCTNodeList<zCUIWindow, 0>& GetChildren() const { return m_lChildren; }

    const zCInt2& GetPosition() const { return m_i2Position; }
    const zCInt2& GetSize() const { return m_i2Size; }
    zSUIRect GetRect() const { return {m_i2Position.m_iX, m_i2Position.m_iY, m_i2Size.m_iX, m_i2Size.m_iY}; }
    const zSUIRect& GetPrevRect() const { return m_oPrevRect; }
    void SetPosition(const zCInt2& a_ri2Position) { m_i2Position = a_ri2Position; }
    // The resize hook runs when the size changes.
    void SetSize(const zCInt2& a_ri2Size);
    // The remembered previous position.
    void SetPrevPosition(const zCInt2& a_ri2Position);
    void SetMargins(zInt32 a_iLeft, zInt32 a_iTop, zInt32 a_iRight, zInt32 a_iBottom);
    zInt32 GetMargin(zUInt a_uIndex) const { return m_ai4Margin[a_uIndex < 4 ? a_uIndex : 0]; }
    // The outer size less the margins.
    zCInt2 GetClientSize() const;

    bool GetFlag(zUInt32 a_uFlag) const { return (m_uFlags & a_uFlag) != 0; }
    void SetFlag(zUInt32 a_uFlag, bool a_bVal) { m_uFlags = a_bVal ? (m_uFlags | a_uFlag) : (m_uFlags & ~a_uFlag); }
    zUInt32 GetFlags() const { return m_uFlags; }
    bool IsVisible() const { return GetFlag(eFlag_Visible); }
    // At once, or over the fade duration when it is not 0: a shown window is
    // visible at once and its fade level climbs to 1, a hidden one stays visible
    // until its fade level reaches 0. The window manager's update moves the fades.
    void SetVisible(bool a_bVisible, bool a_bFade);
    // 0 transparent to 1 opaque, from the fade alone.
    float GetFadeLevel() const { return m_fFadeLevel; }
    bool IsFading() const { return m_fFadeTarget != m_fFadeLevel; }
    // The opacity the window is drawn with: its alpha times its fade level.
    float GetDrawAlpha() const { return m_fAlpha * m_fFadeLevel; }
    // Moves the window's fade by the frame's time; the window manager's update
    // calls it on the fading windows of its desktops.
    void UpdateFade(float a_fDeltaTime);
    void Show() { SetVisible(true, false); }
    void Hide() { SetVisible(false, false); }

    zUInt32 GetAttach() const { return m_eAttach; }
    void SetAttach(zUInt32 a_eAttach) { m_eAttach = a_eAttach; }
    float GetAlpha() const { return m_fAlpha; }
    void SetAlpha(float a_fAlpha) { m_fAlpha = a_fAlpha; }
    // The layer window the window is drawn through; none by default.
    zCUIWindow* GetDeferredRenderWindow() const { return m_pDeferredRenderWindow; }
    void SetDeferredRenderWindow(zCUIWindow* a_pWindow) { m_pDeferredRenderWindow = a_pWindow; }
    float GetRotation() const { return m_fRotation; }
    void SetRotation(float a_fRotation) { m_fRotation = a_fRotation; }
    float GetFadeDuration() const { return m_fFadeDuration; }
    void SetFadeDuration(float a_fDuration) { m_fFadeDuration = a_fDuration; }
    const zCTString<char>& GetTitle() const { return m_sTitle; }
    virtual void SetTitle(const zCTStr<char>& a_sTitle) { m_sTitle = a_sTitle; }
    const zCTString<char>& GetIdentifier() const { return m_sIdentifier; }
    void SetIdentifier(const zCTStr<char>& a_sIdentifier) { m_sIdentifier = a_sIdentifier; }
    zIUILayouter* GetLayouter() const { return m_pLayouter; }
    void SetLayouter(zIUILayouter* a_pLayouter) { m_pLayouter = a_pLayouter; }

    // A new last child showing the texture, of the texture's size when it is installed.
    zCUIPicture& AddPictureChild(const zCTResourcePtr<zCTexture>& a_pTexture);
    // Centres the window in its parent's client area.
    void CenterInParent();
    // The largest size of that width over height that fits the parent's client
    // area, centred there. The ratio must be above 1e-7.
    void FitToParentWithRatio(float a_fRatio);

    // Searches of the children (never the window itself). Identifiers match by
    // length and bytes; a class matches its kind and every class derived from it.
    zCUIWindow* _FindChildByIdentifier(const zCTStr<char>& a_sIdentifier) const;
    // The direct children first, then each child's subtree in order.
    zCUIWindow* _FindChildByIdentifierRec(const zCTStr<char>& a_sIdentifier) const;
    zCUIWindow* _FindChildByIdentifierAndType(const zCTStr<char>& a_sIdentifier, const zIMetaClass& a_rMetaClass) const;
    // Depth-first pre-order: a deeper match under an earlier child wins.
    zCUIWindow* _FindChildByIdentifierAndTypeRec(const zCTStr<char>& a_sIdentifier,
                                                 const zIMetaClass& a_rMetaClass) const;
    zCUIWindow* _FindChildByTypeRec(const zIMetaClass& a_rMetaClass) const;

    // After the window was linked to, or unlinked from, a parent.
    virtual void OnParentChanged() {}
    virtual void OnDestroying() {}
    // The window manager's keyboard focus left or reached the window.
    virtual void OnFocusLost() {}
    virtual void OnFocusGained() {}
    // After the size changed, with the rectangle before.
    virtual void OnResize(const zSUIRect& /*a_rPrevRect*/) {}
    virtual void Draw() {}

private:
    zCTString<char> m_sTitle;
    zCTString<char> m_sIdentifier;
    zIUILayouter* m_pLayouter = nullptr;
    zUInt32 m_eAttach = 0;
    zInt32 m_ai4Margin[4] = {5, 5, 5, 5};
    zUInt32 m_uFlags = eFlag_AutoWidth | eFlag_AutoHeight | eFlag_ClipChildren | eFlag_Visible | eFlag_Enabled |
                       eFlag_ReceiveMouseEvents | eFlag_FocusOnClick;
    float m_fAlpha = 1.0f;
    float m_fFadeDuration = 0.0f;
    float m_fFadeLevel = 1.0f;
    float m_fFadeTarget = 1.0f;
    float m_fRotation = 0.0f;
    zCUIWindow* m_pDeferredRenderWindow = nullptr;
    zCUIWindow** m_ppDestroyWatch = nullptr;
    zCUIWindow* m_pParent = nullptr;
    zCTNodeList<zCUIWindow, 0> m_lChildren;
    zSUIRect m_oPrevRect;
    zCInt2 m_i2Position{0, 0};
    zCInt2 m_i2Size{5, 5};
    bool m_bDestroying = false;
    bool m_bDestroyed = false;
};
