#pragma once

// The description of one 2D element of a game screen, and through its children
// of a whole screen: where the element sits as ratios of its parent, its
// identifier, whether it starts visible, its fade. Building the tree creates one
// UI window per description under a parent window, parents before children;
// placing the windows is a separate pass from the root with the screen
// rectangle, run after a build and whenever the screen changes. The description
// owns its children, never its windows: the window tree does.
//
//     zC2dElementDesc oRoot;                          // or loaded from a level
//     oRoot.AppendChild(new zC2dElementDesc);
//     oRoot.OnGameRegister();
//     oRoot.Build(rParentWindow);
//     oRoot.UpdateWindowsRectRec(zC2dElementDesc::GetDesktopRect());
//     ...
//     oRoot.DestroyWindowsRec(false);
//     oRoot.OnGameUnregister();

#include "Kernel/zCTCall1.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zSTime.h"
#include "Math/zCIntRect.h"
#include "Serialization/zISerializable.h"
#include "Ui/zC2dElemCoord.h"

class zC2dElementDesc;
class zCUIWindow;
class zIGoPtrOwner;

// What an element hands its handler: the description that raised the event and
// the click's place as ratios of the window's size.
class zC2dElementEvent
{
public:
    zC2dElementEvent(zC2dElementDesc& a_rDesc, float a_fX, float a_fY) : m_pDesc(&a_rDesc), m_fX(a_fX), m_fY(a_fY) {}

    const zCTString<char>& GetIdentifier() const;

    zC2dElementDesc* m_pDesc;
    float m_fX;
    float m_fY;
};

class zC2dElementDesc : public zISerializable
{
    zMETA_CLASS(zC2dElementDesc, zISerializable, 0x78946CD) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    using zTCall = zCTCall1<zC2dElementEvent&, void>;

    zC2dElementDesc();
    // A tree shares nothing: a copy would own the same children twice.
    zC2dElementDesc(const zC2dElementDesc&) = delete;
    zC2dElementDesc& operator=(const zC2dElementDesc&) = delete;
    // Neither registered nor built any more; deletes the children.
    ~zC2dElementDesc() override;

    // The rectangle the screens are placed in: the first desktop's; empty
    // without a window manager or desktop.
    static zCIntRect GetDesktopRect();

    // Minor versions gate the members added later; saving writes the newest form.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Gives the direct children their parent.
    void OnPostLoad(zISerializerPostLoad& a_rSerializer) override;
    bool GetHasPostLoad() const override { return true; }
    // The identifier, else the class label, else the class name.
    void GetDebugName(zCTString<char>& a_rsOut) const override;

    // Children before the own flag; asserts the previous state.
    virtual void OnGameRegister();
    // The own flag before the children.
    virtual void OnGameUnregister();
    // Width over height of the element's natural shape.
    virtual float GetAutoSizeRatio(const zCIntRect& a_rParentRect, zInt32 a_iLength) const;
    // After an editor changed a stored member.
    virtual void OnEdited();
    // Creates the element's window under the parent; the base makes a plain
    // container that takes no mouse input.
    virtual zCUIWindow& Create2dElement(zCUIWindow& a_rParent);
    // Where the children's windows go.
    virtual zCUIWindow& GetChildRootWindow() const;
    virtual zInt32 AutoComputeWidth(const zCIntRect& a_rParentRect, zInt32 a_iHeight) const;
    virtual zInt32 AutoComputeHeight(const zCIntRect& a_rParentRect, zInt32 a_iWidth) const;
    // Places the own window in its parent window against the screen rectangle.
    virtual void UpdateWindowsRect(const zCIntRect& a_rScreenRect);

    // Tree.
    zC2dElementDesc* GetParent() const { return m_pParent; }
    const zCTVector<zC2dElementDesc*>& GetChildren() const { return m_vpChildren; }
    // Takes the description as the last child.
    void AppendChild(zC2dElementDesc* a_pChild);
    // A new registered last child of that class (derived from this one's).
    zC2dElementDesc* NewChild(const zIMetaClass& a_rMetaClass);
    zC2dElementDesc& GetRoot();
    // The first direct child of that identifier.
    zC2dElementDesc* FindChild(const zCTStr<char>& a_sIdentifier) const;
    // The direct children first, then each child's subtree in order.
    zC2dElementDesc* FindChildRec(const zCTStr<char>& a_sIdentifier) const;

