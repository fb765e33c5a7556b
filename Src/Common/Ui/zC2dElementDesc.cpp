#include "Ui/zC2dElementDesc.h"

#include "Kernel/zAssert.h"
#include "Kernel/zLog.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zOwnedObjectSerialization.h"
#include "Serialization/zSTSerialize.h"
#include "Ui/zCUIDeferredRenderWindow.h"
#include "Ui/zCUILayouterNull.h"
#include "Ui/zCUIWindow.h"
#include "Ui/zCUIWindowMgr.h"


namespace
{
// The legacy alignments (left, centre, right) as pivot ratios.
float _PivotFromAlign(zUInt32 a_uAlign)
{
    zASSERT(a_uAlign <= 2);
    return a_uAlign == 0 ? 0.0f : (a_uAlign == 1 ? 0.5f : 1.0f);
}

zCIntRect _GetWindowRect(const zCUIWindow* a_pWindow)
{
    if (a_pWindow == nullptr)
        return zCIntRect();
    return zCIntRect(a_pWindow->GetPosition(), a_pWindow->GetSize());
}

zCUIWindow* _FindDeferredRenderWindow(const zCUIWindow& a_rRoot, const zCTStr<char>& a_sIdentifier)
{
    return a_rRoot._FindChildByIdentifierAndTypeRec(a_sIdentifier, zCUIDeferredRenderWindow::MetaClass());
}
} // namespace

const zCTString<char>& zC2dElementEvent::GetIdentifier() const
{
    return m_pDesc->GetIdentifier();
}

void zC2dElementDesc::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("2D Layout"));
    a_rMetaClass.SetVersion(1, 12);
}

zC2dElementDesc::zC2dElementDesc() = default;

zC2dElementDesc::~zC2dElementDesc()
{
    zASSERT(m_bGameRegistered == false);
    zASSERT(IsBuilt() == false);
    // A window left behind must not empty this description's slot later.
    if (m_pWindow != nullptr)
        m_pWindow->_SetDestroyWatch(nullptr);
    for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
        delete m_vpChildren[uIndex];
    m_vpChildren.Clear();
}

zCIntRect zC2dElementDesc::GetDesktopRect()
{
    return _GetWindowRect(zCUIWindowMgr::FindFirstRootWindow());
}