    bool IsBuilt() const { return m_pWindow != nullptr; }
    bool IsGameRegistered() const { return m_bGameRegistered; }
    zCUIWindow* GetWindow() const { return m_pWindow; }
    const zCTString<char>& GetIdentifier() const { return m_sIdentifier; }
    void SetIdentifier(const zCTStr<char>& a_sIdentifier) { m_sIdentifier = a_sIdentifier; }
    zIGoPtrOwner* GetOwner() const { return m_pOwner; }
    // On the whole subtree.
    void SetOwner(zIGoPtrOwner* a_pOwner);

    // Windows. Building does not place them: UpdateWindowsRectRec does.
    void Build(zCUIWindow& a_rParent);
    // A placed window tree that the description does not keep; the caller owns it.
    zCUIWindow* BuildInstance(zCUIWindow& a_rParent, const zCIntRect& a_rScreenRect);
    // The same, after destroying the windows the description still holds.
    zCUIWindow* RebuildWindows(zCUIWindow& a_rParent, const zCIntRect& a_rScreenRect)
    {
        return BuildInstance(a_rParent, a_rScreenRect);
    }
    void UpdateWindowsRectRec(const zCIntRect& a_rScreenRect);
    // Places the subtree against the desktop; the time is not used.
    void Update(const zSTime& a_rTime);
    // Binds a window tree built earlier from these descriptions, pairing windows
    // with descriptions by identifier; false when a description found none.
    bool AttachWindowsRec(zCUIWindow& a_rWindow);
    // Forgets the windows without touching them.
    void DetachWindowsRec();
    // Children first; at once, or at the end of the window manager's frame.
    void DestroyWindowsRec(bool a_bDelayed);

    // On the elements of that identifier, or with an empty one (or the own) on
    // this one and, when recursive, on every descendant without a handler yet.
    void SetCall(const zTCall& a_rCall, const zCTStr<char>& a_sIdentifier, bool a_bRecursive);
    const zTCall& GetCall() const { return m_oCall; }

    // Placement.
    zCIntRect ComputeRect(const zCIntRect& a_rScreenRect, const zCIntRect& a_rParentRect) const;
    // Each stores one value, then a built tree is placed again.
    void SetPositionX(float a_fVal) { _SetAndReplace(m_oPosition.m_fX, a_fVal); }
    void SetPositionY(float a_fVal) { _SetAndReplace(m_oPosition.m_fY, a_fVal); }
    void SetSizeX(float a_fVal) { _SetAndReplace(m_oSize.m_fX, a_fVal); }
    void SetSizeY(float a_fVal) { _SetAndReplace(m_oSize.m_fY, a_fVal); }
    void SetPivotX(float a_fVal) { _SetAndReplace(m_oPivot.m_fX, a_fVal); }
    void SetPivotY(float a_fVal) { _SetAndReplace(m_oPivot.m_fY, a_fVal); }
    void SetRotation(float a_fVal) { _SetAndReplace(m_fRotation, a_fVal); }
    // Places a built subtree again against the desktop; an unbuilt one stays as is.
    void _ReplaceAfterChange();

    zC2dElemCoord m_oPosition{0.5f, 0.5f};
    zC2dElemCoord m_oSize{1.0f, 1.0f};
    bool m_bWidthFromHeight = false;
    zC2dElemCoord m_oPivot{0.5f, 0.5f};
    float m_fRotation = 0.0f;
    bool m_bVisible = true;
    bool m_bClip = false;
    float m_fFadeDuration = 0.0f;
    zCTString<char> m_sDeferredRenderWindowId;
    zCTString<char> m_sAnimName;
    zCTString<char> m_sStyleName;
    zUInt32 m_uElementClassId = 0;

protected:
    void _SetAndReplace(float& a_rfField, float a_fVal);

private:
    zCTVector<zC2dElementDesc*> m_vpChildren;
    zCTString<char> m_sIdentifier;
    zC2dElementDesc* m_pParent = nullptr;
    zCUIWindow* m_pWindow = nullptr;
    zTCall m_oCall;
    zIGoPtrOwner* m_pOwner = nullptr;
    bool m_bGameRegistered = false;
};