zCStatus zC2dElementDesc::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    const bool bSaving = a_rSerializer.IsSaving();
    const zUInt32 uVersion = bSaving ? 12 : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    auto Fail = [&a_rSerializer]() { return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF); };
    auto Gated = [bSaving, uVersion](zUInt32 a_uSince) { return bSaving || uVersion >= a_uSince; };

    if (Gated(5) && (a_rSerializer.Serialize(m_oPosition.m_bAuxFlag, "").IsFailure() ||
                     a_rSerializer.Serialize(m_oPosition.m_bRelativeToScreen, "").IsFailure()))
        return Fail();
    if (a_rSerializer.Serialize(m_oPosition.m_fX, "").IsFailure() ||
        a_rSerializer.Serialize(m_oPosition.m_fY, "").IsFailure())
        return Fail();
    if (Gated(5) && a_rSerializer.Serialize(m_oSize.m_bRelativeToScreen, "").IsFailure())
        return Fail();
    if (Gated(6) && (a_rSerializer.Serialize(m_oSize.m_bAuxFlag, "").IsFailure() ||
                     a_rSerializer.Serialize(m_bWidthFromHeight, "").IsFailure()))
        return Fail();
    if (a_rSerializer.Serialize(m_oSize.m_fX, "").IsFailure() || a_rSerializer.Serialize(m_oSize.m_fY, "").IsFailure())
        return Fail();
    if (!bSaving && uVersion == 0)
    {
        zUInt32 uUnused = 0;
        if (a_rSerializer.Serialize(uUnused, "").IsFailure() || a_rSerializer.Serialize(uUnused, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    }
    if (!bSaving && uVersion <= 5)
    {
        m_oPivot.m_bRelativeToScreen = false;
        m_oPosition.m_bRelativeToScreen = false;
        m_oSize.m_bRelativeToScreen = false;
        zUInt32 uHAlign = 1;
        zUInt32 uVAlign = 1;
        if (a_rSerializer.Serialize(uHAlign, "").IsFailure())
            return _zAddMemberTextErrorLine(a_rSerializer, "eHPivot attribute ", zCODE_REF);
        if (a_rSerializer.Serialize(uVAlign, "").IsFailure())
            return _zAddMemberTextErrorLine(a_rSerializer, "eVPivot attribute ", zCODE_REF);
        m_oPivot.m_fX = _PivotFromAlign(uHAlign);
        m_oPivot.m_fY = _PivotFromAlign(uVAlign);
    }
    else if (m_oPivot.Serialize(a_rSerializer, "").IsFailure())
        return zFailure; // the coordinate added the error line
    if (a_rSerializer.Serialize(m_sIdentifier, "").IsFailure())
        return Fail();
    if ((Gated(2) && a_rSerializer.Serialize(m_bVisible, "").IsFailure()) ||
        (Gated(7) && a_rSerializer.Serialize(m_bClip, "").IsFailure()) ||
        (Gated(9) && a_rSerializer.Serialize(m_fFadeDuration, "").IsFailure()) ||
        (Gated(10) && a_rSerializer.Serialize(m_sDeferredRenderWindowId, "").IsFailure()) ||
        (Gated(3) && a_rSerializer.Serialize(m_fRotation, "").IsFailure()) ||
        (Gated(4) && a_rSerializer.Serialize(m_uElementClassId, "").IsFailure()))
        return Fail();
    if (!bSaving)
    {
        // Loading over a tree replaces it.
        for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
            delete m_vpChildren[uIndex];
        m_vpChildren.Clear();
    }
    // A child named twice, or an ancestor named as a child, is refused: the tree
    // deletes its children.
    if (zSerializeOwnedObjects(a_rSerializer, m_vpChildren, *this).IsFailure())
        return Fail();
    if (!bSaving && uVersion <= 7 && m_oSize.m_bAuxFlag)
        m_bWidthFromHeight = true;
    if ((Gated(11) && a_rSerializer.Serialize(m_sAnimName, "").IsFailure()) ||
        (Gated(12) && a_rSerializer.Serialize(m_sStyleName, "").IsFailure()))
        return Fail();
    return zSuccess;
}

void zC2dElementDesc::OnPostLoad(zISerializerPostLoad& a_rSerializer)
{
    zISerializable::OnPostLoad(a_rSerializer);
    for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
        if (m_vpChildren[uIndex] != nullptr)
            m_vpChildren[uIndex]->m_pParent = this;
}

void zC2dElementDesc::GetDebugName(zCTString<char>& a_rsOut) const
{
    if (m_sIdentifier.IsNotEmpty())
        a_rsOut = m_sIdentifier;
    else
        a_rsOut = GetMetaClass().GetLabel();
}

void zC2dElementDesc::OnGameRegister()
{
    zASSERT(m_bGameRegistered == false);
    for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
    {
        zC2dElementDesc& rChild = *m_vpChildren[uIndex];
        rChild.OnGameRegister();
        zASSERT(rChild.IsGameRegistered());
    }
    m_bGameRegistered = true;
}

void zC2dElementDesc::OnGameUnregister()
{
    zASSERT(m_bGameRegistered);
    m_bGameRegistered = false;
    for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
    {
        zC2dElementDesc& rChild = *m_vpChildren[uIndex];
        rChild.OnGameUnregister();
        zASSERT(rChild.IsGameRegistered() == false);
    }
}

float zC2dElementDesc::GetAutoSizeRatio(const zCIntRect& /*a_rParentRect*/, zInt32 /*a_iLength*/) const
{
    return 1.0f;
}

void zC2dElementDesc::OnEdited()
{
    _ReplaceAfterChange();
}

zCUIWindow& zC2dElementDesc::Create2dElement(zCUIWindow& a_rParent)
{
    zCUIWindow* pWindow = new zCUIWindow;
    pWindow->SetMargins(0, 0, 0, 0);
    pWindow->SetLayouter(&zCUILayouterNull::GetInstance());
    a_rParent.AddChild(*pWindow);
    // A plain container takes no mouse input.
    pWindow->SetFlag(zCUIWindow::eFlag_ClipChildren, false);
    pWindow->SetFlag(zCUIWindow::eFlag_ReceiveMouseEvents, false);
    pWindow->SetFlag(zCUIWindow::eFlag_FocusOnClick, false);
    pWindow->SetRotation(m_fRotation);
    return *pWindow;
}

zCUIWindow& zC2dElementDesc::GetChildRootWindow() const
{
    zASSERT(IsBuilt());
    return *m_pWindow;
}

zInt32 zC2dElementDesc::AutoComputeWidth(const zCIntRect& a_rParentRect, zInt32 a_iHeight) const
{
    const float fRatio = GetAutoSizeRatio(a_rParentRect, a_iHeight);
    zASSERT(zFloatIsValid(fRatio));
    if (!zFloatIsValid(fRatio)) [[unlikely]]
        return 0;
    return zInt32(float(a_iHeight) * fRatio);
}

zInt32 zC2dElementDesc::AutoComputeHeight(const zCIntRect& a_rParentRect, zInt32 a_iWidth) const
{
    const float fRatio = GetAutoSizeRatio(a_rParentRect, a_iWidth);
    zASSERT(zFloatIsValid(fRatio));
    // A flat shape has no height to keep.
    if (!zFloatIsValid(fRatio) || fRatio == 0.0f) [[unlikely]]
        return 0;
    return zInt32(float(a_iWidth) / fRatio);
}

void zC2dElementDesc::UpdateWindowsRect(const zCIntRect& a_rScreenRect)
{
    zASSERT(IsBuilt());
    if (!IsBuilt()) [[unlikely]]
        return;
    const zCIntRect oRect = ComputeRect(a_rScreenRect, _GetWindowRect(m_pWindow->GetParent()));
    m_pWindow->SetPosition(oRect.m_i2TopLeft);
    m_pWindow->SetPrevPosition(oRect.m_i2TopLeft);
    m_pWindow->SetFlag(zCUIWindow::eFlag_AutoWidth, false);
    m_pWindow->SetFlag(zCUIWindow::eFlag_AutoHeight, false);
    m_pWindow->SetSize(oRect.m_i2Size);
    m_pWindow->SetRotation(m_fRotation);
}

void zC2dElementDesc::AppendChild(zC2dElementDesc* a_pChild)
{
    zASSERT(a_pChild != nullptr && a_pChild->m_pParent == nullptr && a_pChild != this);
    zASSERT(!m_vpChildren.Contains(a_pChild));
    if (a_pChild == nullptr || a_pChild->m_pParent != nullptr || a_pChild == this || m_vpChildren.Contains(a_pChild))
        [[unlikely]]
        return;
    a_pChild->m_pParent = this;
    m_vpChildren.AddCopy(a_pChild);
}

zC2dElementDesc* zC2dElementDesc::NewChild(const zIMetaClass& a_rMetaClass)
{
    zC2dElementDesc* pChild = a_rMetaClass.CreateObjectPtrT<zC2dElementDesc>();
    if (pChild == nullptr) [[unlikely]]
        return nullptr;
    pChild->m_pParent = this;
    pChild->OnGameRegister();
    zASSERT(pChild->IsGameRegistered());
    m_vpChildren.AddCopy(pChild);
    return pChild;
}

zC2dElementDesc& zC2dElementDesc::GetRoot()
{
    zC2dElementDesc* pDesc = this;
    while (pDesc->m_pParent != nullptr)
        pDesc = pDesc->m_pParent;
    return *pDesc;
}

zC2dElementDesc* zC2dElementDesc::FindChild(const zCTStr<char>& a_sIdentifier) const
{
    for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
        if (m_vpChildren[uIndex]->m_sIdentifier == a_sIdentifier)
            return m_vpChildren[uIndex];
    return nullptr;
}

zC2dElementDesc* zC2dElementDesc::FindChildRec(const zCTStr<char>& a_sIdentifier) const
{
    if (zC2dElementDesc* pFound = FindChild(a_sIdentifier))
        return pFound;
    for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
        if (zC2dElementDesc* pFound = m_vpChildren[uIndex]->FindChildRec(a_sIdentifier))
            return pFound;
    return nullptr;
}

void zC2dElementDesc::SetOwner(zIGoPtrOwner* a_pOwner)
{
    m_pOwner = a_pOwner;
    for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
        m_vpChildren[uIndex]->SetOwner(a_pOwner);
}

void zC2dElementDesc::Build(zCUIWindow& a_rParent)
{
    zASSERT(IsBuilt() == false);
    if (IsBuilt()) [[unlikely]]
        return;
    zCUIWindow& rWindow = Create2dElement(a_rParent);
    rWindow.SetFlag(zCUIWindow::eFlag_AutoWidth, false);
    rWindow.SetFlag(zCUIWindow::eFlag_AutoHeight, false);
    m_pWindow = &rWindow;
    // Whoever destroys the window (its desktop going first), the description
    // finds itself unbuilt rather than holding a dead window.
    rWindow._SetDestroyWatch(&m_pWindow);
    rWindow.SetIdentifier(m_sIdentifier);
    rWindow.SetVisible(m_bVisible, false);
    rWindow.SetFlag(zCUIWindow::eFlag_ClipChildren, m_bClip);
    rWindow.SetFadeDuration(m_fFadeDuration);
    if (m_sDeferredRenderWindowId.IsNotEmpty())
    {
        const zCUIWindow* pDesktop = &a_rParent;
        while (pDesktop->GetParent() != nullptr)
            pDesktop = pDesktop->GetParent();
        if (zCUIWindow* pLayer = _FindDeferredRenderWindow(*pDesktop, m_sDeferredRenderWindowId))
            rWindow.SetDeferredRenderWindow(pLayer);
    }
    for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
        m_vpChildren[uIndex]->Build(GetChildRootWindow());
    // No animation is registered under any name yet.
    if (m_sAnimName.IsNotEmpty())
        zLOG_WARN("Window desc ID '{}' references unknown anim '{}'", m_sIdentifier, m_sAnimName);
}

zCUIWindow* zC2dElementDesc::BuildInstance(zCUIWindow& a_rParent, const zCIntRect& a_rScreenRect)
{
    if (IsBuilt())
        DestroyWindowsRec(true);
    Build(a_rParent);
    if (!IsBuilt()) [[unlikely]]
        return nullptr;
    UpdateWindowsRectRec(a_rScreenRect);
    zCUIWindow* pRoot = m_pWindow;
    DetachWindowsRec();
    return pRoot;
}

void zC2dElementDesc::UpdateWindowsRectRec(const zCIntRect& a_rScreenRect)
{
    zASSERT(IsBuilt());
    if (!IsBuilt()) [[unlikely]]
        return;
    UpdateWindowsRect(a_rScreenRect);
    zASSERT_MSG(m_vpChildren.AreAllUnique(), "m_vpChildren.AreAllUnique()");
    for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
        if (m_vpChildren[uIndex]->IsBuilt())
            m_vpChildren[uIndex]->UpdateWindowsRectRec(a_rScreenRect);
}

void zC2dElementDesc::Update(const zSTime& /*a_rTime*/)
{
    zASSERT(IsBuilt());
    _ReplaceAfterChange();
}

bool zC2dElementDesc::AttachWindowsRec(zCUIWindow& a_rWindow)
{
    zASSERT(IsBuilt() == false);
    zASSERT(a_rWindow.GetIdentifier() == GetIdentifier());
    m_pWindow = &a_rWindow;
    a_rWindow._SetDestroyWatch(&m_pWindow);
    zUInt uIndex = 0;
    const zCTNodeList<zCUIWindow, 0>& rlChildren = GetChildRootWindow().GetChildren();
    for (zCUIWindow* pChild = rlChildren.Begin(); pChild != rlChildren.End(); pChild = rlChildren.Next(pChild))
    {
        if (uIndex >= m_vpChildren.GetLength())
            break;
        zC2dElementDesc& rDesc = *m_vpChildren[uIndex];
        if (pChild->GetIdentifier() != rDesc.GetIdentifier())
            continue;
        if (!rDesc.AttachWindowsRec(*pChild))
            return false;
        ++uIndex;
    }
    return uIndex == m_vpChildren.GetLength();
}

void zC2dElementDesc::DetachWindowsRec()
{
    zASSERT_MSG(m_vpChildren.AreAllUnique(), "m_vpChildren.AreAllUnique()");
    for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
        m_vpChildren[uIndex]->DetachWindowsRec();
    if (m_pWindow != nullptr)
        m_pWindow->_SetDestroyWatch(nullptr);
    m_pWindow = nullptr;
}

void zC2dElementDesc::DestroyWindowsRec(bool a_bDelayed)
{
    for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
        if (m_vpChildren[uIndex]->IsBuilt())
            m_vpChildren[uIndex]->DestroyWindowsRec(a_bDelayed);
    zCUIWindow* pWindow = m_pWindow;
    if (pWindow == nullptr)
        return;
    pWindow->_SetDestroyWatch(nullptr);
    m_pWindow = nullptr;
    if (a_bDelayed && zCUIWindowMgr::HasSingle())
        zCUIWindowMgr::GetSingle().DelayDeleteWindow(*pWindow);
    else
        zCUIWindow::DestroyAndDelete(pWindow);
}

void zC2dElementDesc::SetCall(const zTCall& a_rCall, const zCTStr<char>& a_sIdentifier, bool a_bRecursive)
{
    zASSERT_MSG(m_vpChildren.AreAllUnique(), "m_vpChildren.AreAllUnique()");
    if (a_sIdentifier.IsNotEmpty() && a_sIdentifier != m_sIdentifier)
    {
        for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
            m_vpChildren[uIndex]->SetCall(a_rCall, a_sIdentifier, a_bRecursive);
        return;
    }
    // The first handler stays.
    if (m_oCall.IsNotNull())
        return;
    m_oCall = a_rCall;
    if (a_bRecursive)
        for (zUInt uIndex = 0; uIndex < m_vpChildren.GetLength(); ++uIndex)
            m_vpChildren[uIndex]->SetCall(a_rCall, zCTStr<char>(), true);
}

zCIntRect zC2dElementDesc::ComputeRect(const zCIntRect& a_rScreenRect, const zCIntRect& a_rParentRect) const
{
    const zCInt2& ri2Screen = a_rScreenRect.m_i2Size;
    const zCInt2& ri2Parent = a_rParentRect.m_i2Size;
    const zCInt2& ri2SizeRef = m_oSize.m_bRelativeToScreen ? ri2Screen : ri2Parent;
    zInt32 iWidth = 0;
    zInt32 iHeight = 0;
    if (m_oSize.m_fX != 0.0f)
    {
        iWidth = z2dRoundPixels(float(m_bWidthFromHeight ? ri2SizeRef.m_iY : ri2SizeRef.m_iX) * m_oSize.m_fX);
        if (m_oSize.m_fY == 0.0f)
            iHeight = AutoComputeHeight(a_rParentRect, iWidth);
    }
    if (m_oSize.m_fY != 0.0f)
    {
        iHeight = z2dRoundPixels(float(ri2SizeRef.m_iY) * m_oSize.m_fY);
        if (m_oSize.m_fX == 0.0f)
            iWidth = AutoComputeWidth(a_rParentRect, iHeight);
    }
    const float fRefWidth = float(m_oPosition.m_bRelativeToScreen ? ri2Screen.m_iY : ri2Parent.m_iX);
    const float fRefHeight = float(m_oPosition.m_bRelativeToScreen ? ri2Screen.m_iY : ri2Parent.m_iY);
    const float fPivotX = m_oPivot.m_fX * float(m_oPivot.m_bRelativeToScreen ? ri2Screen.m_iY : iWidth);
    const float fPivotY = m_oPivot.m_fY * float(m_oPivot.m_bRelativeToScreen ? ri2Screen.m_iY : iHeight);
    return zCIntRect(zCInt2(z2dRoundPixels(fRefWidth * m_oPosition.m_fX - fPivotX),
                            z2dRoundPixels(fRefHeight * m_oPosition.m_fY - fPivotY)),
                     zCInt2(iWidth, iHeight));
}

void zC2dElementDesc::_ReplaceAfterChange()
{
    if (IsBuilt())
        UpdateWindowsRectRec(GetDesktopRect());
}

void zC2dElementDesc::_SetAndReplace(float& a_rfField, float a_fVal)
{
    a_rfField = a_fVal;
    _ReplaceAfterChange();
}
